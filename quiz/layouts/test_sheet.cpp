// The test set-up sheet: kinds, Go, and the options below the fold.
// Generated data, in creation order.

#include "quiz/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// The 339 height is the sheet with its options open. Test::Event_Open hard-codes SmallNumber 182
// and BigNumber 339, centres the sheet by this design size, then sets the height to 182, which
// leaves every control whose top is 187 or more below the bottom edge. DisclosureTriangle1_Action
// resizes only from a height exactly equal to one of the two, so a change here must be matched
// there.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 2), I(Prop::Width, 182), I(Prop::Height, 339), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 8), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "Test"), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, false), B(Prop::LiveResize, false), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// Test::BindControl attaches handlers by comparing these Name strings, so a renamed control is
// created with no handler. At 14+86=100 this is the wider of the first column at design size.
constexpr fw::LayoutEntry kRadioButton2[] = {
    S(Prop::Name, "RadioButton2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 14),
    I(Prop::Top, 50), I(Prop::Width, 86), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Cities"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// The only kind ticked by design. PushButton1_Action also ticks it when no kind is ticked and the
// physical view is off. It is created after Cities although it sits above it (top 10 against 50).
constexpr fw::LayoutEntry kRadioButton1[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 14),
    I(Prop::Top, 10), I(Prop::Width, 80), I(Prop::Height, 35), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Countries"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, true),
};

// Left 103 is only a floor: FitToWords moves Flags and Terrain to the larger of 103 and the first
// column's right edge plus 4. At design widths that edge is 100, so both move to 104.
constexpr fw::LayoutEntry kRadioButtonFlags[] = {
    S(Prop::Name, "RadioButtonFlags"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 103),
    I(Prop::Top, 10), I(Prop::Width, 80), I(Prop::Height, 35), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Flags"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// BindControl gives it no handler. PushButton1_Action makes Terrain the kind whenever Countries,
// Cities and Flags are all unticked, whatever this button holds.
constexpr fw::LayoutEntry kRadioButtonTerrain[] = {
    S(Prop::Name, "RadioButtonTerrain"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 103),
    I(Prop::Top, 42), I(Prop::Width, 80), I(Prop::Height, 35), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Terrain"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// A click here flips the triangle's value through StaticText2_MouseDown, so the text opens and
// closes the options too. FitToWords widens it to its measured text and places the triangle 6
// beyond that text. At design, left 34 plus width 100 reaches 134, past the triangle's 131.
constexpr fw::LayoutEntry kStaticText2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 34),
    I(Prop::Top, 155), I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "More Options..."),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Its action switches the height between 182 and 339. In Event_KeyDown, each held arrow key
// toggles it.
constexpr fw::LayoutEntry kDisclosureTriangle1[] = {
    S(Prop::Name, "DisclosureTriangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 131),
    I(Prop::Top, 154), I(Prop::Width, 18), I(Prop::Height, 19), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Value, false),
    I(Prop::Facing, 0), B(Prop::AcceptFocus, false),
};

// PushButton1_Action copies the kind, the click count and the four boxes into the test object,
// hides the sheet and starts the test.
constexpr fw::LayoutEntry kPushButton1[] = {
    S(Prop::Name, "PushButton1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 43),
    I(Prop::Top, 112), I(Prop::Width, 86), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Go"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Default, true), B(Prop::Cancel, false),
    I(Prop::ButtonStyle, 0),
};

// FitToWords moves this text, Go, More Options and the triangle right by half the width gained. If
// the widest control makes right 200, the shift is (200-182)/2 = 9 and this left goes from 34 to
// 43.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 34),
    I(Prop::Top, 83), I(Prop::Width, 103), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Good luck!"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// From 18 to 165 at design. FitToWords keeps its left and widens it by twice the shift, for
// example 147+18=165 for a shift of 9.
constexpr fw::LayoutEntry kSeparator2[] = {
    S(Prop::Name, "Separator2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 18),
    I(Prop::Top, 144), I(Prop::Width, 147), I(Prop::Height, 4), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
};

// Lowest on the sheet (299+20=319 of 339), yet created before the three boxes above it. Tab
// indexes 9 to 12 follow this array, not the vertical order. When Go finds it ticked, it enables
// the Skip Continent menu item.
constexpr fw::LayoutEntry kCheckBox4[] = {
    S(Prop::Name, "CheckBox4"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 22),
    I(Prop::Top, 299), I(Prop::Width, 161), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true),
    S(Prop::HelpTag, "Test will continue on around the world"), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, "Full World Test"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// Go sets HardMode when this is ticked and SoftMode when it is not, clearing the other, so exactly
// one of the two holds afterwards.
constexpr fw::LayoutEntry kCheckBox2[] = {
    S(Prop::Name, "CheckBox2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 20),
    I(Prop::Top, 187), I(Prop::Width, 145), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true),
    S(Prop::HelpTag, "You will have only one chance to get a country correct."),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Caption, "Reveal answer after"), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    B(Prop::Value, false),
};

// Event_KeyDown toggles the check boxes whether or not they are enabled, while it ticks a radio
// button only when that button is enabled.
constexpr fw::LayoutEntry kCheckBox3[] = {
    S(Prop::Name, "CheckBox3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 22),
    I(Prop::Top, 243), I(Prop::Width, 149), I(Prop::Height, 18), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true),
    S(Prop::HelpTag, "All names will disappear with every click"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Names disappear"),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// FitToWords makes each box at least its caption's measured width plus 24 for the box and gap. A
// caption measuring 140 makes this box 164 wide.
constexpr fw::LayoutEntry kCheckBox5[] = {
    S(Prop::Name, "CheckBox5"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 22),
    I(Prop::Top, 270), I(Prop::Width, 149), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true),
    S(Prop::HelpTag, "Test will continue until 100%"), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, "Test until 100%"), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    B(Prop::Value, false),
};

// Handled by mouseDown, not action: a press with y below 23/2 = 11 counts up, otherwise down. Up
// from 9 stays at 9, and Down from 1 stays at 1.
constexpr fw::LayoutEntry kUpDownArrows1[] = {
    S(Prop::Name, "UpDownArrows1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 39),
    I(Prop::Top, 212), I(Prop::Width, 13), I(Prop::Height, 23), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::AcceptFocus, false),
};

// ShowClickCount replaces this text on every open: a count of 1 gives the singular, and any other
// count the plural.
constexpr fw::LayoutEntry kClickCountText[] = {
    S(Prop::Name, "ClickCountText"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 58),
    I(Prop::Top, 214), I(Prop::Width, 107), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "3 incorrect clicks"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// One control is created per record, in this order, through quiz_layouts::Test and
// CreateControlsFrom.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RadioButton, "RadioButton", 12, kRadioButton2},
    {fw::ControlKind::RadioButton, "RadioButton", 12, kRadioButton1},
    {fw::ControlKind::RadioButton, "RadioButton", 12, kRadioButtonFlags},
    {fw::ControlKind::RadioButton, "RadioButton", 12, kRadioButtonTerrain},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText2},
    {fw::ControlKind::DisclosureTriangle, "DisclosureTriangle", 12, kDisclosureTriangle1},
    {fw::ControlKind::PushButton, "PushButton", 12, kPushButton1},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText1},
    {fw::ControlKind::Separator, "Separator", 12, kSeparator2},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCheckBox4},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCheckBox2},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCheckBox3},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCheckBox5},
    {fw::ControlKind::UpDownArrows, "UpDownArrows", 12, kUpDownArrows1},
    {fw::ControlKind::StaticText, "StaticText", 12, kClickCountText},
};

}  // namespace

namespace quiz_layouts {

// Test::Layout reads the window record and Test::CreateControls the controls.
const fw::WindowLayout Test = {kWindow, kControls};

}  // namespace quiz_layouts
