// The link labels between neighbouring region maps: lit under the pointer, darkened
// while pressed, and on release the map is closed and its neighbour opened.

#include "prefs/the_preferences.h"
#include "regions.h"

namespace regions {
namespace {

struct LinkCase {
  MapId from;
  const char* label;
  const char* highlight;
  MapId to;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << maps::Info(c.from).window << "." << c.label;
}

constexpr LinkCase kLinks[] = {
    {MapId::Northamerica, "LinkToCentralAmerica", "RoundRectangle3", MapId::Centralamerica},
    {MapId::Centralamerica, "LinkToNorth", "RoundRectangle3", MapId::Northamerica},
    {MapId::Centralamerica, "LinkToSouth", "RoundRectangle2", MapId::SouthAmerica},
    {MapId::Centralamerica, "LinkToCarribean", "RoundRectangle4", MapId::Caribbean},
    {MapId::Caribbean, "LinkToSouth", "RoundRectangle2", MapId::SouthAmerica},
    {MapId::Africa, "LinkToMidEast", "RoundRectangle2", MapId::Mideast},
    {MapId::Mideast, "LinkToAsia", "RoundRectangle2", MapId::Asia},
    {MapId::Mideast, "LinkToAfrica", "RoundRectangle3", MapId::Africa},
    {MapId::Mideast, "LinkToEurope", "RoundRectangle4", MapId::Europe},
    {MapId::Asia, "LinkToMidEast", "RoundRectangle2", MapId::Mideast},
    {MapId::Oceania, "LinkToAsia", "RoundRectangle3", MapId::Asia},
};

constexpr fw::Color kGrey{166, 166, 166}, kPressedGrey{137, 137, 137};

class Links : public RegionTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  // The highlights of the window other than the link's own.
  static int OtherHighlightsShown(const WallyTheWindow& w, const char* own) {
    int shown = 0;
    for (const auto& c : w.Controls())
      if (c->Name().startsWith("RoundRectangle") && c->Name() != own && c->Visible()) ++shown;
    return shown;
  }
};

TEST_P(Links, LightUnderThePointerAndGoOutAfterIt) {
  Start();
  const LinkCase& link = GetParam();
  auto w = Open(link.from);
  auto label = w->Find<fw::StaticText>(link.label);
  auto highlight = w->Find<fw::RoundRectangle>(link.highlight);
  ASSERT_TRUE(label && highlight);
  EXPECT_FALSE(highlight->Visible());
  EXPECT_EQ(label->TextColor(), fw::kBlack);

  Hover(*w, *label);
  EXPECT_TRUE(highlight->Visible());
  EXPECT_EQ(highlight->FillColor(), kGrey);
  EXPECT_EQ(label->TextColor(), fw::kWhite);
  EXPECT_EQ(OtherHighlightsShown(*w, link.highlight), 0);

  Hover(*w, QPoint(w->Width() / 2, w->Height() - 1));
  EXPECT_FALSE(highlight->Visible());
  EXPECT_EQ(highlight->FillColor(), kGrey);
  EXPECT_EQ(label->TextColor(), fw::kBlack);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(link.from).window});
}

TEST_P(Links, ReleaseClosesTheMapAndOpensItsNeighbour) {
  Start();
  ThePreferences::likeSound = true;
  const LinkCase& link = GetParam();
  auto w = Open(link.from);
  auto label = w->Find<fw::StaticText>(link.label);
  auto highlight = w->Find<fw::RoundRectangle>(link.highlight);
  const QPoint p = Centre(*label);
  Hover(*w, p);
  w->DeliverMousePress(p.x(), p.y());
  EXPECT_EQ(highlight->FillColor(), kPressedGrey);
  EXPECT_TRUE(highlight->Visible());
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(link.from).window})
      << "a press alone goes nowhere";
  fakes.audio->played.clear();
  w->DeliverMouseRelease(p.x() + 300, p.y() + 300);  // wherever the button comes up

  EXPECT_TRUE(w->IsClosed()) << "closed, not hidden";
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(link.to).window});
  auto target = maps::ExistingWindow(link.to);
  ASSERT_TRUE(target);
  EXPECT_TRUE(target->Visible());
  EXPECT_FALSE(application->PhysicalView);
  ASSERT_FALSE(fakes.audio->played.empty());
  EXPECT_EQ(fakes.audio->played.front().fileName, "goInto.aif");

  // Coming back builds the map afresh, its link at rest.
  auto again = Open(link.from);
  EXPECT_NE(again.get(), w.get());
  EXPECT_FALSE(again->Find(link.highlight)->Visible());
  EXPECT_EQ(again->Find<fw::StaticText>(link.label)->TextColor(), fw::kBlack);
}

TEST_P(Links, HideWithTheCountryNames) {
  Start();
  const LinkCase& link = GetParam();
  auto w = Open(link.from);
  auto label = w->Find<fw::StaticText>(link.label);
  application->MenuCommand("ViewShowCountries");  // Hide Countries
  ASSERT_FALSE(moris().CountriesVisible);
  EXPECT_FALSE(label->Visible());
  const QPoint p = Centre(*label);
  Click(*w, p);
  EXPECT_FALSE(w->IsClosed()) << "a hidden link cannot be followed";
  application->MenuCommand("ViewShowCountries");
  EXPECT_TRUE(label->Visible());
}

INSTANTIATE_TEST_SUITE_P(EveryLink, Links, ::testing::ValuesIn(kLinks));

TEST_F(RegionTest, PressingLeavingAndComingBackShowsTheLightGrey) {
  Start();
  auto w = Open(MapId::Asia);
  auto label = w->Find<fw::StaticText>("LinkToMidEast");
  auto highlight = w->Find<fw::RoundRectangle>("RoundRectangle2");
  auto& region = dynamic_cast<RegionWindow&>(*w);
  region.Link_MouseEnter(*label);
  EXPECT_TRUE(region.Link_MouseDown(*label, 0, 0));
  region.Link_MouseExit(*label);
  region.Link_MouseEnter(*label);
  EXPECT_EQ(highlight->FillColor(), kGrey);
  EXPECT_TRUE(highlight->Visible());
}

}  // namespace
}  // namespace regions
