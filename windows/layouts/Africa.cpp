// The political map of Africa, with the leader line of capital 9 and the link
// to the Middle East. Generated data, in creation (stacking) order; capitals 1 and
// 25 are parked left of the window.

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window record, in the same Prop/value entry form that the control arrays use. Width 717 by
// Height 688 is the space that every Left and Top below is measured in. Resizeable and
// MaximizeButton are false, so the size stays as given. In keeping with that, every control that
// carries Lock flags sets all four to false. The Watermark box ends exactly at the bottom edge:
// 653 + 35 = 688. MinWidth/MinHeight of 64 and MaxWidth/MaxHeight of 32000 are bounds only;
// neither is reached by these values.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 717), I(Prop::Height, 688), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "Africa"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// Port Louis, the city label for index 52. Its country label is the StaticText1 entry with the
// same index, "Mauritius". This is the first record in kControls, so it is the lowest in the
// stack. Mauritius (642..712 by 521..538) and SmallCountry 52 (700..721 by 532..547) are created
// later and overlap its box (651..710 by 533..553) in rows 533..538, so both draw above it. The
// bullet, degree sign and other non-ASCII characters sit in narrow string literals, so their bytes
// depend on how this source is encoded. The lines of a HelpTag are split with "\r".
constexpr fw::LayoutEntry kStaticText2_52[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 52), I(Prop::Left, 651), I(Prop::Top, 533),
    I(Prop::Width, 59), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 0), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 20° 10', South. \rLongitude: 57° 30', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Port Louis•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// A hidden grey panel (fill 166,166,166, no border) spanning 26..310 by 453..505. AlexTheAsker
// names it as its InitialParent by the string "RoundRectangle1". It must therefore be created
// first, which kControls does by listing it second, straight after Port Louis. Renaming this entry
// means editing that parent string too. Unlike the text entries, it carries TabIndex but no
// TabStop. RoundRectangle2 reuses the same fill, border and 16/16 oval values.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 26),
    I(Prop::Top, 453), I(Prop::Width, 284), I(Prop::Height, 52), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), C(Prop::FillColor, 166, 166, 166),
    I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0), I(Prop::OvalWidth, 16),
    I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// A text box nested in RoundRectangle1. Its box, 35..303 by 459..500, sits inside the parent's
// 26..310 by 453..505 with margins of 9 on the left, 7 on the right, 6 on top and 5 below. Both
// parent and child start with Visible false. Text starts empty, with white text (255,255,255)
// meant to stand on the grey fill. It is Multiline within a 41-high box. TabIndex is 0 here rather
// than the next number in the run, and its kControls record shares 16.0 only with the Watermark.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 35),
    I(Prop::Top, 459), I(Prop::Width, 268), I(Prop::Height, 41), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "RoundRectangle1"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 255, 255, 255), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Libya, the first country label. All country labels share Name "StaticText1" and all city labels
// share "StaticText2", so Index, not the C++ array name, tells the controls apart. Index 17 pairs
// this label with "•Tripoli" (StaticText2 index 17). From here on, TabIndex counts up by one per
// entry in creation order: 2 here and 128 at LinkToMidEast. Line2 and MainToolbar1 carry no
// TabIndex, and AlexTheAsker uses 0. Box 374..414 by 100..120.
constexpr fw::LayoutEntry kStaticText1_17[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 17), I(Prop::Left, 374), I(Prop::Top, 100),
    I(Prop::Width, 40), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 2), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Libya"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Egypt, index 22, paired with "Cairo•" at 453..517 by 86..101, which sits above this box
// (484..544 by 120..140). This is the only entry in the file with AutoDeactivate false; every
// other entry that lists the property sets it to true. Keep that difference in mind when copying
// this block as a template for a new label.
constexpr fw::LayoutEntry kStaticText1_22[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 22), I(Prop::Left, 484), I(Prop::Top, 120),
    I(Prop::Width, 60), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, false),
    B(Prop::Enabled, true), S(Prop::Text, "Egypt"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Algeria, index 15. Its box is 76 by 18 (236..312 by 92..110), two pixels shorter than the usual
// 20. Its capital, "Algiers•" with index 15, sits well above at 205..256 by 22..37. Nothing else
// overlaps this box, so its place in the creation order has no visible effect.
constexpr fw::LayoutEntry kStaticText1_15[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 15), I(Prop::Left, 236), I(Prop::Top, 92),
    I(Prop::Width, 76), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 4), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Algeria"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Morocco, index 0, the bottom of the 0..54 range shared by country, city and small-country
// entries. "Rabat•" (index 0) spans 114..160 by 56..69, and this box spans 136..224 by 66..86.
// They overlap at x 136..160, y 66..69. Rabat is created much later, so it draws above.
constexpr fw::LayoutEntry kStaticText1_0[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 0), I(Prop::Left, 136), I(Prop::Top, 66),
    I(Prop::Width, 88), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 5), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Morocco"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mali, index 14, at 204..269 by 186..206. Its capital "Bamako•" lies down and to the left at
// 136..191 by 233..248, so the two boxes do not touch. The TabIndex of 6 follows from this entry's
// place in creation order, not from its index.
constexpr fw::LayoutEntry kStaticText1_14[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 14), I(Prop::Left, 204), I(Prop::Top, 186),
    I(Prop::Width, 65), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 6), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mali"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Niger, index 18, at 310..375 by 187..207. Its capital "•Niamey" sits below and to the left at
// 252..303 by 223..238. The leading bullet there goes with TextAlign 0, as it does on every city
// label in this file.
constexpr fw::LayoutEntry kStaticText1_18[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 18), I(Prop::Left, 310), I(Prop::Top, 187),
    I(Prop::Width, 65), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 7), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Niger"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Chad, index 21, at 392..442 by 210..230. Its capital "•N'Djamena" lies below it at 372..449 by
// 252..267. The apostrophe inside that literal needs no escaping in a C++ string.
constexpr fw::LayoutEntry kStaticText1_21[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 21), I(Prop::Left, 392), I(Prop::Top, 210),
    I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 8), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Chad"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Sudan, index 23, at 489..554 by 229..249. "Khartoum•" sits just above at 472..549 by 210..225,
// which leaves a 4-pixel gap (225 to 229). Moving either label vertically by more than 4 pixels
// makes the boxes overlap.
constexpr fw::LayoutEntry kStaticText1_23[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 23), I(Prop::Left, 489), I(Prop::Top, 229),
    I(Prop::Width, 65), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 9), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sudan"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ethiopia, index 26, at 579..649 by 287..307. "•Addis Ababa" lies just above at 572..655 by
// 269..285, with a 2-pixel gap between the two boxes.
constexpr fw::LayoutEntry kStaticText1_26[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 26), I(Prop::Left, 579), I(Prop::Top, 287),
    I(Prop::Width, 70), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 10), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Ethiopia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Somalia, index 27, starting at x 654, y 266. Djibouti's label ends at y 263, three rows above
// this box. Its capital "•Mogadishu" (641..709 by 329..348) lies well below.
constexpr fw::LayoutEntry kStaticText1_27[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 27), I(Prop::Left, 654), I(Prop::Top, 266),
    I(Prop::Width, 71), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 11), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Somalia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kenya, index 28, at 569..619 by 351..371. "•Nairobi" starts 4 rows lower at 588..638 by
// 375..394. The leading bullet puts the capital's dot at the box's left edge, close to this
// country label.
constexpr fw::LayoutEntry kStaticText1_28[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 28), I(Prop::Left, 569), I(Prop::Top, 351),
    I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 12), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Kenya"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tanzania, index 43, at 536..595 by 426..446. "•Dodoma" (562..634 by 410..429) overlaps it at x
// 562..595, rows 426..429. Dodoma is created later, so it draws on top in that strip.
constexpr fw::LayoutEntry kStaticText1_43[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 43), I(Prop::Left, 536), I(Prop::Top, 426),
    I(Prop::Width, 59), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 13), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Tanzania"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Uganda, index 46, at 522..583 by 333..353. "Kampala•" (480..537 by 351..368) overlaps it at x
// 522..537, rows 351..353. Kampala is created later and draws above.
constexpr fw::LayoutEntry kStaticText1_46[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 46), I(Prop::Left, 522), I(Prop::Top, 333),
    I(Prop::Width, 61), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 14), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Uganda"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Democratic Republic of the Congo, index 29. The Text holds two "\r" breaks and Multiline is
// true, so three lines share the 92 by 46 box. It uses TextAlign 1, unlike the usual 0 for country
// labels. Its kControls record uses 11.0 where most single-line country labels use 13.0. The other
// three-line label, Republic of the Congo, also uses 11.0.
constexpr fw::LayoutEntry kStaticText1_29[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 29), I(Prop::Left, 409), I(Prop::Top, 335),
    I(Prop::Width, 92), I(Prop::Height, 46), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 15), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Democratic\rRepublic\rof the Congo"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Central African Republic, index 48: two lines in a 120 by 31 box (373..493 by 286..317).
// "Bangui•" (363..408 by 316..333) overlaps its bottom row at x 373..408, y 316..317, and draws
// above because it is created later.
constexpr fw::LayoutEntry kStaticText1_48[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 48), I(Prop::Left, 373), I(Prop::Top, 286),
    I(Prop::Width, 120), I(Prop::Height, 31), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 16), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Central\rAfrican Republic"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Angola, index 33, at 372..449 by 462..481, with a height of 19. Its capital "Luanda•" lies up
// and to the left at 297..359 by 444..459, so the two boxes do not overlap.
constexpr fw::LayoutEntry kStaticText1_33[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 33), I(Prop::Left, 372), I(Prop::Top, 462),
    I(Prop::Width, 77), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 17), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Angola"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Namibia, index 34. It is one of the few country labels with TextAlign 2; the others are Western
// Sahara, Sierra Leone, Burundi, Rwanda, Seychelles, Reunion, Mauritius and Canary Islands. Box
// 339..418 by 546..565. "Windhoek•" sits below at 323..385 by 572..587.
constexpr fw::LayoutEntry kStaticText1_34[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 34), I(Prop::Left, 339), I(Prop::Top, 546),
    I(Prop::Width, 79), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 18), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Namibia"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Botswana, index 36, at 430..488 by 560..580. "Gaborone•" begins one row below its bottom edge,
// at 413..475 by 581..596, so the two boxes touch without overlapping.
constexpr fw::LayoutEntry kStaticText1_36[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 36), I(Prop::Left, 430), I(Prop::Top, 560),
    I(Prop::Width, 58), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 19), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Botswana"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// South Africa, index 37, at 414..529 by 653..673. This leaves 15 rows before the window's 688
// bottom edge. Its capital "•Pretoria" lies far above at 501..563 by 578..593. The record uses
// 12.0, not the usual 13.0.
constexpr fw::LayoutEntry kStaticText1_37[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 37), I(Prop::Left, 414), I(Prop::Top, 653),
    I(Prop::Width, 115), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 20), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "South Africa"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Zimbabwe, index 39, at 473..563 by 543..563. "Harare•" (483..527 by 527..547) overlaps its top
// four rows (543..547). Harare is created later, so Harare's box draws over this one there.
constexpr fw::LayoutEntry kStaticText1_39[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 39), I(Prop::Left, 473), I(Prop::Top, 543),
    I(Prop::Width, 90), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 21), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Zimbabwe"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

constexpr fw::LayoutEntry kStaticText1_40[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 40), I(Prop::Left, 540), I(Prop::Top, 512),
    I(Prop::Width, 91), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mozambique"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Madagascar, index 41, at 629..711 by 494..514. "Antananarivo•" lies below and to the left at
// 562..642 by 531..546. Its trailing bullet, with TextAlign 2, puts the dot near the island side
// of the box.
constexpr fw::LayoutEntry kStaticText1_41[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 41), I(Prop::Left, 629), I(Prop::Top, 494),
    I(Prop::Width, 82), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 23), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Madagascar"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Cameroon, index 20, at 309..375 by 307..327. "•Yaoundé" starts one row below, at 330..397 by
// 328..342. The record uses 12.0 where most single-line country labels use 13.0.
constexpr fw::LayoutEntry kStaticText1_20[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 20), I(Prop::Left, 309), I(Prop::Top, 307),
    I(Prop::Width, 66), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 24), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Cameroon"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Nigeria, index 19, with TextAlign 1 and a 16-high box (281..361 by 263..279). Its capital
// "Abuja•" sits two rows below at 282..334 by 281..296.
constexpr fw::LayoutEntry kStaticText1_19[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 19), I(Prop::Left, 281), I(Prop::Top, 263),
    I(Prop::Width, 80), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 25), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Nigeria"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mauritania, index 2, at 111..193 by 165..185. "•Nouakchott" lies three rows below at 88..165 by
// 188..203.
constexpr fw::LayoutEntry kStaticText1_2[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 2), I(Prop::Left, 111), I(Prop::Top, 165),
    I(Prop::Width, 82), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 26), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mauritania"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Western Sahara, index 1: two lines split by "\r", with TextAlign 2. The StaticText2 entry with
// index 1 is the hidden, off-window one, so this country label has no visible city label beside
// it.
constexpr fw::LayoutEntry kStaticText1_1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 1), I(Prop::Left, 42), I(Prop::Top, 125),
    I(Prop::Width, 74), I(Prop::Height, 37), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 27), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Western\rSahara"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Côte d'Ivoire, index 9. Multiline is set in a 50 by 37 box (157..207 by 277..314) although the
// Text holds no "\r", so any second line depends on how the text is broken at that width. Line2's
// end point (177,312) falls inside this box, and its start lies in the Yamoussoukro label.
constexpr fw::LayoutEntry kStaticText1_9[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 9), I(Prop::Left, 157), I(Prop::Top, 277),
    I(Prop::Width, 50), I(Prop::Height, 37), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 28), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Cote d'Ivoire"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Burkina Faso, index 13: two lines in a 47 by 29 box (199..246 by 223..252). "Ouagadougou•"
// (147..247 by 250..265) overlaps its last rows, 250..252, and draws above.
constexpr fw::LayoutEntry kStaticText1_13[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 13), I(Prop::Left, 199), I(Prop::Top, 223),
    I(Prop::Width, 47), I(Prop::Height, 29), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 29), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Burkina\rFaso"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ghana, index 10, in a small 36 by 17 box (200..236 by 281..298), with a 12.0 record. "Accra•"
// sits below at 167..219 by 308..323.
constexpr fw::LayoutEntry kStaticText1_10[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 10), I(Prop::Left, 200), I(Prop::Top, 281),
    I(Prop::Width, 36), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 30), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Ghana"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Guinea, index 6, at 106..154 by 257..277. "Conakry•" (52..114 by 267..285) overlaps it at x
// 106..114, rows 267..277. Conakry is created later and covers that corner.
constexpr fw::LayoutEntry kStaticText1_6[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 6), I(Prop::Left, 106), I(Prop::Top, 257),
    I(Prop::Width, 48), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 31), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Guinea"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Liberia, index 8, at 119..167 by 295..315. "Monrovia•" (86..148 by 306..324) overlaps it at x
// 119..148, rows 306..315, and draws above.
constexpr fw::LayoutEntry kStaticText1_8[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 8), I(Prop::Left, 119), I(Prop::Top, 295),
    I(Prop::Width, 48), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 32), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Liberia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

constexpr fw::LayoutEntry kStaticText1_7[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 7), I(Prop::Left, 51), I(Prop::Top, 281),
    I(Prop::Width, 63), I(Prop::Height, 33), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 33), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Sierra\rLeone"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Senegal, index 3, at 76..140 by 220..238. "Dakar•" (53..99 by 212..225) overlaps it at x 76..99,
// rows 220..225. Gambia's small-country box lies just below.
constexpr fw::LayoutEntry kStaticText1_3[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 3), I(Prop::Left, 76), I(Prop::Top, 220),
    I(Prop::Width, 64), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 34), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Senegal"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Zambia, index 35, at 450..517 by 490..510. "Lusaka•" (439..492 by 508..528) overlaps its bottom
// two rows at x 450..492.
constexpr fw::LayoutEntry kStaticText1_35[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 35), I(Prop::Left, 450), I(Prop::Top, 490),
    I(Prop::Width, 67), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 35), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Zambia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Gabon, index 32, at 323..363 by 363..383. "Libreville•" shares Top 363 and ends at x 320, three
// pixels to the left. Its trailing bullet therefore points toward this label.
constexpr fw::LayoutEntry kStaticText1_32[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 32), I(Prop::Left, 323), I(Prop::Top, 363),
    I(Prop::Width, 40), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 36), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Gabon"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Equatorial Guinea, index 31: Multiline with no "\r" in a 71 by 31 box (260..331 by 338..369).
// SmallCountry 31 (320..341 by 344..358) overlaps its right end, and Malabo's label sits just
// above it.
constexpr fw::LayoutEntry kStaticText1_31[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 31), I(Prop::Left, 260), I(Prop::Top, 338),
    I(Prop::Width, 71), I(Prop::Height, 31), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 37), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Equatorial Guinea"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Republic of the Congo, index 30: three lines split by "\r" in a 60 by 54 box, the tallest
// country box here (359..419 by 358..412). "Brazzaville•" (298..367 by 396..409) overlaps it at x
// 359..367.
constexpr fw::LayoutEntry kStaticText1_30[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 30), I(Prop::Left, 359), I(Prop::Top, 358),
    I(Prop::Width, 60), I(Prop::Height, 54), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 38), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Republic\rof the\rCongo"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Togo, index 11, at 232..265 by 274..293. Multiline is true although the text is one word.
// Benin's box (241..279 by 257..281) overlaps it at x 241..265, rows 274..281. Benin is created
// next, so it draws above this label there.
constexpr fw::LayoutEntry kStaticText1_11[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 11), I(Prop::Left, 232), I(Prop::Top, 274),
    I(Prop::Width, 33), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 39), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Togo"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Benin, index 12, with Multiline false in a 38 by 24 box. It is created right after Togo and
// overlaps it. Moving this entry before Togo in kControls would swap which of the two draws on
// top.
constexpr fw::LayoutEntry kStaticText1_12[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 12), I(Prop::Left, 241), I(Prop::Top, 257),
    I(Prop::Width, 38), I(Prop::Height, 24), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 40), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Benin"), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Malawi, index 42, at 534..592 by 472..492. "•Lilongwe" (543..605 by 485..500) overlaps it at x
// 543..592, rows 485..492.
constexpr fw::LayoutEntry kStaticText1_42[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 42), I(Prop::Left, 534), I(Prop::Top, 472),
    I(Prop::Width, 58), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 41), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Malawi"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Burundi, index 44, with TextAlign 2. It shares Left 439 with Rwanda, and its top (395) falls
// four rows inside Rwanda's box (379..399). Rwanda is created next, so Rwanda draws over those
// rows.
constexpr fw::LayoutEntry kStaticText1_44[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 44), I(Prop::Left, 439), I(Prop::Top, 395),
    I(Prop::Width, 67), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 42), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Burundi"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Rwanda, index 45, sits 16 rows above Burundi. Its 20-high box therefore reaches 4 rows into
// Burundi's. "•Kigali" and SmallCountry 45 share its band, at y 375..391.
constexpr fw::LayoutEntry kStaticText1_45[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 45), I(Prop::Left, 439), I(Prop::Top, 379),
    I(Prop::Width, 65), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 43), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Rwanda"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tunisia, index 16, at 311..405 by 41..61. "•Tunis" (320..397 by 25..40) ends one row above it.
// These are the topmost label pair on the map apart from Algiers.
constexpr fw::LayoutEntry kStaticText1_16[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 16), I(Prop::Left, 311), I(Prop::Top, 41),
    I(Prop::Width, 94), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 44), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Tunisia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Eritrea, index 24, at 578..649 by 207..225. "•Asmara" (598..675 by 220..235) overlaps it at x
// 598..649, rows 220..225.
constexpr fw::LayoutEntry kStaticText1_24[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 24), I(Prop::Left, 578), I(Prop::Top, 207),
    I(Prop::Width, 71), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 45), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Eritrea"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Djibouti, index 25, the visible country label; its StaticText2 partner is the parked one.
// KingSmallCountry 25 spans x 615..643, so it reaches one pixel into this box, which starts at x
// 642.
constexpr fw::LayoutEntry kStaticText1_25[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 25), I(Prop::Left, 642), I(Prop::Top, 243),
    I(Prop::Width, 59), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 46), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Djibouti"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Swaziland, index 47, at 523..595 by 613..633. SmallCountry 47 (508..532 by 602..620) overlaps
// its left end at x 523..532, rows 613..620. "Mbabane•" lies to the left, ending at x 518.
constexpr fw::LayoutEntry kStaticText1_47[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 47), I(Prop::Left, 523), I(Prop::Top, 613),
    I(Prop::Width, 72), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 47), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Swaziland"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Gambia, index 4, in a 43 by 15 box with Multiline true (37..80 by 233..248). Guinea-Bissau
// (37..89 by 244..274) shares Left 37 and overlaps rows 244..248. It is created next, so it draws
// above.
constexpr fw::LayoutEntry kStaticText1_4[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 4), I(Prop::Left, 37), I(Prop::Top, 233),
    I(Prop::Width, 43), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 48), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Gambia"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Guinea-Bissau, index 5: Multiline with no "\r" in a 52 by 30 box, with TextAlign 0. Gambia's box
// above it overlaps its first four rows. Both use an 11.0 record.
constexpr fw::LayoutEntry kStaticText1_5[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 5), I(Prop::Left, 37), I(Prop::Top, 244),
    I(Prop::Width, 52), I(Prop::Height, 30), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 49), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Guinea-Bissau"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lusaka, index 35, the first entry of the main run of city labels (StaticText2). Every visible
// city label is Italic, while country labels are not, which is how the two kinds differ in style.
// Box 439..492 by 508..528.
constexpr fw::LayoutEntry kStaticText2_35[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 35), I(Prop::Left, 439), I(Prop::Top, 508),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 50), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 15° 20' South. \rLongitude: 28° 14' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Lusaka•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Antananarivo, index 41, in an 80 by 15 box (562..642 by 531..546). The trailing bullet goes with
// TextAlign 2, following the rule noted at Port Louis.
constexpr fw::LayoutEntry kStaticText2_41[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 41), I(Prop::Left, 562), I(Prop::Top, 531),
    I(Prop::Width, 80), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 51), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 18°52' South\rLongitude: 47°30' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Antananarivo•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Pretoria, index 37. The leading bullet goes with TextAlign 0. Box 501..563 by 578..593, far
// above its country label, "South Africa", at y 653.
constexpr fw::LayoutEntry kStaticText2_37[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 37), I(Prop::Left, 501), I(Prop::Top, 578),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 52), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 25° 43', South. \rLongitude: 28° 11', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Pretoria"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Maseru, index 38, at 433..485 by 629..645. SmallCountry 38 (477..501 by 630..648) is created
// later and covers its last 8 columns.
constexpr fw::LayoutEntry kStaticText2_38[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 38), I(Prop::Left, 433), I(Prop::Top, 629),
    I(Prop::Width, 52), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 53), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 29°19' South\rLongitude: 27°29' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Maseru•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lesotho, index 38, a country label created inside the run of city labels. Only its place in
// kControls, not its Name, sets its stacking. Its box starts at x 502, right where SmallCountry 38
// ends (477 + 24 = 501).
constexpr fw::LayoutEntry kStaticText1_38[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 38), I(Prop::Left, 502), I(Prop::Top, 629),
    I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 54), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Lesotho"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mbabane, index 47, at 456..518 by 603..618. Its kControls record uses 10.0, the only 10.0 in the
// table; every other city record uses 11.0 or 12.0.
constexpr fw::LayoutEntry kStaticText2_47[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 47), I(Prop::Left, 456), I(Prop::Top, 603),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 55), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 26° 19', South. \rLongitude: 31° 08', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Mbabane•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Gaborone, index 36, at 413..475 by 581..596, one row below the Botswana label. The trailing
// bullet goes with TextAlign 2.
constexpr fw::LayoutEntry kStaticText2_36[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 36), I(Prop::Left, 413), I(Prop::Top, 581),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 56), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 24° 45', South. \rLongitude: 25° 55', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Gaborone•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Windhoek, index 34, at 323..385 by 572..587, below the Namibia label (bottom 565).
constexpr fw::LayoutEntry kStaticText2_34[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 34), I(Prop::Left, 323), I(Prop::Top, 572),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 57), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 22°34' South\rLongitude: 17°06' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Windhoek•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Luanda, index 33, at 297..359 by 444..459. Its right edge at 359 stops 13 pixels short of the
// Angola label at 372.
constexpr fw::LayoutEntry kStaticText2_33[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 33), I(Prop::Left, 297), I(Prop::Top, 444),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 58), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 8° 50', South. \rLongitude: 13° 20', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Luanda•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Maputo, index 40, with a leading bullet and TextAlign 0, at 527..589 by 591..606. It sits
// between Pretoria (ending at y 593) and Swaziland (starting at 613).
constexpr fw::LayoutEntry kStaticText2_40[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 40), I(Prop::Left, 527), I(Prop::Top, 591),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 59), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 25°58' South\rLongitude: 32°35' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Maputo"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lilongwe, index 42, at 543..605 by 485..500. It is created after Malawi, so it draws above the
// part of Malawi it overlaps.
constexpr fw::LayoutEntry kStaticText2_42[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 42), I(Prop::Left, 543), I(Prop::Top, 485),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 60), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 13° 58', South. \rLongitude: 33° 49' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Lilongwe"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Dodoma, index 43, 19 high. Its HelpTag ends in a trailing "\r", as do Malabo, N'Djamena, Bamako,
// Accra, Banjul and Moroni, so those tags end with an empty line.
constexpr fw::LayoutEntry kStaticText2_43[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 43), I(Prop::Left, 562), I(Prop::Top, 410),
    I(Prop::Width, 72), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 61), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 06°10' South\rLongitude: 35°45' East\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Dodoma"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Addis Ababa, index 26, 83 wide (572..655), the widest of the 15-to-16-high city boxes on the
// east side.
constexpr fw::LayoutEntry kStaticText2_26[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 26), I(Prop::Left, 572), I(Prop::Top, 269),
    I(Prop::Width, 83), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 62), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 09°03' North\rLongitude: 38°42' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Addis Ababa"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kinshasa, index 29, at 372..434 by 399..414. Brazzaville's box ends at x 367, 5 pixels to the
// left in nearly the same rows (396..409), so these two capitals sit closest together on the map.
constexpr fw::LayoutEntry kStaticText2_29[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 29), I(Prop::Left, 372), I(Prop::Top, 399),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 63), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 04°18' North\rLongitude: 15°18' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Kinshasa"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Nairobi, index 28, at 588..638 by 375..394. It starts 4 rows below the Kenya label.
constexpr fw::LayoutEntry kStaticText2_28[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 28), I(Prop::Left, 588), I(Prop::Top, 375),
    I(Prop::Width, 50), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 64), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 01°17' South\rLongitude: 36°49' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Nairobi"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mogadishu, index 27, at 641..709 by 329..348, close to the window's right edge at 717.
constexpr fw::LayoutEntry kStaticText2_27[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 27), I(Prop::Left, 641), I(Prop::Top, 329),
    I(Prop::Width, 68), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 65), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 02°02' North\rLongitude: 45°21' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Mogadishu"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kampala, index 46, with TextAlign 2 and a trailing bullet, at 480..537 by 351..368. It overlaps
// the bottom of the Uganda label.
constexpr fw::LayoutEntry kStaticText2_46[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 46), I(Prop::Left, 480), I(Prop::Top, 351),
    I(Prop::Width, 57), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 66), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 00°19' North\rLongitude: 32°35' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Kampala•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bujumbura, index 44, at 505..573 by 391..408. SmallCountry 44 (501..522 by 395..410) is created
// later and lies over its left end.
constexpr fw::LayoutEntry kStaticText2_44[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 44), I(Prop::Left, 505), I(Prop::Top, 391),
    I(Prop::Width, 68), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 67), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 03°22' South\rLongitude: 29°19' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Bujumbura"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Kigali, index 45, at 507..552 by 375..391. SmallCountry 45 (501..522 by 376..391) covers its
// first 15 columns from one row down.
constexpr fw::LayoutEntry kStaticText2_45[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 45), I(Prop::Left, 507), I(Prop::Top, 375),
    I(Prop::Width, 45), I(Prop::Height, 16), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 68), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 01°59' South\rLongitude: 30°05' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Kigali"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bangui, index 48, at 363..408 by 316..333, overlapping the bottom row of the Central African
// Republic label.
constexpr fw::LayoutEntry kStaticText2_48[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 48), I(Prop::Left, 363), I(Prop::Top, 316),
    I(Prop::Width, 45), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 69), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 04°22' North\rLongitude: 18°35' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Bangui•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Yaoundé, index 20. The "é" is one more non-ASCII character whose stored bytes follow the source
// encoding. Box 330..397 by 328..342.
constexpr fw::LayoutEntry kStaticText2_20[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 20), I(Prop::Left, 330), I(Prop::Top, 328),
    I(Prop::Width, 67), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 70), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 03°52' North\rLongitude: 11°31' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Yaoundé"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Libreville, index 32, with the same Top 363 as the Gabon label and ending 3 pixels to its left.
constexpr fw::LayoutEntry kStaticText2_32[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 32), I(Prop::Left, 258), I(Prop::Top, 363),
    I(Prop::Width, 62), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 71), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 00°30' North\rLongitude: 09°25' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Libreville•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Malabo, index 31, at 266..315 by 325..340, above the Equatorial Guinea label (top 338), which it
// overlaps in two rows.
constexpr fw::LayoutEntry kStaticText2_31[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 31), I(Prop::Left, 266), I(Prop::Top, 325),
    I(Prop::Width, 49), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 72), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 03°45' North\rLongitude: 08°48' East\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Malabo•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Abuja, index 19. Its HelpTag is empty, unlike every other visible city label, so only this
// capital has no coordinate text attached.
constexpr fw::LayoutEntry kStaticText2_19[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 19), I(Prop::Left, 282), I(Prop::Top, 281),
    I(Prop::Width, 52), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 73), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Abuja•"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// N'Djamena, index 21, at 372..449 by 252..267, below the Chad label (bottom 230).
constexpr fw::LayoutEntry kStaticText2_21[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 21), I(Prop::Left, 372), I(Prop::Top, 252),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 74), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 12°10' North\rLongitude: 14°59 East\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•N'Djamena"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Khartoum, index 23, at 472..549 by 210..225, 4 rows above the Sudan label.
constexpr fw::LayoutEntry kStaticText2_23[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 23), I(Prop::Left, 472), I(Prop::Top, 210),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 75), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 15°36' North\rLongitude: 32°32 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Khartoum•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Asmara, index 24, at 598..675 by 220..235. It draws over the overlapping corner of the Eritrea
// label.
constexpr fw::LayoutEntry kStaticText2_24[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 24), I(Prop::Left, 598), I(Prop::Top, 220),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 76), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 15°20' North\rLongitude: 38°58 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Asmara"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Niamey, index 18, at 252..303 by 223..238. Its leading bullet is at the left, toward the Burkina
// Faso and Mali labels.
constexpr fw::LayoutEntry kStaticText2_18[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 18), I(Prop::Left, 252), I(Prop::Top, 223),
    I(Prop::Width, 51), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 77), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 13°32' North\rLongitude: 02°05 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Niamey"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Cairo, index 22, at 453..517 by 86..101, above the Egypt label at y 120.
constexpr fw::LayoutEntry kStaticText2_22[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 22), I(Prop::Left, 453), I(Prop::Top, 86),
    I(Prop::Width, 64), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 78), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 30°02' North\rLongitude: 31°21 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Cairo•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tripoli, index 17, at 353..404 by 58..73. It sits above and left of the Libya label (374, 100).
constexpr fw::LayoutEntry kStaticText2_17[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 17), I(Prop::Left, 353), I(Prop::Top, 58),
    I(Prop::Width, 51), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 79), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 32°57' North\rLongitude: 13°12 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Tripoli"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Tunis, index 16, at 320..397 by 25..40, one row above the Tunisia label.
constexpr fw::LayoutEntry kStaticText2_16[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 16), I(Prop::Left, 320), I(Prop::Top, 25),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 80), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 36°46' North\rLongitude: 30°03 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Tunis"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Algiers, index 15, at 205..256 by 22..37, the highest city box on the map.
constexpr fw::LayoutEntry kStaticText2_15[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 15), I(Prop::Left, 205), I(Prop::Top, 22),
    I(Prop::Width, 51), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 81), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 34°50' North\rLongitude: 03°00 East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Algiers•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Rabat, index 0, at 114..160 by 56..69, 13 high. Its box overlaps the Morocco label's top-left
// corner and draws over it.
constexpr fw::LayoutEntry kStaticText2_0[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 0), I(Prop::Left, 114), I(Prop::Top, 56),
    I(Prop::Width, 46), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 82), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 34°02' North\rLongitude: 06°51 West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Rabat•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bamako, index 14, at 136..191 by 233..248, with TextAlign 2.
constexpr fw::LayoutEntry kStaticText2_14[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 14), I(Prop::Left, 136), I(Prop::Top, 233),
    I(Prop::Width, 55), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 83), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 12°39' North\rLongitude: 08°00' West\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Bamako•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Nouakchott, index 2, at 88..165 by 188..203, below the Mauritania label.
constexpr fw::LayoutEntry kStaticText2_2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 2), I(Prop::Left, 88), I(Prop::Top, 188),
    I(Prop::Width, 77), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 84), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 18°09' North\rLongitude: 15°58' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Nouakchott"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Ouagadougou, index 13, 100 wide (147..247 by 250..265), overlapping the bottom of the Burkina
// Faso label.
constexpr fw::LayoutEntry kStaticText2_13[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 13), I(Prop::Left, 147), I(Prop::Top, 250),
    I(Prop::Width, 100), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 85), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 12°22' North\rLongitude: 01°31 West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Ouagadougou•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Yamoussoukro, index 9, at 132..232 by 337..352. Line2 names this control as its InitialParent,
// so this entry must stay ahead of Line2 in kControls. It is the record right before it.
constexpr fw::LayoutEntry kStaticText2_9[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 9), I(Prop::Left, 132), I(Prop::Top, 337),
    I(Prop::Width, 100), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 86), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 6°51' North\rLongitude: 05°18' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Yamoussoukro"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Leader line from the Yamoussoukro label to the Côte d'Ivoire label. Left/Top repeat X1/Y1
// (163,342). Width is X2 − X1 = 177 − 163 = 14, and Height is Y2 − Y1 = 312 − 342 = −30: a
// negative height means the line rises. The start (163,342) lies inside Yamoussoukro's box
// (132..232 by 337..352), and the end (177,312) lies inside Côte d'Ivoire's (157..207 by
// 277..314). Moving either label without editing all six numbers detaches the line. The parent
// string "StaticText2$9" carries that label's Name and Index.
constexpr fw::LayoutEntry kLine2[] = {
    S(Prop::Name, "Line2"), I(Prop::Index, fw::kNoIndex), I(Prop::Top, 342), I(Prop::Left, 163),
    I(Prop::Width, 14), I(Prop::Height, -30), I(Prop::X1, 163), I(Prop::X2, 177), I(Prop::Y1, 342),
    I(Prop::Y2, 312), I(Prop::TabPanelIndex, 0), B(Prop::Visible, true), I(Prop::BorderWidth, 1),
    C(Prop::LineColor, 167, 167, 167), S(Prop::InitialParent, "StaticText2$9"),
};

// Dakar, index 3, 46 by 13 at 53..99 by 212..225, overlapping the Senegal label's top-left.
constexpr fw::LayoutEntry kStaticText2_3[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 3), I(Prop::Left, 53), I(Prop::Top, 212),
    I(Prop::Width, 46), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 87), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 14°40' North\rLongitude: 17°26' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Dakar•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Accra, index 10, at 167..219 by 308..323, ten rows below the Ghana label.
constexpr fw::LayoutEntry kStaticText2_10[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 10), I(Prop::Left, 167), I(Prop::Top, 308),
    I(Prop::Width, 52), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 88), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 5°33' North\rLongitude: 00°15' West\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Accra•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Monrovia, index 8, 18 high at 86..148 by 306..324. It draws over the part of the Liberia label
// it shares.
constexpr fw::LayoutEntry kStaticText2_8[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 8), I(Prop::Left, 86), I(Prop::Top, 306),
    I(Prop::Width, 62), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 89), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 06°18' North\rLongitude: 10°47' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Monrovia•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Freetown, index 7, with a leading bullet, at 109..171 by 274..292. It overlaps the Sierra Leone
// label's right edge.
constexpr fw::LayoutEntry kStaticText2_7[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 7), I(Prop::Left, 109), I(Prop::Top, 274),
    I(Prop::Width, 62), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 90), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 8°30' North\rLongitude: 13°15' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Freetown"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Conakry, index 6, at 52..114 by 267..285. It covers the Guinea label's left end.
constexpr fw::LayoutEntry kStaticText2_6[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 6), I(Prop::Left, 52), I(Prop::Top, 267),
    I(Prop::Width, 62), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 91), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 9°29' North\rLongitude: 13°49' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Conakry•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Porto-Novo, index 12. This is the only city label whose Text holds a "\r", so it is the only one
// that needs Multiline true and a two-line height (34).
constexpr fw::LayoutEntry kStaticText2_12[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 12), I(Prop::Left, 250), I(Prop::Top, 298),
    I(Prop::Width, 42), I(Prop::Height, 34), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 92), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 06°30' North\rLongitude: 02°47' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Porto-\rNovo"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Lomé, index 11, written without the accent, at 208..247 by 297..312.
constexpr fw::LayoutEntry kStaticText2_11[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 11), I(Prop::Left, 208), I(Prop::Top, 297),
    I(Prop::Width, 39), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 93), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 6°08' North\rLongitude: 01°13' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Lome•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Banjul, index 4, at 97..143 by 234..247, overlapped by SmallCountry 4 (83..115 by 236..246).
constexpr fw::LayoutEntry kStaticText2_4[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 4), I(Prop::Left, 97), I(Prop::Top, 234),
    I(Prop::Width, 46), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 94), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 13°28' North\rLongitude: 06°34' West\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Banjul"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Bissau, index 5, at 94..140 by 247..260, overlapped by SmallCountry 5 (79..108 by 249..264).
constexpr fw::LayoutEntry kStaticText2_5[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 5), I(Prop::Left, 94), I(Prop::Top, 247),
    I(Prop::Width, 46), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 95), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 11°52' North\rLongitude: 15°39' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Bissau"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Brazzaville, index 30, at 298..367 by 396..409, 5 pixels left of Kinshasa.
constexpr fw::LayoutEntry kStaticText2_30[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 30), I(Prop::Left, 298), I(Prop::Top, 396),
    I(Prop::Width, 69), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 96), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 04°15' South\rLongitude: 15°15' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Brazzaville•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Harare, index 39, at 483..527 by 527..547, 20 high. It draws over the top of the Zimbabwe label.
constexpr fw::LayoutEntry kStaticText2_39[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 39), I(Prop::Left, 483), I(Prop::Top, 527),
    I(Prop::Width, 44), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 97), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 17° 49', South. \rLongitude: 31° 04', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Harare•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Parked city slot for index 25. With Left −124 and Width 100, its right edge is at −24, so the
// whole box lies left of x 0, and Visible is false as well. Its Text is "Djibouti", the same as
// the country label, and its HelpTag is empty.
constexpr fw::LayoutEntry kStaticText2_25[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 25), I(Prop::Left, -124), I(Prop::Top, 633),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 98), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Djibouti"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Parked city slot for index 1. Left −100 and Width 50 put its right edge at −50. This is the only
// text entry with Enabled false. Multiline is false in a 34-high box.
constexpr fw::LayoutEntry kStaticText2_1[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 1), I(Prop::Left, -100), I(Prop::Top, 558),
    I(Prop::Width, 50), I(Prop::Height, 34), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 99), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), S(Prop::Text, "Western Sahara"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Moroni, index 49, at 635..685 by 460..479. SmallCountry 49 (631..654 by 463..480) is created
// after it and covers its left end.
constexpr fw::LayoutEntry kStaticText2_49[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 49), I(Prop::Left, 635), I(Prop::Top, 460),
    I(Prop::Width, 50), I(Prop::Height, 19), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 100), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 11°42' South\rLongitude: 43°15' East\r"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "•Moroni"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Comoros, index 49, created right after its capital. The country-before-city order used in the
// main runs is therefore not a rule the table depends on; only the shared index pairs them.
constexpr fw::LayoutEntry kStaticText1_49[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 49), I(Prop::Left, 612), I(Prop::Top, 449),
    I(Prop::Width, 69), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 101), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Comoros"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Seychelles, index 50, with TextAlign 2, at 623..714 by 383..403. "Victoria•" begins 3 rows
// below.
constexpr fw::LayoutEntry kStaticText1_50[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 50), I(Prop::Left, 623), I(Prop::Top, 383),
    I(Prop::Width, 91), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 102), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Seychelles"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Victoria, index 50, at 639..696 by 400..417. SmallCountry 50 starts at the same Top (400).
constexpr fw::LayoutEntry kStaticText2_50[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 50), I(Prop::Left, 639), I(Prop::Top, 400),
    I(Prop::Width, 57), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 103), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 04°37' South\rLongitude: 55°27' East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Victoria•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Reunion, index 51, with TextAlign 2, at 641..709 by 562..580. "Saint Denis•" (544..564) overlaps
// its top two rows.
constexpr fw::LayoutEntry kStaticText1_51[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 51), I(Prop::Left, 641), I(Prop::Top, 562),
    I(Prop::Width, 68), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 104), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Reunion"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Saint Denis, index 51, at 624..695 by 544..564. SmallCountry 51 (679..700 by 550..565) is
// created later and covers its right end.
constexpr fw::LayoutEntry kStaticText2_51[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 51), I(Prop::Left, 624), I(Prop::Top, 544),
    I(Prop::Width, 71), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 105), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true),
    S(Prop::HelpTag, "Latitude: 20° 53', South. \rLongitude: 55° 27', East"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Saint Denis•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Mauritius, index 52, at 642..712 by 521..538. It is created near the end, so it draws above Port
// Louis, the first control created.
constexpr fw::LayoutEntry kStaticText1_52[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 52), I(Prop::Left, 642), I(Prop::Top, 521),
    I(Prop::Width, 70), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 106), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Mauritius"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Las Palmas, index 53, at 8..92 by 92..109, under the Canary Islands label.
constexpr fw::LayoutEntry kStaticText2_53[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 53), I(Prop::Left, 8), I(Prop::Top, 92),
    I(Prop::Width, 84), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 107), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 28°06' North\rLongitude: 15°25' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Las Palmas•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Canary Islands, index 53, 122 wide (3..125 by 69..89), the widest single-line country box.
constexpr fw::LayoutEntry kStaticText1_53[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 53), I(Prop::Left, 3), I(Prop::Top, 69),
    I(Prop::Width, 122), I(Prop::Height, 20), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 108), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Canary Islands"), I(Prop::TextAlign, 2),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// First small-country box: empty Text, Name "SmallCountry", and an Index equal to the country
// index it sits by (53, Canary Islands). Its kControls record uses "TinyCountry" and 12.0. The box
// 46..120 by 87..109 overlaps both the Las Palmas and the Canary Islands labels; it is created
// after them, so it is the top control there.
constexpr fw::LayoutEntry kSmallCountry_53[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 53), I(Prop::Left, 46), I(Prop::Top, 87),
    I(Prop::Width, 74), I(Prop::Height, 22), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 109), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 4, Gambia, only 32 by 10 (83..115 by 236..246), the smallest here. It covers
// part of the Banjul label.
constexpr fw::LayoutEntry kSmallCountry_4[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 4), I(Prop::Left, 83), I(Prop::Top, 236),
    I(Prop::Width, 32), I(Prop::Height, 10), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 110), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 5, Guinea-Bissau: 79..108 by 249..264, over the Bissau label.
constexpr fw::LayoutEntry kSmallCountry_5[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 5), I(Prop::Left, 79), I(Prop::Top, 249),
    I(Prop::Width, 29), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 111), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 11, Togo: a 14 by 48 strip at 236..250 by 260..308, crossing the Togo label
// (274..293) and reaching up into Benin's.
constexpr fw::LayoutEntry kSmallCountry_11[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 11), I(Prop::Left, 236), I(Prop::Top, 260),
    I(Prop::Width, 14), I(Prop::Height, 48), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 112), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 31, Equatorial Guinea: 320..341 by 344..358, over the right end of that
// country's label.
constexpr fw::LayoutEntry kSmallCountry_31[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 31), I(Prop::Left, 320), I(Prop::Top, 344),
    I(Prop::Width, 21), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 113), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 47, Swaziland: 508..532 by 602..620, between the Mbabane label (ending at
// 518) and the Swaziland label (starting at 523).
constexpr fw::LayoutEntry kSmallCountry_47[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 47), I(Prop::Left, 508), I(Prop::Top, 602),
    I(Prop::Width, 24), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 114), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 44, Burundi: 501..522 by 395..410, over the left end of Bujumbura.
constexpr fw::LayoutEntry kSmallCountry_44[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 44), I(Prop::Left, 501), I(Prop::Top, 395),
    I(Prop::Width, 21), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 115), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 45, Rwanda: 501..522 by 376..391. It is 19 rows above the Burundi box, with
// the same Left and size.
constexpr fw::LayoutEntry kSmallCountry_45[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 45), I(Prop::Left, 501), I(Prop::Top, 376),
    I(Prop::Width, 21), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 116), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for Djibouti, index 25. Unlike the others it is named "KingSmallCountry", and its
// kControls record uses "KingTinyCountry". Code that looks controls up by either name treats it
// apart from the SmallCountry set. Box 615..643 by 247..270.
constexpr fw::LayoutEntry kKingSmallCountry_25[] = {
    S(Prop::Name, "KingSmallCountry"), I(Prop::Index, 25), I(Prop::Left, 615), I(Prop::Top, 247),
    I(Prop::Width, 28), I(Prop::Height, 23), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 117), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 50, Seychelles: 48 by 60 (657..705 by 400..460), the largest small-country
// box. It overlaps the Victoria label.
constexpr fw::LayoutEntry kSmallCountry_50[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 50), I(Prop::Left, 657), I(Prop::Top, 400),
    I(Prop::Width, 48), I(Prop::Height, 60), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 118), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 49, Comoros: 631..654 by 463..480, over the left end of Moroni.
constexpr fw::LayoutEntry kSmallCountry_49[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 49), I(Prop::Left, 631), I(Prop::Top, 463),
    I(Prop::Width, 23), I(Prop::Height, 17), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 119), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 52, Mauritius: starts at x 700, over the right ends of the Mauritius and
// Port Louis labels.
constexpr fw::LayoutEntry kSmallCountry_52[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 52), I(Prop::Left, 700), I(Prop::Top, 532),
    I(Prop::Width, 21), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 120), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 51, Reunion: 679..700 by 550..565, over the right end of Saint Denis.
constexpr fw::LayoutEntry kSmallCountry_51[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 51), I(Prop::Left, 679), I(Prop::Top, 550),
    I(Prop::Width, 21), I(Prop::Height, 15), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 121), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Single control (fw::kNoIndex) at the bottom-left: 10..221 by 653..688, reaching the window's
// bottom edge. It starts hidden, in grey (156) text and the "System" font; every other text entry
// uses "Lucida Grande".
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 10), I(Prop::Top, 653),
    I(Prop::Width, 211), I(Prop::Height, 35), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 122), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Made with Geomirra"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 156, 156, 156), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Cape Verde, index 54, at x 1, the leftmost visible country label, created after the Watermark.
constexpr fw::LayoutEntry kStaticText1_54[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, 54), I(Prop::Left, 1), I(Prop::Top, 182),
    I(Prop::Width, 88), I(Prop::Height, 14), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 123), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, "Cape Verde"), I(Prop::TextAlign, 0),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Praia, index 54. Left −2 puts its first two columns outside the window, but it stays Visible,
// unlike the two parked labels, which are hidden and wholly off-window. Right edge −2 + 34 = 32.
constexpr fw::LayoutEntry kStaticText2_54[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, 54), I(Prop::Left, -2), I(Prop::Top, 221),
    I(Prop::Width, 34), I(Prop::Height, 13), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 124), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, "Latitude: 14°55' North\rLongitude: 23°31' West"),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Praia•"),
    I(Prop::TextAlign, 2), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, false), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Small box for index 54, Cape Verde: 3..45 by 203..232. It sits between the Cape Verde label
// (bottom 196) and the Praia label (top 221), which it covers.
constexpr fw::LayoutEntry kSmallCountry_54[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 54), I(Prop::Left, 3), I(Prop::Top, 203),
    I(Prop::Width, 42), I(Prop::Height, 29), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 125), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small box for index 38, Lesotho: 477..501 by 630..648, ending one pixel before the Lesotho label
// and covering the end of Maseru.
constexpr fw::LayoutEntry kSmallCountry_38[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 38), I(Prop::Left, 477), I(Prop::Top, 630),
    I(Prop::Width, 24), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabPanelIndex, 0),
    I(Prop::TabIndex, 126), B(Prop::TabStop, true), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Text, ""), I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0),
    B(Prop::Multiline, false), B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The toolbar entry carries only name, index, geometry (19..103 by 614..644), Visible, Enabled,
// parent and TabPanelIndex. It has no TabIndex, so it sits outside the running TabIndex count.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    S(Prop::Name, "MainToolbar1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 19),
    I(Prop::Top, 614), I(Prop::Width, 84), I(Prop::Height, 30), B(Prop::Visible, true),
    B(Prop::Enabled, true), S(Prop::InitialParent, ""), I(Prop::TabPanelIndex, 0),
};

// Hidden grey panel at 565..706 by 18..41, with the same fill and oval as RoundRectangle1. It lies
// inside the LinkToMidEast box (559..706 by 10..48), with the same right edge. It is created just
// before that box, so it stacks beneath it.
constexpr fw::LayoutEntry kRoundRectangle2[] = {
    S(Prop::Name, "RoundRectangle2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 565),
    I(Prop::Top, 18), I(Prop::Width, 141), I(Prop::Height, 23), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 127), I(Prop::TabPanelIndex, 0), B(Prop::Visible, false),
    S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    C(Prop::FillColor, 166, 166, 166), I(Prop::BorderWidth, 0), C(Prop::BorderColor, 0, 0, 0),
    I(Prop::OvalWidth, 16), I(Prop::OvalHeight, 16), S(Prop::InitialParent, ""),
};

// The last control created, so it is the top of the stack. It is the only entry with both Bold and
// Italic true, and its TabIndex of 128 ends the count. Its box covers RoundRectangle2 on every
// side except the right, where both end at x 706.
constexpr fw::LayoutEntry kLinkToMidEast[] = {
    S(Prop::Name, "LinkToMidEast"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 559),
    I(Prop::Top, 10), I(Prop::Width, 147), I(Prop::Height, 38), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabPanelIndex, 0), I(Prop::TabIndex, 128), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "The Middle East"),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "Lucida Grande"),
    B(Prop::Bold, true), B(Prop::Italic, true), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The creation list: each record gives a control kind, a string that differs from the entry's Name
// ("StaticTextCountry" for StaticText1, "StaticTextCity" for StaticText2, "TinyCountry" for
// SmallCountry), a number, and the entry array. The number is 0.0 on exactly the RoundRectangle,
// Line and Toolbar records and at least 10.0 on every StaticText. Order here is creation and
// stacking order: a parent (RoundRectangle1, the Yamoussoukro label) must come before the entry
// naming it, and moving a record changes which overlapping box draws on top.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_52},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_17},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_22},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_15},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_0},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_14},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_18},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_21},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_23},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_26},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_27},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_28},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_43},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_46},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_29},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_48},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_33},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_34},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_36},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_37},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_39},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_40},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_41},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_20},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_19},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_2},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_1},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_9},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_13},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_10},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_6},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_8},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_7},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_3},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_35},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_32},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_31},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_30},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_11},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_12},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_42},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_44},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_45},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_16},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_24},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_25},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_47},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_4},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_35},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_41},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_37},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_38},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_38},
    {fw::ControlKind::StaticText, "StaticTextCity", 10.0, kStaticText2_47},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_36},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_34},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_33},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_40},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_42},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_43},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_26},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_29},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_28},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_27},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_46},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_44},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_45},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_48},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_20},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_32},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_31},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_19},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_21},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_23},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_24},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_18},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_22},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_17},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_16},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_15},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_0},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_14},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_13},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_9},
    {fw::ControlKind::Line, "Line", 0.0, kLine2},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_3},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_10},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_8},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_7},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_6},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_12},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_11},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_4},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_5},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_30},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_39},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_25},
    {fw::ControlKind::StaticText, "StaticTextCity", 12.0, kStaticText2_1},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_49},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_49},
    {fw::ControlKind::StaticText, "StaticTextCountry", 13.0, kStaticText1_50},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_50},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_51},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_51},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_52},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_53},
    {fw::ControlKind::StaticText, "StaticTextCountry", 12.0, kStaticText1_53},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_53},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_4},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_5},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_11},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_31},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_47},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_44},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_45},
    {fw::ControlKind::StaticText, "KingTinyCountry", 12.0, kKingSmallCountry_25},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_50},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_49},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_52},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_51},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kWatermark},
    {fw::ControlKind::StaticText, "StaticTextCountry", 11.0, kStaticText1_54},
    {fw::ControlKind::StaticText, "StaticTextCity", 11.0, kStaticText2_54},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_54},
    {fw::ControlKind::StaticText, "TinyCountry", 12.0, kSmallCountry_38},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle2},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kLinkToMidEast},
};

}  // namespace

// constinit makes the compiler reject any initializer that is not a constant, so every array and
// helper call above must stay constant-evaluable. The arrays have internal linkage in the unnamed
// namespace, and this object is their only link to the rest of the program.
constinit const fw::WindowLayout layouts::Africa = {kWindow, kControls};
