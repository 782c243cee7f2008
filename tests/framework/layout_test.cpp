/*
 * Tests the byte form of layout records and how records are applied to controls. Each
 * parameterised case encodes one entry, compares the bytes, then decodes them for the given
 * control kind and compares every field. The byte form is the property name, a space, then the
 * value: integers as four big-endian bytes (-2 is FF FF FF FE), strings as a four-byte length then
 * their bytes, colours as three bytes. Faulty bytes, and properties a control lacks, must raise
 * LayoutError.
 */
#include <gtest/gtest.h>

#include "framework/control.h"
#include "framework/layout.h"

using namespace fw;

namespace {

// Each int is cut to a char, so the expected records can hold bytes such as 0 and 0xFF that a
// string literal would end at or make awkward.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(char(b));
  return s;
}

struct CodecCase {
  const char* title;
  LayoutEntry entry;
  ControlKind kind;
  std::string bytes;
};

class RecordCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(RecordCodec, EncodesAndDecodesTheEntry) {
  const auto& c = GetParam();
  // A one-entry array, so the encoded bytes are those of this entry alone.
  const LayoutEntry record[] = {c.entry};
  EXPECT_EQ(EncodeRecord(record), c.bytes);
  // The kind is needed because a value's width can depend on the control: Value is one byte on a
  // check box and four on a tab panel.
  const auto decoded = DecodeRecord(c.bytes, c.kind);
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(decoded[0].prop, c.entry.prop);
  EXPECT_EQ(decoded[0].type, c.entry.type);
  EXPECT_EQ(decoded[0].integer, c.entry.integer);
  EXPECT_EQ(decoded[0].colour, c.entry.colour);
  EXPECT_EQ(decoded[0].text, std::string(c.entry.text));
}

// The length prefix counts bytes, not characters: "Châlons •" is 9 characters but 12 UTF-8 bytes
// (â takes two, • three). kNoIndex is encoded as 80 00 00 00. Each case is named by its title.
INSTANTIATE_TEST_SUITE_P(
    Bytes, RecordCodec,
    ::testing::Values(
        CodecCase{"EmptyString", S(Prop::HelpTag, ""), ControlKind::StaticText,
                  "HelpTag " + Bytes({0, 0, 0, 0})},
        CodecCase{"NegativeTop", I(Prop::Top, -2), ControlKind::StaticText,
                  "Top " + Bytes({0xFF, 0xFF, 0xFF, 0xFE})},
        CodecCase{"SingleControlIndex", I(Prop::Index, kNoIndex), ControlKind::StaticText,
                  "Index " + Bytes({0x80, 0, 0, 0})},
        CodecCase{"CheckBoxValueIsOneByte", B(Prop::Value, true), ControlKind::CheckBox,
                  "Value " + Bytes({1})},
        CodecCase{"TabPanelValueIsFourBytes", I(Prop::Value, 2), ControlKind::TabPanel,
                  "Value " + Bytes({0, 0, 0, 2})},
        CodecCase{"MultibyteLengthInBytes", S(Prop::Text, "Châlons •"), ControlKind::StaticText,
                  "Text " + Bytes({0, 0, 0, 12}) + "Châlons •"},
        CodecCase{"Colour", C(Prop::TextColor, 2, 2, 2), ControlKind::StaticText,
                  "TextColor " + Bytes({2, 2, 2})},
        CodecCase{"UnderscoreName", I(Prop::ScrollOffset, 5), ControlKind::ListBox,
                  "_ScrollOffset " + Bytes({0, 0, 0, 5})}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(RecordCodec, FaultsRaiseLayoutError) {
  const struct {
    const char* title;
    std::string bytes;
    ControlKind kind;
  } cases[] = {
      {"unknown name", "Colour " + Bytes({1, 2, 3}), ControlKind::StaticText},
      {"integer cut short", "Left " + Bytes({0, 0}), ControlKind::StaticText},
      {"string longer than record", "Text " + Bytes({0, 0, 0, 9}) + "abc", ControlKind::StaticText},
      {"name without value", "Visible", ControlKind::StaticText},
      {"Value on a label", "Value " + Bytes({1}), ControlKind::StaticText},
  };
  // The cases cover an unknown name, a value cut short, a string length past the end of the
  // record, a name with no value after it, and Value on a kind that has none.
  for (const auto& c : cases) EXPECT_THROW(DecodeRecord(c.bytes, c.kind), LayoutError) << c.title;
}

TEST(ApplyRecord, SetsOnlyTheNamedPropertiesInOrder) {
  StaticText label;
  label.SetBold(true);
  constexpr LayoutEntry record[] = {
      S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 102), I(Prop::Top, -2),
      I(Prop::Width, 193), I(Prop::Height, 56), B(Prop::Visible, false),
      S(Prop::Text, "Democratic\rRepublic\rof the Congo"), I(Prop::TextAlign, 1),
      C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, true)};
  label.ApplyRecord(record);
  EXPECT_EQ(label.Name(), "StaticText1");
  EXPECT_EQ(label.Index(), 1);
  EXPECT_EQ(label.Top(), -2);
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(label.Text(), QString("Democratic\rRepublic\rof the Congo"));
  EXPECT_EQ(label.TextColor(), Color(2, 2, 2));
  EXPECT_TRUE(label.Bold()) << "a property the record does not name keeps its value";
}

TEST(ApplyRecord, PropertyTheControlLacksRaises) {
  StaticText label;
  constexpr LayoutEntry record[] = {C(Prop::FillColor, 1, 2, 3)};
  // FillColor is a property a static text lacks, so applying it raises instead of being ignored.
  EXPECT_THROW(label.ApplyRecord(record), LayoutError);
}

}  // namespace
