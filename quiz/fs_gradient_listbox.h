#pragma once
// A list box that paints its selected row as a vertical gradient with a line along its
// top (blue while the list is active and enabled, grey otherwise) and white text, and its
// other rows flat light blue-grey with black text.

#include <QPainter>
#include <functional>

#include "framework/controls.h"

class FSGradientListbox : public fw::ListBox {
 public:
  FSGradientListbox();

  // The owner's drawing over rows that are not selected; true when it drew.
  std::function<bool(FSGradientListbox&, QPainter& g, int row, int column)> CellBackgroundPaint;

  // Sets the pen to the cell's text colour; false: the list draws the text.
  bool Event_CellTextPaint(QPainter& g, int row, int column, int x, int y);
  // Paints the cell's background, W x H; true when the background is drawn.
  bool Event_CellBackgroundPaint(QPainter& g, int row, int column, int width, int height);

  // Whether the list counts as active (its window in front) for the selection's colour.
  bool Active() const;

  static constexpr fw::Color kBlueTop{80, 171, 233};
  static constexpr fw::Color kBlueBottom{0, 117, 215};
  static constexpr fw::Color kBlueLine{15, 145, 224};
  static constexpr fw::Color kGreyTop{168, 168, 168};
  static constexpr fw::Color kGreyBottom{121, 121, 121};
  static constexpr fw::Color kGreyLine{145, 145, 145};
  static constexpr fw::Color kRow{231, 237, 246};
};
