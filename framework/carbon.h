#pragma once
// Stand-ins for the window services of the old Mac toolbox that the program's window
// helpers were written against: the structure bounds of a window and its animated
// resize, and the double-click interval in ticks.

#include <cstdint>

namespace fw {

class Window;

// Top, left, bottom, right in global pixels.
struct Rect {
  int16_t top = 0, left = 0, bottom = 0, right = 0;
};

inline constexpr int kWindowStructureRgn = 32;
inline constexpr int kWindowSlideTransitionEffect = 3;
inline constexpr int kWindowResizeTransitionAction = 4;

// The window's whole frame, title bar included, in global pixels.
int GetWindowBounds(Window& window, int regionCode, Rect* bounds);
// Here the window takes its new bounds at once (no slide); the caller sets its
// geometry afterwards.
int TransitionWindow(Window& window, int effect, int action, const Rect* bounds);
// The double-click interval in ticks (sixtieths of a second).
int GetDblTime();
// Ticks since the program started.
long TickCount();

// The one conversion of a real coordinate to whole pixels used for every placement:
// truncation toward zero.
inline int RealToInt(double v) { return static_cast<int>(v); }

}  // namespace fw
