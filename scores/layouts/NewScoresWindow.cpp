// The Best Scores window: the table of best scores and, below the window's
// collapsed height, the six statistics lines. Generated data, in creation order.

#include "scores/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// The design's 370 by 346 is the collapsed window. Event_Open sets SmallNumber to this 346 and
// BigNumber to 483, and it records Width(), 370 here, as the base that FitColumns adds to.
// MinWidth 64 and MaxWidth 32000 put no tight bound on the widths FitColumns sets. SetWords
// replaces this title with Word(12).
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 370), I(Prop::Height, 346), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 3), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "High Scores"), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, false), B(Prop::LiveResize, false), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// The table fills the window's width, 0 to 370, and runs from -1 to 316, so it begins one pixel
// above the window's top edge. The four design column widths sum to exactly 370, the list's width.
// Event_Open keeps them in designColumns_, and FitColumns starts each fit from them. The
// tab-separated InitialValue gives the headings, which SetWords overwrites column by column with
// Word(2), Word(4), Word(5) and Word(3).
constexpr fw::LayoutEntry kListofScores[] = {
    S(Prop::Name, "ListofScores"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 0),
    I(Prop::Top, -1), I(Prop::Width, 370), I(Prop::Height, 317), B(Prop::LockLeft, true),
    B(Prop::LockTop, true), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), I(Prop::ColumnCount, 4),
    S(Prop::ColumnWidths, "160, 70, 70, 70"), B(Prop::HasHeading, true),
    S(Prop::InitialValue, "Map\tCountries\tCities\tFlags"), I(Prop::HeadingIndex, -1),
    I(Prop::SelectionType, 1), B(Prop::RequiresSelection, false),
    B(Prop::ColumnsResizable, true), B(Prop::ScrollBarVertical, true),
    B(Prop::ScrollbarHorizontal, false), B(Prop::AutoHideScrollbars, true),
    I(Prop::GridLinesHorizontal, 0), I(Prop::GridLinesVertical, 0),
    I(Prop::DefaultRowHeight, -1), B(Prop::Hierarchical, false), B(Prop::EnableDrag, false),
    B(Prop::EnableDragReorder, false), B(Prop::UseFocusRing, false), I(Prop::ScrollWidth, -1),
    I(Prop::ScrollOffset, 0), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""), B(Prop::RatingsEditable, false),
};

// This is the first of six bold statistics lines, all 13 to 313 across and 20 high, stacked 21
// apart from top 348. With the window at SmallNumber (346), even this first line starts two pixels
// below the bottom edge, so the six appear only at BigNumber. SetWords replaces its text with
// Word(84).
constexpr fw::LayoutEntry kTotalAverage[] = {
    S(Prop::Name, "TotalAverage"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 348), I(Prop::Width, 300), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Label:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The second statistics line, top 369 to 389, gets its text from Word(85) in SetWords.
constexpr fw::LayoutEntry kFullCountries[] = {
    S(Prop::Name, "FullCountries"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 369), I(Prop::Width, 300), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Label:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The third statistics line, top 390 to 410, gets its text from Word(86) in SetWords.
constexpr fw::LayoutEntry kFullCities[] = {
    S(Prop::Name, "FullCities"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 390), I(Prop::Width, 300), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Label:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The fourth statistics line, top 411 to 431, gets its text from Word(87) in SetWords.
constexpr fw::LayoutEntry kFullStates[] = {
    S(Prop::Name, "FullStates"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 411), I(Prop::Width, 300), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Label:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The fifth statistics line, top 432 to 452, gets its text from Word(88) in SetWords.
constexpr fw::LayoutEntry kFullStateCapitals[] = {
    S(Prop::Name, "FullStateCapitals"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 432), I(Prop::Width, 300), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Label:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The last line runs 453 to 473, which leaves 10 pixels to BigNumber's 483. A top below 463 would
// push part of the line beyond the expanded window unless BigNumber in Event_Open moves with it.
// SetWords gives it Word(89).
constexpr fw::LayoutEntry kFullFlags[] = {
    S(Prop::Name, "FullFlags"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 453), I(Prop::Width, 300), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Label:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The triangle covers 113 to 131 across and 320 to 339 down, just below the list's bottom at 316
// and inside the collapsed height of 346. FitShowStatistics keeps the design's gap after the
// label, 113 - (4 + 102) = 7, and moves the triangle along when the label widens. BindControl
// finds it by this name to attach its action handler.
constexpr fw::LayoutEntry kDisclosureTriangle1[] = {
    S(Prop::Name, "DisclosureTriangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 113),
    I(Prop::Top, 320), I(Prop::Width, 18), I(Prop::Height, 19), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Value, false),
    I(Prop::Facing, 0), B(Prop::AcceptFocus, false),
};

// The label "Show Statistics..." sits left of the triangle, 4 to 106 across and 322 to 339 down.
// SetWords gives it Word(83), and FitShowStatistics widens it from this 102 when the text needs
// more. BindControl attaches the mouse-down handler that flips the triangle's value.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 4),
    I(Prop::Top, 322), I(Prop::Width, 102), I(Prop::Height, 17), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Show Statistics..."),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// MakeControl decides on the class name, so only the first record, whose class name is RatingList,
// is built as a RatingList. The other records fall through to ResizableWindow::MakeControl.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::ListBox, "RatingList", 13, kListofScores},
    {fw::ControlKind::StaticText, "StaticText", 12, kTotalAverage},
    {fw::ControlKind::StaticText, "StaticText", 12, kFullCountries},
    {fw::ControlKind::StaticText, "StaticText", 12, kFullCities},
    {fw::ControlKind::StaticText, "StaticText", 12, kFullStates},
    {fw::ControlKind::StaticText, "StaticText", 12, kFullStateCapitals},
    {fw::ControlKind::StaticText, "StaticText", 12, kFullFlags},
    {fw::ControlKind::DisclosureTriangle, "DisclosureTriangle", 0, kDisclosureTriangle1},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText1},
};

}  // namespace

namespace layouts {

// NewScoresWindow::Layout reads the window record from here and CreateControls reads the control
// records. Because layouts.h declares it extern and is included above, this const has external
// linkage.
const fw::WindowLayout NewScoresWindow{kWindow, kControls};

}  // namespace layouts
