/*
 * Checks that switching the program's language with the language object's CheckLanguage relabels
 * the menus, the world prompt, the toolbars of maps already built and the disputed place names,
 * while a few captions stay in English. Every expectation reads the shared static tables
 * (TheConstants::constants, TheCountries, TheTerrain) that a switch rewrites, so each one must
 * come after the call it checks. The LanguageSwitch fixture clears the three disputed-name
 * preferences before Start, so every test begins from the same name choices. The tests that click
 * or check redraws pump Qt events so that layout and painting have run before anything is
 * measured.
 */
#include <QAction>
#include <QApplication>

#include "app/menubar1.h"
#include "map/wally_the_window.h"
#include "app_fixture.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "prefs/the_preferences.h"
#include "framework/control.h"
#include "map/maps.h"
#include "on_screen.h"
#include "prefs/preferences_window.h"
#include "real_input.h"
#include "windows/world.h"

namespace {

class LanguageSwitch : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The preferences are static, so a value left by an earlier test in the same binary would
    // carry over; clearing them before Start makes the first load use the same names in every
    // test.
    ThePreferences::preferIsrael = ThePreferences::preferBurma = ThePreferences::preferJapanSea = false;
    Start();
  }
  // Dereferences application->Lucy with no null check, so every test relies on the fixture's
  // application having built its language object.
  LucyTheLanguages& lucy() { return *application->Lucy; }
};

// One row of the relabelling test: the code given to CheckLanguage, the LanguageChoice expected
// after it, and literal texts; a null europeItem skips the literal comparison for that row.
struct LanguageCase {
  int code;
  int choice;
  const char* testMenu;    // word 14
  const char* europeItem;  // map name 4
};

TEST_F(LanguageSwitch, RelabelsMenusAndTheWorldPrompt) {
  // Codes 12 and -1 lie outside the handled range and are expected to fall back to choice 0 with
  // English texts. Code 9 has no literal Europe text because only its table entry is compared.
  const LanguageCase cases[] = {
      {0, 0, "Test", "Europe"},          {1, 1, "Test", "Europe"},
      {2, 2, "Test", "Europa"},          {10, 10, "Тест", "Европа"},
      {9, 9, "Test", nullptr},           {12, 0, "Test", "Europe"},
      {-1, 0, "Test", "Europe"},
  };
  for (const auto& c : cases) {
    lucy().CheckLanguage(c.code);
    EXPECT_EQ(lucy().LanguageChoice, c.choice) << c.code;
    // Comparing against the table rather than a literal checks that the menus follow whatever the
    // switch loaded, in every language.
    EXPECT_EQ(MenuItemNamed("FileMenu").Text(), TheConstants::constants[14]) << c.code;
    // The flags item shows word 3 with "..." appended, so the suffix must survive every
    // relabelling.
    EXPECT_EQ(MenuItemNamed("ViewFlags").Text(), TheConstants::constants[3] + "...") << c.code;
    EXPECT_EQ(MenuItemNamed("PoliticalMapsEurope").Text(), TheCountries::Continents[4]) << c.code;
    if (c.europeItem) {
      EXPECT_EQ(MenuItemNamed("PoliticalMapsEurope").Text(), c.europeItem) << c.code;
    }
    // The world window's prompt (StaticText12) takes word 75, and continent label 4 takes the same
    // text as the Europe menu item.
    EXPECT_EQ(World::Instance()->StaticText12()->Text(), TheConstants::constants[75]) << c.code;
    EXPECT_EQ(World::Instance()->StaticText1(4)->Text(), TheCountries::Continents[4]) << c.code;
    // Kept captions.
    EXPECT_EQ(MenuItemNamed("TestQuickTest").Text(), "Quick Test");
    EXPECT_EQ(MenuItemNamed("HelpMenu").Text(), "Help");
  }
}

TEST_F(LanguageSwitch, ExactlyOneLanguageFlag) {
  // Runs from -1 to 12 so that both out-of-range ends are covered as well as the eleven handled
  // codes.
  for (int code = -1; code <= 12; ++code) {
    lucy().CheckLanguage(code);
    const bool flags[] = {lucy().LanguageEnglish, lucy().LanguageFrench,  lucy().LanguageGerman,
                          lucy().LanguageItalian, lucy().LanguageJapanese, lucy().LanguageDanish,
                          lucy().LanguageDutch,   lucy().LanguageSpanish, lucy().LanguageNorway,
                          lucy().LanguageChinese, lucy().LanguageRussian, lucy().LanguageSwedish};
    // set counts the raised flags and which keeps the index of the last one, so a second raised
    // flag shows up in set even when which looks right.
    int set = 0, which = -1;
    for (int i = 0; i < 12; ++i)
      if (flags[i]) ++set, which = i;
    EXPECT_EQ(set, 1) << code;
    // Codes 1 to 11 raise the flag at their own position in the array; any other code (-1, 0, 12)
    // raises English at position 0. For example, code 12 gives which == 0.
    EXPECT_EQ(which, code >= 1 && code <= 11 ? code : 0) << code;
  }
}

// With code 9 the menu words and the world prompt stay in English, but the continent names are
// replaced and the menu item still mirrors the table.
TEST_F(LanguageSwitch, ChineseKeepsEnglishWordsButNotNames) {
  lucy().CheckLanguage(9);
  EXPECT_EQ(MenuItemNamed("FileTest").Text(), "Start Test");
  EXPECT_EQ(World::Instance()->StaticText12()->Text(), "Click on any continent to begin...");
  EXPECT_NE(TheCountries::Continents[4], "Europe");
  EXPECT_EQ(MenuItemNamed("PoliticalMapsEurope").Text(), TheCountries::Continents[4]);
}

TEST_F(LanguageSwitch, DisputedPlacesFollowThePreference) {
  // Each row sets all three preferences to prefer before loading code; a null sea skips the
  // terrain check for that row.
  const struct {
    int code;
    bool prefer;
    const char* israel;
    const char* burma;
    const char* sea;
  } cases[] = {
      {0, false, "Israel", "Myanmar", "East Sea"},
      {0, true, "Israel", "Burma", "Sea of Japan"},
      {1, false, "Israel", "Myanmar", "East Sea"},
      {1, true, "Israël", "Birmanie", nullptr},
  };
  for (const auto& c : cases) {
    // The preferences are set before CheckLanguage so that the load applies them to the tables it
    // fills.
    ThePreferences::preferIsrael = ThePreferences::preferBurma = ThePreferences::preferJapanSea = c.prefer;
    lucy().CheckLanguage(c.code);
    EXPECT_EQ(TheCountries::MidEastCountries[8], c.israel);
    EXPECT_EQ(TheCountries::AsiaCountries[11], c.burma);
    if (c.sea) {
      EXPECT_EQ(TheTerrain::AsiaTerrain[11], c.sea);
    }
  }
  // A change of the choice rewrites the cells without reloading any table.
  ThePreferences::preferBurma = false;
  // French is still loaded from the last row, so Controvertials alone decides the cell: false
  // gives "Myanmar" and true gives "Birmanie", with no call to CheckLanguage in between.
  lucy().Controvertials();
  EXPECT_EQ(TheCountries::AsiaCountries[11], "Myanmar");
  ThePreferences::preferBurma = true;
  lucy().Controvertials();
  EXPECT_EQ(TheCountries::AsiaCountries[11], "Birmanie");
}

// Switching to code 2 while Europe is open must retitle the existing window in place, leave it
// visible and keep Moris on Europe.
TEST_F(LanguageSwitch, SwitchRedrawsTheCurrentMapInTheNewLanguage) {
  application->MenuCommand("PoliticalMapsEurope");
  // Sounds from opening the map are cleared so that only sounds caused by the switch are counted.
  fakes.audio->played.clear();
  lucy().CheckLanguage(2);
  auto europe = maps::ExistingWindow(MapId::Europe);
  EXPECT_EQ(europe->Title(), "Europa");
  EXPECT_TRUE(europe->Visible());
  EXPECT_TRUE(application->Moris->IsEurope);
  EXPECT_TRUE(fakes.audio->played.empty()) << "a language switch plays no sound";
}

TEST_F(LanguageSwitch, TheToolbarsOfBuiltMapsTakeTheNewWords) {
  // Built in English: the world map at start, Europe hidden behind Asia.
  application->MenuCommand("PoliticalMapsEurope");
  application->MenuCommand("PoliticalMapsAsia");
  // The shared pointers are taken before the switches so the very windows built in English are the
  // ones checked afterwards.
  const std::vector<std::shared_ptr<WallyTheWindow>> built = {maps::ExistingWindow(MapId::World),
                                                              maps::ExistingWindow(MapId::Europe),
                                                              maps::ExistingWindow(MapId::Asia)};
  // Two switches in a row (code 10 and then code 2) check that the toolbars follow each
  // relabelling, not just the first.
  lucy().CheckLanguage(10);
  lucy().CheckLanguage(2);
  struct Button {
    // A pointer to a WallyTheWindow member picks each toolbar item, so one loop checks all six
    // buttons on all three windows.
    std::shared_ptr<fw::ToolItem> WallyTheWindow::*item;
    int word;
    const char* name;
  };
  const Button buttons[] = {{&WallyTheWindow::BackButton, 9, "Back to World"},
                            {&WallyTheWindow::testButton, 10, "Start Test"},
                            {&WallyTheWindow::PrefsButton, 115, "Customise Test"},
                            {&WallyTheWindow::skipButton, 11, "Skip"},
                            {&WallyTheWindow::flagButton, 3, "Flags"},
                            {&WallyTheWindow::HelpButton, 133, "Hint"}};
  for (const auto& w : built) {
    ASSERT_TRUE(w);
    for (const Button& b : buttons) {
      const auto& item = *((*w).*b.item);
      // The expected caption is read from the table loaded last, so the comparison holds whatever
      // German word the table holds.
      const QString german = TheConstants::constants[size_t(b.word)];
      EXPECT_EQ(item.Caption(), german) << w->ClassName().toStdString() << " word " << b.word;
      ASSERT_TRUE(item.action());
      EXPECT_EQ(item.action()->text(), german) << "on screen";
      // The item's Name is its command and is expected to stay the same in every language while
      // the caption changes.
      EXPECT_EQ(item.Name(), b.name) << "the command stays";
    }
  }
  // Confirms the table really holds German, so the loop above was not comparing English with
  // English.
  EXPECT_EQ(TheConstants::constants[3], "Flagge");
}

// Every caption of the windows that take the words (the test sheet, the flags, the best
// scores, the about box, the preferences, the customised test) shows whole inside its
// window in every language: a sentence longer than the design's, or written without
// spaces, is broken between lines rather than cut at the window's edge.
TEST_F(LanguageSwitch, EveryCaptionOfTheWordedWindowsShowsWholeInEveryLanguage) {
  // Codes 0 to 11 only, the codes that pick a language of their own.
  for (int code = 0; code <= 11; ++code) {
    lucy().CheckLanguage(code);
    // Window codes 1, 4, 5, 6, 8 and 9 each map to a window through WindowFor; the ASSERT stops
    // the test when one does not.
    for (int window : {1, 4, 5, 6, 8, 9}) {
      auto w = LucyTheLanguages::WindowFor(window);
      ASSERT_TRUE(w) << "window code " << window;
      // Words are set after the switch so that the labels measured carry the new language.
      lucy().SetWordsForWindow(window);
      // The rectangle is in the window's own coordinates, the same frame as the labels' Left and
      // Top.
      const QRect inside(0, 0, w->Width(), w->Height());
      for (const auto& c : w->Controls()) {
        auto* label = dynamic_cast<fw::StaticText*>(c.get());
        if (!label || !label->Visible() || label->Text().trimmed().isEmpty()) continue;
        // Labels parked outside the window are never drawn.
        if (!inside.intersects(QRect(label->Left(), label->Top(), label->Width(), label->Height())))
          continue;
        // Each rectangle from InkLines is one drawn line of the label, and every line must lie
        // wholly inside the window.
        for (const QRect& line : label->InkLines())
          EXPECT_TRUE(inside.contains(line))
              << "language " << code << ", " << w->ClassName().toStdString() << " "
              << label->Name().toStdString() << " \"" << label->Text().toStdString() << "\": line at "
              << line.x() << "," << line.y() << " " << line.width() << "x" << line.height()
              << " in " << inside.width() << "x" << inside.height();
      }
    }
  }
}

// A switch made in the Preferences window while a map is on screen may change the height
// of the map's toolbar (Japanese captions stand taller), and the window's with it: the
// whole map is drawn again, not only the names the switch changed, with the rest left
// black.
TEST_F(LanguageSwitch, AMapOnScreenStaysDrawnWholeAsItsToolbarChangesHeight) {
  application->MenuCommand("PoliticalMapsEurope");
  auto europe = maps::Window(MapId::Europe);
  application->MenuCommand("ApplePerferences");
  auto prefs = PreferencesWindow::Instance();
  ASSERT_TRUE(europe && europe->Visible() && prefs->Visible());
  // Three rounds of event processing let layout changes and repaints posted by a click settle
  // before measuring.
  auto settle = [] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // Clicks the centre of a control through real input on the preferences window, as a user would.
  auto click = [&prefs](fw::Control& c) { real_input::Click(*prefs, real_input::Centre(c)); };
  const Step steps[] = {
      {"Japanese", [&] { click(*prefs->LanguageButton(4)); }},
      {"Danish after Japanese", [&] { click(*prefs->LanguageButton(5)); }},
      {"Japanese again", [&] { click(*prefs->LanguageButton(4)); }},
      {"English after Japanese", [&] { click(*prefs->LanguageButton(0)); }},
  };
  // Counts the steps after which the map window's height differs from its height before the click.
  int heights = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    settle();
    const int before = europe->widget()->height();
    step.act();
    settle();
    if (europe->widget()->height() != before) ++heights;
    // Stale returns the part of the window left undrawn; an empty rectangle means the whole map
    // was painted again.
    const QRect stale = on_screen::Stale(*europe);
    EXPECT_TRUE(stale.isEmpty()) << "stale pixels at " << stale.x() << "," << stale.y() << " "
                                 << stale.width() << "x" << stale.height();
  }
  // Each of the four steps alternates between Japanese and another language, so the height must
  // change every time.
  EXPECT_EQ(heights, 4) << "each step changes the window's height";
}

// Window codes 0, 2, 3, 7 and 11 have no window, so SetWordsForWindow must create none and must
// not open the preferences.
TEST_F(LanguageSwitch, WindowCodesWithoutAWindowDoNothing) {
  auto windows = [] {
    std::vector<QString> names;
    // Windows are compared by class name and in order, so any added window changes the list.
    for (auto& w : fw::AllWindows()) names.push_back(w->ClassName());
    return names;
  };
  const auto before = windows();
  for (int code : {0, 2, 3, 7, 11}) {
    lucy().SetWordsForWindow(code);
    EXPECT_EQ(windows(), before) << "window code " << code << " built a window";
  }
  EXPECT_FALSE(application->preferencesVisible);
}

}  // namespace
