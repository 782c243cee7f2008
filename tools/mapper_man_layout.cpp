// The map-position capture window: a tab panel of four pages, its fields, buttons and
// check boxes, and the timer that mirrors the label guards. Generated data, in creation
// order.

#include "tools/mapper_man_layout.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// The window's own settings: 380 by 320, resizeable between a minimum of 64 and a maximum of 32000
// on each side, titled "MapperMan" like the class. Layout() applies this list through
// ApplyWindowRecord. The tab panel below, at 20,14 with a size of 340 by 292, ends at x 360 and y
// 306, leaving 20 and 14 of window around it.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 380), I(Prop::Height, 320), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 3), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "MapperMan"), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, true), B(Prop::LiveResize, false), B(Prop::MaximizeButton, true),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// The panel holding every other visible control. Its four tab names are separated by '\r' in
// TabDefinition: Clicker, New Map, Littles, Categories. Its Value starts at 0, the first tab, but
// Event_Open sets it to 3, the Categories tab. The other controls name it as InitialParent and
// pick a page with TabPanelIndex 1 to 4, in the same order as the tabs (EditField4, which
// CategorySetup fills, has 4).
constexpr fw::LayoutEntry kTabPanel1[] = {
    S(Prop::Name, "TabPanel1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 20),
    I(Prop::Top, 14), I(Prop::Width, 340), I(Prop::Height, 292), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::TabDefinition, "Clicker\rNew Map\rLittles\rCategories"), B(Prop::SmallTabs, false),
    I(Prop::Value, 0), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// "Clicked:" label on the Clicker page, at the same top (93) as ClickingFiled, to which it is the
// caption. This is a single label with Index fw::kNoIndex. The StaticText1 labels NewEverything
// reads belong to the Brazil window and are looked up there by index.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 51),
    I(Prop::Top, 93), I(Prop::Width, 53), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Clicked:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// "Looking for:" label on the Clicker page, two above LookingField's top (61 against 59). It ends
// at x 104, five before the field starts at 109.
constexpr fw::LayoutEntry kStaticText2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 30),
    I(Prop::Top, 61), I(Prop::Width, 74), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Looking for:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Single-line field where Write puts the looked-for colour as "r,g,b". Its Name must stay
// "LookingField", because the LookingField() accessor finds it by that name.
constexpr fw::LayoutEntry kLookingField[] = {
    S(Prop::Name, "LookingField"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 109),
    I(Prop::Top, 59), I(Prop::Width, 97), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Single-line field where Write puts the click position as "x,y". The name is spelled
// "ClickingFiled" here and in the accessor, and the two must match for Find to return it.
constexpr fw::LayoutEntry kClickingFiled[] = {
    S(Prop::Name, "ClickingFiled"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 109),
    I(Prop::Top, 93), I(Prop::Width, 97), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Swatch that Write fills with the looked-for colour, placed at x 211, just right of LookingField,
// which ends at 109 + 97 = 206. It takes no focus and no tabs.
constexpr fw::LayoutEntry kLookingCanvas[] = {
    S(Prop::Name, "LookingCanvas"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 211),
    I(Prop::Top, 58), I(Prop::Width, 49), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::UseFocusRing, true),
    B(Prop::AcceptFocus, false), B(Prop::AcceptTabs, false), B(Prop::EraseBackground, true),
};

// Swatch that Write fills with the clicked colour; same size and column as LookingCanvas, one row
// lower at top 91.
constexpr fw::LayoutEntry kClickedCanvas[] = {
    S(Prop::Name, "ClickedCanvas"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 211),
    I(Prop::Top, 91), I(Prop::Width, 49), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 5), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::UseFocusRing, true),
    B(Prop::AcceptFocus, false), B(Prop::AcceptTabs, false), B(Prop::EraseBackground, true),
};

// Multiline field on the Clicker page, 230 by 114, under the probe rows. The EditField3() accessor
// finds it by name; none of the methods shown writes to it.
constexpr fw::LayoutEntry kEditField3[] = {
    S(Prop::Name, "EditField3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 63),
    I(Prop::Top, 141), I(Prop::Width, 230), I(Prop::Height, 114), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 6), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Check box on the Littles page captioned "Little (text)". Once BevelButton1 starts Timer1, each
// timer action sets its value from app().Little. It starts unchecked.
constexpr fw::LayoutEntry kLittleBox[] = {
    S(Prop::Name, "LittleBox"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 91),
    I(Prop::Top, 126), I(Prop::Width, 108), I(Prop::Height, 19), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 7), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Little (text)"),
    B(Prop::Value, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Check box on the Littles page captioned "Super Little (pad)", mirrored from app().superLittle by
// the timer. It ends at x 91 + 135 = 226, so BevelButton1 at 227 sits right against it.
constexpr fw::LayoutEntry kSuprLittleBox[] = {
    S(Prop::Name, "SuprLittleBox"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 91),
    I(Prop::Top, 158), I(Prop::Width, 135), I(Prop::Height, 21), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 8), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Caption, "Super Little (pad)"), B(Prop::Value, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Small 24 by 22 button with no caption on the Littles page. BindControl binds its name to
// BevelButton1_Action, which switches Timer1 to mode 2 and enables it. The Name must stay
// "BevelButton1" for that binding.
constexpr fw::LayoutEntry kBevelButton1[] = {
    S(Prop::Name, "BevelButton1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 227),
    I(Prop::Top, 158), I(Prop::Width, 24), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 9), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, ""),
    I(Prop::ButtonType, 0), I(Prop::Bevel, 5), I(Prop::CaptionAlign, 3),
    I(Prop::CaptionPlacement, 1), I(Prop::CaptionDelta, 0), I(Prop::IconAlign, 0),
    I(Prop::IconDX, 0), I(Prop::IconDY, 0), I(Prop::HasMenu, 0), I(Prop::MenuValue, 0),
    B(Prop::Value, false), B(Prop::AcceptFocus, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// "Copy All" on the New Map page. It is bound by name to PushButton1_Action, which puts the four
// captured strings on the clipboard with blank lines between them.
constexpr fw::LayoutEntry kPushButton1[] = {
    S(Prop::Name, "PushButton1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 73),
    I(Prop::Top, 64), I(Prop::Width, 69), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 10), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Copy All"),
    B(Prop::Default, false), B(Prop::Cancel, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// "Reset All" on the New Map page. It is bound by name to PushButton2_Action, which empties the
// captured strings, EditField1 and NextText and sets the counter back to -1.
constexpr fw::LayoutEntry kPushButton2[] = {
    S(Prop::Name, "PushButton2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 198),
    I(Prop::Top, 64), I(Prop::Width, 83), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Reset All"),
    B(Prop::Default, false), B(Prop::Cancel, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Multiline field on the New Map page that NewEverything rebuilds after each capture and
// WaterClick appends to. It ends at y 144 + 109 = 253, just above NextText at 256.
constexpr fw::LayoutEntry kEditField1[] = {
    S(Prop::Name, "EditField1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 62),
    I(Prop::Top, 144), I(Prop::Width, 228), I(Prop::Height, 109), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Italic line under EditField1. NewEverything sets it to "Next click <label>" for the next place,
// or to "Completed!" after the last one. It starts empty.
constexpr fw::LayoutEntry kNextText[] = {
    S(Prop::Name, "NextText"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 62),
    I(Prop::Top, 256), I(Prop::Width, 228), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, true),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// "Countries" check box on the New Map page, checked from the start (Value true, State 1). While
// checked, NewEverything appends a name line to Countries.
constexpr fw::LayoutEntry kCheckBox1[] = {
    S(Prop::Name, "CheckBox1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 39),
    I(Prop::Top, 96), I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Countries"),
    B(Prop::Value, true), I(Prop::State, 1), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "Cities" check box, checked from the start. While checked, each capture appends the capital
// label, with its first dot removed, to Cities.
constexpr fw::LayoutEntry kCheckBox2[] = {
    S(Prop::Name, "CheckBox2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 128),
    I(Prop::Top, 96), I(Prop::Width, 56), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Cities"),
    B(Prop::Value, true), I(Prop::State, 1), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "Dots" check box, checked from the start. While checked, each capture appends 1 or 2 to Dots,
// depending on whether the capital label begins with the dot.
constexpr fw::LayoutEntry kCheckBox3[] = {
    S(Prop::Name, "CheckBox3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 196),
    I(Prop::Top, 96), I(Prop::Width, 49), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 16), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Dots"),
    B(Prop::Value, true), I(Prop::State, 1), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// "Colors" check box, checked from the start. While checked, each capture appends the click
// position as a pixel line to Colors. The four boxes sit in one row at top 96.
constexpr fw::LayoutEntry kCheckBox4[] = {
    S(Prop::Name, "CheckBox4"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 259),
    I(Prop::Top, 96), I(Prop::Width, 56), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 17), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Colors"),
    B(Prop::Value, true), I(Prop::State, 1), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// Text beside LookingCanvas (x 263 against the canvas end at 211 + 49 = 260). It shows its design
// text "123123123" until the first Write sets it to the looked-for "r,g,b".
constexpr fw::LayoutEntry kRGBLooking[] = {
    S(Prop::Name, "RGBLooking"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 263),
    I(Prop::Top, 58), I(Prop::Width, 86), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 18), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "123123123"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Text beside ClickedCanvas, the twin of RGBLooking one row lower. Write sets it to the clicked
// colour's "r,g,b".
constexpr fw::LayoutEntry kRGBClicked[] = {
    S(Prop::Name, "RGBClicked"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 263),
    I(Prop::Top, 91), I(Prop::Width, 86), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "123123123"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Multiline list on the Categories page, 294 by 137. CategorySetup fills it with one place name
// per line, and Codify reads it back, splitting on any line ending.
constexpr fw::LayoutEntry kEditField4[] = {
    S(Prop::Name, "EditField4"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 43),
    I(Prop::Top, 58), I(Prop::Width, 294), I(Prop::Height, 137), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 20), I(Prop::TabPanelIndex, 4), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// "Codify" on the Categories page, under the list at top 238. It is bound by name to
// PushButton3_Action, which matches the listed names to place indices and writes the result into
// EditField5.
constexpr fw::LayoutEntry kPushButton3[] = {
    S(Prop::Name, "PushButton3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 43),
    I(Prop::Top, 238), I(Prop::Width, 80), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 21), I(Prop::TabPanelIndex, 4), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Codify"),
    B(Prop::Default, false), B(Prop::Cancel, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Multiline field at 145,237 where Codify writes the categoryNames and categoryNumbers lines. It
// is 53 high, room for those two lines.
constexpr fw::LayoutEntry kEditField5[] = {
    S(Prop::Name, "EditField5"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 145),
    I(Prop::Top, 237), I(Prop::Width, 192), I(Prop::Height, 53), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 22), I(Prop::TabPanelIndex, 4), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, true),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Single-line field for the category name, which Codify puts, after a blank, inside the quotes of
// the categoryNames line. The accessor's lower-case name "categoryNameField" must match this Name
// exactly.
constexpr fw::LayoutEntry kCategoryNameField[] = {
    S(Prop::Name, "categoryNameField"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 145),
    I(Prop::Top, 203), I(Prop::Width, 192), I(Prop::Height, 22), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 23), I(Prop::TabPanelIndex, 4), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::Multiline, false),
    B(Prop::Border, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, true), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    S(Prop::Text, ""), S(Prop::Format, ""), S(Prop::Mask, ""), B(Prop::ReadOnly, false),
    I(Prop::LimitText, 0), B(Prop::AcceptTabs, false), I(Prop::Alignment, 0),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// "Category Name:" caption at the same top (203) as categoryNameField. It is 100 wide from x 37,
// ending at 137, eight before the field at 145.
constexpr fw::LayoutEntry kStaticText3[] = {
    S(Prop::Name, "StaticText3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 37),
    I(Prop::Top, 203), I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 24), I(Prop::TabPanelIndex, 4), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Category Name:"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Timer with no page or position. It starts in mode 0 with period 100; BevelButton1_Action changes
// the mode to 2 and enables it.
constexpr fw::LayoutEntry kTimer1[] = {
    S(Prop::Name, "Timer1"), I(Prop::Index, fw::kNoIndex), I(Prop::Mode, 0),
    I(Prop::Period, 100),
};

// Controls in creation order, which CreateControls hands to CreateControlsFrom. TabPanel1 comes
// first, and every later entry except Timer1 names it as InitialParent. Each row pairs a control
// kind and kind name with one of the property lists above. The number column varies: 12.0 for
// most, 10.0 for the two RGB texts, 11.0 for EditField4 and EditField5, and 0.0 for the canvases,
// PushButton3, the category field, StaticText3 and the timer. TabIndex rises in this same order
// from 0 to 24.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::TabPanel, "TabPanel", 12.0, kTabPanel1},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kStaticText1},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kStaticText2},
    {fw::ControlKind::EditField, "EditField", 12.0, kLookingField},
    {fw::ControlKind::EditField, "EditField", 12.0, kClickingFiled},
    {fw::ControlKind::Canvas, "Canvas", 0.0, kLookingCanvas},
    {fw::ControlKind::Canvas, "Canvas", 0.0, kClickedCanvas},
    {fw::ControlKind::EditField, "EditField", 12.0, kEditField3},
    {fw::ControlKind::CheckBox, "CheckBox", 12.0, kLittleBox},
    {fw::ControlKind::CheckBox, "CheckBox", 12.0, kSuprLittleBox},
    {fw::ControlKind::BevelButton, "BevelButton", 12.0, kBevelButton1},
    {fw::ControlKind::PushButton, "PushButton", 12.0, kPushButton1},
    {fw::ControlKind::PushButton, "PushButton", 12.0, kPushButton2},
    {fw::ControlKind::EditField, "EditField", 12.0, kEditField1},
    {fw::ControlKind::StaticText, "StaticText", 12.0, kNextText},
    {fw::ControlKind::CheckBox, "CheckBox", 12.0, kCheckBox1},
    {fw::ControlKind::CheckBox, "CheckBox", 12.0, kCheckBox2},
    {fw::ControlKind::CheckBox, "CheckBox", 12.0, kCheckBox3},
    {fw::ControlKind::CheckBox, "CheckBox", 12.0, kCheckBox4},
    {fw::ControlKind::StaticText, "StaticText", 10.0, kRGBLooking},
    {fw::ControlKind::StaticText, "StaticText", 10.0, kRGBClicked},
    {fw::ControlKind::EditField, "EditField", 11.0, kEditField4},
    {fw::ControlKind::PushButton, "PushButton", 0.0, kPushButton3},
    {fw::ControlKind::EditField, "EditField", 11.0, kEditField5},
    {fw::ControlKind::EditField, "EditField", 0.0, kCategoryNameField},
    {fw::ControlKind::StaticText, "StaticText", 0.0, kStaticText3},
    {fw::ControlKind::Timer, "Timer", 0.0, kTimer1},
};

}  // namespace

// The window settings and control list bundled for MapperMan. Layout() reads .window and
// CreateControls() reads .controls, and constinit makes the record ready before any code runs.
constinit const fw::WindowLayout layouts::MapperMan = {kWindow, kControls};
