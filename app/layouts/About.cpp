// The About window: name, version line, rights notice, credits and the home
// page link. Generated data, in creation order.

#include "app/layouts/layouts.h"

#include "app/contact.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// The window is 284 by 265 and cannot be resized or maximised, so the fixed control positions
// below always fit. The title is empty, and the close and minimise buttons are shown.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 284), I(Prop::Height, 265), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 0), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, ""), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, false), B(Prop::LiveResize, false), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// The bold product name. It runs from 85 to 198, so its centre, 141.5, sits on the window's
// centre, 284 / 2 = 142.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 85),
    I(Prop::Top, 6), I(Prop::Width, 113), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Geomirra"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The version line, centred the same way: 102 + 78 / 2 = 141. The About window's open handler
// replaces this text with "Version " followed by app().version.
constexpr fw::LayoutEntry kStaticText2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 102),
    I(Prop::Top, 30), I(Prop::Width, 78), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Version 3.2.1"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The rights notice, two lines high (multiline, 28 tall) and 217 wide, from 37 to 254.
// About::SetWords overwrites its text with the translated notice whenever words are set.
constexpr fw::LayoutEntry kStaticText3[] = {
    S(Prop::Name, "StaticText3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 37),
    I(Prop::Top, 62), I(Prop::Width, 217), I(Prop::Height, 28), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 2), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Text, "© The Mirra Atlas team. All rights reserved."), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false), S(Prop::DataSource, ""),
    S(Prop::DataField, ""),
};

// The home page link. Its text comes from contact::kHomePage, the same constant the click handler
// opens, so the shown address and the opened one cannot differ. Blue underlined text marks it as a
// link. It spans 225 to 245, 20 above the window's bottom edge at 265.
constexpr fw::LayoutEntry kStaticText5[] = {
    S(Prop::Name, "StaticText5"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 37),
    I(Prop::Top, 225), I(Prop::Width, 205), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, contact::kHomePage),
    I(Prop::TextAlign, 1), C(Prop::TextColor, 0, 77, 255), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false),
    S(Prop::TextFont, "Lucida Grande"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, true), S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The credits field: read-only and multiline, with a vertical scroll bar for text longer than its
// 111 height. It starts empty and SetWords fills it. It spans 102 to 213, below the notice's
// bottom at 62 + 28 = 90 and above the link at 225.
constexpr fw::LayoutEntry kEditField1[] = {
    S(Prop::Name, "EditField1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 40),
    I(Prop::Top, 102), I(Prop::Width, 205), I(Prop::Height, 111), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, ""),
    I(Prop::Alignment, 0), C(Prop::TextColor, 0, 0, 0), C(Prop::BackColor, 255, 255, 255),
    B(Prop::Border, true), B(Prop::Multiline, true), B(Prop::ScrollbarHorizontal, false),
    B(Prop::ScrollbarVertical, true), B(Prop::Styled, false), B(Prop::Password, false),
    B(Prop::UseFocusRing, false), B(Prop::ReadOnly, true), B(Prop::AcceptTabs, false),
    I(Prop::LimitText, 0), S(Prop::Format, ""), S(Prop::Mask, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// The controls in creation order; their tab indices, 0 to 4, follow this order. About::BindControl
// recognises StaticText2 and StaticText5 by the names in their entries, so renaming one here
// leaves it without its handler.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticText", 14, kStaticText1},
    {fw::ControlKind::StaticText, "StaticText", 11, kStaticText2},
    {fw::ControlKind::StaticText, "StaticText", 10, kStaticText3},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText5},
    {fw::ControlKind::EditField, "EditField", 12, kEditField1},
};

}  // namespace

namespace layouts {

// About::Layout applies the window half of this pair and About::CreateControls the control half.
const fw::WindowLayout About{kWindow, kControls};

}  // namespace layouts
