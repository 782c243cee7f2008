// The physical world map: the continent labels over their highlight rectangles,
// the prompt line, the watermark and the toolbar. Generated data, in creation
// (stacking) order.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 1005), I(Prop::Height, 410), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "World - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Highlight for StaticText1 index 8, which shares its index. Like every RoundRectangle1 here, it
// starts hidden, with a grey fill, no border and 16 by 16 corner ovals. It spans x 832–928 and y
// 294–324. Its label spans 823–935 and 289–326, so the text box overhangs this rectangle on all
// four sides.
constexpr fw::LayoutEntry kRoundRectangle1_8[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 8), I(Prop::Left, 832), I(Prop::Top, 294),
    I(Prop::Width, 96), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 24),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden highlight paired with StaticText1 index 7, spanning x 777–873 and y 141–171. The label's
// box, 776–879 by 135–174, contains it. The rectangle comes before its label in kControls, so it
// sits beneath the text.
constexpr fw::LayoutEntry kRoundRectangle1_7[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 7), I(Prop::Left, 777), I(Prop::Top, 141),
    I(Prop::Width, 96), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 23),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden highlight for StaticText1 index 4, spanning x 470–572 and y 91–121. The label, at 467–575
// by 88–122, overhangs it by about 3 px on each side. TabIndex values on these shapes do not
// follow their order in kControls.
constexpr fw::LayoutEntry kRoundRectangle1_4[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 4), I(Prop::Left, 470), I(Prop::Top, 91),
    I(Prop::Width, 102), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 22),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden highlight for StaticText1 index 5, spanning x 505–619 and y 213–243. It is the one pair
// where the rectangle is wider than its label (507–616), while the label's height, 207–249, still
// exceeds it. It holds TabIndex 0, the lowest in the file.
constexpr fw::LayoutEntry kRoundRectangle1_5[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 5), I(Prop::Left, 505), I(Prop::Top, 213),
    I(Prop::Width, 114), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 0),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden highlight for the two-line label at index 6. Its height is 49, matching that label,
// rather than the 30 most rectangles use. The label starts 8 px lower (Top 121 vs 113), so the
// text box runs 8 px past this rectangle's bottom edge at 162.
constexpr fw::LayoutEntry kRoundRectangle1_6[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 6), I(Prop::Left, 649), I(Prop::Top, 113),
    I(Prop::Width, 96), I(Prop::Height, 49), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 1),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Label for index 6, and the only visible continent label with Multiline on. Its 49 px height
// holds two lines of text. TextAlign 1 is shared by every label except the prompt StaticText12,
// which uses 0. It is bold white on its rectangle, created just after all five preceding
// highlights.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 649), I(Prop::Top, 121),
    I(Prop::Width, 94), I(Prop::Height, 49), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "The Middle East"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Window-level text with no control-array index (kNoIndex). It spans x 804–998 and y 372–407,
// fitting inside the 1005 by 410 window. It starts hidden and is styled apart from the labels:
// grey text, the "System" font and no bold.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 804), I(Prop::Top, 372),
    I(Prop::Width, 194), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 132, 132, 132), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// StaticText1 index 1 holds a single space and starts hidden and disabled. Left -103 with width 81
// puts its whole box at x -103 to -22, entirely left of the window's content. It takes a slot in
// the StaticText1 array, and no RoundRectangle1 with index 1 is listed.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, -103), I(Prop::Top, 248),
    I(Prop::Width, 81), I(Prop::Height, 53), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), S(Prop::Text, " "), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 2 matches index 1 in text, size and state: hidden, disabled and a single space. It is
// offset by 9 px right and 11 px down, so its box spans x -94 to -13, still fully off the left
// edge. No RoundRectangle1 with index 2 appears in kControls.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, -94), I(Prop::Top, 259),
    I(Prop::Width, 81), I(Prop::Height, 53), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), S(Prop::Text, " "), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Prompt line at the bottom-left, spanning x 5–311 and y 381–401. It has no array index and is the
// only label with TextAlign 0. It is bold italic, and its kControls record carries 12.0 instead of
// the 14.0 used by the continent labels.
constexpr fw::LayoutEntry kStaticText12[] = {
    S(Prop::Name, "StaticText12"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 5),
    I(Prop::Top, 381), I(Prop::Width, 306), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 19), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Text, "Click on Europe to Begin..."), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Toolbar entry with just position, size, visibility, enable and parent fields, none of the lock,
// tab or text fields the other controls carry. Its Top of 614 is greater than the window's Height
// of 410.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// Visible label for index 8, listed after the toolbar and well after its rectangle. That puts it
// above the rectangle in stacking order. The box is 112 by 37, wider and taller than the 96 by 30
// highlight beneath it.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 823), I(Prop::Top, 289),
    I(Prop::Width, 112), I(Prop::Height, 37), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Oceania"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Visible label for index 7, with a 103 by 39 box over a 96 by 30 rectangle. Its TabIndex is 21,
// one below the TabIndex 23 of its rectangle, while kControls lists the rectangle first.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 776), I(Prop::Top, 135),
    I(Prop::Width, 103), I(Prop::Height, 39), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Asia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Visible label for index 5, spanning y 207–249 over a rectangle spanning 213–243. Like every
// continent label it is single-line, bold and white on the grey fill of its paired
// RoundRectangle1.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 507), I(Prop::Top, 207),
    I(Prop::Width, 109), I(Prop::Height, 42), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Africa"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Visible label for index 4, whose name matches the place the prompt line asks the user to click.
// Its box, 467–575 by 88–122, encloses rectangle index 4 (470–572 by 91–121).
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 467), I(Prop::Top, 88),
    I(Prop::Width, 108), I(Prop::Height, 34), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Europe"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The widest highlight, 215 by 28, for StaticText1 index 9 near the bottom centre, spanning x
// 435–650 and y 360–388. Like the other rectangles it starts hidden. It comes right before its
// label in kControls.
constexpr fw::LayoutEntry kRoundRectangle1_9[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 9), I(Prop::Left, 435), I(Prop::Top, 360),
    I(Prop::Width, 215), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 25),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Bottom-centre text for index 9, spanning x 425–659 and y 353–394. It encloses rectangle index 9
// by about 10 px horizontally and 7 px vertically. Its kControls record carries 15.0, the largest
// value among the text records.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 425), I(Prop::Top, 353),
    I(Prop::Width, 234), I(Prop::Height, 41), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Switch to Political World..."), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden highlight for StaticText1 index 3, spanning x 266–397 and y 244–274. It is listed
// directly before its label so the label stacks above it.
constexpr fw::LayoutEntry kRoundRectangle1_3[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 3), I(Prop::Left, 266), I(Prop::Top, 244),
    I(Prop::Width, 131), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 26),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Visible label for index 3, with a box of 261–403 by 240–277 that overhangs its rectangle by 4–6
// px per side. It is single-line despite the two-word text, and relies on its width of 142 to fit.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 261), I(Prop::Top, 240),
    I(Prop::Width, 142), I(Prop::Height, 37), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "South America"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden highlight for StaticText1 index 0, spanning x 137–271 and y 110–142. At TabIndex 27 it is
// the highest tab index in the file. It comes next to last in kControls.
constexpr fw::LayoutEntry kRoundRectangle1_0[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 0), I(Prop::Left, 137), I(Prop::Top, 110),
    I(Prop::Width, 134), I(Prop::Height, 32), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 27),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Visible label for index 0, spanning x 128–279 and y 105–146. As the last record in kControls it
// is stacked above every other control, including its own rectangle.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 128), I(Prop::Top, 105),
    I(Prop::Width, 151), I(Prop::Height, 41), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "North America"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Creation and stacking order, where a later entry is drawn above an earlier one. For each
// continent, RoundRectangle1 index N must precede StaticText1 index N, or the hidden highlight
// would cover its label once shown. Indices 8, 7, 4, 5 and 6 keep this with their rectangles
// grouped at the top. Each record's fourth field is a pointer to one of the tables above. The
// number before it is 0.0 for shapes and the toolbar, and 12.0 to 15.0 for text.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_8},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_7},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_4},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_5},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_6},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kStaticText12},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_4},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_9},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_9},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_3},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_3},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_0},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText1_0},
};

}  // namespace

// constinit requires this object to be initialized at compile time, which the constexpr tables
// above allow. The layout is therefore complete before any dynamic initializer in the program runs
// and can read it.
constinit const fw::WindowLayout layouts::WorldPhysical = {kWindow, kControls};
