/*
 * Lets a window be dragged by any point of its surface and resized with an animated transition. A
 * press stores the pointer's offset from the window's top-left corner, and each drag puts the
 * window back at that offset. SmoothResize moves the frame's bounds on the sides the anchor lets
 * move, animates to them, then sets the window's own place and size.
 */
#include "app/resizable_window.h"

#include "framework/carbon.h"
#include "framework/services.h"

bool ResizableWindow::Event_MouseDown(int, int) {
  // Screen coordinates rather than the event's x and y, so the offset stays right while the window
  // itself moves.
  const QPoint p = fw::pointer().ScreenPosition();
  offsetX = p.x() - Left();
  offsetY = p.y() - Top();
  return true;
}

void ResizableWindow::Event_MouseDrag(int, int) {
  const QPoint p = fw::pointer().ScreenPosition();
  SetLeft(p.x() - offsetX);
  SetTop(p.y() - offsetY);
}

void ResizableWindow::SmoothResize(fw::Window& window, int newWidth, int newHeight, int anchor) {
  fw::Rect r;
  fw::GetWindowBounds(window, fw::kWindowStructureRgn, &r);
  int t = window.Top();
  int l = window.Left();
  const int dW = newWidth - window.Width();
  const int dH = newHeight - window.Height();
  const double hW = dW / 2.0;
  const double hH = dH / 2.0;
  auto half = [](int edge, double delta) { return int16_t(fw::RealToInt(edge + delta)); };
  switch (anchor) {
    case 0: r.bottom += dH; r.right += dW; break;
    case 1: r.left -= dW; r.bottom += dH; l -= dW; break;
    case 2: r.top -= dH; r.right += dW; t -= dH; break;
    case 3: r.top -= dH; r.left -= dW; t -= dH; l -= dW; break;
    case 4:
      // The change is split between the opposite edges: going from 200 to 300 wide moves a left
      // edge at 100 to 50 and a right edge at 300 to 350.
      r.left = half(r.left, -hW); r.bottom += dH; r.right = half(r.right, hW);
      l = fw::RealToInt(l - hW);
      break;
    case 5:
      r.top = half(r.top, -hH); r.bottom = half(r.bottom, hH); r.right += dW;
      t = fw::RealToInt(t - hH);
      break;
    case 6:
      r.top -= dH; r.left = half(r.left, -hW); r.right = half(r.right, hW);
      t -= dH; l = fw::RealToInt(l - hW);
      break;
    case 7:
      r.top = half(r.top, -hH); r.left -= dW; r.bottom = half(r.bottom, hH);
      t = fw::RealToInt(t - hH); l -= dW;
      break;
    default: break;
  }
  fw::TransitionWindow(window, fw::kWindowSlideTransitionEffect,
                       fw::kWindowResizeTransitionAction, &r);
  window.SetTop(t);
  window.SetLeft(l);
  window.SetWidth(newWidth);
  window.SetHeight(newHeight);
  window.Refresh();
}
