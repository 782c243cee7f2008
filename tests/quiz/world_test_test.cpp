// The full world test: the chain of maps for each kind of test, its end, and the
// end-of-test dialog's Continue and Cancel.

#include <algorithm>
#include <map>
#include <string>

#include "app/menubar1.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/tom_the_test.h"
#include "input.h"
#include "quiz_fixture.h"
#include "real_input.h"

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

// The click that answers a map's last question answers nothing on the next map of the
// chain, though the place clicked has the key colour of a place asked first there: the
// United States, Canada and Greenland share theirs with Guatemala, Honduras and El
// Salvador. The next map's first question is asked as it comes up, its answer is not
// shown, and its score counts only the clicks made on it. The same holds for a click on
// a hot-spot (Bermuda) and on a place label (a flags test).
class NextMapOfTheChain : public WorldTest {
 protected:
  enum class By { Land, HotSpot, Label };

  int PlaceNamed(const QString& name) {
    for (int i = 0; i <= application->Moris->CurrentNumber; ++i)
      if (ThePointers::CountryText[size_t(i)]->Text() == name) return i;
    ADD_FAILURE() << "no place named " << name.toStdString();
    return 0;
  }

  // A seed with which a test of every place of the current map asks this place first.
  uint32_t SeedAskingFirst(int place) {
    for (uint32_t seed = 1; seed < 1000; ++seed) {
      StartTest({.kind = Kind::Countries}, seed);
      const bool first = tom().MasterNumber == place;
      application->MenuCommand("FileTest");
      if (first) return seed;
    }
    ADD_FAILURE() << "no seed asks place " << place << " first";
    return 0;
  }

  // A full world test of North America whose every question but the last, the place's,
  // is skipped.
  void StartWorldTestAskingLast(Kind kind, int place) {
    for (uint32_t seed = 1; seed < 100; ++seed) {
      StartTest({.kind = kind, .worldTest = true}, seed);
      while (!tom().Areas.empty()) application->MenuCommand("FileSkip");
      if (tom().MasterNumber == place) return;
      application->MenuCommand("FileTest");
    }
    FAIL() << "no seed leaves place " << place << " for last";
  }

  // A click through the window system on a point where the control is the topmost.
  void ClickOn(const fw::Ref<fw::Control>& control) {
    for (int y = control->Top(); y < control->Top() + control->Height(); ++y)
      for (int x = control->Left(); x < control->Left() + control->Width(); ++x)
        if (map().ControlAt(x, y) == control) return real_input::Click(map(), {x, y});
    ADD_FAILURE() << "the control is nowhere on top";
  }

  // Whether the answer to the place is on the map, as the test kind shows it.
  bool AnswerShown(Kind kind, int place) {
    switch (kind) {
      case Kind::Cities: return ThePointers::CityText[size_t(place)]->Visible();
      case Kind::Flags:
        return ThePointers::CountryText[size_t(place)]->TextColor() == TheColors::CorrectColor;
      default: return ThePointers::CountryText[size_t(place)]->Visible();
    }
  }
};

TEST_F(NextMapOfTheChain, TheClickThatEndsAMapAnswersNothingOnTheNext) {
  struct Case {
    Kind kind;
    const char* last;   // the last place asked on North America, clicked right
    By by;
    const char* first;  // the first place asked on Central America
  };
  const Case cases[] = {
      {Kind::Countries, "United States of America", By::Land, "Guatemala"},
      {Kind::Countries, "Canada", By::Land, "Honduras"},
      {Kind::Countries, "Greenland", By::Land, "El Salvador"},
      {Kind::Cities, "United States of America", By::Land, "Guatemala"},
      {Kind::Flags, "Canada", By::Land, "Honduras"},
      {Kind::Flags, "Greenland", By::Label, "El Salvador"},
      {Kind::Countries, "Bermuda", By::HotSpot, "Guatemala"},
  };
  OpenMap("PoliticalMapsCentralAmerica");
  std::map<std::string, std::pair<int, uint32_t>> firsts;  // place index and seed
  for (const Case& c : cases) {
    auto& [place, seed] = firsts[c.first];
    place = PlaceNamed(c.first);
    seed = SeedAskingFirst(place);
  }
  for (const Case& c : cases) {
    static const char* kKinds[] = {"countries", "cities", "flags", "features"};
    static const char* kBy[] = {"on its land", "on its hot-spot", "on its label"};
    SCOPED_TRACE(std::string(kKinds[int(c.kind)]) + " test, " + c.last + " clicked " +
                 kBy[int(c.by)] + ", then " + c.first + " asked");
    OpenMap("PoliticalMapsNorthAmerica");
    const int last = PlaceNamed(c.last);
    const auto [first, seed] = firsts[c.first];
    const fw::Color clicked = TheColors::Country[size_t(last)];
    ASSERT_NO_FATAL_FAILURE(StartWorldTestAskingLast(c.kind, last));
    tom().SeedShuffle(seed);
    AnswerDialog(fw::DialogButton::Action);  // Continue to Next Map...
    TakeSounds();
    switch (c.by) {
      case By::Land: real_input::Click(map(), *PointOf(last)); break;
      case By::HotSpot: ClickOn(map().Find("SmallCountry", last)); break;
      case By::Label: ClickOn(ThePointers::CountryText[size_t(last)]); break;
    }
    ASSERT_EQ(Current(), "Centralamerica");
    ASSERT_TRUE(tom().IsTesting);
    if (c.by == By::Land) {
      ASSERT_EQ(TheColors::Country[size_t(first)], clicked) << "the two share a key colour";
    }
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "yes.aif"), 1) << "one right answer";
    EXPECT_EQ(tom().MasterNumber, first) << "the first question is asked";
    EXPECT_EQ(tom().Areas.size(), 13u) << "and no other yet";
    EXPECT_FALSE(AnswerShown(c.kind, first));
    // Nothing more is clicked: the map scores nothing.
    AnswerDialog(fw::DialogButton::Cancel);  // Cancel Test
    while (tom().IsTesting) application->MenuCommand("FileSkip");
    EXPECT_EQ(fakes.dialogs->dialogs.back().explanation,
              QString("You got 0% of Central America correct."));
  }
}

}  // namespace
