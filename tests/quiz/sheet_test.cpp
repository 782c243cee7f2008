// The test set-up sheet: its counter, "More Options...", its keys, Escape, and what Go and
// Quick Test start.

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QWidget>
#include <set>

#include "framework/controls.h"
#include "framework/dispatch.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/flags_window.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "input.h"
#include "real_input.h"
#include "windows/world.h"

namespace {

class Sheet : public QuizFixture {
 protected:
  // A sheet built afresh, as after its window was closed.
  std::shared_ptr<::Test> NewSheet() {
    // The old sheet is closed so that Instance builds a new one, which reads the engine's settings
    // afresh.
    if (auto old = fw::FindInstance("Test")) old->Close();
    return ::Test::Instance();
  }
  // A click on the upper or lower arrow of the counter.
  void Arrow(::Test& sheet, bool up) {
    auto arrows = sheet.UpDownArrows1();
    // Two pixels in from the top hits the upper arrow, and two pixels up from the bottom hits the
    // lower one.
    const int y = arrows->Top() + (up ? 2 : arrows->Height() - 2);
    sheet.DeliverMousePress(arrows->Left() + 4, y);
    sheet.DeliverMouseRelease(arrows->Left() + 4, y);
  }
  // Test > Test by its shortcut, typed on the current map.
  ::Test& OpenSheet() {
    // The shortcut is typed on the map, as a user would type it, rather than issued as a menu
    // command.
    input::Type(map(), Qt::Key_T, Qt::ControlModifier);
    return *::Test::Instance();
  }
};

TEST_F(Sheet, TheCounterKeepsBetweenOneAndNineAndSaysClickOrClicks) {
  struct Case {
    int chanceAmount;
    std::vector<bool> arrows;  // true: up
    const char* shown;
  };
  // Each case sets ChanceAmount, builds a sheet, clicks the listed arrows in turn, and gives the
  // expected counter text. A count of 0 shows 3. A count of 1 uses the singular and does not go
  // lower. Up at 9 stays at 9, while 12 still moves to 13 or 11. The largest int stays where it is
  // on up, and goes to one less on down.
  const Case cases[] = {
      {0, {}, "3 incorrect clicks"},
      {1, {}, "1 incorrect click"},
      {1, {false}, "1 incorrect click"},
      {1, {true}, "2 incorrect clicks"},
      {9, {true}, "9 incorrect clicks"},
      {12, {}, "12 incorrect clicks"},
      {12, {true}, "13 incorrect clicks"},
      {12, {false}, "11 incorrect clicks"},
      // The largest count a preferences file can hold goes no higher.
      {2147483647, {true}, "2147483647 incorrect clicks"},
      {2147483647, {true, false}, "2147483646 incorrect clicks"},
  };
  for (const auto& c : cases) {
    tom().ChanceAmount = c.chanceAmount;
    // The sheet is rebuilt for every case because it takes ChanceAmount when it is built.
    auto sheet = NewSheet();
    for (bool up : c.arrows) Arrow(*sheet, up);
    EXPECT_EQ(sheet->ClickCountText()->Text(), c.shown) << c.chanceAmount;
  }
}

TEST_F(Sheet, ANewSheetTicksTheEnginesOptions) {
  tom().HardMode = true;
  tom().TestUntil100 = true;
  auto sheet = NewSheet();
  // The new sheet ticks Hard Mode and Test until 100% from the engine, and leaves the other two
  // options unticked.
  EXPECT_TRUE(sheet->CheckBox2()->Value());
  EXPECT_FALSE(sheet->CheckBox3()->Value());
  EXPECT_FALSE(sheet->CheckBox4()->Value());
  EXPECT_TRUE(sheet->CheckBox5()->Value());
  EXPECT_TRUE(application->Moris->IsTestWindow);
  sheet->Close();
  // IsTestWindow is set while the sheet exists and is cleared again when it closes.
  EXPECT_FALSE(application->Moris->IsTestWindow);
}

TEST_F(Sheet, OpensCentredAndCollapsedAndMoreOptionsResizesIt) {
  auto sheet = NewSheet();
  // The left edge is half of 1440 less half of 182, which gives 629. The top uses the opened-out
  // height of 339: 450 less 169.5 gives 280. So the top stays put when More Options makes the
  // sheet taller.
  EXPECT_EQ(sheet->Left(), 1440 / 2 - 182 / 2);
  EXPECT_EQ(sheet->Top(), int(900 / 2.0 - 339 / 2.0));
  EXPECT_EQ(sheet->Height(), 182);
  const int left = sheet->Left(), top = sheet->Top();
  auto more = sheet->StaticText2();
  // A press on the More Options text toggles the triangle. The sheet grows downward and keeps its
  // left and top edges.
  sheet->DeliverMousePress(more->Left() + 5, more->Top() + 5);
  EXPECT_TRUE(sheet->DisclosureTriangle1()->Value());
  EXPECT_EQ(sheet->Height(), 339);
  EXPECT_EQ(sheet->Left(), left);
  EXPECT_EQ(sheet->Top(), top);
  sheet->DeliverMousePress(more->Left() + 5, more->Top() + 5);
  EXPECT_EQ(sheet->Height(), 182);
}

TEST_F(Sheet, LongWordsGetRoomAndTheSheetShrinksBackAfterwards) {
  OpenMap("PoliticalMapsAfrica");
  std::vector<int> widths;
  // The list ends on the language it started with, so the last width can be compared with the
  // first.
  for (int language : {0, 3, 4, 10, 0}) {
    SCOPED_TRACE(language);
    application->Lucy->CheckLanguage(language);
    application->MenuCommand("FileTest");
    auto sheet = ::Test::Instance();
    for (const auto& c : sheet->Controls()) {
      // Every control must fit inside the sheet's width. Every captioned control that has a widget
      // must be wider than its caption as measured in its own font.
      EXPECT_LE(c->Left() + c->Width(), sheet->Width()) << c->Name().toStdString();
      auto button = std::dynamic_pointer_cast<fw::CaptionedControl>(c);
      if (!button || !c->widget()) continue;
      const int text = QFontMetrics(c->widget()->font()).horizontalAdvance(button->Caption());
      EXPECT_LT(text, c->Width()) << c->Name().toStdString() << " cuts its caption short";
    }
    auto more = sheet->StaticText2();
    EXPECT_GE(sheet->DisclosureTriangle1()->Left(),
              more->Left() + QFontMetrics(more->Font()).horizontalAdvance(more->Text()));
    widths.push_back(sheet->Width());
    ::Test::Instance()->Hide();
  }
  EXPECT_GE(widths.front(), 182);
  EXPECT_GT(widths[1], widths.front()) << "Italian needs more room";
  EXPECT_EQ(widths.back(), widths.front());
}

TEST_F(Sheet, KeysTickKindsAndToggleOptions) {
  OpenMap("PoliticalMapsAfrica");
  auto& sheet = OpenSheet();
  ASSERT_TRUE(sheet.Visible());
  auto ticks = [&] {
    return std::vector<bool>{sheet.RadioButton1()->Value(), sheet.RadioButton2()->Value(),
                             sheet.RadioButtonFlags()->Value(), sheet.CheckBox2()->Value(),
                             sheet.CheckBox3()->Value(), sheet.CheckBox4()->Value(),
                             sheet.CheckBox5()->Value()};
  };
  // Each key typed in turn; the ticks afterwards: countries, cities, flags, "Reveal
  // answer after", "Names disappear", "Full World Test", "Test until 100%".
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    std::vector<bool> after;
  };
  // Each step types one key and lists every tick afterwards. The main-row digit and the keypad
  // digit can toggle different boxes: 8 toggles Full World Test and keypad 8 toggles Test until
  // 100%, while keypad 7 and 7 turn them off again. 6 toggles Names disappear, and keypad 5
  // toggles Reveal answer after. 2, keypad 3 and keypad 1 move the kind to cities, flags and
  // countries. 9 changes nothing.
  const Step steps[] = {
      {Qt::Key_8, Qt::NoModifier, "8", {1, 0, 0, 0, 0, 1, 0}},
      {Qt::Key_8, Qt::KeypadModifier, "keypad 8", {1, 0, 0, 0, 0, 1, 1}},
      {Qt::Key_7, Qt::KeypadModifier, "keypad 7", {1, 0, 0, 0, 0, 0, 1}},
      {Qt::Key_7, Qt::NoModifier, "7", {1, 0, 0, 0, 0, 0, 0}},
      {Qt::Key_6, Qt::NoModifier, "6", {1, 0, 0, 0, 1, 0, 0}},
      {Qt::Key_5, Qt::KeypadModifier, "keypad 5", {1, 0, 0, 1, 1, 0, 0}},
      {Qt::Key_2, Qt::NoModifier, "2", {0, 1, 0, 1, 1, 0, 0}},
      {Qt::Key_3, Qt::KeypadModifier, "keypad 3", {0, 0, 1, 1, 1, 0, 0}},
      {Qt::Key_1, Qt::KeypadModifier, "keypad 1", {1, 0, 0, 1, 1, 0, 0}},
      {Qt::Key_9, Qt::NoModifier, "9", {1, 0, 0, 1, 1, 0, 0}},
  };
  // All four options are unticked first, so the table starts from a known state.
  for (auto box : {sheet.CheckBox2(), sheet.CheckBox3(), sheet.CheckBox4(), sheet.CheckBox5()})
    box->SetValue(false);
  for (const Step& step : steps) {
    input::Type(sheet, step.key, step.modifiers);
    EXPECT_EQ(ticks(), step.after) << "after " << step.name;
  }
  // The arrows open and close More Options, also while a button has the focus.
  sheet.RadioButton2()->widget()->setFocus();
  input::Type(sheet, Qt::Key_Down);
  EXPECT_EQ(sheet.Height(), 339);
  // Left is pressed and held. It closes the sheet, and a Right pressed while Left is still down
  // must leave the sheet closed.
  input::Press(sheet, Qt::Key_Left);
  EXPECT_EQ(sheet.Height(), 182);
  input::Press(sheet, Qt::Key_Right);
  EXPECT_EQ(sheet.Height(), 182) << "two arrows held toggle twice";
  input::Release(sheet, Qt::Key_Right);
  input::Release(sheet, Qt::Key_Left);
  EXPECT_TRUE(sheet.RadioButton1()->Value()) << "no arrow moves the tick along the radio group";
}

TEST_F(Sheet, MenuShortcutsWorkAndControlKeysAreNoReturnWhileItIsOpen) {
  OpenMap("PoliticalMapsAfrica");
  auto& sheet = OpenSheet();
  ASSERT_TRUE(sheet.Visible());
  // Control characters: Ctrl+M types 13 and Ctrl+C types 3, the texts of Return and
  // Enter; neither pushes Go.
  for (Qt::Key key : {Qt::Key_M, Qt::Key_C}) {
    input::Type(sheet, key, Qt::ControlModifier);
    EXPECT_FALSE(tom().IsTesting) << QKeySequence(key | Qt::ControlModifier).toString().toStdString();
    EXPECT_TRUE(sheet.Visible());
  }
  // Best Scores opens over the sheet; Quick Test pushes Go.
  input::Type(sheet, Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(fw::FindInstance("NewScoresWindow"));
  input::Type(sheet, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(tom().IsTesting);
  EXPECT_FALSE(sheet.Visible());
}

TEST_F(Sheet, AMapSwitchTakesItAlongAndLeavesNoMapBlocked) {
  OpenMap("PoliticalMapsEurope");
  auto& sheet = OpenSheet();
  ASSERT_TRUE(sheet.Visible());
  // With the flags viewer wanted, a click on a place shows its flag: the map under the
  // sheet takes no click.
  input::Type(sheet, Qt::Key_F, Qt::ControlModifier);
  auto flags = FlagsWindow::Instance();
  auto clickPlace = [&](int place) {
    const auto p = PointOf(place);
    ASSERT_TRUE(p);
    real_input::Click(map(), *p);
  };
  clickPlace(0);
  // A title still reading "Flags" shows that the click did not reach the map under the sheet.
  EXPECT_EQ(flags->Title(), "Flags") << "a click went through the sheet";

  // Ctrl+6 switches the map to Africa while the sheet is open. The sheet must follow and be
  // relabelled, with Terrain greyed.
  input::Type(sheet, Qt::Key_6, Qt::ControlModifier);
  ASSERT_EQ(map().ClassName(), "Africa");
  EXPECT_TRUE(sheet.Visible());
  EXPECT_FALSE(sheet.RadioButtonTerrain()->Enabled()) << "labelled for Africa";
  clickPlace(0);
  EXPECT_EQ(flags->Title(), "Flags") << "the sheet stayed behind";

  // Once Escape has put the sheet away, clicks reach the map again, first on Africa and then back
  // on Europe.
  input::Type(sheet, Qt::Key_Escape);
  EXPECT_FALSE(sheet.Visible());
  clickPlace(0);
  EXPECT_EQ(flags->Title(), ThePointers::CountryText[0]->Text());
  OpenMap("PoliticalMapsEurope");
  clickPlace(1);
  EXPECT_EQ(flags->Title(), ThePointers::CountryText[1]->Text()) << "Europe stayed blocked";
}

TEST_F(Sheet, AKindKeyDoesNothingWhereTheKindIsDisabled) {
  OpenMap("PoliticalMapsSolarSystem");
  auto& sheet = OpenSheet();
  // On this map the cities button is greyed, so typing its key must leave countries ticked.
  ASSERT_FALSE(sheet.RadioButton2()->Enabled());
  input::Type(sheet, Qt::Key_2);
  EXPECT_FALSE(sheet.RadioButton2()->Value());
  EXPECT_TRUE(sheet.RadioButton1()->Value());
}

TEST_F(Sheet, EscapeHidesTheSheetWithoutATestAndKeepsItsSettings) {
  OpenMap("PoliticalMapsAfrica");
  auto& sheet = OpenSheet();
  ASSERT_TRUE(sheet.Visible());
  sheet.CheckBox3()->SetValue(true);
  input::Type(sheet, Qt::Key_Escape);
  EXPECT_FALSE(sheet.Visible());
  EXPECT_FALSE(tom().IsTesting);
  // OpenSheet shows the same sheet again. The reference taken earlier still reads the tick set
  // before Escape.
  OpenSheet();
  EXPECT_TRUE(sheet.CheckBox3()->Value());
}

TEST_F(Sheet, TabPassesOverTheOptionsBelowTheFoldUntilMoreOptionsShowsThem) {
  OpenMap("PoliticalMapsAfrica");
  auto& sheet = OpenSheet();
  ASSERT_EQ(sheet.Height(), 182);
  const std::vector<QWidget*> options = {sheet.CheckBox2()->widget(), sheet.CheckBox3()->widget(),
                                         sheet.CheckBox4()->widget(), sheet.CheckBox5()->widget()};
  const std::vector<QWidget*> inSight = {sheet.RadioButton1()->widget(),
                                         sheet.RadioButton2()->widget(),
                                         sheet.PushButton1()->widget()};
  // Every widget that a round of Tabs (or of Shift+Tabs) from Go gives the keyboard to.
  auto reached = [&](Qt::KeyboardModifiers modifiers) {
    // Each round starts from Go and collects the widget that holds the focus after each of 12
    // Tabs.
    sheet.PushButton1()->widget()->setFocus();
    std::set<QWidget*> seen;
    for (int i = 0; i < 12; ++i) {
      input::Type(sheet, Qt::Key_Tab, modifiers);
      seen.insert(QApplication::focusWidget());
    }
    return seen;
  };
  for (auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    SCOPED_TRACE(modifiers == Qt::NoModifier ? "Tab" : "Shift+Tab");
    const auto seen = reached(modifiers);
    for (QWidget* w : inSight) EXPECT_TRUE(seen.count(w)) << "a control in sight was passed over";
    for (QWidget* w : options) EXPECT_FALSE(seen.count(w)) << "the keyboard went below the fold";
  }
  // Opened out, the options are in sight and in the round.
  input::Type(sheet, Qt::Key_Down);
  ASSERT_EQ(sheet.Height(), 339);
  const auto seen = reached(Qt::NoModifier);
  for (QWidget* w : options) EXPECT_TRUE(seen.count(w));
  // Closed again over the option that has the keyboard, the sheet gives it to one in sight:
  // a Space then changes nothing out of sight.
  const bool worldTest = sheet.CheckBox4()->Value();
  // Tabs until the third option, Full World Test, has the focus, trying at most 12 times.
  for (int i = 0; i < 12 && QApplication::focusWidget() != options[2]; ++i)
    input::Type(sheet, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), options[2]);
  // Up closes the sheet. The focus must leave every option, so the Space that follows cannot
  // toggle the now hidden check box.
  input::Type(sheet, Qt::Key_Up);
  ASSERT_EQ(sheet.Height(), 182);
  for (QWidget* w : options) EXPECT_NE(QApplication::focusWidget(), w);
  input::Type(sheet, Qt::Key_Space);
  EXPECT_EQ(sheet.CheckBox4()->Value(), worldTest);
}

TEST_F(Sheet, ClosedByTheWindowManagerItCountsAsPutAway) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("FileTest");
  ::Test::Instance()->Close();
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_FALSE(application->Moris->IsTestWindow);
  application->MenuCommand("FileTest");
  auto sheet = ::Test::Instance();
  // The next FileTest builds a new sheet, labelled for the map that is open.
  EXPECT_TRUE(sheet->Visible()) << "a new sheet, labelled for the map";
  EXPECT_EQ(sheet->RadioButton1()->Caption(), "Countries");
  fw::Dispatch([&] { sheet->PushButton1()->Push(); });
  EXPECT_TRUE(tom().IsTesting);
}

TEST_F(Sheet, GoTicksADefaultKindWhenNoneOfTheFirstThreeIsTicked) {
  struct Case {
    const char* map;
    bool terrainTicked;
    Kind expected;
  };
  // With none of the first three kinds ticked, Go picks Countries on a political map, even when
  // Terrain is ticked there. On a physical map it picks Terrain.
  const Case cases[] = {
      {"PoliticalMapsAfrica", false, Kind::Countries},
      {"PoliticalMapsAfrica", true, Kind::Countries},
      {"PhysicalMapsAfrica", false, Kind::Terrain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    OpenMap(c.map);
    auto sheet = ::Test::Instance();
    for (auto b : {sheet->RadioButton1(), sheet->RadioButton2(), sheet->RadioButtonFlags(),
                   sheet->RadioButtonTerrain()})
      b->SetValue(false);
    // Terrain is ticked only in the case that asks for it; every other kind stays unticked.
    sheet->RadioButtonTerrain()->SetValue(c.terrainTicked);
    fw::Dispatch([&] { sheet->PushButton1()->Push(); });
    ASSERT_TRUE(tom().IsTesting);
    const bool countries = c.expected == Kind::Countries;
    EXPECT_EQ(tom().CountriesTestCurrent, countries);
    EXPECT_EQ(tom().TerrainTestCurrent, !countries);
    EXPECT_FALSE(tom().CitiesTestCurrent || tom().FlagsTestCurrent);
    EXPECT_TRUE(countries ? sheet->RadioButton1()->Value() : sheet->RadioButtonTerrain()->Value());
    // FileTest during a test ends the test, so the next case starts on a fresh sheet.
    application->MenuCommand("FileTest");
  }
}

// Flags chosen on Europe stay ticked on the sheet of China, whose flags button is greyed
// (the map has no flag pictures): Quick Test there, which pushes Go, asks the provinces
// by name rather than blank flags.
TEST_F(Sheet, GoOnAMapWithoutFlagsAsksItsPlacesWhereFlagsWereLeftTicked) {
  OpenMap("PoliticalMapsEurope");
  StartTest({.kind = Kind::Flags});
  ASSERT_TRUE(tom().FlagsTestCurrent);
  // FileTest ends the Flags test started on Europe, leaving Flags ticked on the sheet.
  application->MenuCommand("FileTest");
  ASSERT_FALSE(tom().IsTesting);
  OpenMap("ProvincialChina");
  auto sheet = ::Test::Instance();
  ASSERT_FALSE(sheet->RadioButtonFlags()->Enabled());
  ASSERT_TRUE(sheet->RadioButtonFlags()->Value());
  application->MenuCommand("TestQuickTest");
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_TRUE(tom().CountriesTestCurrent);
  EXPECT_FALSE(tom().FlagsTestCurrent);
  EXPECT_TRUE(sheet->RadioButton1()->Value()) << "the sheet shows the kind that started";
  EXPECT_FALSE(sheet->RadioButtonFlags()->Value());
}

// Go double-clicked, as many users click buttons: the sheet goes at the first click, and
// the second lands on the map where Go stood. Qt pairs the two presses into a double
// click although they reach different windows, and the map hears only that double click.
TEST_F(Sheet, ADoubleClickOnGoAnswersNothingOnTheMapBeneathIt) {
  OpenMap("PoliticalMapsEurope");
  auto& sheet = OpenSheet();
  ASSERT_TRUE(sheet.Visible());
  // Seed 7 gives a first question that is not the place under Go; the assert after the first click
  // checks this.
  tom().SeedShuffle(7);
  // Go stands over a place of the map, Germany.
  constexpr int kUnderGo = 10;
  const auto p = PointOf(kUnderGo);
  ASSERT_TRUE(p);
  const QPoint go = real_input::Centre(*sheet.PushButton1());
  QMainWindow* sheetFrame = sheet.widget();
  const QPoint goOnScreen = sheetFrame->centralWidget()->mapToGlobal(go);
  const QPoint placeOnScreen = map().widget()->centralWidget()->mapToGlobal(*p);
  // The sheet is moved by the on-screen gap between Go's centre and the place's point, so Go
  // stands exactly over that point.
  sheetFrame->move(sheetFrame->pos() + (placeOnScreen - goOnScreen));
  QCoreApplication::processEvents();
  ASSERT_EQ(sheetFrame->centralWidget()->mapToGlobal(go), placeOnScreen);

  // This click on Go starts the test and puts the sheet away.
  real_input::Press(sheet, go);
  real_input::Release(sheet, go);
  ASSERT_TRUE(tom().IsTesting);
  const int asked = tom().MasterNumber;
  ASSERT_NE(asked, kUnderGo) << "the first question must ask another place";
  // Sounds from starting the test are drained, so only the second press's sounds are checked.
  TakeSounds();
  // The second press a tenth of a second after the first click, on the same spot.
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
  QTest::mousePress(real_input::HandleOf(map()), Qt::LeftButton, {},
                    real_input::OnWindow(map(), *p), 100);
  real_input::Release(map(), *p);
  // The map must ignore that double click completely: no answer, no wrong count, no sound and no
  // flashed name.
  EXPECT_EQ(tom().MasterNumber, asked);
  EXPECT_EQ(tom().IncorrectClickCount, 0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_FALSE(ThePointers::CountryText[kUnderGo]->Visible()) << "the place's name flashed";

  // A double click begun on the map stays two clicks there.
  real_input::Press(map(), *p);
  real_input::Release(map(), *p);
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
  QTest::mousePress(real_input::HandleOf(map()), Qt::LeftButton, {},
                    real_input::OnWindow(map(), *p), 100);
  real_input::Release(map(), *p);
  EXPECT_EQ(TakeSounds(), std::vector<QString>(2, "no.aif"));
  EXPECT_EQ(tom().IncorrectClickCount, 1);
}

TEST_F(Sheet, GoCopiesTheOptionsIntoTheEngine) {
  OpenMap("PoliticalMapsAfrica");
  // Hard Mode off must show up in the engine as SoftMode on.
  StartTest({.kind = Kind::Cities, .hardMode = false, .wrongClicks = 1, .namesDisappear = true,
             .until100 = true});
  EXPECT_TRUE(tom().CitiesTestCurrent);
  EXPECT_EQ(tom().ChanceAmount, 1);
  EXPECT_TRUE(tom().SoftMode);
  EXPECT_FALSE(tom().HardMode);
  EXPECT_TRUE(tom().NotStickyOption);
  EXPECT_FALSE(tom().WorldTest);
  EXPECT_TRUE(tom().TestUntil100);
  EXPECT_FALSE(::Test::Instance()->Visible());
}

TEST_F(Sheet, GoOnAWorldMapStartsOnNorthAmericaOfThatSide) {
  struct Case {
    bool physical;
    Kind kind;
    const char* window;
    int places;
  };
  // The world's political side with Flags opens Northamerica, with 4 places. The physical side
  // with Terrain opens NorthAmericaGeoWindow; a count of 0 leaves its place count unchecked.
  const Case cases[] = {{false, Kind::Flags, "Northamerica", 4},
                        {true, Kind::Terrain, "NorthAmericaGeoWindow", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    if (c.physical) {
      // For the physical case, the toolbar first goes back to the world, and the view is then
      // switched to the physical maps.
      map().MainToolbar1()->Press("Back to World");
      OpenMap("ViewSwitchtoPhysicalMaps");
    }
    ASSERT_TRUE(c.physical ? application->Moris->IsPhysicalWorld : application->Moris->JustWorld);
    auto world = maps::Window(c.physical ? MapId::WorldPhysical : MapId::World);
    TakeSounds();
    StartTest({.kind = c.kind});
    EXPECT_FALSE(world->Visible());
    EXPECT_FALSE(application->Moris->JustWorld || application->Moris->IsPhysicalWorld);
    EXPECT_EQ(map().ClassName(), c.window);
    const auto sounds = TakeSounds();
    // Going into the region must play goInto.aif exactly once.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "goInto.aif"), 1);
    ASSERT_TRUE(tom().IsTesting);
    if (c.places) {
      EXPECT_EQ(tom().NumberOfPlaces, c.places);
    }
    // Places are numbered from 0 to CurrentNumber, so the test asks CurrentNumber + 1 of them.
    EXPECT_EQ(tom().NumberOfPlaces, application->Moris->CurrentNumber + 1);
    application->MenuCommand("FileTest");
  }
}

TEST_F(Sheet, OnTheWorldMapThePutAwaySheetIsShownOnceMore) {
  application->MenuCommand("FileTest");
  // On the world map, FileTest shows two modal windows, and the sheet is the first. On Africa it
  // shows only one.
  ASSERT_EQ(fakes.dialogs->modalWindows.size(), 2u);
  EXPECT_EQ(fakes.dialogs->modalWindows[0], ::Test::Instance().get());
  OpenMap("PoliticalMapsAfrica");
  fakes.dialogs->modalWindows.clear();
  application->MenuCommand("FileTest");
  EXPECT_EQ(fakes.dialogs->modalWindows.size(), 1u);
}

TEST_F(Sheet, QuickTestStartsWithTheSheetsSettingsWithoutShowingIt) {
  OpenMap("PoliticalMapsAfrica");
  ::Test::Instance()->RadioButtonFlags()->SetValue(true);
  application->MenuCommand("TestQuickTest");
  EXPECT_TRUE(fakes.dialogs->modalWindows.empty());
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_TRUE(tom().FlagsTestCurrent);
  application->MenuCommand("TestQuickTest");
  EXPECT_FALSE(tom().IsTesting) << "a second Quick Test ends the test";
}

TEST_F(Sheet, QuickTestOnAPhysicalMapAsksItsFeatures) {
  // Every map change labels the sheet for the new map, so the kind it holds is one the
  // map offers, though the sheet was never shown.
  OpenMap("PhysicalMapsAfrica");
  application->MenuCommand("TestQuickTest");
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_TRUE(tom().TerrainTestCurrent);
  EXPECT_FALSE(tom().CountriesTestCurrent);
}

TEST_F(Sheet, TestAndQuickTestNeedAMap) {
  // Closing the world leaves no map visible, so both commands must show the no-map message and
  // start nothing.
  World::Instance()->Close();
  ASSERT_FALSE(application->Moris->WindowVisible());
  for (const char* item : {"FileTest", "TestQuickTest"}) {
    application->MenuCommand(item);
    EXPECT_EQ(fakes.dialogs->messageBoxes.back(),
              "No map selected. Please choose a map from the 'Window' menu and try again.");
  }
  EXPECT_FALSE(tom().IsTesting);
}

}  // namespace
