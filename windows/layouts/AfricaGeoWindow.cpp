// Physical map of Africa: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window record for a 766 by 692 window. Resizeable, LiveResize and MaximizeButton are all false,
// so the one size given here sits far inside the 64 minimum and 32000 maximum bounds. Every
// control below fits inside 766 by 692: the furthest right edge is kStaticTextGeo_8 at 614 + 115 =
// 729, and the lowest bottom is kWatermark at 655 + 30 = 685. No control record sets a Lock flag
// to true, so check any size change here against those edges.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 766), I(Prop::Height, 692), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Africa - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// This record is first in kControls, so it is lowest in the stacking order. Its TabIndex is 0 but
// its Index is 14. TabIndex rises with list position, while each of the 21 records sharing the
// Name StaticTextGeo carries a different Index from 0 to 20, unrelated to array position. Its box
// runs from left 513 to 513 + 170 = 683 and from top 533 to 533 + 21 = 554.
constexpr fw::LayoutEntry kStaticTextGeo_14[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Mozambique Channel"),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 170), I(Prop::Top, 533), I(Prop::Left, 513),
    I(Prop::Index, 14), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label shares top 334 with kStaticTextGeo_11. It spans left 188 to 316, while that one
// starts at left 458, so the two sit on one row without touching. Its height is 25 rather than the
// 32 used by several other labels.
constexpr fw::LayoutEntry kStaticTextGeo_7[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Guinea"),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 128), I(Prop::Top, 334), I(Prop::Left, 188),
    I(Prop::Index, 7), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans top 582 to 582 + 32 = 614, which is exactly kMainToolbar1's Top, so the two
// boxes meet with no shared row. They overlap horizontally from left 63 to 103, so raising this
// Height past 32 or the toolbar's Top below 614 makes them intersect.
constexpr fw::LayoutEntry kStaticTextGeo_19[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "South Atlantic Ocean"),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 582), I(Prop::Left, 63),
    I(Prop::Index, 19), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the highest label on the map, at top 37. It has Index 1 but TabIndex 3, which shows
// again that tab order follows kControls position, not Index or screen position. Its box spans
// left 348 to 437, clear of kStaticTextGeo_0's right edge at 177 + 152 = 329.
constexpr fw::LayoutEntry kStaticTextGeo_1[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Sirte"),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 89), I(Prop::Top, 37), I(Prop::Left, 348),
    I(Prop::Index, 1), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The bottom edge is at 649 + 32 = 681, 11 short of the window height of 692. The left edge of 239
// clears kWatermark's right edge (8 + 227 = 235) by four. Their vertical spans, 649–681 and
// 655–685, overlap, so widening the watermark to the right would collide here.
constexpr fw::LayoutEntry kStaticTextGeo_18[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Cape of Good Hope"),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 649), I(Prop::Left, 239),
    I(Prop::Index, 18), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The vertical span 565–597 starts 11 below kStaticTextGeo_14's bottom at 554. Horizontally the
// two overlap from 513 to 551 (this label covers 419–551), so that 11-pixel gap is all that keeps
// them apart.
constexpr fw::LayoutEntry kStaticTextGeo_16[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Kalahari Desert"),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 132), I(Prop::Top, 565), I(Prop::Left, 419),
    I(Prop::Index, 16), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This uses the 157-wide, 32-high box shared by several labels, placed at left 482 and top 618.
// That gives right 639 and bottom 650, both inside the window's 766 by 692.
constexpr fw::LayoutEntry kStaticTextGeo_15[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0),
    S(Prop::Text, "Drakensburg Mountains"), I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 618),
    I(Prop::Left, 482), I(Prop::Index, 15), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the only terrain label with Multiline true, in a 17-high box from top 243 to 260.
// kStaticTextGeo_9 starts at top 261 and shares the columns 614 to 616 with it, so adding even two
// pixels of height here makes the boxes overlap.
constexpr fw::LayoutEntry kStaticTextGeo_8[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Danakil Desert"),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 17), I(Prop::Width, 115), I(Prop::Top, 243), I(Prop::Left, 614),
    I(Prop::Index, 8), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is one of five terrain labels drawn with TextColor 0,0,0 instead of 255,255,255; the others
// are Index 0, 2, 4 and 5. At 178 wide it is the widest terrain label box, spanning left 397 to
// 575 at top 162.
constexpr fw::LayoutEntry kStaticTextGeo_3[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 2), S(Prop::Text, "Numbian Desert"),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 178), I(Prop::Top, 162), I(Prop::Left, 397),
    I(Prop::Index, 3), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This black-text label has Index 2 and TabIndex 9. It spans left 408 to 572 and top 102 to 118,
// so it sits 44 pixels above kStaticTextGeo_3 at top 162, with a largely shared column range.
constexpr fw::LayoutEntry kStaticTextGeo_2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "Libyan Desert"),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 164), I(Prop::Top, 102), I(Prop::Left, 408),
    I(Prop::Index, 2), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This black-text label spans left 222 to 339 and top 135 to 151. It shares the 117 by 16 box size
// with kStaticTextGeo_5 and kStaticTextGeo_20, which sit below it on nearly the same left edge.
constexpr fw::LayoutEntry kStaticTextGeo_4[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Sahara Desert"),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 117), I(Prop::Top, 135), I(Prop::Left, 222),
    I(Prop::Index, 4), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans top 218 to 234 at left 204. kStaticTextGeo_20 starts 26 pixels lower, at top
// 260, with left 221, so moving either label vertically can make the two meet.
constexpr fw::LayoutEntry kStaticTextGeo_5[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Sahel"),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 117), I(Prop::Top, 218), I(Prop::Left, 204),
    I(Prop::Index, 5), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans left 138 to 266 and top 290 to 315. kStaticTextGeo_20 ends at 260 + 16 = 276
// and overlaps it horizontally from 221 to 266, leaving a 14-pixel vertical gap.
constexpr fw::LayoutEntry kStaticTextGeo_6[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Ivory Coast"),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 128), I(Prop::Top, 290), I(Prop::Left, 138),
    I(Prop::Index, 6), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This has Index 0 and TabIndex 13, and it is the last black-text label in list order. Its box
// spans left 177 to 329 and top 57 to 73; its top meets kStaticTextGeo_1's bottom (37 + 20 = 57),
// but their columns do not overlap.
constexpr fw::LayoutEntry kStaticTextGeo_0[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 0), S(Prop::Text, "Atlas Mountains"),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 152), I(Prop::Top, 57), I(Prop::Left, 177),
    I(Prop::Index, 0), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans left 458 to 615 and top 334 to 366. kStaticTextGeo_10 ends at 299 + 32 = 331
// and shares columns 550 to 615 with it, so only three pixels separate them vertically.
constexpr fw::LayoutEntry kStaticTextGeo_11[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Lake Victoria"),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 334), I(Prop::Left, 458),
    I(Prop::Index, 11), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans left 550 to 707 and top 299 to 331. Its right edge of 707 is the second
// furthest right after kStaticTextGeo_8's 729, and it is 59 inside the window width.
constexpr fw::LayoutEntry kStaticTextGeo_10[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Great Rift Valley"),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 299), I(Prop::Left, 550),
    I(Prop::Index, 10), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans left 353 to 510 and top 400 to 432. kRoundRectangle1 ends at 35 + 298 = 333 on
// the left, so the hidden rectangle and this label never share columns.
constexpr fw::LayoutEntry kStaticTextGeo_12[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Lake Tanganyika"),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 400), I(Prop::Left, 353),
    I(Prop::Index, 12), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans left 539 to 696 and top 458 to 490. It is 26 pixels below kStaticTextGeo_12's
// bottom, and right of that label's 510 edge by 29.
constexpr fw::LayoutEntry kStaticTextGeo_13[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Lake Nyasa"),
    I(Prop::TabIndex, 17), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 157), I(Prop::Top, 458), I(Prop::Left, 539),
    I(Prop::Index, 13), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This label spans left 263 to 395 and top 553 to 585. kStaticTextGeo_16 begins 24 pixels further
// right at 419, on overlapping rows.
constexpr fw::LayoutEntry kStaticTextGeo_17[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Namib Desert"),
    I(Prop::TabIndex, 18), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 132), I(Prop::Top, 553), I(Prop::Left, 263),
    I(Prop::Index, 17), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the last of the first block of twenty terrain labels, with TabIndex 19. The next
// top-level TabIndex, 20, belongs to kRoundRectangle1.
constexpr fw::LayoutEntry kStaticTextGeo_9[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Ethiopian Plateau"),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 19), I(Prop::Width, 175), I(Prop::Top, 261), I(Prop::Left, 441),
    I(Prop::Index, 9), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This rounded rectangle is hidden (Visible false) and uses fw::kNoIndex with a unique Name. That
// Name is the exact string kAlexTheAsker gives as InitialParent, so renaming one means renaming
// the other. It spans left 35 to 333 and top 411 to 467, with 16 by 16 corner ovals and
// BorderWidth 0.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16), I(Prop::OvalWidth, 16),
    C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0), C(Prop::FillColor, 166, 166, 166),
    B(Prop::Enabled, true), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 56), I(Prop::Width, 298), I(Prop::Top, 411), I(Prop::Left, 35),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"), I(Prop::TabIndex, 20),
    B(Prop::TabStop, true),
};

// This hidden, initially empty, multiline text names RoundRectangle1 as InitialParent. Its Top 420
// and Left 41 lie inside the rectangle's span, inset 6 left, 9 top, 4 right and 7 bottom, so the
// numbers fit only as window coordinates. A Top of 420 inside a 56-high parent would fall far
// outside it. Its TabIndex is 0, apart from the top-level sequence.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 288), I(Prop::Top, 420), I(Prop::Left, 41),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// This hidden label has gray 132,132,132 text in the font System, unlike the Lucida Grande terrain
// labels. It spans left 8 to 235 and top 655 to 685 in the lower-left corner. Its kControls entry
// uses StaticText with 14.0, not TerrainText with 12.0.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 132, 132, 132), I(Prop::TextAlign, 0), S(Prop::Text, "Made with Geomirra™"),
    I(Prop::TabIndex, 21), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 227), I(Prop::Top, 655), I(Prop::Left, 8),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// This label carries Index 20 and TabIndex 22. It keeps the TerrainText kind string and 12.0 of
// the other terrain labels, but its kControls entry comes after kWatermark. By the stacking rule
// above, it therefore lies above the hidden rectangle, its child and the watermark.
constexpr fw::LayoutEntry kStaticTextGeo_20[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "The Sudan"),
    I(Prop::TabIndex, 22), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 117), I(Prop::Top, 260), I(Prop::Left, 221),
    I(Prop::Index, 20), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The toolbar record carries only tab, parent, enabled, visibility and geometry keys, with no
// text, font or lock keys. It spans left 19 to 103 and top 614 to 644. Its TabIndex of 23 is the
// highest, matching its last place in kControls.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""), B(Prop::Enabled, true),
    B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84), I(Prop::Top, 614),
    I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "MainToolbar1"),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true),
};

// The creation list has 25 records: twenty terrain labels, the rectangle, its child text, the
// watermark, one more terrain label and the toolbar. For every top-level record, TabIndex equals
// the count of earlier top-level records, running 0 to 23, while the child restarts at 0.
// RoundRectangle1 precedes the record that names it as parent. Inserting a record mid-list means
// renumbering later TabIndex values to keep that sequence.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_14},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_7},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_19},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_1},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_18},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_16},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_15},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_8},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_3},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_4},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_5},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_6},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_0},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_11},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_10},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_12},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_13},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_17},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_9},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_20},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit demands constant initialization, and the constexpr arrays with static storage satisfy
// it. Any entry that stops being a constant expression fails the build instead of moving to
// run-time initialization. The anonymous namespace leaves this object as the only way other files
// can reach kWindow and kControls.
constinit const fw::WindowLayout layouts::AfricaGeoWindow = {kWindow, kControls};
