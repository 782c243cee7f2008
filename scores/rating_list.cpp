/*
 * Wires the framework list's cell-paint and click callbacks to its own Event_ methods. These
 * stripe and colour the cells, then hand each event to whatever the holding window bound.
 */
#include "scores/rating_list.h"

RatingList::RatingList() {
  onCellBackgroundPaint = [this](fw::ListBox&, QPainter& g, int row, int column, QRect cell) {
    Event_CellBackgroundPaint(g, row, column, cell);
    // The list's own background and highlight stay away: this one is the background.
    return true;
  };
  // The cell rectangle is dropped here, and the text event gets 0 for both x and y.
  onCellTextPaint = [this](fw::ListBox&, QPainter& g, int row, int column, QRect) {
    return Event_CellTextPaint(g, row, column, 0, 0);
  };
  onCellClick = [this](fw::ListBox&, int row, int column, int x, int y) {
    return Event_CellClick(row, column, x, y);
  };
}

void RatingList::SetProperty(const fw::LayoutEntry& e) {
  if (e.prop == fw::Prop::RatingsEditable) {
    // The value is kept here and not passed on to fw::ListBox::SetProperty.
    RatingsEditable = e.boolean();
    return;
  }
  fw::ListBox::SetProperty(e);
}

bool RatingList::Event_CellBackgroundPaint(QPainter& g, int row, int column, QRect cell) {
  auto fill = [&](fw::Color c) { g.fillRect(cell, QColor(c.r, c.g, c.b)); };
  // Rows 0, 2, 4 and so on get the stripe, and a selected row is filled again in kSelection on top
  // of it.
  if (row % 2 == 0) fill(kStripe);
  if (Selected(row)) {
    fill(kSelection);
    g.setPen(Qt::white);
  } else {
    // An odd row keeps the list's own background: the theme's, which may be dark.
    g.setPen(row % 2 == 0 ? QColor(Qt::black) : fw::ReadableOnTheme(Qt::black, QPalette::Base));
  }
  return CellBackgroundPaint ? CellBackgroundPaint(*this, g, row, column) : false;
}

bool RatingList::Event_CellTextPaint(QPainter& g, int row, int column, int x, int y) {
  return CellTextPaint ? CellTextPaint(*this, g, row, column, x, y) : false;
}

bool RatingList::Event_CellClick(int row, int column, int x, int y) {
  return CellClick ? CellClick(*this, row, column, x, y) : false;
}
