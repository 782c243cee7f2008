// The customise-test window: its lists, the ticked places a test asks, categories,
// several rows at once, unticking after a right answer, its toolbar and its closing.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMouseEvent>

#include "app/splitview.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/customise_test.h"
#include "quiz/fs_gradient_listbox.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "input.h"
#include "scores/rating_list.h"

namespace {

class Customise : public QuizFixture {
 protected:
  // The map is opened first because the lists fill from the map that is current: 45 rows for
  // Europe and 55 for Africa in the tests below.
  CustomiseTest& Open(const char* mapItem) {
    OpenMap(mapItem);
    application->MenuCommand("ViewCustomiseTest");
    return *CustomiseTest::Instance();
  }
  // The category row of that name.
  int Category(CustomiseTest& w, const QString& name) {
    // The search compares column 0 exactly, so category names keep their leading space, as in "
    // All".
    auto list = w.ListBoxCategories();
    for (int row = 0; row < list->ListCount(); ++row)
      if (list->Cell(row, 0) == name) return row;
    // The failure is recorded without stopping the test. The -1 returned then reaches the caller.
    ADD_FAILURE() << name.toStdString();
    return -1;
  }
  std::vector<bool> Ticks(CustomiseTest& w) {
    std::vector<bool> ticks;
    auto list = w.ListBox1();
    // Column 1 holds each row's tick box, and column 0 its name.
    for (int row = 0; row < list->ListCount(); ++row) ticks.push_back(list->CellCheck(row, 1));
    return ticks;
  }
};

TEST_F(Customise, OpensWithEveryPlaceTickedAndAllSelected) {
  auto& w = Open("PoliticalMapsEurope");
  EXPECT_TRUE(application->customiseVisible);
  EXPECT_EQ(w.Title(), "Custom Test");
  auto categories = w.ListBoxCategories();
  ASSERT_EQ(categories->ListCount(), ThePointers::TestCategoryNames.size());
  // Row 0 is the " All" category. It is selected on opening, so every place is listed.
  EXPECT_EQ(categories->Cell(0, 0), " All");
  EXPECT_EQ(categories->ListIndex(), 0);
  auto places = w.ListBox1();
  ASSERT_EQ(places->ListCount(), 45);
  EXPECT_EQ(places->Cell(6, 0), ThePointers::CountryText[6]->Text());
  EXPECT_EQ(Ticks(w), std::vector<bool>(45, true));
  EXPECT_EQ(w.StaticText2()->Text(), "Only countries ticked in this list will be asked in the test.");
  // While the window is open, the map's test button and the window's own both read "Start Custom
  // Test". The map's button reverts to "Start Test" on close.
  EXPECT_EQ(map().testButton->Caption(), "Start Custom Test");
  EXPECT_EQ(w.testButton->Caption(), "Start Custom Test");
  // The split view lays the lists side by side within it.
  auto split = w.Splitview1();
  EXPECT_EQ(categories->Left(), split->Left());
  // The categories list is flush with the split view's left edge and the places list with its
  // right edge, with a gap between them.
  EXPECT_EQ(places->Left() + places->Width(), split->Left() + split->Width());
  EXPECT_GT(places->Left(), categories->Left() + categories->Width());
  w.Close();
  EXPECT_FALSE(application->customiseVisible);
  EXPECT_EQ(map().testButton->Caption(), "Start Test");
}

// Resizes the window as the window system does and returns its content's new size.
QSize ResizeWindow(fw::Window& w, QSize outer) {
  QMainWindow* widget = w.widget();
  // The outer QMainWindow is resized, and the pending events are processed so the layout has run
  // before the content size is read.
  widget->resize(outer);
  QCoreApplication::processEvents();
  return widget->centralWidget()->size();
}

TEST_F(Customise, OpensAtItsDesignedSizeAndItsControlsFollowAResize) {
  auto& w = Open("PoliticalMapsEurope");
  QMainWindow* widget = w.widget();
  ASSERT_TRUE(widget);
  // The content area must match the design's 452 x 267, not whatever size Qt would give an unsized
  // window.
  EXPECT_EQ(widget->centralWidget()->size(), QSize(452, 267)) << "its design, not Qt's default";
  EXPECT_EQ(QSize(w.Width(), w.Height()), QSize(452, 267));

  struct Box {
    const char* name;
    QRect before;
    QRect after;  // after the content grew by 100 x 60
  };
  // Each row fixes the edges a control is anchored to. For a growth of 100 x 60, StaticText2 moves
  // down from 245 to 305 and widens from 316 to 416. CorrectTick only moves down, and
  // CountriesButton only moves right, from 349 to 449.
  const Box boxes[] = {
      {"Splitview1", {-4, -1, 458, 241}, {-4, -1, 558, 301}},       // all four edges
      {"ListBoxCategories", {-4, -1, 165, 241}, {-4, -1, 165, 301}},  // left, top, bottom
      {"StaticText2", {67, 245, 316, 20}, {67, 305, 416, 20}},      // left, right, bottom
      {"CorrectTick", {118, 405, 188, 21}, {118, 465, 188, 21}},    // bottom
      {"CountriesButton", {349, 443, 80, 20}, {449, 443, 80, 20}},  // top, right
  };
  auto rect = [&](const char* name) {
    auto c = w.Find(name);
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
  };
  for (const Box& b : boxes) EXPECT_EQ(rect(b.name), b.before) << b.name;
  const QRect places = rect("ListBox1");

  const QSize outer = widget->size();
  // The content grows by exactly as much as the outer frame, from 452 x 267 to 552 x 327.
  EXPECT_EQ(ResizeWindow(w, outer + QSize(100, 60)), QSize(552, 327));
  EXPECT_EQ(QSize(w.Width(), w.Height()), QSize(552, 327));
  for (const Box& b : boxes) EXPECT_EQ(rect(b.name), b.after) << b.name;
  EXPECT_EQ(rect("ListBox1"), places.adjusted(0, 0, 100, 60)) << "the place list takes the growth";
  auto list = w.ListBox1()->widget();
  ASSERT_TRUE(list);
  // The Qt widget must follow the control's own size, not just its recorded bounds.
  EXPECT_EQ(list->size(), QSize(places.width() + 100, places.height() + 60)) << "on screen too";

  // A 100 x 100 request is clamped to the minimum content size of 251 x 193.
  EXPECT_EQ(ResizeWindow(w, QSize(100, 100)), QSize(251, 193)) << "never below its minimum";
  EXPECT_EQ(QSize(w.Width(), w.Height()), QSize(251, 193));
  EXPECT_EQ(ResizeWindow(w, outer), QSize(452, 267));
  // Returning to the design size puts every anchored control back exactly where it started.
  for (const Box& b : boxes) EXPECT_EQ(rect(b.name), b.before) << b.name << " back at its design";
}

// The line under the lists wraps as the window narrows; at the design's size and at the
// smallest size the window takes, in every language and for every kind of place, all of
// it stays inside the window and below the lists.
TEST_F(Customise, TheLineUnderTheListsShowsWholeAtEverySizeInEveryLanguage) {
  // These maps cover political, provincial, solar-system and physical maps. The wording of the
  // line under the lists depends on the kind of place listed.
  const char* maps[] = {"PoliticalMapsEurope", "ProvincialMapsFrance", "PoliticalMapsSolarSystem",
                        "PhysicalMapsEurope"};
  for (int language = 0; language < 12; ++language) {
    application->Lucy->CheckLanguage(language);
    for (const char* item : maps) {
      auto& w = Open(item);
      const QSize outer = w.widget()->size();
      // QSize(1, 1) is clamped to the window's minimum, so the text is checked at the design size
      // and at the smallest size.
      for (const QSize size : {outer, QSize(1, 1)}) {
        const QSize content = ResizeWindow(w, size);
        const QRect text = w.StaticText2()->TextBounds();
        auto split = w.Splitview1();
        const std::string where = "language " + std::to_string(language) + ", " + item + ", " +
                                  std::to_string(content.width()) + " x " +
                                  std::to_string(content.height()) + ": " +
                                  w.StaticText2()->Text().toStdString();
        // The text's bounds must lie wholly inside the content rectangle, which starts at the
        // origin.
        EXPECT_TRUE(QRect(QPoint(0, 0), content).contains(text)) << where;
        EXPECT_GE(text.top(), split->Top() + split->Height()) << where << " runs under the lists";
      }
      // The window is closed before the next map, so each Open builds it for that map.
      w.Close();
    }
  }
}

TEST_F(Customise, TheTickedPlacesMakeTheAreaList) {
  auto& w = Open("PoliticalMapsEurope");
  auto places = w.ListBox1();
  std::vector<int> all(45);
  for (int i = 0; i < 45; ++i) all[size_t(i)] = i;
  // With every row ticked, ValuesToTest returns every place number, 0 through 44.
  EXPECT_EQ(w.ValuesToTest(), all);
  for (int row = 0; row < 45; ++row)
    if (row != 7 && row != 20) places->ToggleCellCheck(row, 1);
  EXPECT_EQ(w.ValuesToTest(), (std::vector<int>{7, 20}));
  places->ToggleCellCheck(7, 1);
  places->ToggleCellCheck(20, 1);
  // When nothing is ticked, the result is WholeMapArea alone rather than an empty list.
  EXPECT_EQ(w.ValuesToTest(), std::vector<int>{WholeMapArea}) << "nothing ticked: every place";
}

TEST_F(Customise, ACategoryNarrowsThePlaceList) {
  auto& w = Open("PoliticalMapsEurope");
  const int row = Category(w, " WW1: Central Powers");
  w.ListBoxCategories()->ClickRow(row);
  auto places = w.ListBox1();
  ASSERT_EQ(places->ListCount(), 5);
  EXPECT_EQ(places->Cell(1, 0), ThePointers::CountryText[13]->Text());
  // selectedCategory holds the category's place numbers as strings. The leading space in " 13"
  // still reads as place 13 below.
  EXPECT_EQ(w.selectedCategory, (QStringList{"10", " 13", "17", "25", "26"}));
  EXPECT_EQ(w.ValuesToTest(), (std::vector<int>{10, 13, 17, 25, 26}));
  // Row 1 of the narrowed list is place 13, so unticking it drops 13 from the places asked.
  places->ToggleCellCheck(1, 1);
  EXPECT_EQ(w.ValuesToTest(), (std::vector<int>{10, 17, 25, 26}));
  for (int r : {0, 2, 3, 4}) places->ToggleCellCheck(r, 1);
  EXPECT_EQ(w.ValuesToTest(), std::vector<int>{WholeMapArea});

  w.ListBoxCategories()->ClickRow(0);
  EXPECT_EQ(places->ListCount(), 45);
  EXPECT_TRUE(w.selectedCategory.isEmpty());
  // Going back to " All" lists all 45 places and ticks every one of them again. Ticks removed
  // while the category was shown are not kept.
  EXPECT_EQ(Ticks(w), std::vector<bool>(45, true));
}

TEST_F(Customise, GoAsksOnlyTheTickedPlaces) {
  Open("PoliticalMapsAfrica");
  // StartTestOn ticks only places 2, 9 and 40. The test asks exactly those places, kept in
  // PersistentAreas.
  StartTestOn({2, 9, 40}, {.kind = Kind::Countries});
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_EQ(tom().NumberOfPlaces, 3);
  EXPECT_EQ(tom().PersistentAreas, (std::vector<int>{2, 9, 40}));
  EXPECT_TRUE(application->customiseVisible) << "a test leaves the window open";
}

TEST_F(Customise, ARightAnswerUnticksItsPlaceWhenAsked) {
  auto& w = Open("PoliticalMapsEurope");
  w.ListBoxCategories()->ClickRow(Category(w, " WW1: Central Powers"));
  // Ticking CorrectTick sets the test's TickAfterClick flag.
  w.CorrectTick()->SetValue(true);
  EXPECT_TRUE(tom().TickAfterClick);
  // TickArrayBox takes a place number. Under the category (10, 13, 17, 25, 26), place 17 sits in
  // row 2, so that row is unticked.
  w.TickArrayBox(17);
  EXPECT_EQ(Ticks(w), (std::vector<bool>{true, true, false, true, true}));

  // Opening another map closes Europe's window, so Open builds a fresh one for Africa.
  auto& africa = Open("PoliticalMapsAfrica");
  africa.CorrectTick()->SetValue(true);
  StartTest({.kind = Kind::Countries});
  const int asked = tom().MasterNumber;
  AnswerRight();
  // With the whole list shown, the row index equals the place number. The place just answered
  // right is unticked, while the next place asked stays ticked.
  EXPECT_FALSE(africa.ListBox1()->CellCheck(asked, 1));
  EXPECT_TRUE(africa.ListBox1()->CellCheck(tom().MasterNumber, 1));
}

TEST_F(Customise, TickingOneOfSeveralSelectedRowsTicksThemAll) {
  auto& w = Open("PoliticalMapsAfrica");
  auto places = w.ListBox1();
  // A click on a tick box: the press reaches the window's cell-click handler, then the
  // list toggles the box, before it settles the selection.
  auto clickTickBox = [&](int row) {
    // The cell-click handler runs before the list toggles the box, matching the order described
    // above.
    places->onCellClick(*places, row, 1, 0, 0);
    places->ToggleCellCheck(row, 1);
  };
  for (int row : {3, 5, 8}) places->SetSelected(row, true);
  clickTickBox(5);
  // Africa lists 55 places. Clicking row 5 while rows 3, 5 and 8 are selected unticks all three.
  std::vector<bool> expected(55, true);
  for (int row : {3, 5, 8}) expected[size_t(row)] = false;
  EXPECT_EQ(Ticks(w), expected);

  for (int row = 0; row < places->ListCount(); ++row) places->SetSelected(row, false);
  places->SetSelected(3, true);
  // Row 10 is not among the selected rows, so only its own box changes.
  clickTickBox(10);
  expected[10] = false;
  EXPECT_EQ(Ticks(w), expected) << "with one row selected, only the clicked box changes";
}

TEST_F(Customise, CommandASelectsEveryRowAndKeepsTheTicks) {
  auto& w = Open("PoliticalMapsAfrica");
  auto places = w.ListBox1();
  // Row 4 is unticked first, to show that selecting all rows leaves ticks alone.
  places->ToggleCellCheck(4, 1);
  // With the keyboard on the window itself or on the place list.
  QWidget* const focus[] = {static_cast<QWidget*>(w.widget()), places->widget()};
  for (QWidget* f : focus) {
    SCOPED_TRACE(f->metaObject()->className());
    // All rows are deselected before each pass, so any selection afterwards comes from the key
    // alone.
    for (int row = 0; row < places->ListCount(); ++row) places->SetSelected(row, false);
    f->setFocus();
    // Qt's ControlModifier is the Command key on macOS.
    input::Type(w, Qt::Key_A, Qt::ControlModifier);
    for (int row = 0; row < 55; ++row) EXPECT_TRUE(places->Selected(row)) << row;
    EXPECT_FALSE(places->CellCheck(4, 1));
  }
}

TEST_F(Customise, CitiesAndCountriesRenameTheRowsAndKeepTheTicks) {
  auto& w = Open("PoliticalMapsAfrica");
  auto places = w.ListBox1();
  places->ToggleCellCheck(0, 1);
  w.CitiesButton()->SetValue(true);
  // City names are shown through WithoutDot, not as the raw city labels.
  EXPECT_EQ(places->Cell(2, 0), tom().WithoutDot(ThePointers::CityText[2]->Text()));
  // The tick on row 0 survives the switch to cities and the switch back.
  EXPECT_FALSE(places->CellCheck(0, 1));
  w.CountriesButton()->SetValue(true);
  EXPECT_EQ(places->Cell(2, 0), ThePointers::CountryText[2]->Text());
  EXPECT_FALSE(places->CellCheck(0, 1));
}

TEST_F(Customise, OnAPhysicalMapCitiesEmptiesTheListAndCountriesRefillsIt) {
  auto& w = Open("PhysicalMapsAfrica");
  const int count = w.ListBox1()->ListCount();
  ASSERT_GT(count, 0);
  w.CitiesButton()->SetValue(true);
  // A physical map lists no cities, and an empty list asks the whole map.
  EXPECT_EQ(w.ListBox1()->ListCount(), 0);
  EXPECT_EQ(w.ValuesToTest(), std::vector<int>{WholeMapArea});
  w.CountriesButton()->SetValue(true);
  EXPECT_EQ(w.ListBox1()->ListCount(), count);
  // Switching back refills every row as ticked.
  EXPECT_EQ(Ticks(w), std::vector<bool>(size_t(count), true));
}

TEST_F(Customise, OnAWorldMapBothListsStayEmpty) {
  // This menu item opens a world map, for which neither list is filled.
  auto& w = Open("ViewSwitchtoPhysicalMaps");
  EXPECT_EQ(w.ListBox1()->ListCount(), 0);
  EXPECT_EQ(w.ListBoxCategories()->ListCount(), 0);
}

TEST_F(Customise, EveryMapChangeAndBackCloseIt) {
  Open("PoliticalMapsAfrica");
  OpenMap("PoliticalMapsEurope");
  // Changing maps closes the customise window and clears its visible flag.
  EXPECT_FALSE(fw::FindInstance("CustomiseTest"));
  EXPECT_FALSE(application->customiseVisible);
  Open("PoliticalMapsEurope");
  application->MenuCommand("ViewBack");
  EXPECT_FALSE(fw::FindInstance("CustomiseTest"));
  // Back closes only the customise window and leaves Europe as the current map.
  EXPECT_TRUE(application->Moris->IsEurope) << "Back closed the window, not the map";
}

// "Untick country" lies below the window's fold at its design size: Tab never gives it the
// keyboard there, where a Space would change it out of sight; the two lists take turns.
TEST_F(Customise, TabGoesRoundTheListsAndNotBelowTheFold) {
  auto& w = Open("PoliticalMapsEurope");
  QWidget* categories = w.ListBoxCategories()->widget();
  QWidget* places = w.ListBox1()->widget();
  // CorrectTick lies at or below the window's bottom edge, so it is out of sight at the design
  // size.
  ASSERT_GE(w.CorrectTick()->Top(), w.Height());
  categories->setFocus();
  bool placesReached = false, categoriesReached = false;
  // Six Tabs are enough to cycle through both lists more than once.
  for (int i = 0; i < 6; ++i) {
    input::Type(w, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    EXPECT_NE(now, w.CorrectTick()->widget()) << "after " << i + 1 << " Tabs";
    placesReached |= now == places;
    categoriesReached |= now == categories;
  }
  EXPECT_TRUE(placesReached && categoriesReached);
}

TEST_F(Customise, ItsToolbarShowsTheSheetOrEndsTheTest) {
  auto& w = Open("PoliticalMapsAfrica");
  // When no test is running, the toolbar's Start Test shows the test sheet as the one modal
  // window.
  w.CustomTestToolbar1()->Press("Start Test");
  ASSERT_EQ(fakes.dialogs->modalWindows.size(), 1u);
  EXPECT_EQ(fakes.dialogs->modalWindows[0], ::Test::Instance().get());
  StartTest({.kind = Kind::Countries});
  tom().WorldTestCount = 3;
  // While a test runs, the same button ends it: testing stops, the world-test count resets to 0,
  // PleaseFinishFlag is set, and the window stays open.
  w.CustomTestToolbar1()->Press("Start Test");
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(tom().WorldTestCount, 0);
  EXPECT_TRUE(tom().PleaseFinishFlag);
  EXPECT_TRUE(application->customiseVisible);
}

TEST_F(Customise, ADoubleClickOnTheDividerCollapsesAndExpandsTheCategories) {
  auto& w = Open("PoliticalMapsAfrica");
  auto split = w.Splitview1();
  auto categories = w.ListBoxCategories();
  auto places = w.ListBox1();
  const int width = categories->Width();
  // This point lies 4 px right of the categories list, on the divider, 50 px below the split
  // view's top.
  const QPoint divider(categories->Left() + width + 4, split->Top() + 50);
  // The point must hit the split view itself and not either list.
  ASSERT_EQ(w.ControlAt(divider.x(), divider.y()), split);
  auto click = [&] {
    w.DeliverMousePress(divider.x(), divider.y());
    w.DeliverMouseRelease(divider.x(), divider.y());
  };
  // Two press-and-release pairs at the same point make a double-click.
  click();
  click();
  EXPECT_FALSE(categories->Visible());
  // Once the categories list is collapsed, the places list starts 8 px in from the split view's
  // left edge and takes the rest of its width.
  EXPECT_EQ(places->Left(), split->Left() + 8);
  EXPECT_EQ(places->Width(), split->Width() - 8);
  // The fake clock moves 1000 ms on, so the next pair of clicks is timed apart from the first
  // pair.
  fakes.clock->Advance(1000);
  // The collapsed divider sits 4 px in from the split view's left edge.
  const QPoint collapsed(split->Left() + 4, divider.y());
  w.DeliverMousePress(collapsed.x(), collapsed.y());
  w.DeliverMouseRelease(collapsed.x(), collapsed.y());
  w.DeliverMousePress(collapsed.x(), collapsed.y());
  w.DeliverMouseRelease(collapsed.x(), collapsed.y());
  EXPECT_TRUE(categories->Visible());
  EXPECT_GT(categories->Width(), 0);
}

}  // namespace

namespace {

TEST_F(Customise, ARightClickOnThePlaceListOffersCountriesOrCities) {
  auto& w = Open("PoliticalMapsAfrica");
  w.Show();
  auto places = w.ListBox1();
  QWidget* list = places->widget();
  ASSERT_TRUE(list);
  auto* viewport = static_cast<QAbstractScrollArea*>(list)->viewport();
  const QPoint at(10, 10);
  auto rightClick = [&] {
    // Only a press is sent to the list's viewport, and it alone raises the menu.
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
  };
  // The queued answers pick menu entries by index: 1 is Cities, 0 is Countries, and nullopt is a
  // dismissed menu.
  fakes.dialogs->popupAnswers.push_back(1);  // Cities
  rightClick();
  ASSERT_EQ(fakes.dialogs->popups.size(), 1u);
  EXPECT_EQ(fakes.dialogs->popups[0], (QStringList{"Countries", "Cities"}));
  const QString city = tom().WithoutDot(ThePointers::CityText[2]->Text());
  EXPECT_EQ(places->Cell(2, 0), city);
  fakes.dialogs->popupAnswers.push_back(std::nullopt);  // dismissed
  rightClick();
  EXPECT_EQ(places->Cell(2, 0), city) << "a dismissed menu changes nothing";
  fakes.dialogs->popupAnswers.push_back(0);  // Countries
  rightClick();
  EXPECT_EQ(places->Cell(2, 0), ThePointers::CountryText[2]->Text());
}

}  // namespace
