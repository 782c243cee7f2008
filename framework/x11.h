#pragma once
// The X server behind the xcb platform, for the few things Qt does not say or do.

#include <xcb/xcb.h>

#include <QMargins>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace fw::x11 {

// The connection to the X server; nil on any other platform (offscreen, Wayland).
xcb_connection_t* Connection();

// An atom by its name, asked of the server once for its connection.
xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name);

// The window that has the keyboard, as the server says now; 0 where there is no server.
xcb_window_t FocusedWindow();

// Calls `focused` with the window each time the server hands the keyboard to a window of
// the program. Qt may have made a window active before the server moved the keyboard to
// it (from the window manager's word), and then says nothing when it does.
void OnFocusIn(std::function<void(xcb_window_t)> focused);

// The frame a window manager draws round a top-level window of the program, as the
// manager tells it (_NET_FRAME_EXTENTS); none where it tells nothing.
std::optional<QMargins> FrameExtents(const QWidget& window);

// Calls `told` with the window each time a window manager tells the frame it draws round
// a window of the program: as it frames the window, and whenever the frame changes.
void OnFrameExtents(std::function<void(xcb_window_t)> told);

// Takes off the screen again each window of the program that a window manager puts on
// it while the program has put it away. A window put away just after it was shown (a
// window made visible and hidden at once as the program starts) may reach a manager
// (Mutter) that turns its request to be shown into a window on screen after its notice
// of leaving went by unheeded; the program would take it for gone, and leave it blank.
// Called once or more; it watches from the first call on.
void KeepPutAwayWindowsOff();

// Keeps a top-level window out of the taskbar of the desktop: asked for as the window
// manager reads it, before the window maps; called before each map (a manager forgets a
// window's states when it leaves the screen).
void KeepOffTaskbar(QWidget& window);

// Whether a window manager runs on the display.
bool WindowManagerRuns();

// Brings a top-level window on screen above those of `others` that stand over it. Under a
// window manager it asks to stand right above the top one of them, as a window in a frame
// asks to stand beside another (a request to be configured, sent to the root window), and
// asks nothing when none does. IceWM stacks a window so named right above the other;
// asked to raise one that has not the keyboard without naming another, it takes the
// request for a call for the user's attention, and shows the window on its taskbar until
// the window has had the keyboard, for good where it never takes it. Fluxbox, openbox and
// xfwm4 raise the window (fluxbox only one of the family of the window with the keyboard,
// as the floating windows are of the map's, which owns them). The managers' own request
// to restack a window (_NET_RESTACK_WINDOW) is not taken alike: fluxbox stacks the window
// right below the one named, whatever the request says, and xfwm4 takes none. Without a
// window manager, a raise.
void RaiseOver(QWidget& window, const std::vector<const QWidget*>& others);

// Keeps a top-level window in front of another one: the window manager stacks it above
// its owner (and raises it with it). Nil leaves it to stand on its own again.
void SetTransientFor(QWidget& window, const QWidget* owner);

// Tells the window manager, ahead of SetTransientFor, the owner a window on screen is to
// have once `owner`, not yet on screen, maps: some managers (icewm) read a new owner only
// while it is not yet mapped itself, others (openbox) only once it is; SetTransientFor
// after the map tells the second kind.
void AnnounceOwner(QWidget& window, QWidget& owner);

}  // namespace fw::x11
