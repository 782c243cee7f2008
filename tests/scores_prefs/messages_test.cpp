// The program's own messages about what failed speak the interface language the user
// chose, each reached the way a user meets it; file names, addresses and the system's
// reasons stay as the system gives them.

#include <QDir>
#include <functional>
#include <map>

#include "app/about_window.h"
#include "framework/controls.h"
#include "framework/picture.h"
#include "map/maps.h"
#include "prefs/preferences_window.h"
#include "program.h"
#include "real_input.h"

namespace {

// By language code: 1 French, 2 German.
class Messages : public Program, public ::testing::WithParamInterface<int> {
 protected:
  // Starts the program, then sets the language under test through the Preferences window, so every
  // case below begins in French or German.
  void SetUp() override {
    Program::SetUp();
    Start();
    // The language is chosen as a user chooses it, in the Preferences window.
    Menu("ApplePerferences");
    auto preferences = Open<PreferencesWindow>();
    ASSERT_TRUE(preferences);
    // Clicks the button for language code 1 or 2, as given by the test parameter.
    preferences->LanguageButton(GetParam())->Click();
    preferences->Close();
    // Drops any boxes shown while the program started and the language changed, so each case
    // counts only its own.
    fakes.dialogs->messageBoxes.clear();
  }
  void TearDown() override {
    // Drops the pictures cached during the test, among them those looked up while the resources
    // folder pointed at the copy without Europe's picture.
    fw::Picture::ClearCache();
    Program::TearDown();
  }
  // The text a language gives a message; every case names both languages.
  static QString In(int language, const char* french, const char* german) {
    // Any language other than 1 gets the German text. With 2 the German text is picked.
    return QString::fromUtf8(language == 1 ? french : german);
  }
};

TEST_P(Messages, EveryFailureIsToldInTheInterfaceLanguage) {
  const int language = GetParam();
  const QString resources = fakes.folders->resources;
  const QString help = QDir(resources).filePath("help/index.html");
  // Folders where the exported files should go.
  const QString picture = PrefsPath("taken.png");
  const QString scores = PrefsPath("taken.txt");
  // Folders made at the export paths turn each save there into an "Is a directory" failure.
  QDir().mkpath(picture);
  QDir().mkpath(scores);

  // A copy of the shipped pictures without Europe's.
  QTemporaryDir copy;
  const QString europe = QString::fromLatin1(maps::Info(MapId::Europe).picture);
  // Links each file of the resources folder into the copy, but not Europe's picture; only files
  // are listed, so folders in it are not linked.
  for (const QFileInfo& f : QDir(resources).entryInfoList(QDir::Files))
    if (f.fileName() != europe)
      QFile::link(f.absoluteFilePath(), QDir(copy.path()).filePath(f.fileName()));
  const QString missing = QDir(copy.path()).filePath(europe);

  // The folder the settings are saved in lies under a file: no save can reach it.
  const QString unreachable = PrefsPath("a file") + "/prefs";
  // Case 535 writes "a file" as a plain file, so no folder can be made under it, and the save
  // fails with "Not a directory".
  const QString settings = unreachable + "/Geomirra Preferences";

  // Each case does what fails, and gives the one message the user must then see.
  const struct {
    const char* what;
    std::function<void()> fail;
    QString told;
  } cases[] = {
      {"no browser for the About window's address",
       [&] {
         // The fake desktop refuses to open anything; the loop sets it back to true before each
         // case.
         fakes.desktop->canOpen = false;
         Menu("AppleAboutGeomirra");
         auto about = Open<About>();
         Click(*about, *about->StaticText5());
         about->Close();
       },
       In(language,
          "Aucun navigateur web n'a pu être lancé. Veuillez vous rendre sur https://geomirra.org.",
          "Es konnte kein Webbrowser gestartet werden. Bitte besuchen Sie https://geomirra.org.")},
      {"no browser for the help document",
       [&] {
         fakes.desktop->canOpen = false;
         Menu("HelpGeomirraHelp");
       },
       In(language, "Le document d'aide «\u00a0%1\u00a0» n'a pas pu être ouvert.",
          "Das Hilfedokument „%1“ konnte nicht geöffnet werden.")
           .arg(help)},
      {"no mail program",
       [&] {
         fakes.desktop->canOpen = false;
         Menu("AppleSendFeedback");
       },
       In(language,
          "Aucun logiciel de messagerie n'a pu être lancé. Veuillez écrire à "
          "feedback@geomirra.org.",
          "Es konnte kein E-Mail-Programm gestartet werden. Bitte schreiben Sie an "
          "feedback@geomirra.org.")},
      {"a map exported onto a folder",
       [&] {
         // Export needs a map on screen, and the political world is never exported.
         ShowMap(MapId::Asia);
         fakes.dialogs->saveAnswers.push_back(fw::SaveResult{picture, 0});
         Menu("FileExportPicture");
       },
       In(language, "Impossible d'enregistrer l'image «\u00a0%1\u00a0»\u00a0: Is a directory.",
          "Das Bild „%1“ konnte nicht gespeichert werden: Is a directory.")
           .arg(picture)},
      {"scores exported onto a folder",
       [&] {
         fakes.dialogs->saveAnswers.push_back(fw::SaveResult{scores, 0});
         Menu("ScoresSaveScoresasTextFile");
       },
       In(language,
          "Impossible d'enregistrer les scores dans «\u00a0%1\u00a0»\u00a0: Is a directory.",
          "Die Punkte konnten nicht in „%1“ gespeichert werden: Is a directory.")
           .arg(scores)},
      {"a map picture that is not there",
       [&] {
         // Resources point at the copy only while Europe's map is shown. The cache is cleared so
         // the picture is looked up again, not reused from an earlier read.
         fakes.folders->resources = copy.path();
         fw::Picture::ClearCache();
         Menu("PoliticalMapsEurope");
         fakes.folders->resources = resources;
       },
       In(language,
          "L'image de la carte «\u00a0%1\u00a0» n'a pas pu être lue. La carte est affichée "
          "sans elle.",
          "Das Kartenbild „%1“ konnte nicht gelesen werden. Die Karte wird ohne Bild angezeigt.")
           .arg(missing)},
      {"settings that cannot be saved",
       [&] {
         WriteFile(PrefsPath("a file"), "x");
         // The preferences folder is held as encoded bytes, unlike resources.
         fakes.folders->preferences = QFile::encodeName(unreachable);
         Menu("ApplePerferences");
         Open<PreferencesWindow>()->CheckBox2()->Click();
       },
       In(language,
          "Vos réglages et meilleurs scores n'ont pas pu être enregistrés dans «\u00a0%1\u00a0»"
          "\u00a0: Not a directory.",
          "Ihre Einstellungen und besten Ergebnisse konnten nicht in „%1“ gespeichert werden: "
          "Not a directory.")
           .arg(settings)},
  };
  // Cases share the program's state in order, so each resets the message boxes and the desktop
  // first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.dialogs->messageBoxes.clear();
    fakes.desktop->canOpen = true;
    c.fail();
    std::vector<std::string> told;
    // Comparing as std::string lets a mismatch print the texts readably. The vector check also
    // fails on zero or several boxes.
    for (const QString& box : fakes.dialogs->messageBoxes) told.push_back(box.toStdString());
    EXPECT_EQ(told, std::vector<std::string>{c.told.toStdString()});
  }
  // No case may end in an unhandled error.
  EXPECT_TRUE(unhandled.empty());
}

// Runs the suite once per language code, named so that the case names read French and German.
INSTANTIATE_TEST_SUITE_P(FrenchAndGerman, Messages, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "French" : "German"; });

}  // namespace
