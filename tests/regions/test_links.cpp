// The link labels between neighbouring region maps: lit under the pointer, darkened
// while pressed, and on release the map is closed and its neighbour opened.

#include "highlights.h"
#include "language/lucy_the_languages.h"
#include "map/map_dressing.h"
#include "map/the_pointers.h"
#include "prefs/the_preferences.h"
#include "real_input.h"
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

// Points at the label as a hand does and checks that its lit text stands on the pill
// behind it, whatever the length of the name in the current language.
void ExpectLitTextOnItsPill(fw::Window& w, fw::StaticText& label, const fw::Control& pill) {
  highlights::ExpectNameOnItsHighlight(w, label, pill, QPoint(w.Width() / 2, w.Height() - 1));
}

TEST_P(Links, TheLitTextStandsOnItsPillInEveryLanguage) {
  Start();
  const LinkCase& link = GetParam();
  for (int language = 0; language < 12; ++language) {
    application->Lucy->CheckLanguage(language);
    auto w = Open(link.from);
    ExpectLitTextOnItsPill(*w, *w->Find<fw::StaticText>(link.label), *w->Find(link.highlight));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLink, Links, ::testing::ValuesIn(kLinks));

// The labels that light up under the pointer and lead elsewhere when released: the
// link label between two region maps, a link country that opens its provincial map, and
// a region label of the physical world map (whose text stays white).
struct LitLabel {
  const char* openItem;  // the menu command that opens the map (after the world is shown)
  MapId map;
  const char* label;
  int labelIndex;
  const char* highlight;
  int highlightIndex;
  bool textTurnsWhite;
  MapId opens;
  // Ctrl (and Shift) with these keys leave the map for another and come back to it.
  Qt::KeyboardModifiers modifiers;
  Qt::Key away, back;
  MapId awayMap;
};

void PrintTo(const LitLabel& c, std::ostream* os) {
  *os << maps::Info(c.map).window << "." << c.label;
  if (c.labelIndex != fw::kNoIndex) *os << "(" << c.labelIndex << ")";
}

constexpr LitLabel kLitLabels[] = {
    {"PoliticalMapsAsia", MapId::Asia, "LinkToMidEast", fw::kNoIndex, "RoundRectangle2",
     fw::kNoIndex, true, MapId::Mideast, Qt::ControlModifier, Qt::Key_1, Qt::Key_8,
     MapId::Northamerica},
    {"PoliticalMapsEurope", MapId::Europe, "StaticText1", 6, "RoundRectangleLink", 6, true,
     MapId::FranceWindow, Qt::ControlModifier, Qt::Key_1, Qt::Key_5, MapId::Northamerica},
    {"ViewSwitchtoPhysicalMaps", MapId::WorldPhysical, "StaticText1", 4, "RoundRectangle1", 4,
     false, MapId::EuropeGeoWindow, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P,
     Qt::Key_P, MapId::World},
};

// The pointer and the keys as Qt delivers them to the map windows.
class RealPointer : public RegionTest, public ::testing::WithParamInterface<LitLabel> {
 protected:
  std::shared_ptr<WallyTheWindow> OpenMap() {
    application->MenuCommand(GetParam().openItem);
    return maps::ExistingWindow(GetParam().map);
  }
  fw::Ref<fw::StaticText> Label(fw::Window& w) {
    return w.Find<fw::StaticText>(GetParam().label, GetParam().labelIndex);
  }
  fw::Ref<fw::RoundRectangle> Highlight(fw::Window& w) {
    return w.Find<fw::RoundRectangle>(GetParam().highlight, GetParam().highlightIndex);
  }
  void ExpectAtRest(fw::Window& w) {
    EXPECT_FALSE(Highlight(w)->Visible());
    EXPECT_EQ(Highlight(w)->FillColor(), kGrey);
    if (GetParam().textTurnsWhite) {
      EXPECT_EQ(Label(w)->TextColor(), fw::kBlack);
    }
  }
  void ExpectLit(fw::Window& w) {
    EXPECT_TRUE(Highlight(w)->Visible());
    EXPECT_EQ(Highlight(w)->FillColor(), kGrey);
    if (GetParam().textTurnsWhite) {
      EXPECT_EQ(Label(w)->TextColor(), fw::kWhite);
    }
  }
  // A point of the window that lies on none of its labels.
  static QPoint Nowhere(const fw::Window& w) { return {w.Width() - 3, w.Height() - 3}; }
  // Switches away by a menu key and back again by another: the map is hidden and shown.
  void AwayAndBack(fw::Window& w) {
    const LitLabel& c = GetParam();
    real_input::Key(w, c.away, c.modifiers);
    ASSERT_FALSE(w.Visible()) << "the map key left the map";
    auto other = maps::ExistingWindow(c.awayMap);
    ASSERT_TRUE(other && real_input::Activate(*other));
    real_input::Key(*other, c.back, c.modifiers);
    ASSERT_TRUE(w.Visible()) << "the same window is shown again";
    ASSERT_TRUE(real_input::Activate(w));
  }
};

// The bold names of the countries that have a map of their own light up the same way.
TEST_F(RegionTest, TheLitLinkCountriesStandOnTheirPillsInEveryLanguage) {
  Start();
  for (int language = 0; language < 12; ++language) {
    application->Lucy->CheckLanguage(language);
    for (const MapCase& m : kMaps) {
      auto w = Open(m.map);
      for (const LinkCountry& link : maps::DressingOf(m.map).linkCountries) {
        auto& label = *ThePointers::CountryText[size_t(link.place)];
        SCOPED_TRACE(std::string(maps::Info(m.map).window) + " " + label.Text().toStdString());
        ExpectLitTextOnItsPill(*w, label, *ThePointers::RoundRectangleLink[size_t(link.place)]);
      }
    }
  }
}

TEST_P(RealPointer, PressingLeavingAndComingBackShowsTheLightGrey) {
  Start();
  auto w = OpenMap();
  ASSERT_TRUE(w && Label(*w) && Highlight(*w));
  const QPoint on = real_input::Centre(*Label(*w));
  real_input::Move(*w, on);
  ExpectLit(*w);
  real_input::Press(*w, on);
  EXPECT_EQ(Highlight(*w)->FillColor(), kPressedGrey);

  real_input::Move(*w, Nowhere(*w));
  ExpectAtRest(*w);
  real_input::Move(*w, on);
  ExpectLit(*w);

  real_input::Release(*w, Nowhere(*w));
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(GetParam().opens).window})
      << "the release of the press still follows the link";
}

TEST_P(RealPointer, ReleaseAfterTheMapWasLeftFollowsNoLink) {
  Start();
  auto w = OpenMap();
  ASSERT_TRUE(w && real_input::Activate(*w));
  const QPoint on = real_input::Centre(*Label(*w));
  real_input::Move(*w, on);
  real_input::Press(*w, on);
  AwayAndBack(*w);
  real_input::Release(*w, on);
  EXPECT_FALSE(w->IsClosed());
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(GetParam().map).window})
      << "one map is current, the one the user came back to";
  ExpectAtRest(*w);
}

TEST_P(RealPointer, LeavingTheMapByKeyPutsTheHighlightToRest) {
  Start();
  auto w = OpenMap();
  ASSERT_TRUE(w && real_input::Activate(*w));
  real_input::Move(*w, real_input::Centre(*Label(*w)));
  ExpectLit(*w);
  AwayAndBack(*w);
  ExpectAtRest(*w);
}

INSTANTIATE_TEST_SUITE_P(LitLabels, RealPointer, ::testing::ValuesIn(kLitLabels));

TEST_F(RegionTest, HidingTheNameOfALitLinkCountryHidesItsHighlight) {
  Start();
  auto w = Open(MapId::Europe);
  auto france = w->Find<fw::StaticText>("StaticText1", 6);
  auto highlight = w->Find<fw::RoundRectangle>("RoundRectangleLink", 6);
  real_input::Move(*w, real_input::Centre(*france));
  ASSERT_TRUE(highlight->Visible());
  fakes.dialogs->popupAnswers.push_back(4);  // Hide Name
  real_input::Click(*w, real_input::Centre(*france), Qt::RightButton);
  ASSERT_EQ(fakes.dialogs->popups.size(), 1u);
  EXPECT_FALSE(france->Visible());
  EXPECT_FALSE(highlight->Visible());
}

}  // namespace
}  // namespace regions
