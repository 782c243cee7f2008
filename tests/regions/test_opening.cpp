// The ways into a region map (the Window menu, the world map's region labels, the arrow
// keys) and what the user then sees: the map's own window, named in the current
// language; and the window's life: hidden and kept, or closed and built again.

#include "framework/services.h"
#include "input.h"
#include "language/lucy_the_languages.h"
#include "map/map_dressing.h"
#include "map/the_pointers.h"
#include "places/the_countries.h"
#include "regions.h"
#include "windows/political/centralamerica.h"
#include "windows/political/europe.h"
#include "windows/world.h"

namespace regions {
namespace {

// Each test here runs once for every entry of kMaps, as instantiated below; GetParam() supplies
// the map, its menu command, its English title and the index of its label on the world map.
class RegionOpening : public RegionTest, public ::testing::WithParamInterface<MapCase> {};

// One place of each map as the English user reads it.
struct Sample {
  MapId map;
  int place;
  const char* name;
  // The menu test skips the StaticText2 comparison when this is nullptr, so only StaticText1 is
  // checked for those places.
  const char* capital;  // nullptr where the sample does not look at it
};
// Several samples can share a map, as Europe's two do, so the menu test checks every sample whose
// map matches the current parameter; a map with no sample gets only the label checks.
constexpr Sample kSamples[] = {
    {MapId::Northamerica, 0, "United States of America", "•Washington DC"},
    {MapId::Centralamerica, 0, "Mexico", "Mexico City•"},
    {MapId::Caribbean, 0, "Puerto Rico", "Barbados"},  // a placeholder, never named
    {MapId::SouthAmerica, 9, "Guyana", "Georgetown•"},
    {MapId::Europe, 0, "Iceland", "•Reykjavik"},
    {MapId::Europe, 6, "France", "Paris•"},
    {MapId::Africa, 9, "Cote d'Ivoire", "Yamoussoukro"},  // its leader line, not a dot
    {MapId::Mideast, 11, "Kuwait", nullptr},
    {MapId::Asia, 14, "Nepal", nullptr},
    {MapId::Oceania, 5, "New Zealand", nullptr},
    {MapId::Solar, 3, "Earth", nullptr},
};

// Checks that exactly one map flag is set after the menu command, that the world map is hidden,
// and that ThePointers::CurrentWindow holds the very window that was opened.
TEST_P(RegionOpening, TheWindowMenuShowsTheMapNamedInEnglish) {
  Start();
  const MapInfo& info = maps::Info(GetParam().map);
  application->MenuCommand(GetParam().menuItem);
  auto w = maps::ExistingWindow(GetParam().map);
  ASSERT_TRUE(w);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{info.window});
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(World::Instance()->Visible());
  EXPECT_EQ(w->Title().toStdString(), GetParam().englishTitle);
  EXPECT_EQ(ThePointers::CurrentWindow.get(), w.get());
  // CurrentNumber equals *info.count, and the loop below treats count as the last index and not
  // the size: a map whose count is 5 is checked for six labels, StaticText1(0) through
  // StaticText1(5).
  EXPECT_EQ(moris().CurrentNumber, *info.count);
  const auto& names = *maps::DressingOf(info.id).names;
  for (int i = 0; i <= *info.count; ++i) {
    auto label = w->Find<fw::StaticText>("StaticText1", i);
    ASSERT_TRUE(label) << i;
    // Each label is compared with the dressing's names entry at the same index, so the names list
    // must reach index count.
    EXPECT_EQ(label->Text(), names[size_t(i)]) << i;
    EXPECT_TRUE(label->Visible()) << i;
    EXPECT_TRUE(label->HelpTag().isEmpty()) << "place labels show no help tag: " << i;
  }
  for (const Sample& s : kSamples) {
    if (s.map != info.id) continue;
    EXPECT_EQ(w->Find<fw::StaticText>("StaticText1", s.place)->Text().toStdString(), s.name);
    if (s.capital) {
      EXPECT_EQ(w->Find<fw::StaticText>("StaticText2", s.place)->Text().toStdString(), s.capital);
    }
  }
}

// The skip comes before Start(), so a map without a world label sets nothing up at all.
TEST_P(RegionOpening, TheWorldMapsRegionLabelOpensIt) {
  if (GetParam().worldLabel < 0) GTEST_SKIP() << "the world map has no label for it";
  Start();
  auto world = World::Instance();
  Click(*world, *world->StaticText1(GetParam().worldLabel));
  // Following a region label closes the world window rather than hiding it; the opened map is
  // still shown under its English title.
  EXPECT_TRUE(world->IsClosed());
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(GetParam().map).window});
  auto w = maps::ExistingWindow(GetParam().map);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title().toStdString(), GetParam().englishTitle);
}

INSTANTIATE_TEST_SUITE_P(TenMaps, RegionOpening, ::testing::ValuesIn(kMaps));

// Switches to language 1 once, then opens every map and checks its title, every place name and
// every link label against the current language's tables.
TEST_F(RegionTest, EveryMapIsNamedInTheCurrentLanguage) {
  Start();
  application->Lucy->CheckLanguage(1);  // French
  for (const MapCase& c : kMaps) {
    const MapInfo& info = maps::Info(c.map);
    auto w = Open(c.map);
    ASSERT_TRUE(w) << info.window;
    EXPECT_EQ(w->Title(), TheCountries::Continents[size_t(info.mapNumber)]) << info.window;
    const auto& names = *maps::DressingOf(info.id).names;
    for (int i = 0; i <= *info.count; ++i)
      EXPECT_EQ(w->Find<fw::StaticText>("StaticText1", i)->Text(), names[size_t(i)])
          << info.window << " " << i;
    // A link label shows the continent name of the map it leads to, looked up by the link's
    // mapNumber and not by its own map's number.
    for (const LinkLabel& link : maps::DressingOf(info.id).linkLabels)
      EXPECT_EQ(w->Find<fw::StaticText>(link.name)->Text(),
                TheCountries::Continents[size_t(link.mapNumber)])
          << info.window << " " << link.name;
  }
  // Spot checks, in French as the user reads it.
  EXPECT_EQ(maps::ExistingWindow(MapId::Europe)->Find<fw::StaticText>("StaticText1", 10)->Text(),
            "Allemagne");
  // StaticText2 holds capitals, and the dot keeps its side of the name after translation, as in
  // the English samples.
  EXPECT_EQ(maps::ExistingWindow(MapId::Europe)->Find<fw::StaticText>("StaticText2", 2)->Text(),
            "Londres•");
  EXPECT_EQ(maps::ExistingWindow(MapId::SouthAmerica)->Title(), "Amérique du Sud");
}

// The language changes while Mideast is already shown. The title and the link text read straight
// after the switch must already be in German, with Mideast's title at Continents[6] and Europe's
// name at index 4.
TEST_F(RegionTest, ALanguageSwitchRenamesTheMapOnShow) {
  Start();
  auto w = Open(MapId::Mideast);
  application->Lucy->CheckLanguage(2);  // German
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title(), TheCountries::Continents[6]);
  EXPECT_EQ(w->Find<fw::StaticText>("LinkToEurope")->Text(), TheCountries::Continents[4]);
  EXPECT_NE(w->Find<fw::StaticText>("LinkToEurope")->Text(), "Europe") << "German: Europa";
}

// Opening Africa hides Europe without closing it. The unusual colour set on one label shows, on
// reopening, that the same window came back with its state and was not built again.
TEST_F(RegionTest, LeavingByTheMenuHidesTheWindowAndKeepsIt) {
  Start();
  auto europe = Open(MapId::Europe);
  europe->Find<fw::StaticText>("StaticText1", 3)->SetTextColor(fw::Color(1, 2, 3));
  auto africa = Open(MapId::Africa);
  EXPECT_FALSE(europe->Visible());
  EXPECT_FALSE(europe->IsClosed());
  EXPECT_FALSE(moris().IsEurope);
  EXPECT_EQ(Open(MapId::Europe).get(), europe.get()) << "the same window comes back";
  EXPECT_EQ(europe->Find<fw::StaticText>("StaticText1", 3)->TextColor(), fw::Color(1, 2, 3));
  EXPECT_FALSE(africa->Visible());
}

// Unlike leaving by the menu, the close box clears every map flag and drops the window, so the
// next Open has to build a new object.
TEST_F(RegionTest, TheCloseBoxClearsTheMapsFlagAlone) {
  Start();
  for (const MapCase& c : kMaps) {
    auto w = Open(c.map);
    ASSERT_TRUE(w);
    w->Close();
    EXPECT_TRUE(FlagsSet(moris()).empty()) << maps::Info(c.map).window;
    EXPECT_FALSE(maps::ExistingWindow(c.map));
    auto again = Open(c.map);
    EXPECT_NE(again.get(), w.get()) << "built afresh";
    EXPECT_TRUE(again->Visible());
  }
}

// Instance() builds Europe without showing it, with its design texts already in place; a second
// call returns the same object.
TEST_F(RegionTest, EuropeIsBuiltHiddenWithItsDesignTexts) {
  Start();
  auto europe = Europe::Instance();
  EXPECT_FALSE(europe->Visible());
  EXPECT_EQ(europe->Title(), "Europe");
  EXPECT_EQ(europe->StaticText2(6)->Text(), "Paris•");
  EXPECT_FALSE(europe->RoundRectangle1()->Visible());
  EXPECT_FALSE(europe->AlexTheAsker()->Visible()) << "shown only with its box";
  EXPECT_EQ(Europe::Instance().get(), europe.get());
}

// Looks up the control at the hidden label's centre; that control must not be the label, so a
// hidden label never takes clicks meant for the picture beneath it.
TEST_F(RegionTest, TheQuestionLabelWaitsForItsBox) {
  Start();
  // South America's design has the label visible with a sample question in it.
  auto w = Open(MapId::SouthAmerica);
  auto question = w->Find<fw::StaticText>("AlexTheAsker");
  EXPECT_FALSE(question->Visible());
  auto inBox = Centre(*question);
  EXPECT_NE(w->ControlAt(inBox.x(), inBox.y()).get(), question.get())
      << "a hidden question label takes no clicks from the picture";
}

// The tour starts and ends on Europe. Each key is typed into the window the previous step showed
// (w = next), so the table's order matters: Right from Europe leads to Mideast, and Right again
// from Mideast leads to Asia.
TEST_F(RegionTest, TheArrowKeysTourTheRegions) {
  Start();
  const struct {
    Qt::Key key;
    MapId to;
  } tour[] = {{Qt::Key_Right, MapId::Mideast},      {Qt::Key_Right, MapId::Asia},
              {Qt::Key_Down, MapId::Oceania},       {Qt::Key_Left, MapId::Africa},
              {Qt::Key_Left, MapId::Caribbean},     {Qt::Key_Left, MapId::Centralamerica},
              {Qt::Key_Up, MapId::Northamerica},    {Qt::Key_Down, MapId::Centralamerica},
              {Qt::Key_Down, MapId::SouthAmerica},  {Qt::Key_Right, MapId::Africa},
              {Qt::Key_Up, MapId::Europe}};
  auto w = Open(MapId::Europe);
  for (const auto& step : tour) {
    input::Type(*w, step.key);
    auto next = maps::ExistingWindow(step.to);
    ASSERT_TRUE(next) << maps::Info(step.to).window;
    EXPECT_TRUE(next->Visible()) << maps::Info(step.to).window;
    EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(step.to).window});
    w = next;
  }
}

// For each map, ViewBack sets JustWorld and shows the world map. The region's window is kept but
// hidden, and the result of ExistingWindow is dereferenced without a check, so it must still
// exist.
TEST_F(RegionTest, BackLeadsToTheWorldMap) {
  Start();
  for (const MapCase& c : kMaps) {
    Open(c.map);
    application->MenuCommand("ViewBack");
    EXPECT_TRUE(moris().JustWorld) << maps::Info(c.map).window;
    EXPECT_TRUE(World::Instance()->Visible());
    EXPECT_FALSE(maps::ExistingWindow(c.map)->Visible());
  }
}

}  // namespace
}  // namespace regions
