// The political map of Oceania, with the answer label EasterEgg(4). Generated
// data, in creation (stacking) order; the capital of Singapore lies left of the
// window.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Defines one fixed window and its controls as constant data, with no code that runs. kWindow
// holds the window-level properties. Each other k… array lists one control's Prop-keyed entries.
// kControls wraps every such array in a record, in the same order the arrays are defined. Records
// share an Index to tie together the data for one map location: a StaticText1 country label, a
// StaticText2 capital label and sometimes an empty-text control, each Index from 0 to 23 appearing
// once for StaticText1 and once for StaticText2. Coordinates are window-relative, even for the
// control with a parent, and only one control falls outside the 1007 by 696 window.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 1007), I(Prop::Height, 696), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Oceania"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Hidden rounded rectangle sharing Index 4 with the Australia label and the Canberra label. Its
// box runs 293 to 373 across and 457 to 478 down, inside the Australia label's box of 289 to 378
// by 454 to 480. Like the other rectangles it has FillColor, BorderWidth, BorderColor and 16 by 16
// Oval entries in place of text entries, and it has no TabStop entry.
constexpr fw::LayoutEntry kRoundRectangleLink_4[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 4), I(Prop::Left, 293), I(Prop::Top, 457),
    I(Prop::Width, 80), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 0),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden container, 691 to 987 across and 546 to 608 down, near the lower right of the window. It
// has no Index, so it stands alone rather than belonging to an indexed set. The text control
// defined next names it only through its InitialParent string, so that string and this Name must
// match exactly for the reference to hold. It is listed ahead of that child in kControls.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 691),
    I(Prop::Top, 546), I(Prop::Width, 296), I(Prop::Height, 62), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden text control whose parent is RoundRectangle1, given in window coordinates rather than
// relative to the parent. Its left of 700 and top of 553, against the parent's 691 and 546, leave
// an inset of 9 by 7. Its right edge of 979 and bottom of 607 stay inside the parent's 987 and
// 608. Text starts empty with Multiline on. Its TextColor triple is 255, 255, 255, while every
// country and capital label uses 0, 0, 0. Its TabIndex of 0 repeats RoundRectangleLink_4's, so tab
// positions are not unique across the window.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 700),
    I(Prop::Top, 553), I(Prop::Width, 279), I(Prop::Height, 54), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 5, 450 to 579 across and 602 to 622 down. Its capital label, StaticText2
// index 5, starts at left 580, one unit past this label's right edge. No SmallCountry control uses
// Index 5. TabIndex 2 begins the run of consecutive tab positions for the first block of country
// labels, which continues through 11.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 450), I(Prop::Top, 602),
    I(Prop::Width, 129), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "New Zealand"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 18, 552 to 684 by 404 to 424. SmallCountry_18, at 567 to 615 by 400 to
// 452, overlaps it and also the Index 18 capital label that sits below at top 432. Each of the
// three entries carries Index 18, and that number is what groups them.
constexpr fw::LayoutEntry kStaticText1_18[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 18), I(Prop::Left, 552), I(Prop::Top, 404),
    I(Prop::Width, 132), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "New Caledonia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 16, 660 to 739 by 371 to 392. Its capital label ends at 683 on the left
// side, and SmallCountry_16, at 667 to 713 by 374 to 411, lies mostly under this label's area. Tab
// positions in this block climb by one per record in list order.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 16), I(Prop::Left, 660), I(Prop::Top, 371),
    I(Prop::Width, 79), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Fiji"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 17, 603 to 666 by 342 to 362. SmallCountry_17, at 604 to 652 by 315 to
// 397, is 82 tall, which is enough to overlap both this label and the Index 17 capital label at
// 523 to 619 by 366 to 386.
constexpr fw::LayoutEntry kStaticText1_17[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 17), I(Prop::Left, 603), I(Prop::Top, 342),
    I(Prop::Width, 63), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Vanuatu"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 11, 552 to 684 by 287 to 308. The Index 11 capital label begins at top
// 308, the same value as this label's bottom edge, so the two touch without overlapping
// vertically.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 552), I(Prop::Top, 287),
    I(Prop::Width, 132), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Solomon Islands"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 3, 414 to 594 by 271 to 291. At 180 wide it is the widest country label
// in this first block. No SmallCountry control uses Index 3, so only the two labels carry this
// index.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 414), I(Prop::Top, 271),
    I(Prop::Width, 180), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Papua New Guinea"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 0, 25 to 101 by 165 to 185, using TextAlign 1 where most country labels
// use 0. The Index 0 capital label starts at top 186, one unit below this label's bottom. No
// SmallCountry control has Index 0.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 25), I(Prop::Top, 165),
    I(Prop::Width, 76), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Malaysia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 6, 15 to 127 by 207 to 227. Its kControls record gives 12.0 where most
// country records give 13.0. KingSmallCountry_6, at 72 to 92 by 204 to 217, overlaps it, and the
// Index 6 capital label is the one control placed outside the window.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 15), I(Prop::Top, 207),
    I(Prop::Width, 112), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Singapore"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 7, 121 to 180 by 156 to 174, at height 18 rather than the usual 20. The
// Index 7 capital label starts at 171, nine units before this label's right edge, and
// SmallCountry_7, at 165 to 187 by 169 to 185, overlaps both.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 121), I(Prop::Top, 156),
    I(Prop::Width, 59), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Brunei"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 2, 250 to 321 by 58 to 78. Its capital label lies to the left, at 138 to
// 225. SmallCountry_2, at 199 to 274 by 39 to 129, spans the gap between the two labels and
// reaches into this one.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 250), I(Prop::Top, 58),
    I(Prop::Width, 71), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Philippines"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First capital label, for Index 4, at 399 to 482 by 561 to 581, with TabIndex 12 continuing
// straight on from the country labels. Its HelpTag is two lines joined by a carriage-return
// escape. Like every capital label but the Index 6 one, it has a non-empty HelpTag and Italic set.
// The bullet and degree characters are non-ASCII, so their stored bytes depend on the source and
// execution character sets.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 399), I(Prop::Top, 561),
    I(Prop::Width, 83), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 35°17' South\rLongitude: 149°08 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Canberra"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 5, 580 to 663 by 620 to 640. This makes it the lowest label in the
// window, 56 units above the window's bottom edge of 696. Every capital label whose text starts
// with the bullet, this one included, uses TextAlign 0.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 580), I(Prop::Top, 620),
    I(Prop::Width, 83), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 40°30' South\rLongitude: 175°30 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Wellington"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 18, 595 to 676 by 432 to 450, 18 tall. Its top sits eight units below
// the Index 18 country label's bottom of 424, and the right part of SmallCountry_18 reaches over
// its left edge.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 18), I(Prop::Left, 595), I(Prop::Top, 432),
    I(Prop::Width, 81), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 22° 16', South.\rLongitude: 166° 27', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Noumea"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 16, 630 to 683 by 394 to 408. At 14 units it is the shortest label in
// the first capital block. Its text ends with the bullet and it uses TextAlign 2, and its right
// end runs 16 units into SmallCountry_16, which starts at 667.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 16), I(Prop::Left, 630), I(Prop::Top, 394),
    I(Prop::Width, 53), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 18° 08', South. \rLongitude: 178° 25', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Suva•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 17, 523 to 619 by 366 to 386. It extends 15 units into SmallCountry_17's
// column, which starts at 604, and sits four units below the Index 17 country label's bottom of
// 362.
constexpr fw::LayoutEntry kStaticText2_17[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 17), I(Prop::Left, 523), I(Prop::Top, 366),
    I(Prop::Width, 96), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 16°36' South\rLongitude: 162°37 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Port-Vila•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 11, 499 to 569 by 308 to 329. SmallCountry_11, at 530 to 590 by 289 to
// 337, covers its right 39 units, including the trailing bullet.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 499), I(Prop::Top, 308),
    I(Prop::Width, 70), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 9° 32', South. \rLongitude: 160° 12', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Honiara•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 3, 385 to 478 by 310 to 330. Its text ends with the bullet but it keeps
// TextAlign 0, so the alignment value is set per entry and cannot be inferred from where the
// bullet sits.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 385), I(Prop::Top, 310),
    I(Prop::Width, 93), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 9° 30', South. \rLongitude: 147° 07', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Port Moresby•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 1, 108 to 156 by 276 to 296. It is listed before its country label,
// which appears later in kControls after the Index 2 capital. Matching across the list therefore
// relies only on Index, not on position.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 108), I(Prop::Top, 276),
    I(Prop::Width, 48), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 6° 08', South. \rLongitude: 106° 45', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Jakarta"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 0, 60 to 153 by 186 to 206. Its HelpTag gives a North latitude, whereas
// most of the other tags give South, so the hemisphere word is part of each tag's text rather than
// implied.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 60), I(Prop::Top, 186),
    I(Prop::Width, 93), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 3° 08', North. \rLongitude: 101° 42', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Kuala Lumpur"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 7, 171 to 396 by 170 to 188. At 225 wide it is the widest capital label,
// sized to fit its four-word text on a single line with Multiline off. SmallCountry_7 overlaps its
// first 16 units.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 171), I(Prop::Top, 170),
    I(Prop::Width, 225), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 4° 56', North. \rLongitude: 114° 58', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Bandar Seri Begawan"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 2, 138 to 225 by 67 to 83, 16 tall. Its HelpTag ends with an extra
// carriage return after the longitude line, as the Index 10 tag also does. Its right edge of 225
// leaves 25 units before the country label at 250.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 138), I(Prop::Top, 67),
    I(Prop::Width, 87), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 14°35' South\rLongitude: 120°59 East\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Manila•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 1, 135 to 222 by 225 to 245, with TabIndex 23 after the capital block.
// From here on, kControls mostly alternates each country label with its capital label rather than
// grouping all of one kind together.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 135), I(Prop::Top, 225),
    I(Prop::Width, 87), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Indonesia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 13, 662 to 710 by 312 to 327. At 15 tall it is the shortest country
// label. The Index 13 capital label and SmallCountry_13 both lie above and to its right,
// overlapping its upper rows.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 662), I(Prop::Top, 312),
    I(Prop::Width, 48), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Tuvalu"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 13, 702 to 791 by 299 to 319. SmallCountry_13, at 694 to 723 by 300 to
// 322, overlaps its left 21 units, where the leading bullet is.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 702), I(Prop::Top, 299),
    I(Prop::Width, 89), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 8° 31', South.\rLongitude: 179° 12', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Funafuti"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 14, 726 to 798 by 327 to 348. The Index 14 capital label starts at top
// 348, exactly this label's bottom, so the two stack with no gap.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 726), I(Prop::Top, 327),
    I(Prop::Width, 72), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Samoa"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 14, 703 to 760 by 348 to 368. Its HelpTag longitude says West, as do the
// Index 15 and Index 23 tags, while the other tags say East. SmallCountry_14, at 731 to 775 by 340
// to 375, covers its right part.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 703), I(Prop::Top, 348),
    I(Prop::Width, 57), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 13° 50', South. \rLongitude: 171° 45', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Apia•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 15, 716 to 759 by 410 to 430. SmallCountry_15 starts at top 422,
// overlapping this label's bottom eight rows. The capital label sits lower and further left,
// ending at 739.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 716), I(Prop::Top, 410),
    I(Prop::Width, 43), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Tonga"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 15, 644 to 739 by 441 to 461. The apostrophe in its text needs no escape
// inside the double-quoted literal. It sits 11 units below the country label's bottom of 430.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 644), I(Prop::Top, 441),
    I(Prop::Width, 95), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 21°08' South\rLongitude: 175°12 West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Nuku'alofa•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 12, 625 to 729 by 67 to 88. SmallCountry_12, at 644 to 724 by 76 to 154,
// overlaps its lower-right part and reaches down past the Index 12 capital label.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 625), I(Prop::Top, 67),
    I(Prop::Width, 104), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Marshall Islands"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 12, 603 to 685 by 114 to 134. It ends with the bullet and uses TextAlign
// 2, and it lies wholly inside SmallCountry_12's vertical range of 76 to 154.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 603), I(Prop::Top, 114),
    I(Prop::Width, 82), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 7° 05', North.\rLongitude: 171° 23', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Majuro•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 10, 382 to 610 by 109 to 132. At 228 wide and 23 tall it is the widest
// country label. It holds its long text on one line with Multiline off, unlike the Index 19
// country label.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 382), I(Prop::Top, 109),
    I(Prop::Width, 228), I(Prop::Height, 23), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Federated States of Micronesia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 10, 448 to 523 by 130 to 156. At 26 units it is the tallest capital
// label, and its top overlaps the country label's bottom of 132 by two rows. Like the Index 2 tag,
// its HelpTag ends with a trailing carriage return.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 448), I(Prop::Top, 130),
    I(Prop::Width, 75), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 6°55' North\rLongitude: 158°11 East\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Palikir•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 8, 316 to 354 by 133 to 153. At 38 wide it is the narrowest label. It is
// listed before its country label, reversing the country-first order of the neighbouring pairs.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 316), I(Prop::Top, 133),
    I(Prop::Width, 38), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 7° 20', North. \rLongitude: 134° 29', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Koror"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 8, 286 to 341 by 112 to 132, using TextAlign 2. The Index 8 capital
// label starts at 133, one unit below this label's bottom, and SmallCountry_8 spans both.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 286), I(Prop::Top, 112),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Palau"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 9, 263 to 304 by 304 to 316. At 12 tall it is the shortest label in the
// window. SmallCountry_9, at 258 to 290 by 296 to 321, encloses its left 27 units.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 263), I(Prop::Top, 304),
    I(Prop::Width, 41), I(Prop::Height, 12), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 8° 34', South. \rLongitude: 125° 34', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Dili"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 9, 208 to 335 by 286 to 303, using TextAlign 1. The Index 9 capital
// label starts at top 304, immediately under this label's bottom of 303.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 208), I(Prop::Top, 286),
    I(Prop::Width, 127), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "East Timor"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital entry for Index 6, placed off-window: left -80 plus width 64 gives a right edge of -16,
// so it lies entirely left of x = 0 while still being marked Visible. It repeats the country
// label's text, has no HelpTag, is not italic, and its record gives 12.0 rather than the 11.0 used
// by other capital records. Without it, Index 6 would be the only index from 0 to 23 missing a
// StaticText2 entry.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, -80), I(Prop::Top, 360),
    I(Prop::Width, 64), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 38), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Singapore"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 19, 345 to 439 by 31 to 64. It is the only country label with Multiline
// on, and at 33 tall it is well above the usual 20 for a 94-wide box holding four words. Its
// TextFont differs from the other map labels', and its record gives 12.0.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 19), I(Prop::Left, 345), I(Prop::Top, 31),
    I(Prop::Width, 94), I(Prop::Height, 33), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 39), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Northern Mariana Islands"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 19, 448 to 496 by 49 to 69. It falls inside SmallCountry_19's vertical
// range of 13 to 70 and overlaps that control's right 30 units.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 19), I(Prop::Left, 448), I(Prop::Top, 49),
    I(Prop::Width, 48), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 40), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 15° 11', North. \rLongitude: 145° 45', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Saipan"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 20, 372 to 437 by 75 to 96, using TextAlign 2. Its right edge of 437
// leaves two units before SmallCountry_20 starts at 439, and the capital label follows at 447.
constexpr fw::LayoutEntry kStaticText1_20[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 20), I(Prop::Left, 372), I(Prop::Top, 75),
    I(Prop::Width, 65), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 41), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Guam"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 20, 447 to 509 by 82 to 99. Its text holds two non-ASCII letters besides
// the bullet, so it is affected by the character-set handling of this source like the HelpTags.
constexpr fw::LayoutEntry kStaticText2_20[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 20), I(Prop::Left, 447), I(Prop::Top, 82),
    I(Prop::Width, 62), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 42), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 13° 28', North. \rLongitude: 144° 45', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Hagåtña"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 21, 466 to 575 by 226 to 245. It is listed before its country label, and
// SmallCountry_21, at 560 to 587 by 224 to 247, covers its last 15 units, where the trailing
// bullet sits.
constexpr fw::LayoutEntry kStaticText2_21[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 21), I(Prop::Left, 466), I(Prop::Top, 226),
    I(Prop::Width, 109), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 43), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 0° 33', South. \rLongitude: 166° 55', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Yaren District•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 21, 518 to 588 by 207 to 228, using TextAlign 2. Its right edge of 588
// is one unit past SmallCountry_21's right edge of 587, and its bottom overlaps that control's top
// of 224 by four rows.
constexpr fw::LayoutEntry kStaticText1_21[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 21), I(Prop::Left, 518), I(Prop::Top, 207),
    I(Prop::Width, 70), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 44), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Nauru"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 22, 707 to 807 by 227 to 245, 18 tall. Its right edge of 807 is four
// units beyond SmallCountry_22's right edge of 803, so that control covers all but the label's
// last four columns.
constexpr fw::LayoutEntry kStaticText1_22[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 22), I(Prop::Left, 707), I(Prop::Top, 227),
    I(Prop::Width, 100), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 45), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Kiribati"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for Index 22, 631 to 684 by 230 to 250. It lies to the left of its country label,
// and the bullet leads its text. It sits wholly inside SmallCountry_22's box of 611 to 803 by 200
// to 281.
constexpr fw::LayoutEntry kStaticText2_22[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 22), I(Prop::Left, 631), I(Prop::Top, 230),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 46), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 1° 20', North.\rLongitude: 173° 01', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Tarawa"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of the empty-text controls, Index 9, at 258 to 290 by 296 to 321. Its TabIndex is 49,
// while the country and capital labels end at 46, so tab positions 47 and 48 belong to no control
// here. These controls carry the full text entry set even though Text is empty.
constexpr fw::LayoutEntry kSmallCountry_9[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 9), I(Prop::Left, 258), I(Prop::Top, 296),
    I(Prop::Width, 32), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 49), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control with Index 4, the index shared with the Australia label, Canberra label and
// RoundRectangleLink_4. It spans 327 to 375 by 621 to 659, well below the Australia label's bottom
// of 480. Its record groups it under the plain StaticText string with 12.0, and its TextFont
// differs from the map labels'.
constexpr fw::LayoutEntry kEasterEgg_4[] = {
    S(Prop::Name, "EasterEgg"), I(Prop::Index, 4), I(Prop::Left, 327), I(Prop::Top, 621),
    I(Prop::Width, 48), I(Prop::Height, 38), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 50), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The only entry under its Name, Index 6, at 72 to 92 by 204 to 217. Its 20 by 13 box overlaps the
// Index 6 country label, which spans 15 to 127 by 207 to 227. Its kControls group string also
// differs from the one used by the SmallCountry records.
constexpr fw::LayoutEntry kKingSmallCountry_6[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 6), I(Prop::Left, 72), I(Prop::Top, 204),
    I(Prop::Width, 20), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 51), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 7, 165 to 187 by 169 to 185. It sits under the start of the Index 7
// capital label at 171 and the right end of the country label at 180.
constexpr fw::LayoutEntry kSmallCountry_7[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 7), I(Prop::Left, 165), I(Prop::Top, 169),
    I(Prop::Width, 22), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 52), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 8, 306 to 335 by 134 to 156. It overlaps the Index 8 capital
// label's box of 316 to 354 by 133 to 153 across that label's left 19 units.
constexpr fw::LayoutEntry kSmallCountry_8[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 8), I(Prop::Left, 306), I(Prop::Top, 134),
    I(Prop::Width, 29), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 53), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 19, 426 to 478 by 13 to 70. At 57 tall it spans from near the
// window top down past the Index 19 capital label's bottom of 69, and it overlaps the country
// label's right 13 units.
constexpr fw::LayoutEntry kSmallCountry_19[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 19), I(Prop::Left, 426), I(Prop::Top, 13),
    I(Prop::Width, 52), I(Prop::Height, 57), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 54), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 20, 439 to 462 by 83 to 100. It fills the gap between the Index 20
// country label's right edge of 437 and the capital label, with which it overlaps from 447 to 462.
constexpr fw::LayoutEntry kSmallCountry_20[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 20), I(Prop::Left, 439), I(Prop::Top, 83),
    I(Prop::Width, 23), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 55), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 10, 366 to 631 by 129 to 188. At 265 wide it is the widest
// SmallCountry entry, and it covers the Index 10 capital label and the lower rows of the Index 10
// country label.
constexpr fw::LayoutEntry kSmallCountry_10[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 10), I(Prop::Left, 366), I(Prop::Top, 129),
    I(Prop::Width, 265), I(Prop::Height, 59), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 56), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 12, 644 to 724 by 76 to 154. It contains most of the Index 12
// capital label, which spans 603 to 685 by 114 to 134, from column 644 onward.
constexpr fw::LayoutEntry kSmallCountry_12[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 12), I(Prop::Left, 644), I(Prop::Top, 76),
    I(Prop::Width, 80), I(Prop::Height, 78), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 57), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 21, 560 to 587 by 224 to 247. It overlaps both Index 21 labels near
// where their right edges fall, at 575 and 588.
constexpr fw::LayoutEntry kSmallCountry_21[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 21), I(Prop::Left, 560), I(Prop::Top, 224),
    I(Prop::Width, 27), I(Prop::Height, 23), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 58), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 22, 611 to 803 by 200 to 281. It is the third widest SmallCountry
// entry and the only one enclosing both of its index's labels almost entirely.
constexpr fw::LayoutEntry kSmallCountry_22[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 22), I(Prop::Left, 611), I(Prop::Top, 200),
    I(Prop::Width, 192), I(Prop::Height, 81), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 59), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 11, 530 to 590 by 289 to 337. It overlaps the Index 11 capital
// label's right 39 columns and the Index 11 country label's columns 552 to 590.
constexpr fw::LayoutEntry kSmallCountry_11[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 11), I(Prop::Left, 530), I(Prop::Top, 289),
    I(Prop::Width, 60), I(Prop::Height, 48), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 60), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 18, 567 to 615 by 400 to 452. Its top of 400 is four rows above the
// Index 18 country label, and its bottom of 452 is two rows below the capital label's bottom of
// 450.
constexpr fw::LayoutEntry kSmallCountry_18[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 18), I(Prop::Left, 567), I(Prop::Top, 400),
    I(Prop::Width, 48), I(Prop::Height, 52), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 61), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 17, 604 to 652 by 315 to 397. At 82 tall it overlaps the Index 17
// country label at 342 to 362 and the capital label's right 15 columns at 366 to 386.
constexpr fw::LayoutEntry kSmallCountry_17[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 17), I(Prop::Left, 604), I(Prop::Top, 315),
    I(Prop::Width, 48), I(Prop::Height, 82), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 62), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 15, 715 to 764 by 422 to 467. It starts eight rows above the Index
// 15 country label's bottom of 430 and does not reach the capital label, which ends at 739 but
// lies from 441 down.
constexpr fw::LayoutEntry kSmallCountry_15[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 15), I(Prop::Left, 715), I(Prop::Top, 422),
    I(Prop::Width, 49), I(Prop::Height, 45), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 63), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 13, 694 to 723 by 300 to 322. It overlaps the Index 13 capital
// label from column 702 and the country label from column 694 to 710.
constexpr fw::LayoutEntry kSmallCountry_13[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 13), I(Prop::Left, 694), I(Prop::Top, 300),
    I(Prop::Width, 29), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 64), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 16, 667 to 713 by 374 to 411. It lies inside the Index 16 country
// label's columns 660 to 739 and extends 19 rows below that label's bottom of 392.
constexpr fw::LayoutEntry kSmallCountry_16[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 16), I(Prop::Left, 667), I(Prop::Top, 374),
    I(Prop::Width, 46), I(Prop::Height, 37), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 65), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Empty-text control for Index 14, 731 to 775 by 340 to 375. It overlaps the Index 14 country
// label's bottom rows and the capital label's columns 731 to 760.
constexpr fw::LayoutEntry kSmallCountry_14[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 14), I(Prop::Left, 731), I(Prop::Top, 340),
    I(Prop::Width, 44), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 66), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hidden text control with no Index, 8 to 219 by 661 to 696. Its bottom edge is exactly the
// window's Height of 696. Its TextColor triple is 132, 132, 132 rather than the 0, 0, 0 of the map
// labels, and its record gives 16.0 under the plain StaticText group.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 8), I(Prop::Top, 661),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 67), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 132, 132, 132), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for Index 23, 841 to 979 by 274 to 295. It comes after the run of empty-text
// controls, so the Index 23 entries sit together near the end of kControls rather than with the
// other pairs.
constexpr fw::LayoutEntry kStaticText1_23[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 23), I(Prop::Left, 841), I(Prop::Top, 274),
    I(Prop::Width, 138), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 68), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "French Polynesia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Empty-text control for Index 23, 803 to 1004 by 299 to 367. Its right edge of 1004 is three
// units short of the window Width of 1007, making it the control that reaches furthest right.
constexpr fw::LayoutEntry kSmallCountry_23[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 23), I(Prop::Left, 803), I(Prop::Top, 299),
    I(Prop::Width, 201), I(Prop::Height, 68), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 69), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Capital label for Index 23, 793 to 870 by 335 to 355. Its left ten columns fall outside
// SmallCountry_23, which starts at 803, and its HelpTag gives a West longitude.
constexpr fw::LayoutEntry kStaticText2_23[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 23), I(Prop::Left, 793), I(Prop::Top, 335),
    I(Prop::Width, 77), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 70), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 17° 32', South. \rLongitude: 149° 34', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Papeete•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Empty-text control for Index 2, 199 to 274 by 39 to 129. At 90 tall it is the tallest
// SmallCountry entry, reaching from above the Index 2 country label at 58 to well below both Index
// 2 labels.
constexpr fw::LayoutEntry kSmallCountry_2[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 2), I(Prop::Left, 199), I(Prop::Top, 39),
    I(Prop::Width, 75), I(Prop::Height, 90), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 71), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Country label for Index 4, 289 to 378 by 454 to 480. It is the only country label with Bold on,
// and at 26 tall the tallest. It encloses RoundRectangleLink_4, which is listed near the start of
// kControls, while this label is listed near the end.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 289), I(Prop::Top, 454),
    I(Prop::Width, 89), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 72), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Australia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Toolbar entry at 19 to 103 by 614 to 644, with the shortest entry list here. It has no Lock,
// TabIndex, TabStop, HelpTag or AutoDeactivate entries, so whatever reads these arrays has to
// accept controls that lack some props.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// Hidden rounded rectangle, 6 to 83 by 13 to 35, inside the box of LinkToAsia, which spans 4 to 86
// by 5 to 43. It is listed before that label, yet its TabIndex of 74 is after the label's 73, so
// tab order here does not follow list order.
constexpr fw::LayoutEntry kRoundRectangle3[] = {
    S(Prop::Name, "RoundRectangle3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 6),
    I(Prop::Top, 13), I(Prop::Width, 77), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 74), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Last control, a bold italic label with TextAlign 1 at 4 to 86 by 5 to 43 in the top-left corner.
// Its record gives 14.0, a value no other record uses, under the plain StaticText group.
constexpr fw::LayoutEntry kLinkToAsia[] = {
    S(Prop::Name, "LinkToAsia"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 4), I(Prop::Top, 5),
    I(Prop::Width, 82), I(Prop::Height, 38), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 73), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Asia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Records in the same order as the arrays above. Each record holds a ControlKind, a group string,
// a number, and the control's entry array; every control array is referenced exactly once, and
// kWindow is not among them. The number is 0.0 for the RoundRectangle and Toolbar kinds and 11 to
// 16 for StaticText. Because the group string, not the kind, separates StaticTextCountry,
// StaticTextCity, TinyCountry and the plain StaticText labels, moving a control between groups
// means editing that string.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_4},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_22},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_22},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_9},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kEasterEgg_4},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_6},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_7},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_8},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_19},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_20},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_10},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_12},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_21},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_22},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_11},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_18},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_17},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_15},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_13},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_16},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_14},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_23},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_23},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_23},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_4},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle3},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToAsia},
};

}  // namespace

// The only name with external linkage here: the arrays sit in an unnamed namespace, so other files
// reach them only through this object. constinit makes the build fail unless the object is
// constant-initialized. As a result, code in other translation units that reads layouts::Oceania
// during its own static initialization sees the finished data, not a zero-initialized object.
constinit const fw::WindowLayout layouts::Oceania = {kWindow, kControls};
