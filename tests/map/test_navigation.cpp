// Moving between maps from a map window: the arrow keys over the neighbour table,
// Space to the physical twin (or a skip during a test), "z" for the hidden island, and
// Back to the parent map.

#include "map_fixture.h"

#include <QRect>
#include <QWindow>

#include "framework/carbon.h"
#include "framework/services.h"
#include "map/map_neighbours.h"
#include "input.h"

namespace maptest {
namespace {

using enum MapId;

class Navigation : public MapTest {
 protected:
  // Opens a map as a map switch does.
  void Open(MapId id) {
    application->PhysicalView = maps::Info(id).IsPhysical();
    Moris().HideOtherMaps();
    Moris().Flag(id) = true;
    Moris().GoInto(false);
    fakes.audio->played.clear();
  }
  // Presses the keys one after the other, each on the map that is current by then, and
  // holds them all until the last one has been handled; Control is held throughout
  // when asked for.
  void Press(const std::vector<Qt::Key>& keys, bool control = false) {
    const auto modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    for (Qt::Key k : keys) input::Press(*Current(), k, modifiers);
    for (Qt::Key k : keys) input::Release(*Current(), k, modifiers);
  }
  MapId Now() { return Moris().Current()->id; }
};

TEST_F(Navigation, HeldKeysMoveOverTheNeighbourTable) {
  struct Case {
    MapId from;
    std::vector<Qt::Key> pressed;  // in this order, all held until the last
    bool control;
    MapId to;
    bool physical;
    size_t moves;
  };
  const Case cases[] = {
      {Europe, {Qt::Key_Right}, false, Mideast, false, 1},
      {Centralamerica, {Qt::Key_Left}, false, Asia, false, 1},
      {SpainWindow, {Qt::Key_Down}, false, Africa, false, 1},
      {Oceania, {Qt::Key_Down}, false, AustraliaWindow, false, 1},
      {USA, {Qt::Key_Up}, false, Canada, false, 1},
      {USA, {Qt::Key_Up}, true, Northamerica, false, 1},
      {AsiaGeoWindow, {Qt::Key_Up}, false, SouthGeoWindow, true, 1},
      // The first key held in the order Left, Right, Down, Up decides, even into nothing.
      {Canada, {Qt::Key_Left, Qt::Key_Right}, false, Canada, false, 0},
      {AustraliaWindow, {Qt::Key_Left, Qt::Key_Down}, false, AustraliaWindow, false, 0},
      {Northamerica, {Qt::Key_Up}, false, Northamerica, false, 0},
      {Solar, {Qt::Key_Left}, false, Solar, false, 0},
      // A letter typed while an arrow is held moves once more.
      {Europe, {Qt::Key_Right, Qt::Key_A}, false, Asia, false, 2},
      // Space goes to the twin on the other side, outside a test.
      {World, {Qt::Key_Space}, false, WorldPhysical, true, 1},
      {WorldPhysical, {Qt::Key_Space}, false, World, false, 1},
      {OceaniaGeoWindow, {Qt::Key_Space}, false, Oceania, false, 1},
      {Caribbean, {Qt::Key_Space}, false, Caribbean, false, 0},
      // Space pressed while an arrow is held across the arrow's own move: the arrow moves
      // on once more, then Space goes to that map's twin if it has one.
      {Europe, {Qt::Key_Left, Qt::Key_Space}, false, AsiaGeoWindow, true, 3},
      {Northamerica, {Qt::Key_Down, Qt::Key_Space}, false, SouthGeoWindow, true, 3},
      {Asia, {Qt::Key_Down, Qt::Key_Space}, false, AustraliaWindow, false, 2},
  };
  for (const Case& c : cases) {
    Open(c.from);
    Press(c.pressed, c.control);
    EXPECT_EQ(Now(), c.to) << maps::Info(c.from).window;
    EXPECT_EQ(application->PhysicalView, c.physical) << maps::Info(c.from).window;
    EXPECT_EQ(fakes.audio->played.size(), c.moves) << maps::Info(c.from).window;
    EXPECT_TRUE(Current()->Visible());
  }
}

TEST_F(Navigation, ArrowsNeverCrossBetweenPoliticalAndPhysicalMaps) {
  for (const auto& m : maps::All()) {
    const MapNeighbours& n = maps::NeighboursOf(m.id);
    EXPECT_EQ(n.map, m.id);
    for (auto target : {n.left, n.right, n.down, n.up, n.commandUp}) {
      if (target) {
        EXPECT_EQ(maps::Info(*target).IsPhysical(), m.IsPhysical()) << m.window;
      }
    }
    if (n.space) {
      EXPECT_NE(maps::Info(*n.space).IsPhysical(), m.IsPhysical()) << m.window;
    }
  }
}

TEST_F(Navigation, SpaceDuringATestSkipsAndAnArrowEndsTheTest) {
  Open(Solar);
  tom->IsTesting = true;
  Press({Qt::Key_Space});
  EXPECT_EQ(tom->skipped, 1);
  EXPECT_EQ(Now(), Solar);
  tom->IsTesting = false;
  Open(Europe);
  tom->IsTesting = true;
  Press({Qt::Key_Right});
  EXPECT_EQ(Now(), Mideast);
  EXPECT_EQ(tom->ended, 1);
  EXPECT_EQ(tom->skipped, 1);
}

TEST_F(Navigation, ZRevealsTheIslandOfCentralAmericaOnly) {
  Open(Europe);
  Press({Qt::Key_Z});
  auto central = maps::Window(Centralamerica);
  EXPECT_FALSE(central->Find("TovanIsland")->Visible());
  Open(Northamerica);
  // Down held down in a window of no map, then "z" typed on North America: one key
  // event moves first and then reveals on the map it moved to.
  QWindow elsewhere;
  elsewhere.show();
  input::Press(&elsewhere, Qt::Key_Down);
  input::Type(*Current(), Qt::Key_Z);
  input::Release(&elsewhere, Qt::Key_Down);
  EXPECT_EQ(Now(), Centralamerica);
  for (const char* name : {"TovanIsland", "TovanText", "TovanCity"}) {
    EXPECT_TRUE(central->Find(name)->Visible()) << name;
    EXPECT_TRUE(central->Find(name)->Enabled()) << name;
  }
}

TEST_F(Navigation, BackGoesToTheParentMapWithoutASound) {
  struct Case {
    MapId from, to;
  };
  for (const Case c : {Case{JapanWindow, Asia}, {BrazilWindow, SouthAmerica}, {USA, Northamerica},
                       {NorwayWindow, Europe}, {Solar, World}, {World, World},
                       {EuropeGeoWindow, WorldPhysical}, {WorldPhysical, WorldPhysical}}) {
    Open(c.from);
    Menu("ViewBack");
    EXPECT_EQ(Now(), c.to) << maps::Info(c.from).window;
    EXPECT_TRUE(fakes.audio->played.empty());
  }
  Open(JapanWindow);
  auto japan = Current();
  tom->IsTesting = true;
  Menu("ViewBack");
  EXPECT_EQ(tom->ended, 1);
  EXPECT_FALSE(japan->Visible());
  EXPECT_FALSE(japan->IsClosed());
}

TEST_F(Navigation, AWindowOpensCentredBelowTheMiddle) {
  Open(Solar);
  auto solar = Current();
  EXPECT_EQ(solar->Left(), fw::RealToInt(1440 / 2.0 - solar->Width() / 2.0));
  EXPECT_EQ(solar->Top(), fw::RealToInt(900 / 2.0 - solar->Height() / 2.0 + 20) + 25);
}

// The main screen need not stand at the desktop's corner: a projector made the primary
// monitor right of a laptop's, or a monitor below another. Nor is all of it free: a
// taskbar or panel that the window manager keeps clear of windows takes a strip of it. A
// map opens whole in what is left, centred across the screen where that leaves room; one
// taller than it shows its top edge there, not on the monitor above nor under a panel.
TEST_F(Navigation, AWindowOpensInTheFreePartOfTheMainScreenWhereverItStands) {
  struct Case {
    const char* what;
    MapId map;
    QRect screen;
    QRect available;  // null: the whole screen
  };
  const Case cases[] = {
      {"at the desktop's corner", Solar, {0, 0, 1440, 900}, {}},
      {"right of another monitor", Europe, {1280, 0, 1920, 1080}, {}},
      {"below another monitor", Africa, {0, 1024, 1280, 1024}, {}},
      {"right of and below another, lower than the map", Asia, {1024, 768, 1024, 600}, {}},
      // Malta, at the foot of Europe, went under the taskbar.
      {"a taskbar at the foot", Europe, {0, 0, 1440, 900}, {0, 0, 1440, 874}},
      {"a taskbar at the foot, right of another monitor", BrazilWindow, {1280, 0, 1920, 1080},
       {1280, 0, 1920, 1040}},
      {"a panel at the top, lower than the map", Africa, {0, 0, 1280, 800}, {0, 27, 1280, 773}},
      {"a dock at the left over the centred map", Centralamerica, {0, 0, 1152, 864},
       {70, 0, 1082, 864}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.screen->left = c.screen.left();
    fakes.screen->top = c.screen.top();
    fakes.screen->width = c.screen.width();
    fakes.screen->height = c.screen.height();
    fakes.screen->available = c.available;
    const QRect free = c.available.isNull() ? c.screen : c.available;
    Open(c.map);
    auto w = Current();
    ASSERT_EQ(Now(), c.map);
    // The window on screen with the frame the platform puts round it.
    const QRect outer = w->widget()->frameGeometry();
    const QRect inner = w->widget()->geometry();
    ASSERT_EQ(inner.topLeft(), QPoint(w->Left(), w->Top()));
    ASSERT_EQ(outer.bottom(), w->Top() + w->OuterHeight() - 1);
    const int centred = c.screen.left() + fw::RealToInt(c.screen.width() / 2.0 - w->Width() / 2.0);
    const int shift = centred - w->Left();
    if (free.left() <= outer.left() + shift && outer.right() + shift <= free.right()) {
      EXPECT_EQ(w->Left(), centred);
    }
    if (outer.height() <= free.height()) {
      EXPECT_TRUE(free.contains(outer)) << "in the free part " << outer.x() << "," << outer.y()
                                        << " " << outer.width() << "x" << outer.height();
    } else {
      EXPECT_EQ(outer.top(), free.top());
    }
    w->Close();
  }
}

}  // namespace
}  // namespace maptest
