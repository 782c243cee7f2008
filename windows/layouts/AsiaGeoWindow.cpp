// Physical map of Asia: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window record: a 946 by 703 window titled for Asia's physical map. Resizeable, LiveResize and
// MaximizeButton are false, while CloseButton and MinimizeButton are true. The 64 and 32000 limits
// bracket that size. BackColor is set to white even though HasBackColor is false. Each control's
// Left plus Width and Top plus Height fall against these 946 and 703 figures; for example, Bering
// Sea reaches x 900 and Andaman Sea reaches y 679.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 946), I(Prop::Height, 703), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Asia - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Andaman Sea is the first of 18 label records that all use Name "StaticTextGeo". Only their Index
// tells them apart, and here it is 1, matching the array suffix. TabIndex is 0 because this is the
// first row of kControls, not because of its Index. Its box spans x 12 to 89 and y 637 to 679.
// MainToolbar1 (x 19 to 103, y 614 to 644) overlaps its upper part and, as the last row of
// kControls, stacks above it.
constexpr fw::LayoutEntry kStaticTextGeo_1[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Andaman Sea"),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 42), I(Prop::Width, 77), I(Prop::Top, 637), I(Prop::Left, 12),
    I(Prop::Index, 1), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// South China Sea has Index 3 but TabIndex 1. Tab order follows the row position in kControls,
// while Index follows the array suffix. The two run in different orders, so changing one leaves
// the other as it is. Its box spans x 202 to 300 and y 607 to 651.
constexpr fw::LayoutEntry kStaticTextGeo_3[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "South China Sea"),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 44), I(Prop::Width, 98), I(Prop::Top, 607), I(Prop::Left, 202),
    I(Prop::Index, 3), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Luzon Strait is the only one of the 18 labels with Multiline false, and its height is 21 for a
// single line. Its box spans x 273 to 377 and y 551 to 572, just above South China Sea's top at
// 607.
constexpr fw::LayoutEntry kStaticTextGeo_4[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Luzon Strait"),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 104), I(Prop::Top, 551), I(Prop::Left, 273),
    I(Prop::Index, 4), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Gobi Desert is one of seven labels with TextAlign 0. The others are Bering Sea, Red Basin, Great
// Plain of China, Siberia, Kamchatka and Sakhalin. The other eleven labels use 1. Its box spans x
// 128 to 243 and y 355 to 378.
constexpr fw::LayoutEntry kStaticTextGeo_7[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Gobi Desert"),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 115), I(Prop::Top, 355), I(Prop::Left, 128),
    I(Prop::Index, 7), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Yellow Sea has Index 9 and TabIndex 4. Its box spans x 309 to 385 and y 408 to 458, to the right
// of Great Plain of China, which ends at x 299.
constexpr fw::LayoutEntry kStaticTextGeo_9[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Yellow Sea"),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 50), I(Prop::Width, 76), I(Prop::Top, 408), I(Prop::Left, 309),
    I(Prop::Index, 9), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Sea of Japan has Index 11 and TabIndex 5. Its box spans x 408 to 508 and y 339 to 378, next to
// Manchurian Plain, which ends at x 379.
constexpr fw::LayoutEntry kStaticTextGeo_11[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Sea of Japan"),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 39), I(Prop::Width, 100), I(Prop::Top, 339), I(Prop::Left, 408),
    I(Prop::Index, 11), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Sea of Okhotsk spans x 563 to 667 and y 182 to 220. Sakhalin starts 12 px below it at y 232, and
// Kamchatka starts at x 692 to its right.
constexpr fw::LayoutEntry kStaticTextGeo_14[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Sea of Okhotsk"),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 38), I(Prop::Width, 104), I(Prop::Top, 182), I(Prop::Left, 563),
    I(Prop::Index, 14), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Bering Sea has the rightmost edge of the labels: 819 + 81 = 900, which is 46 px short of the 946
// window width. It has Index 16 and TabIndex 7, and its box spans y 162 to 192.
constexpr fw::LayoutEntry kStaticTextGeo_16[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Bering Sea"),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 81), I(Prop::Top, 162), I(Prop::Left, 819),
    I(Prop::Index, 16), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// North Pacific Ocean has Index 17, the highest in the set, yet it is the ninth row of kControls
// with TabIndex 8. Its box spans x 712 to 819 and y 363 to 412, so it ends exactly where Bering
// Sea's left edge begins.
constexpr fw::LayoutEntry kStaticTextGeo_17[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "North Pacific Ocean"),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 49), I(Prop::Width, 107), I(Prop::Top, 363), I(Prop::Left, 712),
    I(Prop::Index, 17), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Gulf of Tongking has Index 2 and TabIndex 9. Its box spans x 132 to 230 and y 554 to 596. South
// China Sea's box starts 11 px lower at y 607 and overlaps it horizontally from x 202.
constexpr fw::LayoutEntry kStaticTextGeo_2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Tongking"),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 42), I(Prop::Width, 98), I(Prop::Top, 554), I(Prop::Left, 132),
    I(Prop::Index, 2), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Philippine Sea has Index 5 and TabIndex 10. Its box spans x 424 to 522 and y 573 to 617, which
// keeps it left of RoundRectangle1's x 582.
constexpr fw::LayoutEntry kStaticTextGeo_5[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Philippine Sea"),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 44), I(Prop::Width, 98), I(Prop::Top, 573), I(Prop::Left, 424),
    I(Prop::Index, 5), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Red Basin has the smallest height of the 18 labels at 15, with a width of 66. Its box spans x
// 143 to 209 and y 429 to 444.
constexpr fw::LayoutEntry kStaticTextGeo_6[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Red Basin"),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 15), I(Prop::Width, 66), I(Prop::Top, 429), I(Prop::Left, 143),
    I(Prop::Index, 6), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Great Plain of China is narrow at 66 wide but tall at 48, with Multiline true. Its box spans x
// 233 to 299 and y 384 to 432.
constexpr fw::LayoutEntry kStaticTextGeo_8[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Great Plain of China"),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 48), I(Prop::Width, 66), I(Prop::Top, 384), I(Prop::Left, 233),
    I(Prop::Index, 8), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Naga Hills holds Index 0, the lowest in the set, yet it is the fourteenth row of kControls with
// TabIndex 13. Its box spans x 36 to 89 and y 501 to 539.
constexpr fw::LayoutEntry kStaticTextGeo_0[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Naga Hills"),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 38), I(Prop::Width, 53), I(Prop::Top, 501), I(Prop::Left, 36),
    I(Prop::Index, 0), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Siberia has the smallest Top of the labels at 109; the next smallest are Bering Sea at 162 and
// Kamchatka at 169. Its box spans x 285 to 400 and y 109 to 132.
constexpr fw::LayoutEntry kStaticTextGeo_12[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Siberia"),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 115), I(Prop::Top, 109), I(Prop::Left, 285),
    I(Prop::Index, 12), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Kamchatka has Index 15 and TabIndex 15, one of the few labels where the two agree. Its box spans
// x 692 to 773 and y 169 to 208, with Bering Sea beginning 46 px further right.
constexpr fw::LayoutEntry kStaticTextGeo_15[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Kamchatka"),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 39), I(Prop::Width, 81), I(Prop::Top, 169), I(Prop::Left, 692),
    I(Prop::Index, 15), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Sakhalin has Index 13 and TabIndex 16. Its box spans x 535 to 646 and y 232 to 260, just under
// Sea of Okhotsk.
constexpr fw::LayoutEntry kStaticTextGeo_13[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Sakhalin"),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 28), I(Prop::Width, 111), I(Prop::Top, 232), I(Prop::Left, 535),
    I(Prop::Index, 13), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Manchurian Plain is the last label row, with TabIndex 17. That closes a 0 to 17 run that matches
// the 18 labels, and their Index values also cover 0 to 17 once each. Its box spans x 303 to 379
// and y 291 to 326.
constexpr fw::LayoutEntry kStaticTextGeo_10[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Manchurian Plain"),
    I(Prop::TabIndex, 17), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 35), I(Prop::Width, 76), I(Prop::Top, 291), I(Prop::Left, 303),
    I(Prop::Index, 10), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// RoundRectangle1 is hidden (Visible false) and takes Index kNoIndex like the other single
// controls. It has a grey 166 fill, border width 0 and a 16 by 16 corner oval. It spans x 582 to
// 880 and y 469 to 525. It comes after every label in kControls, so it stacks above them, though
// no label box reaches that area. TabIndex 18 continues the top-level run.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16), I(Prop::OvalWidth, 16),
    C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0), C(Prop::FillColor, 166, 166, 166),
    B(Prop::Enabled, true), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 56), I(Prop::Width, 298), I(Prop::Top, 469), I(Prop::Left, 582),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"), I(Prop::TabIndex, 18),
    B(Prop::TabStop, true),
};

// This text record's InitialParent is "RoundRectangle1", whose row comes just before it in
// kControls, so it is created after its parent. In the same coordinates as the rectangle, its box
// (x 588 to 876, y 478 to 518) lies inside the parent with margins of 6, 9, 4 and 7 px on the
// left, top, right and bottom. It starts hidden with empty Text, and its TabIndex 0 lies outside
// the 18 to 20 run of the other non-label rows.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 288), I(Prop::Top, 478), I(Prop::Left, 588),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// Watermark is a hidden single-line text in grey 132 using the "System" font. It sits against the
// top edge at Top 2 and starts at x 745. TabIndex 19 follows RoundRectangle1's 18, skipping the
// child text.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 132, 132, 132), I(Prop::TextAlign, 0), S(Prop::Text, "Made with Geomirra™"),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 227), I(Prop::Top, 2), I(Prop::Left, 745),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// The toolbar record carries only tab, parent, enabled, visibility, placement and name fields,
// with no text or lock fields. It is 84 by 30 at x 19, y 614, and as the last row it stacks above
// everything else. TabIndex 20 ends the top-level run.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""), B(Prop::Enabled, true),
    B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84), I(Prop::Top, 614),
    I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "MainToolbar1"),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true),
};

constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_1},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_3},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_4},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_7},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_9},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_11},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_14},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_16},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_17},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_5},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_6},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_8},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_0},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_12},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_15},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_13},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_10},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit requires this object to be initialized at compile time, so other files can read it
// during their own static initialization without depending on file order. Because kWindow and
// kControls sit in the anonymous namespace, this object is the only way other files can reach
// them.
constinit const fw::WindowLayout layouts::AsiaGeoWindow = {kWindow, kControls};
