// The detailed report: the places answered right and wrong side by side, and
// the two repeat buttons. Generated data, in creation order.

#include "scores/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// The window is 346 wide and 260 high. MinWidth and MaxWidth are both 346, so the design fixes the
// width, while the height may run from 64 to 32000. The controls below sit 20 in from the left
// edge and end 18 short of the right one, since the incorrect list ends at 328.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 346), I(Prop::Height, 260), I(Prop::MinWidth, 346),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 346), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 0), B(Prop::Composite, true), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "Detailed Report"),
    B(Prop::Visible, true), B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true),
    B(Prop::CloseButton, true), B(Prop::Resizeable, false), B(Prop::LiveResize, false),
    B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// Test Incorrect runs 190 to 310 across, beneath IncorrectList (180 to 328), and 221 to 241 down.
// That is 12 below the lists' bottom at 209 and 19 above the window's bottom. It is the only
// record here with Default true, it has TabIndex 0, and it locks right and bottom rather than left
// and top. Its name must match the string that the header's TestIncorrect() passes to Find.
constexpr fw::LayoutEntry kTestIncorrect[] = {
    S(Prop::Name, "TestIncorrect"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 190),
    I(Prop::Top, 221), I(Prop::Width, 120), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, true), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Test Incorrect"),
    B(Prop::Default, true), B(Prop::Cancel, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// The left list covers 20 to 168 across and 30 to 209 down, with one column, no heading and a
// vertical scroll bar only. RatingsEditable is the property that RatingList::SetProperty keeps for
// itself. CorrectList() in the header finds this list by its name.
constexpr fw::LayoutEntry kCorrectList[] = {
    S(Prop::Name, "CorrectList"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 20),
    I(Prop::Top, 30), I(Prop::Width, 148), I(Prop::Height, 179), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), I(Prop::ColumnCount, 1),
    B(Prop::HasHeading, false), S(Prop::InitialValue, ""), I(Prop::HeadingIndex, -1),
    I(Prop::SelectionType, 0), B(Prop::RequiresSelection, false),
    B(Prop::ColumnsResizable, false), B(Prop::ScrollBarVertical, true),
    B(Prop::ScrollbarHorizontal, false), B(Prop::AutoHideScrollbars, true),
    I(Prop::GridLinesHorizontal, 0), I(Prop::GridLinesVertical, 0),
    I(Prop::DefaultRowHeight, -1), B(Prop::Hierarchical, false), B(Prop::EnableDrag, false),
    B(Prop::EnableDragReorder, false), B(Prop::UseFocusRing, false), I(Prop::ScrollWidth, -1),
    I(Prop::ScrollOffset, 0), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""), B(Prop::RatingsEditable, false),
};

// Identical to CorrectList except for its name, tab index and Left. A Left of 180 leaves a
// 12-pixel gap after the left list's right edge at 168, and the two lists are both 148 wide and
// 179 high.
constexpr fw::LayoutEntry kIncorrectList[] = {
    S(Prop::Name, "IncorrectList"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 180),
    I(Prop::Top, 30), I(Prop::Width, 148), I(Prop::Height, 179), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), I(Prop::ColumnCount, 1),
    B(Prop::HasHeading, false), S(Prop::InitialValue, ""), I(Prop::HeadingIndex, -1),
    I(Prop::SelectionType, 0), B(Prop::RequiresSelection, false),
    B(Prop::ColumnsResizable, false), B(Prop::ScrollBarVertical, true),
    B(Prop::ScrollbarHorizontal, false), B(Prop::AutoHideScrollbars, true),
    I(Prop::GridLinesHorizontal, 0), I(Prop::GridLinesVertical, 0),
    I(Prop::DefaultRowHeight, -1), B(Prop::Hierarchical, false), B(Prop::EnableDrag, false),
    B(Prop::EnableDragReorder, false), B(Prop::UseFocusRing, false), I(Prop::ScrollWidth, -1),
    I(Prop::ScrollOffset, 0), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""), B(Prop::RatingsEditable, false),
};

// The bold heading "Correct" over the left list covers 20 to 159 across and 4 to 24 down, six
// pixels above the list's top at 30.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 20),
    I(Prop::Top, 4), I(Prop::Width, 139), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Correct"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The heading "Incorrect" over the right list is not a shifted copy of StaticText1. It starts at
// 183, three right of the list's edge at 180, at top 3 rather than 4, and measures 143 by 21
// rather than 139 by 20.
constexpr fw::LayoutEntry kStaticText2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 183),
    I(Prop::Top, 3), I(Prop::Width, 143), I(Prop::Height, 21), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Incorrect"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Test Correct runs 32 to 152 across, under the left list (20 to 168), on the same row as Test
// Incorrect. Its TabIndex of 5 is the highest in this window, while Test Incorrect's is 0, and it
// is not the default button.
constexpr fw::LayoutEntry kTestCorrect[] = {
    S(Prop::Name, "TestCorrect"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 32),
    I(Prop::Top, 221), I(Prop::Width, 120), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, true), B(Prop::LockBottom, true),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Test Correct"),
    B(Prop::Default, false), B(Prop::Cancel, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Each record holds a kind, a class name, a number and the entries above, listed in creation
// order. Both lists are ListBox records whose class name is RatingList, and a window's MakeControl
// can choose the control on that name, as NewScoresWindow's does.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::PushButton, "PushButton", 12, kTestIncorrect},
    {fw::ControlKind::ListBox, "RatingList", 12, kCorrectList},
    {fw::ControlKind::ListBox, "RatingList", 12, kIncorrectList},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText1},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText2},
    {fw::ControlKind::PushButton, "PushButton", 12, kTestCorrect},
};

}  // namespace

namespace layouts {

// Pairs the window record with the control records, which windows read as .window and .controls,
// as NewScoresWindow's Layout and CreateControls do. A const at namespace scope would otherwise
// have internal linkage, but layouts.h, included above, declares it extern first, so other files
// can see this definition.
const fw::WindowLayout DetailedReport{kWindow, kControls};

}  // namespace layouts
