// The Solar System map: white body labels under their hot-spots, two capital
// placeholders outside the window. Generated data, in creation (stacking) order.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window settings: a fixed 915 by 613 content area that the user cannot resize, since Resizeable
// and LiveResize are false and there is no maximize button. The 64 and 32000 bounds leave that
// size well inside range. Every control box below can be checked against 915 by 613: a control
// whose Left is 915 or more, or whose Top is 613 or more, starts outside the content area.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 915), I(Prop::Height, 613), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "The Solar System"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Hidden rounded panel spanning x 656..893 and y 368..403 (656+237, 368+35). Its Name is the exact
// string the next entry gives as InitialParent, so renaming it means changing that string too. It
// takes kNoIndex where the indexed sets below take 0..9. Its TabIndex of 0 is shared with the next
// entry.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 656),
    I(Prop::Top, 368), I(Prop::Width, 237), I(Prop::Height, 35), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 255, 255, 255),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden text control whose InitialParent is the rectangle above. Its box, 665..887 by 370..400,
// sits inside the rectangle's 656..893 by 368..403, with margins of 9, 6, 2 and 3 pixels on the
// left, right, top and bottom. Moving either one therefore means moving the other. It starts with
// empty text and a non-white text colour, unlike the body labels. Both it and its parent start
// with Visible false.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 665),
    I(Prop::Top, 370), I(Prop::Width, 222), I(Prop::Height, 30), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 228, 12, 34), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of ten body labels that share the name StaticText1 and are told apart by Index 0..9. Label
// n sits beside or under the SmallCountry hot-spot with the same index. Hot-spot 1 spans y
// 261..295, and this label starts at y 303, just below it. Every label uses white bold text, and
// all but Pluto are 20 pixels high.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 161), I(Prop::Top, 303),
    I(Prop::Width, 108), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mercury"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Venus label box is 258..336 by 271..291. Hot-spot 2 spans 209..269 by 230..275, so they overlap
// in an 11 by 4 pixel corner (258..269, 271..275). Because the hot-spots are created after the
// labels, the hot-spot stacks above that corner. TabIndex still equals Index for this entry.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 258), I(Prop::Top, 271),
    I(Prop::Width, 78), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Venus"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Earth label box is 333..459 by 236..256. It lies to the right of hot-spot 3, which ends at x 325
// and y 240, with an 8 pixel gap and no overlap. This is the last label whose TabIndex equals its
// Index.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 333), I(Prop::Top, 236),
    I(Prop::Width, 126), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Earth"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The Index 0 entry is created fourth: kControls lists the labels as 1, 2, 3, 0, 4..9. TabIndex
// follows creation order rather than Index, so this entry has TabIndex 4 and the tab order runs
// Mercury, Venus, Earth, The Sun, Mars. Its box is 17..157 by 232..252. Hot-spot 0 covers x
// -16..141 and y -40..503, so everything but the 16 pixels right of x 141 lies under that
// hot-spot. At 140 pixels, it is the widest label.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 17), I(Prop::Top, 232),
    I(Prop::Width, 140), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "The Sun"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mars label box is 359..425 by 192..212. It overlaps hot-spot 4 (330..370 by 153..193) by 11
// pixels across and 1 pixel down. From here on, TabIndex is Index+1, because the index 0 entry
// above took tab slot 4.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 359), I(Prop::Top, 192),
    I(Prop::Width, 66), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mars"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Jupiter label box is 524..622 by 213..233. It sits to the right of hot-spot 5 (414..507 by
// 143..237), 17 pixels past its edge, with no overlap.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 524), I(Prop::Top, 213),
    I(Prop::Width, 98), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Jupiter"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Saturn label box is 682..803 by 155..175. It starts 65 pixels right of hot-spot 6, which ends at
// x 617 and y 173.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 682), I(Prop::Top, 155),
    I(Prop::Width, 121), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Saturn"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Uranus label box is 712..811 by 101..121. It starts 4 pixels right of hot-spot 7 (636..708 by
// 51..122), so the two boxes almost touch.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 712), I(Prop::Top, 101),
    I(Prop::Width, 99), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Uranus"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Neptune label box is 785..910 by 37..57. Its right edge is 5 pixels inside the 915 window width,
// the closest of any label to that edge. Hot-spot 8 (710..773 by 15..77) ends 12 pixels to its
// left.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 785), I(Prop::Top, 37),
    I(Prop::Width, 125), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Neptune"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Pluto is the only label with Top -1 and Height 26, so its box of 824..903 by -1..25 pokes 1
// pixel above the content area. Hot-spot 9 shares that Top of -1. As the last label it holds
// TabIndex 10, the highest of the set.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 824), I(Prop::Top, -1),
    I(Prop::Width, 79), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Pluto"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of ten hot-spots: StaticText entries named SmallCountry with empty text, black non-bold
// text, and TabIndex 11..20, which continues after the labels. This Sun hot-spot spans -16..141 by
// -40..503, so it extends 16 pixels past the left edge and 40 above the top. At 543 pixels it is
// by far the tallest control, yet still ends above the 613 bottom edge. Created after all the
// labels, the hot-spots stack above any label they overlap.
constexpr fw::LayoutEntry kSmallCountry_0[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 0), I(Prop::Left, -16), I(Prop::Top, -40),
    I(Prop::Width, 157), I(Prop::Height, 543), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Mercury hot-spot box is 153..191 by 261..295. It starts 12 pixels right of the Sun hot-spot's
// edge at 141. From this entry to index 9, each hot-spot's Left is larger and its Top smaller than
// the one before, so the set climbs toward the top right corner.
constexpr fw::LayoutEntry kSmallCountry_1[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 1), I(Prop::Left, 153), I(Prop::Top, 261),
    I(Prop::Width, 38), I(Prop::Height, 34), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Venus hot-spot box is 209..269 by 230..275. It is 60 by 45, and its right edge reaches into the
// Venus label, which starts at x 258.
constexpr fw::LayoutEntry kSmallCountry_2[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 2), I(Prop::Left, 209), I(Prop::Top, 230),
    I(Prop::Width, 60), I(Prop::Height, 45), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Earth hot-spot box is a 47 by 47 square at 278..325 by 193..240. It ends 8 pixels left of the
// Earth label.
constexpr fw::LayoutEntry kSmallCountry_3[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 3), I(Prop::Left, 278), I(Prop::Top, 193),
    I(Prop::Width, 47), I(Prop::Height, 47), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Mars hot-spot box is a 40 by 40 square at 330..370 by 153..193. Its bottom-right corner meets
// the Mars label, which starts at 359, 192.
constexpr fw::LayoutEntry kSmallCountry_4[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 4), I(Prop::Left, 330), I(Prop::Top, 153),
    I(Prop::Width, 40), I(Prop::Height, 40), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Jupiter hot-spot box is 414..507 by 143..237. At 93 by 94 it is the largest hot-spot after the
// Sun entry.
constexpr fw::LayoutEntry kSmallCountry_5[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 5), I(Prop::Left, 414), I(Prop::Top, 143),
    I(Prop::Width, 93), I(Prop::Height, 94), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Saturn hot-spot box is 540..617 by 97..173, at 77 by 76.
constexpr fw::LayoutEntry kSmallCountry_6[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 6), I(Prop::Left, 540), I(Prop::Top, 97),
    I(Prop::Width, 77), I(Prop::Height, 76), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Uranus hot-spot box is 636..708 by 51..122, at 72 by 71. Its right edge is 4 pixels short of the
// Uranus label.
constexpr fw::LayoutEntry kSmallCountry_7[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 7), I(Prop::Left, 636), I(Prop::Top, 51),
    I(Prop::Width, 72), I(Prop::Height, 71), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Neptune hot-spot box is 710..773 by 15..77. It starts only 2 pixels right of the Uranus
// hot-spot's edge at 708.
constexpr fw::LayoutEntry kSmallCountry_8[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 8), I(Prop::Left, 710), I(Prop::Top, 15),
    I(Prop::Width, 63), I(Prop::Height, 62), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Pluto hot-spot box is 783..820 by -1..30. It shares Top -1 with the Pluto label and pokes 1
// pixel above the content area. It holds TabIndex 20, the last of the hot-spots.
constexpr fw::LayoutEntry kSmallCountry_9[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 9), I(Prop::Left, 783), I(Prop::Top, -1),
    I(Prop::Width, 37), I(Prop::Height, 31), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hidden grey text at 9..220 by 572..607, fully inside the 613 window height with 6 pixels to
// spare. It is the only entry that uses the System font. It has TabIndex 21, between the hot-spots
// and the two placeholders.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 9), I(Prop::Top, 572),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of two hidden StaticText2 entries whose Text is a single space. Top 707 places it 94
// pixels below the window's 613 bottom edge, and Left 904 plus Width 66 reaches x 970, past the
// 915 width. At the window's fixed size it therefore starts fully outside the content area.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 904), I(Prop::Top, 707),
    I(Prop::Width, 66), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Second placeholder, offset 5 pixels right and 5 down from the first (909, 712), with otherwise
// identical settings. Its TabIndex of 23 is the highest in the layout.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 909), I(Prop::Top, 712),
    I(Prop::Width, 66), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, " "), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The toolbar entry carries only name, index, position, size, visibility, enablement, parent and
// tab panel. It has no tab index, locks or text settings. Top 614 is 1 pixel past the 613 window
// height.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// Creation list of 26 records. Each record pairs a ControlKind, a class-name string, a number and
// one entry array. The string can differ from the control's Name: StaticText1 entries are recorded
// as StaticTextCountry, and SmallCountry entries as KingTinyCountry. The number is 0.0 for the
// rectangle and toolbar, 12.0 for the hot-spots, 16.0 for two text entries and 20.0 for the rest.
// An entry array not listed here is not referenced by the layout, so a new control needs both its
// array and a record in the intended position.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 20.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_0},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_1},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_2},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_3},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_4},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_5},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_6},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_7},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_8},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_9},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticText", 20.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticText", 20.0, kStaticText2_1},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// The exported layout. constinit requires constant initialisation, so the references to kWindow
// and kControls are fixed before any dynamic initialiser runs, and other translation units may
// read layouts::Solar during their own static setup. Both arrays have internal linkage in the
// anonymous namespace, so code elsewhere can reach them only through this object.
constinit const fw::WindowLayout layouts::Solar = {kWindow, kControls};
