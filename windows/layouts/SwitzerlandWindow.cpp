// Provincial map of Switzerland: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window entries describe a fixed 1000 by 646 area: Resizeable, LiveResize and MaximizeButton are
// false, while CloseButton and MinimizeButton are true. Every control box in this file fits inside
// that area. The largest right edge is the Watermark's, 782 + 211 = 993, and the largest bottom
// edge is MainToolbar1's, 614 + 30 = 644. A Width below 993 or a Height below 644 would therefore
// cut into those controls. BackColor is white while HasBackColor is false, and the Min and Max
// limits of 64 and 32000 bracket the fixed size.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 1000), I(Prop::Height, 646), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Switzerland"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// RoundRectangle1 covers x 15..301 and y 9..58. It has a grey 166,166,166 fill, zero BorderWidth
// and 16 by 16 corner ovals. It is the first record in kControls, so it is lowest in the stacking
// order, beneath AlexTheAsker, which names it as InitialParent. Visible is false here, although
// its child's is true. Index is kNoIndex because no other control shares the name RoundRectangle1.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 15),
    I(Prop::Top, 9), I(Prop::Width, 286), I(Prop::Height, 49), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""), B(Prop::TabStop, true),
};

// AlexTheAsker is the only control with a non-empty InitialParent. Its box is inset inside
// RoundRectangle1: Left 21 = 15 + 6, Top 15 = 9 + 6, right edge 21 + 274 = 295 = 301 - 6, and
// bottom 15 + 36 = 51 = 58 - 7. Moving or resizing the rectangle means moving these four numbers
// with it, or the text leaves the grey fill. Text starts empty and Multiline is true. The white
// TextColor is set against the rectangle's grey, and its kControls record carries 16.0, the same
// as the Watermark's.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 21),
    I(Prop::Top, 15), I(Prop::Width, 274), I(Prop::Height, 36), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Watermark sits in the lower right corner, at x 782..993 and y 606..641. That leaves 7 pixels to
// the window's right edge and 5 to its bottom. It starts hidden, with fixed single-line grey 156
// text in the System font. Its TabIndex of 1 follows the 0 that both RoundRectangle1 and
// AlexTheAsker carry.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 782), I(Prop::Top, 606),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Here begins the StaticText1 set. Its 26 records share one Name and are told apart by Index
// 0..25, and each has TabIndex = Index + 2, so Index 0 gets 2 and Index 25 gets 27. Index i pairs
// with kStaticText2_i, the italic label for the same area. Most members use Width 80, Height 16,
// black System text and TextAlign 1. This Geneva label uses TextAlign 0 and covers x 39..119 and y
// 504..520. Geneve• (x 18..69, y 494..509) overlaps it over x 39..68 in rows 504..508. That record
// comes later in kControls, so it stacks above this one.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 39), I(Prop::Top, 504),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Geneva"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Vaud covers x 98..178 and y 361..377. Its paired Lausanne• label sits 34 pixels lower, at Top
// 395, and ends at x 90 + 70 = 160, so the pair is offset left of this label rather than centred
// on it.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 98), I(Prop::Top, 361),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Vaud"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Neuchâtel covers x 176..256 and y 243..259. Its pair, kStaticText2_2, starts at Top 258, one
// below this label's Top + Height of 259, so the two share one pixel row across x 176..225. The
// literal contains â, so the bytes stored depend on the encoding the source file is compiled with,
// as with Delémont and Zürich below.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 176), I(Prop::Top, 243),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Neuchâtel"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Fribourg covers x 223..303 and y 349..365. Its pair, •Fribourg, starts at (261, 321), which is
// 28 pixels higher and 38 to the right. Its leading bullet goes with TextAlign 0.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 223), I(Prop::Top, 349),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Fribourg"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Valais covers x 307..387 and y 521..537, making it the lowest box in the StaticText1 set. Its
// pair, •Sion, sits 41 pixels higher at (309, 480), 2 pixels right of this label's Left.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 307), I(Prop::Top, 521),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Valais"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Berne, at Index 5 and TabIndex 7, covers x 335..415 and y 322..338. Its pair, •Bern, has the
// same Left of 335 and sits 53 pixels higher at Top 269.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 335), I(Prop::Top, 322),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Berne"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Jura covers x 229..309 and y 118..134. Its pair, Delémont•, lies below at x 252..322 and y
// 144..159, so its right edge extends 13 pixels past Jura's.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 229), I(Prop::Top, 118),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Jura"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Basle-City covers x 345..425 and y 63..79. Its pair, Basel•, spans x 308..378 with Top 78, so
// the boxes overlap in row 78 across x 345..377. Basel• comes later in kControls and stacks above
// there.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 345), I(Prop::Top, 63),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Basle-City"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Basle-Country is the only StaticText1 member with Multiline true and Height 34. Its Width is 65
// where most use 80, so its two-word text has room for two lines within x 381..446 and y 116..150.
// Its pair, •Liestal, ends at 101 + 15 = 116, exactly this label's Top.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 381), I(Prop::Top, 116),
    I(Prop::Width, 65), I(Prop::Height, 34), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Basle-Country"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Solothurn covers x 361..441 and y 157..173, 7 pixels below Basle-Country's bottom edge at 150.
// Its pair, Solothurn•, spans x 292..362 and y 188..203, so the city box's right edge passes this
// label's Left by one pixel.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 361), I(Prop::Top, 157),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Solothurn"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Argovia covers x 460..540 and y 105..121. It has the same Top of 105 as Zurich (Index 20), 12
// pixels to its right. Its pair, •Aarau, sits lower at (468, 137).
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 460), I(Prop::Top, 105),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Argovia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 448), I(Prop::Top, 205),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lucerne"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Obwald's Width is narrowed to 51, which places it at x 477..528 and y 305..321, with the same
// Top as Uri (Index 14). Its pair, •Sarnen, is also narrowed to 48 and sits above at (500, 287).
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 477), I(Prop::Top, 305),
    I(Prop::Width, 51), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Obwald"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Nidwald's Width is 54, giving x 529..583 and y 275..291. Obwald, Nidwald and Uri are narrowed to
// 51, 54 and 52 so they fit side by side within x 477..626. At the common 80, Nidwald would end at
// 609 and cross •Altdorf (x 581..629, y 284..299) in rows 284..290.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 529), I(Prop::Top, 275),
    I(Prop::Width, 54), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Nidwald"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Uri's Width is 52, giving x 574..626 and y 305..321. Its pair, •Altdorf, sits 6 pixels above
// this label's Top at x 581..629 and y 284..299.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 574), I(Prop::Top, 305),
    I(Prop::Width, 52), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Uri"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Ticino uses Height 22, as do Indices 16, 18 and 20, and covers x 581..661 and y 439..461. Its
// pair, Bellinzona•, sits below at y 491..506 and ends at 608 + 70 = 678.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 581), I(Prop::Top, 439),
    I(Prop::Width, 80), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Ticino"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Grisons, with Height 22, covers x 719..799 and y 343..365. Its pair, Chur•, sits 32 pixels above
// this label's Top at x 709..779 and y 296..311.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 16), I(Prop::Left, 719), I(Prop::Top, 343),
    I(Prop::Width, 80), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Grisons"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Glarus uses Width 67 and Height 14, giving x 657..724 and y 258..272. Its pair carries the same
// word with a leading bullet, at (674, 234).
constexpr fw::LayoutEntry kStaticText1_17[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 17), I(Prop::Left, 657), I(Prop::Top, 258),
    I(Prop::Width, 67), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Glarus"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Schwyz, with Height 22, covers x 580..660 and y 224..246. Its pair, kStaticText2_18, sits 5
// pixels below this label's bottom at (584, 251).
constexpr fw::LayoutEntry kStaticText1_18[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 18), I(Prop::Left, 580), I(Prop::Top, 224),
    I(Prop::Width, 80), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Schwyz"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Zug uses Width 47 and Height 14, giving x 553..600 and y 212..226. Its pair, •Zug, is 40 wide
// and 17 tall at x 554..594 and y 192..209. That makes •Zug the one StaticText2 member whose
// Height is not 15.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 19), I(Prop::Left, 553), I(Prop::Top, 212),
    I(Prop::Width, 47), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Zug"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Zurich, with Height 22, covers x 552..632 and y 105..127. Its pair, •Zürich, sits 12 pixels
// below its bottom edge at (569, 139).
constexpr fw::LayoutEntry kStaticText1_20[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 20), I(Prop::Left, 552), I(Prop::Top, 105),
    I(Prop::Width, 80), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Zurich"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Schaffhausen uses TextAlign 2, a value shared only with Outer Rhodes at Index 24. It covers x
// 497..583 and y 19..34, the highest box in either label set. Its pair sits 2 pixels below at
// (498, 36) and is 83 wide, so it ends at 581.
constexpr fw::LayoutEntry kStaticText1_21[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 21), I(Prop::Left, 497), I(Prop::Top, 19),
    I(Prop::Width, 86), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Schaffhausen"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Thurgovia uses Height 13, covering x 643..723 and y 57..70. Its pair, •Frauenfeld, sits 11
// pixels below this label's bottom at (633, 81).
constexpr fw::LayoutEntry kStaticText1_22[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 22), I(Prop::Left, 643), I(Prop::Top, 57),
    I(Prop::Width, 80), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Thurgovia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// St. Gall uses Width 58 and Height 15, covering x 699..757 and y 191..206. Its pair, St. Gallen•,
// sits far higher at (672, 118) and ends at x 742. The Herisau•, •Appenzell, Outer Rhodes and
// Inner Rhodes boxes lie in the rows between them.
constexpr fw::LayoutEntry kStaticText1_23[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 23), I(Prop::Left, 699), I(Prop::Top, 191),
    I(Prop::Width, 58), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "St. Gall"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Outer Rhodes uses TextAlign 2 and Width 88, covering x 643..731 and y 148..162. Its right edge
// of 731 passes Inner Rhodes' Left of 729, and its bottom of 162 passes that label's Top of 161.
// The two boxes therefore share a 2 by 1 corner, where Inner Rhodes stacks above because its
// record follows. Herisau• ends 2 pixels above, at 146.
constexpr fw::LayoutEntry kStaticText1_24[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 24), I(Prop::Left, 643), I(Prop::Top, 148),
    I(Prop::Width, 88), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Outer Rhodes"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Inner Rhodes has Height 10, the smallest of any control in the file, and covers x 729..822 and y
// 161..171. Its pair, •Appenzell, ends at the same right edge, 745 + 77 = 822, and lies 2 pixels
// above at y 144..159.
constexpr fw::LayoutEntry kStaticText1_25[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 25), I(Prop::Left, 729), I(Prop::Top, 161),
    I(Prop::Width, 93), I(Prop::Height, 10), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Inner Rhodes"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Here begins the StaticText2 set. It has 26 italic Lucida Grande labels with Index 0..25 and
// TabIndex = Index + 28, so Index 0 gets 28 and Index 25 gets 53. Each Text carries a bullet at
// one end. Every trailing bullet pairs with TextAlign 2 and every leading bullet with TextAlign 0,
// so switching the bullet's side means changing TextAlign too. Geneve• uses Width 51, covering x
// 18..69 and y 494..509, the leftmost label in either set. It stacks above the Geneva label it
// overlaps.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 18), I(Prop::Top, 494),
    I(Prop::Width, 51), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Geneve•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lausanne• covers x 90..160 and y 395..410, below and slightly left of Vaud's box at x 98..178.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 90), I(Prop::Top, 395),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lausanne•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Neuchâtel• covers x 156..226 and y 258..273, starting 20 pixels left of the province label it
// shares a row with. It repeats that label's name with a trailing bullet, so it takes TextAlign 2.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 156), I(Prop::Top, 258),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Neuchâtel•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Fribourg covers x 261..331 and y 321..336. The bullet leads, so TextAlign is 0, and the box
// ends 13 pixels above Fribourg's Top of 349.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 261), I(Prop::Top, 321),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Fribourg"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Sion covers x 309..379 and y 480..495, which puts it 26 pixels above Valais's Top of 521.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 309), I(Prop::Top, 480),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Sion"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Bern covers x 335..405 and y 269..284. Its Left of 335 matches Berne's, and it lies 38 pixels
// above that label.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 335), I(Prop::Top, 269),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Bern"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Delémont• covers x 252..322 and y 144..159, 10 pixels below Jura's bottom at 134. Its é is also
// encoding dependent.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 252), I(Prop::Top, 144),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Delémont•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Basel• covers x 308..378 and y 78..93. It takes TextAlign 2 for its trailing bullet and shares
// row 78 with Basle-City.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 308), I(Prop::Top, 78),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Basel•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Liestal covers x 391..461 and y 101..116. Its right edge of 461 passes Argovia's Left of 460
// across rows 105..115. That gives a one-column overlap where this later record stacks above
// Argovia's label.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 391), I(Prop::Top, 101),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Liestal"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Solothurn• covers x 292..362 and y 188..203, ending where the Solothurn province label begins at
// x 361.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 292), I(Prop::Top, 188),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Solothurn•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Aarau covers x 468..538 and y 137..152, 16 pixels below Argovia's bottom edge at 121.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 468), I(Prop::Top, 137),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 38), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Aarau"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Luzern• covers x 455..525 and y 231..246. Its trailing bullet goes with TextAlign 2.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 455), I(Prop::Top, 231),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 39), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Luzern•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Sarnen uses Width 48, as do the Stans, Altdorf and Glarus labels. It covers x 500..548 and y
// 287..302, ending 3 pixels above Obwald's Top of 305.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 500), I(Prop::Top, 287),
    I(Prop::Width, 48), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 40), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Sarnen"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Stans covers x 532..580 and y 262..277, while Nidwald starts at Top 275. They overlap in rows
// 275..276 across x 532..579, and this later record stacks above there.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 532), I(Prop::Top, 262),
    I(Prop::Width, 48), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 41), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Stans"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Altdorf covers x 581..629 and y 284..299, ending 6 pixels above Uri's Top of 305.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 581), I(Prop::Top, 284),
    I(Prop::Width, 48), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 42), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Altdorf"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bellinzona• covers x 608..678 and y 491..506, the lowest box in the StaticText2 set, 30 pixels
// below Ticino's bottom at 461.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 608), I(Prop::Top, 491),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 43), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bellinzona•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Chur• covers x 709..779 and y 296..311, well above the Grisons label's Top at 343.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 16), I(Prop::Left, 709), I(Prop::Top, 296),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 44), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Chur•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Glarus covers x 674..722 and y 234..249, 9 pixels above the province label of the same name.
constexpr fw::LayoutEntry kStaticText2_17[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 17), I(Prop::Left, 674), I(Prop::Top, 234),
    I(Prop::Width, 48), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 45), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Glarus"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// kStaticText2_18 uses Width 61, covering x 584..645 and y 251..266, just under the Schwyz box,
// which ends at y 246.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 18), I(Prop::Left, 584), I(Prop::Top, 251),
    I(Prop::Width, 61), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 46), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Schywyz"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Zug uses Width 40 and Height 17, covering x 554..594 and y 192..209. It is 3 pixels above the
// Zug province box.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 19), I(Prop::Left, 554), I(Prop::Top, 192),
    I(Prop::Width, 40), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 47), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Zug"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Zürich covers x 569..639 and y 139..154. The ü in its Text is stored per the source encoding,
// as noted for Neuchâtel.
constexpr fw::LayoutEntry kStaticText2_20[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 20), I(Prop::Left, 569), I(Prop::Top, 139),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 48), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Zürich"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Schaffhausen• uses Width 83, covering x 498..581 and y 36..51. It starts 2 pixels below the
// province label of the same name, which ends at 34.
constexpr fw::LayoutEntry kStaticText2_21[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 21), I(Prop::Left, 498), I(Prop::Top, 36),
    I(Prop::Width, 83), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 49), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Schaffhausen•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Frauenfeld covers x 633..703 and y 81..96, below and 10 pixels left of Thurgovia's box.
constexpr fw::LayoutEntry kStaticText2_22[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 22), I(Prop::Left, 633), I(Prop::Top, 81),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 50), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Frauenfeld"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// St. Gallen• covers x 672..742 and y 118..133. Its trailing bullet goes with TextAlign 2,
// matching the rule across this set.
constexpr fw::LayoutEntry kStaticText2_23[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 23), I(Prop::Left, 672), I(Prop::Top, 118),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 51), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "St. Gallen•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Herisau• covers x 657..727 and y 131..146. Its top two rows, 131 and 132, overlap St. Gallen•
// across x 672..726, and this later record stacks above it.
constexpr fw::LayoutEntry kStaticText2_24[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 24), I(Prop::Left, 657), I(Prop::Top, 131),
    I(Prop::Width, 70), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 52), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Herisau•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// •Appenzell uses Width 77, covering x 745..822 and y 144..159, and its right edge lines up with
// Inner Rhodes'.
constexpr fw::LayoutEntry kStaticText2_25[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 25), I(Prop::Left, 745), I(Prop::Top, 144),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 53), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Appenzell"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// MainToolbar1 has far fewer entries than the text records: no locks, font, text or HelpTag. It
// covers x 19..103 and y 614..644, ending 2 pixels above the window's bottom edge of 646. Its
// TabIndex of 54 follows the last StaticText2 member's 53, closing the tab sequence.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabIndex, 54),
    B(Prop::TabStop, true),
};

// kControls holds 56 records: 1 rectangle, 2 standalone texts, two sets of 26 labels and 1
// toolbar. Each record names its kind, a class string, a number and one of the entry arrays above.
// The number is 0.0 for the rectangle and toolbar, 16.0 for AlexTheAsker and Watermark, 12.0 for
// StaticTextCountry and 11.0 for StaticTextCity. Order sets creation and stacking, so
// RoundRectangle1 stays ahead of the child that names it, and each set keeps Index order 0..25.
// The class strings differ from the Name entries, such as StaticTextCountry against StaticText1.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_20},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_22},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_23},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_24},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_25},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_21},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_22},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_23},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_24},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_25},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit requires this object to be constant-initialized, so every array it reaches must stay a
// constant expression; a non-constexpr value anywhere would fail to compile. kWindow and kControls
// have internal linkage in the unnamed namespace, so this object is the only way other files reach
// them. A new control needs both its own entry array and a record in kControls.
constinit const fw::WindowLayout layouts::SwitzerlandWindow = {kWindow, kControls};
