// The political map of Central America, with the hidden island of Pellinor and
// three link labels. Generated data, in creation (stacking) order.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window settings, kept apart from the per-control arrays and paired with them in the WindowLayout
// at the end of the file. Width 1024 and Height 528 give the area in which every control's Left
// and Top are placed. Resizeable is false, and every control array that lists Lock flags sets all
// four to false, so the controls keep exactly the positions written here. MinWidth/MinHeight 64
// and MaxWidth/MaxHeight 32000 bound the size only if it changes.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 1024), I(Prop::Height, 528), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Central America"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// First record in kControls, so it is created first and has TabIndex 0. Its box is 742..832 by
// 307..321 (742+90, 307+14). That starts one pixel below the bottom of the multiline StaticText1
// index 11 label, since 273+33 = 306. The HelpTag puts a carriage return "\r" between its latitude
// and longitude parts. Italic is true here, as on every city label in the file.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 742), I(Prop::Top, 307),
    I(Prop::Width, 90), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 18° 30', North. \rLongitude: 69° 57', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Santo Domingo"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Hidden rounded rectangle spanning 684..978 by 57..120 (684+294, 57+63). The next record is
// placed at 692,66 with size 288x25, so it spans 692..980 by 66..91 and lies almost wholly over
// this box. Because this rectangle is created first, it stacks beneath that text. All four
// rectangles share FillColor 166 grey, BorderWidth 0 and OvalWidth/OvalHeight 16. They list
// TabIndex before TabPanelIndex and carry no TabStop entry.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 684),
    I(Prop::Top, 57), I(Prop::Width, 294), I(Prop::Height, 63), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Hidden StaticText with empty Text and white TextColor (255,255,255), the only white text in the
// file. Multiline is true, which only this entry and the Dominican Republic label set. Its
// kControls record gives 16.0 as the third field, the same value as the Watermark record. It is
// created right after the rectangle above, so it stacks over it.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 692),
    I(Prop::Top, 66), I(Prop::Width, 288), I(Prop::Height, 25), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First member of the StaticText1 set: fourteen arrays share this Name, and each takes one Index
// from 0 to 13. They do not appear in index order (index 4 is created before 3, and 2 comes after
// 7), so Index names a member, not its creation position. Every label in this set has Italic
// false. This one spans 250..310 by 170..190.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 250), I(Prop::Top, 170),
    I(Prop::Width, 60), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mexico"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// StaticText1 index 1 and StaticText2 index 1 both say Guatemala; the city label only adds the
// trailing bullet. Each index 0..13 appears once in each set, so index N pairs one label from
// each, for example index 5 with Nicaragua and Managua. The box spans 330..410 by 345..365. The
// city label's box starts at Top 362, overlapping this one by 3 px (365-362).
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 330), I(Prop::Top, 345),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Guatemala"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 4 sits sixth in kControls with TabIndex 5, ahead of indexes 5 and 3. This shows that
// TabIndex follows creation order rather than Index. The box spans 490..565 by 345..365. Its city
// label, Tegucigalpa at 466..551 by 368..384, begins 3 px below it.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 490), I(Prop::Top, 345),
    I(Prop::Width, 75), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Honduras"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 525..605 by 388..408. The Managua city label starts at Top 408, so its top edge meets
// this label's bottom edge with no gap or overlap.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 525), I(Prop::Top, 388),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Nicaragua"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 340), I(Prop::Top, 392),
    I(Prop::Width, 90), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "El Salvador"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 430..515 by 430..450. San José at 462..524 by 449..465 overlaps it by one row
// (450-449). Because the city label is created later, it stacks above this one where they overlap.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 430), I(Prop::Top, 430),
    I(Prop::Width, 85), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Costa Rica"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 560..620 by 490..510, so its bottom stays 18 px inside the 528 window height. The
// matching city label, Panama City, sits above it at 588..668 by 468..484.
constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 560), I(Prop::Top, 490),
    I(Prop::Width, 60), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Panama"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 455..505 by 292..312. The Belmopan label (StaticText2 index 2) starts at Top 313, one
// pixel below this label's bottom edge. This array is the eighth StaticText1 created, although its
// Index is 2.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 455), I(Prop::Top, 292),
    I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Belize"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// TextAlign is 1 here, the only country label with that value; the three link labels also use 1.
// The box spans 600..680 by 238..258. Its Havana city label is placed away from it, at 495..551 by
// 204..220.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 600), I(Prop::Top, 238),
    I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Cuba"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 560..630 by 312..332. SmallCountry index 9 spans 614..659 by 293..321, so it covers
// this label's right end over 614..630 by 312..321. Being created later, that control stacks above
// it.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 560), I(Prop::Top, 312),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Jamaica"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Only country label with Multiline true. It is given Height 33 instead of 20 and Width 101, and
// its record's third field is 12.0. Its Left of 730 equals the Haiti label's right edge (690+40),
// so the two boxes touch. Its bottom, 306, sits just above the Santo Domingo label.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 730), I(Prop::Top, 273),
    I(Prop::Width, 101), I(Prop::Height, 33), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Dominican Republic"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 690..730 by 255..275; at Width 40 it is the narrowest country label. The paired city
// label, Port-au-Prince (index 10), is the widest city label at 152 px, spanning 560..712 by
// 287..301.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 690), I(Prop::Top, 255),
    I(Prop::Width, 40), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Haiti"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 215..285 by 273..289. The text ends with the bullet and TextAlign is 2. Across the
// city labels, a trailing bullet always comes with TextAlign 2 and a leading bullet with 0. Keep
// that pairing when adding a city. This label is created between StaticText1 indexes 10 and 12, so
// the two sets interleave in kControls.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 215), I(Prop::Top, 273),
    I(Prop::Width, 70), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 19° 28', North. \rLongitude: 99° 09', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Mexico City•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 690..760 by 150..170. SmallCountry index 12 spans 627..753 by 132..220, so it covers
// this label from 690 to 753. It is created later and stacks above it.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 690), I(Prop::Top, 150),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Bahamas"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Height is 18 and the record's third field is 12.0, where most city labels use 16 and 11.0. The
// box spans 440..515 by 313..331, directly under the Belize label. The text begins with the
// bullet, so TextAlign is 0.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 440), I(Prop::Top, 313),
    I(Prop::Width, 75), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 17° 25', North. \rLongitude: 88° 46', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Belmopan"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Text differs from StaticText1 index 1 only by the trailing bullet. Code that tells the two apart
// must therefore use Name and Index, not Text. The box spans 351..421 by 362..378. The HelpTag
// uses the same "\r" split as the other city tags.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, 351), I(Prop::Top, 362),
    I(Prop::Width, 70), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 14°38' North\rLongitude: 90°31' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Guatemala•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Leading bullet with TextAlign 0. The box spans 434..519 by 392..408, level with the El Salvador
// label to its left. It is the fourth StaticText2 created, yet carries Index 3.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 434), I(Prop::Top, 392),
    I(Prop::Width, 85), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 13° 40', North. \rLongitude: 89° 10', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•San Salvador"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 466..551 by 368..384, under the Honduras label. The text begins with the bullet and
// TextAlign is 0, keeping the bullet/alignment pairing. The HelpTag string here starts with a
// space before "Latitude".
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 466), I(Prop::Top, 368),
    I(Prop::Width, 85), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, " Latitude: 14° 05', North. \rLongitude: 87° 14', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Tegucigalpa"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 427..489 by 408..424. It sits left of the Nicaragua label (525..605), with a trailing
// bullet and TextAlign 2. The same HelpTag text also appears on the TovanCity entry as a separate
// literal, so editing one leaves the other unchanged.
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 427), I(Prop::Top, 408),
    I(Prop::Width, 62), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 12° 06', North. \rLongitude: 86° 18', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Managua•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 462..524 by 449..465 and reaches 9 px past the Costa Rica label's right edge at 515.
// Trailing bullet with TextAlign 2. Its record's third field is 11.0, like most city labels.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 462), I(Prop::Top, 449),
    I(Prop::Width, 62), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 37° 20', North. \rLongitude: 121° 53', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "San José•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 588..668 by 468..484, so its bottom sits 6 px above the Panama label's top at 490.
// Leading bullet with TextAlign 0.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 588), I(Prop::Top, 468),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 08°58' North\rLongitude: 79°32' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Panama City"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 633..688 by 302..316, and the record's third field is 10.0. SmallCountry index 9
// (614..659 by 293..321) is created later and stacks over this label's left part, from 633 to 659.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 633), I(Prop::Top, 302),
    I(Prop::Width, 55), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 38°52' North\rLongitude: 51°42' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Kingston"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Index 8 is created after index 9, another place where creation order and Index differ. Both
// TabIndex and stacking follow the kControls position, not the Index. The box spans 495..551 by
// 204..220, with a trailing bullet and TextAlign 2.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 495), I(Prop::Top, 204),
    I(Prop::Width, 56), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 23° 08', North. \rLongitude: 82° 23', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Havana•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 623..678 by 169..185. SmallCountry index 12 (627..753 by 132..220) covers all but its
// leftmost 4 px. That control is created later, so this label stacks beneath it.
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 623), I(Prop::Top, 169),
    I(Prop::Width, 55), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 25° 03', North. \rLongitude: 77° 20', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Nassau"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The text puts a space before the trailing bullet and keeps TextAlign 2. Width 152 gives a box of
// 560..712 by 287..301. Its top 3 px overlap SmallCountry index 13, which spans down to 290.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 560), I(Prop::Top, 287),
    I(Prop::Width, 152), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 18°32' North\rLongitude: 72°20' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Port-au-Prince •"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First of the three SmallCountry members, with indexes 9, 12 and 13, the same numbers as Jamaica,
// Bahamas and Cayman Islands in the label sets. Each has empty Text, and each record pairs it with
// "KingTinyCountry" and a third field of 12.0. This one spans 614..659 by 293..321.
constexpr fw::LayoutEntry kSmallCountry_9[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 9), I(Prop::Left, 614), I(Prop::Top, 293),
    I(Prop::Width, 45), I(Prop::Height, 28), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Largest SmallCountry box, 126x88, spanning 627..753 by 132..220. It is created after the Bahamas
// and Nassau labels, so it stacks over the parts of both that it covers.
constexpr fw::LayoutEntry kSmallCountry_12[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 12), I(Prop::Left, 627), I(Prop::Top, 132),
    I(Prop::Width, 126), I(Prop::Height, 88), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Hidden label with grey text (156,156,156) and TextFont "System" instead of the font the map
// labels use. The box spans 10..221 by 485..520, which stays inside the 528 window height. It has
// no Index, so it is a single control, not part of a set.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 10), I(Prop::Top, 485),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The only Canvas record in kControls. Its entries carry focus and drawing flags (UseFocusRing,
// AcceptFocus, EraseBackground, DoubleBuffer) instead of text properties. It starts hidden and
// disabled and spans 433..462 by 192..220. It is created before TovanText (441..484 by 178..198)
// and TovanCity (376..449 by 196..216), so both overlapping labels stack above it.
constexpr fw::LayoutEntry kTovanIsland[] = {
    S(Prop::Name, "TovanIsland"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 433),
    I(Prop::Top, 192), I(Prop::Width, 29), I(Prop::Height, 28), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 31), B(Prop::TabStop, true),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::EraseBackground, true), B(Prop::DoubleBuffer, false),
    S(Prop::InitialParent, ""),
};

// Like the other two Tovan entries, Visible and Enabled are both false, so the group starts out
// neither shown nor usable. TextFont is "System", and the record gives a third field of 12.0.
constexpr fw::LayoutEntry kTovanText[] = {
    S(Prop::Name, "TovanText"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 441), I(Prop::Top, 178),
    I(Prop::Width, 43), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), S(Prop::Text, "Pellinor"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Paired with "StaticTextCity" and an 11.0 third field like the city labels. Because its Index is
// kNoIndex, though, it is a standalone control and not a member of the StaticText2 set. It keeps
// the trailing-bullet/TextAlign 2 pairing.
constexpr fw::LayoutEntry kTovanCity[] = {
    S(Prop::Name, "TovanCity"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 376), I(Prop::Top, 196),
    I(Prop::Width, 73), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false),
    S(Prop::HelpTag, "Latitude: 12° 06', North. \rLongitude: 86° 18', West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), S(Prop::Text, "Leninsville•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Carries the fewest properties of any entry: no Lock flags, TabIndex, HelpTag or text settings.
// Because it has no TabIndex, the numbering runs from TovanCity's 33 straight to 34 on the next
// record. Its kControls record names it "MainToolbar", while its Name entry is "MainToolbar1".
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// StaticText1 index 13, created last of that set; its record gives 11.0 where most country labels
// use 13.0. The box spans 470..580 by 270..285. SmallCountry index 13 (554..615 by 275..290) is
// created next and overlaps it from 554 to 580.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 470), I(Prop::Top, 270),
    I(Prop::Width, 110), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Cayman Islands"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Smallest SmallCountry box, 61x15. Its span, 554..615 by 275..290, lies across the Cayman Islands
// country label and the top of the Port-au-Prince label. It is created after both, so it stacks
// over them.
constexpr fw::LayoutEntry kSmallCountry_13[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 13), I(Prop::Left, 554), I(Prop::Top, 275),
    I(Prop::Width, 61), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// StaticText2 index 13 completes the 0..13 run of the city set. Its Text has no bullet, unlike the
// other StaticText2 members. The box spans 746..858 by 552..567, and the record's third field is
// 10.0.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 746), I(Prop::Top, 552),
    I(Prop::Width, 112), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 18°32' North\rLongitude: 72°20' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Cayman Islands"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Spans 298..435 by 23..47, inside the LinkToNorth box (294..445 by 16..54). It is hidden and
// created before that label, so it stacks beneath it. The other two link labels follow the same
// pattern: RoundRectangle2 sits under LinkToSouth and RoundRectangle4 under LinkToCarribean.
constexpr fw::LayoutEntry kRoundRectangle3[] = {
    S(Prop::Name, "RoundRectangle3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 298),
    I(Prop::Top, 23), I(Prop::Width, 137), I(Prop::Height, 24), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 37), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Spans 699..836 by 487..511, fully inside LinkToSouth at 692..842 by 478..517. Like the other
// rectangles it starts hidden, and it is created just before the rectangle's link label.
constexpr fw::LayoutEntry kRoundRectangle2[] = {
    S(Prop::Name, "RoundRectangle2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 699),
    I(Prop::Top, 487), I(Prop::Width, 137), I(Prop::Height, 24), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 38), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// First of the three link labels. These are the only labels with Bold true and the only records
// whose third field is 14.0; all three use TextAlign 1. The box spans 294..445 by 16..54 and sits
// over RoundRectangle3.
constexpr fw::LayoutEntry kLinkToNorth[] = {
    S(Prop::Name, "LinkToNorth"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 294),
    I(Prop::Top, 16), I(Prop::Width, 151), I(Prop::Height, 38), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 39), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "North America"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Box spans 692..842 by 478..517, so its bottom is 11 px above the 528 window height. It sits over
// RoundRectangle2, which was created before it.
constexpr fw::LayoutEntry kLinkToSouth[] = {
    S(Prop::Name, "LinkToSouth"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 692),
    I(Prop::Top, 478), I(Prop::Width, 150), I(Prop::Height, 39), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 40), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "South America"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Width is 90 here, narrower than the 137 of the other two link rectangles. It spans 774..864 by
// 355..379, inside LinkToCarribean at 746..892 by 348..384. It starts hidden.
constexpr fw::LayoutEntry kRoundRectangle4[] = {
    S(Prop::Name, "RoundRectangle4"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 774),
    I(Prop::Top, 355), I(Prop::Width, 90), I(Prop::Height, 24), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 41), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// Last record in kControls, so it is created last, stacks above everything it overlaps and has the
// highest TabIndex, 42. The box spans 746..892 by 348..384, ending 132 px short of the 1024 window
// width.
constexpr fw::LayoutEntry kLinkToCarribean[] = {
    S(Prop::Name, "LinkToCarribean"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 746),
    I(Prop::Top, 348), I(Prop::Width, 146), I(Prop::Height, 36), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 42), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Caribbean"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// One record per control, in creation order. Each gives the kind, a second string, a number and
// the property array. Every StaticText1 member is paired with "StaticTextCountry", every
// StaticText2 member with "StaticTextCity" and every SmallCountry member with "KingTinyCountry".
// The number is 0.0 for every RoundRectangle, Canvas and Toolbar record, and from 10 to 16 for
// StaticText records. TabIndex values in the arrays count 0..42 in this same order, skipping the
// toolbar. Inserting or moving a record therefore means renumbering the TabIndex of every later
// entry.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_11},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_9},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_9},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_12},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::Canvas, "Canvas", 0.0, kTovanIsland},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kTovanText},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kTovanCity},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kSmallCountry_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_13},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle3},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle2},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToNorth},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToSouth},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle4},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToCarribean},
};

}  // namespace

// constinit requires constant initialization, so this layout is ready before any dynamic
// initializer runs. Code in other translation units can read it during its own static setup. The
// arrays it refers to have internal linkage and static storage, so this object is the only way
// other code reaches them, and they stay valid for the whole program.
constinit const fw::WindowLayout layouts::Centralamerica = {kWindow, kControls};
