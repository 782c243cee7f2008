/*
 * Converts layout records to and from their byte form, and answers what a property is called and
 * what type its value has. Names come from the same macro list as the Prop enum, so a Prop's
 * number indexes its spelling. The type of each value is fixed by the property and, for Value, by
 * the receiving control's kind, because the bytes carry no type tag. EncodeRecord writes each
 * entry as name, blank, value. DecodeRecord reads them back through Reader, which throws
 * LayoutError on unknown names and on values that run past the end.
 */
#include "framework/layout.h"

#include <algorithm>
#include <array>

namespace fw {
namespace {

// Built in the enum's order, so kNames[size_t(p)] is the spelling of p.
constexpr std::string_view kNames[] = {
#define FW_NAME_ENTRY(n) #n,
    FW_LAYOUT_PROPERTIES(FW_NAME_ENTRY)
#undef FW_NAME_ENTRY
};

// Types of every property but Value, whose type depends on the control kind (see TypeOf).
ValueType BaseType(Prop p) {
  switch (p) {
    case Prop::Name: case Prop::Text: case Prop::Title: case Prop::Caption:
    case Prop::TextFont: case Prop::HelpTag: case Prop::InitialParent:
    case Prop::DataSource: case Prop::DataField: case Prop::TabDefinition:
    case Prop::ColumnWidths: case Prop::InitialValue: case Prop::Format: case Prop::Mask:
      return ValueType::String;
    case Prop::TextColor: case Prop::FillColor: case Prop::BorderColor:
    case Prop::BackColor: case Prop::LineColor:
      return ValueType::Colour;
    default:
      break;
  }
  // Properties listed from Visible onward are flags; the colour ones after them are caught above.
  // Those before Visible, such as Index or Period, are integers.
  return p >= Prop::Visible ? ValueType::Boolean : ValueType::Integer;
}

// Big-endian two's complement: -1 is written as four 0xFF bytes, 300 as 00 00 01 2C.
void PutInt(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  out.push_back(char(u >> 24));
  out.push_back(char(u >> 16));
  out.push_back(char(u >> 8));
  out.push_back(char(u));
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::string_view Take(size_t n) {
    // Checked as a remaining count so the sum cannot overflow; pos_ never passes the end.
    if (bytes_.size() - pos_ < n) throw LayoutError("layout record: value runs past the end");
    auto s = bytes_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  std::string_view Name() {
    // A name is everything up to the next blank, so no name can contain one.
    const auto blank = bytes_.find(' ', pos_);
    if (blank == std::string_view::npos) throw LayoutError("layout record: name without value");
    auto s = bytes_.substr(pos_, blank - pos_);
    pos_ = blank + 1;
    return s;
  }
  int32_t Int() {
    const auto s = Take(4);
    const uint32_t u = (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
                       (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
    return static_cast<int32_t>(u);
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

std::string_view PropName(Prop p) {
  // Only the two scroll properties differ from their enum spelling in the byte form.
  if (p == Prop::ScrollWidth) return "_ScrollWidth";
  if (p == Prop::ScrollOffset) return "_ScrollOffset";
  return kNames[static_cast<size_t>(p)];
}

std::optional<Prop> PropFromName(std::string_view name) {
  // Compares through PropName, so "_ScrollWidth" is found and plain "ScrollWidth" is not.
  for (size_t i = 0; i < std::size(kNames); ++i) {
    const auto p = static_cast<Prop>(i);
    if (PropName(p) == name) return p;
  }
  return std::nullopt;
}

ValueType TypeOf(Prop p, ControlKind kind) {
  // Value is an integer page on tab panels and a flag on check boxes, radio buttons, bevel buttons
  // and disclosure triangles; any other kind throws.
  if (p == Prop::Value) {
    switch (kind) {
      case ControlKind::TabPanel: return ValueType::Integer;
      case ControlKind::CheckBox: case ControlKind::RadioButton:
      case ControlKind::BevelButton: case ControlKind::DisclosureTriangle:
        return ValueType::Boolean;
      default:
        throw LayoutError("layout record: Value on a control that has none");
    }
  }
  return BaseType(p);
}

std::string EncodeRecord(LayoutRecord record) {
  std::string out;
  for (const auto& e : record) {
    out += PropName(e.prop);
    out.push_back(' ');
    switch (e.type) {
      case ValueType::String:
        PutInt(out, static_cast<int32_t>(e.text.size()));
        out += e.text;
        break;
      case ValueType::Integer: PutInt(out, e.integer); break;
      // Any nonzero integer is written as the byte 1.
      case ValueType::Boolean: out.push_back(e.integer ? 1 : 0); break;
      case ValueType::Colour:
        out.push_back(char(e.colour.r));
        out.push_back(char(e.colour.g));
        out.push_back(char(e.colour.b));
        break;
    }
  }
  return out;
}

std::vector<DecodedEntry> DecodeRecord(std::string_view bytes, ControlKind kind) {
  std::vector<DecodedEntry> out;
  Reader in(bytes);
  while (!in.AtEnd()) {
    const auto name = in.Name();
    const auto prop = PropFromName(name);
    if (!prop) throw LayoutError("layout record: unknown property " + std::string(name));
    // The value's type comes from TypeOf, not from the entry that was encoded, so a record reads
    // back as written only when its entries' types agree with TypeOf for this kind.
    DecodedEntry e{*prop, TypeOf(*prop, kind), 0, {}, {}};
    switch (e.type) {
      case ValueType::String: {
        const int32_t n = in.Int();
        if (n < 0) throw LayoutError("layout record: negative string length");
        e.text = std::string(in.Take(static_cast<size_t>(n)));
        break;
      }
      case ValueType::Integer: e.integer = in.Int(); break;
      // Any nonzero byte reads as true.
      case ValueType::Boolean: e.integer = in.Take(1)[0] != 0 ? 1 : 0; break;
      case ValueType::Colour: {
        const auto c = in.Take(3);
        e.colour = Color(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]));
        break;
      }
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::string_view RecordName(LayoutRecord record) {
  // The first Name entry wins; without one the result is an empty view.
  for (const auto& e : record)
    if (e.prop == Prop::Name) return e.text;
  return {};
}

int32_t RecordIndex(LayoutRecord record) {
  for (const auto& e : record)
    if (e.prop == Prop::Index) return e.integer;
  return kNoIndex;
}

}  // namespace fw
