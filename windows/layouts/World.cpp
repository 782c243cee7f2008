// The political world map: eleven region labels, each over its hidden highlight
// rectangle, the capital placeholders below the window, the prompt line, the
// watermark and the toolbar. Generated data, in creation (stacking) order.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Holds, as constant data only, the property lists for one window and its thirty-seven controls,
// and joins them into the single layout object exported at the end. Each kX array is an ordered
// list of property entries for one window or one control. kControls then pairs every list with a
// control kind, a type string and a number, in the order the controls are to be created. Nothing
// here runs code or holds mutable state; a consumer reads layouts::World and applies the entries.
// All names except World sit in an anonymous namespace, so they stay private to this file.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 1024), I(Prop::Height, 584), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Geomirra"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// First of eleven RoundRectangle1 members, which share one Name and differ only by Index, geometry
// and TabIndex. All start with Visible false, fill grey 166, BorderWidth 0 and 16 by 16 corner
// ovals. Index 0 spans x 101 to 242 and y 147 to 175. That lies within the x range 87 to 256 of
// StaticText1 index 0, which shares its index number and is created later in kControls.
constexpr fw::LayoutEntry kRoundRectangle1_0[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 0), I(Prop::Left, 101), I(Prop::Top, 147),
    I(Prop::Width, 141), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 0),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 1 covers x 113 to 291 and y 220 to 247, fully inside StaticText1 index 1 (x 102 to 295, y
// 205 to 261). The rectangles are declared 0, 1, 3 and onward, and index 2 appears much further
// down, so an Index value is not the member's position in kControls.
constexpr fw::LayoutEntry kRoundRectangle1_1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 1), I(Prop::Left, 113), I(Prop::Top, 220),
    I(Prop::Width, 178), I(Prop::Height, 27), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 1),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 3 takes TabIndex 2, not 3, because TabIndex counts creation order rather than Index. It
// spans x 222 to 356 and y 313 to 341, within the box of StaticText1 index 3, which spans x 201 to
// 377 and y 299 to 353.
constexpr fw::LayoutEntry kRoundRectangle1_3[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 3), I(Prop::Left, 222), I(Prop::Top, 313),
    I(Prop::Width, 134), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 2),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 4 is 78 by 26 at 467,108, so it spans x 467 to 545 and y 108 to 134, while its label spans
// x 447 to 568 and y 97 to 142. To keep this nesting, a move of the label has to be matched by the
// same offset here.
constexpr fw::LayoutEntry kRoundRectangle1_4[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 4), I(Prop::Left, 467), I(Prop::Top, 108),
    I(Prop::Width, 78), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 3),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 5 covers x 493 to 573 and y 239 to 267, just inside the box of StaticText1 index 5 (x 489
// to 578, y 228 to 276). The side margins are only 4 and 5 px, so at this Left any Width above 85
// would run past the label's right edge.
constexpr fw::LayoutEntry kRoundRectangle1_5[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 5), I(Prop::Left, 493), I(Prop::Top, 239),
    I(Prop::Width, 80), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 4),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 6, 143 by 32 at 570,154, is the tallest rectangle in the set. It ends at x 713 and y 186,
// inside its label box, which reaches x 717 and y 196.
constexpr fw::LayoutEntry kRoundRectangle1_6[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 6), I(Prop::Left, 570), I(Prop::Top, 154),
    I(Prop::Width, 143), I(Prop::Height, 32), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 5),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 7 spans x 749 to 819 and y 154 to 182. Its label is much larger (x 719 to 851, y 126 to
// 209, Height 83), so the rectangle sits inside it with 30 px of label on the left and 32 on the
// right.
constexpr fw::LayoutEntry kRoundRectangle1_7[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 7), I(Prop::Left, 749), I(Prop::Top, 154),
    I(Prop::Width, 70), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 6),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 8 is the right-most rectangle, spanning x 828 to 931 and y 373 to 403, within the box of
// its label (x 799 to 959, y 345 to 427).
constexpr fw::LayoutEntry kRoundRectangle1_8[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 8), I(Prop::Left, 828), I(Prop::Top, 373),
    I(Prop::Width, 103), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 7),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 9 sits in the top-left corner at 12,9, spanning x 12 to 171 and y 9 to 36. Its label
// starts at Top -2, so the label's box begins 2 px above the client area while this rectangle
// stays wholly inside it.
constexpr fw::LayoutEntry kRoundRectangle1_9[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 9), I(Prop::Left, 12), I(Prop::Top, 9),
    I(Prop::Width, 159), I(Prop::Height, 27), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 8),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Index 10 is the widest rectangle at 330 px, running x 367 to 697. Unlike the others it extends
// past its label on both sides, since StaticText1 index 10 spans only x 380 to 688. Vertically it
// still lies within the label: y 458 to 486 against 452 to 490. Its TabIndex of 9 is the last of
// the ten rectangles created before any label.
constexpr fw::LayoutEntry kRoundRectangle1_10[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 10), I(Prop::Left, 367), I(Prop::Top, 458),
    I(Prop::Width, 330), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 9),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// The StaticText1 set starts with index 1 rather than 0, so this label is created before index 0
// and gets TabIndex 10. Every member of the set has Visible true, TabStop true, Multiline false,
// Selectable false and text colour 2,2,2. This one is 193 by 56 at 102,205.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 102), I(Prop::Top, 205),
    I(Prop::Width, 193), I(Prop::Height, 56), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Central America"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 0 gets TabIndex 11, one after index 1, because the count follows creation order. Its box
// (x 87 to 256, y 144 to 174) starts 14 px left of rectangle 0, and its bottom edge at 174 is one
// pixel above the rectangle's at 175.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 87), I(Prop::Top, 144),
    I(Prop::Width, 169), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "North America"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 3 spans x 201 to 377 and y 299 to 353. Index 2 of this set is declared after index 10, so
// the map labels run 1, 0, then 3 through 10 here.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 201), I(Prop::Top, 299),
    I(Prop::Width, 176), I(Prop::Height, 54), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "South America"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 4 is 121 by 45 at 447,97. Around rectangle 4, which has the set's smallest height of 26,
// it leaves 11 px above (108 minus 97) and 8 px below (142 minus 134).
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 447), I(Prop::Top, 97),
    I(Prop::Width, 121), I(Prop::Height, 45), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Europe"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 5 is the narrowest map label at 89 px, spanning x 489 to 578 and y 228 to 276.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 489), I(Prop::Top, 228),
    I(Prop::Width, 89), I(Prop::Height, 48), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Africa"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 6 spans x 561 to 717 and y 143 to 196, reaching 4 px past rectangle 6 on the right and 10
// px past it at the bottom.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 561), I(Prop::Top, 143),
    I(Prop::Width, 156), I(Prop::Height, 53), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "The Middle East"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 7 is 132 by 83 at 719,126. Label 6 ends at x 717 and this one starts at 719, and the two
// share rows 143 to 196, so the boxes are only 2 px apart. Widening either one by more than that
// makes them overlap.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 719), I(Prop::Top, 126),
    I(Prop::Width, 132), I(Prop::Height, 83), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Asia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 8 spans x 799 to 959 and y 345 to 427 and is the right-most label of this set. At Width
// 160 it stops 65 px short of the 1024 px window width.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 799), I(Prop::Top, 345),
    I(Prop::Width, 160), I(Prop::Height, 82), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Oceania"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 9 has Top -2, the only negative coordinate in the file, so its top two rows fall above the
// client area. With Height 49 it reaches y 47, which covers rectangle 9's rows 9 to 36.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 6), I(Prop::Top, -2),
    I(Prop::Width, 173), I(Prop::Height, 49), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "The Solar System..."), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 10 is 308 by 38 at 380,452 and ends at y 490, below the other map labels but inside the
// 584 px window height. Its Text is the same as that of StaticText2 index 12, which sits at Top
// 609.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 380), I(Prop::Top, 452),
    I(Prop::Width, 308), I(Prop::Height, 38), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Switch to Physical World..."), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 2 is the last StaticText1 member created, and its TabIndex of 20 closes this set's run
// from 10 to 20. It has empty Text and Top 717, so its box (y 717 to 773) lies past the 584 px
// window height.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 78), I(Prop::Top, 717),
    I(Prop::Width, 162), I(Prop::Height, 56), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Rectangle index 2 is declared after all eleven labels, so it gets TabIndex 21 rather than a slot
// among the other rectangles. It is 15 by 22 at 379,622, spanning x 379 to 394 and y 622 to 644.
// That is below the 584 px window height and does not overlap label 2, which spans x 78 to 240 at
// y 717.
constexpr fw::LayoutEntry kRoundRectangle1_2[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, 2), I(Prop::Left, 379), I(Prop::Top, 622),
    I(Prop::Width, 15), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 21),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// A single control (Index kNoIndex) with empty Text, black bold italic styling and TextAlign 2,
// where the map labels use 1. At Left 521 and Width 487 it ends at x 1008, 16 px short of the 1024
// px width, on rows 8 to 28. That keeps it clear of label 9, which ends at x 179.
constexpr fw::LayoutEntry kStaticText12[] = {
    S(Prop::Name, "StaticText12"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 521),
    I(Prop::Top, 8), I(Prop::Width, 487), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 22), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, true),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Starts hidden, with grey 132 text in the System font and TextAlign 0, at 9,513. Height 35 puts
// its bottom edge at y 548, 36 px above the 584 px window height. Its kControls record carries
// 16.0 where the map labels carry 15.0.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 9), I(Prop::Top, 513),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 132, 132, 132), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of the StaticText2 set. Every member is 80 by 20, hidden, and has Text of a single space.
// Left steps by 90 per index (20 + 90·n, so index 5 is at 470). Top climbs by 3 or 4 per index,
// matching 651 + 3.4·n rounded (index 5: 668), and every Top from 651 to 685 is past the 584 px
// window height.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 20), I(Prop::Top, 651),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 1 sits at Left 20 + 90 = 110 and Top 651 + 3.4 = 654.4, rounded to 654. Its TabIndex of 25
// continues the creation-order count from index 0's 24.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 110), I(Prop::Top, 654),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 2 sits at Left 200 and Top 651 + 6.8 = 657.8, rounded to 658. Its 80 px box ends at x 280,
// leaving a 10 px gap before index 3 starts.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 200), I(Prop::Top, 658),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 3 sits at Left 290 and Top 651 + 10.2, rounded to 661. Because every member keeps Width
// 80, the 90 px stride leaves the same 10 px gap between each pair of neighbours.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 290), I(Prop::Top, 661),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 4 sits at Left 380 and Top 651 + 13.6 = 664.6, rounded to 665. Like every member of this
// set it has Visible false, so the whole row starts hidden.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 380), I(Prop::Top, 665),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 5 is the middle of the eleven stepped members: Left 470, and Top 668, which is exactly 651
// + 17.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 470), I(Prop::Top, 668),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 6 sits at Left 560 and Top 651 + 20.4, rounded to 671, with TabIndex 30.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 560), I(Prop::Top, 671),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 7 sits at Left 650 and Top 651 + 23.8, rounded to 675, a 4 px step after index 6's 3 px
// step.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 650), I(Prop::Top, 675),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 8 sits at Left 740, so its box ends at x 820, and at Top 651 + 27.2, rounded to 678.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 740), I(Prop::Top, 678),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 9 sits at Left 830 and Top 651 + 30.6, rounded to 682, with TabIndex 33.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 830), I(Prop::Top, 682),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 10 ends the stepped row. Left 920 plus Width 80 reaches x 1000, 24 px short of the 1024 px
// width, and Top 685 is exactly 651 + 34.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 920), I(Prop::Top, 685),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 1), C(Prop::TextColor, 2, 2, 2),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Default"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 12 follows index 10 directly and does not fit the stepped pattern. It is Visible true, 200
// by 15 at 351,609, and carries the same Text as StaticText1 index 10. Its Top of 609 is past the
// 584 px window height, and its TabIndex of 35 is the highest in the file.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 351), I(Prop::Top, 609),
    I(Prop::Width, 200), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Switch to Physical World..."), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 2, 2, 2), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The toolbar lists only ten properties, with no TabIndex, Lock or styling entries, and has Index
// kNoIndex. Its position, 19,614, is past the window height like the StaticText2 row.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// One record per control, in the same order the arrays are declared above; each gives a kind, a
// type string, a number and the entry array. The number is 0.0 for every rectangle and the
// toolbar, 15.0 for most text controls, 12.0 for StaticText12 and 16.0 for the watermark. The
// TabIndex values 0 to 35 in the entries follow this order one for one, so reordering records
// breaks that match unless the values are renumbered.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_0},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_1},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_3},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_4},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_5},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_6},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_7},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_8},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_9},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_10},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText1_2},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1_2},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kStaticText12},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kStaticText2_12},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit makes the build fail unless World is initialized at compile time. It is therefore
// ready before any dynamic initializer runs, and other translation units can read it during their
// own static setup. It pairs kWindow with kControls, and both arrays have static storage duration,
// so they live for the whole run.
constinit const fw::WindowLayout layouts::World = {kWindow, kControls};
