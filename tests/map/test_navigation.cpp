// Moving between maps from a map window: the arrow keys over the neighbour table,
// Space to the physical twin (or a skip during a test), "z" for the hidden island, and
// Back to the parent map.

#include "map_fixture.h"

#include "framework/carbon.h"
#include "framework/services.h"
#include "map/map_neighbours.h"

namespace maptest {
namespace {

using enum MapId;
namespace key = fw::keycode;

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
  // Types a key into the current map's window with these keys held.
  void Type(const QString& text, const std::vector<int>& held, bool command = false) {
    fakes.keyboard->down = {held.begin(), held.end()};
    fakes.keyboard->command = command;
    Current()->DeliverKey(text);
    fakes.keyboard->down.clear();
    fakes.keyboard->command = false;
  }
  MapId Now() { return Moris().Current()->id; }
};

TEST_F(Navigation, HeldKeysMoveOverTheNeighbourTable) {
  struct Case {
    MapId from;
    std::vector<int> held;
    bool command;
    MapId to;
    bool physical;
    size_t moves;
  };
  const Case cases[] = {
      {Europe, {key::Right}, false, Mideast, false, 1},
      {Centralamerica, {key::Left}, false, Asia, false, 1},
      {SpainWindow, {key::Down}, false, Africa, false, 1},
      {Oceania, {key::Down}, false, AustraliaWindow, false, 1},
      {USA, {key::Up}, false, Canada, false, 1},
      {USA, {key::Up}, true, Northamerica, false, 1},
      {AsiaGeoWindow, {key::Up}, false, SouthGeoWindow, true, 1},
      // The first key held in the order Left, Right, Down, Up decides, even into nothing.
      {Canada, {key::Left, key::Right}, false, Canada, false, 0},
      {AustraliaWindow, {key::Left, key::Down}, false, AustraliaWindow, false, 0},
      {Northamerica, {key::Up}, false, Northamerica, false, 0},
      {Solar, {key::Left}, false, Solar, false, 0},
      // Space goes to the twin on the other side, outside a test.
      {World, {key::Space}, false, WorldPhysical, true, 1},
      {WorldPhysical, {key::Space}, false, World, false, 1},
      {OceaniaGeoWindow, {key::Space}, false, Oceania, false, 1},
      {Caribbean, {key::Space}, false, Caribbean, false, 0},
      // An arrow and Space: the move, then the new map's twin if it has one.
      {Europe, {key::Left, key::Space}, false, NorthAmericaGeoWindow, true, 2},
      {Northamerica, {key::Down, key::Space}, false, Centralamerica, false, 1},
  };
  for (const Case& c : cases) {
    Open(c.from);
    Type("a", c.held, c.command);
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
  Type(" ", {key::Space});
  EXPECT_EQ(tom->skipped, 1);
  EXPECT_EQ(Now(), Solar);
  tom->IsTesting = false;
  Open(Europe);
  tom->IsTesting = true;
  Type("a", {key::Right});
  EXPECT_EQ(Now(), Mideast);
  EXPECT_EQ(tom->ended, 1);
  EXPECT_EQ(tom->skipped, 1);
}

TEST_F(Navigation, ZRevealsTheIslandOfCentralAmericaOnly) {
  Open(Europe);
  Type("z", {});
  auto central = maps::Window(Centralamerica);
  EXPECT_FALSE(central->Find("TovanIsland")->Visible());
  Open(Northamerica);
  Type("z", {key::Down});  // moves first, then reveals on the map it moved to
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

}  // namespace
}  // namespace maptest
