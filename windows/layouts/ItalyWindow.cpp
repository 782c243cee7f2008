// Provincial map of Italy: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 540), I(Prop::Height, 690), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Italy"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Region label at Index 0 of the StaticText1 array. Its city partner is the StaticText2 record
// with the same Index, "•Aosta". In kControls it is the first row, so it is lowest in the stacking
// order. Its TabIndex is 0. The box runs from 2 to 140 across and from 25 to 45 down, above the
// city label's 51.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 2), I(Prop::Top, 25),
    I(Prop::Width, 138), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Valle D'Aosta"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 1 pairs with "•Torino". This record comes before Index 3 and Index 4 because creation
// order follows kControls, not Index. TabIndex 1 is this row's place in kControls, so inserting a
// row ahead of it shifts the tab sequence.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 2), I(Prop::Top, 109),
    I(Prop::Width, 95), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 1), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Piemonte"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// TabIndex is 2 here while Index is 3, because TabIndex follows the row order in kControls. This
// is one of only two records in the file with TextAlign 1. Height 16 gives a box from 95 to 111.
// It sits just below its partner "•Milano", which spans 74 to 94.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 103), I(Prop::Top, 95),
    I(Prop::Width, 92), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lombardia"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 192), I(Prop::Top, 19),
    I(Prop::Width, 60), I(Prop::Height, 44), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Trentino Alto Adige"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 6 is created before Index 5. The array position given by Index and the creation order in
// kControls are independent, so code that walks the StaticText1 array by Index does not see the
// stacking order. The box covers 207..288 by 103..123 and overlaps "Venezia•" (199..268 by
// 86..106), which stacks above it.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 207), I(Prop::Top, 103),
    I(Prop::Width, 81), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Veneto"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The second multiline region label. Width 111 and height 31 let the four-word text break across
// lines. Its right edge is 281 + 111 = 392. Its bottom, 86, overlaps the top of "•Trieste", which
// starts at 82.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 281), I(Prop::Top, 55),
    I(Prop::Width, 111), I(Prop::Height, 31), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Friuli Venezia Giulia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 156), I(Prop::Top, 141),
    I(Prop::Width, 165), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Emilia Romagna"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// TextAlign 2, like the other region labels whose boxes sit left of their city. The box covers
// 130..214 by 195..215. "•Firenze" begins at 191 across and 214 down, so the two share a small
// corner.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 130), I(Prop::Top, 195),
    I(Prop::Width, 84), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Toscana"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The only region label whose TextFont is not "System". Its city "•l'Aquila" sits directly above
// it at 302. Index 12 comes before Index 11 in kControls, so the two Lazio-Abruzzo neighbours
// stack in the opposite order to their indices.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 291), I(Prop::Top, 316),
    I(Prop::Width, 91), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Abruzzo"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// TextAlign 2. The right edge is 167 + 104 = 271. Its partner "Roma•" also uses TextAlign 2, and
// its right edge is 186 + 67 = 253.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 167), I(Prop::Top, 313),
    I(Prop::Width, 104), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lazio"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The right edge is 381 + 139 = 520, twenty pixels short of the 540 window width. "Basilicata" and
// "Calabria" also end at exactly 520, so the three right-hand labels line up. Changing the window
// Width without moving them breaks that margin.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 381), I(Prop::Top, 376),
    I(Prop::Width, 139), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Puglia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// At top 603 this is the lowest region label, ending at 623. It shares that band with MainToolbar1
// (614..644), but their spans across, 290..392 and 19..103, do not meet.
constexpr fw::LayoutEntry kStaticText1_18[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 18), I(Prop::Left, 290), I(Prop::Top, 603),
    I(Prop::Width, 102), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sicilia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Sardinia's label at 55..178 by 392..412. Its partner "•Cagliari" lies well below it at 464, not
// beside it as most pairs do.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 19), I(Prop::Left, 55), I(Prop::Top, 392),
    I(Prop::Width, 123), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sardinia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Height 15 gives 345..360. This overlaps "•Campobasso" (343..461 by 354..374). The city row comes
// later in kControls, so it draws over this label where they meet.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 323), I(Prop::Top, 345),
    I(Prop::Width, 90), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Molise"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 2 appears here at TabIndex 14, far from Indexes 1 and 3. Tab order therefore jumps across
// the map. The box covers 20..119 by 156..176, and "Genova•" (26..92 by 139..159) overlaps its top
// three rows.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 20), I(Prop::Top, 156),
    I(Prop::Width, 99), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Liguria"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Umbria at 230..331 by 266..286. Its partner "Perugia•" is placed above and to the left, at
// 186..257 by 245..265.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 230), I(Prop::Top, 266),
    I(Prop::Width, 101), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Umbria"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Not part of the StaticText1 array. Index is kNoIndex, so code that walks the region labels by
// Index does not reach it. Its class string is "StaticText", not "StaticTextCountry", and Italic
// is true. No StaticText2 record pairs with it. TabIndex 16 places it in the middle of the region
// run.
constexpr fw::LayoutEntry kStaticText6[] = {
    S(Prop::Name, "StaticText6"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 54),
    I(Prop::Top, 295), I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 16), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Corsica (France)"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, true),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 9 comes after the Corsica label, so its TabIndex is 17. The box covers 250..339 by
// 213..233. It overlaps "•Ancona" at 292..370 by 224..244, which stacks above.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 250), I(Prop::Top, 213),
    I(Prop::Width, 89), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Marche"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// TextAlign 2. The box covers 249..378 by 392..412, sharing its top with "Sardinia" on the
// opposite side. "Napoli•" sits just below at 422.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 249), I(Prop::Top, 392),
    I(Prop::Width, 129), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Campania"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The box covers 383..520 by 413..433. "•Potenza" (392..463 by 426..446) overlaps its lower part
// and draws over it.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 16), I(Prop::Left, 383), I(Prop::Top, 413),
    I(Prop::Width, 137), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Basilicata"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The last region label in kControls and therefore the topmost of them. TabIndex 20 closes the
// region run before the city labels continue from 21.
constexpr fw::LayoutEntry kStaticText1_17[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 17), I(Prop::Left, 407), I(Prop::Top, 510),
    I(Prop::Width, 113), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Calabria"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// City labels start here. Every StaticText2 record is Italic, has the class "StaticTextCity" and
// has 11.0 in kControls, against 12.0 for the regions. Index 19 pairs with "Sardinia". The bullet
// leads the text here and TextAlign is 0.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 19), I(Prop::Left, 70), I(Prop::Top, 464),
    I(Prop::Width, 84), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Cagliari"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Palermo at 262..339 by 565..585, above its region label "Sicilia" at 603. Most pairs put the
// region above the city; this one does not.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 18), I(Prop::Left, 262), I(Prop::Top, 565),
    I(Prop::Width, 77), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Palermo"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Reggio at 386..461 by 569..589, below "Calabria" (510..530). Its Index 17 matches that region
// label's.
constexpr fw::LayoutEntry kStaticText2_17[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 17), I(Prop::Left, 386), I(Prop::Top, 569),
    I(Prop::Width, 75), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Reggio"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Across all city records, a trailing bullet goes with TextAlign 2 and a leading one with
// TextAlign 0. "Bari•" follows that rule. If a text's bullet side changes, change TextAlign with
// it to keep the pattern.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 400), I(Prop::Top, 395),
    I(Prop::Width, 55), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bari•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 16 follows Index 15 here in creation order. The city rows run roughly from high Index down
// to low, but not strictly, so the StaticText2 array's Index order cannot stand in for stacking
// order.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 16), I(Prop::Left, 392), I(Prop::Top, 426),
    I(Prop::Width, 71), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Potenza"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Trailing bullet, TextAlign 2. The box covers 271..362 by 422..442, below "Campania". Campania
// also uses TextAlign 2.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 271), I(Prop::Top, 422),
    I(Prop::Width, 91), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Napoli•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Width 118 is the widest city box. It reaches 461 across, matching the right edge of "•Reggio".
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 343), I(Prop::Top, 354),
    I(Prop::Width, 118), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Campobasso"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Roma at 186..253 by 333..353. This is below "Lazio" (313..333), and its top equals that label's
// bottom, so they touch without overlapping.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 186), I(Prop::Top, 333),
    I(Prop::Width, 67), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Roma•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Height 15 gives 302..317. That ends one row into the "Abruzzo" box, which starts at 316 and runs
// 291..382 across. Being later in kControls, this text stacks above it.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 293), I(Prop::Top, 302),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•l'Aquila"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ancona at 292..370 by 224..244, overlapping the lower part of "Marche".
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 292), I(Prop::Top, 224),
    I(Prop::Width, 78), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Ancona"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Perugia at 186..257 by 245..265. Its right edge, 257, stops short of "Umbria"'s left edge at 230
// only in the band above 266. The two boxes do not meet.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 186), I(Prop::Top, 245),
    I(Prop::Width, 71), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Perugia•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Firenze at 191..244 by 214..234. It touches the bottom-right corner of "Toscana", which ends at
// 214 across and 215 down.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 191), I(Prop::Top, 214),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Firenze"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 2 pairs with "Liguria". The box covers 26..92 by 139..159, above that label and
// overlapping it by three rows.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 26), I(Prop::Top, 139),
    I(Prop::Width, 66), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Genova•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bologna at 202..255 by 155..175, within the span of "Emilia Romagna" (156..321) and starting
// just below it.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 202), I(Prop::Top, 155),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Bologna"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Trailing bullet, TextAlign 2. The box covers 199..268 by 86..106, above the "Veneto" label at
// 103 and overlapping it by three rows.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 199), I(Prop::Top, 86),
    I(Prop::Width, 69), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Venezia•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Trieste at 321..413 by 82..102, starting four rows inside the bottom of the multiline Friuli
// label (55..86).
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 321), I(Prop::Top, 82),
    I(Prop::Width, 92), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Trieste"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Milano at 117..187 by 74..94, above the "Lombardia" box that begins at 95.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 117), I(Prop::Top, 74),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Milano"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Aosta at 54..111 by 51..71, below its region label at 25..45. The remaining pairs near the top
// are sparse enough that these boxes do not touch.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 54), I(Prop::Top, 51),
    I(Prop::Width, 57), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 38), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Aosta"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Height 17, unlike the usual 20. Torino sits at 89..106, above the "Piemonte" label at 109.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 34), I(Prop::Top, 89),
    I(Prop::Width, 73), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 39), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "•Torino"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The last city record, so TabIndex 40 ends the label run. Trailing bullet with TextAlign 2. The
// box covers 165..218 by 62..82 and overlaps the bottom row of the Trentino label, which it stacks
// over.
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 165), I(Prop::Top, 62),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 40), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Trento•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// A gray (166,166,166) rounded box with BorderWidth 0 and 16 by 16 corner ovals, starting with
// Visible false. The next record names it through InitialParent, so renaming this control also
// means updating that string. It covers 4..211 by 529..596. Its TabIndex 41 continues the
// top-level sequence.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 4),
    I(Prop::Top, 529), I(Prop::Width, 207), I(Prop::Height, 67), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 41), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""), B(Prop::TabStop, true),
};

constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 12),
    I(Prop::Top, 535), I(Prop::Width, 193), I(Prop::Height, 54), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Top -4 places it partly above the content's zero row. Its right edge, 326 + 211 = 537, is the
// furthest right of any control. It starts hidden, with gray (156,156,156) text. TabIndex 42
// follows the rectangle's 41, skipping the child's separate numbering.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 326), I(Prop::Top, -4),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 42), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// This record carries only position, size, Visible, Enabled, parent and tab properties, with no
// text or colour entries. It covers 19..103 by 614..644, whose bottom edge is the lowest of any
// control, inside the 690 window height. As the last row in kControls it is topmost.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 43), B(Prop::TabStop, true),
};

// Each row gives a control kind, a class string, a number and that control's property record. The
// number is 12.0 for every "StaticTextCountry" row, 11.0 for every "StaticTextCity" row, 12.0 for
// the Corsica row, 16.0 for the last two text rows and 0.0 for the rectangle and toolbar. There
// are 45 rows: 21 region-side labels, 20 city labels, the rectangle, its child, the watermark and
// the toolbar. Row order is stacking order. The rectangle therefore precedes the text inside it,
// and each city label draws above any region label it overlaps.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kStaticText6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit makes the compiler reject this unless it can be initialised as a constant. Other
// translation units reading layouts::ItalyWindow during their own static initialisation therefore
// never see it unset. It binds the window record to kControls; any reordering of kControls changes
// stacking.
constinit const fw::WindowLayout layouts::ItalyWindow = {kWindow, kControls};
