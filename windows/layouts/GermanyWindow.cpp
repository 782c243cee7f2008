// Provincial map of Germany: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// The window record sets a fixed 540 by 691 size: Resizeable is false and MaximizeButton is off,
// while MinimizeButton and CloseButton stay on. BackColor carries white (255, 255, 255), but
// HasBackColor is false. Composite is true. The Min and Max bounds of 64 and 32000 leave the fixed
// size well inside their range. Every control box below is measured against this 540 by 691 area.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 540), I(Prop::Height, 691), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Germany"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Bayern, Index 12, is the first record in kControls, so it is lowest in the stacking order and
// has TabIndex 0. Its box runs from x 307 to 420 (307 + 113) and from y 533 to 553. It shares
// Index 12 with kStaticText2_12, "Munich•", and each province label and its city label are paired
// through the same Index. All four Lock flags are false, as on every control here. InitialParent
// is empty, so the label sits directly on the window.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 307), I(Prop::Top, 533),
    I(Prop::Width, 113), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bayern"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Thüringen, Index 7, TabIndex 1. Its TextFont is "Default" instead of "System"; kStaticText2_2 is
// the only other record that uses it. Its box spans x 233 to 347 and y 370 to 390. Its paired city
// label, Erfurt• (Index 7 at 212, 347, height 19), ends at y 366, four pixels above it.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 233), I(Prop::Top, 370),
    I(Prop::Width, 114), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Thüringen"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Default"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hessen, Index 6, TabIndex 2. At 75 pixels it is the narrowest province label, spanning x 165 to
// 240 and y 385 to 405. Its paired •Wiesbaden label starts at y 425, 20 pixels below this box.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 165), I(Prop::Top, 385),
    I(Prop::Width, 75), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Hessen"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Nordrhein-Westfalen has Multiline true and a Height of 42, roughly two rows of the usual 20.
// This lets the long name wrap inside the 155-pixel width. The box spans x 40 to 195 and y 288 to
// 330, and the paired •Düsseldorf label starts three pixels lower, at 333.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 40), I(Prop::Top, 288),
    I(Prop::Width, 155), I(Prop::Height, 42), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Nordrhein-Westfalen"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Schleswig-Holstein, Index 0, TabIndex 4. Multiline is true at Height 29, and TextAlign is 2. The
// paired Kiel• label (Index 0) ends at y 77 (58 + 19), above this box's top of 87. It reaches x
// 243, inside this box's span of 102 to 288.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 102), I(Prop::Top, 87),
    I(Prop::Width, 186), I(Prop::Height, 29), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Schleswig-Holstein"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Mecklenburg-Vorpommern is the longest province name. It gets Multiline, Height 36 and Width 175,
// reaching x 496 (321 + 175). The •Schwerin label at 312, 127 begins where this box ends (92 + 36
// = 128). Because city labels come later in kControls, they stack above province labels wherever
// the boxes touch.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 321), I(Prop::Top, 92),
    I(Prop::Width, 175), I(Prop::Height, 36), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mecklenburg-Vorpommern"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Brandenburg spans x 362 to 513 and y 190 to 209. The Berlin province label (kStaticText1_15 at
// 400, 221) lies inside that horizontal span, 12 pixels lower. •Potsdam (Index 3) starts at 395,
// 242, below both.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 362), I(Prop::Top, 190),
    I(Prop::Width, 151), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Brandenburg"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Sachsen spans x 386 to 503 and y 359 to 379. Its paired •Dresden label (439 + 64) also ends at x
// 503, so the two share a right edge, with Dresden nine pixels above, ending at y 350.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 386), I(Prop::Top, 359),
    I(Prop::Width, 117), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sachsen"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Niedersachsen uses TextAlign 2 across x 46 to 256 and y 203 to 223. Its paired •Hannover label
// starts at 212, 235, 12 pixels below. Hannover's left edge at 212 falls inside this box's
// horizontal span.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 46), I(Prop::Top, 203),
    I(Prop::Width, 210), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Niedersachsen"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Baden-Württemberg, Index 11, spans x 26 to 236 and y 599 to 625, with Multiline and Height 26.
// MainToolbar1 covers x 19 to 103 and y 614 to 644, so the two boxes meet in their lower-left
// area. The toolbar is created last and therefore stacks above this label.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 26), I(Prop::Top, 599),
    I(Prop::Width, 210), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Baden-Württemberg"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The Text "Rheinland - Pfalz" is kept as written, with spaces around the hyphen. Multiline is
// true although Height is only 16. The box spans x 35 to 197 and y 413 to 429. Its paired Mainz•
// label, Index 9, sits below at 442.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 35), I(Prop::Top, 413),
    I(Prop::Width, 162), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Rheinland - Pfalz"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Saarland, Index 10, spans x 43 to 169 and y 482 to 498, with Multiline true at Height 16. Its
// paired •Saarbrücken label starts at 59, 497.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 43), I(Prop::Top, 482),
    I(Prop::Width, 126), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Saarland"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Berlin, Index 15, spans x 400 to 513 and y 221 to 241. kSmallCountry_15 (394 to 440, 217 to 243)
// encloses this box's left 40 pixels vertically and horizontally. It is created later, at TabIndex
// 34, so it stacks above this label.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 400), I(Prop::Top, 221),
    I(Prop::Width, 113), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Berlin"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hamburg, Index 13, spans x 183 to 282 and y 134 to 154, with TextAlign 1. kSmallCountry_13 (214
// to 252, 128 to 161) covers the middle of this box and, being created later, stacks above it.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 183), I(Prop::Top, 134),
    I(Prop::Width, 99), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Hamburg"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Bremen, Index 14, spans x 190 to 295 and y 173 to 195, with Height 22. kSmallCountry_14 (158 to
// 188, 170 to 190) ends two pixels left of this box, so the two sit side by side without
// overlapping.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 190), I(Prop::Top, 173),
    I(Prop::Width, 105), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bremen"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// This is the first of thirteen italic city labels, Index 0 to 12, which follow all fifteen
// province labels in kControls. In this group, a bullet at the end of the text goes with TextAlign
// 2 and a bullet at the start goes with TextAlign 0. The pattern holds for each of the thirteen.
// Munich• spans x 172 to 311 and y 594 to 613.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 172), I(Prop::Top, 594),
    I(Prop::Width, 139), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Munich•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Stuttgart• spans x 59 to 181 and y 558 to 582. At 24, its Height is taller than the 19 used by
// most city labels. It ends 17 pixels above its Baden-Württemberg label at 599.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 59), I(Prop::Top, 558),
    I(Prop::Width, 122), I(Prop::Height, 24), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Stuttgart•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Potsdam spans x 395 to 491 and y 242 to 261. It begins one pixel below the Berlin province
// label, which ends at 241, and 33 pixels below its own Brandenburg label.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 395), I(Prop::Top, 242),
    I(Prop::Width, 96), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Potsdam"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Wiesbaden spans x 130 to 219 and y 425 to 444. It starts further left than the Hessen label at
// 165, and the leading bullet with TextAlign 0 puts the mark at its left side.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 130), I(Prop::Top, 425),
    I(Prop::Width, 89), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Wiesbaden"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Schwerin spans x 312 to 398 and y 127 to 146, starting where the Mecklenburg-Vorpommern box
// ends at y 128.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 312), I(Prop::Top, 127),
    I(Prop::Width, 86), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Schwerin"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Düsseldorf spans x 61 to 140 and y 333 to 352, three pixels below the Nordrhein-Westfalen box,
// which ends at 330.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 61), I(Prop::Top, 333),
    I(Prop::Width, 79), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Düsseldorf"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mainz• spans x 54 to 131 and y 442 to 461. This places it between the Rheinland - Pfalz label,
// which ends at 429, and the Saarland label, which starts at 482.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 54), I(Prop::Top, 442),
    I(Prop::Width, 77), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mainz•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Saarbrücken has Height 18, one less than most city labels. It spans x 59 to 188 and y 497 to
// 515.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 59), I(Prop::Top, 497),
    I(Prop::Width, 129), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Saarbrücken"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Dresden spans x 439 to 503 and y 331 to 350, above the Sachsen label at 359. Its 64-pixel Width
// is the smallest among the italic city labels.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 439), I(Prop::Top, 331),
    I(Prop::Width, 64), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Dresden"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Magdeburg spans x 321 to 432 and y 253 to 272. Its province label, kStaticText1_4
// (Sachsen-Anhalt), appears much later in kControls and starts at y 280, eight pixels below this
// label.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 321), I(Prop::Top, 253),
    I(Prop::Width, 111), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Magdeburg"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kiel• is Index 0 with TabIndex 25. It spans x 172 to 243 and y 58 to 77, the highest label on
// the map.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 172), I(Prop::Top, 58),
    I(Prop::Width, 71), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Kiel•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Erfurt• spans x 212 to 295 and y 347 to 366, ending four pixels above the Thüringen label.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 212), I(Prop::Top, 347),
    I(Prop::Width, 83), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Erfurt•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Hannover is the last italic city label, at TabIndex 27. It shares the "Default" TextFont with
// the Thüringen label. It spans x 212 to 311 and y 235 to 254.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 212), I(Prop::Top, 235),
    I(Prop::Width, 99), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Hannover"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Default"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// This SmallCountry record has Index 14, the same as Bremen's labels. Its Text is empty, so it
// shows no words of its own at the start. It uses a named font instead of "System". kControls
// gives it the second field "KingTinyCountry" and 12.0.
constexpr fw::LayoutEntry kSmallCountry_14[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 14), I(Prop::Left, 158), I(Prop::Top, 170),
    I(Prop::Width, 30), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// This is SmallCountry Index 13, matching Hamburg's labels. At 38 by 33 it is larger than its
// Index 14 sibling, and it covers x 214 to 252 and y 128 to 161 over the Hamburg province label.
constexpr fw::LayoutEntry kSmallCountry_13[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 13), I(Prop::Left, 214), I(Prop::Top, 128),
    I(Prop::Width, 38), I(Prop::Height, 33), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Berlin•, Index 15, is one of three city-state labels (Indexes 13 to 15) placed after the
// SmallCountry records. Unlike the italic group, these three are not italic. They keep TextAlign 0
// even though the bullet trails the name, and kControls gives them 14.0 instead of 12.0.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 559), I(Prop::Top, 257),
    I(Prop::Width, 48), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Berlin•"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hamburg• shares Top 257 with Berlin•. It starts at x 612, five pixels after Berlin•'s right edge
// at 607 (559 + 48), and ends at 685.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 612), I(Prop::Top, 257),
    I(Prop::Width, 73), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Hamburg•"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Bremen• lines up under Berlin• at Left 559 and starts at y 282. It has Height 22, matching the
// Bremen province label.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 559), I(Prop::Top, 282),
    I(Prop::Width, 60), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bremen•"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// RoundRectangle1 has Index kNoIndex, so it is a single control, not part of an indexed group.
// Visible is false, so it starts hidden. It has a grey fill of 166, BorderWidth 0 and 16 by 16
// corner ovals, covering x 7 to 164 and y 14 to 79. Its list has no TabStop or Text entries, and
// it places TabIndex before TabPanelIndex, the reverse of the label records. Its record comes
// before kAlexTheAsker, which names it as InitialParent.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 7),
    I(Prop::Top, 14), I(Prop::Width, 157), I(Prop::Height, 65), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 33), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// This is the only record with a non-empty InitialParent. Its TabIndex of 0 counts within
// RoundRectangle1, which is why every control after it in kControls has a TabIndex one less than
// its position. Its box, x 13 to 159 and y 19 to 73, lies inside the rectangle's 7 to 164 and 14
// to 79. White text (255, 255, 255) contrasts with the grey fill. Text starts empty, and Multiline
// is true.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 13),
    I(Prop::Top, 19), I(Prop::Width, 146), I(Prop::Height, 54), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// SmallCountry Index 15 matches Berlin's labels. At TabIndex 34 it is created after the Berlin
// province label and so stacks above it, covering x 394 to 440 and y 217 to 243.
constexpr fw::LayoutEntry kSmallCountry_15[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 15), I(Prop::Left, 394), I(Prop::Top, 217),
    I(Prop::Width, 46), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Sachsen-Anhalt is Index 4, but it is listed near the end of kControls, at TabIndex 35. kControls
// gives it 13.0, while every other "StaticTextCountry" record gets 14.0. It uses TextAlign 1. Its
// box spans x 262 to 398 and y 280 to 300.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 262), I(Prop::Top, 280),
    I(Prop::Width, 136), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sachsen-Anhalt"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Watermark has Index kNoIndex and Visible false. Its grey TextColor (156, 156, 156) is lighter
// than the black used on the map labels. It spans x 6 to 217 and y 649 to 684, leaving seven
// pixels to the window's height of 691. kControls gives it 16.0, the largest value in the table.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 6), I(Prop::Top, 649),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The toolbar record holds only Name, Index, the four box values, Visible, Enabled, InitialParent
// and TabIndex. It has no lock, tab-stop or text entries. It covers x 19 to 103 and y 614 to 644.
// As the last record in kControls it stacks above everything else, with TabIndex 37.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabIndex, 37),
};

// kControls sets creation and stacking order, lowest first. Each row pairs a ControlKind and a
// second string with a number and the entry list above. The number is 14.0 for province labels,
// 12.0 for italic city and SmallCountry rows, and 0.0 for the rectangle and toolbar. Tab indices
// follow row order from 0, except for the child of RoundRectangle1, which restarts at 0.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 14.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_14},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 14.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 14.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 14.0, kStaticText2_14},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 15.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit requires this object to be initialized at compile time, so it already holds both
// tables before any dynamic initializer runs. The arrays sit in an unnamed namespace, which gives
// them internal linkage, so other files reach them only through layouts::GermanyWindow.
constinit const fw::WindowLayout layouts::GermanyWindow = {kWindow, kControls};
