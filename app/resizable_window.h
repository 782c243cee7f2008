#pragma once
// The base of the small utility windows: dragged by pressing anywhere on their surface,
// and resized with one corner or edge middle held in place.

#include "framework/window.h"

class ResizableWindow : public fw::Window {
 public:
  int BigNumber = 0;
  int SmallNumber = 0;

  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  // Resizes `window` to the new size; `anchor` 0 to 7 says what stays in place: the
  // top-left, top-right, bottom-left or bottom-right corner, or the middle of the top,
  // left, bottom or right edge.
  void SmoothResize(fw::Window& window, int newWidth, int newHeight, int anchor);

 protected:
  int offsetX = 0;
  int offsetY = 0;
};
