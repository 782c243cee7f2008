#pragma once
// The striped list of the scores table, the detailed report and the custom-test place
// list: light-blue even rows, selected rows in blue with white text. It passes four of
// the list's events on to the window that holds it.

#include <QPainter>
#include <functional>

#include "framework/controls.h"

class RatingList : public fw::ListBox {
 public:
  RatingList();

  // A design property that every record of the class carries; nothing depends on it.
  bool RatingsEditable = false;

  // The events the holding window may bind (Open is the control's own open handler).
  // Each answer is the window's; false when nothing is bound.
  std::function<bool(RatingList&, QPainter&, int row, int column)> CellBackgroundPaint;
  std::function<bool(RatingList&, QPainter&, int row, int column, int x, int y)> CellTextPaint;
  std::function<bool(RatingList&, int row, int column, int x, int y)> CellClick;

  void SetProperty(const fw::LayoutEntry& e) override;

  // Paints a cell's background and sets the pen to the colour of its text, then passes
  // the event on. Called by the list for every cell it paints.
  bool Event_CellBackgroundPaint(QPainter& g, int row, int column, QRect cell);
  bool Event_CellTextPaint(QPainter& g, int row, int column, int x, int y);
  bool Event_CellClick(int row, int column, int x, int y);

  static constexpr fw::Color kStripe{232, 235, 255};
  static constexpr fw::Color kSelection{66, 82, 255};
};
