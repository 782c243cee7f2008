// Physical map of Europe: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Lays out a fixed-size window as constant data. kWindow holds the window's own settings, and each
// control gets an array of entries, each tagged with a Prop. kControls ties every array to a
// control kind, a string and a number, and its row order is the creation order, so later rows
// stack above earlier ones. The exported EuropeGeoWindow pairs kWindow with kControls. Twenty-four
// white labels share the Name StaticTextGeo and are told apart only by Index 0 to 23, while
// TabIndex counts the top-level controls 0 to 26 in row order.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 845), I(Prop::Height, 636), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Europe - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Index 13 but first in kControls, so it is created first and sits lowest. The array suffix
// follows Index, not creation order, and the two orders are independent. Left 727 plus Width 58
// ends the box at x 785, inside the 845-wide window. It is one of six geo labels, with Gulf of
// Bothnia, Scandinavian Peninsula, Baltic Sea, Gulf of Finland and Bohemian Forest, that use the
// System font instead of Lucida Grande.
constexpr fw::LayoutEntry kStaticTextGeo_13[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Lapland"),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 58), I(Prop::Top, 32), I(Prop::Left, 727),
    I(Prop::Index, 13), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Its TabIndex of 1 comes from being the second row in kControls, not from its Index of 12. Height
// 34 gives a box from y 113 to 147, taller than the 20 to 24 used by most single-line labels here,
// even though Multiline is false.
constexpr fw::LayoutEntry kStaticTextGeo_12[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Bothnia"),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 139), I(Prop::Top, 113), I(Prop::Left, 571),
    I(Prop::Index, 12), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Width 169 is the widest value any geo label uses, and this one carries the longest text.
// Norwegian Sea, Baltic Sea, Carpathian Mountains and Gulf of Finland share the same width.
constexpr fw::LayoutEntry kStaticTextGeo_10[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1),
    S(Prop::Text, "Scandinavian Peninsula"), I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 20), I(Prop::Width, 169), I(Prop::Top, 155),
    I(Prop::Left, 409), I(Prop::Index, 10), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// First Lucida Grande label. Apart from font, text, TabIndex, box and Index, its entries match
// Lapland's record, so a setting meant for every label has to be changed in each array separately.
constexpr fw::LayoutEntry kStaticTextGeo_3[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Bay of Biscay"),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 115), I(Prop::Top, 400), I(Prop::Left, 157),
    I(Prop::Index, 3), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 2 sits with TabIndex 4 because this is the fifth row of kControls. Tab position tracks row
// order, never Index.
constexpr fw::LayoutEntry kStaticTextGeo_2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Celtic Sea"),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 22), I(Prop::Width, 92), I(Prop::Top, 321), I(Prop::Left, 97),
    I(Prop::Index, 2), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Every geo label has the same Name string, so Index 9 is the only entry that tells this control
// apart from its twenty-three siblings.
constexpr fw::LayoutEntry kStaticTextGeo_9[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "North Sea"),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 98), I(Prop::Top, 229), I(Prop::Left, 327),
    I(Prop::Index, 9), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Top 4 puts the box at the top edge, y 4 to 23. This overlaps the Watermark's rows (y 4 to 34),
// but the x ranges, 332 to 501 here and 10 to 237 there, never meet. It also ends above the
// rectangle's Top of 43.
constexpr fw::LayoutEntry kStaticTextGeo_11[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Norwegian Sea"),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 19), I(Prop::Width, 169), I(Prop::Top, 4), I(Prop::Left, 332),
    I(Prop::Index, 11), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Top 568 plus Height 24 ends at y 592. That is the lowest bottom edge of any label, 44 pixels
// above the window's 636 height.
constexpr fw::LayoutEntry kStaticTextGeo_21[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Mediterranean Sea"),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 24), I(Prop::Width, 161), I(Prop::Top, 568), I(Prop::Left, 524),
    I(Prop::Index, 21), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Height 41 is the tallest label box in this window, even though Multiline is false. The box spans
// y 223 to 264.
constexpr fw::LayoutEntry kStaticTextGeo_15[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Baltic Sea"),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 41), I(Prop::Width, 169), I(Prop::Top, 223), I(Prop::Left, 529),
    I(Prop::Index, 15), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Shares Left 157 with Bay of Biscay, so the two labels start at the same x, at Top 400 and Top
// 518.
constexpr fw::LayoutEntry kStaticTextGeo_4[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Iberian Peninsula"),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 137), I(Prop::Top, 518), I(Prop::Left, 157),
    I(Prop::Index, 4), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Aegean Sea and Adriatic Sea are the two labels with TextAlign 0. Pyrenees and Apennines use 2,
// and all the others use 1.
constexpr fw::LayoutEntry kStaticTextGeo_20[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Aegean Sea"),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 24), I(Prop::Width, 161), I(Prop::Top, 491), I(Prop::Left, 688),
    I(Prop::Index, 20), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans y 317 to 348, which overlaps Celtic Sea's y 321 to 343. Their x ranges, 220 to 361
// here and 97 to 189 there, stay apart.
constexpr fw::LayoutEntry kStaticTextGeo_8[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "English Channel"),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 31), I(Prop::Width, 141), I(Prop::Top, 317), I(Prop::Left, 220),
    I(Prop::Index, 8), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Created thirteenth with Index 22. Only Bohemian Forest, added near the end of kControls, has a
// higher Index.
constexpr fw::LayoutEntry kStaticTextGeo_22[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Alpes"),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 115), I(Prop::Top, 383), I(Prop::Left, 411),
    I(Prop::Index, 22), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 0, created fourteenth. Left 10 is the smallest Left of any geo label and equals the
// Watermark's Left.
constexpr fw::LayoutEntry kStaticTextGeo_0[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Atlantic Ocean"),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 22), I(Prop::Width, 110), I(Prop::Top, 162), I(Prop::Left, 10),
    I(Prop::Index, 0), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Uses TextAlign 0 like Aegean Sea. Its box spans x 539 to 654 and y 434 to 455.
constexpr fw::LayoutEntry kStaticTextGeo_17[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Adriatic Sea"),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 115), I(Prop::Top, 434), I(Prop::Left, 539),
    I(Prop::Index, 17), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// One of the two labels with TextAlign 2, shared only with Apennines.
constexpr fw::LayoutEntry kStaticTextGeo_6[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Pyrenees"),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 115), I(Prop::Top, 444), I(Prop::Left, 229),
    I(Prop::Index, 6), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// TextAlign 2 like Pyrenees. Its box spans x 389 to 518 and y 446 to 467, which ends above the
// Balkan Peninsula box that starts at x 613.
constexpr fw::LayoutEntry kStaticTextGeo_18[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Apennines"),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 129), I(Prop::Top, 446), I(Prop::Left, 389),
    I(Prop::Index, 18), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Uses the 169 width with Left 646, so the box spans x 646 to 815 and y 367 to 388.
constexpr fw::LayoutEntry kStaticTextGeo_16[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Carpathian Mountains"),
    I(Prop::TabIndex, 17), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 169), I(Prop::Top, 367), I(Prop::Left, 646),
    I(Prop::Index, 16), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The only geo label with Multiline true. It pairs that with Height 32, where most neighbours use
// 21.
constexpr fw::LayoutEntry kStaticTextGeo_1[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Grampians"),
    I(Prop::TabIndex, 18), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 129), I(Prop::Top, 213), I(Prop::Left, 181),
    I(Prop::Index, 1), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Back to the System font. Its box spans y 164 to 184, close under Scandinavian Peninsula's y 155
// to 175, and the two x ranges, 655 to 824 and 409 to 578, do not overlap.
constexpr fw::LayoutEntry kStaticTextGeo_14[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Finland"),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 169), I(Prop::Top, 164), I(Prop::Left, 655),
    I(Prop::Index, 14), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 7, created twenty-first with TabIndex 20. The box spans x 300 to 415 and y 381 to 402.
constexpr fw::LayoutEntry kStaticTextGeo_7[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Massif Central"),
    I(Prop::TabIndex, 20), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 115), I(Prop::Top, 381), I(Prop::Left, 300),
    I(Prop::Index, 7), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 613 to 743 and y 456 to 477, starting just below Adriatic Sea's y 434 to 455.
constexpr fw::LayoutEntry kStaticTextGeo_19[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Balkan Peninsula"),
    I(Prop::TabIndex, 21), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 130), I(Prop::Top, 456), I(Prop::Left, 613),
    I(Prop::Index, 19), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Last of the twenty-three labels created before the rectangle. Left 159 is two pixels right of
// Iberian Peninsula's 157, and its y 553 to 574 follows Iberian's 518 to 539.
constexpr fw::LayoutEntry kStaticTextGeo_5[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Strait of Gibraltar"),
    I(Prop::TabIndex, 22), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 137), I(Prop::Top, 553), I(Prop::Left, 159),
    I(Prop::Index, 5), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Starts hidden. It holds fill, border and corner entries (OvalWidth and OvalHeight 16) but no
// text entries. Its box spans x 127 to 425 and y 43 to 99. It carries kNoIndex like every other
// singly named control, and TabIndex 23 follows the twenty-three labels in the top-level count.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16), I(Prop::OvalWidth, 16),
    C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0), C(Prop::FillColor, 166, 166, 166),
    B(Prop::Enabled, true), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 56), I(Prop::Width, 298), I(Prop::Top, 43), I(Prop::Left, 127),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"), I(Prop::TabIndex, 23),
    B(Prop::TabStop, true),
};

// The only control here whose InitialParent is set, naming RoundRectangle1, and its row comes
// right after that rectangle. Its TabIndex restarts at 0 instead of joining the top-level count.
// Read in the same coordinates, the box x 133 to 421 and y 52 to 92 lies inside the rectangle's x
// 127 to 425 and y 43 to 99, with margins of 6 left, 4 right, 9 top and 7 bottom. It starts
// hidden, with empty text and Multiline true.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 288), I(Prop::Top, 52), I(Prop::Left, 133),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// Starts hidden. Its text colour is gray 132 instead of the white used by the labels. The box
// spans x 10 to 237 and y 4 to 34 in the top-left corner, and TabIndex 24 resumes the top-level
// count after the rectangle's 23.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 132, 132, 132), I(Prop::TextAlign, 0), S(Prop::Text, "Made with Geomirra"),
    I(Prop::TabIndex, 24), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 227), I(Prop::Top, 4), I(Prop::Left, 10),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// Index 23 but created after the rectangle, its child and the watermark, so it stacks above all
// three. TabIndex 25 continues the top-level count. Its box, x 439 to 606 and y 319 to 354, does
// not meet the rectangle's.
constexpr fw::LayoutEntry kStaticTextGeo_23[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Bohemian Forest"),
    I(Prop::TabIndex, 25), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 35), I(Prop::Width, 167), I(Prop::Top, 319), I(Prop::Left, 439),
    I(Prop::Index, 23), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Holds only placement, visibility, index and tab entries, with none of the text, lock or help
// entries the labels carry. Its box spans x 19 to 103 and y 614 to 644.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""), B(Prop::Enabled, true),
    B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84), I(Prop::Top, 614),
    I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "MainToolbar1"),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true),
};

// One row per control: kind, string, number, entry array. The number is 12.0 for every TerrainText
// row, 16.0 for AlexTheAsker, 14.0 for Watermark, and 0.0 for the rectangle and toolbar. Moving a
// row changes what stacks above what. To keep the 0 to 26 tab count in row order, the TabIndex of
// that row and of later top-level rows must be renumbered.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_13},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_12},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_10},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_3},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_9},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_11},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_21},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_15},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_4},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_20},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_8},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_22},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_0},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_17},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_6},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_18},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_16},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_1},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_14},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_7},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_19},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_5},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_23},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit makes the compiler initialize this object at compile time, so code in other
// translation units that reads it during its own static initialization finds it already filled.
// The arrays above have internal linkage in the unnamed namespace and are reachable only through
// this object.
constinit const fw::WindowLayout layouts::EuropeGeoWindow = {kWindow, kControls};
