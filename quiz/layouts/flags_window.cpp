// The flags window: the instruction line under the flag canvas.
// Generated data, in creation order.

#include "quiz/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Designed hidden at 236 by 135. OpenFlagsWindow sets exactly these two numbers when no test runs,
// so a size change here needs the same change there.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 236), I(Prop::Height, 135), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 3), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "Flags"), B(Prop::Visible, false),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, false), B(Prop::LiveResize, false), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// Lies inside the design size: 24+196=220 of the 236 width and 44+82=126 of the 135 height, in
// grey text set as multiline.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 24),
    I(Prop::Top, 44), I(Prop::Width, 196), I(Prop::Height, 82), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Text, "Click on the name of a country to see its flag."), I(Prop::TextAlign, 1),
    C(Prop::TextColor, 104, 104, 104), B(Prop::Multiline, true), B(Prop::Selectable, false),
    B(Prop::Transparent, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// At 0,0 and 288 by 183, the canvas is larger than the 236 by 135 window, running 52 past its
// right edge and 48 past its bottom. It takes no focus.
constexpr fw::LayoutEntry kFlagCanvas[] = {
    S(Prop::Name, "FlagCanvas"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 0),
    I(Prop::Top, 0), I(Prop::Width, 288), I(Prop::Height, 183), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::EraseBackground, true), B(Prop::DoubleBuffer, false),
};

// Text first, canvas second in creation order, and tab indexes 0 and 1 follow the same order.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::StaticText, "StaticText", 16, kStaticText1},
    {fw::ControlKind::Canvas, "Canvas", 0, kFlagCanvas},
};

}  // namespace

namespace quiz_layouts {

// Pairs the window record with its controls. It is declared in quiz/layouts/layouts.h as
// quiz_layouts::FlagsWindow.
const fw::WindowLayout FlagsWindow = {kWindow, kControls};

}  // namespace quiz_layouts
