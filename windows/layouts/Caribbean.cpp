// The Caribbean map: no key colours, so every island has a hot-spot; the four
// capital placeholders lie right of the window. Generated data, in creation
// (stacking) order.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Properties of the window itself. Its client area is 529 wide and 623 high, and the Left plus
// Width of each control below is measured against that. Resizeable and MaximizeButton are false,
// yet MinWidth/MaxWidth and MinHeight/MaxHeight still give limits of 64 to 32000. HasBackColor is
// false even though BackColor carries white, and Composite is true.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 529), I(Prop::Height, 623), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "The Caribbean"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// This is the first record in kControls, so it is created first and lies lowest in the stack.
// Index 1 pairs this label with KingSmallCountry_1 (x 166..231, y 43..86). The label spans x
// 176..384 and y 20..40, ending 3 px above that hot-spot, so the two never overlap. TabIndex 0
// comes from its position in kControls, not from its Index.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 176), I(Prop::Top, 20),
    I(Prop::Width, 208), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "British Virgin Islands"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 0, though this label is second in creation order. kControls lists the StaticText1 entries
// by TabIndex 0 to 13, which gives Index values 1,0,3,2,12,10,8,7,6,5,4,9,11,13. The box spans x
// 9..134 and y 33..53 and ends exactly where KingSmallCountry_0 starts (Top 53), so they touch
// without overlapping. TextAlign is 2 here, as it is for indices 2, 8 and 9.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 9), I(Prop::Top, 33),
    I(Prop::Width, 125), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Puerto Rico"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label spans x 262..359 and y 66..86. It overlaps KingSmallCountry_3 (x 249..291, y 81..104)
// in x 262..291 and y 81..86. The hot-spot is created later, so it stacks above the label in those
// 5 rows. The label stops 10 px above FarIslands_13 (Top 96).
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 262), I(Prop::Top, 66),
    I(Prop::Width, 97), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Anguilla"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label box spans x 56..272 and y 135..155, so its right end reaches 12 px into
// KingSmallCountry_2 (x 260..302, y 123..170). That hot-spot is created later and covers the
// shared strip x 260..272. TextAlign is 2.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 56), I(Prop::Top, 135),
    I(Prop::Width, 216), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "St. Kitts and Nevis"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 12 comes fifth in creation order. The box spans x 359..507 and y 540..558, so it lies
// wholly within the rows 498..586 of KingSmallCountry_12 and overlaps it in x 359..384, a 25 px
// strip. Height is 18 rather than the 20 of the first four labels.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 359), I(Prop::Top, 540),
    I(Prop::Width, 148), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Trinidad and Tobago"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Left 445 plus Width 84 ends at x 529, exactly the window Width. Any increase in Left or Width
// pushes this label past the right edge. It overlaps KingSmallCountry_10 (x 416..451) in x
// 445..451 over rows 384..399.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 445), I(Prop::Top, 384),
    I(Prop::Width, 84), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Barbados"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label spans x 231..343 and ends 3 px left of KingSmallCountry_8 (x 346..376), so the two do
// not overlap. Its rows 339..354 sit within that hot-spot's rows 334..363. TextAlign is 2.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 231), I(Prop::Top, 339),
    I(Prop::Width, 112), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "St. Lucia"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label spans x 379..509 and y 291..307. It overlaps KingSmallCountry_7 (x 344..384, y
// 283..323) in a 5 px strip, x 379..384, and ends 20 px before the window edge at 529.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 379), I(Prop::Top, 291),
    I(Prop::Width, 130), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Martinique"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label spans x 364..495 and y 242..257. It overlaps KingSmallCountry_6 (x 327..367, y
// 239..274) in a 3 px strip, x 364..367, which the later hot-spot covers.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 364), I(Prop::Top, 242),
    I(Prop::Width, 131), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Dominica"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label spans x 359..470 and y 182..197 and shares its Top with KingSmallCountry_5 (x
// 312..372, y 182..230). It overlaps that hot-spot in x 359..372 for all 15 of its rows.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 359), I(Prop::Top, 182),
    I(Prop::Width, 111), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Guadeloupe"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The Index 4 label is created eleventh (TabIndex 10). Its box spans x 344..495 and y 125..142,
// inside KingSmallCountry_4's rows 100..170, and overlaps that hot-spot in x 344..372, 28 px.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 344), I(Prop::Top, 125),
    I(Prop::Width, 151), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Antigua and Barbuda"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// With Width 266 and Height 23 this is the largest StaticText1 box, sized for the longest text. It
// spans x 64..330 and y 374..397. It touches KingSmallCountry_9 (x 329..359, y 375..398) by a
// single pixel column at x 329..330. TextAlign is 2.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 64), I(Prop::Top, 374),
    I(Prop::Width, 266), I(Prop::Height, 23), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "St. Vincent and the Grenadines"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The label spans x 237..302 and y 445..463, reaching one pixel into the left edge of
// KingSmallCountry_11 (x 301..331, y 430..466).
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 237), I(Prop::Top, 445),
    I(Prop::Width, 65), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Grenada"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// This is the last StaticText1 label (TabIndex 13). Its box spans x 5..196 and y 415..433 and ends
// 3 px above KingSmallCountry_13 (Top 436). Index 13 is also used by KingSmallCountry_13,
// FarIslands_13 and StaticText2_13.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 5), I(Prop::Top, 415),
    I(Prop::Width, 191), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Netherland Antilles"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First hot-spot. Each hot-spot carries Text " " (a single space) and the font "Lucida Grande".
// kControls gives each one 12.0, where the labels get 14.0. Each shares its Index with the
// StaticText1 label that names its island. This one is 111 by 55 (x 37..148, y 53..108), the
// second-largest area after Index 12.
constexpr fw::LayoutEntry kKingSmallCountry_0[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 0), I(Prop::Left, 37), I(Prop::Top, 53),
    I(Prop::Width, 111), I(Prop::Height, 55), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 65 by 43 area at x 166..231, y 43..86. Its label StaticText1_1 sits above it and ends at y 40.
// TabIndex 15 continues the run 14..27, which follows kControls order.
constexpr fw::LayoutEntry kKingSmallCountry_1[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 1), I(Prop::Left, 166), I(Prop::Top, 43),
    I(Prop::Width, 65), I(Prop::Height, 43), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 42 by 47 area at x 260..302, y 123..170, or 1974 px. FarIslands_13 is created later and covers
// x 260..278, y 123..138 of it, which is 18 by 15 = 270 px. StaticText1_2 lies beneath its left
// edge in rows 135..155.
constexpr fw::LayoutEntry kKingSmallCountry_2[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 2), I(Prop::Left, 260), I(Prop::Top, 123),
    I(Prop::Width, 42), I(Prop::Height, 47), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 42 by 23 area at x 249..291, y 81..104. FarIslands_13 covers x 258..278, y 96..104 of it, 20
// by 8 px. The StaticText1_3 label reaches into rows 81..86 from above but lies beneath, because
// it is created earlier.
constexpr fw::LayoutEntry kKingSmallCountry_3[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 3), I(Prop::Left, 249), I(Prop::Top, 81),
    I(Prop::Width, 42), I(Prop::Height, 23), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 60 by 70 area at x 312..372, y 100..170. KingSmallCountry_5 starts at y 182 with the same Left
// and Width, leaving a 12 px gap between the two.
constexpr fw::LayoutEntry kKingSmallCountry_4[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 4), I(Prop::Left, 312), I(Prop::Top, 100),
    I(Prop::Width, 60), I(Prop::Height, 70), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Same Left 312 and Width 60 as KingSmallCountry_4, spanning x 312..372 and y 182..230. It ends 9
// px above KingSmallCountry_6 (Top 239), whose x range 327..367 lies inside this column.
constexpr fw::LayoutEntry kKingSmallCountry_5[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 5), I(Prop::Left, 312), I(Prop::Top, 182),
    I(Prop::Width, 60), I(Prop::Height, 48), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 40 by 35 area at x 327..367, y 239..274. KingSmallCountry_7 starts 9 px lower, at y 283.
constexpr fw::LayoutEntry kKingSmallCountry_6[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 6), I(Prop::Left, 327), I(Prop::Top, 239),
    I(Prop::Width, 40), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 40 by 40 square at x 344..384, y 283..323, ending 11 px above KingSmallCountry_8 (Top 334).
constexpr fw::LayoutEntry kKingSmallCountry_7[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 7), I(Prop::Left, 344), I(Prop::Top, 283),
    I(Prop::Width, 40), I(Prop::Height, 40), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 30 by 29 area at x 346..376, y 334..363. KingSmallCountry_9 begins 12 px lower, at y 375, and
// 17 px further left.
constexpr fw::LayoutEntry kKingSmallCountry_8[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 8), I(Prop::Left, 346), I(Prop::Top, 334),
    I(Prop::Width, 30), I(Prop::Height, 29), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The smallest hot-spot area in the file: 30 by 23 = 690 px, at x 329..359, y 375..398.
// FarIslands_13 is 840 px and KingSmallCountry_8 is 870 px.
constexpr fw::LayoutEntry kKingSmallCountry_9[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 9), I(Prop::Left, 329), I(Prop::Top, 375),
    I(Prop::Width, 30), I(Prop::Height, 23), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 35 by 43 area at x 416..451, y 369..412, the farthest right of all hot-spots. Its label
// StaticText1_10 runs from x 445 to the window's right edge.
constexpr fw::LayoutEntry kKingSmallCountry_10[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 10), I(Prop::Left, 416), I(Prop::Top, 369),
    I(Prop::Width, 35), I(Prop::Height, 43), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A 30 by 36 area at x 301..331, y 430..466. Its bottom at 466 matches KingSmallCountry_13's
// bottom (436 + 30).
constexpr fw::LayoutEntry kKingSmallCountry_11[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 11), I(Prop::Left, 301), I(Prop::Top, 430),
    I(Prop::Width, 30), I(Prop::Height, 36), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The largest hot-spot, 95 by 88 = 8360 px, at x 289..384, y 498..586. RoundRectangle2 and
// LinkToSouth start at y 591 and 583, but their x ranges (56..206) end well left of x 289.
constexpr fw::LayoutEntry kKingSmallCountry_12[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 12), I(Prop::Left, 289), I(Prop::Top, 498),
    I(Prop::Width, 95), I(Prop::Height, 88), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The last KingSmallCountry entry: 62 by 30 in the lower-left corner, at x 10..72, y 436..466,
// with its label 3 px above. FarIslands_13 reuses Index 13 under a different Name.
constexpr fw::LayoutEntry kKingSmallCountry_13[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 13), I(Prop::Left, 10), I(Prop::Top, 436),
    I(Prop::Width, 62), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The Netherlands Antilles' Windward Islands (Sint Maarten, Saba, Sint Eustatius), which
// lie far from the place's own hot-spot, between Anguilla and St. Kitts: over both their
// hot-spots, and the only area a click on these islands reaches.
constexpr fw::LayoutEntry kFarIslands_13[] = {
    S(Prop::Name, "FarIslands"), I(Prop::Index, 13), I(Prop::Left, 258), I(Prop::Top, 96),
    I(Prop::Width, 20), I(Prop::Height, 42), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// A grey (166,166,166) rounded box with 16 by 16 corner ovals and BorderWidth 0, hidden at start.
// It spans x 14..244, y 222..274 and is listed just before AlexTheAsker, which names it as
// InitialParent. Shape entries carry a smaller property set: no TabStop and no text fields, and
// TabIndex comes before TabPanelIndex.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 14),
    I(Prop::Top, 222), I(Prop::Width, 230), I(Prop::Height, 52), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 28), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden multiline text with empty Text and white (255,255,255) text, attached to RoundRectangle1
// through InitialParent. Read as window coordinates, x 20..236 and y 227..272 fall inside the
// rectangle's x 14..244, y 222..274, with margins of 6, 5, 8 and 2 px. TabIndex 0 repeats
// StaticText1_1's value. kControls gives it 15.0, where the other texts get 14.0.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 20),
    I(Prop::Top, 227), I(Prop::Width, 216), I(Prop::Height, 45), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// A hidden grey (132,132,132) caption. Left 335 plus Width 194 ends exactly at x 529, the window's
// right edge, and Top -1 places it one pixel above y 0. It uses font "System" and TextAlign 1,
// unlike the map labels.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 335), I(Prop::Top, -1),
    I(Prop::Width, 194), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 132, 132, 132), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden, and placed at Left 594, 65 px beyond the window's right edge at 529, so at its stored
// position it lies outside the window area even when shown. Index 0 matches StaticText1_0. Text
// and size (66 by 15) are identical across all four StaticText2 entries.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 594), I(Prop::Top, 415),
    I(Prop::Width, 66), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Barbados"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 1 pairs with StaticText1_1. It spans x 578..644 and y 463..478, the same rows as
// StaticText2_13, which lies 144 px to its right.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 578), I(Prop::Top, 463),
    I(Prop::Width, 66), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Barbados"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 12 pairs with StaticText1_12. It has the same Left 578 as StaticText2_1 but sits 18 px
// higher (y 445..460), so the two stack vertically with a 3 px gap.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 578), I(Prop::Top, 445),
    I(Prop::Width, 66), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Barbados"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 13 pairs with StaticText1_13. At x 722..788 and y 463..478 it reaches farther right than
// any other entry in the file.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 722), I(Prop::Top, 463),
    I(Prop::Width, 66), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Barbados"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Default"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// A toolbar record with only position, size, Visible, Enabled, InitialParent and TabPanelIndex;
// kControls gives it 0.0. Its area, x 578..662 and y 611..641, lies right of the 529-wide window
// and extends below its height of 623.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 578),
    I(Prop::Top, 611), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// A hidden grey rounded box with the same fill, border and 16 px corners as RoundRectangle1, at x
// 64..201, y 591..615. It is listed before LinkToSouth, whose box (x 56..206, y 583..622) fully
// encloses it, so LinkToSouth is created later and stacks above it.
constexpr fw::LayoutEntry kRoundRectangle2[] = {
    S(Prop::Name, "RoundRectangle2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 64),
    I(Prop::Top, 591), I(Prop::Width, 137), I(Prop::Height, 24), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 36), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// The last record, so it is created last and lies on top. It holds visible bold italic "South
// America" text with TextAlign 1 in x 56..206, y 583..622; its bottom at 622 is one pixel inside
// the window Height of 623. Its TabIndex 30 comes before the Watermark's 31, although the
// Watermark is created earlier.
constexpr fw::LayoutEntry kLinkToSouth[] = {
    S(Prop::Name, "LinkToSouth"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 56),
    I(Prop::Top, 583), I(Prop::Width, 150), I(Prop::Height, 39), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 30), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "South America"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// One record per control in creation order, which the header calls stacking order. Each holds the
// control kind, a type string, a number and the property list the control is built from. Names
// shared by several entries (StaticText1, KingSmallCountry, StaticText2) appear once per Index.
// The type string marks island labels "StaticTextCountry" and hot-spots, FarIslands_13 included,
// "KingTinyCountry". The number is 14.0, 12.0 or 15.0 for texts and 0.0 for rectangles and the
// toolbar. Reordering records changes which overlapping control lies on top.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_0},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_1},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_2},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_3},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_4},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_5},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_6},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_7},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_8},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_9},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_10},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_11},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_12},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_13},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kFarIslands_13},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kStaticText2_13},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle2},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToSouth},
};

}  // namespace

// The exported layout, pairing the window properties with the control records. Both arrays sit in
// the anonymous namespace, so this object is the file's only externally visible name. constinit
// requires constant initialization, so the object is set before any dynamic initialization runs,
// and other translation units can read it during their own static setup without depending on
// initialization order.
constinit const fw::WindowLayout layouts::Caribbean = {kWindow, kControls};
