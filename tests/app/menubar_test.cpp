/*
 * Checks the app's menu bar: each listed item sits under its named parent with its shortcut and
 * kind, the five top menus stand in order, each of the 51 menu handlers is reached through an
 * item's name, and start-up relabels the captions. With the app started, it checks that map
 * commands and the physical switch open the expected map and leave exactly one map flag set. It
 * also checks that a double click on a menu title, sent through the window system, opens the menu
 * and shuts it again. The tests that skip Start examine the bar as built, before start-up runs.
 */
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "app/menubar1.h"
#include "app_fixture.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"

namespace {

using MenuBar = AppFixture;

// One expected item: its name, the menu or submenu that holds it, the shortcut text as
// KeyboardShortcut returns it (empty for none), and its kind.
struct ItemCase {
  const char* name;
  const char* parent;
  const char* shortcut;
  fw::MenuItem::Kind kind;
};

TEST_F(MenuBar, ItemsStandInTheirMenusWithTheirShortcuts) {
  using K = fw::MenuItem::Kind;
  const ItemCase cases[] = {
      {"FileTest", "FileMenu", "Cmd+T", K::Plain},
      {"ScoresSaveScoresasTextFile", "ViewScores", "Cmd+shift E", K::Plain},
      {"FileQuit", "FileMenu", "Cmd+Q", K::QuitItem},
      {"EditCut", "EditMenu", "Cmd+X", K::Plain},
      {"FileExportPicture", "ViewMenu", "Cmd+E", K::Plain},
      {"RestoreTextColorCities", "ViewResetColours", "Cmd+Shift+R", K::Plain},
      {"ApplePerferences", "WindowMenu", "", K::PreferencesItem},
      {"AppleAboutGeomirra", "WindowMenu", "", K::ApplicationItem},
      {"ViewBack", "WindowMenu", "Cmd+W", K::Plain},
      {"PoliticalMapsSolarSystem", "WindowPoliticalMaps", "Cmd+0", K::Plain},
      {"PhysicalMapsTheMiddleEast", "WindowPhysicalMaps", "", K::Plain},
      {"ProvincialNorway", "WindowProvincialMaps", "", K::Plain},
      {"ViewSwitchtoPhysicalMaps", "WindowMenu", "Cmd+Shift+P", K::Plain},
      {"HelpGeomirraHelp", "HelpMenu", "Cmd+?", K::Plain},
  };
  auto bar = TheMenuBar();
  for (const auto& c : cases) {
    auto parent = bar->Item(c.parent);
    ASSERT_TRUE(parent) << c.parent;
    // Looked up among the parent's children only, so an item moved to another menu fails even
    // though it still exists.
    auto item = parent->Child(c.name);
    ASSERT_TRUE(item) << c.name << " in " << c.parent;
    EXPECT_EQ(item->KeyboardShortcut(), c.shortcut) << c.name;
    EXPECT_EQ(item->kind(), c.kind) << c.name;
    // Every listed item must have auto-enable on.
    EXPECT_TRUE(item->AutoEnable());
  }
  QStringList menus;
  for (auto& m : bar->Menus()) menus << m->Name();
  // An exact list, so the order counts and any extra top-level menu fails.
  EXPECT_EQ(menus, (QStringList{"FileMenu", "EditMenu", "ViewMenu", "WindowMenu", "HelpMenu"}));
  // The provincial maps submenu must hold exactly twelve entries.
  EXPECT_EQ(bar->Item("WindowProvincialMaps")->Children().size(), 12u);
}

// A menu's title double-clicked opens the menu and shuts it again, as two clicks on it do:
// the second press, which Qt makes the second click of a double click, goes to the open
// menu as any press does while it is up.
TEST_F(MenuBar, ATitleDoubleClickedOpensItsMenuAndShutsItAgain) {
  Start();
  ASSERT_TRUE(ThePointers::CurrentWindow);
  QMainWindow* frame = ThePointers::CurrentWindow->widget();
  QWindow* handle = frame->windowHandle();
  QMenuBar* bar = frame->menuBar();
  ASSERT_TRUE(bar && !bar->actions().isEmpty());
  // The centre of the first title, mapped from menu-bar to frame coordinates, because the events
  // go to the window handle in window coordinates.
  const QPoint title = bar->mapTo(frame, bar->actionGeometry(bar->actions().first()).center());
  QTest::mousePress(handle, Qt::LeftButton, {}, title);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, title);
  // Lets the press and release be delivered before looking for the popup.
  QApplication::processEvents();
  ASSERT_TRUE(QApplication::activePopupWidget()) << "the first click opened no menu";
  // Winds QTest's event clock back by the double-click interval, so the press 100 ms later counts
  // as the second click of a double click.
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
  QTest::mousePress(handle, Qt::LeftButton, {}, title, 100);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, title);
  QApplication::processEvents();
  EXPECT_FALSE(QApplication::activePopupWidget()) << "the menu stayed open";
  // Closes a menu left up after a failure, so it cannot catch the input of later tests.
  if (auto* open = QApplication::activePopupWidget()) open->close();
}

// Compares the actions' key sequences themselves rather than their text.
TEST_F(MenuBar, ExportScoresShortcutDoesNotTakeExportMap) {
  auto exportScores = MenuItemNamed("ScoresSaveScoresasTextFile").action()->shortcut();
  auto exportMap = MenuItemNamed("FileExportPicture").action()->shortcut();
  EXPECT_EQ(exportScores, QKeySequence("Ctrl+Shift+E"));
  EXPECT_NE(exportScores, exportMap);
}

TEST_F(MenuBar, EveryHandlerIsBoundByItsItemsName) {
  // The app's own count of handlers; the walk below must find exactly as many items whose names
  // have one.
  EXPECT_EQ(App::MenuHandlerCount(), 51);
  auto bar = TheMenuBar();
  int bound = 0;
  // The walk is recursive, so items in submenus of submenus are counted too.
  std::function<void(const fw::MenuItem&)> walk = [&](const fw::MenuItem& item) {
    for (auto& child : item.Children()) {
      if (application->HasMenuHandler(child->Name())) {
        ++bound;
        // The bar's lookup by name must reach the item from the top.
        EXPECT_TRUE(bar->Item(child->Name())) << child->Name().toStdString();
      }
      walk(*child);
    }
  };
  for (auto& m : bar->Menus()) walk(*m);
  EXPECT_EQ(bound, 51);
  EXPECT_FALSE(application->HasMenuHandler("ViewBack")) << "each window binds Back itself";
}

// Needs Start, because the relabelling happens during start-up.
TEST_F(MenuBar, StartUpRelabelsEveryCaptionButTheKeptOnes) {
  Start();
  const struct {
    const char* item;
    const char* caption;
  } cases[] = {
      {"FileMenu", "Test"},
      {"FileTest", "Start Test"},
      {"ViewCustomiseTest", "Customize Test..."},
      {"TestQuickTest", "Quick Test"},
      {"ScoresScoresWindow", "Best Scores..."},
      {"ViewFlags", "Flags..."},
      {"ViewHinter", "Color Hint..."},
      {"ViewSwitchtoPhysicalMaps", "Switch to Physical World"},
      {"PoliticalMapsMiddleEast", "The Middle East"},
      {"ProvincialMapsUnitedStatesofAmerica", "USA"},
      {"EditCut", "Cu&t"},
      {"HelpMenu", "Help"},
  };
  // Compares whole captions, mnemonic ampersands included, so "Cu&t" must keep its &.
  for (const auto& c : cases) EXPECT_EQ(MenuItemNamed(c.item).Text(), c.caption) << c.item;
}

TEST_F(MenuBar, MapCommandsOpenTheirMapsAndSetTheView) {
  Start();
  auto& moris = *application->Moris;
  const struct {
    const char* item;
    MapId map;
    bool physical;
  } cases[] = {
      {"PoliticalMapsEurope", MapId::Europe, false},
      {"PhysicalMapsAsia", MapId::AsiaGeoWindow, true},
      {"ProvincialChina", MapId::ChinaWindow, false},
      {"PoliticalMapsEurope", MapId::Europe, false},
  };
  // The cases run in order on one app, so Europe is opened a second time after China and must
  // again leave only one flag set.
  for (const auto& c : cases) {
    application->MenuCommand(c.item);
    ASSERT_TRUE(moris.Current()) << c.item;
    EXPECT_EQ(moris.Current()->id, c.map) << c.item;
    EXPECT_EQ(application->PhysicalView, c.physical) << c.item;
    int flags = 0;
    // Counts the set flags over every map that maps::All lists.
    for (const auto& m : maps::All()) flags += moris.Flag(m.id) ? 1 : 0;
    EXPECT_EQ(flags, 1) << "exactly one map flag after " << c.item;
  }
}

TEST_F(MenuBar, SwitchToPhysicalMapsTakesTheTwinOrTheOtherWorld) {
  Start();
  auto& moris = *application->Moris;
  const struct {
    const char* before;  // a map command first, or nothing
    MapId after;
  } cases[] = {
      {nullptr, MapId::WorldPhysical},
      {nullptr, MapId::World},
      {"PoliticalMapsEurope", MapId::EuropeGeoWindow},
      {nullptr, MapId::Europe},
      {"ProvincialMapsItaly", MapId::WorldPhysical},
  };
  // State carries over between cases. From the world, the switch gives the physical world, and
  // again gives the world. After Europe it gives Europe's physical twin, then Europe again. From
  // Italy, a provincial map, it gives the physical world.
  for (const auto& c : cases) {
    if (c.before) application->MenuCommand(c.before);
    application->MenuCommand("ViewSwitchtoPhysicalMaps");
    EXPECT_EQ(moris.Current()->id, c.after);
    // The caption names the view the switch would go to, so it reads Political while the physical
    // view is on.
    EXPECT_EQ(MenuItemNamed("ViewSwitchtoPhysicalMaps").Text(),
              application->PhysicalView ? "Switch to Political World" : "Switch to Physical World");
  }
}

}  // namespace
