// The layout tables of the two world maps and the political region maps: window
// records, control counts, control arrays, stacking order and the byte form.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "windows/layouts/layouts.h"

namespace {

using fw::ControlKind;
using fw::ControlRecord;
using fw::LayoutRecord;
using fw::Prop;
using fw::WindowLayout;

// One expected shape per window: the fields feed both the window-record test and the control-count
// test, and the name also labels each generated test.
struct WindowCase {
  const char* name;
  // Points at the layout table itself, so tests read the live data and identity comparisons such
  // as the world-map skip in the question-box test work on addresses.
  const WindowLayout* layout;
  int width, height;
  const char* title;
  bool visible;
  // Total number of control records in the window, single controls and every array member counted
  // alike; for World that is 11 + 11 + 12 array members plus 3 singles, giving 37.
  size_t controls;
};

// Names here must stay letters and digits only, since the suite's name generator turns them into
// test names and gtest rejects other characters in parameter names.
const WindowCase kWindows[] = {
    {"World", &layouts::World, 1024, 584, "Geomirra", true, 37},
    {"WorldPhysical", &layouts::WorldPhysical, 1005, 410, "World - Physical", true, 21},
    {"Northamerica", &layouts::Northamerica, 1023, 595, "North America", true, 17},
    {"Centralamerica", &layouts::Centralamerica, 1024, 528, "Central America", true, 44},
    {"Caribbean", &layouts::Caribbean, 529, 623, "The Caribbean", true, 39},
    {"SouthAmerica", &layouts::SouthAmerica, 484, 688, "South America", true, 34},
    {"Europe", &layouts::Europe, 920, 675, "Europe", false, 108},
    {"Africa", &layouts::Africa, 717, 688, "Africa", true, 132},
    {"Mideast", &layouts::Mideast, 741, 689, "The Middle East", true, 66},
    {"Asia", &layouts::Asia, 686, 663, "        ", true, 47},
    {"Oceania", &layouts::Oceania, 1007, 696, "Oceania", true, 75},
    // The Solar System window has no check box among its controls.
    {"Solar", &layouts::Solar, 915, 613, "The Solar System", true, 26},
};

// gtest finds this overload by argument-dependent look-up and prints only the window name when a
// parameterised test fails.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// Exact, case-sensitive match against the kWindows names; an unknown name throws, which gtest
// reports as a failure of the calling test instead of crashing the run.
const WindowLayout& Window(std::string_view name) {
  for (const auto& w : kWindows)
    if (name == w.name) return *w.layout;
  throw std::logic_error("no window " + std::string(name));
}

// The cast to unsigned char keeps std::tolower defined for bytes above 127, such as those of the
// multibyte texts; non-ASCII bytes pass through unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Linear scan that yields the first entry carrying the property, or null when the record lacks it;
// later duplicates are never reached.
const fw::LayoutEntry* Find(LayoutRecord record, Prop p) {
  for (const auto& e : record)
    if (e.prop == p) return &e;
  return nullptr;
}

// Throws instead of returning a default so a missing property fails the test loudly rather than
// comparing against zero.
int32_t Int(LayoutRecord record, Prop p) {
  const auto* e = Find(record, p);
  if (!e) throw std::logic_error("record without the property");
  return e->integer;
}

// Any non-zero integer counts as true, so the check depends only on how the record stores the flag
// as a number.
bool Bool(LayoutRecord record, Prop p) { return Int(record, p) != 0; }

// Copies the entry's text into a std::string so callers can compare it with a literal or stream
// it.
std::string Text(LayoutRecord record, Prop p) {
  const auto* e = Find(record, p);
  if (!e) throw std::logic_error("record without the property");
  return std::string(e->text);
}

// Position of a control in creation order, found as the window's look-up finds it:
// name without regard to case, and index.
std::optional<size_t> Position(const WindowLayout& w, std::string_view name,
                               int32_t index = fw::kNoIndex) {
  // Scans in creation order and returns the first match, so the result is the control's creation
  // position, which the stacking tests compare.
  for (size_t i = 0; i < w.controls.size(); ++i) {
    const auto& r = w.controls[i].record;
    // Names are compared case-insensitively but the index exactly; the default kNoIndex matches
    // only single controls, never a member of an array.
    if (Lower(fw::RecordName(r)) == Lower(name) && fw::RecordIndex(r) == index) return i;
  }
  return std::nullopt;
}

// Same look-up as Position, but a control that cannot be found throws so the test fails with the
// control's name.
const ControlRecord& Control(const WindowLayout& w, std::string_view name,
                             int32_t index = fw::kNoIndex) {
  const auto pos = Position(w, name, index);
  if (!pos) throw std::logic_error("no control " + std::string(name));
  return w.controls[*pos];
}

// Every test of this fixture runs once per kWindows entry.
class EveryWindow : public testing::TestWithParam<WindowCase> {};

// The lambda names each instance after its window, e.g.
// Political/EveryWindow.HasTheDesignedNumberOfControls/Europe.
INSTANTIATE_TEST_SUITE_P(Political, EveryWindow, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// All windows share one record shape; only width, height, title and the visible flag differ, and
// Europe is the single window whose record says it starts hidden.
TEST_P(EveryWindow, WindowRecordHoldsTheTwentyOneMapWindowEntriesInOrder) {
  const auto& c = GetParam();
  // The order matters: the loop compares position by position, so a correct set of entries in
  // another order still fails.
  const std::vector<fw::LayoutEntry> expected = {
      fw::I(Prop::Placement, 0),         fw::I(Prop::Width, c.width),
      fw::I(Prop::Height, c.height),     fw::I(Prop::MinWidth, 64),
      fw::I(Prop::MinHeight, 64),        fw::I(Prop::MaxWidth, 32000),
      fw::I(Prop::MaxHeight, 32000),     fw::I(Prop::Frame, 0),
      fw::B(Prop::Composite, true),      fw::B(Prop::HasBackColor, false),
      fw::C(Prop::BackColor, 255, 255, 255), fw::S(Prop::Title, c.title),
      fw::B(Prop::Visible, c.visible),   fw::B(Prop::FullScreen, false),
      fw::B(Prop::MenuBarVisible, true), fw::B(Prop::CloseButton, true),
      fw::B(Prop::Resizeable, false),    fw::B(Prop::LiveResize, false),
      fw::B(Prop::MaximizeButton, false), fw::B(Prop::MinimizeButton, true),
      fw::I(Prop::MacProcID, 0),
  };
  const auto& record = c.layout->window;
  // ASSERT rather than EXPECT, because the loop below indexes record by expected's positions and
  // would run past the end on a shorter record.
  ASSERT_EQ(record.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(record[i], expected[i]) << "entry " << i << " (" << fw::PropName(expected[i].prop) << ")";
}

// Counts every control record, so adding or dropping one array member changes the number.
TEST_P(EveryWindow, HasTheDesignedNumberOfControls) {
  EXPECT_EQ(GetParam().layout->controls.size(), GetParam().controls);
}

// Encodes each record to its byte form and decodes it with the control's kind, checking that
// nothing is lost and that each stored type is the one the kind assigns.
TEST_P(EveryWindow, EveryRecordDecodesBackToItsOwnEntries) {
  const auto& w = *GetParam().layout;
  auto roundTrip = [](LayoutRecord record, ControlKind kind) {
    // The kind is passed to the decoder, so the same bytes could decode differently for another
    // kind; the test uses the kind recorded with each control.
    const auto decoded = fw::DecodeRecord(fw::EncodeRecord(record), kind);
    // An ASSERT inside a void lambda returns only from the lambda, so one bad record stops its own
    // comparison while the remaining controls are still checked.
    ASSERT_EQ(decoded.size(), record.size());
    for (size_t i = 0; i < record.size(); ++i) {
      const auto& e = record[i];
      EXPECT_EQ(decoded[i], (fw::DecodedEntry{e.prop, e.type, e.integer, e.colour,
                                              std::string(e.text)}))
          << fw::RecordName(record) << ": " << fw::PropName(e.prop);
      // Ties each entry's declared type to the kind's type table, so a property stored as an
      // integer where the kind expects text fails even if it round-trips.
      EXPECT_EQ(e.type, fw::TypeOf(e.prop, kind)) << fw::PropName(e.prop);
    }
  };
  roundTrip(w.window, ControlKind::Window);
  for (const auto& c : w.controls) roundTrip(c.record, c.kind);
}

// The names each kind of receiver carries; a record holds these and no others.
std::set<Prop> NamesOf(ControlKind kind) {
  // Position and lock properties shared by the kinds built with the helper below; Line and Toolbar
  // list their own sets because they carry no locks.
  const std::set<Prop> position = {Prop::Name, Prop::Index, Prop::Left, Prop::Top, Prop::Width,
                                   Prop::Height, Prop::LockLeft, Prop::LockTop, Prop::LockRight,
                                   Prop::LockBottom, Prop::TabPanelIndex};
  // Copies the shared set and adds the kind's extra names; duplicates between the two lists
  // collapse in the set.
  auto with = [&](std::initializer_list<Prop> more) {
    std::set<Prop> s = position;
    s.insert(more);
    return s;
  };
  switch (kind) {
    case ControlKind::StaticText:
      return with({Prop::TabIndex, Prop::TabStop, Prop::InitialParent, Prop::Visible,
                   Prop::HelpTag, Prop::AutoDeactivate, Prop::Enabled, Prop::Text,
                   Prop::TextAlign, Prop::TextColor, Prop::Multiline, Prop::TextFont, Prop::Bold,
                   Prop::Italic, Prop::Underline, Prop::DataSource, Prop::DataField,
                   Prop::Selectable, Prop::Transparent});
    case ControlKind::RoundRectangle:
      return with({Prop::TabIndex, Prop::Visible, Prop::HelpTag, Prop::AutoDeactivate,
                   Prop::Enabled, Prop::FillColor, Prop::BorderWidth, Prop::BorderColor,
                   Prop::OvalWidth, Prop::OvalHeight, Prop::InitialParent, Prop::TabStop});
    // A line keeps its end points X1, Y1, X2, Y2 besides the box, and has a line colour but no
    // lock properties.
    case ControlKind::Line:
      return {Prop::Name, Prop::Index, Prop::Top, Prop::Left, Prop::Width, Prop::Height,
              Prop::X1, Prop::X2, Prop::Y1, Prop::Y2, Prop::TabPanelIndex, Prop::Visible,
              Prop::BorderWidth, Prop::LineColor, Prop::InitialParent, Prop::TabIndex,
              Prop::TabStop};
    case ControlKind::Canvas:
      return with({Prop::TabIndex, Prop::TabStop, Prop::Visible, Prop::HelpTag,
                   Prop::AutoDeactivate, Prop::Enabled, Prop::UseFocusRing, Prop::AcceptFocus,
                   Prop::AcceptTabs, Prop::EraseBackground, Prop::InitialParent,
                   Prop::DoubleBuffer});
    // The toolbar set allows TabIndex, but a record may still leave it out; the Europe test relies
    // on the toolbar having none.
    case ControlKind::Toolbar:
      return {Prop::Name, Prop::Index, Prop::Left, Prop::Top, Prop::Width, Prop::Height,
              Prop::Visible, Prop::Enabled, Prop::InitialParent, Prop::TabPanelIndex,
              Prop::TabIndex, Prop::TabStop};
    // Any other kind yields an empty set, so every entry of such a record fails the allowed check
    // below.
    default:
      return {};
  }
}

// The allowed set is an upper bound: a record may omit names, but must not hold one outside its
// kind, must not repeat one, and must start with a non-empty Name.
TEST_P(EveryWindow, RecordsCarryOnlyTheirKindsNamesEachOnceAndANameFirst) {
  for (const auto& c : GetParam().layout->controls) {
    const auto allowed = NamesOf(c.kind);
    std::set<Prop> seen;
    // ASSERT, since front() on an empty record would be undefined; an empty record ends the test
    // at once.
    ASSERT_FALSE(c.record.empty());
    EXPECT_EQ(c.record.front().prop, Prop::Name);
    EXPECT_FALSE(fw::RecordName(c.record).empty());
    for (const auto& e : c.record) {
      EXPECT_TRUE(allowed.count(e.prop)) << fw::RecordName(c.record) << " carries "
                                         << fw::PropName(e.prop);
      // std::set::insert reports false in second when the property was already seen, which marks a
      // repeated entry.
      EXPECT_TRUE(seen.insert(e.prop).second) << fw::RecordName(c.record) << " repeats "
                                              << fw::PropName(e.prop);
    }
  }
}

// Text size sits outside the record, on the control, and only labels may set it.
TEST_P(EveryWindow, EveryLabelHasATextSizeAndNothingElseHasOne) {
  for (const auto& c : GetParam().layout->controls) {
    const auto name = fw::RecordName(c.record);
    // Labels must lie in the closed range 10 to 20, so both 10.0 and 20.0 pass; every other kind
    // must hold exactly 0.
    if (c.kind == ControlKind::StaticText) {
      EXPECT_GE(c.textSize, 10.0) << name;
      EXPECT_LE(c.textSize, 20.0) << name;
    } else {
      EXPECT_EQ(c.textSize, 0.0) << name;
    }
  }
}

// A hot-spot takes the clicks where it overlaps a shown label, so it must be created
// after it. The one exception by design is the capital label of French Polynesia.
TEST_P(EveryWindow, HotSpotsLieAboveTheShownLabelsTheyOverlap) {
  const auto& w = *GetParam().layout;
  // Hot-spots are recognised by lower-cased name alone, so any control of these three names counts
  // whatever its class or index.
  auto isHotSpot = [](const ControlRecord& c) {
    const auto n = Lower(fw::RecordName(c.record));
    return n == "smallcountry" || n == "kingsmallcountry" || n == "farislands";
  };
  for (size_t h = 0; h < w.controls.size(); ++h) {
    if (!isHotSpot(w.controls[h])) continue;
    const auto& hot = w.controls[h].record;
    for (size_t l = 0; l < w.controls.size(); ++l) {
      const auto& c = w.controls[l];
      // Only shown labels matter: hidden labels, non-labels and other hot-spots are skipped, and a
      // label with no Visible entry throws.
      if (c.kind != ControlKind::StaticText || isHotSpot(c) || !Bool(c.record, Prop::Visible))
        continue;
      // Half-open rectangle test: boxes that only touch do not overlap. A label at left 10, width
      // 20 ends before 30, so a hot-spot at left 30 fails the second condition.
      const bool overlap =
          Int(c.record, Prop::Left) < Int(hot, Prop::Left) + Int(hot, Prop::Width) &&
          Int(hot, Prop::Left) < Int(c.record, Prop::Left) + Int(c.record, Prop::Width) &&
          Int(c.record, Prop::Top) < Int(hot, Prop::Top) + Int(hot, Prop::Height) &&
          Int(hot, Prop::Top) < Int(c.record, Prop::Top) + Int(c.record, Prop::Height);
      if (!overlap) continue;
      // The exception is pinned to one window, one exact-case name and one index, so no other pair
      // escapes the check.
      const bool exception = std::string(GetParam().name) == "Oceania" &&
                             fw::RecordName(c.record) == "StaticText2" &&
                             fw::RecordIndex(c.record) == 23;
      // For ordinary pairs the label must be created first; for the exception the order must be
      // reversed, so that pair fails if it is ever moved below its hot-spot.
      EXPECT_EQ(l < h, !exception)
          << fw::RecordName(hot) << "(" << fw::RecordIndex(hot) << ") and "
          << fw::RecordName(c.record) << "(" << fw::RecordIndex(c.record) << ")";
    }
  }
}

// ---- control arrays and single controls --------------------------------------

struct Array {
  // Array name as it is looked up; the comparison lower-cases it, so letter case here does not
  // matter.
  const char* name;
  // Class each member must report; compared exactly, letter case included.
  const char* className;
  // Every index the array must have, in any order; an index listed twice collapses into one.
  std::vector<int> indices;
};

// One window's full control inventory: arrays by name and index, plus single controls, which carry
// no index.
struct ControlsCase {
  const char* window;
  std::vector<Array> arrays;
  // Each single is expected under the kNoIndex key.
  std::vector<std::pair<const char*, const char*>> singles;  // name, class
};

// Inclusive on both ends with the extras appended, so Range(0, 10, {12}) gives 0 to 10 then 12,
// twelve values; when from exceeds to only the extras remain.
std::vector<int> Range(int from, int to, std::initializer_list<int> more = {}) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  v.insert(v.end(), more);
  return v;
}

// Shared singles that recur across most region maps.
const std::pair<const char*, const char*> kAlex{"AlexTheAsker", "StaticText"};
const std::pair<const char*, const char*> kWatermark{"Watermark", "StaticText"};
const std::pair<const char*, const char*> kToolbar{"MainToolbar1", "MainToolbar"};
const std::pair<const char*, const char*> kQuestionBox{"RoundRectangle1", "RoundRectangle"};

// Shorthands pairing a single control's name with its class.
std::pair<const char*, const char*> Rect(const char* name) { return {name, "RoundRectangle"}; }
std::pair<const char*, const char*> Label(const char* name) { return {name, "StaticText"}; }

// Together with kWindows these counts must agree: World's arrays give 11 + 11 + 12 members plus
// three singles, the 37 expected there.
const ControlsCase kControls[] = {
    {"World",
     {{"RoundRectangle1", "RoundRectangle", Range(0, 10)},
      {"StaticText1", "StaticText", Range(0, 10)},
      {"StaticText2", "StaticText", Range(0, 10, {12})}},
     {Label("StaticText12"), kWatermark, kToolbar}},
    {"WorldPhysical",
     {{"RoundRectangle1", "RoundRectangle", Range(3, 9, {0})},
      {"StaticText1", "StaticText", Range(0, 9)}},
     {kWatermark, Label("StaticText12"), kToolbar}},
    {"Northamerica",
     {{"RoundRectangleLink", "RoundRectangle", {0, 1}},
      {"StaticText1", "StaticTextCountry", Range(0, 3)},
      {"StaticText2", "StaticTextCity", Range(0, 3)},
      {"SmallCountry", "TinyCountry", {3}}},
     {kQuestionBox, Rect("RoundRectangle3"), kAlex, kWatermark, Label("LinkToCentralAmerica"),
      kToolbar}},
    {"Centralamerica",
     {{"StaticText2", "StaticTextCity", Range(0, 13)},
      {"StaticText1", "StaticTextCountry", Range(0, 13)},
      {"SmallCountry", "KingTinyCountry", {9, 12, 13}}},
     {kQuestionBox, Rect("RoundRectangle2"), Rect("RoundRectangle3"), Rect("RoundRectangle4"),
      kAlex, kWatermark, Label("TovanText"), Label("LinkToNorth"), Label("LinkToSouth"),
      Label("LinkToCarribean"), {"TovanIsland", "Canvas"}, {"TovanCity", "StaticTextCity"},
      kToolbar}},
    {"Caribbean",
     {{"StaticText1", "StaticTextCountry", Range(0, 13)},
      {"KingSmallCountry", "KingTinyCountry", Range(0, 13)},
      {"FarIslands", "KingTinyCountry", {13}},
      {"StaticText2", "StaticText", {0, 1, 12, 13}}},
     {kQuestionBox, Rect("RoundRectangle2"), kAlex, kWatermark, Label("LinkToSouth"), kToolbar}},
    {"SouthAmerica",
     {{"statictext1", "StaticTextCountry", Range(0, 13)},
      {"StaticText2", "StaticTextCity", Range(0, 13)},
      {"SmallCountry", "TinyCountry", {13}}},
     {kQuestionBox, Rect("RoundRectangleLink"), kAlex, kWatermark, kToolbar}},
    {"Europe",
     {{"StaticText2", "StaticTextCity", Range(0, 44)},
      {"RoundRectangleLink", "RoundRectangle", {6, 7, 10, 11, 12, 37}},
      {"StaticText1", "StaticTextCountry", Range(0, 44)},
      {"KingSmallCountry", "KingTinyCountry", {5, 39, 40, 43}},
      {"SmallCountry", "TinyCountry", {3, 38, 41, 42}}},
     {kQuestionBox, kAlex, kWatermark, kToolbar}},
    {"Africa",
     {{"StaticText2", "StaticTextCity", Range(0, 54)},
      {"StaticText1", "StaticTextCountry", Range(0, 54)},
      {"SmallCountry", "TinyCountry", Range(49, 54, {4, 5, 11, 31, 38, 44, 45, 47})},
      {"KingSmallCountry", "KingTinyCountry", {25}}},
     {kQuestionBox, Rect("RoundRectangle2"), kAlex, kWatermark, Label("LinkToMidEast"),
      {"Line2", "Line"}, kToolbar}},
    {"Mideast",
     {{"StaticText1", "StaticTextCountry", Range(0, 25)},
      {"StaticText2", "StaticTextCity", Range(0, 25)},
      {"SmallCountry", "TinyCountry", {5, 7, 25}},
      {"KingSmallCountry", "KingTinyCountry", {11}}},
     {kQuestionBox, Rect("RoundRectangle2"), Rect("RoundRectangle3"), Rect("RoundRectangle4"),
      kAlex, kWatermark, Label("LinkToAsia"), Label("LinkToAfrica"), Label("LinkToEurope"),
      kToolbar}},
    {"Asia",
     {{"RoundRectangleLink", "RoundRectangle", {2, 5}},
      {"StaticText1", "StaticTextCountry", Range(0, 17)},
      {"StaticText2", "StaticTextCity", Range(0, 17)},
      {"SmallCountry", "TinyCountry", {13, 16, 17}}},
     {kQuestionBox, Rect("RoundRectangle2"), kAlex, kWatermark, Label("LinkToMidEast"),
      kToolbar}},
    {"Oceania",
     {{"RoundRectangleLink", "RoundRectangle", {4}},
      {"StaticText1", "StaticTextCountry", Range(0, 23)},
      {"StaticText2", "StaticTextCity", Range(0, 23)},
      {"SmallCountry", "TinyCountry", Range(7, 23, {2})},
      {"KingSmallCountry", "KingTinyCountry", {6}},
      {"EasterEgg", "StaticText", {4}}},
     {kQuestionBox, Rect("RoundRectangle3"), kAlex, kWatermark, Label("LinkToAsia"), kToolbar}},
    {"Solar",
     {{"StaticText1", "StaticTextCountry", Range(0, 9)},
      {"SmallCountry", "KingTinyCountry", Range(0, 9)},
      {"StaticText2", "StaticText", {0, 1}}},
     {kQuestionBox, kAlex, kWatermark, kToolbar}},
};

// Prints the window name when a WindowControls case fails.
void PrintTo(const ControlsCase& c, std::ostream* os) { *os << c.window; }

class WindowControls : public testing::TestWithParam<ControlsCase> {};

// Names each instance after its window, as for EveryWindow.
INSTANTIATE_TEST_SUITE_P(Political, WindowControls, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.window); });

// Builds the same name-to-index-to-class map from the layout and from the design tables and
// compares the two whole, so an extra, missing or reclassed control each fails.
TEST_P(WindowControls, ArraysAndSingleControlsAreExactlyTheDesignedOnes) {
  const auto& w = Window(GetParam().window);
  // name (lower case) -> index -> class; kNoIndex for single controls
  std::map<std::string, std::map<int32_t, std::string>> actual, expected;
  for (const auto& c : w.controls) {
    const auto name = Lower(fw::RecordName(c.record));
    const auto index = fw::RecordIndex(c.record);
    // emplace returns false when the lower-cased name and index are already present, which catches
    // two controls that differ only in letter case.
    EXPECT_TRUE(actual[name].emplace(index, std::string(c.className)).second)
        << "two controls " << name << "(" << index << ")";
  }
  // Later entries overwrite earlier ones under the same key, so the design tables must not list
  // one control twice.
  for (const auto& a : GetParam().arrays)
    for (int i : a.indices) expected[Lower(a.name)][i] = a.className;
  // Singles go under kNoIndex, the same key RecordIndex gives a control with no index.
  for (const auto& [name, cls] : GetParam().singles) expected[Lower(name)][fw::kNoIndex] = cls;
  // std::map equality compares keys and values in order, so the whole inventory is checked at
  // once.
  EXPECT_EQ(actual, expected);
}

// ---- the byte form ------------------------------------------------------------

TEST(WorldRecords, RegionLabelOneEncodesToItsWorkedExample) {
  // Member 1 of the StaticText1 array on the World map.
  const auto& label = Control(layouts::World, "StaticText1", 1);
  const auto bytes = fw::EncodeRecord(label.record);
  // Pins the total encoded size, so any change to an entry's length or count shows up here.
  EXPECT_EQ(bytes.size(), 375u);
  const std::vector<Prop> order = {
      Prop::Name, Prop::Index, Prop::Left, Prop::Top, Prop::Width, Prop::Height, Prop::LockLeft,
      Prop::LockTop, Prop::LockRight, Prop::LockBottom, Prop::TabPanelIndex, Prop::TabIndex,
      Prop::TabStop, Prop::InitialParent, Prop::Visible, Prop::HelpTag, Prop::AutoDeactivate,
      Prop::Enabled, Prop::Text, Prop::TextAlign, Prop::TextColor, Prop::Multiline,
      Prop::Selectable, Prop::Transparent, Prop::TextFont, Prop::Bold, Prop::Italic,
      Prop::Underline, Prop::DataSource, Prop::DataField};
  std::vector<Prop> props;
  for (const auto& e : label.record) props.push_back(e.prop);
  EXPECT_EQ(props, order);
  // Twenty bytes: "Name " is five, then four bytes whose last is 0x0b, eleven, the length of the
  // eleven-letter name that follows; the explicit length keeps the NUL bytes inside the string.
  EXPECT_EQ(bytes.substr(0, 20), std::string("Name \0\0\0\x0bStaticText1", 20));
  EXPECT_EQ(Int(label.record, Prop::TabIndex), 10);
  EXPECT_EQ(Text(label.record, Prop::Text), "Central America");
  // The text size lives on the control, not in the record, so it is checked apart from the bytes.
  EXPECT_EQ(label.textSize, 15.0);
}

// Each entry is its property name, a space, then four bytes; an integer is written high byte
// first.
TEST(WorldRecords, WindowRecordEncodesSizeTitleAndEndsWithMacProcID) {
  const auto bytes = fw::EncodeRecord(layouts::World.window);
  // The literal holds NUL bytes, so its length is given explicitly; each term is a name with its
  // space plus four value bytes, e.g. width 1024 gives 00 00 04 00 and height 584 gives 00 00 02
  // 48.
  const std::string start("Placement \0\0\0\0Width \0\0\x04\0Height \0\0\x02\x48MinWidth \0\0\0\x40",
                          10 + 4 + 6 + 4 + 7 + 4 + 9 + 4);
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  // Eighteen bytes: "Title " is six, four bytes ending in 0x08, then the eight letters of the
  // title.
  EXPECT_NE(bytes.find(std::string("Title \0\0\0\x08Geomirra", 18)), std::string::npos);
  // The last fourteen bytes are "MacProcID " and four zero bytes, so MacProcID must stay the final
  // entry with value 0.
  EXPECT_EQ(bytes.substr(bytes.size() - 14), std::string("MacProcID \0\0\0\0", 14));
}

// StaticText12 on the World map is a single control, so its index is the no-index value.
TEST(WorldRecords, SingleControlsCarryTheNoIndexBytes) {
  const auto bytes = fw::EncodeRecord(Control(layouts::World, "StaticText12").record);
  // A single control's Index entry carries the value bytes 80 00 00 00.
  EXPECT_NE(bytes.find(std::string("Index \x80\0\0\0", 10)), std::string::npos);
}

// ---- design values, sampled per window -----------------------------------------

struct Placed {
  // Window name as spelled in kWindows.
  const char* window;
  // Control name in its registered letter case, since the test also compares it exactly.
  const char* name;
  // Array index, or kSingle for a single control.
  int32_t index;
  // Expected Left, Top, Width and Height entries; negative values are allowed and appear for
  // controls placed off the window.
  int left, top, width, height;
};

// Readable alias for the index that single controls carry.
constexpr int32_t kSingle = fw::kNoIndex;

// A sample per window; several entries lie partly or wholly off the window, and Africa's Line2 has
// a negative height.
const Placed kPlaced[] = {
    {"World", "StaticText1", 9, 6, -2, 173, 49},
    {"World", "RoundRectangle1", 10, 367, 458, 330, 28},
    {"World", "StaticText2", 12, 351, 609, 200, 15},
    {"World", "StaticText12", kSingle, 521, 8, 487, 20},
    {"WorldPhysical", "StaticText1", 1, -103, 248, 81, 53},
    {"WorldPhysical", "RoundRectangle1", 9, 435, 360, 215, 28},
    {"Northamerica", "StaticText2", 3, 734, 496, 89, 20},
    {"Northamerica", "LinkToCentralAmerica", kSingle, 268, 554, 183, 27},
    {"Centralamerica", "StaticText1", 11, 730, 273, 101, 33},
    {"Centralamerica", "StaticText2", 13, 746, 552, 112, 15},
    {"Centralamerica", "TovanIsland", kSingle, 433, 192, 29, 28},
    {"Caribbean", "KingSmallCountry", 12, 289, 498, 95, 88},
    {"Caribbean", "Watermark", kSingle, 335, -1, 194, 35},
    {"SouthAmerica", "statictext1", 12, 19, 201, 76, 20},
    {"SouthAmerica", "RoundRectangleLink", kSingle, 267, 216, 81, 22},
    {"Europe", "StaticText2", 5, -119, 448, 78, 19},
    {"Europe", "KingSmallCountry", 43, 461, 531, 21, 15},
    {"Europe", "RoundRectangleLink", 37, 384, 112, 78, 18},
    {"Africa", "StaticText1", 29, 409, 335, 92, 46},
    {"Africa", "Line2", kSingle, 163, 342, 14, -30},
    {"Africa", "SmallCountry", 54, 3, 203, 42, 29},
    {"Mideast", "StaticText2", 11, -122, 409, 46, 20},
    {"Mideast", "SmallCountry", 25, 342, 445, 10, 20},
    {"Asia", "MainToolbar1", kSingle, -42, 666, 84, 30},
    {"Asia", "SmallCountry", 17, 54, 628, 52, 53},
    {"Oceania", "EasterEgg", 4, 327, 621, 48, 38},
    {"Oceania", "StaticText2", 6, -80, 360, 64, 20},
    {"Solar", "SmallCountry", 0, -16, -40, 157, 543},
    {"Solar", "StaticText1", 9, 824, -1, 79, 26},
};

// Prints window, name and index, since the default test names are only numbers.
void PrintTo(const Placed& p, std::ostream* os) {
  *os << p.window << " " << p.name << "(" << p.index << ")";
}

// One test per sampled control.
class Placement : public testing::TestWithParam<Placed> {};

// No name generator, so instances are numbered in table order.
INSTANTIATE_TEST_SUITE_P(Political, Placement, testing::ValuesIn(kPlaced));

// Control is looked up case-insensitively, which is why the last check adds the exact-case name
// comparison.
TEST_P(Placement, ControlStandsWhereItsDesignPutsIt) {
  const auto& p = GetParam();
  const auto& r = Control(Window(p.window), p.name, p.index).record;
  EXPECT_EQ(Int(r, Prop::Left), p.left);
  EXPECT_EQ(Int(r, Prop::Top), p.top);
  EXPECT_EQ(Int(r, Prop::Width), p.width);
  EXPECT_EQ(Int(r, Prop::Height), p.height);
  EXPECT_EQ(fw::RecordName(r), p.name);  // the name as registered, letter case included
}

// Parked labels exist so that the map controller finds them, but lie wholly outside
// the content area so that nothing of them is ever seen.
struct Parked {
  // Window name as spelled in kWindows.
  const char* window;
  const char* name;
  int32_t index;
};

// Several of these also appear in kPlaced, e.g. Europe StaticText2(5) at left -119, width 78,
// whose right edge at -41 is left of the window.
const Parked kParked[] = {
    {"World", "StaticText1", 2},    {"World", "StaticText2", 0},   {"World", "StaticText2", 10},
    {"World", "StaticText2", 12},   {"WorldPhysical", "StaticText1", 2},
    {"Europe", "StaticText2", 5},   {"Europe", "StaticText2", 39}, {"Europe", "StaticText2", 40},
    {"Europe", "StaticText2", 43},  {"Africa", "StaticText2", 1},  {"Africa", "StaticText2", 25},
    {"Mideast", "StaticText2", 11}, {"Oceania", "StaticText2", 6},
    {"Centralamerica", "StaticText2", 13}, {"Caribbean", "StaticText2", 0},
    {"Caribbean", "StaticText2", 13}, {"Solar", "StaticText2", 0}, {"Solar", "StaticText2", 1},
};

void PrintTo(const Parked& p, std::ostream* os) {
  *os << p.window << " " << p.name << "(" << p.index << ")";
}

class ParkedLabel : public testing::TestWithParam<Parked> {};

INSTANTIATE_TEST_SUITE_P(Political, ParkedLabel, testing::ValuesIn(kParked));

// The window's own Width and Height entries bound the content area.
TEST_P(ParkedLabel, LiesWhollyOutsideTheContentArea) {
  const auto& w = Window(GetParam().window);
  const auto& r = Control(w, GetParam().name, GetParam().index).record;
  const int width = Int(w.window, Prop::Width), height = Int(w.window, Prop::Height);
  const int l = Int(r, Prop::Left), t = Int(r, Prop::Top);
  // A control counts as outside when its right edge is at or left of 0, its bottom at or above 0,
  // or it starts at or beyond the far edge; World StaticText2(12) at top 609 in a 584-high window
  // passes by the last rule.
  const bool outside = l + Int(r, Prop::Width) <= 0 || t + Int(r, Prop::Height) <= 0 ||
                       l >= width || t >= height;
  EXPECT_TRUE(outside) << l << ", " << t;
}

// The stacking order: a rectangle lies under the label drawn on it.
struct Beneath {
  // Window name as spelled in kWindows.
  const char* window;
  // Control that must be created first, usually the rectangle, though any lower control fits, such
  // as Africa's StaticText2(9) below Line2.
  const char* rectangle;
  int32_t rectangleIndex;
  const char* label;
  int32_t labelIndex;
};

// Single controls on both sides use kSingle, so Position matches only the control without an
// index.
const Beneath kBeneath[] = {
    {"World", "RoundRectangle1", 0, "StaticText1", 0},
    {"World", "RoundRectangle1", 1, "StaticText1", 1},
    {"World", "RoundRectangle1", 10, "StaticText1", 10},
    {"WorldPhysical", "RoundRectangle1", 6, "StaticText1", 6},
    {"WorldPhysical", "RoundRectangle1", 9, "StaticText1", 9},
    {"Northamerica", "RoundRectangleLink", 0, "StaticText1", 0},
    {"Northamerica", "RoundRectangleLink", 1, "StaticText1", 1},
    {"Northamerica", "RoundRectangle3", kSingle, "LinkToCentralAmerica", kSingle},
    {"Centralamerica", "RoundRectangle3", kSingle, "LinkToNorth", kSingle},
    {"Centralamerica", "RoundRectangle2", kSingle, "LinkToSouth", kSingle},
    {"Centralamerica", "RoundRectangle4", kSingle, "LinkToCarribean", kSingle},
    {"Centralamerica", "TovanIsland", kSingle, "TovanCity", kSingle},
    {"Caribbean", "RoundRectangle2", kSingle, "LinkToSouth", kSingle},
    {"SouthAmerica", "RoundRectangleLink", kSingle, "StaticText1", 0},
    {"Europe", "RoundRectangleLink", 6, "StaticText1", 6},
    {"Europe", "RoundRectangleLink", 7, "StaticText1", 7},
    {"Europe", "RoundRectangleLink", 37, "StaticText1", 37},
    {"Africa", "RoundRectangle2", kSingle, "LinkToMidEast", kSingle},
    {"Africa", "StaticText2", 9, "Line2", kSingle},
    {"Mideast", "RoundRectangle2", kSingle, "LinkToAsia", kSingle},
    {"Mideast", "RoundRectangle3", kSingle, "LinkToAfrica", kSingle},
    {"Mideast", "RoundRectangle4", kSingle, "LinkToEurope", kSingle},
    {"Asia", "RoundRectangleLink", 2, "StaticText1", 2},
    {"Asia", "RoundRectangleLink", 5, "StaticText1", 5},
    {"Asia", "RoundRectangle2", kSingle, "LinkToMidEast", kSingle},
    {"Oceania", "RoundRectangleLink", 4, "StaticText1", 4},
    {"Oceania", "RoundRectangle3", kSingle, "LinkToAsia", kSingle},
};

void PrintTo(const Beneath& p, std::ostream* os) {
  *os << p.window << " " << p.rectangle << " under " << p.label;
}

class Stacking : public testing::TestWithParam<Beneath> {};

INSTANTIATE_TEST_SUITE_P(Political, Stacking, testing::ValuesIn(kBeneath));

// A control created earlier lies lower in the stacking order, so creation position alone decides
// what is drawn on top.
TEST_P(Stacking, LowerControlIsCreatedFirst) {
  const auto& p = GetParam();
  const auto& w = Window(p.window);
  const auto lower = Position(w, p.rectangle, p.rectangleIndex);
  const auto upper = Position(w, p.label, p.labelIndex);
  // ASSERT so a misspelled name fails here instead of dereferencing an empty optional.
  ASSERT_TRUE(lower && upper);
  EXPECT_LT(*lower, *upper);
}

// In each region map the single AlexTheAsker must be created directly after the single
// RoundRectangle1.
TEST(QuestionBox, TheQuestionLabelComesRightAfterItsBoxInEveryRegionMap) {
  for (const auto& c : kWindows) {
    // Both world maps are skipped: there RoundRectangle1 is an array with no single of that name,
    // and neither has AlexTheAsker, so the look-ups below would fail.
    if (c.layout == &layouts::World || c.layout == &layouts::WorldPhysical) continue;
    const auto box = Position(*c.layout, "RoundRectangle1");
    const auto label = Position(*c.layout, "AlexTheAsker");
    ASSERT_TRUE(box && label) << c.name;
    // Exactly one apart, so no other control may be created between the box and its label.
    EXPECT_EQ(*label, *box + 1) << c.name;
  }
}

// ---- texts ------------------------------------------------------------------------

struct Texted {
  // Window name as spelled in kWindows.
  const char* window;
  const char* name;
  int32_t index;
  // Text property to read, Text, HelpTag, Name or InitialParent; it must be a text entry, for the
  // helper reads the text field.
  Prop prop;
  const char* text;
};

// Strings must match exactly, including carriage returns, leading and trailing spaces and
// non-ASCII characters.
const Texted kTexts[] = {
    {"Europe", "StaticText2", 6, Prop::Text, "Paris•"},
    {"Europe", "StaticText2", 6, Prop::HelpTag, "Latitude : 48°.50' North\rLongitude 02°.20' East"},
    {"Europe", "StaticText2", 13, Prop::HelpTag, "Latitude : 48°.12' North, Longitude 16°.22' East"},
    {"Europe", "StaticText2", 35, Prop::HelpTag, "Latitude:  60°.15˚ North, \rLongitude 25°.03' East"},
    {"Europe", "StaticText1", 38, Prop::Name, "Statictext1"},
    {"Europe", "StaticText2", 41, Prop::Name, "Statictext2"},
    {"Europe", "StaticText1", 0, Prop::HelpTag, " "},
    {"Africa", "StaticText1", 29, Prop::Text, "Democratic\rRepublic\rof the Congo"},
    {"Africa", "StaticText2", 12, Prop::Text, "•Porto-\rNovo"},
    {"Africa", "StaticText2", 4, Prop::HelpTag, "Latitude: 13°28' North\rLongitude: 06°34' West\r"},
    {"Africa", "Line2", kSingle, Prop::InitialParent, "StaticText2$9"},
    {"SouthAmerica", "StaticText2", 4, Prop::HelpTag,
     "Latitude: 34°20' South\rLongitude: 58°30' West\r"},
    {"SouthAmerica", "AlexTheAsker", kSingle, Prop::Text, "Where is Brazil?"},
    {"SouthAmerica", "StaticText1", 0, Prop::Name, "StaticText1"},
    {"Northamerica", "StaticText2", 0, Prop::Text, "• Washington DC"},
    {"Centralamerica", "StaticText2", 10, Prop::Text, "Port-au-Prince •"},
    {"Centralamerica", "TovanCity", kSingle, Prop::Text, "Leninsville•"},
    {"Caribbean", "StaticText2", 1, Prop::Text, "Barbados"},
    {"Caribbean", "KingSmallCountry", 3, Prop::Text, " "},
    {"Mideast", "StaticText2", 12, Prop::HelpTag, "Latitude: 24° 39', North. \rLongitude: 46° 44', East"},
    {"Mideast", "StaticText2", 1, Prop::Text, "Tblisi•"},
    {"Asia", "StaticText2", 1, Prop::HelpTag,
     "Latitude: 47°54' North         \rLongitude: 106° 52' East\r"},
    {"Oceania", "StaticText2", 3, Prop::Text, "Port Moresby•"},
    {"Oceania", "StaticText2", 2, Prop::HelpTag, "Latitude: 14°35' South\rLongitude: 120°59 East\r"},
    {"WorldPhysical", "StaticText12", kSingle, Prop::Text, "Click on Europe to Begin..."},
    {"World", "StaticText1", 9, Prop::Text, "The Solar System..."},
    {"World", "Watermark", kSingle, Prop::Text, "Made with Geomirra"},
    {"Solar", "StaticText1", 0, Prop::Text, "The Sun"},
};

void PrintTo(const Texted& p, std::ostream* os) {
  *os << p.window << " " << p.name << "(" << p.index << ") " << fw::PropName(p.prop);
}

class DesignText : public testing::TestWithParam<Texted> {};

INSTANTIATE_TEST_SUITE_P(Political, DesignText, testing::ValuesIn(kTexts));

// Compares the stored text against the table entry as raw bytes.
TEST_P(DesignText, IsKeptByteForByte) {
  const auto& p = GetParam();
  // The Name property returns the registered letter case, e.g. Statictext1 for Europe member 38,
  // though the look-up ignores case.
  EXPECT_EQ(Text(Control(Window(p.window), p.name, p.index).record, p.prop), p.text);
}

// Text lengths in the byte form count bytes, not characters.
TEST(DesignText, MultibyteTextsKeepTheirByteLength) {
  const auto bytes = fw::EncodeRecord(Control(layouts::Europe, "StaticText2", 6).record);
  // "Paris•": five letters and the three bytes of U+2022
  EXPECT_NE(bytes.find(std::string("Text \0\0\0\x08Paris\xE2\x80\xA2", 17)), std::string::npos);
}

// ---- numbers the map controller and the label classes rely on ----------------------

TEST(EuropeRecords, TabIndexCountsTheDirectChildrenInCreationOrder) {
  // The values pin the tab order fields the map controller and label classes read, per control.
  const auto& w = layouts::Europe;
  EXPECT_EQ(Int(Control(w, "StaticText2", 11).record, Prop::TabIndex), 0);
  EXPECT_EQ(Int(Control(w, "RoundRectangle1").record, Prop::TabIndex), 80);
  // AlexTheAsker, whose parent is RoundRectangle1, has 0 while RoundRectangle1 itself has 80, so
  // its numbering starts anew under that parent.
  EXPECT_EQ(Int(Control(w, "AlexTheAsker").record, Prop::TabIndex), 0);
  EXPECT_EQ(Int(Control(w, "StaticText2", 38).record, Prop::TabIndex), 81);
  EXPECT_EQ(Int(Control(w, "StaticText2", 44).record, Prop::TabIndex), 105);
  // The toolbar record carries no TabIndex entry at all, which the Int helper would report as an
  // error.
  EXPECT_EQ(Find(Control(w, "MainToolbar1").record, Prop::TabIndex), nullptr);
  EXPECT_EQ(Text(Control(w, "AlexTheAsker").record, Prop::InitialParent), "RoundRectangle1");
}

// Bold flags are read only from members of the StaticText1 array, matched case-insensitively.
TEST(EuropeRecords, OnlyTheLinkCountriesAreBold) {
  std::set<int32_t> bold;
  // A StaticText1 record without a Bold entry throws and fails the test.
  for (const auto& c : layouts::Europe.controls)
    if (Lower(fw::RecordName(c.record)) == "statictext1" && Bool(c.record, Prop::Bold))
      bold.insert(fw::RecordIndex(c.record));
  // The set equals the RoundRectangleLink indices listed for Europe in kControls, so each bold
  // country is one with a link rectangle.
  EXPECT_EQ(bold, (std::set<int32_t>{6, 7, 10, 11, 12, 37}));
}

// The line's end points agree with its box in kPlaced: X1, Y1 equal left 163, top 342, and X2 - X1
// = 14, Y2 - Y1 = -30 give width and height.
TEST(AfricaRecords, LeaderLineJoinsCapitalNineToItsPlace) {
  const auto& r = Control(layouts::Africa, "Line2").record;
  EXPECT_EQ(Int(r, Prop::X1), 163);
  EXPECT_EQ(Int(r, Prop::Y1), 342);
  EXPECT_EQ(Int(r, Prop::X2), 177);
  EXPECT_EQ(Int(r, Prop::Y2), 312);
  // Colours compare as whole colour values, not as separate channels.
  EXPECT_EQ(Find(r, Prop::LineColor)->colour, fw::Color(0xA7, 0xA7, 0xA7));
  EXPECT_EQ(Int(r, Prop::BorderWidth), 1);
}

// Both rules run over every label in Africa; names are compared in exact case here.
TEST(AfricaRecords, OnlyCapitalOneIsDisabledAndOnlyPlaceTwentyTwoStaysActive) {
  for (const auto& c : layouts::Africa.controls) {
    const auto name = fw::RecordName(c.record);
    const auto index = fw::RecordIndex(c.record);
    if (c.kind != ControlKind::StaticText) continue;
    // Enabled must be false for StaticText2(1) alone, and AutoDeactivate false for StaticText1(22)
    // alone; every other label must have both true.
    EXPECT_EQ(Bool(c.record, Prop::Enabled), !(name == "StaticText2" && index == 1));
    EXPECT_EQ(Bool(c.record, Prop::AutoDeactivate), !(name == "StaticText1" && index == 22));
  }
}

// Each is a single control, so the default kNoIndex look-up applies, and both flags must be false
// for all three.
TEST(CentralamericaRecords, TheHiddenIslandIsHiddenAndDisabled) {
  for (const char* name : {"TovanIsland", "TovanText", "TovanCity"}) {
    const auto& r = Control(layouts::Centralamerica, name).record;
    EXPECT_FALSE(Bool(r, Prop::Visible)) << name;
    EXPECT_FALSE(Bool(r, Prop::Enabled)) << name;
  }
}

}  // namespace
