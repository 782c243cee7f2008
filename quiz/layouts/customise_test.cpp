// The customise-test window: the split view of categories and places,
// and the controls kept below the content area.
// Generated data, in creation order.

#include "quiz/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// A 452 x 267 window that can shrink to 251 x 193. It is resizable and minimizable but has no
// maximize button, and its title is "Custom Test".
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 452), I(Prop::Height, 267), I(Prop::MinWidth, 251),
    I(Prop::MinHeight, 193), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 0), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "Custom Test"), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, true), B(Prop::LiveResize, true), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// The split view overhangs the window: it starts 4 px left of it and, at 458 wide, ends at 454, 2
// px past the 452 width. Its bottom at -1 + 241 = 240 leaves 27 of the window's 267 px below. It
// is locked on all four sides, so it grows with the window.
constexpr fw::LayoutEntry kSplitview1[] = {
    S(Prop::Name, "Splitview1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, -4),
    I(Prop::Top, -1), I(Prop::Width, 458), I(Prop::Height, 241), B(Prop::LockLeft, true),
    B(Prop::LockTop, true), B(Prop::LockRight, true), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::EraseBackground, true), B(Prop::DoubleBuffer, false),
};

// The category list spans 0 to 147 inside the split view, overlapping the place list, which starts
// at 146, by one pixel. Its three starting rows are separated by \r, each beginning with a space
// like " All". It requires a selection, and it is not locked right, so its width stays fixed as
// the window widens.
constexpr fw::LayoutEntry kListBoxCategories[] = {
    S(Prop::Name, "ListBoxCategories"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 0),
    I(Prop::Top, -1), I(Prop::Width, 147), I(Prop::Height, 241), B(Prop::LockLeft, true),
    B(Prop::LockTop, true), B(Prop::LockRight, false), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "Splitview1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), I(Prop::ColumnCount, 1),
    S(Prop::ColumnWidths, ""), B(Prop::HasHeading, false), I(Prop::HeadingIndex, -1),
    I(Prop::GridLinesHorizontal, 0), I(Prop::GridLinesVertical, 0),
    S(Prop::InitialValue, " All\r EU Members\r Ex-Soviet Republics"), I(Prop::SelectionType, 0),
    B(Prop::RequiresSelection, true), B(Prop::ScrollBarVertical, true),
    B(Prop::AutoHideScrollbars, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::UseFocusRing, false), B(Prop::EnableDrag, false), B(Prop::EnableDragReorder, false),
    B(Prop::Hierarchical, false), B(Prop::ColumnsResizable, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// The place list runs from 146 to 146 + 306 = 452, the window's full width. Its two columns split
// 90% and 10%, and its selection type differs from the category list's.
constexpr fw::LayoutEntry kListBox1[] = {
    S(Prop::Name, "ListBox1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 146),
    I(Prop::Top, -1), I(Prop::Width, 306), I(Prop::Height, 241), B(Prop::LockLeft, true),
    B(Prop::LockTop, true), B(Prop::LockRight, true), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "Splitview1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), I(Prop::ColumnCount, 2),
    S(Prop::ColumnWidths, "90%,10%"), B(Prop::HasHeading, false), I(Prop::HeadingIndex, -1),
    I(Prop::GridLinesHorizontal, 0), I(Prop::GridLinesVertical, 0), S(Prop::InitialValue, ""),
    I(Prop::SelectionType, 1), B(Prop::RequiresSelection, false),
    B(Prop::ScrollBarVertical, true), B(Prop::AutoHideScrollbars, false),
    B(Prop::ScrollbarHorizontal, false), B(Prop::UseFocusRing, false),
    B(Prop::EnableDrag, false), B(Prop::EnableDragReorder, false), B(Prop::Hierarchical, false),
    B(Prop::ColumnsResizable, false), B(Prop::RatingsEditable, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// The tick box's top at 405 lies below the window's 267 height, so at the design size it sits
// outside the shown area, even though it is visible. It is locked only to the bottom.
constexpr fw::LayoutEntry kCorrectTick[] = {
    S(Prop::Name, "CorrectTick"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 118),
    I(Prop::Top, 405), I(Prop::Width, 188), I(Prop::Height, 21), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Untick country"),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// Also placed below the window's height, at top 380, and locked only to the bottom.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 115),
    I(Prop::Top, 380), I(Prop::Width, 120), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Text, "After a correct click:"), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Hidden and disabled from the start, at top 394 below the window's height.
constexpr fw::LayoutEntry kStaticText3[] = {
    S(Prop::Name, "StaticText3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 0),
    I(Prop::Top, 394), I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), S(Prop::Text, "More Options..."),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// A 12 x 12 triangle at 97, 397, hidden and disabled; the window's handler for it does nothing.
constexpr fw::LayoutEntry kDisclosureTriangle1[] = {
    S(Prop::Name, "DisclosureTriangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 97),
    I(Prop::Top, 397), I(Prop::Width, 12), I(Prop::Height, 12), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), B(Prop::Value, false),
    I(Prop::Facing, 0), B(Prop::AcceptFocus, false),
};

// The text under the lists starts 5 px below the split view's bottom at 240 and ends at 245 + 20 =
// 265, 2 px above the window's bottom. Its margins are 67 px on the left and 452 - 383 = 69 px on
// the right. It is locked left, right and bottom, so it widens with the window and stays at the
// bottom edge.
constexpr fw::LayoutEntry kStaticText2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 67),
    I(Prop::Top, 245), I(Prop::Width, 316), I(Prop::Height, 20), B(Prop::LockLeft, true),
    B(Prop::LockTop, false), B(Prop::LockRight, true), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Text, "Only countries ticked in this list will be asked in the test."),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 67, 67, 67), B(Prop::Multiline, true),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// The separator, 233 wide at 335, 388, lies outside both the width and height of the design.
constexpr fw::LayoutEntry kSeparator1[] = {
    S(Prop::Name, "Separator1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 335),
    I(Prop::Top, 388), I(Prop::Width, 233), I(Prop::Height, 4), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
};

// Hidden and disabled. This is the radio button that starts on, and unlike the controls above it,
// it is locked to the top and right.
constexpr fw::LayoutEntry kCountriesButton[] = {
    S(Prop::Name, "CountriesButton"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 349),
    I(Prop::Top, 443), I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, true), B(Prop::LockRight, true), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), S(Prop::Caption, "Countries"),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, true),
};

// Placed 17 px past the Countries button's right edge at 349 + 80 = 429, and starts off.
constexpr fw::LayoutEntry kCitiesButton[] = {
    S(Prop::Name, "CitiesButton"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 446),
    I(Prop::Top, 443), I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, true), B(Prop::LockRight, true), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), S(Prop::Caption, "Cities"),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), B(Prop::Value, false),
};

// The toolbar's record holds only its name, index, position, size and visibility, and it starts
// hidden.
constexpr fw::LayoutEntry kCustomTestToolbar1[] = {
    S(Prop::Name, "CustomTestToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 162),
    I(Prop::Top, 322), I(Prop::Width, 100), I(Prop::Height, 32), B(Prop::Visible, false),
};

// A 1 px black line from x -4 to 452, at y -2 to -1, just above the window's top edge.
constexpr fw::LayoutEntry kLine1[] = {
    S(Prop::Name, "Line1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, -4), I(Prop::Top, -2),
    I(Prop::Width, 456), I(Prop::Height, 1), I(Prop::TabPanelIndex, 0),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), I(Prop::BorderWidth, 1),
    C(Prop::LineColor, 0, 0, 0), I(Prop::X1, -4), I(Prop::Y1, -2), I(Prop::X2, 452),
    I(Prop::Y2, -1),
};

// Controls are created in this order. Splitview1 comes before the two lists that name it as
// InitialParent, and the TabIndex values 0 to 10 follow the same order; the toolbar and line have
// none.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::Canvas, "Splitview", 0, kSplitview1},
    {fw::ControlKind::ListBox, "FSGradientListbox", 13, kListBoxCategories},
    {fw::ControlKind::ListBox, "RatingList", 0, kListBox1},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCorrectTick},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText1},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText3},
    {fw::ControlKind::DisclosureTriangle, "DisclosureTriangle", 0, kDisclosureTriangle1},
    {fw::ControlKind::StaticText, "StaticText", 11, kStaticText2},
    {fw::ControlKind::Separator, "Separator", 0, kSeparator1},
    {fw::ControlKind::RadioButton, "RadioButton", 12, kCountriesButton},
    {fw::ControlKind::RadioButton, "RadioButton", 12, kCitiesButton},
    {fw::ControlKind::Toolbar, "CustomTestToolbar", 0, kCustomTestToolbar1},
    {fw::ControlKind::Line, "Line", 0, kLine1},
};

}  // namespace

namespace quiz_layouts {

// The window entries and control records are published together, read through .window and
// .controls as the other windows do with their layouts.
const fw::WindowLayout CustomiseTest = {kWindow, kControls};

}  // namespace quiz_layouts
