/*
 * Answers the old toolbox calls from the Qt window: a window's bounds come from its frame, or from
 * its stored position and size when it has no widget, and times are milliseconds turned into
 * ticks.
 */
#include "framework/carbon.h"

#include <QMainWindow>

#include "framework/services.h"
#include "framework/window.h"

namespace fw {

int GetWindowBounds(Window& window, int, Rect* bounds) {
  QRect r(window.Left(), window.Top(), window.Width(), window.Height());
  if (auto* w = window.widget()) r = w->frameGeometry();
  bounds->top = int16_t(r.top());
  bounds->left = int16_t(r.left());
  bounds->bottom = int16_t(r.top() + r.height());
  bounds->right = int16_t(r.left() + r.width());
  return 0;
}

int TransitionWindow(Window&, int, int, const Rect*) { return 0; }

// Example: a 500 ms interval gives 500 * 60 / 1000 = 30 ticks, and the integer division drops any
// fraction.
int GetDblTime() { return clock().DoubleClickMs() * 60 / 1000; }

long TickCount() { return long(clock().NowMs() * 60 / 1000); }

}  // namespace fw
