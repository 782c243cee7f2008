// Provincial map of Australia: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window record for an 800 by 635 window that keeps its size: Resizeable, LiveResize and
// MaximizeButton are false, while CloseButton and MinimizeButton are true. MinWidth and MinHeight
// of 64 and MaxWidth and MaxHeight of 32000 bound the size. BackColor holds white even though
// HasBackColor is false. Every control record below fits inside this 800 by 635 area; the ACT
// label, for example, ends exactly at x 800.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 800), I(Prop::Height, 635), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Australia"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Index 2 of the StaticText1 group. All eight region labels share that Name and are told apart
// only by Index, which runs from 0 to 7. This is the only region label with Multiline true and a
// height of 60, so "Northern Territory" can break onto a second line inside x 340 to 471. Its
// TabIndex is 0 because it is the first record in kControls.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 340), I(Prop::Top, 160),
    I(Prop::Width, 131), I(Prop::Height, 60), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Northern Territory"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 1 matches StaticText2 Index 1 ("•Adelaide"). In both groups the same Index marks a region
// and its city, so renumbering one label means renumbering its partner too. The box spans x 379 to
// 550 and y 340 to 360, on a single line with TextAlign 0.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 379), I(Prop::Top, 340),
    I(Prop::Width, 171), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "South Australia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// "Queensland" spans x 583 to 752 and y 226 to 246. TabIndex values in this file rise by one per
// kControls record, with AlexTheAsker the only exception. This label is the third record, so its
// TabIndex is 2, and inserting a record means shifting the TabIndex of every record after it.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 583), I(Prop::Top, 226),
    I(Prop::Width, 169), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Queensland"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// TextAlign is 2 here. Queensland and South Australia use 0 and Northern Territory uses 1, so each
// region label sets its own alignment within its box. This box runs from x 546 to 740 at y 389.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 546), I(Prop::Top, 389),
    I(Prop::Width, 194), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "New South Wales"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The smallest region box, 106 by 20, at x 531 to 637 and y 488 to 508. It sits just above the
// "•Melbourne" city label, which starts at y 504. Because this label is created earlier, it is
// stacked below that label where the two overlap, at x 621 to 637 and y 504 to 508.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 531), I(Prop::Top, 488),
    I(Prop::Width, 106), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Victoria"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 7 is declared before Index 6 and keeps that order in kControls, so TabIndex follows record
// order (5 here) rather than Index. The box runs from x 597 to 800, exactly the window width, and
// is only 15 high. Its kControls record is the only region record that uses 12.0 instead of 14.0.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 597), I(Prop::Top, 446),
    I(Prop::Width, 203), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Australian Capital Territory"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// "Tasmania" sits at x 623 to 723 and y 577 to 597, the lowest region label. The window's 635
// height leaves 38 pixels below it.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 623), I(Prop::Top, 577),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Tasmania"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 0, but the last region record, so its TabIndex is 7. At 258 wide, spanning x 30 to 288, it
// is the widest region box, and TextAlign 2 positions the text within that span.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 30), I(Prop::Top, 264),
    I(Prop::Width, 258), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Western Australia"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// First city label. City labels have Italic true, while region labels have it false. In every city
// label of this window the bullet comes first when TextAlign is 0 and last when TextAlign is 2, so
// keep that pairing when editing either value.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 486), I(Prop::Top, 433),
    I(Prop::Width, 64), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Adelaide"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "•Melbourne" spans x 621 to 698 and y 504 to 524. It comes later in kControls than the Victoria
// label, so it is drawn above it where the two overlap.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 621), I(Prop::Top, 504),
    I(Prop::Width, 77), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Melbourne"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "•Hobart" spans x 668 to 752 and y 592 to 612. It lies to the right of the Tasmania label and
// its top is 15 pixels lower than Tasmania's top at y 577; Tasmania is its Index 6 partner.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 668), I(Prop::Top, 592),
    I(Prop::Width, 84), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Hobart"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "Sydney•" uses TextAlign 2 with a trailing bullet and fills x 627 to 740. Its right edge matches
// that of its Index 4 partner, the New South Wales label (546 + 194 = 740).
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 627), I(Prop::Top, 425),
    I(Prop::Width, 113), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sydney•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "Brisbane•" uses TextAlign 2 with a trailing bullet. Its box ends at x 772 (641 + 131), and its
// top is 80 pixels below the top of the Queensland label at y 226.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 641), I(Prop::Top, 306),
    I(Prop::Width, 131), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Brisbane•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "•Perth" is 22 high, two more than the other city labels here. Its box spans x 68 to 136 and y
// 389 to 411, below the Western Australia label at y 264.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 68), I(Prop::Top, 389),
    I(Prop::Width, 68), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Perth"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden grey panel (FillColor 166,166,166) with BorderWidth 0 and 16 by 16 corners, spanning x
// 233 to 485 and y 504 to 563. It is a single control with kNoIndex and comes before AlexTheAsker
// in kControls, which names it as InitialParent. Its TabIndex of 14 continues the record sequence.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 233),
    I(Prop::Top, 504), I(Prop::Width, 252), I(Prop::Height, 59), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""), B(Prop::TabStop, true),
};

// InitialParent makes this label a child of RoundRectangle1. It is the only record whose TabIndex
// of 0 breaks the file's sequence. Its box, x 242 to 480 and y 512 to 556, is inset 9 pixels from
// the panel's left edge, 8 from its top, 5 from its right and 7 from its bottom. It has white text
// on the grey fill, Multiline true, empty Text to start, and Visible false.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 242),
    I(Prop::Top, 512), I(Prop::Width, 238), I(Prop::Height, 44), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// "•Canberra" spans x 694 to 795 and y 459 to 479, the rightmost city box. It shares Index 7 with
// the ACT label, but it comes after the panel and its child in kControls, so its TabIndex is 15.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 694), I(Prop::Top, 459),
    I(Prop::Width, 101), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Canberra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// A single 21 by 26 box at x 687 to 708 and y 457 to 483 with empty text. It is declared with
// record kind "TinyCountry" and Index 7, the same Index as the ACT and Canberra labels. It covers
// the left end of "•Canberra" (x 694 to 708), and because it follows that label in kControls it is
// stacked above it.
constexpr fw::LayoutEntry kSmallCountry_7[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 7), I(Prop::Left, 687), I(Prop::Top, 457),
    I(Prop::Width, 21), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "•Darwin" at y 24 is the topmost label, well above the Northern Territory box at y 160. It is
// the last city record and takes TabIndex 17.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 353), I(Prop::Top, 24),
    I(Prop::Width, 118), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Darwin"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden caption in grey (156,156,156) and the "System" font rather than Lucida Grande, near the
// lower-left corner. It spans x 4 to 215 and y 596 to 631, leaving 4 pixels above the window's
// bottom at 635.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 4), I(Prop::Top, 596),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Toolbar record with placement, visibility, enabled, parent and tab keys, but no text or colour
// keys. With TabIndex 19 it ends the tab sequence as the last of the 21 kControls records.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 52),
    I(Prop::Top, 75), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true),
};

constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_0},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 13.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// The only name here with external linkage; every table above is in the anonymous namespace.
// constinit makes the compiler reject any initializer that is not constant, so this layout is
// fixed before any dynamic initialization runs.
constinit const fw::WindowLayout layouts::AustraliaWindow = {kWindow, kControls};
