#pragma once
// What the screen shows of a window's content, against what drawing the content whole
// gives: a repaint of a part must leave nothing of before behind.

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include "framework/window.h"

namespace on_screen {

// The box round the pixels of the window's content that the screen shows otherwise than
// drawing it whole does; empty when there are none.
inline QRect Stale(fw::Window& w) {
  QMainWindow* frame = w.widget();
  QWidget* content = frame->centralWidget();
  const QImage screen = frame->screen()
                            ->grabWindow(frame->winId())
                            .toImage()
                            .copy(QRect(content->mapTo(frame, QPoint(0, 0)), content->size()))
                            .convertToFormat(QImage::Format_RGB32);
  const QImage whole = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (screen.size() != whole.size()) return whole.rect();
  QRect differs;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x)
      if (screen.pixel(x, y) != whole.pixel(x, y)) differs |= QRect(x, y, 1, 1);
  return differs;
}

}  // namespace on_screen
