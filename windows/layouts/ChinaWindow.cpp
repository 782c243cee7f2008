// Provincial map of China: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Declares, as compile-time constant tables, a fixed-size 799 by 646 window titled China that
// holds text labels for provinces and their capitals, placed as on a map, plus a few one-off
// controls. The window's own record comes first. Each control is a flat array of entries keyed by
// Prop, and kControls pairs each array with a ControlKind, a string and a number. Province labels
// share one Name and capital labels another, each told apart by Index, so a province and its
// capital carry the same Index value. A hidden rounded rectangle with one child label, a hidden
// watermark, three small empty labels and a toolbar follow the label runs. All of it is joined
// into layouts::ChinaWindow at the end.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 799), I(Prop::Height, 646), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "China"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// First and lowest control, at TabIndex 0. Its entries set the pattern the province labels repeat:
// an empty InitialParent (no parent control), empty DataField, DataSource and HelpTag,
// TabPanelIndex 0, all four Lock flags false, TabStop true and, for most, TextAlign 1. Left 140
// plus Width 100 ends at x 240, and Top 194 plus Height 16 ends at y 210. Index 0 is shared with
// the Urumqi label, whose Top of 148 puts it 46 px higher.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    I(Prop::TabIndex, 0), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Xinjiang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 100),
    I(Prop::Top, 194), I(Prop::Left, 140), I(Prop::Index, 0), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Index 1 ties this label to the Lhasa label placed just below it: this box spans y 368 to 384 and
// the Lhasa box starts at 403. Width 100 is also used by the Xinjiang, Qinghai, Sichuan and Inner
// Mongolia labels; the other province labels use widths between 38 and 92.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    I(Prop::TabIndex, 1), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Tibet"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 100),
    I(Prop::Top, 368), I(Prop::Left, 126), I(Prop::Index, 1), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 235 to 335 and y 312 to 328. The Xining box (x 296 to 385, y 298 to 313)
// overlaps it in x 296 to 335 on the single row y 312 to 313, and because that label is created
// later it stacks above this one there.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    I(Prop::TabIndex, 2), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Qinghai"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 100),
    I(Prop::Top, 312), I(Prop::Left, 235), I(Prop::Index, 2), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 69 gives x 290 to 359 over y 240 to 256, which leaves a 36 px gap before the Inner
// Mongolia label starting at x 395 on nearly the same row (Top 242). Its Lanzhou label starts at y
// 332, 76 px below this box's bottom edge at 256.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    I(Prop::TabIndex, 3), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Gansu"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 69),
    I(Prop::Top, 240), I(Prop::Left, 290), I(Prop::Index, 3), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 351 to 451 and y 388 to 404; the Chengdu label starts at y 406, 2 px under it.
// The Chongqing province label shares x 429 to 451 with it but begins at y 410, so the two boxes
// do not meet.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    I(Prop::TabIndex, 4), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Sichuan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 100),
    I(Prop::Top, 388), I(Prop::Left, 351), I(Prop::Index, 4), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 79 gives x 328 to 407 over y 524 to 540. The Kunming label (x 289 to 378, y 494 to 509)
// sits above and to the left, ending 15 px above this box.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    I(Prop::TabIndex, 5), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Yunnan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 79),
    I(Prop::Top, 524), I(Prop::Left, 328), I(Prop::Index, 5), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 442 to 501 and y 519 to 535. The Guangdong label starts at x 524, leaving a 23
// px gap on almost the same row, and the Nanning label lies below at y 549 to 564.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    I(Prop::TabIndex, 6), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Guangxi"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 59),
    I(Prop::Top, 519), I(Prop::Left, 442), I(Prop::Index, 6), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 420 to 479 and y 493 to 509. The Guiyang label at y 470 to 485 sits directly
// above it, and the Hunan label (x 498 to 542, y 474 to 490) lies to its right without touching
// it.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    I(Prop::TabIndex, 7), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Guizhou"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 59),
    I(Prop::Top, 493), I(Prop::Left, 420), I(Prop::Index, 7), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 429 to 499 and y 410 to 426. Its kControls record carries 12.0 where most
// province records carry 13.0; only the Chongqing, Beijing, Tianjin, Hong Kong and Macau province
// records use 12.0. The capital label sharing Index 8 is the hidden one.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    I(Prop::TabIndex, 8), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Chongqing"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 70),
    I(Prop::Top, 410), I(Prop::Left, 429), I(Prop::Index, 8), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Index 9 holds the text Shaanxi while Index 12 holds Shanxi; the two spellings differ by one
// letter, so look a label up by Index, not by text. The box spans x 442 to 501 and y 364 to 380,
// under the Xian label at y 343 to 358.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    I(Prop::TabIndex, 9), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Shaanxi"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 59),
    I(Prop::Top, 364), I(Prop::Left, 442), I(Prop::Index, 9), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 414 to 473 and y 290 to 306. The Yinchuan label (x 378 to 445, y 269 to 284)
// sits above and to the left, and the Inner Mongolia box ends at y 258, above both.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    I(Prop::TabIndex, 10), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Ningxia"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 59),
    I(Prop::Top, 290), I(Prop::Left, 414), I(Prop::Index, 10), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// One of three province texts that contain a space, with Hong Kong and Hainan not among them; the
// others are this one and Hong Kong only. The box spans x 395 to 495 and y 242 to 258, and the
// Hohhot label at x 438 to 505, y 220 to 235 lies just above.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    I(Prop::TabIndex, 11), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Inner Mongolia"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 100),
    I(Prop::Top, 242), I(Prop::Left, 395), I(Prop::Index, 11), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 492 to 551 and y 315 to 331. The Taiyuan label (x 475 to 528, y 291 to 306) lies
// above, and the Shandong label starts 22 px to the right at x 573.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    I(Prop::TabIndex, 12), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Shanxi"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 59),
    I(Prop::Top, 315), I(Prop::Left, 492), I(Prop::Index, 12), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 53 gives x 511 to 564 over y 363 to 379. The Zhengzhou label (x 525 to 606, y 342 to 357)
// lies above, and the Hubei label below begins at y 390, 11 px lower.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    I(Prop::TabIndex, 13), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Henan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 53),
    I(Prop::Top, 363), I(Prop::Left, 511), I(Prop::Index, 13), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 495 to 554 and y 390 to 406. The Wuhan label below (y 411 to 426) uses the same
// Left 511 and Width 53 as the Henan label, so those two line up vertically.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    I(Prop::TabIndex, 14), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Hubei"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 59),
    I(Prop::Top, 390), I(Prop::Left, 495), I(Prop::Index, 14), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 51 gives x 596 to 647 over y 488 to 504. The Fuzhou box (x 638 to 691, y 478 to 493)
// overlaps it in x 638 to 647 and y 488 to 493; that label is created later, so it stacks above
// this one in the overlap.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    I(Prop::TabIndex, 15), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Fujian"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 51),
    I(Prop::Top, 488), I(Prop::Left, 596), I(Prop::Index, 15), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 524 to 603 and y 521 to 537, sharing Top 521 with the Taiwan label, which begins
// at x 655. The Guangzhou label starts at y 538, one pixel below this box.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    I(Prop::TabIndex, 16), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Guangdong"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 79),
    I(Prop::Top, 521), I(Prop::Left, 524), I(Prop::Index, 16), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 44 gives x 498 to 542 over y 474 to 490. The Changsha label (x 471 to 538, y 443 to 458)
// lies above, and the Guizhou box (x 420 to 479) ends 19 px to the left.
constexpr fw::LayoutEntry kStaticText1_17[] = {
    I(Prop::TabIndex, 17), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Hunan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 44),
    I(Prop::Top, 474), I(Prop::Left, 498), I(Prop::Index, 17), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 655 to 706 and y 521 to 537. Its Taipei label lies above at x 671 to 724, y 496
// to 511, which is 10 px clear of this box.
constexpr fw::LayoutEntry kStaticText1_18[] = {
    I(Prop::TabIndex, 18), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Taiwan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 51),
    I(Prop::Top, 521), I(Prop::Left, 655), I(Prop::Index, 18), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 620 to 681 and y 428 to 444. The Hangzhou label above covers y 409 to 424, and
// the Nanchang box (x 586 to 658, y 441 to 456) overlaps this one in x 620 to 658 and y 441 to
// 444, stacking above it as the later control.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    I(Prop::TabIndex, 19), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Zhejiang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 61),
    I(Prop::Top, 428), I(Prop::Left, 620), I(Prop::Index, 19), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 51 gives x 552 to 603 over y 459 to 475. The Nanchang label sits above it at y 441 to 456,
// offset 34 px to the right at x 586.
constexpr fw::LayoutEntry kStaticText1_20[] = {
    I(Prop::TabIndex, 20), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Jiangxi"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 51),
    I(Prop::Top, 459), I(Prop::Left, 552), I(Prop::Index, 20), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 43 gives x 580 to 623 over y 400 to 416. The Hefei label (x 560 to 600, y 379 to 394) lies
// just above, 6 px clear.
constexpr fw::LayoutEntry kStaticText1_21[] = {
    I(Prop::TabIndex, 21), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Anhui"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 43),
    I(Prop::Top, 400), I(Prop::Left, 580), I(Prop::Index, 21), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 620 to 671 and y 350 to 366. Its Nanjing label is placed below it, at y 377 to
// 392, starting 4 px further left at x 616.
constexpr fw::LayoutEntry kStaticText1_22[] = {
    I(Prop::TabIndex, 22), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Jiangsu"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 51),
    I(Prop::Top, 350), I(Prop::Left, 620), I(Prop::Index, 22), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 667 to 731 and y 389 to 405. The small empty label that shares Index 23 sits at
// x 650 to 664, 3 px to its left, and overlaps its rows from y 395 to 405. The capital label with
// Index 23 is hidden.
constexpr fw::LayoutEntry kStaticText1_23[] = {
    I(Prop::TabIndex, 23), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Shanghai"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 64),
    I(Prop::Top, 389), I(Prop::Left, 667), I(Prop::Index, 23), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 64 gives x 573 to 637 over y 317 to 333. The Jinan label lies above at y 300 to 315,
// inside the same x range (579 to 632).
constexpr fw::LayoutEntry kStaticText1_24[] = {
    I(Prop::TabIndex, 24), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Shandong"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 64),
    I(Prop::Top, 317), I(Prop::Left, 573), I(Prop::Index, 24), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 42 gives x 541 to 583 over y 264 to 280. The Tianjin label starts 6 px to the right at x
// 589 on almost the same row, and the Shijiazhuang label starts 2 px below at y 282.
constexpr fw::LayoutEntry kStaticText1_25[] = {
    I(Prop::TabIndex, 25), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Hebei"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 42),
    I(Prop::Top, 264), I(Prop::Left, 541), I(Prop::Index, 25), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 540 to 591 and y 235 to 251, above the Hebei label at y 264. Its kControls
// record carries 12.0, and the capital label sharing Index 26 is hidden.
constexpr fw::LayoutEntry kStaticText1_26[] = {
    I(Prop::TabIndex, 26), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Beijing"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 51),
    I(Prop::Top, 235), I(Prop::Left, 540), I(Prop::Index, 26), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 48 gives x 589 to 637 over y 265 to 281. It is one of the three province labels whose
// capital record is hidden, along with Chongqing and Beijing, and its kControls record carries
// 12.0.
constexpr fw::LayoutEntry kStaticText1_27[] = {
    I(Prop::TabIndex, 27), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Tianjin"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 48),
    I(Prop::Top, 265), I(Prop::Left, 589), I(Prop::Index, 27), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// The box spans x 622 to 683 and y 216 to 232. The Shenyang box (x 644 to 731, y 202 to 217)
// overlaps it in x 644 to 683 on the single row y 216 to 217, and stacks above it as the later
// control.
constexpr fw::LayoutEntry kStaticText1_28[] = {
    I(Prop::TabIndex, 28), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Liaoning"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 61),
    I(Prop::Top, 216), I(Prop::Left, 622), I(Prop::Index, 28), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 42 gives x 682 to 724 over y 175 to 191. The Changchun box (x 619 to 706, y 164 to 179)
// overlaps it in x 682 to 706 and y 175 to 179.
constexpr fw::LayoutEntry kStaticText1_29[] = {
    I(Prop::TabIndex, 29), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Jilin"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 42),
    I(Prop::Top, 175), I(Prop::Left, 682), I(Prop::Index, 29), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Last of the first 31 province labels, Index 0 to 30 at TabIndex 0 to 30. Its Top of 97 is the
// smallest of any label, and the box spans x 667 to 759. The Harbin label lies below it at y 130
// to 145.
constexpr fw::LayoutEntry kStaticText1_30[] = {
    I(Prop::TabIndex, 30), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Heilongjiang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 92),
    I(Prop::Top, 97), I(Prop::Left, 667), I(Prop::Index, 30), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Starts the capital labels, at TabIndex 31, right after the 31 province labels. It differs from
// them in Name, italic text, font, a Height of 15 rather than 16, a TextAlign of 2 and a bullet in
// the text. The box spans x 170 to 234 and y 148 to 163.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    I(Prop::TabIndex, 31), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Urumqi•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 64),
    I(Prop::Top, 148), I(Prop::Left, 170), I(Prop::Index, 0), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 89, also used by the Xining, Chengdu, Kunming and Haikou labels, gives x 116 to 205 over y
// 403 to 418, below the Tibet box, which ends at y 384.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    I(Prop::TabIndex, 32), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Lhasa•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 89),
    I(Prop::Top, 403), I(Prop::Left, 116), I(Prop::Index, 1), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 296 to 385 and y 298 to 313, overlapping the Qinghai box on the row y 312 to
// 313. Since it is created after that label, it stacks above it there.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    I(Prop::TabIndex, 33), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Xining•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 89),
    I(Prop::Top, 298), I(Prop::Left, 296), I(Prop::Index, 2), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 73 gives x 329 to 402 over y 332 to 347, far below its Gansu label at y 240 to 256 and
// clear of both the Qinghai and Xining boxes.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    I(Prop::TabIndex, 34), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Lanzhou•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 73),
    I(Prop::Top, 332), I(Prop::Left, 329), I(Prop::Index, 3), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 327 to 416 and y 406 to 421, starting 2 px below the Sichuan box and ending
// before the Chongqing province label at x 429.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    I(Prop::TabIndex, 35), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Chengdu•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 89),
    I(Prop::Top, 406), I(Prop::Left, 327), I(Prop::Index, 4), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 289 to 378 and y 494 to 509, above and to the left of the Yunnan label at y 524.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    I(Prop::TabIndex, 36), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Kunming•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 89),
    I(Prop::Top, 494), I(Prop::Left, 289), I(Prop::Index, 5), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Last of a first run of seven capital labels (Index 0 to 6); the record after it is a province
// label, so the capital run resumes at TabIndex 39. The box spans x 414 to 473 and y 549 to 564.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    I(Prop::TabIndex, 37), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Nanning•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 59),
    I(Prop::Top, 549), I(Prop::Left, 414), I(Prop::Index, 6), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// A province label placed among the capital records at TabIndex 38, with Index 31 continuing the
// province numbering. It uses TextAlign 0 where the first 31 province labels use 1. The box spans
// x 483 to 575 and y 608 to 624, and the Haikou box overlaps it in x 483 to 504 and y 608 to 611,
// stacking above it.
constexpr fw::LayoutEntry kStaticText1_31[] = {
    I(Prop::TabIndex, 38), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "Hainan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 92),
    I(Prop::Top, 608), I(Prop::Left, 483), I(Prop::Index, 31), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Resumes the capital run at Index 7. Its bullet leads the text where the earlier capital labels
// end with one, and its TextAlign is 0. The box spans x 433 to 492 and y 470 to 485, directly
// above the Guizhou label.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    I(Prop::TabIndex, 39), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Guiyang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 59),
    I(Prop::Top, 470), I(Prop::Left, 433), I(Prop::Index, 7), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Hidden, and the only capital label with Height 16 instead of 15. Its box (x 360 to 443, y 428 to
// 444) lies inside the window and does not meet the Sichuan, Chengdu or Chongqing province boxes.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    I(Prop::TabIndex, 40), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Chongqing•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 83),
    I(Prop::Top, 428), I(Prop::Left, 360), I(Prop::Index, 8), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 427 to 486 and y 343 to 358, ending 6 px above the Shaanxi label at y 364.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    I(Prop::TabIndex, 41), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Xian•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 59),
    I(Prop::Top, 343), I(Prop::Left, 427), I(Prop::Index, 9), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 67 gives x 378 to 445 over y 269 to 284, above and left of the Ningxia label at y 290.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    I(Prop::TabIndex, 42), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Yinchuan•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 67),
    I(Prop::Top, 269), I(Prop::Left, 378), I(Prop::Index, 10), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 438 to 505 and y 220 to 235, ending 7 px above the Inner Mongolia label at y
// 242.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    I(Prop::TabIndex, 43), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Hohhot•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 67),
    I(Prop::Top, 220), I(Prop::Left, 438), I(Prop::Index, 11), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 53 gives x 475 to 528 over y 291 to 306, above the Shanxi label at y 315.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    I(Prop::TabIndex, 44), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Taiyuan•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 291), I(Prop::Left, 475), I(Prop::Index, 12), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Leading bullet and TextAlign 0. Width 81 gives x 525 to 606 over y 342 to 357, ending 6 px above
// the Henan label.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    I(Prop::TabIndex, 45), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Zhengzhou"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 81),
    I(Prop::Top, 342), I(Prop::Left, 525), I(Prop::Index, 13), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Same Left 511 and Width 53 as the Henan label, so the two are column-aligned. The box spans y
// 411 to 426, 5 px below the Hubei label.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    I(Prop::TabIndex, 46), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Wuhan•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 411), I(Prop::Left, 511), I(Prop::Index, 14), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 638 to 691 and y 478 to 493, overlapping the Fujian box in x 638 to 647 and y
// 488 to 493. As the later control it is drawn above that label.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    I(Prop::TabIndex, 47), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Fuzhou"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 478), I(Prop::Left, 638), I(Prop::Index, 15), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 76 gives x 476 to 552 over y 538 to 553, one pixel under the Guangdong box and 3 px right
// of the Nanning box, which ends at x 473.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    I(Prop::TabIndex, 48), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Guangzhou•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 76),
    I(Prop::Top, 538), I(Prop::Left, 476), I(Prop::Index, 16), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 471 to 538 and y 443 to 458, above the Hunan label at y 474.
constexpr fw::LayoutEntry kStaticText2_17[] = {
    I(Prop::TabIndex, 49), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Changsha•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 67),
    I(Prop::Top, 443), I(Prop::Left, 471), I(Prop::Index, 17), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Leading bullet and TextAlign 0. The box spans x 671 to 724 and y 496 to 511, 10 px above the
// Taiwan label.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    I(Prop::TabIndex, 50), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Taipei"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 496), I(Prop::Left, 671), I(Prop::Index, 18), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 639 to 706 and y 409 to 424. It stays clear of the Shanghai label (y 389 to 405)
// and of the small empty label at x 650 to 664, y 395 to 408.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    I(Prop::TabIndex, 51), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Hangzhou"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 67),
    I(Prop::Top, 409), I(Prop::Left, 639), I(Prop::Index, 19), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 72 gives x 586 to 658 over y 441 to 456, overlapping the Zhejiang box in x 620 to 658 and
// y 441 to 444. As the later control it stacks above that label.
constexpr fw::LayoutEntry kStaticText2_20[] = {
    I(Prop::TabIndex, 52), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Nanchang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 72),
    I(Prop::Top, 441), I(Prop::Left, 586), I(Prop::Index, 20), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 40 is the narrowest of any capital label. The box spans x 560 to 600 and y 379 to 394, 6
// px above the Anhui label.
constexpr fw::LayoutEntry kStaticText2_21[] = {
    I(Prop::TabIndex, 53), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Hefei•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 40),
    I(Prop::Top, 379), I(Prop::Left, 560), I(Prop::Index, 21), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 616 to 669 and y 377 to 392, below the Jiangsu label, which ends at y 366.
constexpr fw::LayoutEntry kStaticText2_22[] = {
    I(Prop::TabIndex, 54), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Nanjing"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 377), I(Prop::Left, 616), I(Prop::Index, 22), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Index 24 is created before Index 23, so its TabIndex is 55 and the Index 23 record below takes
// 56. The box spans x 579 to 632 and y 300 to 315, above the Shandong label.
constexpr fw::LayoutEntry kStaticText2_24[] = {
    I(Prop::TabIndex, 55), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Jinan"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 300), I(Prop::Left, 579), I(Prop::Index, 24), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Hidden. Left 883 lies past the window Width of 799, so the box (x 883 to 936, y 587 to 602) sits
// outside the window's area. Changing Visible alone would not bring it on screen; its Left must
// change too.
constexpr fw::LayoutEntry kStaticText2_23[] = {
    I(Prop::TabIndex, 56), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Shanghai"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 53),
    I(Prop::Top, 587), I(Prop::Left, 883), I(Prop::Index, 23), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 87 gives x 544 to 631 over y 282 to 297, 2 px below the Hebei box and one pixel below the
// Tianjin box, which ends at y 281.
constexpr fw::LayoutEntry kStaticText2_25[] = {
    I(Prop::TabIndex, 57), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Shijiazhuang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 87),
    I(Prop::Top, 282), I(Prop::Left, 544), I(Prop::Index, 25), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Hidden, and placed at x 826 to 913, y 675 to 690, beyond both the window's Width of 799 and
// Height of 646.
constexpr fw::LayoutEntry kStaticText2_26[] = {
    I(Prop::TabIndex, 58), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Beijing"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 87),
    I(Prop::Top, 675), I(Prop::Left, 826), I(Prop::Index, 26), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Hidden, and placed at x 831 to 918, y 690 to 705, beyond both window dimensions, 15 px below the
// hidden Beijing capital label.
constexpr fw::LayoutEntry kStaticText2_27[] = {
    I(Prop::TabIndex, 59), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Tianjin"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 87),
    I(Prop::Top, 690), I(Prop::Left, 831), I(Prop::Index, 27), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Index 29 is created before Index 28, so it takes TabIndex 60 and the Shenyang record takes 61.
// The box spans x 619 to 706 and y 164 to 179, overlapping the Jilin box in x 682 to 706 and y 175
// to 179.
constexpr fw::LayoutEntry kStaticText2_29[] = {
    I(Prop::TabIndex, 60), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "Changchun•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 87),
    I(Prop::Top, 164), I(Prop::Left, 619), I(Prop::Index, 29), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The box spans x 644 to 731 and y 202 to 217, overlapping the Liaoning box on the row y 216 to
// 217 and stacking above it.
constexpr fw::LayoutEntry kStaticText2_28[] = {
    I(Prop::TabIndex, 61), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Shenyang"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 87),
    I(Prop::Top, 202), I(Prop::Left, 644), I(Prop::Index, 28), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Width 54 gives x 681 to 735 over y 130 to 145, 17 px below the Heilongjiang label.
constexpr fw::LayoutEntry kStaticText2_30[] = {
    I(Prop::TabIndex, 62), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "•Harbin"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 54),
    I(Prop::Top, 130), I(Prop::Left, 681), I(Prop::Index, 30), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Index 31 ties it to the Hainan label. The box spans x 415 to 504 and y 596 to 611, and it is the
// last record of the capital run; the rectangle follows at TabIndex 64.
constexpr fw::LayoutEntry kStaticText2_31[] = {
    I(Prop::TabIndex, 63), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Haikou•"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 89),
    I(Prop::Top, 596), I(Prop::Left, 415), I(Prop::Index, 31), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The first control that is not a province or capital label. It has no text or font entries, but
// has corner, border and fill entries. Index is fw::kNoIndex, as for the other one-off controls.
// It is hidden, and its box spans x 15 to 301 and y 9 to 58, which no province or capital label
// reaches. Its Name is the InitialParent of the next record, so both must change together.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    I(Prop::TabIndex, 64), S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16),
    I(Prop::OvalWidth, 16), C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0),
    C(Prop::FillColor, 166, 166, 166), B(Prop::Enabled, true), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, false), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 49), I(Prop::Width, 286), I(Prop::Top, 9),
    I(Prop::Left, 15), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"),
    B(Prop::TabStop, true),
};

// The only record with a non-empty InitialParent. Its TabIndex of 0 breaks the top-level count:
// the parent takes 64 and the next top-level record takes 65. It is also the only label with
// Multiline true and white text, and it starts with empty Text. Read in the same coordinates as
// the parent, it sits 6 px inside on the left, right and top, and 7 px inside at the bottom. Its
// own Visible is true while the parent's is false.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    I(Prop::TabIndex, 0), S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 36), I(Prop::Width, 274),
    I(Prop::Top, 15), I(Prop::Left, 21), I(Prop::Index, fw::kNoIndex),
    S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// Hidden label with grey text. Left 587 plus Width 211 ends at 798, one pixel short of the window
// Width of 799, and Top 611 plus Height 35 ends at exactly 646, the window Height.
constexpr fw::LayoutEntry kWatermark[] = {
    I(Prop::TabIndex, 65), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, false), B(Prop::Enabled, true),
    B(Prop::Multiline, false), C(Prop::TextColor, 156, 156, 156), I(Prop::TextAlign, 0),
    S(Prop::Text, "Made with Geomirra"), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 35), I(Prop::Width, 211), I(Prop::Top, 611), I(Prop::Left, 587),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// An empty 14 by 13 label. Its Index of 23 matches the Shanghai labels rather than counting within
// its own Name, since only 23, 32 and 33 occur for this Name. The box spans x 650 to 664 and y 395
// to 408, 3 px left of the Shanghai province label.
constexpr fw::LayoutEntry kSmallCountry_23[] = {
    I(Prop::TabIndex, 66), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 13), I(Prop::Width, 14),
    I(Prop::Top, 395), I(Prop::Left, 650), I(Prop::Index, 23), S(Prop::Name, "SmallCountry"),
    B(Prop::TabStop, true),
};

// The box spans x 539 to 553 and y 560 to 573, inside the Macau label's x range of 524 to 562 and
// overlapping its top rows from 571 to 573. The Macau label is created later (TabIndex 69 against
// 67), so it stacks above this one.
constexpr fw::LayoutEntry kSmallCountry_33[] = {
    I(Prop::TabIndex, 67), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 13), I(Prop::Width, 14),
    I(Prop::Top, 560), I(Prop::Left, 539), I(Prop::Index, 33), S(Prop::Name, "SmallCountry"),
    B(Prop::TabStop, true),
};

// Index 32 continues the province numbering after Hainan. Its text has no bullet and its TextAlign
// is 0. The box spans x 575 to 654 and y 560 to 576, and its kControls record carries 12.0.
constexpr fw::LayoutEntry kStaticText1_32[] = {
    I(Prop::TabIndex, 68), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "Hong Kong"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 79),
    I(Prop::Top, 560), I(Prop::Left, 575), I(Prop::Index, 32), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Width 38 is the narrowest province label. The box spans x 524 to 562 and y 571 to 587, with
// TextAlign 2 where the Hong Kong label uses 0.
constexpr fw::LayoutEntry kStaticText1_33[] = {
    I(Prop::TabIndex, 69), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Macau"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 16), I(Prop::Width, 38),
    I(Prop::Top, 571), I(Prop::Left, 524), I(Prop::Index, 33), S(Prop::Name, "StaticText1"),
    B(Prop::TabStop, true),
};

// Created after both the Hong Kong and Macau labels, so it stacks above them. The box spans x 562
// to 576 and y 557 to 570 and overlaps the Hong Kong box in x 575 to 576 and y 560 to 570.
constexpr fw::LayoutEntry kSmallCountry_32[] = {
    I(Prop::TabIndex, 70), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, false),
    B(Prop::Bold, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true),
    S(Prop::HelpTag, ""), B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 13), I(Prop::Width, 14),
    I(Prop::Top, 557), I(Prop::Left, 562), I(Prop::Index, 32), S(Prop::Name, "SmallCountry"),
    B(Prop::TabStop, true),
};

// A hidden capital label with Index 32 whose text has no bullet. The box spans x 935 to 983, past
// the window Width of 799.
constexpr fw::LayoutEntry kStaticText2_32[] = {
    I(Prop::TabIndex, 71), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Hong Kong"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 48),
    I(Prop::Top, 567), I(Prop::Left, 935), I(Prop::Index, 32), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// Hidden and outside the window, at x 933 to 976 and y 535 to 550. Index 33 pairs it with the
// Macau province label and the small empty label at Index 33.
constexpr fw::LayoutEntry kStaticText2_33[] = {
    I(Prop::TabIndex, 72), S(Prop::InitialParent, ""), S(Prop::DataField, ""),
    S(Prop::DataSource, ""), B(Prop::Underline, false), B(Prop::Italic, true), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Macau"),
    I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false), B(Prop::LockRight, false),
    B(Prop::LockTop, false), B(Prop::LockLeft, false), I(Prop::Height, 15), I(Prop::Width, 43),
    I(Prop::Top, 535), I(Prop::Left, 933), I(Prop::Index, 33), S(Prop::Name, "StaticText2"),
    B(Prop::TabStop, true),
};

// The shortest entry list: no text, font, color, Lock or HelpTag entries. It is the last record,
// so it is top of the stack and takes the last top-level TabIndex, 73. The box spans x 19 to 103
// and y 614 to 644, ending 2 px above the window Height of 646.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabIndex, 73), I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""),
    B(Prop::Enabled, true), B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84),
    I(Prop::Top, 614), I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex),
    S(Prop::Name, "MainToolbar1"), B(Prop::TabStop, true),
};

// Holds 75 records: 74 top-level controls, whose TabIndex runs 0 to 73 in exactly this row order,
// plus the rectangle's child. Moving a row changes stacking, and TabIndex then no longer follows
// row order unless it is edited too. The string field groups 34 StaticTextCountry records, 34
// StaticTextCity, 3 KingTinyCountry, 2 StaticText, one RoundRectangle and one MainToolbar. The
// number field is 12.0 for every capital record and small label, 13.0 for most province records,
// 16.0 for the two one-off labels and 0.0 for the rectangle and toolbar.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_20},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_22},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_23},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_24},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_25},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_26},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_27},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_28},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_29},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_30},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_31},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_21},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_22},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_24},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_23},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_25},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_26},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_27},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_29},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_28},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_30},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_31},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_23},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_33},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_32},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_33},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_32},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_32},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_33},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit makes this object constant-initialized, so code in other translation units that reads
// it during its own static initialization sees it complete. Any entry that cannot be evaluated at
// compile time becomes a build error. The arrays it is built from have internal linkage through
// the unnamed namespace, but they have static storage duration, so they exist for the whole run of
// the program.
constinit const fw::WindowLayout layouts::ChinaWindow = {kWindow, kControls};
