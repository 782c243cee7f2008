// The political map of Europe. Generated data, in creation (stacking) order:
// every highlight rectangle lies under its label and every hot-spot over the
// labels it overlaps. Places 38 to 41 (and capitals 39 to 41) carry their array
// name in another letter case; look-up ignores case.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window properties are a flat list of LayoutEntry values, one per property, and not a struct. The
// 920 by 675 size is the space every control position below is measured in. The rightmost labels
// end at x 898 (Russia 808 plus 90, Moscow 811 plus 87), and Valletta ends exactly at y 675 (655
// plus 20). Resizeable is false, and no control below sets any of its four Lock flags to true.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 920), I(Prop::Height, 675), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Europe"), B(Prop::Visible, false), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Capital label for index 11. It pairs with the StaticText1 entry of the same Index, and each
// index from 0 to 44 occurs exactly once among the StaticText1 entries and once among the
// StaticText2 entries. It is first in kControls, hence TabIndex 0. Its box (x 359 to 400, y 410 to
// 424) meets RoundRectangleLink 11 (x 369 to 448, y 419 to 437) in the strip x 369 to 400, y 419
// to 424, where the later rectangle stacks above it.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 359), I(Prop::Top, 410),
    I(Prop::Width, 41), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 46°.57' North, \rLongitude 07°.28' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Bern•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 42, spanning x 423 to 482 and y 408 to 428. Austria's label (x 468 to
// 526, y 408 to 423) and SmallCountry 42 (x 420 to 440) are both created later, so each stacks
// above part of it. Its HelpTag has no carriage return between the two coordinate parts, like
// Vienna's and Zagreb's and unlike most capital tags.
constexpr fw::LayoutEntry kStaticText2_42[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 42), I(Prop::Left, 423), I(Prop::Top, 408),
    I(Prop::Width, 59), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 47.08N North, Longitude 09.31E East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Vaduz"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Highlight for index 11, spanning x 369 to 448 and y 419 to 437. It sits inside Switzerland's
// label box (x 369 to 447, y 418 to 438) vertically and reaches one pixel past its right edge.
// Every rounded rectangle here is stored hidden, grey 166 fill, border width 0 and 16 by 16 corner
// ovals. The six indices given a RoundRectangleLink (6, 7, 10, 11, 12, 37) are exactly the six
// country labels with Bold set.
constexpr fw::LayoutEntry kRoundRectangleLink_11[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 11), I(Prop::Left, 369), I(Prop::Top, 419),
    I(Prop::Width, 79), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 2),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Highlight for index 37, spanning x 384 to 462 and y 112 to 130. That lies inside Norway's label
// box (x 386 to 463, y 108 to 132) except for two pixels on the left. It is the only highlight
// above y 300; the other five start between y 318 and 576.
constexpr fw::LayoutEntry kRoundRectangleLink_37[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 37), I(Prop::Left, 384), I(Prop::Top, 112),
    I(Prop::Width, 78), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 3),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Highlight for index 12, spanning x 438 to 488 and y 502 to 521. Italy's label (x 433 to 493, y
// 502 to 520) is five pixels wider on each side, and the rectangle reaches one pixel below it.
// That pixel is the only part not covered by the label stacked above.
constexpr fw::LayoutEntry kRoundRectangleLink_12[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 12), I(Prop::Left, 438), I(Prop::Top, 502),
    I(Prop::Width, 50), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 4),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Highlight for index 7, spanning x 205 to 274 and y 576 to 595. Spain's label has the same left
// edge and width and a box of y 575 to 596, so it covers the rectangle completely. It is created
// fifth, while Spain's label comes almost last (TabIndex 103); the pair still keeps the
// rectangle-under-label order.
constexpr fw::LayoutEntry kRoundRectangleLink_7[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 7), I(Prop::Left, 205), I(Prop::Top, 576),
    I(Prop::Width, 69), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 5),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Highlight for index 6, spanning x 290 to 357 and y 402 to 423. France's label (x 282 to 369, y
// 403 to 422) is wider by 8 pixels on the left and 12 on the right. The rectangle shows one pixel
// above and below the label's box.
constexpr fw::LayoutEntry kRoundRectangleLink_6[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 6), I(Prop::Left, 290), I(Prop::Top, 402),
    I(Prop::Width, 67), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 6),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Highlight for index 10, spanning x 394 to 473 and y 318 to 336. It lies wholly inside Germany's
// label box (x 390 to 479, y 316 to 337). This is the last of the six highlights, which fill
// kControls positions 2 to 7 and TabIndex 2 to 7 in that order.
constexpr fw::LayoutEntry kRoundRectangleLink_10[] = {
    S(Prop::Name, "RoundRectangleLink"), I(Prop::Index, 10), I(Prop::Left, 394), I(Prop::Top, 318),
    I(Prop::Width, 79), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 7),
    I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Country label for index 0, the first of the run of StaticText1 entries at TabIndex 8 to 42. Like
// every country label, its HelpTag is a single space, not empty text and not coordinates. Its box
// (x 57 to 139, y 41 to 61) meets Reykjavik's (x 51 to 148, y 58 to 77) in y 58 to 61; Reykjavik
// is created later and stacks above that strip.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 57), I(Prop::Top, 41),
    I(Prop::Width, 82), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Iceland"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 1, spanning x 135 to 222 and y 286 to 306. Dublin's box (x 152 to 220, y
// 272 to 292) overlaps it in y 286 to 292. Dublin comes later and lies above.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 135), I(Prop::Top, 286),
    I(Prop::Width, 87), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Ireland"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 2. Height 34 is the largest of any country label, and Multiline is set,
// so the two-word name has room for two rows; it is one of five country labels with Multiline.
// London (x 194 to 303, y 317 to 337) overlaps its bottom strip, x 236 to 303 and y 317 to 322.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 236), I(Prop::Top, 288),
    I(Prop::Width, 90), I(Prop::Height, 34), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "United Kingdom"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bold country label for index 6, above RoundRectangleLink 6, which was created at TabIndex 6. Its
// box (x 282 to 369, y 403 to 422) also meets Bern's (x 359 to 400, y 410 to 424) in x 359 to 369.
// Bern is first in kControls, so this label stacks above it.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 282), I(Prop::Top, 403),
    I(Prop::Width, 87), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "France"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 8, spanning x 76 to 187 and y 540 to 560. It shares TextAlign 2 with
// Ireland, Albania, Malta, Liechtenstein and Vatican City among the country labels. Lisbon's box
// (y 595 to 615) lies 35 pixels below with no overlap.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 76), I(Prop::Top, 540),
    I(Prop::Width, 111), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Portugal"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bold country label for index 10, covering RoundRectangleLink 10. Berlin and Amsterdam both end
// at y 315, one pixel above this label's top of 316, so neither touches it despite sharing x
// range.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 390), I(Prop::Top, 316),
    I(Prop::Width, 89), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Germany"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 15, spanning x 514 to 584 and y 282 to 302. Warsaw's box starts at y
// 305, three pixels lower, so the two do not overlap.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 514), I(Prop::Top, 282),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Poland"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 3, spanning x 320 to 405 and y 271 to 286, one of the 15-pixel-tall
// labels. SmallCountry 3 (x 354 to 391, y 279 to 328) overlaps it in x 354 to 391, y 279 to 286.
// Being later, the hot-spot stacks above that corner.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 320), I(Prop::Top, 271),
    I(Prop::Width, 85), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Netherlands"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 4, spanning x 333 to 399 and y 337 to 356. Brussels (x 306 to 370, y 325
// to 345) overlaps it in x 333 to 370, y 337 to 345. Luxembourg's label (x 384 to 462, y 352 to
// 371) overlaps it in x 384 to 399, y 352 to 356. Both come later and stack above.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 333), I(Prop::Top, 337),
    I(Prop::Width, 66), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Belgium"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 14. Width 187 makes it the widest control in the layout, spanning x 470
// to 657 and y 357 to 375. Prague (x 496 to 542, y 340 to 360) overlaps it in y 357 to 360.
// Slovakia's label (x 539 to 609, y 372 to 387) overlaps it in y 372 to 375. Both are created
// later and draw over those strips.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 470), I(Prop::Top, 357),
    I(Prop::Width, 187), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Czech Republic"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 30, spanning x 633 to 732 and y 281 to 301. Minsk (x 653 to 723, y 264
// to 284) overlaps it in y 281 to 284 and stacks above.
constexpr fw::LayoutEntry kStaticText1_30[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 30), I(Prop::Left, 633), I(Prop::Top, 281),
    I(Prop::Width, 99), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Belarus"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 29, spanning x 706 to 796 and y 366 to 386. Kiev's box ends at y 356,
// ten pixels above, so they are clear of each other.
constexpr fw::LayoutEntry kStaticText1_29[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 29), I(Prop::Left, 706), I(Prop::Top, 366),
    I(Prop::Width, 90), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Ukraine"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 28, spanning x 666 to 759 and y 396 to 415. Chisinau (x 682 to 762, y
// 409 to 429) overlaps it in x 682 to 759, y 409 to 415. Chisinau is created later and lies above.
constexpr fw::LayoutEntry kStaticText1_28[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 28), I(Prop::Left, 666), I(Prop::Top, 396),
    I(Prop::Width, 93), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Moldova"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 27, spanning x 614 to 683 and y 437 to 457. Bucharest starts eight
// pixels lower at y 465. Belgrade (x 566 to 638, y 456 to 473) grazes it in x 614 to 638, y 456 to
// 457.
constexpr fw::LayoutEntry kStaticText1_27[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 27), I(Prop::Left, 614), I(Prop::Top, 437),
    I(Prop::Width, 69), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Romania"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 26, spanning x 626 to 722 and y 511 to 527. Sofia (x 628 to 675, y 494
// to 513) overlaps the top two rows, y 511 to 513, and stacks above them.
constexpr fw::LayoutEntry kStaticText1_26[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 26), I(Prop::Left, 626), I(Prop::Top, 511),
    I(Prop::Width, 96), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bulgaria"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 25, spanning x 757 to 813 and y 590 to 610. Ankara (x 760 to 813, y 567
// to 587) sits three pixels above it and shares its right edge at 813.
constexpr fw::LayoutEntry kStaticText1_25[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 25), I(Prop::Left, 757), I(Prop::Top, 590),
    I(Prop::Width, 56), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Turkey"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 17, spanning x 534 to 607 and y 416 to 436. Budapest (x 547 to 627, y
// 403 to 418) overlaps it in y 416 to 418.
constexpr fw::LayoutEntry kStaticText1_17[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 17), I(Prop::Left, 534), I(Prop::Top, 416),
    I(Prop::Width, 73), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Hungary"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 16, spanning x 539 to 609 and y 372 to 387. It stacks above the earlier
// Czech Republic label in y 372 to 375. Bratislava (y 386 to 406), created later, covers its last
// row, y 386 to 387.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 16), I(Prop::Left, 539), I(Prop::Top, 372),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Slovakia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 13, spanning x 468 to 526 and y 408 to 423. Vienna ends at y 405, three
// pixels above. Being later than Vaduz (x 423 to 482), this label stacks over it in x 468 to 482.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 468), I(Prop::Top, 408),
    I(Prop::Width, 58), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Austria"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bold country label for index 11, spanning x 369 to 447 and y 418 to 438, above
// RoundRectangleLink 11. It also stacks over Bern (x 359 to 400, y 410 to 424) in x 369 to 400, y
// 418 to 424. Bern is the first control created, so every overlapping label here lies above it.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 369), I(Prop::Top, 418),
    I(Prop::Width, 78), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Switzerland"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bold country label for index 12, spanning x 433 to 493 and y 502 to 520, covering
// RoundRectangleLink 12. Rome (y 526 to 546) sits six pixels below it.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 433), I(Prop::Top, 502),
    I(Prop::Width, 60), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Italy"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 34, spanning x 808 to 898 and y 187 to 207. Its right edge and Moscow's
// both fall 22 pixels inside the 920-pixel window width.
constexpr fw::LayoutEntry kStaticText1_34[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 34), I(Prop::Left, 808), I(Prop::Top, 187),
    I(Prop::Width, 90), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Russia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 31, spanning x 569 to 649 and y 230 to 250. Vilnius starts four pixels
// below at y 254. Riga ends at y 224, so neither touches it.
constexpr fw::LayoutEntry kStaticText1_31[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 31), I(Prop::Left, 569), I(Prop::Top, 230),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lithuania"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 32, spanning x 613 to 685 and y 199 to 219. Its own capital, Riga, lies
// to the left (x 547 to 604), nine pixels short of this label's left edge.
constexpr fw::LayoutEntry kStaticText1_32[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 32), I(Prop::Left, 613), I(Prop::Top, 199),
    I(Prop::Width, 72), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Latvia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 33, spanning x 607 to 680 and y 167 to 187. Tallinn (x 618 to 685, y 156
// to 176) overlaps it in x 618 to 680, y 167 to 176, and stacks above.
constexpr fw::LayoutEntry kStaticText1_33[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 33), I(Prop::Left, 607), I(Prop::Top, 167),
    I(Prop::Width, 73), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Estonia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 35, spanning x 600 to 699 and y 86 to 106. Helsinki starts at y 137,
// well below, with no overlap.
constexpr fw::LayoutEntry kStaticText1_35[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 35), I(Prop::Left, 600), I(Prop::Top, 86),
    I(Prop::Width, 99), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Finland"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 36, spanning x 456 to 536 and y 78 to 98. Stockholm lies far below at y
// 161 to 177.
constexpr fw::LayoutEntry kStaticText1_36[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 36), I(Prop::Left, 456), I(Prop::Top, 78),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sweden"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bold country label for index 37. At height 24 it is the tallest single-line label, spanning x
// 386 to 463 and y 108 to 132, over RoundRectangleLink 37. Oslo starts at y 147.
constexpr fw::LayoutEntry kStaticText1_37[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 37), I(Prop::Left, 386), I(Prop::Top, 108),
    I(Prop::Width, 77), I(Prop::Height, 24), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Norway"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 20. It holds the longest text and so is Multiline with height 29,
// spanning x 508 to 571 and y 464 to 493. Sarajevo (x 483 to 548, y 485 to 502) overlaps it in x
// 508 to 548, y 485 to 493. Belgrade overlaps it in x 566 to 571, y 464 to 473. Serbia's label
// overlaps it in x 569 to 571, y 483 to 493. All three come later.
constexpr fw::LayoutEntry kStaticText1_20[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 20), I(Prop::Left, 508), I(Prop::Top, 464),
    I(Prop::Width, 63), I(Prop::Height, 29), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bosnia and Herzegovina"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 19, only 11 pixels tall, spanning x 506 to 584 and y 449 to 460. Zagreb
// (x 516 to 598, y 439 to 451) overlaps it in y 449 to 451.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 19), I(Prop::Left, 506), I(Prop::Top, 449),
    I(Prop::Width, 78), I(Prop::Height, 11), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Croatia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 18, spanning x 472 to 539 and y 428 to 448. Ljubljana (x 432 to 495, y
// 437 to 456) overlaps it in x 472 to 495, y 437 to 448. Zagreb overlaps it in x 516 to 539, y 439
// to 448. Both are created later.
constexpr fw::LayoutEntry kStaticText1_18[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 18), I(Prop::Left, 472), I(Prop::Top, 428),
    I(Prop::Width, 67), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 38), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Slovenia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 23, spanning x 572 to 641 and y 533 to 553. Skopje (x 586 to 633, y 522
// to 541) overlaps its upper part. The Albania label, created two steps later, grazes it in x 572
// to 590, y 552 to 553.
constexpr fw::LayoutEntry kStaticText1_23[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 23), I(Prop::Left, 572), I(Prop::Top, 533),
    I(Prop::Width, 69), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 39), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Macedonia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 24, spanning x 579 to 686 and y 575 to 595. Athens begins eight pixels
// below at y 603.
constexpr fw::LayoutEntry kStaticText1_24[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 24), I(Prop::Left, 579), I(Prop::Top, 575),
    I(Prop::Width, 107), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 40), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Greece"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 22, 11 pixels tall, spanning x 516 to 590 and y 552 to 563. Tirana
// shares its left edge at 516 but ends at y 544, eight pixels above.
constexpr fw::LayoutEntry kStaticText1_22[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 22), I(Prop::Left, 516), I(Prop::Top, 552),
    I(Prop::Width, 74), I(Prop::Height, 11), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 41), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Albania"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 9 and the last of the first country block (TabIndex 42). It spans x 400
// to 484 and y 211 to 231. Copenhagen (x 449 to 536, y 230 to 250) touches it in its last row, y
// 230 to 231.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 400), I(Prop::Top, 211),
    I(Prop::Width, 84), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 42), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Denmark"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 0 and the first of the block of capitals at TabIndex 43 to 78. The "•"
// marker leads the name here and trails it in others. The HelpTag embeds a carriage return between
// its two coordinate parts. The box spans x 51 to 148 and y 58 to 77.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 51), I(Prop::Top, 58),
    I(Prop::Width, 97), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 43), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 64˚.10' North\rLongitude 21˚.57' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Reykjavik"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 1, spanning x 152 to 220 and y 272 to 292. Created after Ireland's
// label, it stacks above it in y 286 to 292.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 152), I(Prop::Top, 272),
    I(Prop::Width, 68), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 44), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  53˚.21' North\rLongitude 06˚.15' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Dublin•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 2, spanning x 194 to 303 and y 317 to 337. It overlaps the United
// Kingdom label's bottom strip, x 236 to 303 and y 317 to 322.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 194), I(Prop::Top, 317),
    I(Prop::Width, 109), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 45), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  51.36' North\rLongitude 00˚.05' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "London•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 6, spanning x 271 to 328 and y 374 to 394. The France label starts nine
// pixels below at y 403.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 271), I(Prop::Top, 374),
    I(Prop::Width, 57), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 46), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 48°.50' North\rLongitude 02°.20' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Paris•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 8, spanning x 87 to 161 and y 595 to 615, within Portugal's x range but
// 35 pixels below it.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 87), I(Prop::Top, 595),
    I(Prop::Width, 74), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 47), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 38°.42' North\rLongitude 09°.10' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Lisbon•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 7, spanning x 234 to 311 and y 556 to 576. It overlaps the later Spain
// label in x 234 to 274, y 575 to 576. Its bottom edge at 576 only meets RoundRectangleLink 7's
// top edge, with no shared area.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 234), I(Prop::Top, 556),
    I(Prop::Width, 77), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 48), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 40°.25' North\rLongitude 03°.45' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Madrid"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 12, spanning x 437 to 472 and y 526 to 546. KingSmallCountry 43 (x 461
// to 482, y 531 to 546) covers its right part. The later Vatican City label (y 544 to 560) covers
// its last two rows.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 437), I(Prop::Top, 526),
    I(Prop::Width, 35), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 49), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 41°.54' North, \rLongitude 12°.29' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Rome•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 10, spanning x 415 to 482 and y 295 to 315. It shares a row band with
// Amsterdam (x 359 to 431), overlapping it in x 415 to 431. Being earlier, it lies beneath
// Amsterdam there.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 415), I(Prop::Top, 295),
    I(Prop::Width, 67), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 50), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 52°.30' North\rLongitude 13°.25' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Berlin•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 4, spanning x 306 to 370 and y 325 to 345. It lies above the earlier
// Belgium label in x 333 to 370, y 337 to 345.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 306), I(Prop::Top, 325),
    I(Prop::Width, 64), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 51), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 50.51 North\rLongitude 04.21 East "),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Brussels•"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 3, spanning x 359 to 431 and y 295 to 315. SmallCountry 3 (x 354 to 391,
// y 279 to 328) covers its left part, x 359 to 391, and stacks above it.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 359), I(Prop::Top, 295),
    I(Prop::Width, 72), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 52), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 52°.23' North\rLongitude 04°.54' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Amsterdam"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 9, spanning x 449 to 536 and y 230 to 250. It stacks over Denmark's last
// row at y 230 to 231.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 449), I(Prop::Top, 230),
    I(Prop::Width, 87), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 53), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 55°.41' North \rLongitude 12°.34' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Copenhagen"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 36. Width 111 gives x 415 to 526 and y 161 to 177. Its TextAlign 2
// matches the trailing "•" in its text.
constexpr fw::LayoutEntry kStaticText2_36[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 36), I(Prop::Left, 415), I(Prop::Top, 161),
    I(Prop::Width, 111), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 54), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  59.20' North\rLongitude 18˚.03' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Stockholm•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 37, spanning x 369 to 437 and y 147 to 167. It is 15 pixels below
// Norway's label, with no overlap.
constexpr fw::LayoutEntry kStaticText2_37[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 37), I(Prop::Left, 369), I(Prop::Top, 147),
    I(Prop::Width, 68), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 55), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  59.55˚ North\rLongitude 10˚.45' east"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Oslo•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 35, spanning x 592 to 680 and y 137 to 156, starting eight pixels left
// of Finland's label.
constexpr fw::LayoutEntry kStaticText2_35[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 35), I(Prop::Left, 592), I(Prop::Top, 137),
    I(Prop::Width, 88), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 56), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  60°.15˚ North, \rLongitude 25°.03' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Helsinki"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 33, spanning x 618 to 685 and y 156 to 176. It lies above the earlier
// Estonia label in x 618 to 680, y 167 to 176.
constexpr fw::LayoutEntry kStaticText2_33[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 33), I(Prop::Left, 618), I(Prop::Top, 156),
    I(Prop::Width, 67), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 57), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  59°.22' North\rLongitude 24°.48' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Tallinn"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 32, spanning x 547 to 604 and y 204 to 224. It sits left of Latvia's
// label rather than under it.
constexpr fw::LayoutEntry kStaticText2_32[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 32), I(Prop::Left, 547), I(Prop::Top, 204),
    I(Prop::Width, 57), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 58), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 56°.53' North\rLongitude 24°.08' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Riga•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 31, spanning x 566 to 629 and y 254 to 274, four pixels below
// Lithuania's label.
constexpr fw::LayoutEntry kStaticText2_31[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 31), I(Prop::Left, 566), I(Prop::Top, 254),
    I(Prop::Width, 63), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 59), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 54°.38' North \rLongitude 25°.19' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Vilnius•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 15, spanning x 506 to 581 and y 305 to 323, three pixels below Poland's
// label.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 506), I(Prop::Top, 305),
    I(Prop::Width, 75), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 60), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 52°.13' North, \rLongitude 21° East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Warsaw•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 14, spanning x 496 to 542 and y 340 to 360. It stacks over the Czech
// Republic label's top rows, y 357 to 360.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 496), I(Prop::Top, 340),
    I(Prop::Width, 46), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 61), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 50°.05' North, \rLongitude 14°.22' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Prague"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 13, spanning x 468 to 523 and y 385 to 405. Its HelpTag is one line with
// no carriage return.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 468), I(Prop::Top, 385),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 62), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 48°.12' North, Longitude 16°.22' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Vienna•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 16, spanning x 524 to 604 and y 386 to 406. It begins one pixel right of
// Vienna's right edge at 523. It stacks over Slovakia's last row.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 16), I(Prop::Left, 524), I(Prop::Top, 386),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 63), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 48°.10' North\rLongitude 17°.07' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Bratislava"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 17, 15 pixels tall, spanning x 547 to 627 and y 403 to 418. It overlaps
// Hungary's top rows, y 416 to 418.
constexpr fw::LayoutEntry kStaticText2_17[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 17), I(Prop::Left, 547), I(Prop::Top, 403),
    I(Prop::Width, 80), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 64), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 47°.29' North, \rLongitude 19°.05' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Budapest"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 27, spanning x 661 to 762 and y 465 to 484. It lies eight pixels below
// Romania's label.
constexpr fw::LayoutEntry kStaticText2_27[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 27), I(Prop::Left, 661), I(Prop::Top, 465),
    I(Prop::Width, 101), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 65), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 44°.27' North, \rLongitude 26°.10' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Bucharest"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 26, spanning x 628 to 675 and y 494 to 513. It overlaps Bulgaria's top
// rows, y 511 to 513.
constexpr fw::LayoutEntry kStaticText2_26[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 26), I(Prop::Left, 628), I(Prop::Top, 494),
    I(Prop::Width, 47), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 66), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 42°.45' North, \rLongitude 23°.20' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Sofia"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 24, spanning x 622 to 680 and y 603 to 622, eight pixels below Greece's
// label.
constexpr fw::LayoutEntry kStaticText2_24[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 24), I(Prop::Left, 622), I(Prop::Top, 603),
    I(Prop::Width, 58), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 67), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 37°.58' North, \rLongitude 23°.46' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Athens"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 22, 12 pixels tall, spanning x 516 to 573 and y 532 to 544. It sits
// above Albania's label, which starts at y 552.
constexpr fw::LayoutEntry kStaticText2_22[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 22), I(Prop::Left, 516), I(Prop::Top, 532),
    I(Prop::Width, 57), I(Prop::Height, 12), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 68), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 41°.18' North, \rLongitude 19°.49' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Tirana•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 23, spanning x 586 to 633 and y 522 to 541. It overlaps the Macedonia
// label's top, y 533 to 541. Its record carries 10.0 in kControls, where most capital records
// carry 11.0.
constexpr fw::LayoutEntry kStaticText2_23[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 23), I(Prop::Left, 586), I(Prop::Top, 522),
    I(Prop::Width, 47), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 69), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 42°.01' North\rLongitude 21°.26' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Skopje"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 21, spanning x 566 to 638 and y 456 to 473. It stacks over Bosnia and
// Herzegovina (x 566 to 571) and Romania (x 614 to 638) where their boxes reach into it.
constexpr fw::LayoutEntry kStaticText2_21[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 21), I(Prop::Left, 566), I(Prop::Top, 456),
    I(Prop::Width, 72), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 70), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 44°.50' North, \rLongitude 20°.37' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Belgrade"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 20, spanning x 483 to 548 and y 485 to 502. It covers the Bosnia and
// Herzegovina label's lower part, x 508 to 548 and y 485 to 493.
constexpr fw::LayoutEntry kStaticText2_20[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 20), I(Prop::Left, 483), I(Prop::Top, 485),
    I(Prop::Width, 65), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 71), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 43°.52' North\rLongitude 18°.26' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Sarajevo•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 19, 12 pixels tall, spanning x 516 to 598 and y 439 to 451. It overlaps
// Croatia (y 449 to 451) and Slovenia (x 516 to 539). Its HelpTag has no carriage return.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 19), I(Prop::Left, 516), I(Prop::Top, 439),
    I(Prop::Width, 82), I(Prop::Height, 12), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 72), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 45°.50' North, Longitude 15°.58' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Zagreb"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 18, spanning x 432 to 495 and y 437 to 456. It stacks over Slovenia's
// label in x 472 to 495, y 437 to 448.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 18), I(Prop::Left, 432), I(Prop::Top, 437),
    I(Prop::Width, 63), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 73), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 46°.04' North, \rLongitude 14°.33' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Ljubljana•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 30, spanning x 653 to 723 and y 264 to 284. It overlaps Belarus's top
// rows, y 281 to 284.
constexpr fw::LayoutEntry kStaticText2_30[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 30), I(Prop::Left, 653), I(Prop::Top, 264),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 74), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 53°.52' North, \rLongitude 27°.30' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Minsk"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 29, spanning x 704 to 750 and y 336 to 356, ten pixels above Ukraine's
// label.
constexpr fw::LayoutEntry kStaticText2_29[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 29), I(Prop::Left, 704), I(Prop::Top, 336),
    I(Prop::Width, 46), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 75), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 50°.30' North, \rLongitude 30°.28' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Kiev"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 28, spanning x 682 to 762 and y 409 to 429. It lies above Moldova's
// label in x 682 to 759, y 409 to 415.
constexpr fw::LayoutEntry kStaticText2_28[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 28), I(Prop::Left, 682), I(Prop::Top, 409),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 76), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 47°.02' North\rLongitude 28°.50' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Chisinau"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 34, spanning x 811 to 898 and y 256 to 273. It ends at the same right
// edge as Russia's label, 49 pixels lower.
constexpr fw::LayoutEntry kStaticText2_34[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 34), I(Prop::Left, 811), I(Prop::Top, 256),
    I(Prop::Width, 87), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 77), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude:  55°.45' North, \rLongitude 37°.35' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Moscow"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 25 and the last of the capital block (TabIndex 78). It spans x 760 to
// 813 and y 567 to 587, three pixels above Turkey's label.
constexpr fw::LayoutEntry kStaticText2_25[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 25), I(Prop::Left, 760), I(Prop::Top, 567),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 78), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude : 39°.57' North\rLongitude 32°.54' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Ankara"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 5, created after the capital block rather than among the earlier country
// labels. It spans x 384 to 462 and y 352 to 371. KingSmallCountry 5 (x 370 to 391, y 353 to 374)
// overlaps its left edge, x 384 to 391. The label itself stacks over Belgium in x 384 to 399, y
// 352 to 356.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 384), I(Prop::Top, 352),
    I(Prop::Width, 78), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 79), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Luxembourg"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Single rectangle with kNoIndex instead of an array index, stored hidden like the highlights,
// spanning x 170 to 391 and y 29 to 77. It must come before the label that names it as
// InitialParent. That label's box (x 178 to 384, y 35 to 74) leaves margins of 8 pixels left, 7
// right, 6 top and 3 bottom.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 170),
    I(Prop::Top, 29), I(Prop::Width, 221), I(Prop::Height, 48), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 80), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// The only entry with a non-empty InitialParent, naming RoundRectangle1, and placed immediately
// after that rectangle. It starts with empty Text, white text colour and Multiline on. Its
// TabIndex 0 is the one value that repeats. Every control before it has TabIndex equal to its
// kControls position (0 to 80), and every later one has its position minus one.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 178),
    I(Prop::Top, 35), I(Prop::Width, 206), I(Prop::Height, 39), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 38, spanning x 490 to 566 and y 655 to 675. Its bottom edge lands
// exactly on the 675-pixel window height. The HelpTag uses a shorter degree-and-minute form than
// the earlier "Latitude" tags. SmallCountry 38 (x 473 to 518) stacks over its left part.
constexpr fw::LayoutEntry kStaticText2_38[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 38), I(Prop::Left, 490), I(Prop::Top, 655),
    I(Prop::Width, 76), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 81), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "35° 50'N\r14° 35'E"), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Valletta"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 38, spanning x 413 to 485 and y 645 to 663. SmallCountry 38 (x 473 to
// 518, y 641 to 677) overlaps its right end, x 473 to 485.
constexpr fw::LayoutEntry kStaticText1_38[] = {
    S(Prop::Name, "Statictext1"), I(Prop::Index, 38), I(Prop::Left, 413), I(Prop::Top, 645),
    I(Prop::Width, 72), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 82), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Malta"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 39, spanning x 397 to 484 and y 464 to 483. KingSmallCountry 39 (x 450
// to 471, y 475 to 496) covers x 450 to 471, y 475 to 483. The next-created Monaco label covers x
// 397 to 400, y 481 to 483.
constexpr fw::LayoutEntry kStaticText1_39[] = {
    S(Prop::Name, "Statictext1"), I(Prop::Index, 39), I(Prop::Left, 397), I(Prop::Top, 464),
    I(Prop::Width, 87), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 83), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "San Marino"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 40, spanning x 345 to 400 and y 481 to 501. KingSmallCountry 40 (x 384
// to 405, y 482 to 503) covers its right 16 pixels.
constexpr fw::LayoutEntry kStaticText1_40[] = {
    S(Prop::Name, "Statictext1"), I(Prop::Index, 40), I(Prop::Left, 345), I(Prop::Top, 481),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 84), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Monaco"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 41, spanning x 266 to 321 and y 510 to 530. SmallCountry 41 (x 307 to
// 328, y 510 to 531) covers its right end, x 307 to 321.
constexpr fw::LayoutEntry kStaticText1_41[] = {
    S(Prop::Name, "Statictext1"), I(Prop::Index, 41), I(Prop::Left, 266), I(Prop::Top, 510),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 85), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Andorra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital-slot label for index 5, whose text repeats the country name with no "•" and whose
// HelpTag is empty. Left -119 plus width 78 puts its box at x -119 to -41, entirely left of the
// content area's x 0.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, -119), I(Prop::Top, 448),
    I(Prop::Width, 78), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 86), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Luxembourg"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital-slot label for index 39, also without "•" and with an empty HelpTag. Left -109 plus
// width 68 gives x -109 to -41, wholly left of x 0.
constexpr fw::LayoutEntry kStaticText2_39[] = {
    S(Prop::Name, "Statictext2"), I(Prop::Index, 39), I(Prop::Left, -109), I(Prop::Top, 473),
    I(Prop::Width, 68), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 87), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "San Marino"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital-slot label for index 40. Left -119 plus width 55 gives x -119 to -64, wholly left of the
// content area, and its HelpTag is empty.
constexpr fw::LayoutEntry kStaticText2_40[] = {
    S(Prop::Name, "Statictext2"), I(Prop::Index, 40), I(Prop::Left, -119), I(Prop::Top, 507),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 88), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Monaco•"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 41. It is Multiline with height 25 for a three-word name, spanning x 314
// to 369 and y 514 to 539. The HelpTag uses the short degree-and-minute form. SmallCountry 41 (x
// 307 to 328, y 510 to 531) overlaps x 314 to 328, y 514 to 531.
constexpr fw::LayoutEntry kStaticText2_41[] = {
    S(Prop::Name, "Statictext2"), I(Prop::Index, 41), I(Prop::Left, 314), I(Prop::Top, 514),
    I(Prop::Width, 55), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 89), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "42° 30'N\r1° 30'E"), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Andorra la Vella"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 42, created long after its capital Vaduz (TabIndex 1), spanning x 368 to
// 470 and y 391 to 406. Its bottom edge at 406 stops two pixels short of Vaduz and SmallCountry
// 42, which both start at y 408.
constexpr fw::LayoutEntry kStaticText1_42[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 42), I(Prop::Left, 368), I(Prop::Top, 391),
    I(Prop::Width, 102), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 90), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Liechtenstein"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 21, created late (TabIndex 91) and Multiline with height 16. It spans x
// 569 to 623 and y 483 to 499. It stacks over the Bosnia and Herzegovina label's right edge in x
// 569 to 571.
constexpr fw::LayoutEntry kStaticText1_21[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 21), I(Prop::Left, 569), I(Prop::Top, 483),
    I(Prop::Width, 54), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 91), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Serbia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hot-spot for index 5: a 21 by 21 text control with empty Text, recorded under the
// KingTinyCountry class. The eight hot-spots are four KingSmallCountry (5, 39, 40, 43) and four
// SmallCountry (3, 38, 41, 42). Each shares its Index with the country label it overlaps. This one
// covers x 370 to 391, y 353 to 374.
constexpr fw::LayoutEntry kKingSmallCountry_5[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 5), I(Prop::Left, 370), I(Prop::Top, 353),
    I(Prop::Width, 21), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 92), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hot-spot for index 42, 20 by 18, spanning x 420 to 440 and y 408 to 426. It covers Vaduz's left
// 17 pixels, x 423 to 440, and stays two pixels below the Liechtenstein label.
constexpr fw::LayoutEntry kSmallCountry_42[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 42), I(Prop::Left, 420), I(Prop::Top, 408),
    I(Prop::Width, 20), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 93), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hot-spot for index 38 and the widest one, 45 by 36, spanning x 473 to 518 and y 641 to 677. It
// reaches over both Malta (x 473 to 485) and Valletta (x 490 to 518). Its bottom extends two
// pixels past the 675-pixel window height.
constexpr fw::LayoutEntry kSmallCountry_38[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 38), I(Prop::Left, 473), I(Prop::Top, 641),
    I(Prop::Width, 45), I(Prop::Height, 36), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 94), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hot-spot for index 41, spanning x 307 to 328 and y 510 to 531. It overlaps both the Andorra
// label (x 307 to 321) and its capital (x 314 to 328, y 514 to 531).
constexpr fw::LayoutEntry kSmallCountry_41[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 41), I(Prop::Left, 307), I(Prop::Top, 510),
    I(Prop::Width, 21), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 95), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hot-spot for index 40, spanning x 384 to 405 and y 482 to 503. It overlaps the Monaco label in x
// 384 to 400, y 482 to 501.
constexpr fw::LayoutEntry kKingSmallCountry_40[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 40), I(Prop::Left, 384), I(Prop::Top, 482),
    I(Prop::Width, 21), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 96), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hot-spot for index 39, spanning x 450 to 471 and y 475 to 496. It overlaps the San Marino label
// in y 475 to 483.
constexpr fw::LayoutEntry kKingSmallCountry_39[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 39), I(Prop::Left, 450), I(Prop::Top, 475),
    I(Prop::Width, 21), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 97), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Bottom-left text control with kNoIndex, stored hidden, grey 132 text and a TextFont different
// from every other text control. It spans x 9 to 236 and y 645 to 675, ending on the window's
// bottom edge. The toolbar above it ends at y 644, one pixel short of overlapping.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 9), I(Prop::Top, 645),
    I(Prop::Width, 227), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 98), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 132, 132, 132), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hot-spot for index 3 and the tallest one, 37 by 49, spanning x 354 to 391 and y 279 to 328. It
// covers the Netherlands label in x 354 to 391, y 279 to 286, and the Amsterdam label in x 359 to
// 391, y 295 to 315.
constexpr fw::LayoutEntry kSmallCountry_3[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 3), I(Prop::Left, 354), I(Prop::Top, 279),
    I(Prop::Width, 37), I(Prop::Height, 49), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 99), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Country label for index 43, spanning x 387 to 493 and y 544 to 560. It stacks over Rome's last
// rows, x 437 to 472 and y 544 to 546. KingSmallCountry 43, created next, reaches into it only at
// y 544 to 546.
constexpr fw::LayoutEntry kStaticText1_43[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 43), I(Prop::Left, 387), I(Prop::Top, 544),
    I(Prop::Width, 106), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 100), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Vatican City"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hot-spot for index 43, 21 by 15, the only KingSmallCountry not 21 by 21. It spans x 461 to 482
// and y 531 to 546, covering Rome's right part and the top two rows of the Vatican City label.
constexpr fw::LayoutEntry kKingSmallCountry_43[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 43), I(Prop::Left, 461), I(Prop::Top, 531),
    I(Prop::Width, 21), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 101), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Capital-slot label for index 43, whose text has no "•" and whose HelpTag is empty. Top 760 plus
// height 14 puts it at y 760 to 774, below the 675-pixel window height.
constexpr fw::LayoutEntry kStaticText2_43[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 43), I(Prop::Left, 389), I(Prop::Top, 760),
    I(Prop::Width, 72), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 102), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Vatican City"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bold country label for index 7, spanning x 205 to 274 and y 575 to 596. It is created near the
// end, yet still above RoundRectangleLink 7 (TabIndex 5) and the Madrid label it overlaps in y 575
// to 576.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 205), I(Prop::Top, 575),
    I(Prop::Width, 69), I(Prop::Height, 21), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 103), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Spain"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, true),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Country label for index 44, Multiline with height 16, spanning x 548 to 616 and y 505 to 521.
// Podgorica, created next, overlaps it in x 548 to 561, y 510 to 521.
constexpr fw::LayoutEntry kStaticText1_44[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 44), I(Prop::Left, 548), I(Prop::Top, 505),
    I(Prop::Width, 68), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 104), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, " "), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Montenegro"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Capital label for index 44, spanning x 502 to 561 and y 510 to 529, with an empty HelpTag. The
// trailing "•" sits at x 561, the edge where it meets the Montenegro label.
constexpr fw::LayoutEntry kStaticText2_44[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 44), I(Prop::Left, 502), I(Prop::Top, 510),
    I(Prop::Width, 59), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 105), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Podgorica•"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Toolbar entry with a shorter list than any other control: geometry, Visible, Enabled,
// InitialParent and TabPanelIndex only, with no TabIndex, TabStop, Text or Lock entries. It spans
// x 19 to 103 and y 614 to 644.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// One record per control in creation order: kind, class name string, a numeric third field, then
// the control's entry list. The class string does not repeat the entries' Name: StaticText1
// entries map to StaticTextCountry, StaticText2 to StaticTextCity, SmallCountry to TinyCountry and
// KingSmallCountry to KingTinyCountry. The third field is 0.0 for every RoundRectangle and Toolbar
// record and 10.0 to 15.0 for text records. A new control's position in this array fixes its
// stacking, so TabIndex values track position.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_42},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_11},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_37},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_12},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_7},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_6},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangleLink_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_30},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_29},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_28},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_27},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_26},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_25},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_34},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_31},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_32},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_33},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_35},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_36},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_37},
    {fw::ControlKind::StaticText, "StaticTextCountry", 10.0, kStaticText1_20},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_23},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_24},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_22},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_36},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_37},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_35},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_33},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_32},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_31},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_27},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_26},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_24},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_22},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_23},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_21},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_30},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_29},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_28},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_34},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_25},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_5},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_38},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_38},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_39},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_40},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_41},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_39},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_40},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_41},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_42},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_21},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_5},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_42},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_38},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_41},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_40},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_39},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_43},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_43},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_43},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_44},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_44},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// The only symbol defined outside the anonymous namespace. It ties the window entries to the
// control records, which otherwise have internal linkage. constinit makes the build fail unless
// this object, and every array it refers to, is constant-initialized, so no dynamic initialization
// order applies to it.
constinit const fw::WindowLayout layouts::Europe = {kWindow, kControls};
