// The political map of the Middle East with its three link labels. Generated
// data, in creation (stacking) order; the parked capital of Kuwait lies left of
// the window.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 741), I(Prop::Height, 689), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "The Middle East"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Hidden grey rounded box spanning x 663 to 740 and y 416 to 438. It lies inside LinkToAsia's box,
// which spans 657 to 739 and 407 to 445, except for one column on the right. It comes first in
// kControls, ahead of LinkToAsia. Rectangle tables list TabIndex before TabPanelIndex, the reverse
// of the text tables, and they carry fill, border and oval corner sizes instead of text fields.
constexpr fw::LayoutEntry kRoundRectangle2[] = {
    S(Prop::Name, "RoundRectangle2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 663),
    I(Prop::Top, 416), I(Prop::Width, 77), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden rounded box spanning x 390 to 710 and y 646 to 675. AlexTheAsker is the only entry with a
// non-empty InitialParent, and it names this box. The child's Left and Top use the same window
// coordinates as this box, offset 7 right and 3 down. If this box moves, the child's numbers must
// move by the same amount to keep it inside.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 390),
    I(Prop::Top, 646), I(Prop::Width, 320), I(Prop::Height, 29), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Text label nested in RoundRectangle1. Its box runs from 397 to 705 and from 649 to 672, which
// leaves insets of 7 left, 5 right, 3 top and 3 bottom inside the parent's 390 to 710 by 646 to
// 675. Its Text is empty and its TextColor is white. It is Visible although its parent is not. Its
// TabIndex of 0 repeats RoundRectangle2's value, while every other top-level text or rectangle
// entry takes its own number from 0 to 63 in kControls order.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 397),
    I(Prop::Top, 649), I(Prop::Width, 308), I(Prop::Height, 23), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of 26 country labels that share the name StaticText1 and differ only by Index, which takes
// each value from 0 to 25 exactly once. Each Index also appears on exactly one StaticText2 capital
// label. Indexes 5, 7, 11 and 25 also appear on a SmallCountry or KingSmallCountry entry. Array
// order here runs 0, 4, 6, 12 and so on, so the Index value, not the position in kControls, is
// what ties a country to its capital. Here the label sits at 240,28 and Moscow's label sits up and
// to the left at 162,5.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 240), I(Prop::Top, 28),
    I(Prop::Width, 60), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Russia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Turkey label with Index 4 at 140,258, 60 by 20. TabIndex 3 follows Russia's 2, in step with the
// kControls position. Its capital, StaticText2 with Index 4, starts 45 pixels further left and 22
// pixels higher, at 95,236.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 140), I(Prop::Top, 258),
    I(Prop::Width, 60), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Turkey"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Syria label with Index 6, 50 wide, spanning y 318 to 338. Damascus, with Index 6, starts at y
// 337, so the two boxes share one row. Moving either one vertically changes that overlap.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 160), I(Prop::Top, 318),
    I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Syria"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Saudi Arabia label, 110 wide, spanning x 170 to 280. Among the country labels only the United
// Arab Emirates label, at 135, is wider. It is also the only country label with TextAlign 1, the
// value the three bold link labels use. Riyadh, with Index 12, sits below and to the right at
// 238,475.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 170), I(Prop::Top, 440),
    I(Prop::Width, 110), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Saudi Arabia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Yemen label at 270,640 with its bottom at 660, the lowest country label. It stays left of
// RoundRectangle1, which starts at x 390, so the two do not overlap. Sanaa's box ends at y 636,
// four rows above this label.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 16), I(Prop::Left, 270), I(Prop::Top, 640),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Yemen"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Oman label with Index 15 at 420,560, 50 by 20. Its capital Muscat sits 70 rows higher, at
// 454,490, so the pair is not stacked directly, unlike Bahrain and Manama.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 420), I(Prop::Top, 560),
    I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Oman"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Link label for Asia. It is bold and italic, has TextAlign 1, and its kControls record carries
// 14.0, shared with the other two link labels. Its 82 by 38 box covers RoundRectangle2 except for
// one column. It sits tenth in kControls, after RoundRectangle2 and six country labels. Its
// TabIndex of 8 therefore falls between Oman's 7 and Kazakhstan's 9.
constexpr fw::LayoutEntry kLinkToAsia[] = {
    S(Prop::Name, "LinkToAsia"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 657),
    I(Prop::Top, 407), I(Prop::Width, 82), I(Prop::Height, 38), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 8), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Asia"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kazakhstan label at 380,95, 90 wide. Astana, with Index 20, sits at 635,61, 255 pixels to the
// right of this label's left edge, so the pair is far apart on screen.
constexpr fw::LayoutEntry kStaticText1_20[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 20), I(Prop::Left, 380), I(Prop::Top, 95),
    I(Prop::Width, 90), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Kazakhstan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Iran label at 350,368, 45 by 20. Tehran, with Index 17, is 65 rows higher at 319,303 and
// overlaps this label horizontally from x 350 to 379.
constexpr fw::LayoutEntry kStaticText1_17[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 17), I(Prop::Left, 350), I(Prop::Top, 368),
    I(Prop::Width, 45), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Iran"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Iraq label at 205,350. It is the only country label 21 high, spanning y 350 to 371. Baghdad's
// box runs from y 334 to 350 and ends exactly where this label begins.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 205), I(Prop::Top, 350),
    I(Prop::Width, 40), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Iraq"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kuwait label spanning 300 to 355 and 400 to 420, with 12.0 in its kControls record.
// KingSmallCountry, also Index 11, covers 292 to 328 by 397 to 422, which takes in the left 28
// columns and the full height of this label. The StaticText2 entry with Index 11 is placed off the
// window.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 300), I(Prop::Top, 400),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Kuwait"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Georgia label at 180,190, 65 by 18, so its bottom is at 208. Tblisi, with Index 1, begins at y
// 209, one row below, and overlaps this label horizontally from x 215 to 245.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 180), I(Prop::Top, 190),
    I(Prop::Width, 65), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Georgia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Armenia label spanning 190 to 250 and 246 to 265. It has TextAlign 2 and 12.0 in its record.
// Yerevan's box runs from 205 to 263 and 232 to 248, so the two share rows 246 and 247.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 190), I(Prop::Top, 246),
    I(Prop::Width, 60), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Armenia"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Pakistan label spanning x 585 to 655 and y 375 to 395. Islamabad, with Index 24, sits above and
// to the right at 659,334 and ends at x 734, close to the 741 window width.
constexpr fw::LayoutEntry kStaticText1_24[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 24), I(Prop::Left, 585), I(Prop::Top, 375),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Pakistan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Afghanistan label spanning 480 to 575 and 350 to 370. Kabul's box, at 560 to 610 and 321 to 337,
// overlaps it horizontally from 560 to 575 but ends 13 rows above it.
constexpr fw::LayoutEntry kStaticText1_23[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 23), I(Prop::Left, 480), I(Prop::Top, 350),
    I(Prop::Width, 95), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Afghanistan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Uzbekistan label spanning 450 to 535 and 230 to 250, with 12.0 in its record. Tashkent's box, at
// 550 to 615 and 215 to 231, starts 15 columns past this label's right edge and shares only row
// 230 vertically.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 19), I(Prop::Left, 450), I(Prop::Top, 230),
    I(Prop::Width, 85), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Uzbekistan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Turkmenistan label, 100 wide, spanning 380 to 480, with TextAlign 2. Ashgabat's box runs from
// 454 to 524 and 268 to 284, ending one row above this label's top at 285.
constexpr fw::LayoutEntry kStaticText1_18[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 18), I(Prop::Left, 380), I(Prop::Top, 285),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Turkmenistan"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kyrgyzstan label spanning 640 to 730 and 205 to 225. Bishkek's box runs from 671 to 731 and 191
// to 207, so the pair shares rows 205 and 206. Both stay within the 741 window width.
constexpr fw::LayoutEntry kStaticText1_21[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 21), I(Prop::Left, 640), I(Prop::Top, 205),
    I(Prop::Width, 90), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Kyrgyzstan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tajikistan label spanning 560 to 645 and 280 to 300. Dushanbe, with Index 22, is the widest city
// label at 108 and spans 500 to 608 and 258 to 274, above and to the left of this label.
constexpr fw::LayoutEntry kStaticText1_22[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 22), I(Prop::Left, 560), I(Prop::Top, 280),
    I(Prop::Width, 85), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Tajikistan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Azerbaijan label spanning 275 to 355 and 212 to 230, with 12.0 in its record. Baku, with Index
// 3, starts at 333,236, six rows below this label and overlapping it from x 333 to 355.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 275), I(Prop::Top, 212),
    I(Prop::Width, 80), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Azerbaijan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Jordan label spanning 155 to 210 and 368 to 388, with 12.0 in its record. Amman's box starts at
// y 388, directly under this label. The Israel label's box overlaps this one at x 155 to 160 and y
// 368 to 371.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 155), I(Prop::Top, 368),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Jordan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Cyprus label spanning 60 to 115 and 298 to 311. At 13 high it is the shortest country label.
// Nicosia's box, at 50 to 110 and 309 to 323, shares rows 309 and 310 with it. SmallCountry Index
// 5 covers 91 to 124 from y 309.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 60), I(Prop::Top, 298),
    I(Prop::Width, 55), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Cyprus"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lebanon label spanning 85 to 140 and 325 to 345, with 12.0 in its record. Beirut, at 92 to 140
// and 340 to 354, shares its right edge and five rows. SmallCountry Index 7, at 135 to 154,
// overlaps this label's last five columns.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 85), I(Prop::Top, 325),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lebanon"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Israel label spanning 110 to 160 and 351 to 371, six rows below the Lebanon label. Jerusalem,
// with Index 8, spans 60 to 135 and 366 to 380. Its box extends 50 columns further left than this
// label and shares rows 366 to 370.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 110), I(Prop::Top, 351),
    I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Israel"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// United Arab Emirates label, the widest country label at 135, spanning 395 to 530 and 462 to 481.
// Abu Dhabi's box starts at y 480, sharing one row. The Qatar label's box overlaps this one at x
// 395 to 413 and y 462 to 465.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 395), I(Prop::Top, 462),
    I(Prop::Width, 135), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "United Arab Emirates"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Qatar label spanning 368 to 413 and 450 to 465, 15 high, with 13.0 in its record. Doha's box
// begins at y 465, exactly at this label's bottom edge. This entry is the last of the first block
// of country labels in kControls.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 368), I(Prop::Top, 450),
    I(Prop::Width, 45), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Qatar"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First capital label. Capital labels share the name StaticText2, are italic and carry 10.0 or
// 11.0 in their records. Their HelpTag holds latitude and longitude on two lines split by the \r
// escape, and the degree sign and the bullet in Text are non-ASCII characters whose bytes depend
// on the source and execution character sets. This one is Riyadh at 238,475 with TextAlign 2. Its
// 60 by 16 box starts 15 rows below the Saudi Arabia label's bottom at 460.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 238), I(Prop::Top, 475),
    I(Prop::Width, 60), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 24° 39', North. \rLongitude: 46° 44', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Riyadh•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Sanaa label spanning 224 to 279 and 620 to 636. It overlaps the Yemen label horizontally from x
// 270 to 279 and ends four rows above it. Its TabIndex of 29 continues the count after Riyadh's
// 28.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 16), I(Prop::Left, 224), I(Prop::Top, 620),
    I(Prop::Width, 55), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 15° 21', North. \rLongitude: 44° 12', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Sanaa•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Muscat label at 454,490 with the bullet leading the text and TextAlign 0. Its box ends at y 506,
// 54 rows above the Oman label's top at 560.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 454), I(Prop::Top, 490),
    I(Prop::Width, 60), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 23° 35', North. \rLongitude: 58° 24', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Muscat"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Abu Dhabi label spanning 397 to 467 and 480 to 494. It is 14 high and carries 10.0 in its
// record. It starts two columns right of the United Arab Emirates label's left edge at 395 and
// shares its bottom row, 480.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 397), I(Prop::Top, 480),
    I(Prop::Width, 70), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 24° 28', North. \rLongitude: 54° 22', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Abu Dhabi"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Islamabad label spanning 659 to 734, which leaves seven columns before the 741 window width. A
// Width above 82 at this Left would run past the window edge.
constexpr fw::LayoutEntry kStaticText2_24[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 24), I(Prop::Left, 659), I(Prop::Top, 334),
    I(Prop::Width, 75), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 33° 41', North. \rLongitude: 73° 03', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Islamabad"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kabul label at 560,321, 50 by 16, with the bullet trailing the text and TextAlign 2. Its box
// spans 560 to 610 and lies wholly above the Afghanistan label, which starts at y 350.
constexpr fw::LayoutEntry kStaticText2_23[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 23), I(Prop::Left, 560), I(Prop::Top, 321),
    I(Prop::Width, 50), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 34° 32', North. \rLongitude: 69° 10', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Kabul•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bishkek label spanning 671 to 731 and 191 to 207. It is one of the two controls closest to the
// window's right edge, after RoundRectangle2 and LinkToAsia, together with Kyrgyzstan at 730.
constexpr fw::LayoutEntry kStaticText2_21[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 21), I(Prop::Left, 671), I(Prop::Top, 191),
    I(Prop::Width, 60), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 42° 52', North. \rLongitude: 74° 36', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Bishkek"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Dushanbe label, the widest capital label at 108 by 16, spanning 500 to 608. It overlaps the
// Tajikistan label horizontally from x 560 to 608 but ends six rows above it.
constexpr fw::LayoutEntry kStaticText2_22[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 22), I(Prop::Left, 500), I(Prop::Top, 258),
    I(Prop::Width, 108), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 38° 33', North. \rLongitude: 68° 47', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Dushanbe•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tashkent label spanning 550 to 615 and 215 to 231, with TextAlign 2. Its last row, 230, matches
// the Uzbekistan label's first row.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 19), I(Prop::Left, 550), I(Prop::Top, 215),
    I(Prop::Width, 65), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 41° 18', North. \rLongitude: 69° 16', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Tashkent•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ashgabat label spanning 454 to 524 and 268 to 284. Its box overlaps the Turkmenistan label's
// columns 454 to 480 and ends one row above it.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 18), I(Prop::Left, 454), I(Prop::Top, 268),
    I(Prop::Width, 70), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 37° 57', North. \rLongitude: 58° 23', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Ashgabat"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tehran label at 319,303, 60 by 16, with the bullet trailing the text and TextAlign 0. It ends 49
// rows above the Iran label's top at 368.
constexpr fw::LayoutEntry kStaticText2_17[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 17), I(Prop::Left, 319), I(Prop::Top, 303),
    I(Prop::Width, 60), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 38), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 35° 41', North. \rLongitude: 51° 25', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Tehran•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Baghdad label spanning 212 to 277 and 334 to 350. Damascus, at 155 to 220 and 337 to 351,
// overlaps it at x 212 to 220 and y 337 to 350, and Damascus comes later in kControls.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 212), I(Prop::Top, 334),
    I(Prop::Width, 65), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 39), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 33° 20', North. \rLongitude: 44° 24', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Baghdad•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Doha label spanning 357 to 402 and 465 to 481. It begins on the Qatar label's bottom edge and
// overlaps the United Arab Emirates label's columns 395 to 402.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 357), I(Prop::Top, 465),
    I(Prop::Width, 45), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 40), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 25° 17', North. \rLongitude: 51° 32', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Doha"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Amman label spanning 139 to 194 and 388 to 404. It begins at the Jordan label's bottom edge at
// 388 and starts 16 columns further left than that label.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 139), I(Prop::Top, 388),
    I(Prop::Width, 55), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 41), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 31° 57', North. \rLongitude: 35° 56', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Amman"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Astana label spanning 635 to 690 and 61 to 77. It is the highest capital on the right side of
// the window.
constexpr fw::LayoutEntry kStaticText2_20[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 20), I(Prop::Left, 635), I(Prop::Top, 61),
    I(Prop::Width, 55), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 42), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 51° 10', North. \rLongitude: 71° 26', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Astana"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ankara label spanning 95 to 155 and 236 to 252. It ends six rows above the Turkey label, which
// starts at y 258.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 95), I(Prop::Top, 236),
    I(Prop::Width, 60), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 43), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 39° 56', North. \rLongitude: 32° 52', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Ankara"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Moscow label at Top 5, the highest of all the controls, spanning 162 to 227. It ends at y 21,
// seven rows above the Russia label.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 162), I(Prop::Top, 5),
    I(Prop::Width, 65), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 44), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 55° 45', North. \rLongitude: 37° 37', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Moscow"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tblisi label, with the name spelled as given in Text, spanning 215 to 270 and 209 to 225, with
// TextAlign 2. The Azerbaijan label at 275,212 begins five columns to its right.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 215), I(Prop::Top, 209),
    I(Prop::Width, 55), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 45), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 41° 43', North. \rLongitude: 44° 47', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Tblisi•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Baku label spanning 333 to 378 and 236 to 252, six rows below the Azerbaijan label's bottom at
// 230.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 333), I(Prop::Top, 236),
    I(Prop::Width, 45), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 46), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 40° 23', North. \rLongitude: 49° 52', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Baku"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Yerevan label spanning 205 to 263 and 232 to 248. Its box overlaps the Armenia label's top two
// rows and the Tblisi label's columns, but not its rows, because Tblisi ends at 225.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 205), I(Prop::Top, 232),
    I(Prop::Width, 58), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 47), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 40° 11', North. \rLongitude: 44° 31', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Yerevan•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Nicosia label spanning 50 to 110 and 309 to 323, 14 high, with 10.0 in its record. It reaches
// ten columns further left than the Cyprus label. SmallCountry Index 5 overlaps it from x 91 to
// 110.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 50), I(Prop::Top, 309),
    I(Prop::Width, 60), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 48), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 35° 10', North. \rLongitude: 33° 22', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Nicosia•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Damascus label spanning 155 to 220 and 337 to 351. It shares one row with the Syria label and
// overlaps Baghdad's left edge at x 212 to 220.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 155), I(Prop::Top, 337),
    I(Prop::Width, 65), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 49), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 33° 31', North. \rLongitude: 36° 18', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Damascus"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Beirut label spanning 92 to 140 and 340 to 354, with TextAlign 2. It shares its right edge, 140,
// with the Lebanon label and overlaps that label's bottom five rows.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 92), I(Prop::Top, 340),
    I(Prop::Width, 48), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 50), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 33° 53', North. \rLongitude: 35° 30', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Beirut•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Jerusalem label spanning 60 to 135 and 366 to 380. It reaches 50 columns further left than the
// Israel label and shares that label's last rows, 366 to 370.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 60), I(Prop::Top, 366),
    I(Prop::Width, 75), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 51), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 31° 47', North. \rLongitude: 35° 13', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Jerusalem•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kuwait capital label at Left -122. Its 46-wide box runs from -122 to -76, so no part of it falls
// in the window's 0 to 741 range. Unlike the other capital labels it has an empty HelpTag and uses
// the System font, though it is still Visible and has TabStop set. Making it appear requires a
// Left of 0 or more.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, -122), I(Prop::Top, 409),
    I(Prop::Width, 46), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 52), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Kuwait"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// SmallCountry with Index 7, matching the Lebanon label. Its Text is empty, so it shows no words.
// Its 19 by 29 box spans 135 to 154 and 323 to 352, overlapping the Lebanon label's last five
// columns. Its kControls record uses the TinyCountry string and 12.0, and it comes after all the
// country and capital labels above.
constexpr fw::LayoutEntry kSmallCountry_7[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 7), I(Prop::Left, 135), I(Prop::Top, 323),
    I(Prop::Width, 19), I(Prop::Height, 29), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 53), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// KingSmallCountry with Index 11, matching Kuwait. It is the only entry with this name and with
// the KingTinyCountry string in its record. Its Text is empty. Its 36 by 25 box spans 292 to 328
// and 397 to 422 and overlaps the Kuwait country label's full height from y 400 to 420.
constexpr fw::LayoutEntry kKingSmallCountry_11[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 11), I(Prop::Left, 292), I(Prop::Top, 397),
    I(Prop::Width, 36), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 54), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// SmallCountry with Index 5, matching Cyprus. Its box spans 91 to 124 and 309 to 327. It overlaps
// the Cyprus label at x 91 to 115 and y 309 to 311, and Nicosia at x 91 to 110 and y 309 to 323.
// Its Text is empty, like the other SmallCountry entries.
constexpr fw::LayoutEntry kSmallCountry_5[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 5), I(Prop::Left, 91), I(Prop::Top, 309),
    I(Prop::Width, 33), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 55), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hidden grey text in the System font spanning 8 to 219 and 653 to 688. Its bottom is one row
// short of the 689 window height. It carries 16.0 in its record, the same as AlexTheAsker, and
// TabIndex 56 continues the count after the SmallCountry entries.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 8), I(Prop::Top, 653),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 56), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 94, 94, 94), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bahrain label with Index 25. It is listed after Watermark, so it sits outside the first block of
// country labels, and its TabIndex of 57 continues the sequence. Its box spans 284 to 352 and 436
// to 451, with TextAlign 2. It sits four columns right of the Saudi Arabia label, which ends at
// 280.
constexpr fw::LayoutEntry kStaticText1_25[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 25), I(Prop::Left, 284), I(Prop::Top, 436),
    I(Prop::Width, 68), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 57), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bahrain"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Manama label with the same Left, 284, and Width, 68, as the Bahrain label. It is 13 high, the
// shortest capital label, and spans 449 to 462. It shares rows 449 and 450 with the Bahrain label
// above it.
constexpr fw::LayoutEntry kStaticText2_25[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 25), I(Prop::Left, 284), I(Prop::Top, 449),
    I(Prop::Width, 68), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 58), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 26° 13', North. \rLongitude: 50° 35', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Manama•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// SmallCountry with Index 25. Its 10 by 20 box spans 342 to 352 and 445 to 465, so its right edge
// matches both the Bahrain and Manama labels at 352. The Qatar label starts 16 columns further
// right at 368.
constexpr fw::LayoutEntry kSmallCountry_25[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 25), I(Prop::Left, 342), I(Prop::Top, 445),
    I(Prop::Width, 10), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 59), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Toolbar entry with only ten properties. It has no TabIndex, lock flags, HelpTag or text fields,
// and its kControls record carries 0.0, like the rectangles. Its box spans 19 to 103 and 614 to
// 644, clear of LinkToAfrica above, which ends at 536, and of Watermark below, which starts at
// 653.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// Hidden rounded box spanning 25 to 102 and 509 to 531. LinkToAfrica, at 13 to 109 and 501 to 536,
// encloses it completely. This entry comes directly before the link in kControls, with TabIndex
// 60.
constexpr fw::LayoutEntry kRoundRectangle3[] = {
    S(Prop::Name, "RoundRectangle3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 25),
    I(Prop::Top, 509), I(Prop::Width, 77), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 60), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Link label for Africa. Like the other link labels it is bold, italic, TextAlign 1 and 14.0. Its
// 96 by 35 box leaves margins of 12 left, 7 right, 8 top and 5 bottom around RoundRectangle3.
constexpr fw::LayoutEntry kLinkToAfrica[] = {
    S(Prop::Name, "LinkToAfrica"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 501), I(Prop::Width, 96), I(Prop::Height, 35), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 61), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Africa"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden rounded box spanning 17 to 94 and 95 to 117. LinkToEurope, at 17 to 97 and 83 to 126,
// encloses it with a shared left edge at 17. Like RoundRectangle3, it comes directly before its
// link in kControls.
constexpr fw::LayoutEntry kRoundRectangle4[] = {
    S(Prop::Name, "RoundRectangle4"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 17),
    I(Prop::Top, 95), I(Prop::Width, 77), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 62), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Link label for Europe. At 43 high it is the tallest of the three link labels. Its TabIndex of 63
// is the last in the 0 to 63 run of top-level entries, because this is the final record in
// kControls.
constexpr fw::LayoutEntry kLinkToEurope[] = {
    S(Prop::Name, "LinkToEurope"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 17),
    I(Prop::Top, 83), I(Prop::Width, 80), I(Prop::Height, 43), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 63), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Europe"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle2},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToAsia},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_20},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_24},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_23},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_22},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_24},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_23},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_21},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_22},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_7},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_11},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_5},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_25},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_25},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_25},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle3},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToAfrica},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle4},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToEurope},
};

}  // namespace

// The single name this file exposes, since everything else sits in the unnamed namespace. It joins
// the window table with the control list. Because of constinit, the compiler rejects this
// definition unless it is constant-initialized. It is therefore ready before any dynamic
// initialization in other files that might read it.
constinit const fw::WindowLayout layouts::Mideast = {kWindow, kControls};
