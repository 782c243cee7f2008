// Each physical window, built as the user's way in builds it, against its design: every
// control of the layout in its stacking order, of its class, with its name, index, frame
// and text size; every feature reachable by its index though the labels are made out of
// index order; and the feature labels bold once the window is open.

#include <QString>
#include <typeinfo>

#include "map/labels.h"
#include "physical.h"
#include "windows/layouts/layouts.h"

namespace physical {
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
  if (cls == "TerrainText") return dynamic_cast<const TerrainText*>(&c);
  if (cls == "StaticTextCountry") return dynamic_cast<const StaticTextCountry*>(&c);
  if (cls == "StaticText") return typeid(c) == typeid(fw::StaticText);
  if (cls == "RoundRectangle") return typeid(c) == typeid(fw::RoundRectangle);
  if (cls == "MainToolbar") return dynamic_cast<const fw::Toolbar*>(&c);
  ADD_FAILURE() << "unknown design class " << cls;
  return false;
}

void ExpectBuiltAsDesigned(const WallyTheWindow& w) {
  const fw::WindowLayout& design = *w.Info().layout;
  EXPECT_EQ(w.Width(), IntOf(design.window, Prop::Width));
  EXPECT_EQ(w.Height(), IntOf(design.window, Prop::Height));
  ASSERT_EQ(w.Controls().size(), design.controls.size());
  for (size_t i = 0; i < design.controls.size(); ++i) {
    const fw::ControlRecord& r = design.controls[i];
    const fw::Control& c = *w.Controls()[i];
    const std::string name(fw::RecordName(r.record));
    SCOPED_TRACE(name + "(" + std::to_string(fw::RecordIndex(r.record)) + ") #" +
                 std::to_string(i));
    EXPECT_EQ(c.Name().toStdString(), name);
    EXPECT_EQ(c.Index(), fw::RecordIndex(r.record));
    EXPECT_TRUE(OfDesignClass(c, r.className)) << r.className;
    EXPECT_EQ(w.Find(QString::fromStdString(name), c.Index()).get(), &c);
    if (r.kind != fw::ControlKind::Toolbar) {
      EXPECT_EQ(QRect(c.Left(), c.Top(), c.Width(), c.Height()),
                QRect(IntOf(r.record, Prop::Left), IntOf(r.record, Prop::Top),
                      IntOf(r.record, Prop::Width), IntOf(r.record, Prop::Height)));
    }
    if (auto* label = dynamic_cast<const fw::StaticText*>(&c); label && r.textSize > 0) {
      EXPECT_EQ(label->TextSize(), r.textSize);
    }
  }
}

class PhysicalLayout : public PhysicalTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(PhysicalLayout, BuildsEveryControlOfItsDesignInOrder) {
  Start();
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  ExpectBuiltAsDesigned(*w);
}

TEST_P(PhysicalLayout, FindsEveryFeatureByItsIndexAndShowsItBold) {
  Start();
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->IsOpened());
  int labels = 0;
  for (const auto& c : w->Controls()) labels += c->Name() == "StaticTextGeo";
  EXPECT_EQ(labels, *info.count + 1) << "one label per feature";
  for (int i = 0; i <= *info.count; ++i) {
    auto label = w->StaticTextGeo(i);
    ASSERT_TRUE(label) << i;
    EXPECT_EQ(label->Index(), i);
    EXPECT_TRUE(label->Bold()) << "feature " << i << " is stored plain in some designs";
  }
  EXPECT_FALSE(w->StaticTextGeo(*info.count + 1));
  EXPECT_TRUE(w->RoundRectangle1() && w->AlexTheAsker() && w->Watermark());
  EXPECT_FALSE(w->RoundRectangle1()->Visible());
  EXPECT_FALSE(w->AlexTheAsker()->Visible());
  EXPECT_FALSE(w->Watermark()->Visible());
}

INSTANTIATE_TEST_SUITE_P(SevenMaps, PhysicalLayout, ::testing::ValuesIn(kMaps));

TEST_F(PhysicalTest, ThePhysicalWorldMapIsBuiltAsDesigned) {
  Start();
  auto w = OpenWorldPhysical();
  ASSERT_TRUE(w);
  // The controller shows every region label; 1 and 2 lie wholly left of the window.
  for (int i : {1, 2}) {
    auto hidden = w->StaticText1(i);
    ASSERT_TRUE(hidden);
    EXPECT_LE(hidden->Left() + hidden->Width(), 0);
    EXPECT_FALSE(hidden->Enabled());
    EXPECT_FALSE(w->RoundRectangle1(i)) << "no highlight for label " << i;
  }
  ExpectBuiltAsDesigned(*w);
}

// Frames read off the design by hand, the odd ones among them: past the window's edge,
// made after the watermark, laid over a neighbour.
struct Frame {
  MapId map;
  const char* name;
  int index;
  QRect frame;
};

constexpr int kNone = fw::kNoIndex;
const Frame kFrames[] = {
    {MapId::EuropeGeoWindow, "StaticTextGeo", 20, {688, 491, 161, 24}},
    {MapId::EuropeGeoWindow, "StaticTextGeo", 23, {439, 319, 167, 35}},
    {MapId::EuropeGeoWindow, "RoundRectangle1", kNone, {127, 43, 298, 56}},
    {MapId::AsiaGeoWindow, "Watermark", kNone, {745, 2, 227, 30}},
    {MapId::AsiaGeoWindow, "AlexTheAsker", kNone, {588, 478, 288, 40}},
    {MapId::AfricaGeoWindow, "RoundRectangle1", kNone, {35, 411, 298, 56}},
    {MapId::NorthAmericaGeoWindow, "RoundRectangle1", kNone, {33, 475, 298, 56}},
    {MapId::NorthAmericaGeoWindow, "Watermark", kNone, {10, 7, 227, 30}},
    {MapId::MidEastGeoWindow, "StaticTextCountry2", kNone, {105, 437, 57, 37}},
    {MapId::MidEastGeoWindow, "Watermark", kNone, {612, -5, 229, 30}},
    {MapId::MidEastGeoWindow, "StaticTextGeo", 32, {216, 227, 105, 18}},
    {MapId::OceaniaGeoWindow, "RoundRectangle1", kNone, {628, 29, 298, 56}},
    {MapId::SouthGeoWindow, "RoundRectangle1", kNone, {20, 391, 298, 56}},
};

TEST_F(PhysicalTest, ControlsStandWhereTheDesignPutsThem) {
  Start();
  for (const Frame& f : kFrames) {
    auto w = Open(f.map);
    ASSERT_TRUE(w);
    auto c = w->Find(f.name, f.index);
    ASSERT_TRUE(c) << f.name << "(" << f.index << ")";
    EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()), f.frame)
        << w->ClassName().toStdString() << " " << f.name << "(" << f.index << ")";
  }
}

TEST_F(PhysicalTest, OverlappingLabelsTakeThePointerInStackingOrder) {
  Start();
  auto europe = Open(MapId::EuropeGeoWindow);
  // Massif Central is made after the Alps and lies over their left edge.
  EXPECT_EQ(europe->ControlAt(413, 390).get(), europe->StaticTextGeo(7).get());
  auto mideast = std::dynamic_pointer_cast<MidEastGeoWindow>(Open(MapId::MidEastGeoWindow));
  ASSERT_TRUE(mideast);
  // The Syrian Desert covers the lower right of the empty place label.
  EXPECT_EQ(mideast->ControlAt(150, 465).get(), mideast->StaticTextGeo(26).get());
  EXPECT_EQ(mideast->ControlAt(110, 440).get(), mideast->StaticTextCountry2().get());
}

}  // namespace
}  // namespace physical
