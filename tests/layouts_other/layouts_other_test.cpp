// The layout tables of the seven physical continent maps and the twelve provincial maps:
// sizes and titles, the controls and their arrays, the byte form of every record, and a
// sample of positions and texts per window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "windows/layouts/layouts.h"

namespace {

using fw::ControlKind;
using fw::Prop;

// Returns the whole numbers from from to to, both included; Range(0, 3) gives {0, 1, 2, 3}, and
// from > to gives an empty vector.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// Each byte is passed to std::tolower as unsigned char, so bytes above 127 do not reach it as
// negative values.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}

// An array of controls expected in a window: its name, the one class every member has, and the
// exact indices, in ascending order.
struct ExpectedArray {
  std::string name;
  std::string className;
  std::vector<int> indices;
};

// A control without an index that must appear exactly once, with the given class.
struct ExpectedSingle {
  std::string name;
  std::string className;
};

// One row per map window. Its arrays and singles together must account for every control record,
// and controls is their total.
struct ExpectedWindow {
  const char* name;
  const fw::WindowLayout* layout;
  int width, height;
  std::string title;
  // Counts array members one by one: France's 48 is 22 places plus 22 capitals plus the 4 usual
  // singles, and Germany's 39 is 16 + 16 + 3 + 4.
  size_t controls;
  std::vector<ExpectedArray> arrays;
  std::vector<ExpectedSingle> singles;
  // The first and the last control created, as name and index (-1: a single control).
  std::pair<std::string, int> first, last;
};

// The four single controls that every row lists, either as they stand or with one extra added.
const std::vector<ExpectedSingle> kUsual = {{"RoundRectangle1", "RoundRectangle"},
                                            {"AlexTheAsker", "StaticText"},
                                            {"Watermark", "StaticText"},
                                            {"MainToolbar1", "MainToolbar"}};

// Takes a copy of kUsual and appends one more single, as the Middle East and Italy rows need.
std::vector<ExpectedSingle> UsualAnd(ExpectedSingle extra) {
  auto v = kUsual;
  v.push_back(std::move(extra));
  return v;
}

// Places, Capitals and Features give an array with indices 0 to last; Places(21) means 22
// controls.
ExpectedArray Places(int last) { return {"StaticText1", "StaticTextCountry", Range(0, last)}; }
ExpectedArray Capitals(int last) { return {"StaticText2", "StaticTextCity", Range(0, last)}; }
ExpectedArray Features(int last) { return {"StaticTextGeo", "TerrainText", Range(0, last)}; }

// The rows are built once, on the first call, and shared by the parameterised suite and by
// PlacedName.
const std::vector<ExpectedWindow>& Windows() {
  // The SmallCountry arrays list only the indices that exist, for example Germany's {13, 14, 15}.
  // Canada, Switzerland and Brazil start with RoundRectangle1, while Japan and Brazil end with
  // StaticText2 instead of the toolbar.
  static const std::vector<ExpectedWindow> windows = {
      {"EuropeGeoWindow",
       &layouts::EuropeGeoWindow,
       845,
       636,
       "Europe - Physical",
       28,
       {Features(23)},
       kUsual,
       {"StaticTextGeo", 13},
       {"MainToolbar1", -1}},
      {"AsiaGeoWindow",
       &layouts::AsiaGeoWindow,
       946,
       703,
       "Asia - Physical",
       22,
       {Features(17)},
       kUsual,
       {"StaticTextGeo", 1},
       {"MainToolbar1", -1}},
      {"OceaniaGeoWindow",
       &layouts::OceaniaGeoWindow,
       993,
       714,
       "Oceania - Physical",
       38,
       {Features(33)},
       kUsual,
       {"StaticTextGeo", 1},
       {"MainToolbar1", -1}},
      {"SouthGeoWindow",
       &layouts::SouthGeoWindow,
       692,
       715,
       "South America - Physical",
       26,
       {Features(21)},
       kUsual,
       {"StaticTextGeo", 16},
       {"MainToolbar1", -1}},
      {"AfricaGeoWindow",
       &layouts::AfricaGeoWindow,
       766,
       692,
       "Africa - Physical",
       25,
       {Features(20)},
       kUsual,
       {"StaticTextGeo", 14},
       {"MainToolbar1", -1}},
      {"NorthAmericaGeoWindow",
       &layouts::NorthAmericaGeoWindow,
       1024,
       557,
       "North America - Physical",
       24,
       {Features(19)},
       kUsual,
       {"StaticTextGeo", 9},
       {"MainToolbar1", -1}},
      {"MidEastGeoWindow",
       &layouts::MidEastGeoWindow,
       815,
       701,
       "Middle East - Physical",
       38,
       {Features(32)},
       UsualAnd({"StaticTextCountry2", "StaticTextCountry"}),
       {"StaticTextGeo", 23},
       {"MainToolbar1", -1}},
      {"FranceWindow",
       &layouts::FranceWindow,
       725,
       650,
       "France",
       48,
       {Places(21), Capitals(21)},
       kUsual,
       {"StaticText1", 21},
       {"MainToolbar1", -1}},
      {"GermanyWindow",
       &layouts::GermanyWindow,
       540,
       691,
       "Germany",
       39,
       {Places(15), Capitals(15), {"SmallCountry", "KingTinyCountry", {13, 14, 15}}},
       kUsual,
       {"StaticText1", 12},
       {"MainToolbar1", -1}},
      {"AustraliaWindow",
       &layouts::AustraliaWindow,
       800,
       635,
       "Australia",
       21,
       {Places(7), Capitals(7), {"SmallCountry", "TinyCountry", {7}}},
       kUsual,
       {"StaticText1", 2},
       {"MainToolbar1", -1}},
      {"ItalyWindow",
       &layouts::ItalyWindow,
       540,
       690,
       "Italy",
       45,
       {Places(19), Capitals(19)},
       UsualAnd({"StaticText6", "StaticText"}),
       {"StaticText1", 0},
       {"MainToolbar1", -1}},
      {"Canada",
       &layouts::Canada,
       895,
       689,
       "Canada",
       31,
       {Places(12), Capitals(12), {"SmallCountry", "TinyCountry", {12}}},
       kUsual,
       {"RoundRectangle1", -1},
       {"MainToolbar1", -1}},
      {"USA",
       &layouts::USA,
       1021,
       688,
       "The United States of America",
       105,
       {Places(49), Capitals(49), {"SmallCountry", "TinyCountry", {47}}},
       kUsual,
       {"StaticText1", 33},
       {"MainToolbar1", -1}},
      {"SpainWindow",
       &layouts::SpainWindow,
       631,
       632,
       "Spain",
       36,
       {Places(15), Capitals(15)},
       kUsual,
       {"StaticText1", 0},
       {"MainToolbar1", -1}},
      {"ChinaWindow",
       &layouts::ChinaWindow,
       799,
       646,
       "China",
       75,
       {Places(33), Capitals(33), {"SmallCountry", "KingTinyCountry", {23, 32, 33}}},
       kUsual,
       {"StaticText1", 0},
       {"MainToolbar1", -1}},
      {"NorwayWindow",
       &layouts::NorwayWindow,
       575,
       698,
       "Norway",
       43,
       {Places(18), Capitals(18), {"SmallCountry", "TinyCountry", {18}}},
       kUsual,
       {"SmallCountry", 18},
       {"MainToolbar1", -1}},
      {"SwitzerlandWindow",
       &layouts::SwitzerlandWindow,
       1000,
       646,
       "Switzerland",
       56,
       {Places(25), Capitals(25)},
       kUsual,
       {"RoundRectangle1", -1},
       {"MainToolbar1", -1}},
      {"JapanWindow",
       &layouts::JapanWindow,
       554,
       588,
       "Japan",
       23,
       {Places(8), Capitals(8), {"SmallCountry", "TinyCountry", {8}}},
       kUsual,
       {"SmallCountry", 8},
       {"StaticText2", 7}},
      {"BrazilWindow",
       &layouts::BrazilWindow,
       738,
       739,
       "Brazil",
       56,
       {Places(25), Capitals(25)},
       kUsual,
       {"RoundRectangle1", -1},
       {"StaticText2", 21}},
  };
  return windows;
}

// Names each instantiated test after the row's window name, so every name in Windows() must differ
// from the others.
std::string WindowName(const testing::TestParamInfo<ExpectedWindow>& info) {
  return info.param.name;
}

// Lets gtest print a failing row by its window name.
void PrintTo(const ExpectedWindow& w, std::ostream* os) { *os << w.name; }

// Returns the first entry for p, or nullptr when the record has none.
const fw::LayoutEntry* Find(fw::LayoutRecord record, Prop p) {
  for (const auto& e : record)
    if (e.prop == p) return &e;
  return nullptr;
}

// Returns nullopt when the entry is missing, so comparing it with an int fails the expectation
// instead of reading a missing entry.
std::optional<int> Int(fw::LayoutRecord record, Prop p) {
  const auto* e = Find(record, p);
  if (!e) return std::nullopt;
  return e->integer;
}

// Compares names without regard to case and indices exactly; a single control must be looked up
// with fw::kNoIndex.
const fw::ControlRecord* FindControl(const fw::WindowLayout& layout, std::string_view name,
                                     int32_t index) {
  for (const auto& c : layout.controls)
    if (Lower(fw::RecordName(c.record)) == Lower(name) && fw::RecordIndex(c.record) == index)
      return &c;
  return nullptr;
}

class MapLayout : public testing::TestWithParam<ExpectedWindow> {};

// The window record must hold exactly these 21 entries in this order.
TEST_P(MapLayout, WindowRecordHoldsTheTwentyOneEntriesOfAMapWindow) {
  const auto& w = GetParam();
  const auto record = w.layout->window;
  const Prop order[] = {Prop::Placement,      Prop::Width,          Prop::Height,
                        Prop::MinWidth,       Prop::MinHeight,      Prop::MaxWidth,
                        Prop::MaxHeight,      Prop::Frame,          Prop::Composite,
                        Prop::HasBackColor,   Prop::BackColor,      Prop::Title,
                        Prop::Visible,        Prop::FullScreen,     Prop::MenuBarVisible,
                        Prop::CloseButton,    Prop::Resizeable,     Prop::LiveResize,
                        Prop::MaximizeButton, Prop::MinimizeButton, Prop::MacProcID};
  // Stopping on a size mismatch keeps the loop below from reading past the end of order.
  ASSERT_EQ(record.size(), std::size(order));
  for (size_t i = 0; i < record.size(); ++i) EXPECT_EQ(record[i].prop, order[i]) << "entry " << i;

  // Width and height come from the row; the other integers are the same for every map window.
  const std::map<Prop, int> integers = {
      {Prop::Placement, 0},     {Prop::Width, w.width}, {Prop::Height, w.height},
      {Prop::MinWidth, 64},     {Prop::MinHeight, 64},  {Prop::MaxWidth, 32000},
      {Prop::MaxHeight, 32000}, {Prop::Frame, 0},       {Prop::MacProcID, 0}};
  for (auto [p, v] : integers) EXPECT_EQ(Int(record, p), v) << fw::PropName(p);
  const std::map<Prop, bool> booleans = {
      {Prop::Composite, true},     {Prop::HasBackColor, false},  {Prop::Visible, true},
      {Prop::FullScreen, false},   {Prop::MenuBarVisible, true}, {Prop::CloseButton, true},
      {Prop::Resizeable, false},   {Prop::LiveResize, false},    {Prop::MaximizeButton, false},
      {Prop::MinimizeButton, true}};
  for (auto [p, v] : booleans) {
    // Asserted first because the next two lines dereference the entry.
    ASSERT_NE(Find(record, p), nullptr) << fw::PropName(p);
    EXPECT_EQ(Find(record, p)->type, fw::ValueType::Boolean) << fw::PropName(p);
    EXPECT_EQ(Find(record, p)->boolean(), v) << fw::PropName(p);
  }
  EXPECT_EQ(Find(record, Prop::BackColor)->colour, fw::kWhite);
  EXPECT_EQ(Find(record, Prop::Title)->text, w.title);
}

TEST_P(MapLayout, HoldsExactlyItsArraysAndSingleControls) {
  const auto& w = GetParam();
  const auto& layout = *w.layout;
  EXPECT_EQ(layout.controls.size(), w.controls);

  // Keys are lower-cased, so names are matched to the rows without regard to case.
  std::map<std::string, std::vector<int>> indices;  // lower-cased array name -> indices
  std::map<std::string, std::set<std::string>> classes;
  std::map<std::string, int> singles;
  for (const auto& c : layout.controls) {
    const auto name = Lower(fw::RecordName(c.record));
    const auto index = fw::RecordIndex(c.record);
    // Every class seen under a name is collected, so a name used with two classes fails the
    // comparison with a one-class set.
    classes[name].insert(std::string(c.className));
    // A record without an index counts as a single; any other record adds its index to its array.
    if (index == fw::kNoIndex)
      ++singles[name];
    else
      indices[name].push_back(index);
  }
  for (const auto& a : w.arrays) {
    // operator[] yields an empty list for an array that is absent, so the comparison fails instead
    // of skipping it. Sorting makes the order in which members were created irrelevant.
    auto got = indices[Lower(a.name)];
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, a.indices) << a.name;
    EXPECT_EQ(classes[Lower(a.name)], std::set<std::string>{a.className}) << a.name;
    // Matched arrays are removed, so whatever remains was not expected.
    indices.erase(Lower(a.name));
  }
  // gtest builds the failure message only when the check fails, so begin() is read only when the
  // map is not empty.
  EXPECT_TRUE(indices.empty()) << "unexpected array: " << indices.begin()->first;
  for (const auto& s : w.singles) {
    // Each expected single must occur exactly once; a duplicate name counts as 2.
    EXPECT_EQ(singles[Lower(s.name)], 1) << s.name;
    EXPECT_EQ(classes[Lower(s.name)], std::set<std::string>{s.className}) << s.name;
    singles.erase(Lower(s.name));
  }
  // As above, singles.begin() is read only when a control is left over.
  EXPECT_TRUE(singles.empty()) << "unexpected control: " << singles.begin()->first;
}

TEST_P(MapLayout, CreationOrderStartsAndEndsWithTheRightControls) {
  const auto& w = GetParam();
  // kNoIndex becomes -1 to match the rows' convention for single controls.
  auto named = [](const fw::ControlRecord& c) {
    const auto index = fw::RecordIndex(c.record);
    return std::pair<std::string, int>(std::string(fw::RecordName(c.record)),
                                       index == fw::kNoIndex ? -1 : index);
  };
  EXPECT_EQ(named(w.layout->controls.front()), w.first);
  EXPECT_EQ(named(w.layout->controls.back()), w.last);
}

// The question label is made right after its box, names the box as its parent and lies
// inside it, so the label shows on top of the box.
TEST_P(MapLayout, QuestionLabelLiesInsideItsBoxAndOnTopOfIt) {
  const auto& controls = GetParam().layout->controls;
  // Finds the box by its exact name; the label must be the very next record.
  auto box = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
    return fw::RecordName(c.record) == "RoundRectangle1";
  });
  ASSERT_NE(box, controls.end());
  ASSERT_NE(box + 1, controls.end());
  const auto& label = (box + 1)->record;
  ASSERT_EQ(fw::RecordName(label), "AlexTheAsker");
  EXPECT_EQ(Find(label, Prop::InitialParent)->text, "RoundRectangle1");
  const auto& r = box->record;
  // The box itself is expected to be hidden.
  EXPECT_FALSE(Find(r, Prop::Visible)->boolean());
  // Left, top, right and bottom edges are compared within the same coordinates, so the label must
  // not extend past the box on any side.
  EXPECT_GE(*Int(label, Prop::Left), *Int(r, Prop::Left));
  EXPECT_GE(*Int(label, Prop::Top), *Int(r, Prop::Top));
  EXPECT_LE(*Int(label, Prop::Left) + *Int(label, Prop::Width),
            *Int(r, Prop::Left) + *Int(r, Prop::Width));
  EXPECT_LE(*Int(label, Prop::Top) + *Int(label, Prop::Height),
            *Int(r, Prop::Top) + *Int(r, Prop::Height));
}

// Entries that every record of a kind carries; the names after them vary between records.
std::set<Prop> RequiredEntries(ControlKind kind) {
  // Any other kind gets an empty set, so its records are checked only for repeated entries and for
  // each entry's type.
  switch (kind) {
    case ControlKind::StaticText:
      return {Prop::Name,           Prop::Index,         Prop::Left,          Prop::Top,
              Prop::Width,          Prop::Height,        Prop::LockLeft,      Prop::LockTop,
              Prop::LockRight,      Prop::LockBottom,    Prop::TabPanelIndex, Prop::TabIndex,
              Prop::TabStop,        Prop::InitialParent, Prop::Visible,       Prop::HelpTag,
              Prop::AutoDeactivate, Prop::Enabled,       Prop::Text,          Prop::TextAlign,
              Prop::TextColor,      Prop::Multiline,     Prop::TextFont,      Prop::Bold,
              Prop::Italic,         Prop::Underline,     Prop::DataSource,    Prop::DataField};
    case ControlKind::RoundRectangle:
      return {Prop::Name,       Prop::Index,        Prop::Left,           Prop::Top,
              Prop::Width,      Prop::Height,       Prop::LockLeft,       Prop::LockTop,
              Prop::LockRight,  Prop::LockBottom,   Prop::TabIndex,       Prop::TabPanelIndex,
              Prop::Visible,    Prop::HelpTag,      Prop::AutoDeactivate, Prop::Enabled,
              Prop::FillColor,  Prop::BorderWidth,  Prop::BorderColor,    Prop::OvalWidth,
              Prop::OvalHeight, Prop::InitialParent};
    case ControlKind::Toolbar:
      return {Prop::Name,   Prop::Index,   Prop::Left,    Prop::Top,          Prop::Width,
              Prop::Height, Prop::Visible, Prop::Enabled, Prop::InitialParent};
    default:
      return {};
  }
}

TEST_P(MapLayout, EveryRecordCarriesTheEntriesOfItsKindOnce) {
  for (const auto& c : GetParam().layout->controls) {
    const auto who = std::string(fw::RecordName(c.record)) + "(" +
                     std::to_string(fw::RecordIndex(c.record)) + ")";
    std::set<Prop> seen;
    for (const auto& e : c.record) {
      // insert reports false for a property already seen, which flags a repeated entry.
      EXPECT_TRUE(seen.insert(e.prop).second) << who << " repeats " << fw::PropName(e.prop);
      // Each entry's value type must be the one fw::TypeOf gives for that property in that kind of
      // control.
      EXPECT_EQ(e.type, fw::TypeOf(e.prop, c.kind)) << who << " " << fw::PropName(e.prop);
    }
    for (Prop p : RequiredEntries(c.kind))
      EXPECT_TRUE(seen.count(p)) << who << " lacks " << fw::PropName(p);
    // Static texts need a text size from 10 to 20; every other kind must carry 0.
    if (c.kind == ControlKind::StaticText) {
      EXPECT_GE(c.textSize, 10.0) << who;
      EXPECT_LE(c.textSize, 20.0) << who;
    } else {
      EXPECT_EQ(c.textSize, 0.0) << who;
    }
  }
}

TEST_P(MapLayout, EveryRecordSurvivesTheByteForm) {
  const auto& layout = *GetParam().layout;
  // Encodes a record to bytes, decodes it as the given kind and requires every entry back in
  // order, with the same property, type, integer, colour and text.
  auto same = [](fw::LayoutRecord record, ControlKind kind) {
    const auto decoded = fw::DecodeRecord(fw::EncodeRecord(record), kind);
    if (decoded.size() != record.size()) return false;
    for (size_t i = 0; i < record.size(); ++i) {
      const auto& a = record[i];
      const auto& b = decoded[i];
      if (a.prop != b.prop || a.type != b.type || a.integer != b.integer || a.colour != b.colour ||
          a.text != b.text)
        return false;
    }
    return true;
  };
  // The window record is decoded as ControlKind::Window, the controls each as their own kind.
  EXPECT_TRUE(same(layout.window, ControlKind::Window));
  for (const auto& c : layout.controls)
    EXPECT_TRUE(same(c.record, c.kind))
        << fw::RecordName(c.record) << "(" << fw::RecordIndex(c.record) << ")";
}

INSTANTIATE_TEST_SUITE_P(PhysicalAndProvincialMaps, MapLayout, testing::ValuesIn(Windows()),
                         WindowName);

// A sample of controls per window: position, size, text and text size.
struct Placed {
  const fw::WindowLayout* layout;
  const char* name;
  int index;  // -1: a single control
  int left, top, width, height;
  std::optional<std::string> text;
  double textSize;
};

// Prints the control as name, or name(index) when it belongs to an array.
void PrintTo(const Placed& p, std::ostream* os) {
  *os << p.name;
  if (p.index >= 0) *os << "(" << p.index << ")";
}

// Builds the test name from the window's name, found by comparing layout pointers in Windows(),
// then the control's name and index; for example JapanWindow_StaticText2_8.
std::string PlacedName(const testing::TestParamInfo<Placed>& info) {
  std::string name;
  for (const auto& w : Windows())
    if (w.layout == info.param.layout) name = w.name;
  name += std::string("_") + info.param.name;
  if (info.param.index >= 0) name += "_" + std::to_string(info.param.index);
  return name;
}

class PlacedControl : public testing::TestWithParam<Placed> {};

TEST_P(PlacedControl, HasItsPlaceTextAndSize) {
  const auto& p = GetParam();
  // An index of -1 is turned into fw::kNoIndex before the lookup.
  const auto* c = FindControl(*p.layout, p.name, p.index < 0 ? fw::kNoIndex : p.index);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Int(c->record, Prop::Left), p.left);
  EXPECT_EQ(Int(c->record, Prop::Top), p.top);
  EXPECT_EQ(Int(c->record, Prop::Width), p.width);
  EXPECT_EQ(Int(c->record, Prop::Height), p.height);
  // The text size is compared exactly with the sample's value.
  EXPECT_EQ(c->textSize, p.textSize);
  if (p.text) {
    ASSERT_NE(Find(c->record, Prop::Text), nullptr);
    EXPECT_EQ(Find(c->record, Prop::Text)->text, *p.text);
  } else {
    EXPECT_EQ(Find(c->record, Prop::Text), nullptr);
  }
}

// Samples are kept as laid out, negative positions included, such as Norway's StaticText2 12 at
// left -28 and the watermarks with a top above 0.
INSTANTIATE_TEST_SUITE_P(
    Samples, PlacedControl,
    testing::Values(
        Placed{&layouts::EuropeGeoWindow, "StaticTextGeo", 20, 688, 491, 161, 24, "Aegean Sea", 12},
        Placed{&layouts::EuropeGeoWindow, "StaticTextGeo", 23, 439, 319, 167, 35, "Bohemian Forest",
               12},
        Placed{&layouts::EuropeGeoWindow, "Watermark", -1, 10, 4, 227, 30, "Made with Geomirra",
               14},
        Placed{&layouts::AsiaGeoWindow, "StaticTextGeo", 0, 36, 501, 53, 38, "Naga Hills", 12},
        Placed{&layouts::AsiaGeoWindow, "AlexTheAsker", -1, 588, 478, 288, 40, "", 16},
        Placed{&layouts::OceaniaGeoWindow, "StaticTextGeo", 19, 317, 520, 212, 24,
               "Great Austrlian Bight", 12},
        Placed{&layouts::OceaniaGeoWindow, "Watermark", -1, 761, 680, 227, 30,
               "Made with Geomirra\u2122", 14},
        Placed{&layouts::SouthGeoWindow, "StaticTextGeo", 12, 446, 446, 73, 27, "Gran Cacho", 12},
        Placed{&layouts::SouthGeoWindow, "RoundRectangle1", -1, 20, 391, 298, 56, std::nullopt, 0},
        Placed{&layouts::AfricaGeoWindow, "StaticTextGeo", 3, 397, 162, 178, 16, "Numbian Desert",
               12},
        Placed{&layouts::AfricaGeoWindow, "StaticTextGeo", 20, 221, 260, 117, 16, "The Sudan", 12},
        Placed{&layouts::NorthAmericaGeoWindow, "StaticTextGeo", 15, 855, 397, 173, 20,
               "North Atlantic Ocean", 12},
        Placed{&layouts::NorthAmericaGeoWindow, "Watermark", -1, 10, 7, 227, 30,
               "Made with Geomirra\u2122", 14},
        Placed{&layouts::MidEastGeoWindow, "StaticTextGeo", 23, 250, 391, 81, 40, "Caspian\rSea",
               12},
        Placed{&layouts::MidEastGeoWindow, "StaticTextGeo", 21, 242, 504, 65, 32, "Persian Gulf",
               11},
        Placed{&layouts::MidEastGeoWindow, "StaticTextCountry2", -1, 105, 437, 57, 37, "", 12},
        Placed{&layouts::MidEastGeoWindow, "Watermark", -1, 612, -5, 229, 30,
               "Made with Geomirra\u2122", 14},
        Placed{&layouts::FranceWindow, "StaticText2", 6, 467, 163, 98, 30,
               "\u2022Ch\u00e2lonsen-Champagne\r\u2022", 11},
        Placed{&layouts::FranceWindow, "StaticText1", 1, 107, 148, 157, 40, "Basse\rNormandie", 14},
        Placed{&layouts::GermanyWindow, "StaticText2", 13, 612, 257, 73, 20, "Hamburg\u2022", 14},
        Placed{&layouts::GermanyWindow, "SmallCountry", 15, 394, 217, 46, 26, "", 12},
        Placed{&layouts::AustraliaWindow, "MainToolbar1", -1, 52, 75, 84, 30, std::nullopt, 0},
        Placed{&layouts::AustraliaWindow, "StaticText1", 7, 597, 446, 203, 15,
               "Australian Capital Territory", 12},
        Placed{&layouts::ItalyWindow, "StaticText6", -1, 54, 295, 100, 20, "Corsica (France)", 12},
        Placed{&layouts::ItalyWindow, "Watermark", -1, 326, -4, 211, 35, "Made with Geomirra", 16},
        Placed{&layouts::Canada, "StaticText2", 4, 138, 470, 87, 18, "Edmonton\u2022\r", 12},
        Placed{&layouts::Canada, "SmallCountry", 12, 702, 503, 35, 20, "", 12},
        Placed{&layouts::USA, "StaticText2", 31, 691, 281, 66, 18, "Columbus\u2022\r\u2022", 11},
        Placed{&layouts::USA, "StaticText1", 42, 940, 181, 93, 20, "Massachusetts", 11},
        Placed{&layouts::USA, "SmallCountry", 47, 1, 513, 131, 78, "", 12},
        Placed{&layouts::SpainWindow, "StaticText1", 0, 64, 59, 56, 20, "Galacia", 14},
        Placed{&layouts::SpainWindow, "Watermark", -1, 418, -3, 211, 35, "Made with Geomirra", 16},
        Placed{&layouts::ChinaWindow, "StaticText2", 26, 826, 675, 87, 15, "\u2022Beijing", 12},
        Placed{&layouts::ChinaWindow, "SmallCountry", 32, 562, 557, 14, 13, "", 12},
        Placed{&layouts::NorwayWindow, "StaticText2", 12, -28, 518, 75, 15, "Bergen\u2022", 12},
        Placed{&layouts::NorwayWindow, "SmallCountry", 18, 1, 1, 161, 135, "", 12},
        Placed{&layouts::SwitzerlandWindow, "StaticText2", 0, 18, 494, 51, 15, "Geneve\u2022", 11},
        Placed{&layouts::SwitzerlandWindow, "StaticText1", 25, 729, 161, 93, 10, "Inner Rhodes",
               12},
        Placed{&layouts::JapanWindow, "StaticText1", 0, 382, 92, 70, 20, "Hokkaid\u014d", 12},
        Placed{&layouts::JapanWindow, "StaticText2", 8, 464, 567, 61, 17, "\u2022Naha", 11},
        Placed{&layouts::BrazilWindow, "StaticText2", 15, 697, 222, 43, 30,
               "\u2022Jo\u00e3o Pessoa", 11},
        Placed{&layouts::BrazilWindow, "MainToolbar1", -1, 827, 590, 84, 30, std::nullopt, 0}),
    PlacedName);

// Names keep their letter case; a look-up by name does not care.
TEST(MapLayoutLookup, NamesMatchWithoutRegardToCase) {
  // The lower-case name still finds Japan's SmallCountry 8, but index 0 does not exist in that
  // array, and Switzerland's places end at 25.
  EXPECT_NE(FindControl(layouts::JapanWindow, "smallcountry", 8), nullptr);
  EXPECT_EQ(FindControl(layouts::JapanWindow, "SmallCountry", 0), nullptr);
  EXPECT_EQ(FindControl(layouts::SwitzerlandWindow, "StaticText1", 26), nullptr);
}

// Japan's place 8 sits inside its hot-spot, which is made first and so lies beneath it.
TEST(MapLayoutLookup, OkinawaLabelsNameTheHotSpotAsTheirParent) {
  // Both of Japan's labels with index 8 are expected to name the same SmallCountry member as their
  // parent.
  for (const char* name : {"StaticText1", "StaticText2"}) {
    const auto* c = FindControl(layouts::JapanWindow, name, 8);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Find(c->record, Prop::InitialParent)->text, "SmallCountry$8");
  }
}

}  // namespace
