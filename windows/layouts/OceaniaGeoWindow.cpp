// Physical map of Oceania: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window record, and the canvas every control below is placed on. Width 993 and Height 714 both
// fall inside the 64 to 32000 min/max bounds. Resizeable and MaximizeButton are false, while
// CloseButton and MinimizeButton stay true. As a check on the size, the Watermark ends at 761+227
// = 988 across and 680+30 = 710 down, just inside it.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 993), I(Prop::Height, 714), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Oceania - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Every StaticTextGeo record repeats one property list in one order. They differ only in Text,
// TextAlign, Multiline, TabIndex, Height, Width, Top, Left and Index. All share the Name
// StaticTextGeo, so Index is what tells them apart, and each array's suffix equals its Index. This
// one is created first yet carries Index 1 and TabIndex 0. It spans x 205 to 273 (205+68) and y 99
// to 122 (99+23).
constexpr fw::LayoutEntry kStaticTextGeo_1[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Borneo"),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 68), I(Prop::Top, 99), I(Prop::Left, 205),
    I(Prop::Index, 1), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Across the window, TabIndex climbs by one per record in kControls order, from 0 here at Borneo
// to 36 at the toolbar. The one exception is the rectangle's child, which restarts at 0 inside its
// parent. Moving a row in kControls without renumbering breaks that match. This box spans x 187 to
// 272 and y 179 to 202.
constexpr fw::LayoutEntry kStaticTextGeo_2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Java Sea"),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 85), I(Prop::Top, 179), I(Prop::Left, 187),
    I(Prop::Index, 2), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// TextAlign 0 here, against 1 on the two records before. The labels use only the values 0, 1 and
// 2. The box spans x 311 to 417 and y 86 to 109.
constexpr fw::LayoutEntry kStaticTextGeo_3[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Celebs Sea"),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 106), I(Prop::Top, 86), I(Prop::Left, 311),
    I(Prop::Index, 3), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Height 16 is the smallest among the single-line labels, whose heights run from 16 to 28. The
// four Multiline labels use 32 to 35 instead. The box spans x 359 to 442 and y 192 to 208.
constexpr fw::LayoutEntry kStaticTextGeo_4[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Banda Sea"),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 83), I(Prop::Top, 192), I(Prop::Left, 359),
    I(Prop::Index, 4), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// For the first six records, Index equals the record's 1-based position in kControls. From the
// next record on, the two orders diverge, so Index cannot be used to find a record's place in the
// table. The box spans x 405 to 501 and y 232 to 252.
constexpr fw::LayoutEntry kStaticTextGeo_5[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Arafura Sea"),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 96), I(Prop::Top, 232), I(Prop::Left, 405),
    I(Prop::Index, 5), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Height 28 is the tallest of any single-line label. The box spans x 302 to 391 and y 262 to 290.
// That leaves an 8 px gap above Kimberly Plateau, whose top is 298.
constexpr fw::LayoutEntry kStaticTextGeo_6[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Timor Sea"),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 28), I(Prop::Width, 89), I(Prop::Top, 262), I(Prop::Left, 302),
    I(Prop::Index, 6), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 25 on the seventh record created shows that creation order and Index are independent. The
// box spans x 706 to 832 and y 304 to 323.
constexpr fw::LayoutEntry kStaticTextGeo_25[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Coral Sea"),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 19), I(Prop::Width, 126), I(Prop::Top, 304), I(Prop::Left, 706),
    I(Prop::Index, 25), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 686 to 803 and y 585 to 610. It sits 10 px lower than Bass Strait (top 575), and
// its left edge at 686 lies right of Bass Strait's right edge at 629.
constexpr fw::LayoutEntry kStaticTextGeo_21[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Tasman Sea"),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 117), I(Prop::Top, 585), I(Prop::Left, 686),
    I(Prop::Index, 21), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Width 212 is the widest of any label, shared only with Southern Ocean. The box spans x 317 to
// 529 and y 520 to 544.
constexpr fw::LayoutEntry kStaticTextGeo_19[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1),
    S(Prop::Text, "Great Austrlian Bight"), I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 24), I(Prop::Width, 212), I(Prop::Top, 520),
    I(Prop::Left, 317), I(Prop::Index, 19), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Left 809 plus Width 164 gives a right edge of 973, 20 px short of the window's 993. The top at
// 172 matches Bismarck Sea's, so the two read as one row.
constexpr fw::LayoutEntry kStaticTextGeo_27[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "South Pacific Ocean"),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 164), I(Prop::Top, 172), I(Prop::Left, 809),
    I(Prop::Index, 27), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 649 to 818 and y 352 to 368. It starts 29 px below Coral Sea's bottom edge at
// 323.
constexpr fw::LayoutEntry kStaticTextGeo_24[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Great Barrier Reef"),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 169), I(Prop::Top, 352), I(Prop::Left, 649),
    I(Prop::Index, 24), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// TextAlign 2 appears on only three labels: this one, Kimberly Plateau and Indian Ocean. The box
// spans x 476 to 629 and y 575 to 600.
constexpr fw::LayoutEntry kStaticTextGeo_20[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Bass Strait"),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 153), I(Prop::Top, 575), I(Prop::Left, 476),
    I(Prop::Index, 20), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 558 to 713 and y 260 to 285. It ends 4 px above Gulf of Carpentaria's top at
// 289, so the two do not touch.
constexpr fw::LayoutEntry kStaticTextGeo_9[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Cape York Peninsula"),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 155), I(Prop::Top, 260), I(Prop::Left, 558),
    I(Prop::Index, 9), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the first record with Multiline true. Its height of 35 is above every single-line
// label's. It overlaps Arnhem Land in x 476 to 490 and y 289 to 300. Arnhem Land comes later in
// kControls, so under the stacking rule above it draws on top of this label in that area.
constexpr fw::LayoutEntry kStaticTextGeo_8[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Carpentaria"),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 35), I(Prop::Width, 96), I(Prop::Top, 289), I(Prop::Left, 476),
    I(Prop::Index, 8), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 656 to 820 and y 465 to 490, east of Simpson Desert, whose right edge is at 650.
constexpr fw::LayoutEntry kStaticTextGeo_23[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Great Dividing Range"),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 164), I(Prop::Top, 465), I(Prop::Left, 656),
    I(Prop::Index, 23), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 613 to 737 and y 538 to 563. That puts it between Great Dividing Range, which
// ends at 490, and Tasman Sea, which starts at 585.
constexpr fw::LayoutEntry kStaticTextGeo_22[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Australian Alps"),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 124), I(Prop::Top, 538), I(Prop::Left, 613),
    I(Prop::Index, 22), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 17 goes with TabIndex 16, so the two numbers are kept separately and neither can be
// derived from the other. The box spans x 489 to 650 and y 411 to 436.
constexpr fw::LayoutEntry kStaticTextGeo_17[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Simpson Desert"),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 161), I(Prop::Top, 411), I(Prop::Left, 489),
    I(Prop::Index, 17), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 429 to 553 and y 334 to 359. It starts 10 px below Gulf of Carpentaria's bottom
// edge at 324.
constexpr fw::LayoutEntry kStaticTextGeo_13[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Tanami Desert"),
    I(Prop::TabIndex, 17), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 124), I(Prop::Top, 334), I(Prop::Left, 429),
    I(Prop::Index, 13), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is one of the three TextAlign 2 labels. The box spans x 322 to 454 and y 298 to 323. Its
// top two rows, y 298 to 300, overlap Arnhem Land's bottom across x 407 to 454. Arnhem Land is
// created later, so it stacks above.
constexpr fw::LayoutEntry kStaticTextGeo_10[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Kimberly Plateau"),
    I(Prop::TabIndex, 18), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 132), I(Prop::Top, 298), I(Prop::Left, 322),
    I(Prop::Index, 10), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Multiline is true, with Height 33, so the text gets more vertical room than the 25 used by
// neighbouring desert labels. The box spans x 293 to 417 and y 345 to 378.
constexpr fw::LayoutEntry kStaticTextGeo_12[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Great Sandy Desert"),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 33), I(Prop::Width, 124), I(Prop::Top, 345), I(Prop::Left, 293),
    I(Prop::Index, 12), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 318 to 442 and y 391 to 416. It overlaps Macdonnell Ranges in x 430 to 442 and y
// 391 to 403. That record comes later in kControls, so Macdonnell Ranges draws over this label in
// that corner.
constexpr fw::LayoutEntry kStaticTextGeo_14[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Gibson Desert"),
    I(Prop::TabIndex, 20), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 124), I(Prop::Top, 391), I(Prop::Left, 318),
    I(Prop::Index, 14), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 318 to 478 and y 428 to 453. That leaves a 12 px gap below Gibson Desert, which
// ends at 416, and a 20 px gap above Nullarbor Plain, which starts at 473.
constexpr fw::LayoutEntry kStaticTextGeo_16[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0),
    S(Prop::Text, "Great Victoria Desert"), I(Prop::TabIndex, 21), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 25), I(Prop::Width, 160), I(Prop::Top, 428),
    I(Prop::Left, 318), I(Prop::Index, 16), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 327 to 478 and y 473 to 498. Its right edge at 478 lines up with Great Victoria
// Desert's.
constexpr fw::LayoutEntry kStaticTextGeo_18[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Nullarbor Plain"),
    I(Prop::TabIndex, 22), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 151), I(Prop::Top, 473), I(Prop::Left, 327),
    I(Prop::Index, 18), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Top 172 puts this on the same row as South Pacific Ocean. It spans x 616 to 716, leaving 93 px
// before that label starts at 809.
constexpr fw::LayoutEntry kStaticTextGeo_26[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Bismarck Sea"),
    I(Prop::TabIndex, 23), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 100), I(Prop::Top, 172), I(Prop::Left, 616),
    I(Prop::Index, 26), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Height 24 against 25 on most desert labels. The box spans x 430 to 582 and y 379 to 403. Being
// created after Gibson Desert, it stacks above it where the two overlap.
constexpr fw::LayoutEntry kStaticTextGeo_15[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Macdonnell Ranges"),
    I(Prop::TabIndex, 24), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 24), I(Prop::Width, 152), I(Prop::Top, 379), I(Prop::Left, 430),
    I(Prop::Index, 15), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Left 20 is the furthest left of any label. Only the toolbar, at 19, starts further left.
// TextAlign 2 also puts this among the three labels with that value. The box spans x 20 to 152 and
// y 352 to 377.
constexpr fw::LayoutEntry kStaticTextGeo_11[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Indian Ocean"),
    I(Prop::TabIndex, 25), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 132), I(Prop::Top, 352), I(Prop::Left, 20),
    I(Prop::Index, 11), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Multiline with Height 32. The box spans x 407 to 490 and y 268 to 300. It overlaps both Gulf of
// Carpentaria and Kimberly Plateau. Because it is created after both, it is the one drawn on top
// in each overlap.
constexpr fw::LayoutEntry kStaticTextGeo_7[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Arnhem Land"),
    I(Prop::TabIndex, 26), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 83), I(Prop::Top, 268), I(Prop::Left, 407),
    I(Prop::Index, 7), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 0 sits on the last record of the first label run, 28th in kControls. Top 14 is the
// smallest top of any control, so this is the label nearest the window's upper edge. Multiline
// with Height 35.
constexpr fw::LayoutEntry kStaticTextGeo_0[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Thailand"),
    I(Prop::TabIndex, 27), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 35), I(Prop::Width, 84), I(Prop::Top, 14), I(Prop::Left, 71), I(Prop::Index, 0),
    S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Rounded rectangle with 16 by 16 corner ovals, grey fill and BorderWidth 0. It starts hidden.
// Index is kNoIndex because it shares its Name with no other control. TabIndex 28 continues the
// window-wide sequence. Its property list carries no text entries and orders Name and TabIndex
// differently from the label records. The box spans x 628 to 926 and y 29 to 85.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16), I(Prop::OvalWidth, 16),
    C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0), C(Prop::FillColor, 166, 166, 166),
    B(Prop::Enabled, true), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 56), I(Prop::Width, 298), I(Prop::Top, 29), I(Prop::Left, 628),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"), I(Prop::TabIndex, 28),
    B(Prop::TabStop, true),
};

// InitialParent names RoundRectangle1, which comes just before this row in kControls. In the
// creation order given at the top, the parent therefore exists when this record is reached.
// TabIndex restarts at 0 inside that parent. Read in the same coordinates, the box sits 6 px right
// and 9 px below the rectangle's corner and ends at x 922 and y 78, inside the rectangle's 926 and
// 85. It starts hidden with empty Text and Multiline true.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 288), I(Prop::Top, 38), I(Prop::Left, 634),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// The only text control with a grey TextColor (132, 132, 132) and the System font. It starts
// hidden. Index is kNoIndex and TabIndex 29 resumes the window sequence after the rectangle's 28.
// The box ends at x 988 and y 710, just inside the 993 by 714 window.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 132, 132, 132), I(Prop::TextAlign, 0), S(Prop::Text, "Made with Geomirra™"),
    I(Prop::TabIndex, 29), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 227), I(Prop::Top, 680), I(Prop::Left, 761),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// First record of the second label run. Index resumes at 28 after the three records that use
// kNoIndex. Created after those, it would stack above them, though none of their boxes meet. The
// box spans x 826 to 950 and y 624 to 649.
constexpr fw::LayoutEntry kStaticTextGeo_28[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Southern Alps"),
    I(Prop::TabIndex, 30), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 124), I(Prop::Top, 624), I(Prop::Left, 826),
    I(Prop::Index, 28), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 195 to 279 and y 139 to 162. It starts 17 px below Borneo's bottom edge at 122.
constexpr fw::LayoutEntry kStaticTextGeo_29[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Kalimantan"),
    I(Prop::TabIndex, 31), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 84), I(Prop::Top, 139), I(Prop::Left, 195),
    I(Prop::Index, 29), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Height 16, shared by the next two labels. The box spans x 156 to 235 and y 212 to 228, which is
// 10 px below Java Sea's bottom at 202.
constexpr fw::LayoutEntry kStaticTextGeo_30[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Java"),
    I(Prop::TabIndex, 32), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 79), I(Prop::Top, 212), I(Prop::Left, 156),
    I(Prop::Index, 30), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 66 to 145 and y 138 to 154. Along with Gulf of Thailand at 71, it is one of only
// two labels starting left of x 100 apart from Indian Ocean.
constexpr fw::LayoutEntry kStaticTextGeo_31[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Sumatra"),
    I(Prop::TabIndex, 33), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 79), I(Prop::Top, 138), I(Prop::Left, 66),
    I(Prop::Index, 31), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 284 to 363 and y 152 to 168. That places it right of Kalimantan, which ends at
// 279, with a 5 px gap.
constexpr fw::LayoutEntry kStaticTextGeo_32[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Sulawesi"),
    I(Prop::TabIndex, 34), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 79), I(Prop::Top, 152), I(Prop::Left, 284),
    I(Prop::Index, 32), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The last label, carrying the highest Index, 33, so Index values 0 through 33 are each used
// exactly once across the 34 StaticTextGeo records. Its bottom at 668+24 = 692 is the lowest of
// any label.
constexpr fw::LayoutEntry kStaticTextGeo_33[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Southern Ocean"),
    I(Prop::TabIndex, 35), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 24), I(Prop::Width, 212), I(Prop::Top, 668), I(Prop::Left, 327),
    I(Prop::Index, 33), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The shortest property list here, and it begins with TabPanelIndex instead of InitialParent, so
// entry order varies between kinds of record. Being last in kControls, it is created last and sits
// at the top of the stacking order. TabIndex 36 closes the sequence. The box spans x 19 to 103 and
// y 614 to 644.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""), B(Prop::Enabled, true),
    B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84), I(Prop::Top, 614),
    I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "MainToolbar1"),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true),
};

// Thirty-eight rows: 34 StaticTextGeo labels, the rectangle, its child, the watermark and the
// toolbar. The second field is TerrainText on every label and StaticText on the two other text
// controls. The third field is 12.0 on labels, 16.0 and 14.0 on those two, and 0.0 on the
// rectangle and toolbar. A new control needs both its array and a row here. The row's position
// sets its creation and stacking order, independent of Index.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_1},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_3},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_4},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_5},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_6},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_25},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_21},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_19},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_27},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_24},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_20},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_9},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_8},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_23},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_22},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_17},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_13},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_10},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_12},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_14},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_16},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_18},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_26},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_15},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_11},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_7},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_0},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_28},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_29},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_30},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_31},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_32},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_33},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit makes the compiler reject any initializer that is not a constant, so the object is
// ready before any dynamic initialization. Code in other files can therefore read it during their
// own static setup without depending on initialization order. The arrays live in an unnamed
// namespace, so this object is the only way other files reach them.
constinit const fw::WindowLayout layouts::OceaniaGeoWindow = {kWindow, kControls};
