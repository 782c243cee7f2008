// Physical map of North America: the window's record, then one record per control
// in creation order, which is also the stacking order (lowest first).

#include "windows/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Describes one window entirely as constant data. kWindow holds the window's own properties, and
// each other array holds one control's properties as a flat list of tagged entries built with I,
// B, C or S. Each kStaticTextGeo_N array is one white label with the class string TerrainText. The
// remaining arrays are a hidden rounded rectangle, a hidden text control nested inside it, a
// hidden watermark label and a toolbar. kControls gives every control array a kind, a class string
// and a number, and the exported NorthAmericaGeoWindow joins kControls with kWindow.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 1024), I(Prop::Height, 557), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000), I(Prop::Frame, 0),
    B(Prop::Composite, true), B(Prop::HasBackColor, false), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Title, "North America - Physical"), B(Prop::Visible, true), B(Prop::FullScreen, false),
    B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true), B(Prop::Resizeable, false),
    B(Prop::LiveResize, false), B(Prop::MaximizeButton, false), B(Prop::MinimizeButton, true),
    I(Prop::MacProcID, 0),
};

// This is the first control created. Its Index is 9, but its TabIndex is 0. The array suffix
// follows Index, while TabIndex follows the record's position in kControls, so the two numberings
// differ throughout the file. The box runs from x 663 to 799 (663 + 136) and from y 212 to 229
// (212 + 17).
constexpr fw::LayoutEntry kStaticTextGeo_9[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Hudson Bay"),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 17), I(Prop::Width, 136), I(Prop::Top, 212), I(Prop::Left, 663),
    I(Prop::Index, 9), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Every kStaticTextGeo_N record uses the Name StaticTextGeo and is told apart only by Index, which
// is 14 here. The box spans x 893 to 1016 (893 + 123) and y 203 to 228. This record and the next
// are the only two in the file with TextAlign 2.
constexpr fw::LayoutEntry kStaticTextGeo_14[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Labrador Sea"),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 123), I(Prop::Top, 203), I(Prop::Left, 893),
    I(Prop::Index, 14), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Height 31 is taller than most single-line labels here, which are 17 to 20 pixels, yet Multiline
// stays false. The box covers y 117 to 148, above the Labrador Sea label at y 203, and its right
// edge is 874 + 129 = 1003.
constexpr fw::LayoutEntry kStaticTextGeo_13[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 2), S(Prop::Text, "Davis Strait"),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 31), I(Prop::Width, 129), I(Prop::Top, 117), I(Prop::Left, 874),
    I(Prop::Index, 13), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// It has the same Left (791), Width (131) and Height (20) as the Baffin Island record. The two
// labels therefore form one 131-pixel column: this one covers y 75 to 95 and Baffin Island covers
// y 148 to 168.
constexpr fw::LayoutEntry kStaticTextGeo_11[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Baffin Bay"),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 131), I(Prop::Top, 75), I(Prop::Left, 791),
    I(Prop::Index, 11), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Width 119 and Height 29 match the Brooks Range record exactly. This box spans x 212 to 331 and y
// 111 to 140. Index 2 sits at TabIndex 4.
constexpr fw::LayoutEntry kStaticTextGeo_2[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Beaufort Sea"),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 29), I(Prop::Width, 119), I(Prop::Top, 111), I(Prop::Left, 212),
    I(Prop::Index, 2), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// At 33 pixels, this is the tallest label here that keeps Multiline false. Its box, x 144 to 264
// and y 241 to 274, starts 31 pixels below the Alaska Range label, which ends at y 210.
constexpr fw::LayoutEntry kStaticTextGeo_3[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Gulf of Alaska"),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 33), I(Prop::Width, 120), I(Prop::Top, 241), I(Prop::Left, 144),
    I(Prop::Index, 3), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the first of four labels sized 148 by 20; Rocky Mountains, Great Plains and Gulf of
// California use the same box size. It spans x 117 to 265 and y 400 to 420.
constexpr fw::LayoutEntry kStaticTextGeo_4[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "North Pacific Ocean"),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 148), I(Prop::Top, 400), I(Prop::Left, 117),
    I(Prop::Index, 4), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Width 173 matches the Victoria Island record. Its top at 397 is 3 pixels above the North Pacific
// Ocean label's top at 400, so the two ocean labels sit on nearly one line at opposite sides of
// the window.
constexpr fw::LayoutEntry kStaticTextGeo_15[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "North Atlantic Ocean"),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 173), I(Prop::Top, 397), I(Prop::Left, 855),
    I(Prop::Index, 15), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// TabIndex values rise with position in kControls, not with position on screen. As a result,
// neighbouring tab values land on labels far apart: TabIndex 7 is at x 855, this TabIndex 8 is at
// x 791, and TabIndex 9 is at x 416.
constexpr fw::LayoutEntry kStaticTextGeo_12[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Baffin Island"),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 131), I(Prop::Top, 148), I(Prop::Left, 791),
    I(Prop::Index, 12), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 416 to 564 and y 336 to 356. It shares x 559 to 564 with the Great Plains label,
// but the vertical ranges do not meet, because Great Plains starts at y 412.
constexpr fw::LayoutEntry kStaticTextGeo_7[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Rocky Mountains"),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 148), I(Prop::Top, 336), I(Prop::Left, 416),
    I(Prop::Index, 7), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 559 to 707 and ends at y 432. That is 8 pixels above the Appalachian Mountains
// label at y 440.
constexpr fw::LayoutEntry kStaticTextGeo_10[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Great Plains"),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 148), I(Prop::Top, 412), I(Prop::Left, 559),
    I(Prop::Index, 10), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The box spans x 458 to 631 and y 110 to 135. It starts 9 pixels right of the Banks Island label,
// which ends at x 449.
constexpr fw::LayoutEntry kStaticTextGeo_6[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Victoria Island"),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 25), I(Prop::Width, 173), I(Prop::Top, 110), I(Prop::Left, 458),
    I(Prop::Index, 6), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// At 179 pixels this is the widest terrain label, and it carries the longest Text string in the
// file. It spans x 748 to 927 and y 440 to 460.
constexpr fw::LayoutEntry kStaticTextGeo_16[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0),
    S(Prop::Text, "Appalachian Mountains"), I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 0),
    B(Prop::LockBottom, false), B(Prop::LockRight, false), B(Prop::LockTop, false),
    B(Prop::LockLeft, false), I(Prop::Height, 20), I(Prop::Width, 179), I(Prop::Top, 440),
    I(Prop::Left, 748), I(Prop::Index, 16), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the narrowest label here at 65 pixels, and the only label created before the rectangle
// that sets Multiline true. Its 33-pixel height spans y 87 to 120, and it covers x 384 to 449.
constexpr fw::LayoutEntry kStaticTextGeo_5[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Banks Island"),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 33), I(Prop::Width, 65), I(Prop::Top, 87), I(Prop::Left, 384),
    I(Prop::Index, 5), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 0 belongs to the fifteenth control created (TabIndex 14). The box spans x 52 to 171 and y
// 125 to 154, above the Alaska Range label at y 181.
constexpr fw::LayoutEntry kStaticTextGeo_0[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Brooks Range"),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 29), I(Prop::Width, 119), I(Prop::Top, 125), I(Prop::Left, 52),
    I(Prop::Index, 0), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// Index 1 sits at TabIndex 15. The box spans x 120 to 265 and y 181 to 210.
constexpr fw::LayoutEntry kStaticTextGeo_1[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Alaska Range"),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 29), I(Prop::Width, 145), I(Prop::Top, 181), I(Prop::Left, 120),
    I(Prop::Index, 1), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the last of the seventeen labels created before the rectangle, so everything after it in
// kControls stacks above these labels. It is also the lowest label on screen, spanning x 412 to
// 560 and y 481 to 501.
constexpr fw::LayoutEntry kStaticTextGeo_8[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Gulf of California"),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 148), I(Prop::Top, 481), I(Prop::Left, 412),
    I(Prop::Index, 8), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The rectangle starts hidden, with a 166 gray fill, BorderWidth 0 and 16-by-16 corner ovals. It
// spans x 33 to 331 and y 475 to 531, and its Name is the value the next record uses as
// InitialParent. Index is fw::kNoIndex; every control in this file with that Index has a Name that
// no other record shares.
constexpr fw::LayoutEntry kRoundRectangle1[] = {
    S(Prop::InitialParent, ""), I(Prop::OvalHeight, 16), I(Prop::OvalWidth, 16),
    C(Prop::BorderColor, 0, 0, 0), I(Prop::BorderWidth, 0), C(Prop::FillColor, 166, 166, 166),
    B(Prop::Enabled, true), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 56), I(Prop::Width, 298), I(Prop::Top, 475), I(Prop::Left, 33),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "RoundRectangle1"), I(Prop::TabIndex, 17),
    B(Prop::TabStop, true),
};

// InitialParent names RoundRectangle1, and this control sits inside that rectangle with insets of
// 6 left (39 − 33), 4 right (331 − 327), 9 top (484 − 475) and 7 bottom (531 − 524). It starts
// hidden and its Text is empty. Its TabIndex 0 repeats the first label's value; it is the only
// record here that names a parent.
constexpr fw::LayoutEntry kAlexTheAsker[] = {
    S(Prop::InitialParent, "RoundRectangle1"), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, ""),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 40), I(Prop::Width, 288), I(Prop::Top, 484), I(Prop::Left, 39),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "AlexTheAsker"), B(Prop::TabStop, true),
};

// This is a hidden gray (132) label in the top-left corner, spanning x 10 to 237 and y 7 to 37.
// Its kControls entry uses 14.0, where the terrain labels use 12.0 and the nested text uses 16.0.
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "System"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, false), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 132, 132, 132), I(Prop::TextAlign, 0), S(Prop::Text, "Made with Geomirra™"),
    I(Prop::TabIndex, 18), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 30), I(Prop::Width, 227), I(Prop::Top, 7), I(Prop::Left, 10),
    I(Prop::Index, fw::kNoIndex), S(Prop::Name, "Watermark"), B(Prop::TabStop, true),
};

// This label and the next two are created after the watermark, so they stack above it. Their Index
// values (17 to 19) and TabIndex values (19 to 21) continue from the earlier records. This one is
// multiline, 99 by 38, at x 686 to 785 and y 340 to 378.
constexpr fw::LayoutEntry kStaticTextGeo_17[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "The Great Lakes"),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 38), I(Prop::Width, 99), I(Prop::Top, 340), I(Prop::Left, 686),
    I(Prop::Index, 17), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// The label is single-line and shares the 119 width of the Beaufort Sea and Brooks Range records.
// It spans x 792 to 911 and y 289 to 309.
constexpr fw::LayoutEntry kStaticTextGeo_18[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 0), S(Prop::Text, "Canadian Shield"),
    I(Prop::TabIndex, 20), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 20), I(Prop::Width, 119), I(Prop::Top, 289), I(Prop::Left, 792),
    I(Prop::Index, 18), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// It uses the same 99-by-38 multiline box and TextAlign 1 as The Great Lakes record, placed at x
// 564 to 663 and y 271 to 309. The two lake labels differ only in text, position, Index and
// TabIndex.
constexpr fw::LayoutEntry kStaticTextGeo_19[] = {
    S(Prop::InitialParent, ""), S(Prop::DataField, ""), S(Prop::DataSource, ""),
    B(Prop::Underline, false), B(Prop::Italic, false), B(Prop::Bold, false),
    S(Prop::TextFont, "Default"), B(Prop::AutoDeactivate, true), S(Prop::HelpTag, ""),
    B(Prop::Visible, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    C(Prop::TextColor, 255, 255, 255), I(Prop::TextAlign, 1), S(Prop::Text, "Lake Winnipeg"),
    I(Prop::TabIndex, 21), I(Prop::TabPanelIndex, 0), B(Prop::LockBottom, false),
    B(Prop::LockRight, false), B(Prop::LockTop, false), B(Prop::LockLeft, false),
    I(Prop::Height, 38), I(Prop::Width, 99), I(Prop::Top, 271), I(Prop::Left, 564),
    I(Prop::Index, 19), S(Prop::Name, "StaticTextGeo"), B(Prop::TabStop, true),
};

// This is the only control record here with no lock flags, text or colors. It is created last and
// holds the highest tab value, TabIndex 22.
constexpr fw::LayoutEntry kMainToolbar1[] = {
    I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""), B(Prop::Enabled, true),
    B(Prop::Visible, true), I(Prop::Height, 30), I(Prop::Width, 84), I(Prop::Top, 614),
    I(Prop::Left, 19), I(Prop::Index, fw::kNoIndex), S(Prop::Name, "MainToolbar1"),
    I(Prop::TabIndex, 22), B(Prop::TabStop, true),
};

// Each entry joins a control kind, a class string and a number with one of the property arrays
// above. Every StaticTextGeo record uses kind StaticText, class string TerrainText and 12.0, while
// the RoundRectangle and Toolbar records use 0.0. The nested text record comes directly after its
// parent RoundRectangle1.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_9},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_14},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_13},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_11},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_2},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_3},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_4},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_15},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_12},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_7},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_10},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_6},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_16},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_5},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_0},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_1},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_8},
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0.0, kRoundRectangle1},
    {fw::ControlKind::StaticText, "StaticText", 16.0, kAlexTheAsker},
    {fw::ControlKind::StaticText, "StaticText", 14.0, kWatermark},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_17},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_18},
    {fw::ControlKind::StaticText, "TerrainText", 12.0, kStaticTextGeo_19},
    {fw::ControlKind::Toolbar, "MainToolbar", 0.0, kMainToolbar1},
};

}  // namespace

// constinit makes the compiler reject this definition unless it is constant-initialized, so
// kWindow, kControls and every array they point to must stay constexpr. The anonymous namespace
// keeps those arrays local to this file, leaving this the only name the file exports.
constinit const fw::WindowLayout layouts::NorthAmericaGeoWindow = {kWindow, kControls};
