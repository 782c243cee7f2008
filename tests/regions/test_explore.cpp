// Exploring a region map as a user does: a click on a place or capital label speaks it
// and shows its flag, a click on the picture finds the place by its colour, the context
// menu acts on the label, and the bold labels open their provincial maps.

#include <optional>

#include "keys/the_colors.h"
#include "map/map_dressing.h"
#include "map/the_pointers.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "regions.h"

namespace regions {
namespace {

// A point of the control, inside the window, where the control itself takes the click
// (not a hot-spot or label above it); none when it is wholly covered or out of view.
std::optional<QPoint> PointOn(const fw::Window& w, const fw::Control& c) {
  // The control's frame is clipped to the window first, so a control parked wholly outside it
  // gives an empty rectangle, the loops below never run, and the result is none.
  const QRect frame = QRect(c.Left(), c.Top(), c.Width(), c.Height())
                          .intersected(QRect(0, 0, w.Width(), w.Height()));
  // The scan starts at the frame's middle row and two pixels in from its left edge, then goes
  // right and down; the first point where hit-testing returns this very control is used, so points
  // in the upper half are never tried.
  for (int y = frame.top() + frame.height() / 2; y <= frame.bottom(); ++y)
    for (int x = frame.left() + 2; x <= frame.right(); ++x)
      if (w.ControlAt(x, y).get() == &c) return QPoint(x, y);
  return std::nullopt;
}

// Looks the place up in the map's dressing by a linear pass over its link countries; a map with
// none gives false for every place.
bool IsLinkCountry(MapId map, int place) {
  for (const LinkCountry& link : maps::DressingOf(map).linkCountries)
    if (link.place == place) return true;
  return false;
}

// Each of the ten maps runs with speech and the flags view turned on; the ASSERT stops the test if
// the ViewFlags command did not set the preference, and TearDown turns both off again so later
// tests start without them.
class RegionExplore : public RegionTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  void SetUp() override {
    RegionTest::SetUp();
    Start();
    ThePreferences::likeSpeech = true;
    application->MenuCommand("ViewFlags");
    ASSERT_TRUE(ThePreferences::LikeFlags);
  }
  void TearDown() override {
    ThePreferences::likeSpeech = false;
    ThePreferences::LikeFlags = false;
    RegionTest::TearDown();
  }
};

TEST_P(RegionExplore, PlaceLabelsSpeakAndShowTheirFlags) {
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(info.id);
  int clicked = 0;
  // Place indexes run from 0 up to and including the map's count.
  for (int i = 0; i <= *info.count; ++i) {
    if (IsLinkCountry(info.id, i)) continue;  // these open their own maps
    auto label = w->Find<fw::StaticText>("StaticText1", i);
    const auto p = PointOn(*w, *label);
    if (!p) continue;  // under a hot-spot, which answers for it
    // Cleared before each click so the size check below counts only what this click spoke.
    fakes.speech->spoken.clear();
    Click(*w, *p);
    ++clicked;
    ASSERT_EQ(fakes.speech->spoken.size(), 1u) << i;
    EXPECT_EQ(fakes.speech->spoken[0].text, label->Text()) << i;
    auto flags = FlagsWindow::Instance();
    EXPECT_TRUE(flags->Visible()) << i;
    EXPECT_EQ(flags->Title(), label->Text()) << i;
    EXPECT_TRUE(flags->FlagCanvas()->Backdrop()) << "a picture for " << label->Text().toStdString();
    EXPECT_TRUE(w->Visible() && !w->IsClosed()) << i;
  }
  // Only labels actually clicked count: with a count of 20 there are 21 places, and at least 11
  // must have been clicked.
  EXPECT_GT(clicked, *info.count / 2) << "most place labels can be clicked";
}

TEST_P(RegionExplore, CapitalLabelsSpeakTheCityAndShowTheCountrysFlag) {
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(info.id);
  for (int i = 0; i <= *info.count; ++i) {
    auto capital = w->Find<StaticTextCity>("StaticText2", i);
    // A null result means no capital label of that index exists, so the index is passed over.
    if (!capital) continue;  // the Solar System and the Caribbean have placeholders
    const auto p = PointOn(*w, *capital);
    if (!p) continue;  // parked outside the window, or under a hot-spot
    fakes.speech->spoken.clear();
    Click(*w, *p);
    ASSERT_EQ(fakes.speech->spoken.size(), 1u) << i;
    EXPECT_EQ(fakes.speech->spoken[0].text, capital->Text()) << i;
    // The flags window is titled with the country's place label of the same index, not with the
    // capital's own text.
    EXPECT_EQ(FlagsWindow::Instance()->Title(),
              w->Find<fw::StaticText>("StaticText1", i)->Text()) << i;
  }
}

TEST_P(RegionExplore, AClickOnThePictureFindsThePlaceByItsColour) {
  const MapInfo& info = maps::Info(GetParam().map);
  if (!info.colourKeyed) GTEST_SKIP() << "no key colours on this picture";
  auto w = Open(info.id);
  const auto picture = w->Backdrop();
  ASSERT_TRUE(picture);
  // The first point of each colour that no control covers.
  std::map<uint32_t, QPoint> free;
  // Limited to the smaller of the picture and the window, so every stored point is inside the
  // window and can be clicked.
  for (int y = 0; y < std::min(picture->Height(), w->Height()); ++y)
    for (int x = 0; x < std::min(picture->Width(), w->Width()); ++x) {
      const fw::Color c = picture->Pixel(x, y);
      const uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
      if (!free.count(key) && !w->ControlAt(x, y)) free[key] = QPoint(x, y);
    }
  for (int i = 0; i <= *info.count; ++i) {
    const fw::Color key = TheColors::Country[size_t(i)];
    if (key == fw::kBlack) continue;  // found through its hot-spot alone
    const auto it = free.find(uint32_t(key.r) << 16 | uint32_t(key.g) << 8 | key.b);
    const bool hasHotSpot = w->Find("SmallCountry", i) || w->Find("KingSmallCountry", i);
    // A place whose key colour has no uncovered point must still be reachable through a hot-spot
    // of either kind.
    if (it == free.end()) {
      EXPECT_TRUE(hasHotSpot) << "place " << i << " cannot be clicked anywhere";
      continue;
    }
    // Clearing the title first means a click that finds no place leaves it empty rather than
    // showing the previous place's name.
    FlagsWindow::Instance()->SetTitle("");
    Click(*w, it->second);
    EXPECT_EQ(FlagsWindow::Instance()->Title(), ThePointers::CountryText[size_t(i)]->Text())
        << "place " << i << " at " << it->second.x() << "," << it->second.y();
  }
}

INSTANTIATE_TEST_SUITE_P(TenMaps, RegionExplore, ::testing::ValuesIn(kMaps));

TEST_F(RegionTest, TheContextMenuActsOnTheLabel) {
  Start();
  auto w = Open(MapId::Mideast);
  auto label = w->Find<fw::StaticText>("StaticText1", 0);
  const auto p = PointOn(*w, *label);
  ASSERT_TRUE(p);
  // The answer is queued before the contextual click, and the popup that click opens takes it.
  fakes.dialogs->popupAnswers.push_back(2);  // Speak Name
  Click(*w, *p, /*contextual=*/true);
  ASSERT_EQ(fakes.dialogs->popups.size(), 1u);
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, label->Text());
  // The second contextual click on the same point queues a different item, which must leave the
  // label hidden.
  fakes.dialogs->popupAnswers.push_back(4);  // Hide Name
  Click(*w, *p, /*contextual=*/true);
  EXPECT_FALSE(label->Visible());
}

struct LinkCountryCase {
  MapId map;
  int place;
  MapId opens;
};

void PrintTo(const LinkCountryCase& c, std::ostream* os) {
  *os << maps::Info(c.map).window << "(" << c.place << ")";
}

// Each row pairs a bold place label on a region map with the provincial map it opens.
constexpr LinkCountryCase kLinkCountries[] = {
    {MapId::Northamerica, 0, MapId::USA},         {MapId::Northamerica, 1, MapId::Canada},
    {MapId::Europe, 6, MapId::FranceWindow},      {MapId::Europe, 7, MapId::SpainWindow},
    {MapId::Europe, 10, MapId::GermanyWindow},    {MapId::Europe, 11, MapId::SwitzerlandWindow},
    {MapId::Europe, 12, MapId::ItalyWindow},      {MapId::Europe, 37, MapId::NorwayWindow},
    {MapId::Asia, 2, MapId::ChinaWindow},         {MapId::Asia, 5, MapId::JapanWindow},
    {MapId::Oceania, 4, MapId::AustraliaWindow},  {MapId::SouthAmerica, 0, MapId::BrazilWindow},
};

class LinkCountries : public RegionTest, public ::testing::WithParamInterface<LinkCountryCase> {};

TEST_P(LinkCountries, BoldLabelsLightUpAndOpenTheirProvincialMaps) {
  Start();
  const auto& c = GetParam();
  auto w = Open(c.map);
  auto label = w->Find<fw::StaticText>("StaticText1", c.place);
  // South America has a single link rectangle with no index, while every other map indexes its
  // rectangles by place.
  auto highlight = c.map == MapId::SouthAmerica ? w->Find<fw::RoundRectangle>("RoundRectangleLink")
                                                : w->Find<fw::RoundRectangle>("RoundRectangleLink", c.place);
  ASSERT_TRUE(label && highlight);
  EXPECT_TRUE(label->Bold());
  const auto p = PointOn(*w, *label);
  ASSERT_TRUE(p);
  // Hovering alone shows the highlight and whitens the text; the press greys the fill; only the
  // release opens the map.
  Hover(*w, *p);
  EXPECT_TRUE(highlight->Visible());
  EXPECT_EQ(label->TextColor(), fw::kWhite);
  w->DeliverMousePress(p->x(), p->y());
  EXPECT_EQ(highlight->FillColor(), fw::Color(137, 137, 137));
  w->DeliverMouseRelease(p->x(), p->y());
  // Exactly one map flag is set after the release, the provincial map's; the region window is
  // hidden but kept.
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(c.opens).window});
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(w->IsClosed()) << "hidden and kept";
  EXPECT_FALSE(highlight->Visible());
  EXPECT_EQ(label->TextColor(), fw::kBlack);
  auto provincial = maps::ExistingWindow(c.opens);
  ASSERT_TRUE(provincial);
  EXPECT_TRUE(provincial->Visible());
  // ViewBack makes the region map's flag the only one set and shows its window again.
  application->MenuCommand("ViewBack");
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(c.map).window});
  EXPECT_TRUE(w->Visible());
}

INSTANTIATE_TEST_SUITE_P(Twelve, LinkCountries, ::testing::ValuesIn(kLinkCountries));

}  // namespace
}  // namespace regions
