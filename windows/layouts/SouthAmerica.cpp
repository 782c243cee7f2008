// The political map of South America. Generated data, in creation (stacking)
// order. The place-label array is "statictext1": element 12 is registered under
// that spelling, the others as "StaticText1"; look-up ignores case.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Describes one fixed-size map window and its labels as constant property lists; nothing here is
// computed at run time. Each control is an array of LayoutEntry values built with the I, B, C and
// S helpers, which pair a Prop key with an integer, a bool, an RGB triple or a string. kControls
// lists those arrays, each with a kind, a grouping string and a number, and layouts::SouthAmerica
// joins kControls to kWindow, the window's own list. Country labels share the control name
// StaticText1 and city labels share StaticText2, and a shared Index ties each country to its
// capital, so index 12 is both Peru and Lima•. The window list sets a 484 by 688 window with
// Resizeable and MaximizeButton false, HasBackColor false despite a white BackColor, and wide min
// and max bounds of 64 and 32000.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 484), I(Prop::Height, 688), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "South America"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Grey backing panel for the question label, hidden at start (Visible false). Its box spans x 309
// to 478 and y 4 to 66, which leaves 6 px to the window's right edge at 484. It is the only
// control that any entry names as InitialParent, and it comes before that child in kControls.
// Unlike the text entries, it has no TabStop key; instead it carries fill, border and 16 by 16
// oval-corner values.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 309),
    I(Prop::Top, 4), I(Prop::Width, 169), I(Prop::Height, 62), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Question label placed inside RoundRectangle1 through InitialParent. Its box, x 318 to 469 and y
// 11 to 54, is inset 9 px from the rectangle on both left and right, 7 px from its top and 12 px
// from its bottom. It uses white text on the rectangle's grey 166 fill. It is the only entry with
// Multiline true, and its text asks about the country whose label is bold.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 318),
    I(Prop::Top, 11), I(Prop::Width, 151), I(Prop::Height, 43), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Where is Brazil?"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Peru, Index 12, pairs with the city entry Lima•, which sits just below and to the left of it
// (top 218 against 201, left 7 against 19). Like every country label, it sets HelpTag to a single
// space rather than an empty string. Its TabIndex of 1 starts the country run, which then counts
// up with each entry's position in kControls.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "statictext1"), I(Prop::Index, 12), I(Prop::Left, 19), I(Prop::Top, 201),
    I(Prop::Width, 76), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Peru"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bolivia, Index 1, matches La Paz. The city box sits exactly 22 px up and 22 px left of this one:
// 145,269 against 167,291.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 167), I(Prop::Top, 291),
    I(Prop::Width, 69), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bolivia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Argentina, Index 4, pairs with Buenos Aires•. It is the only entry with TextAlign 1; every other
// label uses 0 or 2. At 107 px it is the widest country label after French Guiana (131) and
// Falkland Islands (138).
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 160), I(Prop::Top, 403),
    I(Prop::Width, 107), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Argentina"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Chile, Index 5, pairs with Santiago•, which is placed far below it at top 487. This entry is 22
// px tall instead of the usual 20, which gives it a bottom edge of 415.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 42), I(Prop::Top, 393),
    I(Prop::Width, 95), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Chile"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Paraguay, Index 2, pairs with Asuncion. This box ends at y 359 (339 + 20), and the city label
// starts 4 px lower at 363.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 211), I(Prop::Top, 339),
    I(Prop::Width, 86), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Paraguay"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Uruguay, Index 3, pairs with Montevideo. It is one of four StaticTextCountry records whose
// number in kControls is 12.0 instead of 13.0; the other three are Suriname, French Guiana and
// Falkland Islands. Its height of 19 puts its bottom at 456, one pixel below the top of
// Montevideo's box at 455.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 261), I(Prop::Top, 437),
    I(Prop::Width, 77), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Uruguay"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Colombia, Index 7, shares left edge 32 with Bogota•. Bogota's box runs from y 70 to 91, so it
// overlaps the top 2 px of this one, which starts at 89.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 32), I(Prop::Top, 89),
    I(Prop::Width, 103), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Colombia"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ecuador, Index 6, pairs with Quito•. This box starts at y 135, inside Quito's span of 121 to
// 141, so the two overlap by 6 px. Its left edge at 7 matches Lima's.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 7), I(Prop::Top, 135),
    I(Prop::Width, 76), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Ecuador"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Venezuela, Index 8, pairs with Caracas•. Caracas ends at y 43 (23 + 20), leaving a 2 px gap
// above this label's top at 45.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 103), I(Prop::Top, 45),
    I(Prop::Width, 90), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Venezuela"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Guyana, Index 9, is 18 px tall. Georgetown•'s box ends at x 224 (116 + 108), exactly where this
// one begins, so the two labels touch side by side without overlapping.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 224), I(Prop::Top, 42),
    I(Prop::Width, 73), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Guyana"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Suriname, Index 10, is the shortest country label at 13 px, ending at y 73. Paramaribo sits 11
// px lower at 84, with its left edge 2 px further left at 242.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 244), I(Prop::Top, 60),
    I(Prop::Width, 82), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Suriname"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// French Guiana, Index 11, ends the run of country labels that come before the cities; its
// TabIndex of 12 is the last one in that run. Cayenne sits below it at 269,97.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 285), I(Prop::Top, 73),
    I(Prop::Width, 131), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "French Guiana"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Brasilia, Index 0, is the first city label. Every city entry is italic, while no country entry
// is. Each city HelpTag holds a latitude line and a longitude line joined by a carriage return,
// and the city TabIndex values continue from 13 upward. Its bullet leads the text with TextAlign
// 0.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 324), I(Prop::Top, 264),
    I(Prop::Width, 104), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 15°45' South\rLongitude: 47°57' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Brasilia"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// La Paz, Index 1, is Bolivia's partner. This is another leading-bullet city label with TextAlign
// 0, and its box spans x 145 to 225.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 145), I(Prop::Top, 269),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 16°27' South\rLongitude: 68°22' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•La Paz"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Santiago, Index 5, puts its bullet after the text and uses TextAlign 2. Its box spans x 32 to
// 159 and y 487 to 507, far below Chile's label at top 393.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 32), I(Prop::Top, 487),
    I(Prop::Width, 127), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 33°28' South\rLongitude: 70°45' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Santiago•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Buenos Aires, Index 4, is the widest city label at 166 px (x 94 to 260) and 22 px tall. Its
// HelpTag ends with a carriage return after the longitude line, which the other city tags do not
// have.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 94), I(Prop::Top, 453),
    I(Prop::Width, 166), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 34°20' South\rLongitude: 58°30' West\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Buenos Aires•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Montevideo, Index 3, starts at x 278, 17 px right of Uruguay's left edge at 261, and one pixel
// above that label's bottom edge.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 278), I(Prop::Top, 455),
    I(Prop::Width, 89), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 34°53' South\rLongitude: 56°10' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Montevideo"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Asuncion, Index 2, keeps the leading bullet and TextAlign 0. Its TabIndex of 18 follows the
// position of this record in kControls, not its Index.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 249), I(Prop::Top, 363),
    I(Prop::Width, 89), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 25°15' South\rLongitude: 57°40' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Asuncion"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lima, Index 12, places its bullet after the text with TextAlign 2. At left 7 it shares the
// window's smallest left offset with Ecuador and the watermark.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 7), I(Prop::Top, 218),
    I(Prop::Width, 60), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 12°00' South\rLongitude: 77°02' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Lima•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Quito, Index 6, is 55 px wide and sits at left 15. Its box spans y 121 to 141, just above
// Ecuador's label.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 15), I(Prop::Top, 121),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 0°14' South\rLongitude: 78°30' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Quito•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bogota, Index 7, is 21 px tall and shares left edge 32 with Colombia.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 32), I(Prop::Top, 70),
    I(Prop::Width, 71), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 04°32' North\rLongitude: 74°15' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Bogota•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Caracas, Index 8, has the smallest top offset, 23, of any label on the map. It ends at y 43,
// above Venezuela's label.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 89), I(Prop::Top, 23),
    I(Prop::Width, 71), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 10°28' North\rLongitude: 67°2' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Caracas•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Georgetown, Index 9, has its right edge at 224, exactly where Guyana's label starts.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 116), I(Prop::Top, 65),
    I(Prop::Width, 108), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 6°45' North\rLongitude: 58°15' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Georgetown•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Paramaribo, Index 10, spans x 242 to 325, so it lies almost directly under Suriname's box (244
// to 326).
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 242), I(Prop::Top, 84),
    I(Prop::Width, 83), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 5°45' North\rLongitude: 55°15' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Paramaribo"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Cayenne, Index 11, spans x 269 to 352 and starts at y 97, just below French Guiana's label
// bottom at 92.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 269), I(Prop::Top, 97),
    I(Prop::Width, 83), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 4°49' North\rLongitude: 52°18' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Cayenne"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Stanley, Index 13, is the smallest city label at 50 by 14. Its box, x 303 to 353 and y 602 to
// 616, partly overlaps SmallCountry's box, and SmallCountry comes later in kControls.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 303), I(Prop::Top, 602),
    I(Prop::Width, 50), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 51°42' South\rLongitude: 57°51' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Stanley"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Falkland Islands, Index 13, is listed after all the city entries rather than with the other
// country labels. It spans x 257 to 395 and y 577 to 597, just above the SmallCountry box.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 257), I(Prop::Top, 577),
    I(Prop::Width, 138), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Falkland Islands"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Text-less label with Index 13, under its own control name SmallCountry, so its Index does not
// collide with StaticText1 or StaticText2 index 13. Its box spans x 276 to 327 and y 594 to 627,
// partly covering Stanley's box. It uses the System font and an empty HelpTag, and kControls files
// it under TinyCountry.
constexpr fw::LayoutEntry kSmallCountry_13[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 13), I(Prop::Left, 276), I(Prop::Top, 594),
    I(Prop::Width, 51), I(Prop::Height, 33), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hidden grey (132, 132, 132) text with no Index. Its box ends at y 688 (653 + 35), which is
// exactly the window height, along the bottom edge starting at left 7.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 7), I(Prop::Top, 653),
    I(Prop::Width, 218), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 132, 132, 132), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Toolbar entry carrying only name, index, box, visibility, enabled state, parent and panel; it
// has no lock, tab or text keys. Because it lacks a TabIndex, the sequence goes from 29 on the
// watermark straight to 31 on the next entry. Its box ends at y 644, above the watermark's top at
// 653.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// Second grey rectangle, hidden at start, using the same fill, border and 16 by 16 oval values as
// RoundRectangle1. It spans x 267 to 348 and y 216 to 238, which encloses most of the height of
// the Brazil label (y 217 to 237) and overlaps its left part.
constexpr fw::LayoutEntry kRoundRectangleLink[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 267),
    I(Prop::Top, 216), I(Prop::Width, 81), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 31), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Brazil, Index 0, is the only bold country label and the last record in kControls. It pairs with
// •Brasilia at 324,264, and its box overlaps RoundRectangleLink, which comes one record earlier.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 288), I(Prop::Top, 217),
    I(Prop::Width, 84), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Brazil"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Each record gives a kind, a grouping string, a number and the entry array. The grouping string
// is StaticTextCountry for every StaticText1 array, StaticTextCity for every StaticText2 array,
// and StaticText for the question and watermark labels. The number is 0.0 for both rectangles and
// the toolbar and between 11.0 and 16.0 for text; every city gets 11.0. Records follow the
// definition order above, so moving Brazil's record ahead of RoundRectangleLink would place the
// label under the rectangle.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_13},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
};

}  // namespace

// constinit makes the compiler reject this definition unless it is constant-initialized, so the
// layout is complete before any dynamic initializer runs. The arrays above have internal linkage
// through the unnamed namespace, so other files reach them only through this object.
constinit const fw::WindowLayout layouts::SouthAmerica = {kWindow, kControls};
