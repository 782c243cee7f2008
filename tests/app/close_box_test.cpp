// The map window is the program's main window: its close box ends the program as Quit
// does, whatever other window is open, so no window is ever left without a command.

#include "app_fixture.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "real_input.h"

namespace {

struct CloseCase {
  const char* mapItem;    // the menu command that opens the map; none for the world
  MapId map;
  const char* leftOpen;   // the command that opens the window left on screen
  const char* leftClass;  // that window's class
};

void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << maps::Info(c.map).window << " with " << c.leftClass;
}

constexpr CloseCase kCases[] = {
    {"PoliticalMapsEurope", MapId::Europe, "ViewCustomiseTest", "CustomiseTest"},
    {nullptr, MapId::World, "AppleAboutGeomirra", "About"},
    {"PhysicalMapsAsia", MapId::AsiaGeoWindow, "ApplePerferences", "PreferencesWindow"},
    {"ProvincialMapsJapan", MapId::JapanWindow, "ScoresScoresWindow", "NewScoresWindow"},
};

class CloseBox : public AppFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseBox, OfTheMapWindowEndsTheProgramAsQuitDoes) {
  Start();
  const CloseCase& c = GetParam();
  if (c.mapItem) application->MenuCommand(c.mapItem);
  auto map = maps::ExistingWindow(c.map);
  ASSERT_TRUE(map && map->Visible());
  application->MenuCommand(c.leftOpen);
  auto left = fw::FindInstance(c.leftClass);
  ASSERT_TRUE(left && left->Visible()) << c.leftClass;

  real_input::CloseBox(*map);
  EXPECT_TRUE(application->QuitRequested()) << "the program ends";
  EXPECT_TRUE(application->QuitNow) << "the way Quit ends it";
}

INSTANTIATE_TEST_SUITE_P(MapsAndWindowsLeftOpen, CloseBox, ::testing::ValuesIn(kCases));

// Any other window's close box closes that window alone.
using OtherCloseBox = AppFixture;

TEST_F(OtherCloseBox, ClosesThatWindowAlone) {
  Start();
  application->MenuCommand("ViewCustomiseTest");
  auto custom = fw::FindInstance("CustomiseTest");
  ASSERT_TRUE(custom);
  real_input::CloseBox(*custom);
  EXPECT_TRUE(custom->IsClosed());
  EXPECT_FALSE(application->QuitRequested());
  EXPECT_TRUE(application->Moris->JustWorld);
}

}  // namespace
