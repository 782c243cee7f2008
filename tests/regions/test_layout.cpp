// Each region window, built as the Window menu builds it, against its design: every
// control of the layout in its stacking order, of its class, with its name, index and
// frame, and a few frames the design fixes by hand.

#include <QString>
#include <typeinfo>

#include "language/lucy_the_languages.h"
#include "map/labels.h"
#include "map/names_elsewhere.h"
#include "drawn_land.h"
#include "regions.h"
#include "windows/layouts/layouts.h"
#include "windows/political/africa.h"
#include "windows/political/centralamerica.h"
#include "windows/political/europe.h"
#include "windows/political/south_america.h"

namespace regions {
namespace {

using fw::Prop;

int32_t IntOf(fw::LayoutRecord record, Prop p) {
  for (const auto& e : record)
    if (e.prop == p) return e.integer;
  ADD_FAILURE() << "record without property " << fw::PropName(p);
  return 0;
}

// Whether a control is of the class that its design names.
bool OfDesignClass(const fw::Control& c, std::string_view cls) {
  if (cls == "StaticTextCountry") return dynamic_cast<const StaticTextCountry*>(&c);
  if (cls == "StaticTextCity") return dynamic_cast<const StaticTextCity*>(&c);
  if (cls == "TinyCountry") return dynamic_cast<const TinyCountry*>(&c);
  if (cls == "KingTinyCountry") return dynamic_cast<const KingTinyCountry*>(&c);
  if (cls == "StaticText") return typeid(c) == typeid(fw::StaticText);
  if (cls == "RoundRectangle") return typeid(c) == typeid(fw::RoundRectangle);
  if (cls == "Line") return typeid(c) == typeid(fw::Line);
  if (cls == "Canvas") return typeid(c) == typeid(fw::Canvas);
  if (cls == "MainToolbar") return dynamic_cast<const fw::Toolbar*>(&c);
  ADD_FAILURE() << "unknown design class " << cls;
  return false;
}

class RegionLayout : public RegionTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(RegionLayout, BuildsEveryControlOfItsDesignInOrder) {
  Start();
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  const fw::WindowLayout& design = *info.layout;
  EXPECT_EQ(w->Width(), IntOf(design.window, Prop::Width));
  EXPECT_EQ(w->Height(), IntOf(design.window, Prop::Height));
  ASSERT_EQ(w->Controls().size(), design.controls.size());
  for (size_t i = 0; i < design.controls.size(); ++i) {
    const fw::ControlRecord& r = design.controls[i];
    const fw::Control& c = *w->Controls()[i];
    const std::string name(fw::RecordName(r.record));
    SCOPED_TRACE(name + " #" + std::to_string(i));
    EXPECT_EQ(c.Name().toStdString(), name);
    EXPECT_EQ(c.Index(), fw::RecordIndex(r.record));
    EXPECT_TRUE(OfDesignClass(c, r.className)) << r.className;
    // Found by its name in any letter case, as the map controller asks for it.
    EXPECT_EQ(w->Find(QString::fromStdString(name).toUpper(), c.Index()).get(), &c);
    if (r.kind == fw::ControlKind::Line) {
      auto& line = static_cast<const fw::Line&>(c);
      EXPECT_EQ(line.X1(), IntOf(r.record, Prop::X1));
      EXPECT_EQ(line.Y2(), IntOf(r.record, Prop::Y2));
    } else if (r.kind != fw::ControlKind::Toolbar) {
      // A few place names stand elsewhere than the design's box, on their own land.
      const auto* elsewhere = dynamic_cast<const StaticTextCountry*>(&c)
                                  ? names_elsewhere::BoxOf(GetParam().map, c.Index())
                                  : nullptr;
      EXPECT_EQ(c.Left(), elsewhere ? elsewhere->left : IntOf(r.record, Prop::Left));
      EXPECT_EQ(c.Top(), elsewhere ? elsewhere->top : IntOf(r.record, Prop::Top));
      EXPECT_EQ(c.Width(), IntOf(r.record, Prop::Width));
      EXPECT_EQ(c.Height(), IntOf(r.record, Prop::Height));
    }
    if (auto* label = dynamic_cast<const fw::StaticText*>(&c); label && r.textSize > 0) {
      EXPECT_EQ(label->TextSize(), r.textSize);
    }
  }
}

// Every island the picture draws answers a click: it shows its place's key colour, or,
// for a place found through its hot-spot alone (the Cayman Islands, Cape Verde, Hong Kong), it
// lies under that hot-spot.
TEST_P(RegionLayout, EveryIslandOnThePictureCanBeClicked) {
  Start();
  const MapInfo& info = maps::Info(GetParam().map);
  if (!info.colourKeyed) GTEST_SKIP() << "no key colours: every place is clicked through its hot-spot";
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  const auto lost = drawn_land::OutOfReach(*w, *info.count);
  EXPECT_TRUE(lost.empty()) << lost.size() << " pixels of land no click reaches, the first at " << lost.front().x()
                            << "," << lost.front().y();
}

INSTANTIATE_TEST_SUITE_P(TenMaps, RegionLayout, ::testing::ValuesIn(kMaps));

// Frames read off the design by hand, a few per window, the odd ones among them: parked
// capitals, controls reaching past the window's edges, a single link rectangle.
struct Frame {
  MapId map;
  const char* name;
  int index;
  int left, top, width, height;
};

constexpr int kNone = fw::kNoIndex;
constexpr Frame kFrames[] = {
    {MapId::Europe, "StaticText1", 6, 282, 403, 87, 19},
    {MapId::Europe, "KingSmallCountry", 43, 461, 531, 21, 15},
    {MapId::Europe, "StaticText2", 43, 389, 760, 72, 14},
    {MapId::Europe, "RoundRectangleLink", 37, 384, 112, 78, 18},
    {MapId::Mideast, "KingSmallCountry", 11, 292, 397, 36, 25},
    {MapId::Mideast, "LinkToAsia", kNone, 657, 407, 82, 38},
    {MapId::Mideast, "RoundRectangle4", kNone, 17, 95, 77, 22},
    {MapId::Solar, "SmallCountry", 0, -16, -40, 157, 543},
    {MapId::Solar, "StaticText1", 9, 824, -1, 79, 26},
    {MapId::Solar, "StaticText2", 1, 909, 712, 66, 20},
    {MapId::Northamerica, "StaticText1", 0, 326, 427, 235, 22},
    {MapId::Northamerica, "SmallCountry", 3, 711, 485, 51, 41},
    {MapId::Northamerica, "LinkToCentralAmerica", kNone, 268, 554, 183, 27},
    {MapId::Centralamerica, "TovanIsland", kNone, 433, 192, 29, 28},
    {MapId::Centralamerica, "SmallCountry", 12, 627, 132, 126, 88},
    {MapId::Centralamerica, "StaticText2", 13, 746, 552, 112, 15},
    {MapId::Centralamerica, "LinkToCarribean", kNone, 746, 348, 146, 36},
    {MapId::Caribbean, "StaticText1", 10, 445, 384, 84, 15},
    {MapId::Caribbean, "KingSmallCountry", 12, 289, 498, 95, 88},
    {MapId::Caribbean, "StaticText2", 13, 722, 463, 66, 15},
    {MapId::SouthAmerica, "RoundRectangleLink", kNone, 267, 216, 81, 22},
    {MapId::SouthAmerica, "SmallCountry", 13, 276, 594, 51, 33},
    {MapId::SouthAmerica, "StaticText1", 9, 224, 42, 73, 18},
    {MapId::Africa, "StaticText1", 9, 157, 277, 50, 37},
    {MapId::Africa, "KingSmallCountry", 25, 615, 247, 28, 23},
    {MapId::Africa, "StaticText2", 54, -2, 221, 34, 13},
    {MapId::Africa, "LinkToMidEast", kNone, 559, 10, 147, 38},
    {MapId::Asia, "RoundRectangleLink", 5, 564, 314, 59, 22},
    {MapId::Asia, "StaticText1", 14, 106, 414, 52, 14},
    {MapId::Asia, "RoundRectangle2", kNone, 0, 227, 86, 35},
    {MapId::Oceania, "RoundRectangleLink", 4, 293, 457, 80, 21},
    {MapId::Oceania, "StaticText1", 6, 15, 207, 112, 20},
    {MapId::Oceania, "EasterEgg", 4, 327, 621, 48, 38},
};

TEST_F(RegionTest, ControlsStandWhereTheDesignPutsThem) {
  Start();
  for (const Frame& f : kFrames) {
    auto w = Open(f.map);
    ASSERT_TRUE(w);
    auto c = w->Find(f.name, f.index);
    ASSERT_TRUE(c) << f.name << "(" << f.index << ")";
    EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()),
              QRect(f.left, f.top, f.width, f.height))
        << w->ClassName().toStdString() << " " << f.name << "(" << f.index << ")";
  }
}

TEST_F(RegionTest, AfricasLeaderLineJoinsCapitalNineToItsCountry) {
  Start();
  Open(MapId::Africa);
  auto line = Africa::Instance()->Line2();
  EXPECT_EQ(QLine(line->X1(), line->Y1(), line->X2(), line->Y2()), QLine(163, 342, 177, 312));
  EXPECT_EQ(line->LineColor(), fw::Color(0xA7, 0xA7, 0xA7));
}

TEST_F(RegionTest, ArraysAreFoundByTheirOddlyCasedNames) {
  Start();
  Open(MapId::Europe);
  auto europe = Europe::Instance();
  // Laid out as "Statictext1" and "Statictext2".
  EXPECT_EQ(europe->StaticText1(38)->Text(), "Malta");
  EXPECT_EQ(europe->StaticText2(40)->Left(), -119);
  EXPECT_FALSE(europe->RoundRectangleLink(0));
  EXPECT_FALSE(europe->StaticText1(45));
  Open(MapId::SouthAmerica);
  auto south = SouthAmerica::Instance();
  for (int i = 0; i <= 13; ++i) EXPECT_TRUE(south->statictext1(i)) << i;
  EXPECT_EQ(south->statictext1(12)->Name(), "statictext1");
}

// A name longer than its label allowed for is drawn whole: here the Japanese name of
// Upper Normandy takes a third line below its two-line box, even drawn narrower.
TEST_F(RegionTest, ALongNameIsNotCutOffAtTheEdgeOfItsLabel) {
  Start();
  application->Lucy->CheckLanguage(4);
  application->MenuCommand("ProvincialMapsFrance");
  auto w = maps::ExistingWindow(MapId::FranceWindow);
  ASSERT_TRUE(w);
  auto label = w->Find<fw::StaticText>("StaticText1", 2);
  ASSERT_TRUE(label && label->Multiline());
  ASSERT_EQ(label->Lines().size(), 3);
  const QRect below(label->Left(), label->Top() + label->Height(), label->Width(), 12);
  const QImage with = w->Snapshot()->image().copy(below);
  label->SetVisible(false);
  const QImage without = w->Snapshot()->image().copy(below);
  EXPECT_TRUE(with != without) << "the third line shows under the label's box";
}

}  // namespace
}  // namespace regions
