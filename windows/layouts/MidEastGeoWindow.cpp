// Physical map of the Middle East: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 815), I(Prop::Height, 701), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Middle East - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// First control created, so it sits lowest in the stacking order. Every StaticTextGeo record
// shares the Name "StaticTextGeo" and the same property sequence. Only Bold, Multiline, TextColor,
// TextAlign, Text, TabIndex, the four geometry values and Index differ between them. Index runs 0
// to 32 with each value used once, so it is what tells these records apart, and the constant's
// suffix repeats it. Here the box spans x 250 to 331 and y 391 to 431. The text holds a carriage
// return and Multiline is on.
constexpr fw::LayoutEntry kStaticTextGeo_23[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Caspian\rSea"),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 81), I(Prop::Top, 391), I(Prop::Left, 250),
    I(Prop::Index, 23), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Aral Sea label, box x 379 to 444 and y 321 to 362. It is the one StaticTextGeo record with Bold
// false, and one of the twelve drawn in black (0,0,0) rather than white. Its TabIndex 1 matches
// its second place in kControls.
constexpr fw::LayoutEntry kStaticTextGeo_19[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Aral Sea"),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 41), I(Prop::Width, 65), I(Prop::Top, 321), I(Prop::Left, 379),
    I(Prop::Index, 19), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Arabian Sea label. Like the Caspian record, its text carries a carriage return with Multiline
// on. The 72 by 34 box starts at x 429, y 634, so its bottom edge lands at 668 of the window's
// 701.
constexpr fw::LayoutEntry kStaticTextGeo_14[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Arabian\rSea"),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 72), I(Prop::Top, 634), I(Prop::Left, 429),
    I(Prop::Index, 14), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Persian Gulf label, box x 242 to 307 and y 504 to 536. Its kControls entry is the one
// StaticTextGeo record with 11.0 rather than 12.0 in the numeric field.
constexpr fw::LayoutEntry kStaticTextGeo_21[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Persian Gulf"),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 65), I(Prop::Top, 504), I(Prop::Left, 242),
    I(Prop::Index, 21), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Unlike its neighbours, this label has a Name of its own, Index kNoIndex and an empty Text, so
// the layout alone puts no words on it. Its box, x 105 to 162 and y 437 to 474, overlaps
// kStaticTextGeo_26 (x 134 to 191, y 453 to 490) in the strip x 134 to 162, y 453 to 474. That
// record comes later in kControls, so the Syrian Desert label stacks above this one there.
// TabIndex 4 keeps the creation-order numbering.
constexpr fw::LayoutEntry kStaticTextCountry2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, ""),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 37), I(Prop::Width, 57), I(Prop::Top, 437), I(Prop::Left, 105),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "StaticTextCountry2"), B(Prop::TabStop, true),
};

// Syrian Desert label in black text. It is created after StaticTextCountry2, so it stacks above
// that control where the two boxes overlap.
constexpr fw::LayoutEntry kStaticTextGeo_26[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Syrian Desert"),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 37), I(Prop::Width, 57), I(Prop::Top, 453), I(Prop::Left, 134),
    I(Prop::Index, 26), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Bay of Bengal label, box x 669 to 741 and y 629 to 663, the rightmost of the labels along the
// bottom. White text.
constexpr fw::LayoutEntry kStaticTextGeo_13[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Bay of Bengal"),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 72), I(Prop::Top, 629), I(Prop::Left, 669),
    I(Prop::Index, 13), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Rub' al Khali label, 105 wide, box x 173 to 278 and y 557 to 589, black text. Its Top of 557 and
// Height of 32 match the Gulf of Oman record, so the two sit on one row.
constexpr fw::LayoutEntry kStaticTextGeo_24[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Rub' al Khali"),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 105), I(Prop::Top, 557), I(Prop::Left, 173),
    I(Prop::Index, 24), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Thar Desert label, box x 482 to 560 and y 526 to 562, black text. TabIndex 8 matches its ninth
// slot in kControls.
constexpr fw::LayoutEntry kStaticTextGeo_15[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Thar Desert"),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 36), I(Prop::Width, 78), I(Prop::Top, 526), I(Prop::Left, 482),
    I(Prop::Index, 15), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Zagros Mountains label, box x 253 to 332 and y 440 to 477. It starts nine pixels below the
// Caspian label's bottom edge (391 + 40 = 431) and three pixels right of its Left. Black text.
constexpr fw::LayoutEntry kStaticTextGeo_22[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Zagros Mountains"),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 37), I(Prop::Width, 79), I(Prop::Top, 440), I(Prop::Left, 253),
    I(Prop::Index, 22), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Caucasus label, box x 168 to 252 and y 341 to 367. Its bottom edge equals the Black Sea label's
// (330 + 37 = 367). White text.
constexpr fw::LayoutEntry kStaticTextGeo_29[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Caucasus"),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 26), I(Prop::Width, 84), I(Prop::Top, 341), I(Prop::Left, 168),
    I(Prop::Index, 29), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Novaya Zemlya label near the top of the window, box x 229 to 313 and y 6 to 46. It holds Index
// 2.
constexpr fw::LayoutEntry kStaticTextGeo_2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Novaya Zemlya"),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 84), I(Prop::Top, 6), I(Prop::Left, 229), I(Prop::Index, 2),
    S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Plateau of Iran label, box x 359 to 438 and y 460 to 497, black text.
constexpr fw::LayoutEntry kStaticTextGeo_18[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Plateau of Iran"),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 37), I(Prop::Width, 79), I(Prop::Top, 460), I(Prop::Left, 359),
    I(Prop::Index, 18), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Gulf of Oman label, box x 375 to 453 and y 557 to 589. It shares that row with Rub' al Khali,
// with white text where that one is black.
constexpr fw::LayoutEntry kStaticTextGeo_17[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Oman"),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 78), I(Prop::Top, 557), I(Prop::Left, 375),
    I(Prop::Index, 17), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Himalayas label, 143 by 25, box x 547 to 690 and y 494 to 519. Its right part lies under the
// Plateau of Tibet label's x range (638 to 710). It starts 8 pixels below that label's bottom at
// 486, so the two do not overlap.
constexpr fw::LayoutEntry kStaticTextGeo_12[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Himalayas"),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 143), I(Prop::Top, 494), I(Prop::Left, 547),
    I(Prop::Index, 12), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Plateau of Tibet label, box x 638 to 710 and y 452 to 486, black text.
constexpr fw::LayoutEntry kStaticTextGeo_11[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Plateau of Tibet"),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 72), I(Prop::Top, 452), I(Prop::Left, 638),
    I(Prop::Index, 11), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Hindu Kush label, box x 473 to 545 and y 415 to 449, black text.
constexpr fw::LayoutEntry kStaticTextGeo_16[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Hindu Kush"),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 72), I(Prop::Top, 415), I(Prop::Left, 473),
    I(Prop::Index, 16), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Text kept exactly as stored. Box x 611 to 683, y 382 to 416. The Tien Shan box ends at 363 + 20
// = 383, so the two share the row y 382 over x 611 to 651. kStaticTextGeo_8 comes later in
// kControls, so it stacks above this label in that strip.
constexpr fw::LayoutEntry kStaticTextGeo_9[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Takla Makam"),
    I(Prop::TabIndex, 17), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 72), I(Prop::Top, 382), I(Prop::Left, 611),
    I(Prop::Index, 9), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Kirghiz Steppe label, box x 450 to 522 and y 266 to 300, white text.
constexpr fw::LayoutEntry kStaticTextGeo_6[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Kirghiz Steppe"),
    I(Prop::TabIndex, 18), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 34), I(Prop::Width, 72), I(Prop::Top, 266), I(Prop::Left, 450),
    I(Prop::Index, 6), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Kunlun Mountains label, the widest in the file at 172, box x 575 to 747 and y 422 to 445. It
// clears the Takla Makam box above (bottom 416) and the Plateau of Tibet box below (top 452).
// Black text.
constexpr fw::LayoutEntry kStaticTextGeo_10[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Kunlun Mountains"),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 23), I(Prop::Width, 172), I(Prop::Top, 422), I(Prop::Left, 575),
    I(Prop::Index, 10), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Tien Shan label, 98 by 20, box x 553 to 651 and y 363 to 383. It is created after
// kStaticTextGeo_9, so it lies above that label in their one-row overlap.
constexpr fw::LayoutEntry kStaticTextGeo_8[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Tien Shan"),
    I(Prop::TabIndex, 20), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 98), I(Prop::Top, 363), I(Prop::Left, 553),
    I(Prop::Index, 8), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Barents Sea label, box x 120 to 215 and y 8 to 36. It holds Index 0 but TabIndex 21, because tab
// order follows kControls and not Index.
constexpr fw::LayoutEntry kStaticTextGeo_0[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Barents Sea"),
    I(Prop::TabIndex, 21), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 28), I(Prop::Width, 95), I(Prop::Top, 8), I(Prop::Left, 120), I(Prop::Index, 0),
    S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Ural Mountains label, 117 by 42, box x 327 to 444 and y 114 to 156. Its bottom edge of 156
// equals the West Siberian Plain label's Top, so the boxes meet without overlapping.
constexpr fw::LayoutEntry kStaticTextGeo_3[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Ural Mountains"),
    I(Prop::TabIndex, 22), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 42), I(Prop::Width, 117), I(Prop::Top, 114), I(Prop::Left, 327),
    I(Prop::Index, 3), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// West Siberian Plain label, box x 437 to 554 and y 156 to 198. It shares its 117 by 42 size with
// the Ural, Central Siberian and Altai records.
constexpr fw::LayoutEntry kStaticTextGeo_4[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "West Siberian Plain"),
    I(Prop::TabIndex, 23), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 42), I(Prop::Width, 117), I(Prop::Top, 156), I(Prop::Left, 437),
    I(Prop::Index, 4), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Central Siberian Plateau label. It uses the same Top of 114 and the same 117 by 42 size as the
// Ural label, placed at x 616 to 733.
constexpr fw::LayoutEntry kStaticTextGeo_5[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1),
    S(Prop::Text, "Central Siberian Plateau"), I(Prop::TabIndex, 24), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 42), I(Prop::Width, 117), I(Prop::Top, 114),
    I(Prop::Left, 616), I(Prop::Index, 5), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Altai Mountains label, 117 by 42, box x 645 to 762 and y 309 to 351. Its text is black, while
// the other three 117-wide labels are white.
constexpr fw::LayoutEntry kStaticTextGeo_7[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 0, 0, 0), I(Prop::TextAlign, 1), S(Prop::Text, "Altai Mountains"),
    I(Prop::TabIndex, 25), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 42), I(Prop::Width, 117), I(Prop::Top, 309), I(Prop::Left, 645),
    I(Prop::Index, 7), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// White Sea label, box x 100 to 205 and y 86 to 104. Among the StaticTextGeo records, it and The
// Volga are the two with TextAlign 0. Multiline is off.
constexpr fw::LayoutEntry kStaticTextGeo_1[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "White Sea"),
    I(Prop::TabIndex, 26), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 18), I(Prop::Width, 105), I(Prop::Top, 86), I(Prop::Left, 100),
    I(Prop::Index, 1), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Black Sea label, box x 42 to 162 and y 330 to 367, with Multiline off. It begins a run of three
// consecutive single-line labels on the left side.
constexpr fw::LayoutEntry kStaticTextGeo_30[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Black Sea"),
    I(Prop::TabIndex, 27), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 37), I(Prop::Width, 120), I(Prop::Top, 330), I(Prop::Left, 42),
    I(Prop::Index, 30), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Sea of Azov label, box x 84 to 197 and y 298 to 318. It ends 12 pixels above the Black Sea
// label's top at 330.
constexpr fw::LayoutEntry kStaticTextGeo_31[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Sea of Azov"),
    I(Prop::TabIndex, 28), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 113), I(Prop::Top, 298), I(Prop::Left, 84),
    I(Prop::Index, 31), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Asia Minor label, box x 47 to 162 and y 382 to 403. Its right edge of 162 matches the Black Sea
// label above it.
constexpr fw::LayoutEntry kStaticTextGeo_28[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Asia Minor"),
    I(Prop::TabIndex, 29), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 21), I(Prop::Width, 115), I(Prop::Top, 382), I(Prop::Left, 47),
    I(Prop::Index, 28), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The Nile label. Its Left of 25 is the smallest of any StaticTextGeo record. Box x 25 to 90, y
// 462 to 494.
constexpr fw::LayoutEntry kStaticTextGeo_27[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "The Nile"),
    I(Prop::TabIndex, 30), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 32), I(Prop::Width, 65), I(Prop::Top, 462), I(Prop::Left, 25),
    I(Prop::Index, 27), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Red Sea label, taller than it is wide at 43 by 51, box x 138 to 181 and y 619 to 670, with
// Multiline on.
constexpr fw::LayoutEntry kStaticTextGeo_25[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Red Sea"),
    I(Prop::TabIndex, 31), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 51), I(Prop::Width, 43), I(Prop::Top, 619), I(Prop::Left, 138),
    I(Prop::Index, 25), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Gulf of Aden label, the lowest control, box x 264 to 363 and y 675 to 691. That leaves 10 pixels
// below it within the window's Height of 701. Its Height of 16 is the smallest in the file.
constexpr fw::LayoutEntry kStaticTextGeo_20[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Aden"),
    I(Prop::TabIndex, 32), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 16), I(Prop::Width, 99), I(Prop::Top, 675), I(Prop::Left, 264),
    I(Prop::Index, 20), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Hidden rounded rectangle, with grey fill (166,166,166), BorderWidth 0 and 16 by 16 corner ovals,
// spanning x 497 to 795 and y 30 to 86. AlexTheAsker names it as InitialParent and comes after it
// in kControls, so that label stacks above it. The record has no text properties, and its
// kControls entry puts 0.0 in the numeric field.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16), I(Prop::OvalWidth, 16),
    C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0), C(Prop::FillColor, 166, 166, 166),
    B(Prop::Enabled, true), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 56), I(Prop::Width, 298), I(Prop::Top, 30), I(Prop::Left, 497),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"), I(Prop::TabIndex, 33),
    B(Prop::TabStop, true),
};

// Only record whose InitialParent names another control. Its box, x 503 to 791 and y 39 to 79,
// lies inside RoundRectangle1's x 497 to 795 and y 30 to 86, inset 6 left, 9 top, 4 right and 7
// bottom. It is hidden like that rectangle and starts with empty text. Its TabIndex is 0, while
// the records on either side carry 33 and 34.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 288), I(Prop::Top, 39), I(Prop::Left, 503),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// Hidden label, the one record using the System font, with grey text (132,132,132), left-aligned
// and single-line. Its Top of -5 is the only negative coordinate in the file.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 132, 132, 132), I(Prop::TextAlign, 0), S(Prop::Text, "Made with Geomirra™"),
    I(Prop::TabIndex, 34), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 229), I(Prop::Top, -5), I(Prop::Left, 612),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// The Volga label, the last StaticTextGeo created, with Index 32, box x 216 to 321 and y 227 to
// 245. It comes after the three hidden controls, so its TabIndex of 35 continues from the 34
// before it.
constexpr fw::LayoutEntry kStaticTextGeo_32[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, true),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "The Volga"),
    I(Prop::TabIndex, 35), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 18), I(Prop::Width, 105), I(Prop::Top, 227), I(Prop::Left, 216),
    I(Prop::Index, 32), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Toolbar record. It is much shorter than the text records: only tab, parent, Enabled, Visible,
// geometry, Index and Name entries, with no Lock or text properties. It comes last in kControls,
// so it is highest in the stacking order. Box x 19 to 103, y 614 to 644, and TabIndex 36 ends the
// sequence.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""), B(Prop::Enabled, true),
    B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84), I(Prop::Top, 614),
    I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "MainToolbar1"),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true),
};

// Control list, whose order is the creation and stacking order. Each entry pairs a ControlKind
// with a string: "TerrainText" for all 33 StaticTextGeo records, or "StaticTextCountry",
// "StaticText", "RoundRectangle" or "MainToolbar" for the rest. It then adds a double and one of
// the arrays above, 38 entries in all. TabIndex values follow this order, so moving an entry
// leaves them out of step unless they are renumbered. The referenced arrays are constexpr at
// namespace scope, so they have static storage duration and stay valid for as long as kControls is
// used.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_23},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_19},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_14},
    {fw::ControlKind::StaticText, "TerrainText", 11.0, kStaticTextGeo_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticTextCountry2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_26},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_13},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_24},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_15},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_22},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_29},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_18},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_17},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_12},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_11},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_16},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_9},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_6},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_10},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_8},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_0},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_3},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_4},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_5},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_7},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_1},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_30},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_31},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_28},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_27},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_25},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_20},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_32},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// Exported layout pairing the window record with the control list. constinit requires constant
// initialization, so the object is complete before any dynamic initializer runs. Other translation
// units can therefore read it from their own static initializers without depending on
// initialization order. kWindow and kControls sit in an unnamed namespace, so other files reach
// them only through this object.
constinit const fw::WindowLayout layouts::MidEastGeoWindow = {kWindow, kControls};
