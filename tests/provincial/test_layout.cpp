// Each provincial window, opened as the Window menu opens it, against its design: its
// own class behind its own single-instance accessor, every control of the layout in its
// stacking order with its class, name, index, frame and text size, and the controls
// that must be out of sight until they are wanted.

#include <typeinfo>

#include "framework/controls.h"
#include "map/labels.h"
#include "map/names_elsewhere.h"
#include "drawn_land.h"
#include "provincial.h"
#include "windows/layouts/layouts.h"

namespace provincial {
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
  if (cls == "MainToolbar") return dynamic_cast<const fw::Toolbar*>(&c);
  ADD_FAILURE() << "unknown design class " << cls;
  return false;
}

class ProvincialLayout : public ProvincialTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ProvincialLayout, IsItsOwnClassFoundAgainByItsAccessor) {
  Start();
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  EXPECT_TRUE(GetParam().ofOwnClass(*w));
  EXPECT_EQ(GetParam().instance(), w) << "the menu and the class's accessor reach one window";
  EXPECT_EQ(w->ClassName().toStdString(), maps::Info(GetParam().map).window);
}

TEST_P(ProvincialLayout, BuildsEveryControlOfItsDesignInOrder) {
  Start();
  const fw::WindowLayout& design = *maps::Info(GetParam().map).layout;
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Width(), IntOf(design.window, Prop::Width));
  EXPECT_EQ(w->Height(), IntOf(design.window, Prop::Height));
  ASSERT_EQ(w->Controls().size(), design.controls.size());
  for (size_t i = 0; i < design.controls.size(); ++i) {
    const fw::ControlRecord& r = design.controls[i];
    const fw::Control& c = *w->Controls()[i];
    const std::string name(fw::RecordName(r.record));
    SCOPED_TRACE(name + "(" + std::to_string(c.Index()) + ") #" + std::to_string(i + 1));
    EXPECT_EQ(c.Name().toStdString(), name);
    EXPECT_EQ(c.Index(), fw::RecordIndex(r.record));
    EXPECT_TRUE(OfDesignClass(c, r.className)) << r.className;
    // Found by its name in any letter case, as the map controller asks for it.
    EXPECT_EQ(w->Find(QString::fromStdString(name).toUpper(), c.Index()).get(), &c);
    if (r.kind != fw::ControlKind::Toolbar) {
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

TEST_P(ProvincialLayout, HasAPlaceAndACapitalLabelForEveryPlace) {
  Start();
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(info.id);
  ASSERT_TRUE(w);
  auto& window = static_cast<ProvincialWindow&>(*w);
  for (int i = 0; i <= *info.count; ++i) {
    EXPECT_TRUE(window.StaticText1(i)) << i;
    EXPECT_TRUE(window.StaticText2(i)) << i;
  }
  EXPECT_FALSE(window.StaticText1(*info.count + 1));
  EXPECT_FALSE(window.StaticText2(*info.count + 1));
}

TEST_P(ProvincialLayout, TheQuestionBoxAndTheWatermarkStayOutOfSight) {
  Start();
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  auto& window = static_cast<ProvincialWindow&>(*w);
  EXPECT_FALSE(window.RoundRectangle1()->Shown());
  EXPECT_FALSE(window.AlexTheAsker()->Shown()) << "the question label shows only with its box";
  EXPECT_TRUE(window.AlexTheAsker()->Text().isEmpty());
  EXPECT_FALSE(window.Watermark()->Shown());
  // The toolbar's buttons, by their names.
  std::vector<QString> names;
  for (const auto& item : w->MainToolbar1()->Items()) names.push_back(item->Name());
  EXPECT_EQ(names, (std::vector<QString>{"Back to World", "", "Start Test", "Customise Test",
                                         "Skip", "", "Flags", "Hint"}));
}

// Every island the picture draws answers a click: it shows its place's key colour, or,
// for a place found through its hot-spot alone (the Cayman Islands, Cape Verde, Hong Kong), it
// lies under that hot-spot.
TEST_P(ProvincialLayout, EveryIslandOnThePictureCanBeClicked) {
  Start();
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  const auto lost = drawn_land::OutOfReach(*w, *info.count);
  EXPECT_TRUE(lost.empty()) << lost.size() << " pixels of land no click reaches, the first at " << lost.front().x()
                            << "," << lost.front().y();
}

INSTANTIATE_TEST_SUITE_P(TwelveMaps, ProvincialLayout, ::testing::ValuesIn(kMaps));

// The members' own accessors: the hot-spots with the class that decides what a right
// answer uncovers, and Italy's label of a neighbour's island.
TEST_F(ProvincialTest, MembersReachTheirOwnControls) {
  Start();
  application->MenuCommand("ProvincialMapsGermany");
  auto germany = GermanyWindow::Instance();
  ASSERT_TRUE(germany) << "the Germany map is a GermanyWindow";
  for (int i : {13, 14, 15}) EXPECT_TRUE(germany->SmallCountry(i)) << i;
  EXPECT_FALSE(germany->SmallCountry(0));
  EXPECT_FALSE(germany->SmallCountry(12));

  application->MenuCommand("ProvincialChina");
  auto china = ChinaWindow::Instance();
  ASSERT_TRUE(china);
  for (int i : {23, 32, 33}) EXPECT_TRUE(china->SmallCountry(i)) << i;
  EXPECT_FALSE(china->SmallCountry(0));

  application->MenuCommand("ProvincialMapsJapan");
  auto japan = JapanWindow::Instance();
  ASSERT_TRUE(japan);
  EXPECT_TRUE(japan->SmallCountry(8));
  EXPECT_FALSE(japan->SmallCountry(0));
  application->MenuCommand("ProvincialNorway");
  ASSERT_TRUE(NorwayWindow::Instance());
  EXPECT_TRUE(NorwayWindow::Instance()->SmallCountry(18));
  application->MenuCommand("ProvincialMapsCanada");
  ASSERT_TRUE(Canada::Instance());
  EXPECT_TRUE(Canada::Instance()->SmallCountry(12));
  application->MenuCommand("ProvincialMapsUnitedStatesofAmerica");
  ASSERT_TRUE(USA::Instance());
  EXPECT_TRUE(USA::Instance()->SmallCountry(47));
  application->MenuCommand("ProvincialMapsAustralia");
  ASSERT_TRUE(AustraliaWindow::Instance());
  EXPECT_TRUE(AustraliaWindow::Instance()->SmallCountry(7));

  application->MenuCommand("ProvincialMapsItaly");
  auto italy = ItalyWindow::Instance();
  ASSERT_TRUE(italy);
  ASSERT_TRUE(italy->StaticText6());
  EXPECT_EQ(italy->StaticText6()->Text(), "Corsica (France)");
  EXPECT_FALSE(italy->Find("SmallCountry", 0));
}

}  // namespace
}  // namespace provincial
