// The best-score store, the averages and the Best Scores window, Reset Scores and the
// text export, driven through the menu commands.

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <signal.h>
#include <sys/resource.h>

#include "framework/controls.h"
#include "framework/testing/fakes.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "places/the_countries.h"
#include "input.h"
#include "real_input.h"
#include "program.h"
#include "scores/new_scores_window.h"
#include "theme_palette.h"

namespace {

using fw::test::UnscriptedDialog;

// Every test here starts the program in SetUp, so the application's Sophie, Moris and Lucy objects
// exist before the test body runs.
class Scores : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    Start();
  }
  // Only the given map's flag set, as while that map is showing.
  void OnlyFlag(std::optional<MapId> id) {
    // Every map's flag is cleared first, so a flag left over from an earlier case cannot count. A
    // nullopt id leaves all flags off, as when no map is showing.
    for (const auto& m : maps::All()) moris().Flag(m.id) = false;
    if (id) moris().Flag(*id) = true;
  }
  // Same lookup as Open<NewScoresWindow>() in program.h. It gives nullptr when no scores window
  // exists, which the tests use to check that the window was closed.
  std::shared_ptr<NewScoresWindow> ScoresWindow() {
    auto w = fw::FindInstance(NewScoresWindow::StaticClassName());
    return w ? w.As<NewScoresWindow>().shared() : nullptr;
  }
  // This member hides program.h's free Click inside the fixture. It delivers the press and the
  // release straight to the window, 2 pixels inside the control's top-left corner, rather than
  // through the QWindow.
  void Click(fw::Window& w, const fw::Control& c) {
    w.DeliverMousePress(c.Left() + 2, c.Top() + 2);
    w.DeliverMouseRelease(c.Left() + 2, c.Top() + 2);
  }
};

using Cells = std::array<int, SophieTheScores::kMaps>;

// A row of per-map cells that is all zero except at mapNumber, and all zero for a negative
// mapNumber. For example, Only(4, 60) is zero everywhere except c[4] = 60.
Cells Only(int mapNumber, int value) {
  Cells c{};
  if (mapNumber >= 0) c[size_t(mapNumber)] = value;
  return c;
}

TEST_F(Scores, StoreKeepsTheBestPercentagePerMapAndKind) {
  enum Kind { Country, City, Flag };
  struct Case {
    const char* what;
    std::optional<MapId> map;
    Kind kind;
    std::vector<int> percents;
    Cells countries, cities, flags;
  };
  // Each case states all three arrays exactly, so any cell the case leaves at {} must stay 0. For
  // example, cities on physical Africa store nothing anywhere.
  const Case cases[] = {
      {"lower second score", MapId::Europe, Country, {60, 50}, Only(4, 60), {}, {}},
      {"equal second score", MapId::Europe, Country, {60, 60}, Only(4, 60), {}, {}},
      {"higher second score", MapId::Europe, Country, {60, 70}, Only(4, 70), {}, {}},
      {"features on physical Africa", MapId::AfricaGeoWindow, Country, {55}, Only(20, 55), {}, {}},
      {"cities on physical Africa", MapId::AfricaGeoWindow, City, {55}, {}, {}, {}},
      {"flags on Switzerland", MapId::SwitzerlandWindow, Flag, {90}, {}, {}, Only(26, 90)},
      {"flags on China", MapId::ChinaWindow, Flag, {90}, {}, {}, {}},
      {"flags on Japan", MapId::JapanWindow, Flag, {90}, {}, {}, {}},
      {"flags on Brazil", MapId::BrazilWindow, Flag, {90}, {}, {}, {}},
      {"cities on the Caribbean", MapId::Caribbean, City, {90}, {}, {}, {}},
      {"cities on the Solar System", MapId::Solar, City, {90}, {}, {}, {}},
      {"cities on Norway", MapId::NorwayWindow, City, {40}, {}, Only(25, 40), {}},
      {"countries on the world map", MapId::World, Country, {100}, {}, {}, {}},
      {"flags on the physical world map", MapId::WorldPhysical, Flag, {100}, {}, {}, {}},
      {"no map", std::nullopt, Country, {100}, {}, {}, {}},
      // 5 of Europe's 45 places without a miss score their share of the map.
      {"custom test of five places", MapId::Europe, Country, {5 * 100 / 45}, Only(4, 11), {}, {}},
  };
  // A fresh SophieTheScores for each case, so best scores from the previous case cannot carry over
  // into this one.
  for (const auto& c : cases) {
    application->Sophie = std::make_shared<SophieTheScores>();
    OnlyFlag(c.map);
    // The percentages are fed in order, and the cell keeps the highest. With 60 then 50 the cell
    // holds 60, and with 60 then 70 it becomes 70.
    for (int p : c.percents) {
      if (c.kind == Country) sophie().NewCountryScore(p);
      else if (c.kind == City) sophie().NewCityScore(p);
      else sophie().NewFlagScore(p);
    }
    // For the five-place case, 5 * 100 / 45 is 11 by integer division, which is why it expects
    // Only(4, 11).
    EXPECT_EQ(sophie().AllCountries, c.countries) << c.what;
    EXPECT_EQ(sophie().AllCities, c.cities) << c.what;
    EXPECT_EQ(sophie().AllFlags, c.flags) << c.what;
  }
}

TEST_F(Scores, WindowShowsEveryMapWithItsBestScoresAndTheAverages) {
  struct Case {
    const char* what;
    std::function<void(SophieTheScores&)> set;
    int countries, cities, flags, states, stateCapitals;
    const char* total;
  };
  // The average texts are compared as strings. For example, only North America's countries at 100
  // gives a total of "0.16" and a countries average of 1.
  const Case cases[] = {
      {"no scores", [](SophieTheScores&) {}, 0, 0, 0, 0, 0, "0"},
      {"North America countries 100", [](SophieTheScores& s) { s.AllCountries[0] = 100; },
       1, 0, 0, 0, 0, "0.16"},
      {"Canada capitals 100", [](SophieTheScores& s) { s.AllCities[10] = 100; }, 0, 0, 0, 0, 0, "0"},
      {"Canada flags 100", [](SophieTheScores& s) { s.AllFlags[10] = 100; }, 0, 0, 1, 0, 0, "0.66"},
      {"physical Asia features 100", [](SophieTheScores& s) { s.AllCountries[22] = 100; },
       0, 0, 0, 4, 0, "0.93"},
      {"capitals of the two maps without capitals",
       [](SophieTheScores& s) { s.AllCities[2] = s.AllCities[9] = 100; }, 0, 0, 0, 0, 0, "0"},
      {"half marks everywhere",
       [](SophieTheScores& s) {
         // Every cell is set to 50, including the two maps without capitals, yet each average
         // shown is 48 and the total reads "48.25".
         s.AllCountries.fill(50);
         s.AllCities.fill(50);
         s.AllFlags.fill(50);
       },
       48, 48, 48, 48, 48, "48.25"},
  };
  for (const auto& c : cases) {
    application->Sophie = std::make_shared<SophieTheScores>();
    c.set(sophie());
    // The countries are copied before the window opens, so column 1 is checked against the values
    // this case set.
    const Cells countries = sophie().AllCountries;
    // Opening the window fills it from Sophie. Afterwards capitals cells 2 and 9 read 0 even when
    // a case set them, as the next asserts check.
    Menu("ScoresScoresWindow");
    auto w = ScoresWindow();
    ASSERT_TRUE(w) << c.what;
    EXPECT_TRUE(w->Visible()) << c.what;
    EXPECT_TRUE(sophie().ScoresVisible) << c.what;
    EXPECT_EQ(sophie().AllCities[2], 0) << c.what;
    EXPECT_EQ(sophie().AllCities[9], 0) << c.what;
    auto list = w->ListofScores();
    // 29 rows, one per map, named in the order of TheCountries::Continents.
    ASSERT_EQ(list->ListCount(), 29) << c.what;
    for (int i = 0; i < 29; ++i) {
      EXPECT_EQ(list->Cell(i, 0), TheCountries::Continents[size_t(i)]) << c.what;
      const int score = countries[size_t(i)];
      // A zero score shows as an empty cell, and any other score as the number with a percent
      // sign, so 100 shows as "100%".
      EXPECT_EQ(list->Cell(i, 1), score > 0 ? QString::number(score) + "%" : QString()) << c.what;
    }
    EXPECT_EQ(list->Cell(2, 2), "") << "the Caribbean has no capitals";
    // BigAverage holds the bare number. The label adds "Total Average: " before it and "%" after
    // it.
    EXPECT_EQ(sophie().BigAverage, c.total) << c.what;
    EXPECT_EQ(w->TotalAverage()->Text(), QString("Total Average: %1%").arg(c.total)) << c.what;
    EXPECT_EQ(w->FullCountries()->Text(), QString("Countries Average: %1%").arg(c.countries))
        << c.what;
    EXPECT_EQ(w->FullCities()->Text(), QString("Capital Cities Average: %1%").arg(c.cities))
        << c.what;
    EXPECT_EQ(w->FullFlags()->Text(), QString("Flags Average: %1%").arg(c.flags)) << c.what;
    EXPECT_EQ(w->FullStates()->Text(), QString("States and Provinces Average: %1%").arg(c.states))
        << c.what;
    EXPECT_EQ(w->FullStateCapitals()->Text(),
              QString("State Capital Cities Average: %1%").arg(c.stateCapitals))
        << c.what;
  }
  // No case above reaches a perfect total, so none of them may raise a message box.
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty()) << "only a perfect total is praised";
}

// The window command is sent twice, and the praise comes twice: each fill of the window checks the
// total, not only the first fill.
TEST_F(Scores, PerfectScoresEverywhereArePraisedAtEveryFill) {
  sophie().AllCountries.fill(100);
  sophie().AllCities.fill(100);
  sophie().AllFlags.fill(100);
  Menu("ScoresScoresWindow");
  Menu("ScoresScoresWindow");
  EXPECT_EQ(fakes.dialogs->messageBoxes,
            (std::vector<QString>{"Wow! You are incredible!", "Wow! You are incredible!"}));
  EXPECT_EQ(sophie().BigAverage, "100");
  EXPECT_EQ(sophie().CorrectCountries, 100);
  EXPECT_EQ(sophie().CorrectStateCapitals, 100);
  EXPECT_EQ(ScoresWindow()->TotalAverage()->Text(), "Total Average: 100%");
}

// The window is 346 high when collapsed and 483 when expanded. The statistics labels lie below the
// collapsed height until the window expands, and FullFlags then ends 10 pixels above the bottom
// edge.
TEST_F(Scores, WindowOpensCollapsedAndTheTriangleOrItsLabelFoldsIt) {
  Menu("ScoresScoresWindow");
  auto w = ScoresWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Title(), "Best Scores");
  EXPECT_GE(w->Width(), 370) << "the design's width, or wider for the maps' names";
  EXPECT_EQ(w->Height(), 346);
  auto list = w->ListofScores();
  EXPECT_EQ((QStringList{list->Heading(0), list->Heading(1), list->Heading(2), list->Heading(3)}),
            (QStringList{"Map", "Countries", "Cities", "Flags"}));
  EXPECT_EQ(w->StaticText1()->Text(), "Show Statistics... ");
  EXPECT_GE(w->TotalAverage()->Top(), w->Height()) << "the statistics start below the window";

  // The corner is kept to check that the window grows and shrinks downward, leaving its top-left
  // corner in place.
  const int left = w->Left(), top = w->Top();
  Click(*w, *w->DisclosureTriangle1());
  EXPECT_EQ(w->Height(), 483);
  EXPECT_EQ(w->FullFlags()->Top() + w->FullFlags()->Height(), 483 - 10);
  EXPECT_EQ(std::pair(w->Left(), w->Top()), std::pair(left, top)) << "the top-left corner stays";
  Click(*w, *w->DisclosureTriangle1());
  EXPECT_EQ(w->Height(), 346);
  // Clicking the label toggles the triangle too, so the window expands again and the triangle's
  // Value becomes true.
  Click(*w, *w->StaticText1());
  EXPECT_EQ(w->Height(), 483) << "a press on the label does what the triangle does";
  EXPECT_TRUE(w->DisclosureTriangle1()->Value());

  // At any other height the window keeps its size; the triangle still turns.
  w->SetHeight(400);
  // At 400, which is neither 346 nor 483, toggling leaves the height alone, while the triangle's
  // Value still flips to false.
  Click(*w, *w->DisclosureTriangle1());
  EXPECT_EQ(w->Height(), 400);
  EXPECT_FALSE(w->DisclosureTriangle1()->Value());
}

// In every language each heading of the list shows whole, left of the scroll bar.
TEST_F(Scores, EveryHeadingFitsLeftOfTheScrollBar) {
  // Languages 0 to 11. Each pass builds the window anew in that language and closes it at the end,
  // so the next pass measures fresh headings.
  for (int language = 0; language <= 11; ++language) {
    application->Lucy->CheckLanguage(language);
    Menu("ScoresScoresWindow");
    auto w = ScoresWindow();
    ASSERT_TRUE(w);
    auto* tree = qobject_cast<QTreeWidget*>(w->ListofScores()->widget());
    ASSERT_TRUE(tree);
    // Processing events lets the layout settle, so the scroll bar's visibility and the header's
    // geometry are current before they are measured.
    QCoreApplication::processEvents();
    ASSERT_TRUE(tree->verticalScrollBar()->isVisible()) << "the list scrolls: " << language;
    const QHeaderView* header = tree->header();
    // The header's viewport is the room the headings have. It must not be wider than the tree's
    // viewport, which ends where the scroll bar begins.
    const int room = header->viewport()->width();
    EXPECT_LE(room, tree->viewport()->width());
    for (int c = 0; c < 4; ++c) {
      const QString heading = w->ListofScores()->Heading(c);
      const int left = header->sectionViewportPosition(c), width = header->sectionSize(c);
      // A section at least as wide as its size hint shows its heading whole; ending within room
      // keeps it clear of the scroll bar.
      EXPECT_GE(width, header->sectionSizeHint(c)) << language << " " << heading.toStdString();
      EXPECT_LE(left + width, room) << language << " " << heading.toStdString()
                                    << " runs under the scroll bar";
    }
    w->Close();
  }
}

// In every language each map's name is drawn whole in its column (the list elides a text
// wider than its cell less the style's margins), and the list lies whole in the window.
TEST_F(Scores, EveryMapNameShowsWholeInEveryLanguage) {
  for (int language = 0; language <= 11; ++language) {
    application->Lucy->CheckLanguage(language);
    Menu("ScoresScoresWindow");
    auto w = ScoresWindow();
    ASSERT_TRUE(w);
    auto list = w->ListofScores();
    // CutNames lists the names drawn elided in column 0, so joining them must give an empty
    // string.
    EXPECT_EQ(CutNames(*list, 0).join(", ").toStdString(), "") << "language " << language;
    EXPECT_LE(list->Left() + list->Width(), w->Width()) << "language " << language;
    EXPECT_GE(w->Width(), 370) << "language " << language << ": never narrower than its design";
    w->Close();
  }
}

// Closing the window clears ScoresVisible. A confirmed Reset Scores must not reopen it, and the
// next window command builds it collapsed at 346.
TEST_F(Scores, ClosedWindowStaysClosedUntilItsCommand) {
  Menu("ScoresScoresWindow");
  ScoresWindow()->Close();
  EXPECT_FALSE(sophie().ScoresVisible);
  // The answer is queued before the command, so the confirmation dialog of Reset Scores takes it.
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
  Menu("ScoresResetScores");
  EXPECT_FALSE(ScoresWindow()) << "Reset Scores does not open a closed window";
  Menu("ScoresScoresWindow");
  ASSERT_TRUE(ScoresWindow());
  EXPECT_EQ(ScoresWindow()->Height(), 346) << "built anew, collapsed";
}

// Ctrl+B opens the scores window and Ctrl+W is Back, with both keys typed on the Asia map.
TEST_F(Scores, BackClosesTheWindowWhileItIsOnScreen) {
  Menu("PoliticalMapsAsia");
  auto asia = fw::FrontWindow();
  ASSERT_TRUE(asia);
  // Ctrl+B and Ctrl+W typed on the map, which keeps the keyboard.
  input::Type(*asia, Qt::Key_B, Qt::ControlModifier);
  ASSERT_TRUE(ScoresWindow());
  input::Type(*asia, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(ScoresWindow());
  EXPECT_FALSE(sophie().ScoresVisible);
  EXPECT_TRUE(asia->Visible()) << "the map stays";
  EXPECT_TRUE(moris().ISAsia);
  // A floating window stands in front of the map also after a click on the map: Back
  // is still the scores window's.
  input::Type(*asia, Qt::Key_B, Qt::ControlModifier);
  // A click on the sea, in the map window's coordinates, at (600, 150). Back then still goes to
  // the scores window, which stays in front.
  real_input::Click(*asia, QPoint(600, 150));  // the sea
  input::Type(*asia, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(ScoresWindow());
  EXPECT_TRUE(moris().ISAsia) << "Back left Asia";
  // With the scores window closed, Back is the map's.
  input::Type(*asia, Qt::Key_W, Qt::ControlModifier);
  // Once the scores window is closed, Back is the map's and leaves Asia, so ISAsia turns false.
  EXPECT_FALSE(moris().ISAsia) << "Back left Asia for the world map";
}

TEST_F(Scores, ResetAsksAndClearsEveryScoreAndAverage) {
  // The same fill is used twice: once before the cancelled and confirmed resets, and again for the
  // reset made with the window closed.
  auto fill = [&] {
    sophie().AllCountries.fill(80);
    sophie().AllCities.fill(70);
    sophie().AllFlags.fill(60);
  };
  fill();
  Menu("ScoresScoresWindow");
  const QString total = sophie().BigAverage;
  ASSERT_NE(total, "0");

  // Cancel first: the dialog is recorded, but every score and the open window's cells stay as they
  // were.
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Cancel);
  Menu("ScoresResetScores");
  // Exactly one confirmation dialog has been shown, with a caution icon and a "Reset" action
  // button.
  ASSERT_EQ(fakes.dialogs->dialogs.size(), 1u);
  const auto& d = fakes.dialogs->dialogs[0];
  EXPECT_EQ(d.icon, fw::DialogIcon::Caution);
  EXPECT_EQ(d.message, "Are you sure you want to reset your scores?");
  EXPECT_EQ(d.explanation, "This cannot be undone. ");
  EXPECT_EQ(d.actionCaption, "Reset");
  EXPECT_FALSE(d.cancelCaption.isEmpty());
  EXPECT_EQ(sophie().AllCountries[4], 80) << "cancel keeps every score";
  EXPECT_EQ(ScoresWindow()->ListofScores()->Cell(4, 1), "80%");

  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
  Menu("ScoresResetScores");
  // After Action, the three arrays are all zero and all five Correct counters sum to 0.
  EXPECT_EQ(sophie().AllCountries, Cells{});
  EXPECT_EQ(sophie().AllCities, Cells{});
  EXPECT_EQ(sophie().AllFlags, Cells{});
  EXPECT_EQ(sophie().CorrectCountries + sophie().CorrectCities + sophie().CorrectFlags +
                sophie().CorrectStates + sophie().CorrectStateCapitals,
            0);
  EXPECT_EQ(ScoresWindow()->ListofScores()->Cell(4, 1), "") << "the open window shows it at once";
  EXPECT_EQ(ScoresWindow()->FullCountries()->Text(), "Countries Average: 0%");

  // With the window closed the averages clear and the total's text waits for the next fill.
  ScoresWindow()->Close();
  // The fill and a reopening set a non-zero total again before the window is closed. After the
  // reset, the counters clear, but BigAverage keeps the text of that last fill.
  fill();
  Menu("ScoresScoresWindow");
  ScoresWindow()->Close();
  const QString before = sophie().BigAverage;
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
  Menu("ScoresResetScores");
  EXPECT_EQ(sophie().CorrectCountries, 0);
  EXPECT_EQ(sophie().BigAverage, before);
}

TEST_F(Scores, ExportWritesEveryMapsScoresInTheCurrentLanguage) {
  sophie().AllCountries[0] = 85;
  // Cell 2 is set to 40, yet the export's Caribbean block still reads "Cities: 0%".
  sophie().AllCities[2] = 40;  // the Caribbean has no capitals: cleared before writing
  sophie().AllFlags[28] = 7;
  const QString path = PrefsPath("scores.txt");
  // The queued save answer gives the path the save dialog returns.
  fakes.dialogs->saveAnswers.push_back(fw::SaveResult{path, 0});
  Menu("ScoresSaveScoresasTextFile");
  ASSERT_EQ(fakes.dialogs->saveDefaultNames, (std::vector<QString>{"Geomirra Best Scores"}));
  const QString text = QString::fromUtf8(ReadFile(path));
  ASSERT_TRUE(text.endsWith("Well done!\n"));
  const QStringList lines = text.split('\n');
  // 177 lines: the title, a blank line, 29 maps of 6 lines each (174) and "Well done!". The
  // trailing newline makes split give one more, empty part, which comes to 178.
  ASSERT_EQ(lines.size(), 178) << "177 lines, each ended";
  EXPECT_EQ(lines[0], "Geomirra Best Scores");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines.mid(2, 6),
            (QStringList{"North America:", "", "Countries: 85%", "Cities: 0%", "Flags: 0%", ""}));
  EXPECT_EQ(lines.mid(14, 6), (QStringList{"Caribbean:", "", "Countries: 0%", "Cities: 0%",
                                           "Flags: 0%", ""}));
  EXPECT_EQ(lines.mid(170, 6),
            (QStringList{"Brazil:", "", "Countries: 0%", "Cities: 0%", "Flags: 7%", ""}));
  EXPECT_EQ(lines[176], "Well done!");
  EXPECT_TRUE(ScoresWindow() && ScoresWindow()->Visible());

  // Switching the language inside Dispatch makes the second export take its title, labels and
  // closing line from TheConstants and TheCountries.
  fw::Dispatch([&] { application->Lucy->CheckLanguage(2); });
  fakes.dialogs->saveAnswers.push_back(fw::SaveResult{path, 0});
  Menu("ScoresSaveScoresasTextFile");
  EXPECT_EQ(fakes.dialogs->saveDefaultNames.back(), "Geomirra " + TheConstants::constants[12]);
  const QStringList german = QString::fromUtf8(ReadFile(path)).split('\n');
  EXPECT_EQ(german[0], "Geomirra " + TheConstants::constants[12]);
  EXPECT_EQ(german[2], TheCountries::Continents[0] + ":");
  EXPECT_EQ(german[4], TheConstants::constants[4] + ": 85%");
  EXPECT_EQ(german[176], TheConstants::constants[90]);
}

TEST_F(Scores, ExportWithTheWindowClosedOpensItWithItsDesignTexts) {
  // A nullopt answer is a cancelled save dialog. The window still opens with its design texts, and
  // nothing is written to the preferences folder.
  fakes.dialogs->saveAnswers.push_back(std::nullopt);
  Menu("ScoresSaveScoresasTextFile");
  auto w = ScoresWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Visible()) << "it stays open when the dialog is cancelled";
  EXPECT_EQ(w->Title(), "High Scores");
  EXPECT_EQ(w->StaticText1()->Text(), "Show Statistics...");
  EXPECT_EQ(w->ListofScores()->ListCount(), 29);
  EXPECT_TRUE(QDir(QFile::decodeName(fakes.folders->preferences)).entryList(QDir::Files).isEmpty());
}

TEST_F(Scores, ExportThatCannotWriteReportsItAndLeavesTheOldFile) {
  const QString path = PrefsPath("scores.txt");
  WriteFile(path, "old");
  // A folder where the file should be: the new file cannot take its place.
  const QString blocked = PrefsPath("blocked.txt");
  // A directory at the chosen path makes the save fail. The failure must be reported in a message
  // box that quotes the path and the system's error text, without going to unhandled.
  QDir().mkpath(blocked);
  fakes.dialogs->saveAnswers.push_back(fw::SaveResult{blocked, 0});
  Menu("ScoresSaveScoresasTextFile");
  EXPECT_TRUE(unhandled.empty()) << "a place the user picked is no bug: the program goes on";
  EXPECT_EQ(fakes.dialogs->messageBoxes,
            std::vector<QString>{"Could not save the scores \u201c" + blocked + "\u201d: Is a directory."});
  // The failed save must not touch another file in the folder, so the old scores.txt still reads
  // "old".
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_TRUE(QFileInfo(blocked).isDir());
}

TEST_F(Scores, ExportCutShortByAFullDiskLeavesTheOldFile) {
  const QString path = PrefsPath("scores.txt");
  WriteFile(path, "old");
  fakes.dialogs->saveAnswers.push_back(fw::SaveResult{path, 0});
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // While SIGXFSZ is ignored, a write past the file-size limit fails with an error instead of
  // ending the process.
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = saved;
  // A limit of 1000 bytes lets the export begin but cuts it short, since the export is some 3 kB.
  tight.rlim_cur = 1000;  // the export is some 3 kB
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  Menu("ScoresSaveScoresasTextFile");
  // The old limit and handler come back right after the command, so the reads and asserts below
  // run without the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(fakes.dialogs->messageBoxes,
            std::vector<QString>{"Could not save the scores \u201c" + path + "\u201d: File too large."})
      << "told, not taken for a success";
  EXPECT_EQ(ReadFile(path), "old");
  // Only scores.txt matches the pattern, so no temporary sibling of the export remains.
  EXPECT_EQ(QDir(QFile::decodeName(fakes.folders->preferences)).entryList({"scores.txt*"}, QDir::Files),
            QStringList{"scores.txt"})
      << "no half-written file is left behind";
}

TEST_F(Scores, RatingListStripesEvenRowsAndPaintsSelectedRowsBlue) {
  Menu("ScoresScoresWindow");
  auto w = ScoresWindow();
  auto list = w->ListofScores();
  list->SetSelected(3, true);
  // Row 4 is even and striped, so its colour shows that the selection is drawn over the stripe.
  list->SetSelected(4, true);  // several rows at once
  auto* tree = qobject_cast<QTreeWidget*>(list->widget());
  ASSERT_TRUE(tree);
  const QImage shot = w->Snapshot()->image();
  // The pixel is sampled 20 pixels left of the row's right edge at its vertical centre. It is
  // mapped from the tree's viewport to the tree, then offset by the list's place in the window
  // snapshot.
  auto colourOfRow = [&](int row) {
    const QRect r = tree->visualItemRect(tree->topLevelItem(row));
    const QPoint inList = tree->viewport()->mapTo(tree, QPoint(r.right() - 20, r.center().y()));
    return fw::Color::FromRgb(shot.pixel(list->Left() + inList.x(), list->Top() + inList.y()));
  };
  EXPECT_EQ(colourOfRow(0), RatingList::kStripe);
  EXPECT_EQ(colourOfRow(2), RatingList::kStripe);
  EXPECT_EQ(colourOfRow(1), fw::kWhite);
  EXPECT_EQ(colourOfRow(3), RatingList::kSelection);
  EXPECT_EQ(colourOfRow(4), RatingList::kSelection) << "the selection covers the stripe";
  EXPECT_TRUE(list->Selected(3) && list->Selected(4));
}

TEST_F(Scores, RatingListRowsStayReadableUnderADarkTheme) {
  // The dark theme is constructed before the window is built, so the window is made under it.
  theme::Dark dark;
  Menu("ScoresScoresWindow");
  auto w = ScoresWindow();
  auto list = w->ListofScores();
  list->SetSelected(2, true);
  auto* tree = qobject_cast<QTreeWidget*>(list->widget());
  ASSERT_TRUE(tree);
  // The central widget is grabbed, so cell rectangles offset by the list's Left and Top land on
  // the matching pixels.
  const QImage shot = w->widget()->centralWidget()->grab().toImage();
  for (int row = 0; row < 4; ++row) {
    const QRect r = tree->visualItemRect(tree->topLevelItem(row));
    const QPoint origin(list->Left(), list->Top());
    const QRect cell(tree->viewport()->mapTo(tree, r.topLeft()) + origin,
                     QSize(tree->columnWidth(0), r.height()));
    // Each of rows 0 to 3, including the selected row 2, must keep a text contrast of at least 3.0
    // in its name column.
    EXPECT_GE(theme::TextContrast(shot, cell), 3.0)
        << "row " << row << " (" << tree->topLevelItem(row)->text(0).toStdString()
        << "): its name hardly shows on " << theme::Ground(shot, cell).name().toStdString();
  }
}

}  // namespace
