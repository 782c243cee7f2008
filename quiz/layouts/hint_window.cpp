// The colour hint window: one canvas over the whole content.
// Generated data, in creation order.

#include "quiz/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// 100 by 25 and designed visible, unlike the flags window. OpenHintWindow shows it in every case
// and gives it a colour only during a test.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 100), I(Prop::Height, 25), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 3), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "Hint"), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, false), B(Prop::LiveResize, false), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// Top -1 with height 26 makes the canvas cover rows -1 to 24, so it overhangs the top by one and
// ends at the 25-high window's bottom. It is disabled and has no tab stop.
constexpr fw::LayoutEntry kCanvas1[] = {
    S(Prop::Name, "Canvas1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 0), I(Prop::Top, -1),
    I(Prop::Width, 100), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 0),
    I(Prop::TabPanelIndex, 0), B(Prop::TabStop, false), S(Prop::InitialParent, ""),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), B(Prop::AcceptFocus, false), B(Prop::AcceptTabs, false),
    B(Prop::EraseBackground, true), B(Prop::DoubleBuffer, false),
};

// The window's only control.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::Canvas, "Canvas", 0, kCanvas1},
};

}  // namespace

namespace quiz_layouts {

// Declared in quiz/layouts/layouts.h.
const fw::WindowLayout HintWindow = {kWindow, kControls};

}  // namespace quiz_layouts
