#pragma once
// Checks that a label's name stands on the highlight shown behind it under the pointer, as
// a user sees it: the pixels the label paints, then the highlight the real pointer lights.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "framework/control.h"
#include "framework/window.h"
#include "real_input.h"

namespace highlights {

// The pixels a label paints: the window drawn with it and without it, looked at well past
// the label's box, where a long name runs on.
inline QRect DrawnText(fw::Window& w, fw::StaticText& label) {
  const QImage with = w.Snapshot()->image();
  label.SetVisible(false);
  const QImage without = w.Snapshot()->image();
  label.SetVisible(true);
  const QRect around =
      QRect(label.Left() - 60, label.Top() - 10, label.Width() + 120, label.Height() + 20)
          .intersected(with.rect());
  QRect drawn;
  for (int y = around.top(); y <= around.bottom(); ++y)
    for (int x = around.left(); x <= around.right(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

// Points at the label and expects its name inside the lit highlight, then points at
// `away`, where nothing lights.
inline void ExpectNameOnItsHighlight(fw::Window& w, fw::StaticText& label,
                                     const fw::Control& highlight, QPoint away) {
  SCOPED_TRACE(label.Text().toStdString());
  const QRect text = DrawnText(w, label);
  ASSERT_FALSE(text.isEmpty()) << "the label paints nothing";
  real_input::Move(w, real_input::Centre(label));
  ASSERT_TRUE(highlight.Visible()) << "the pointer lights the label";
  const QRect lit(highlight.Left(), highlight.Top(), highlight.Width(), highlight.Height());
  EXPECT_TRUE(lit.contains(text)) << "name " << text.x() << "," << text.y() << " " << text.width()
                                  << "x" << text.height() << ", highlight " << lit.x() << ","
                                  << lit.y() << " " << lit.width() << "x" << lit.height();
  real_input::Move(w, away);
}

}  // namespace highlights
