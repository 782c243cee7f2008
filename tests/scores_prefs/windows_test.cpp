// The Preferences, About and detailed-report windows, through the user's clicks, keys
// and the menu commands that open them.

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QRect>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <functional>

#include "app/about_window.h"
#include "framework/controls.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/maps.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "places/the_countries.h"
#include "prefs/preferences_window.h"
#include "prefs/the_preferences.h"
#include "program.h"
#include "quiz/customise_test.h"
#include "quiz/flags_window.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "real_input.h"
#include "scores/detailed_report.h"
#include "scores/new_scores_window.h"
#include "theme_palette.h"

namespace {

// --- On a main screen away from the desktop's corner ---

// A projector made the primary monitor, right of a laptop's screen or below another
// monitor: each window that centres itself opens whole on it.
TEST_F(Program, WindowsOpenWholeOnAMainScreenAwayFromTheDesktopsCorner) {
  using Opened = std::shared_ptr<fw::Window>;
  // A label used in the failure trace, and an opener that returns the window through its base
  // type.
  struct Window {
    const char* what;
    std::function<Opened()> open;
  };
  // Each opener runs the same menu command a user would, then Open<T> fetches the window of that
  // type. The report is the shared instance, filled with one list of right places and one of wrong
  // places, then shown.
  const Window windows[] = {
      {"Preferences", [&] { Menu("ApplePerferences"); return Opened(Open<PreferencesWindow>()); }},
      {"About", [&] { Menu("AppleAboutGeomirra"); return Opened(Open<About>()); }},
      {"Best Scores", [&] { Menu("ScoresScoresWindow"); return Opened(Open<NewScoresWindow>()); }},
      {"Custom Test", [&] { Menu("ViewCustomiseTest"); return Opened(Open<CustomiseTest>()); }},
      {"the report", [&] {
         auto report = DetailedReport::Instance();
         report->Results({1, 2}, {3});
         report->Show();
         return Opened(report);
       }},
  };
  // The program is started and a map shown before any window opens, so the menu commands have a
  // running application to act on.
  Start();
  ShowMap(MapId::Europe);
  // One screen lies right of a 1280-wide screen at x 1280, the other below a 1024-high screen at y
  // 1024. The fake screen's fields are set before each round of opening, so windows that centre
  // themselves read these values.
  for (const QRect screen : {QRect(1280, 0, 1920, 1080), QRect(0, 1024, 1280, 1024)}) {
    fakes.screen->left = screen.left();
    fakes.screen->top = screen.top();
    fakes.screen->width = screen.width();
    fakes.screen->height = screen.height();
    for (const Window& w : windows) {
      SCOPED_TRACE(w.what);
      auto window = w.open();
      ASSERT_TRUE(window);
      // QRect::contains with a rectangle argument passes only when the whole window lies inside
      // the screen, so a window that is centred but shifted partly off the screen fails.
      const QRect placed(window->Left(), window->Top(), window->Width(), window->Height());
      EXPECT_TRUE(screen.contains(placed))
          << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height()
          << " on a screen at " << screen.x() << "," << screen.y();
      // Each window is closed so that the round for the second screen opens and places it again.
      window->Close();
    }
  }
}

// --- Under a dark desktop theme ---

// GNOME's dark theme, or a dark palette: the panels of the windows without a picture are
// the theme's, and every label on them must still show.
TEST_F(Program, LabelsOnTheThemesPanelsShowUnderADarkTheme) {
  using Opened = std::shared_ptr<fw::Window>;
  struct Window {
    const char* what;
    std::function<Opened()> open;
    // Windows with more than one page have TabPanel1 set to each page before the shot is taken.
    int pages;  // of its tab panel, each looked at in turn
  };
  const Window windows[] = {
      {"Preferences", [&] { Menu("ApplePerferences"); return Opened(Open<PreferencesWindow>()); },
       3},
      {"About", [&] { Menu("AppleAboutGeomirra"); return Opened(Open<About>()); }, 1},
      {"Best Scores", [&] { Menu("ScoresScoresWindow"); return Opened(Open<NewScoresWindow>()); },
       1},
      {"Custom Test", [&] { Menu("ViewCustomiseTest"); return Opened(Open<CustomiseTest>()); }, 1},
      {"the report", [&] {
         auto report = DetailedReport::Instance();
         report->Results({1, 2}, {3});
         report->Show();
         return Opened(report);
       },
       1},
      {"the test sheet opened out", [&] {
         // Opened out by setting its disclosure triangle. The null check lets the ASSERT below
         // report a missing window instead of crashing here.
         Menu("FileTest");
         auto sheet = Open<::Test>();
         if (sheet) sheet->DisclosureTriangle1()->SetValue(true);
         return Opened(sheet);
       },
       1},
  };
  // Held for the whole test and made before Start, so every window is built while it is in effect.
  theme::Dark dark;
  Start();
  ShowMap(MapId::Europe);
  for (const Window& w : windows) {
    auto window = w.open();
    ASSERT_TRUE(window) << w.what;
    for (int page = 0; page < w.pages; ++page) {
      if (w.pages > 1) window->Find<fw::TabPanel>("TabPanel1")->SetValue(page);
      // The central widget's rendered image is what the contrast check measures, so labels on the
      // current tab page are the ones seen.
      const QImage shot = window->widget()->centralWidget()->grab().toImage();
      for (const auto& control : window->Controls()) {
        auto* label = dynamic_cast<fw::StaticText*>(control.get());
        // Only labels that are shown and have non-blank text are measured.
        if (!label || !label->Shown() || label->Text().trimmed().isEmpty()) continue;
        const QRect box = label->DrawnBounds().intersected(shot.rect());
        if (box.isEmpty()) continue;  // below the window's foot: the folded part
        // The contrast of the text against its ground inside the label's box must reach 3.0. The
        // message names the ground's colour so a failure shows what the label sits on.
        EXPECT_GE(theme::TextContrast(shot, box), 3.0)
            << w.what << ", page " << page << ": \"" << label->Text().toStdString()
            << "\" hardly shows on " << theme::Ground(shot, box).name().toStdString();
      }
    }
    window->Close();
  }
}

// --- Preferences ---

class PreferencesTest : public Program {
 protected:
  // Every Preferences test starts the program first, so the menu command has an application to
  // open the window in.
  void SetUp() override {
    Program::SetUp();
    Start();
  }
  // Opened through the menu command, as the user does; Open then fetches the window.
  std::shared_ptr<PreferencesWindow> OpenPreferences() {
    Menu("ApplePerferences");
    return Open<PreferencesWindow>();
  }
  // The name the Asia map gives its place 11.
  QString AsiaLabel11() { return TheCountries::AsiaCountries[11]; }
};

// On opening, the window shows the stored settings. TabPanel1 is on page 2 of three, Language, and
// of the twelve language buttons only code 0 is set.
TEST_F(PreferencesTest, OpensOnTheLanguagePageShowingTheSettings) {
  auto w = OpenPreferences();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(application->preferencesVisible);
  EXPECT_EQ(w->Title(), "Preferences");
  EXPECT_EQ(w->TabPanel1()->Value(), 2);
  EXPECT_EQ(w->TabPanel1()->Captions(), (QStringList{"General", "Political", "Language"}));
  for (int code = 0; code < 12; ++code) EXPECT_EQ(w->LanguageButton(code)->Value(), code == 0);
  EXPECT_FALSE(w->RadioButton1(0)->Value());
  EXPECT_TRUE(w->RadioButton1(1)->Value()) << "Myanmar";
  EXPECT_TRUE(w->RadioButton1(3)->Value()) << "Palestine, hidden";
  EXPECT_TRUE(w->RadioButton1(5)->Value()) << "East Sea";
  EXPECT_TRUE(w->CheckBox1()->Value());
  EXPECT_TRUE(w->CheckBox1()->Visible()) << "its design hides it; opening shows it";
  EXPECT_TRUE(w->CheckBox2()->Value());
  EXPECT_EQ(w->CheckBox1()->Caption(), "Enable Toolbar");
  EXPECT_EQ(w->StaticText15()->Text(), "Options");
  // Only the language page's controls are on show; the Israel pair never is.
  EXPECT_TRUE(w->LanCanvas(4)->Shown());
  EXPECT_FALSE(w->CheckBox2()->Shown());
  EXPECT_FALSE(w->RadioButton1(0)->Shown());
  EXPECT_FALSE(w->RadioButton1(2)->Shown());
  // On page 1, Political, the first radio button shows, while button 2 stays hidden and disabled
  // on every page.
  w->TabPanel1()->SetValue(1);
  EXPECT_TRUE(w->RadioButton1(0)->Shown());
  EXPECT_FALSE(w->RadioButton1(2)->Shown());
  EXPECT_FALSE(w->RadioButton1(2)->Enabled());
  EXPECT_FALSE(w->LanCanvas(4)->Shown());

  // The window's own selections changed nothing.
  EXPECT_EQ(application->Lucy->LanguageChoice, 0);
  EXPECT_FALSE(ThePreferences::preferBurma);
  // Opening leaves ReallyHappyNumber at 3; the Back test checks the same value on a second window
  // and after the menu command runs again.
  EXPECT_EQ(w->ReallyHappyNumber, 3);
}

// The cases run in order on one window, so each starts from the language the case before it left.
// Captions must match constants 78, 77 and 150 as the current language gives them. A null
// `toolbarCaption` skips the check against a written-out caption.
TEST_F(PreferencesTest, LanguageButtonOrFlagSwitchesTheLanguageAtOnce) {
  struct Case {
    const char* what;
    int code;
    bool byFlag;
    const char* toolbarCaption;
  };
  const Case cases[] = {
      {"French by its button", 1, false, nullptr},
      {"German by its flag", 2, true, "Symbolleiste aktivieren"},
      {"Chinese shows the English words", 9, true, "Enable Toolbar"},
      {"English again by its button", 0, false, "Enable Toolbar"},
  };
  auto w = OpenPreferences();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A flag is clicked through the window at its canvas; a language button is clicked directly.
    if (c.byFlag) Click(*w, *w->LanCanvas(c.code));
    else w->LanguageButton(c.code)->Click();
    EXPECT_EQ(application->Lucy->LanguageChoice, c.code);
    EXPECT_EQ(w->CheckBox1()->Caption(), TheConstants::constants[78]);
    EXPECT_EQ(w->CheckBox2()->Caption(), TheConstants::constants[77]);
    EXPECT_EQ(w->StaticText14()->Text(), TheConstants::constants[150]);
    if (c.toolbarCaption) {
      EXPECT_EQ(w->CheckBox1()->Caption(), c.toolbarCaption);
    }
    EXPECT_EQ(w->Title(), "Preferences") << "the title stays in every language";
    EXPECT_EQ(w->RadioButton1(0)->Caption(), "Burma");
    EXPECT_TRUE(w->Visible());
  }
}

// AsiaLabel11 reads TheCountries::AsiaCountries directly, so the name choice must rewrite that
// table at once, not only the stored flag.
TEST_F(PreferencesTest, NameChoicesApplyAtOnce) {
  ASSERT_EQ(AsiaLabel11(), "Myanmar");
  auto w = OpenPreferences();
  w->RadioButton1(0)->Click();
  EXPECT_TRUE(ThePreferences::preferBurma);
  EXPECT_EQ(AsiaLabel11(), "Burma");
  w->RadioButton1(4)->Click();
  EXPECT_TRUE(ThePreferences::preferJapanSea);
  w->RadioButton1(1)->Click();
  EXPECT_FALSE(ThePreferences::preferBurma);
  EXPECT_EQ(AsiaLabel11(), "Myanmar");
  EXPECT_FALSE(ThePreferences::preferIsrael) << "the hidden pair is never clicked";
}

// CheckBox2 holds sound and CheckBox1 the toolbar; each click flips the stored value. With no
// small screen, ticking the toolbar raises no message.
TEST_F(PreferencesTest, CheckBoxesStoreSoundAndToolbar) {
  auto w = OpenPreferences();
  w->CheckBox2()->Click();
  EXPECT_FALSE(ThePreferences::likeSound);
  w->CheckBox1()->Click();
  EXPECT_FALSE(ThePreferences::likeToolbar);
  w->CheckBox1()->Click();
  EXPECT_TRUE(ThePreferences::likeToolbar);
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty()) << "no note on a large screen";
  w->CheckBox2()->Click();
  EXPECT_TRUE(ThePreferences::likeSound);
}

TEST_F(PreferencesTest, EachChangeIsSavedAtOnce) {
  auto w = OpenPreferences();
  // The settings file does not exist until the first change, so opening the window must write
  // nothing.
  EXPECT_FALSE(QFile::exists(PrefsPath())) << "opening the window changes nothing";
  // A field of the settings line as the file holds it now.
  auto field = [&](int n) {
    // Only the file's first line is read, split on commas; QStringList::value gives an empty
    // string for a field past the end instead of failing.
    return QString::fromLatin1(ReadFile(PrefsPath())).section('\n', 0, 0).split(',').value(n);
  };
  // The cases run in order on one window, and each one's field is checked right after its click:
  // field 4 is sound, 5 the toolbar, 7 the language code and 14 the name choice.
  const struct {
    const char* what;
    std::function<void()> change;
    int field;
    const char* saved;
  } cases[] = {
      {"sound off", [&] { w->CheckBox2()->Click(); }, 4, "0"},
      {"toolbar off", [&] { w->CheckBox1()->Click(); }, 5, "0"},
      {"Burma's own name", [&] { w->RadioButton1(0)->Click(); }, 14, "0"},
      {"German by its flag", [&] { Click(*w, *w->LanCanvas(2)); }, 7, "2"},
      {"toolbar on again", [&] { w->CheckBox1()->Click(); }, 5, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(field(c.field), c.saved);
  }
}

// On a small screen, ticking the toolbar raises one note and clearing the box raises none.
// Reopening with the setting on ticks the box during opening, which raises a second note.
TEST_F(PreferencesTest, SmallScreenNotesTheToolbarWhenItIsTicked) {
  application->SmallScreen = true;
  ThePreferences::likeToolbar = false;
  auto w = OpenPreferences();
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
  w->CheckBox1()->Click();
  ASSERT_EQ(fakes.dialogs->messageBoxes.size(), 1u);
  EXPECT_TRUE(fakes.dialogs->messageBoxes[0].startsWith(
      "Note: At your current resolution the bottom parts of some maps will not be visible on "
      "the display.\n\nFor small displays"));
  EXPECT_TRUE(ThePreferences::likeToolbar);
  w->CheckBox1()->Click();
  EXPECT_EQ(fakes.dialogs->messageBoxes.size(), 1u) << "clearing the box shows nothing";

  // With the setting on, opening the window ticks the box and so shows the note.
  w->Close();
  ThePreferences::likeToolbar = true;
  OpenPreferences();
  EXPECT_EQ(fakes.dialogs->messageBoxes.size(), 2u);
}

TEST_F(PreferencesTest, BackClosesAndTheNextOpeningShowsTheCurrentSettings) {
  auto w = OpenPreferences();
  w->RadioButton1(0)->Click();
  w->CheckBox2()->Click();
  // The ViewBack command is handled by the window itself, closes it, and clears the application's
  // preferencesVisible flag.
  ASSERT_TRUE(w->HandleMenu("ViewBack"));
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(application->preferencesVisible);
  // A new window is built, not the closed one, and it reads the settings as they are stored now.
  auto again = OpenPreferences();
  ASSERT_NE(again, w);
  EXPECT_TRUE(again->RadioButton1(0)->Value());
  EXPECT_FALSE(again->CheckBox2()->Value());
  EXPECT_EQ(again->ReallyHappyNumber, 3);
  // The command on an open window relabels it and brings it forward; nothing runs again.
  Menu("ApplePerferences");
  EXPECT_EQ(Open<PreferencesWindow>(), again);
  EXPECT_EQ(again->ReallyHappyNumber, 3);
}

// --- Windows left open through a language switch ---

// Whatever the user leaves open while choosing a language on the Preferences window
// takes the new language's words at once, titles included: no screen mixes two
// languages. Spanish then Italian first, as "Banderas" stayed under Italian.
TEST_F(PreferencesTest, WindowsLeftOpenTakeTheNewLanguageTitlesIncluded) {
  // Each of the 12 codes is visited once, ending on 0, so English is the language left set for the
  // second loop's lookup of "Portugal".
  const int order[] = {7, 3, 2, 10, 4, 11, 9, 1, 5, 6, 8, 0};
  // Looks the constant up in whatever language is current at the time of the call.
  auto word = [](int n) { return TheConstants::constants[size_t(n)]; };
  ShowMap(MapId::Europe);
  Menu("ViewFlags");
  Menu("ScoresScoresWindow");
  Menu("AppleAboutGeomirra");
  auto flags = Open<FlagsWindow>();
  auto scores = Open<NewScoresWindow>();
  auto about = Open<About>();
  ASSERT_TRUE(flags && scores && about);
  // Preferences is opened last, so its language buttons act while the other three windows are
  // already open.
  auto prefs = OpenPreferences();
  for (int code : order) {
    SCOPED_TRACE("language " + std::to_string(code));
    prefs->LanguageButton(code)->Click();
    ASSERT_EQ(application->Lucy->LanguageChoice, code);
    // Every title, label and list heading must equal the constant for the language just chosen, so
    // no window keeps words from the language before.
    EXPECT_EQ(flags->Title(), word(3));
    EXPECT_EQ(flags->StaticText1()->Text(), word(93));
    EXPECT_EQ(scores->Title(), word(12));
    auto list = scores->ListofScores();
    EXPECT_EQ((QStringList{list->Heading(0), list->Heading(1), list->Heading(2), list->Heading(3)}),
              (QStringList{word(2), word(4), word(5), word(3)}));
    // The first column lists the continents from TheCountries::Continents in the new language, row
    // for row.
    for (int i = 0; i < list->ListCount(); ++i)
      EXPECT_EQ(list->Cell(i, 0), TheCountries::Continents[size_t(i)]) << i;
    EXPECT_EQ(CutNames(*list, 0).join(", ").toStdString(), "") << "cut in the new language";
    EXPECT_TRUE(scores->TotalAverage()->Text().startsWith(word(84)));
    EXPECT_TRUE(scores->FullFlags()->Text().startsWith(word(89)));
    EXPECT_EQ(scores->StaticText1()->Text(), word(83));
    EXPECT_EQ(about->StaticText3()->Text(), word(63));
  }

  // A flag on show keeps naming its place, in each language's words.
  auto europe = maps::Window(MapId::Europe);
  const auto& names = TheCountries::EuropeCountries;
  // Looked up in the English table left by the first loop; if the name is missing, std::find gives
  // end(), the index equals size(), and the ASSERT stops the test.
  const int portugal = int(std::find(names.begin(), names.end(), "Portugal") - names.begin());
  ASSERT_LT(size_t(portugal), names.size());
  real_input::Click(*europe, ThePointers::CountryText[portugal]->TextBounds().center());
  ASSERT_EQ(flags->Title(), "Portugal");
  for (int code : order) {
    SCOPED_TRACE("language " + std::to_string(code));
    prefs->LanguageButton(code)->Click();
    EXPECT_EQ(flags->Title(), TheCountries::EuropeCountries[portugal]);
    EXPECT_EQ(flags->Title(), ThePointers::CountryText[portugal]->Text());
  }
}

// --- About ---

class AboutTest : public Program {
 protected:
  // Every About test starts the program first, so the menu command has an application to open the
  // window in.
  void SetUp() override {
    Program::SetUp();
    Start();
  }
};

TEST_F(AboutTest, ShowsNameVersionAndTextsAndOpensTheHomePage) {
  Menu("AppleAboutGeomirra");
  auto w = Open<About>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Visible());
  // The credits field must hold constant 64, a blank line, then constant 65.
  EXPECT_EQ(w->StaticText1()->Text(), "Geomirra");
  EXPECT_EQ(w->StaticText2()->Text(), "Version 3.3.1");
  EXPECT_EQ(w->StaticText3()->Text(), TheConstants::constants[63]);
  EXPECT_EQ(w->EditField1()->Text(),
            TheConstants::constants[64] + "\n\n" + TheConstants::constants[65]);
  EXPECT_EQ(w->StaticText5()->Text(), "https://geomirra.org");
  // Centred on the 1440 x 900 screen: 720 - 142 and 450 - 132.5, truncated.
  EXPECT_EQ(std::pair(w->Left(), w->Top()), std::pair(578, 317));

  // Two presses on the address must each open it through the desktop, with no message.
  Click(*w, *w->StaticText5());
  Click(*w, *w->StaticText5());
  ASSERT_EQ(fakes.desktop->opened.size(), 2u) << "every press asks again";
  EXPECT_EQ(fakes.desktop->opened[0], QUrl("https://geomirra.org"));
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());

  // When the desktop cannot open the address, a single message gives it to the user instead.
  fakes.desktop->canOpen = false;  // a desktop with no browser
  Click(*w, *w->StaticText5());
  EXPECT_EQ(fakes.dialogs->messageBoxes,
            std::vector<QString>{"No web browser could be started. Please visit https://geomirra.org."});
}

TEST_F(AboutTest, ChosenAgainItKeepsItsPlaceAndTakesTheCurrentLanguage) {
  Menu("AppleAboutGeomirra");
  auto w = Open<About>();
  // The window is moved so the test can tell a reused window, which keeps Left 10, from a new one,
  // which centres at 578.
  w->SetLeft(10);
  // The language change runs through fw::Dispatch, as an event would, while the window is open.
  fw::Dispatch([&] { application->Lucy->CheckLanguage(2); });
  EXPECT_EQ(w->StaticText3()->Text(), TheConstants::constants[63])
      << "a window left open takes a new language at once";
  Menu("AppleAboutGeomirra");
  EXPECT_EQ(Open<About>(), w);
  EXPECT_EQ(w->Left(), 10);
  EXPECT_EQ(w->StaticText3()->Text(), TheConstants::constants[63]);
  EXPECT_EQ(w->StaticText2()->Text(), "Version 3.3.1");

  // After ViewBack closes the window, Open<About> finds nothing, and the next menu command builds
  // a new, centred window.
  ASSERT_TRUE(w->HandleMenu("ViewBack"));
  EXPECT_FALSE(Open<About>());
  Menu("AppleAboutGeomirra");
  EXPECT_EQ(Open<About>()->Left(), 578) << "built anew, centred again";
}

// Qt breaks Japanese between any two characters: the credits read 翻 / 訳 across two lines.
// They part between words, and the text read back or copied has nothing added to it.
TEST_F(AboutTest, InJapaneseTheCreditsBreakOnlyBetweenWords) {
  // Code 4 is chosen before the window is built, so the credits are laid out in Japanese from the
  // start.
  fw::Dispatch([&] { application->Lucy->CheckLanguage(4); });
  Menu("AppleAboutGeomirra");
  auto w = Open<About>();
  ASSERT_TRUE(w);
  auto* edit = qobject_cast<QTextEdit*>(w->EditField1()->widget());
  ASSERT_TRUE(edit);
  EXPECT_EQ(w->EditField1()->Text(),
            TheConstants::constants[64] + "\n\n" + TheConstants::constants[65]);
  const QString credits = QString::fromUtf8("翻訳");
  bool wrapped = false;
  for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
    edit->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout* layout = block.layout();
    // Only blocks that hold the first credit character and wrap onto two or more lines are
    // checked.
    if (!block.text().contains(QChar(0x7FFB)) || layout->lineCount() < 2) continue;
    wrapped = true;
    // No line but the last may end with the first character of the credits, which would split the
    // two across lines.
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString text = block.text().mid(line.textStart(), line.textLength()).trimmed();
      EXPECT_FALSE(text.endsWith(credits.left(1))) << text.toStdString();
    }
  }
  // Without this check, a window wide enough to hold every line unwrapped would pass the test
  // without looking at a single line break.
  EXPECT_TRUE(wrapped) << "the line with the credits wraps in the window's box";
  edit->selectAll();
  edit->copy();
  // Copying the whole field must give back the same text the control reports, so any break
  // handling adds no characters.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), w->EditField1()->Text());
}

// --- Detailed report ---

// The test engine, recording the tests the report starts.
class RecordingTom : public TomTheTest {
 public:
  // Each test the report starts is recorded here as the list of places passed to OriginalRun, in
  // call order.
  std::vector<std::vector<int>> runs;
  void OriginalRun(std::vector<int> areas) override { runs.push_back(areas); }
};

class ReportTest : public Program {
 protected:
  // The recorder replaces the application's test engine, so the report's buttons and keys add to
  // `runs` instead of starting a test.
  void SetUp() override {
    Program::SetUp();
    Start();
    ShowMap(MapId::Europe);
    tom = std::make_shared<RecordingTom>();
    application->Tom = tom;
  }
  // DetailedReport::Instance is shared, so each call refills and reshows the same window, as the
  // Hidden test shows.
  std::shared_ptr<DetailedReport> Report(const std::vector<int>& right,
                                         const std::vector<int>& wrong) {
    auto report = DetailedReport::Instance();
    report->Results(right, wrong);
    report->Show();
    return report;
  }
  // Column 0 of each row, top to bottom.
  static QStringList Rows(const RatingList& list) {
    QStringList rows;
    for (int r = 0; r < list.ListCount(); ++r) rows << list.Cell(r, 0);
    return rows;
  }
  std::shared_ptr<RecordingTom> tom;
};

TEST_F(ReportTest, ListsTheRightAndTheMissedPlacesByName) {
  // The lists name places by their index into TheCountries::EuropeCountries, in the order given.
  auto report = Report({0, 2, 7}, {3, 4});
  EXPECT_EQ(report->Title(), "Detailed Report");
  const auto& names = TheCountries::EuropeCountries;
  EXPECT_EQ(Rows(*report->CorrectList()), (QStringList{names[0], names[2], names[7]}));
  EXPECT_EQ(Rows(*report->IncorrectList()), (QStringList{names[3], names[4]}));

  // With a cities test current, names come from ThePointers::CityText, and the one bullet at the
  // start or end of each name is dropped: "•Madrid" becomes "Madrid" and "Oslo••" becomes "Oslo•".
  tom->CitiesTestCurrent = true;
  ThePointers::CityText[0]->SetText(QString::fromUtf8("\u2022Madrid"));
  ThePointers::CityText[2]->SetText(QString::fromUtf8("Oslo\u2022\u2022"));
  report = Report({0, 2}, {});
  EXPECT_EQ(Rows(*report->CorrectList()), (QStringList{"Madrid", QString::fromUtf8("Oslo\u2022")}))
      << "only the first bullet goes";
}

// A button is enabled only when its list has places. The default is Test Incorrect whenever
// something was missed, and Test Correct only when nothing was.
TEST_F(ReportTest, ButtonsFollowWhatTheTestLeft) {
  struct Case {
    const char* what;
    std::vector<int> right, wrong;
    bool correctEnabled, incorrectEnabled, correctDefault, incorrectDefault;
  };
  const Case cases[] = {
      {"no miss", {0, 1, 2}, {}, true, false, true, false},
      {"nothing right", {}, {0, 1}, false, true, false, true},
      {"some of each", {0}, {1}, true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto report = Report(c.right, c.wrong);
    EXPECT_EQ(report->TestCorrect()->Enabled(), c.correctEnabled);
    EXPECT_EQ(report->TestIncorrect()->Enabled(), c.incorrectEnabled);
    EXPECT_EQ(report->TestCorrect()->IsDefault(), c.correctDefault);
    EXPECT_EQ(report->TestIncorrect()->IsDefault(), c.incorrectDefault);
  }
}

// Each case reruns the test on the right or the missed places, by a button or by a key ("c", "I",
// or Return for the default button). A key with no list behind it, or any other key, starts
// nothing.
TEST_F(ReportTest, ButtonsAndKeysRepeatTheTestOnTheirPlacesAndHideTheReport) {
  struct Case {
    const char* what;
    std::vector<int> right, wrong;
    std::function<void(DetailedReport&)> act;
    std::vector<std::vector<int>> runs;
  };
  const Case cases[] = {
      {"Test Correct", {0, 5}, {9}, [](DetailedReport& r) { r.TestCorrect()->Push(); }, {{0, 5}}},
      {"Test Incorrect", {0, 5}, {9}, [](DetailedReport& r) { r.TestIncorrect()->Push(); }, {{9}}},
      {"key c", {0, 5}, {9}, [](DetailedReport& r) { r.DeliverKey("c"); }, {{0, 5}}},
      {"key I", {0, 5}, {9}, [](DetailedReport& r) { r.DeliverKey("I"); }, {{9}}},
      {"Return pushes the default button", {1, 2}, {}, [](DetailedReport& r) {
         r.DeliverKey(QString(QChar(13)));
       }, {{1, 2}}},
      {"key i with nothing missed does nothing", {1, 2}, {},
       [](DetailedReport& r) { r.DeliverKey("i"); }, {}},
      {"other keys do nothing", {1}, {2}, [](DetailedReport& r) { r.DeliverKey("x"); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder is cleared because the fixture's engine is shared by every case in the loop.
    tom->runs.clear();
    auto report = Report(c.right, c.wrong);
    c.act(*report);
    EXPECT_EQ(tom->runs, c.runs);
    // The report stays visible only when nothing ran; after a repeat it is hidden, not closed, and
    // both of its lists are emptied.
    EXPECT_EQ(report->Visible(), c.runs.empty()) << "hidden after a repeat";
    if (!c.runs.empty()) {
      EXPECT_FALSE(report->IsClosed()) << "hidden, not closed";
      EXPECT_EQ(report->CorrectList()->ListCount() + report->IncorrectList()->ListCount(), 0);
    }
  }
}

// First shown centred on the 1440 x 900 screen at 720 − 173 and 450 − 130. A push hides it, and
// the next Report returns the same window at the left it was moved to, holding only the new
// results.
TEST_F(ReportTest, HiddenReportShowsAgainWhereItWas) {
  auto report = Report({0}, {1});
  EXPECT_EQ(std::pair(report->Left(), report->Top()), std::pair(720 - 173, 450 - 130));
  report->SetLeft(40);
  report->TestCorrect()->Push();
  auto again = Report({3}, {});
  EXPECT_EQ(again, report);
  EXPECT_EQ(again->Left(), 40);
  EXPECT_EQ(Rows(*again->CorrectList()).size(), 1);
}

}  // namespace
