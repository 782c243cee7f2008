// The full world test: the chain of maps for each kind of test, its end, and the
// end-of-test dialog's Continue and Cancel.

#include "app/menubar1.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/tom_the_test.h"
#include "input.h"
#include "quiz_fixture.h"

namespace {

class WorldTest : public QuizFixture {
 protected:
  QString Current() { return map().ClassName(); }

  // Skips map after map until the world test ends; the maps tested, in order.
  QStringList WalkBySkippingContinents() {
    QStringList visited{Current()};
    for (int guard = 0; guard < 40; ++guard) {
      const size_t boxes = fakes.dialogs->messageBoxes.size();
      application->MenuCommand("FileSkipContinent");
      if (fakes.dialogs->messageBoxes.size() > boxes) break;
      EXPECT_TRUE(tom().IsTesting) << Current().toStdString();
      visited << Current();
    }
    return visited;
  }
};

TEST_F(WorldTest, EachKindWalksItsOwnChainFromTheWorldMap) {
  struct Case {
    Kind kind;
    bool physical;
    QStringList maps;
  };
  const Case cases[] = {
      {Kind::Countries, false,
       {"Northamerica", "Centralamerica", "Caribbean", "SouthAmerica", "Europe", "Africa",
        "Mideast", "Asia", "Oceania", "Solar", "Canada", "USA", "FranceWindow", "GermanyWindow",
        "ItalyWindow", "AustraliaWindow", "SpainWindow", "SwitzerlandWindow", "NorwayWindow",
        "ChinaWindow"}},
      {Kind::Cities, false,
       {"Northamerica", "Centralamerica", "SouthAmerica", "Europe", "Africa", "Mideast", "Asia",
        "Oceania", "Canada", "USA", "FranceWindow", "GermanyWindow", "ItalyWindow",
        "AustraliaWindow", "SpainWindow", "SwitzerlandWindow", "NorwayWindow", "ChinaWindow"}},
      {Kind::Flags, false,
       {"Northamerica", "Centralamerica", "Caribbean", "SouthAmerica", "Europe", "Africa",
        "Mideast", "Asia", "Oceania", "Solar", "USA", "FranceWindow", "GermanyWindow",
        "ItalyWindow", "AustraliaWindow", "SpainWindow", "SwitzerlandWindow", "NorwayWindow"}},
      {Kind::Terrain, true,
       {"NorthAmericaGeoWindow", "SouthGeoWindow", "EuropeGeoWindow", "AfricaGeoWindow",
        "MidEastGeoWindow", "AsiaGeoWindow", "OceaniaGeoWindow"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maps.front().toStdString() + " " + std::to_string(int(c.kind)));
    if (c.physical) OpenMap("ViewSwitchtoPhysicalMaps");
    ASSERT_TRUE(c.physical ? application->Moris->IsPhysicalWorld : application->Moris->JustWorld);
    StartTest({.kind = c.kind, .worldTest = true});
    const QStringList visited = WalkBySkippingContinents();
    EXPECT_EQ(visited, c.maps);
    EXPECT_EQ(fakes.dialogs->messageBoxes.back(), "Completed Full World Test!");
    EXPECT_FALSE(tom().IsTesting);
    EXPECT_EQ(tom().WorldTestCount, 0);
    EXPECT_FALSE(MenuItemNamed("FileSkipContinent").Enabled());
    EXPECT_EQ(Current(), c.maps.back()) << "the last map stays";
    EXPECT_TRUE(tom().WorldTest) << "the option stays on";
    OpenMap(c.physical ? "ViewSwitchtoPhysicalMaps" : "PoliticalMapsEurope");
    if (!c.physical) map().MainToolbar1()->Press("Back to World");
  }
}

TEST_F(WorldTest, StartedOnEuropeItEndsAfterCentralAmerica) {
  OpenMap("PoliticalMapsEurope");
  StartTest({.kind = Kind::Countries, .worldTest = true});
  const QStringList visited = WalkBySkippingContinents();
  EXPECT_EQ(visited.size(), 20);
  EXPECT_EQ(visited.first(), "Europe");
  EXPECT_EQ(visited.mid(visited.size() - 4),
            (QStringList{"JapanWindow", "BrazilWindow", "Northamerica", "Centralamerica"}));
}

TEST_F(WorldTest, APassedOverMapStillLeadsOnInItsRow) {
  struct Case {
    const char* map;
    Kind kind;
    const char* next;
  };
  const Case cases[] = {
      {"PoliticalMapsCaribbean", Kind::Cities, "SouthAmerica"},
      {"PoliticalMapsSolarSystem", Kind::Cities, "Canada"},
      {"ProvincialMapsCanada", Kind::Flags, "USA"},
      {"ProvincialChina", Kind::Flags, "JapanWindow"},
      {"ProvincialMapsBrazil", Kind::Countries, "Northamerica"},
      {"PhysicalMapsOceania", Kind::Terrain, "NorthAmericaGeoWindow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    OpenMap(c.map);
    StartTest({.kind = c.kind});
    application->MenuCommand("FileSkipContinent");
    EXPECT_EQ(Current(), c.next);
    EXPECT_TRUE(tom().IsTesting) << "a test of the same kind on every place";
    application->MenuCommand("FileTest");
  }
}

// A full world test brought to its end greys Skip Continent; the next full world test
// offers it again from its first map, where its key (Ctrl+Shift+U) moves on.
TEST_F(WorldTest, TheNextWorldTestCanSkipItsFirstMap) {
  OpenMap("ViewSwitchtoPhysicalMaps");
  StartTest({.kind = Kind::Terrain, .worldTest = true});
  WalkBySkippingContinents();
  ASSERT_FALSE(MenuItemNamed("FileSkipContinent").Enabled());
  map().MainToolbar1()->Press("Back to World");
  ASSERT_TRUE(application->Moris->IsPhysicalWorld);
  StartTest({.kind = Kind::Terrain, .worldTest = true});
  ASSERT_EQ(Current(), "NorthAmericaGeoWindow");
  EXPECT_TRUE(MenuItemNamed("FileSkipContinent").Enabled());
  input::Type(map(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Current(), "SouthGeoWindow");
  EXPECT_TRUE(tom().IsTesting);
}

TEST_F(WorldTest, SkipContinentInAnOrdinaryTestMovesOnOnce) {
  OpenMap("PoliticalMapsNorthAmerica");
  StartTest({.kind = Kind::Countries});
  application->MenuCommand("FileSkipContinent");
  EXPECT_EQ(Current(), "Centralamerica");
  EXPECT_EQ(tom().WorldTestCount, 1);
  EXPECT_TRUE(fakes.dialogs->dialogs.empty()) << "the abandoned map has no score";
  EXPECT_FALSE(fw::FindInstance("Northamerica")) << "the map left is closed";
  AnswerAllRight();
  EXPECT_EQ(Current(), "Centralamerica") << "without the option the chain stops";
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(tom().WorldTestCount, 1);
}

TEST_F(WorldTest, ContinueToNextMapStartsTheNextMapsTest) {
  OpenMap("PoliticalMapsNorthAmerica");
  StartTest({.kind = Kind::Countries, .worldTest = true});
  AnswerAllRight(fw::DialogButton::Action);
  EXPECT_EQ(fakes.dialogs->dialogs.back().actionCaption, "Continue to Next Map...");
  EXPECT_EQ(Current(), "Centralamerica");
  EXPECT_TRUE(tom().IsTesting);
  EXPECT_EQ(tom().NumberOfPlaces, 14);
  EXPECT_EQ(tom().WorldTestCount, 1);
  EXPECT_TRUE(MenuItemNamed("FileSkipContinent").Enabled());
}

TEST_F(WorldTest, CancelTestEndsTheWorldTestOnThisMap) {
  OpenMap("PoliticalMapsNorthAmerica");
  StartTest({.kind = Kind::Countries, .worldTest = true});
  AnswerAllRight(fw::DialogButton::Cancel);
  EXPECT_EQ(Current(), "Northamerica");
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_FALSE(tom().WorldTest);
  EXPECT_EQ(tom().WorldTestCount, 0);
}

TEST_F(WorldTest, WithTestUntil100AMapMovesOnOnlyAt100Percent) {
  OpenMap("PoliticalMapsNorthAmerica");
  StartTest({.kind = Kind::Countries, .worldTest = true, .until100 = true});
  application->MenuCommand("FileSkip");
  AnswerAllRight(fw::DialogButton::Action);
  EXPECT_EQ(Current(), "Northamerica") << "the missed place first";
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_EQ(tom().NumberOfPlaces, 1);
  AnswerAllRight(fw::DialogButton::Action);
  EXPECT_EQ(Current(), "Centralamerica");
  EXPECT_TRUE(tom().IsTesting);
}

TEST_F(WorldTest, StoppingTheTestStopsTheChain) {
  OpenMap("PoliticalMapsNorthAmerica");
  StartTest({.kind = Kind::Countries, .worldTest = true});
  application->MenuCommand("FileSkipContinent");
  ASSERT_EQ(tom().WorldTestCount, 1);
  map().MainToolbar1()->Press("Start Test");
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(tom().WorldTestCount, 0);
  EXPECT_TRUE(tom().PleaseFinishFlag);
  EXPECT_EQ(Current(), "Centralamerica");
}

}  // namespace
