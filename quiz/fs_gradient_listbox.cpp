/*
 * Paints every row of a list box itself. The constructor installs a background hook that paints
 * the row, then sets the text pen and returns true, so the list's own highlight is never drawn.
 * Selected rows get a gradient and a top line. Other rows are filled with kRow and then offered to
 * the owner's CellBackgroundPaint.
 */
#include "quiz/fs_gradient_listbox.h"

#include <QMainWindow>

#include "framework/window.h"

FSGradientListbox::FSGradientListbox() {
  onCellBackgroundPaint = [this](fw::ListBox&, QPainter& g, int row, int column, QRect cell) {
    Event_CellBackgroundPaint(g, row, column, cell.width(), cell.height());
    Event_CellTextPaint(g, row, column, 0, 0);
    // Every row's background is this class's, selected or not: the list's own
    // highlight stays away, and the pen left here colours the text.
    return true;
  };
}

bool FSGradientListbox::Active() const {
  auto w = window();
  // With no window or widget yet, the list counts as active, so a selection shows blue.
  if (!w || !w->widget()) return true;
  return w->widget()->isActiveWindow();
}

bool FSGradientListbox::Event_CellTextPaint(QPainter& g, int row, int, int, int) {
  g.setPen(Selected(row) ? QColor(255, 255, 255) : QColor(0, 0, 0));
  return false;
}

bool FSGradientListbox::Event_CellBackgroundPaint(QPainter& g, int row, int column, int width,
                                                  int height) {
  auto qc = [](fw::Color c) { return QColor(c.r, c.g, c.b); };
  if (Selected(row)) {
    const bool blue = Active() && Enabled();
    const fw::Color top = blue ? kBlueTop : kGreyTop;
    const fw::Color bottom = blue ? kBlueBottom : kGreyBottom;
    const double h = height;
    // Each line mixes the colours by its height. Example: height 20, y 5 gives t 0.25 and s 0.75,
    // so blue's red channel is 0.25*0 + 0.75*80 = 60. The loop runs to height inclusive, and a
    // zero height draws one line in the top colour.
    for (int y = 0; y <= height; ++y) {
      const double t = h > 0 ? y / h : 0.0;
      const double s = h > 0 ? (h - y) / h : 1.0;
      auto mix = [&](uint8_t b, uint8_t a) { return int(t * b + s * a); };
      g.setPen(QColor(mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b)));
      g.drawLine(0, y, width, y);
    }
    g.setPen(qc(blue ? kBlueLine : kGreyLine));
    // The edge line is drawn after the gradient, so it covers the gradient's first line.
    g.drawLine(0, 0, width, 0);
    return true;
  }
  g.fillRect(QRect(0, 0, width, height), qc(kRow));
  // Unselected rows return false unless the owner's hook drew.
  return CellBackgroundPaint ? CellBackgroundPaint(*this, g, row, column) : false;
}
