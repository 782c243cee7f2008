// The view, scores and help commands and the map picture export, through the menu.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/menubar1.h"
#include "framework/controls.h"
#include "framework/qt_words.h"
#include "input.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "prefs/preferences_window.h"
#include "program.h"
#include "quiz/test_sheet.h"
#include "scores/detailed_report.h"
#include "windows/world.h"

namespace {

class Commands : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    Start();
  }
  const QString& NoMap() { return TheConstants::constants[149]; }
};

TEST_F(Commands, MapCommandsRefuseWithoutAMapAndTheOthersWork) {
  World::Instance()->Close();
  ASSERT_FALSE(moris().WindowVisible());
  const char* refusing[] = {"ViewShowCountries", "ViewShowCities", "RestoreTextColorCountries",
                            "RestoreTextColorCities", "FileExportPicture"};
  for (const char* item : refusing) {
    fakes.dialogs->messageBoxes.clear();
    Menu(item);
    EXPECT_EQ(fakes.dialogs->messageBoxes, std::vector<QString>{NoMap()}) << item;
  }
  EXPECT_TRUE(moris().CountriesVisible);
  EXPECT_TRUE(moris().CitiesVisible);

  fakes.dialogs->messageBoxes.clear();
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Cancel);
  fakes.dialogs->saveAnswers.push_back(std::nullopt);
  for (const char* item : {"AppleAboutGeomirra", "ApplePerferences", "HelpGeomirraHelp",
                           "AppleSendFeedback", "ScoresScoresWindow", "ScoresResetScores",
                           "ScoresSaveScoresasTextFile"})
    Menu(item);
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
  EXPECT_EQ(fakes.desktop->opened.size(), 2u);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(Commands, ShowHideCountriesAlternatesAndCitiesWaitOnPhysicalMaps) {
  ShowMap(MapId::Europe);
  Menu("ViewShowCountries");
  EXPECT_FALSE(moris().CountriesVisible);
  EXPECT_EQ(MenuItemNamed("ViewShowCountries").Text(), TheConstants::constants[97]);
  EXPECT_FALSE(ThePointers::CountryText[3]->Visible());
  Menu("ViewShowCountries");
  EXPECT_TRUE(moris().CountriesVisible);
  EXPECT_TRUE(ThePointers::CountryText[3]->Visible());

  Menu("ViewShowCities");
  EXPECT_FALSE(moris().CitiesVisible);
  Menu("ViewShowCities");
  EXPECT_TRUE(moris().CitiesVisible);

  ShowMap(MapId::EuropeGeoWindow);
  Menu("ViewShowCities");
  EXPECT_TRUE(moris().CitiesVisible) << "physical maps have no city names";
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
}

TEST_F(Commands, RestoreTextColoursOfTheCurrentMap) {
  ShowMap(MapId::Europe);
  ThePointers::CityText[4]->SetTextColor(fw::Color(200, 0, 0));
  Menu("RestoreTextColorCities");
  EXPECT_EQ(ThePointers::CityText[4]->TextColor(), fw::kBlack);
}

TEST_F(Commands, HelpOpensTheShippedDocumentAndFeedbackAMailToTheMaker) {
  Menu("HelpGeomirraHelp");
  Menu("AppleSendFeedback");
  ASSERT_EQ(fakes.desktop->opened.size(), 2u);
  const QUrl help = fakes.desktop->opened[0];
  EXPECT_TRUE(help.isLocalFile()) << help.toString().toStdString();
  QFile document(help.toLocalFile());
  ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << help.toLocalFile().toStdString();
  EXPECT_TRUE(document.readAll().contains("<title>Geomirra Help</title>"));
  EXPECT_EQ(fakes.desktop->opened[1], QUrl("mailto:feedback@geomirra.org"));
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
}

// What the user finds on screen in English: the menus' captions, the interface words and
// the buttons of the test sheet and the detailed report.
QSet<QString> CaptionsOnScreen() {
  QSet<QString> captions;
  std::function<void(const fw::MenuItem&)> add = [&](const fw::MenuItem& item) {
    captions << QString(item.Text()).remove('&');
    for (const auto& child : item.Children()) add(*child);
  };
  for (const auto& menu : TheMenuBar()->Menus()) add(*menu);
  for (const QString& word : TheConstants::constants) captions << word.trimmed();
  const std::vector<std::shared_ptr<fw::Window>> windows{Test::Instance(), DetailedReport::Instance()};
  for (const auto& window : windows)
    for (const auto& control : window->Controls())
      if (auto* c = dynamic_cast<fw::CaptionedControl*>(control.get())) captions << c->Caption();
  return captions;
}

// Every command the help names in bold, and each step of a menu path, reads as the user
// finds it: a help that sends the user to "Switch to Physical Maps" sends them nowhere.
TEST_F(Commands, TheHelpNamesEachCommandAsTheUserFindsIt) {
  Menu("HelpGeomirraHelp");
  ASSERT_EQ(fakes.desktop->opened.size(), 1u);
  QFile document(fakes.desktop->opened[0].toLocalFile());
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(document.readAll());
  const QSet<QString> onScreen = CaptionsOnScreen();
  QStringList unknown;
  static const QRegularExpression bold("<b>(.*?)</b>", QRegularExpression::DotMatchesEverythingOption);
  for (auto m = bold.globalMatch(html); m.hasNext();) {
    const QString named = m.next().captured(1).simplified();
    for (const QString& step : named.split(" &gt; "))
      if (!onScreen.contains(step)) unknown << step;
  }
  EXPECT_TRUE(unknown.empty()) << unknown.join(" | ").toStdString();
}

TEST_F(Commands, HelpAndFeedbackSayWhenTheDesktopCannotOpenThem) {
  const QString help = QDir(fakes.folders->resources).filePath("help/index.html");
  struct Case {
    const char* what;
    bool desktopOpens;
    QString resources;  // the folder the program ships in
    const char* item;
    QString told;
  } cases[] = {
      {"no browser", false, fakes.folders->resources, "HelpGeomirraHelp",
       "The help document \u201c" + help + "\u201d could not be opened."},
      {"the help document missing", true, QFile::decodeName(fakes.folders->preferences), "HelpGeomirraHelp",
       "The help document \u201c" + QDir(QFile::decodeName(fakes.folders->preferences)).filePath("help/index.html") +
           "\u201d could not be opened."},
      {"no mail program", false, fakes.folders->resources, "AppleSendFeedback",
       "No mail program could be started. Please write to feedback@geomirra.org."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.dialogs->messageBoxes.clear();
    fakes.desktop->canOpen = c.desktopOpens;
    fakes.folders->resources = c.resources;
    Menu(c.item);
    EXPECT_EQ(fakes.dialogs->messageBoxes, std::vector<QString>{c.told});
  }
}

class ExportMap : public Commands {
 protected:
  QString Shot(const char* name) { return PrefsPath(name); }
};

TEST_F(ExportMap, PoliticalWorldIsNeverExported) {
  Menu("FileExportPicture");
  EXPECT_TRUE(fakes.dialogs->saveDefaultNames.empty());
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
}

TEST_F(ExportMap, WritesTheWindowWithItsWatermarkInEachFormat) {
  ShowMap(MapId::Europe);
  auto window = ThePointers::CurrentWindow;
  auto watermark = ThePointers::Watermark;
  ASSERT_TRUE(window && watermark);
  struct Case {
    int format;
    const char* name;
    const char* written;  // the file name, with the suffix the format adds
    const char* reads;    // what the file's bytes are
  };
  const Case cases[] = {
      {0, "europe.png", "europe.png", "png"},
      {1, "europe", "europe.jpg", "jpeg"},
      {2, "europe.bmp", "europe.bmp", "bmp"},
      {3, "europe", "europe.tif", "tiff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    fakes.dialogs->saveAnswers.push_back(fw::SaveResult{Shot(c.name), c.format});
    Menu("FileExportPicture");
    QImageReader reader(Shot(c.written));
    EXPECT_EQ(reader.format(), c.reads);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(window->Width(), window->Height()));
  }
  EXPECT_EQ(fakes.dialogs->saveDefaultNames.front(), window->Title());
  EXPECT_FALSE(watermark->Visible()) << "the window on screen never shows it";
  EXPECT_EQ(watermark->Text(), TheConstants::constants[91]);

  // The watermark is in the picture: the exported PNG differs from the window without it
  // exactly inside the watermark's box.
  const QImage exported(Shot("europe.png"));
  const QImage plain = window->Snapshot()->image().convertToFormat(exported.format());
  QRect changed;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (plain.pixel(x, y) != exported.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  ASSERT_FALSE(changed.isEmpty());
  const QRect box(watermark->Left(), watermark->Top(), watermark->Width(), watermark->Height());
  EXPECT_TRUE(box.adjusted(-20, -4, 20, 4).contains(changed))
      << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
}

TEST_F(ExportMap, CancelLeavesTheWindowAsItWas) {
  ShowMap(MapId::Africa);
  fakes.dialogs->saveAnswers.push_back(std::nullopt);
  Menu("FileExportPicture");
  EXPECT_FALSE(ThePointers::Watermark->Visible());
  EXPECT_TRUE(QDir(QFile::decodeName(fakes.folders->preferences)).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportMap, PhysicalWorldIsExportedInTheCurrentLanguage) {
  fw::Dispatch([&] { application->Lucy->CheckLanguage(2); });
  ShowMap(MapId::WorldPhysical);
  fakes.dialogs->saveAnswers.push_back(fw::SaveResult{Shot("world.png"), 0});
  Menu("FileExportPicture");
  EXPECT_TRUE(QFileInfo::exists(Shot("world.png")));
  EXPECT_EQ(ThePointers::Watermark->Text(), TheConstants::constants[91]);
  EXPECT_EQ(ThePointers::Watermark.get(),
            maps::Window(MapId::WorldPhysical)->Find<fw::StaticText>("Watermark").get());
}

TEST_F(ExportMap, UnwritablePlaceIsToldPlainlyAndTheProgramGoesOn) {
  ShowMap(MapId::Europe);
  QDir().mkpath(Shot("taken.png"));
  const QString noFolder = Shot("missing") + "/map.png";
  struct Case {
    QString path;
    QString reason;
  } cases[] = {{Shot("taken.png"), "Is a directory"}, {noFolder, "No such file or directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    fakes.dialogs->messageBoxes.clear();
    fakes.dialogs->saveAnswers.push_back(fw::SaveResult{c.path, 0});
    Menu("FileExportPicture");
    EXPECT_TRUE(unhandled.empty()) << "no bug report, no quit";
    EXPECT_EQ(fakes.dialogs->messageBoxes,
              std::vector<QString>{"Could not save the picture \u201c" + c.path + "\u201d: " +
                                   c.reason + "."});
    EXPECT_TRUE(fakes.dialogs->dialogs.empty());
    EXPECT_FALSE(ThePointers::Watermark->Visible());
  }
  EXPECT_FALSE(application->QuitNow);
}

// Answers a modal window of Qt's own of kind W from inside the event loop that shows it:
// `answer` runs once, on the first such window that is up, however late it comes. Any
// such window up after that is closed unanswered: none is left waiting for input.
template <class W>
class WhenUp {
 public:
  explicit WhenUp(std::function<void(W&)> answer) {
    QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      if (!w || !w->isVisible()) return;
      if (answered_) {
        w->reject();
        return;
      }
      answered_ = true;
      answer(*w);
    });
    poll_.start(10);
  }
  bool answered() const { return answered_; }

 private:
  QTimer poll_;
  bool answered_ = false;
};

// The texts of a window's labels and buttons that show.
QStringList Words(const QWidget& window) {
  QStringList words;
  for (const auto* label : window.findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty()) words << label->text();
  for (const auto* button : window.findChildren<QAbstractButton*>())
    if (button->isVisible() && !button->text().isEmpty()) words << button->text();
  return words;
}

// Keys typed into a window of Qt's own, one character at a time.
void TypeText(QWindow* window, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
}
void Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  input::Press(window, key, modifiers);
  input::Release(window, key, modifiers);
}

// Qt's own save dialog, for real, as Export Map shows it after the user chose each language
// in the Preferences window: its labels and buttons, and the question it asks before it
// replaces a file, are in the language of the program's words.
TEST_F(ExportMap, QtsSaveDialogSpeaksTheInterfaceLanguage) {
  // The dialog keeps the folder it was last in in the configuration folder: a folder of
  // the test's own.
  QTemporaryDir config;
  struct Scope {
    explicit Scope(const QString& folder) : had(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
      qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    }
    ~Scope() {
      if (had) qputenv("XDG_CONFIG_HOME", saved);
      else qunsetenv("XDG_CONFIG_HOME");
      fw::UseQtWords("en");
    }
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    bool had;
  } scope(config.path());
  fw::services().dialogs = fw::MakeQtDialogs();
  const QString existing = QDir(config.path()).filePath("europe.png");
  WriteFile(existing, "a picture of the user's own");
  ShowMap(MapId::Europe);
  auto europe = ThePointers::CurrentWindow;

  struct Case {
    const char* what;
    int code;
    const char* catalogue;  // Qt's catalogue in use, or empty where it has none
    QStringList words;      // of the dialog, among others
    const char* question;   // before replacing europe.png
    QStringList answers;
  };
  const Case cases[] = {
      {"Japanese", 4, "qtbase_ja.qm",
       {"アドレス:", "ファイル名(&N):", "ファイルの種類:", "保存(&S)", "キャンセル"},
       "europe.png は既に存在します。\n置き換えますか?", {"はい(&Y)", "いいえ(&N)"}},
      {"German", 2, "qtbase_de.qm",
       {"Suchen in:", "Datei&name:", "Dateien des Typs:", "S&peichern", "Abbrechen"},
       "Die Datei europe.png existiert bereits.\nSoll sie überschrieben werden?", {"&Ja", "&Nein"}},
      {"Russian", 10, "qtbase_ru.qm",
       {"Перейти к:", "&Имя файла:", "Типы файлов:", "&Сохранить", "Отмена"},
       "europe.png уже существует.\nЗаменить его?", {"&Да", "&Нет"}},
      // The program's words are English under Chinese, the dialog's title among them.
      {"Chinese", 9, "qtbase_en.qm",
       {"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"},
       "europe.png already exists.\nDo you want to replace it?", {"&Yes", "&No"}},
      // Qt 6 has no Swedish catalogue: its English words, not those of the language before.
      {"Swedish after Chinese", 11, "",
       {"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"},
       "europe.png already exists.\nDo you want to replace it?", {"&Yes", "&No"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Menu("ApplePerferences");
    auto prefs = PreferencesWindow::Instance();
    real_input::Click(*prefs, real_input::Centre(*prefs->LanguageButton(c.code)));
    ASSERT_EQ(application->Lucy->LanguageChoice, c.code);
    prefs->Close();
    EXPECT_EQ(QFileInfo(fw::QtWordsFile()).fileName().toStdString(), c.catalogue);

    QStringList words, question, answers;
    WhenUp<QMessageBox> replace([&](QMessageBox& box) {
      question << box.text();
      answers = Words(box);
      Key(box.windowHandle(), Qt::Key_Escape);  // No: back in the save dialog
    });
    WhenUp<QFileDialog> save([&](QFileDialog& dialog) {
      words = Words(dialog);
      EXPECT_EQ(dialog.windowTitle(), TheConstants::constants[22]);
      QWindow* handle = dialog.windowHandle();
      Key(handle, Qt::Key_A, Qt::ControlModifier);
      TypeText(handle, existing);
      Key(handle, Qt::Key_Return);
      Key(handle, Qt::Key_Escape);  // Cancel
    });
    input::Type(*europe, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(save.answered()) << "no save dialog";
    for (const QString& word : c.words) EXPECT_TRUE(words.contains(word)) << word.toStdString();
    ASSERT_TRUE(replace.answered()) << "no question before replacing the file";
    EXPECT_EQ(question.join(" | ").toStdString(), c.question);
    for (const QString& answer : c.answers)
      EXPECT_TRUE(answers.contains(answer)) << answer.toStdString();
  }
  EXPECT_EQ(ReadFile(existing), "a picture of the user's own");
}

}  // namespace
