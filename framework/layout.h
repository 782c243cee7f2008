#pragma once
// Layout records: the design of every window and of every control placed in it,
// compiled in as tables. A record is a run of (property, value) entries applied in
// order to a freshly made window or control. The byte codec at the bottom reads and
// writes the compact byte form of the same records.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/color.h"

namespace fw {

// Every property name a record may carry. The spelling is the record's own
// (ScrollbarVertical on edit fields, ScrollBarVertical on list boxes).
#define FW_LAYOUT_PROPERTIES(X)                                                              \
  X(Name) X(Text) X(Title) X(Caption) X(TextFont) X(HelpTag) X(InitialParent) X(DataSource)  \
  X(DataField) X(TabDefinition) X(ColumnWidths) X(InitialValue) X(Format) X(Mask)            \
  X(Index) X(Left) X(Top) X(Width) X(Height) X(TabIndex) X(TabPanelIndex) X(TextAlign)       \
  X(Alignment) X(BorderWidth) X(OvalWidth) X(OvalHeight) X(X1) X(Y1) X(X2) X(Y2) X(State)    \
  X(Placement) X(MinWidth) X(MinHeight) X(MaxWidth) X(MaxHeight) X(Frame) X(MacProcID)       \
  X(Facing) X(ColumnCount) X(HeadingIndex) X(GridLinesHorizontal) X(GridLinesVertical)       \
  X(DefaultRowHeight) X(ScrollWidth) X(ScrollOffset) X(SelectionType) X(LimitText)           \
  X(ButtonStyle) X(ButtonType) X(Bevel) X(CaptionAlign) X(CaptionPlacement) X(CaptionDelta)  \
  X(IconAlign) X(IconDX) X(IconDY) X(HasMenu) X(MenuValue) X(Mode) X(Period) X(Value)        \
  X(Visible) X(Enabled) X(AutoDeactivate) X(TabStop) X(LockLeft) X(LockTop) X(LockRight)     \
  X(LockBottom) X(Multiline) X(Selectable) X(Transparent) X(Bold) X(Italic) X(Underline)     \
  X(Composite) X(HasBackColor) X(FullScreen) X(MenuBarVisible) X(CloseButton) X(Resizeable)  \
  X(LiveResize) X(MaximizeButton) X(MinimizeButton) X(UseFocusRing) X(AcceptFocus)           \
  X(AcceptTabs) X(EraseBackground) X(DoubleBuffer) X(Border) X(ScrollbarHorizontal)          \
  X(ScrollbarVertical) X(ScrollBarVertical) X(Styled) X(Password) X(ReadOnly) X(Default)     \
  X(Cancel) X(SmallTabs) X(HasHeading) X(Hierarchical) X(EnableDrag) X(EnableDragReorder)    \
  X(RequiresSelection) X(ColumnsResizable) X(AutoHideScrollbars) X(RatingsEditable)          \
  X(TextColor) X(FillColor) X(BorderColor) X(BackColor) X(LineColor)

enum class Prop : uint8_t {
#define FW_ENUM_ENTRY(n) n,
  FW_LAYOUT_PROPERTIES(FW_ENUM_ENTRY)
#undef FW_ENUM_ENTRY
};

// The name a property has in the byte form ("ScrollWidth" is written "_ScrollWidth").
std::string_view PropName(Prop p);
std::optional<Prop> PropFromName(std::string_view name);

enum class ValueType : uint8_t { String, Integer, Boolean, Colour };

// The Index a control outside any control array carries.
inline constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();

// One (property, value) entry of a record. Built with the helpers S, I, B and C so
// the tables read like the records they hold.
struct LayoutEntry {
  Prop prop;
  ValueType type;
  int32_t integer = 0;  // Integer, and Boolean as 0/1
  Color colour{};
  std::string_view text{};  // String, UTF-8; CR (0x0D) is a line break

  constexpr bool boolean() const { return integer != 0; }
  bool operator==(const LayoutEntry&) const = default;
};

constexpr LayoutEntry S(Prop p, std::string_view v) {
  return {p, ValueType::String, 0, {}, v};
}
constexpr LayoutEntry I(Prop p, int32_t v) { return {p, ValueType::Integer, v, {}, {}}; }
constexpr LayoutEntry B(Prop p, bool v) { return {p, ValueType::Boolean, v ? 1 : 0, {}, {}}; }
constexpr LayoutEntry C(Prop p, uint8_t r, uint8_t g, uint8_t b) {
  return {p, ValueType::Colour, 0, Color(r, g, b), {}};
}

using LayoutRecord = std::span<const LayoutEntry>;

// What a record is applied to; the kind decides the type of Value and which names
// the receiver knows.
enum class ControlKind : uint8_t {
  Window,
  StaticText,
  RoundRectangle,
  Line,
  Canvas,
  Toolbar,
  CheckBox,
  RadioButton,
  PushButton,
  BevelButton,
  GroupBox,
  EditField,
  TabPanel,
  ListBox,
  Separator,
  UpDownArrows,
  DisclosureTriangle,
  Timer,
};

// One control of a window's design, in creation (= stacking) order.
struct ControlRecord {
  ControlKind kind;
  // The control's declared class as the window's design names it ("StaticTextCountry",
  // "MainToolbar", "StaticText", ...). The window's factory decides what to make of it.
  std::string_view className;
  // Pixel size of a label's text, applied before the record; 0 keeps the default size.
  double textSize;
  LayoutRecord record;
};

struct WindowLayout {
  LayoutRecord window;
  std::span<const ControlRecord> controls;
};

// A record that cannot be read or applied: an unknown property, a value running
// past the end, a property the receiver does not have.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The type a property has on a receiver of the given kind; throws LayoutError when
// the receiver does not know the name.
ValueType TypeOf(Prop p, ControlKind kind);

// Owning form of a decoded record.
struct DecodedEntry {
  Prop prop;
  ValueType type;
  int32_t integer = 0;
  Color colour{};
  std::string text;
  bool operator==(const DecodedEntry&) const = default;
};

// The compact byte form: name, one blank, value (String: 4-byte big-endian length and
// UTF-8 bytes; Integer: 4 bytes big-endian signed; Boolean: 1 byte; Colour: r, g, b).
std::string EncodeRecord(LayoutRecord record);
std::vector<DecodedEntry> DecodeRecord(std::string_view bytes, ControlKind kind);

// Name and Index of a control record (kNoIndex when it has none).
std::string_view RecordName(LayoutRecord record);
int32_t RecordIndex(LayoutRecord record);

}  // namespace fw
