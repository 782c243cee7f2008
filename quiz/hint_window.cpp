/*
 * Draws the hint canvas as either a flat colour or a fixed text, kept in color_ and text_ so
 * Canvas1_Paint can redraw whichever was set last. SetColor and SetText each clear the other's
 * state, and ResetHinter clears both. Every change invalidates the canvas. Opening and closing the
 * window set and clear the app's hintVisible flag.
 */
#include "quiz/hint_window.h"

#include <QPainter>
#include <algorithm>

#include "app/app.h"
#include "map/moris_the_map.h"
#include "quiz/layouts/layouts.h"
#include "quiz/tom_the_test.h"

std::shared_ptr<HintWindow> HintWindow::Instance() { return fw::SingleInstance<HintWindow>(); }

void HintWindow::Layout() { ApplyWindowRecord(quiz_layouts::HintWindow.window); }

void HintWindow::CreateControls() { CreateControlsFrom(quiz_layouts::HintWindow.controls); }

void HintWindow::BindControl(fw::Control& control) {
  if (control.Name() == "Canvas1")
    control.handlers.paint = [this](fw::Control& c, QPainter& g) {
      Canvas1_Paint(static_cast<fw::Canvas&>(c), g);
    };
}

void HintWindow::Event_Open() {
  app().hintVisible = true;
  // Wide enough for the title bar to show "Hint" whole beside its buttons; the colour
  // fills the width and the text keeps the middle the design gave it.
  const int width = std::max(Width(), fw::TitleBarWidth(Title()));
  // Example: a 100-wide design whose title needs 130 gives widened_ 30; the canvas grows by 30 and
  // the text shifts right by 15.
  widened_ = width - Width();
  SetWidth(width);
  Canvas1()->SetWidth(Canvas1()->Width() + widened_);
}

void HintWindow::Event_Close() { app().hintVisible = false; }

void HintWindow::SetColor(fw::Color c) {
  // Only pure black sums to zero, so it is the one colour that falls back to the text.
  if (c.r + c.g + c.b != 0) {
    color_ = c;
    text_.clear();
    Canvas1()->Invalidate();
  } else {
    SetText();
  }
}

void HintWindow::SetText() {
  // The colour is cleared first, because Canvas1_Paint would otherwise keep filling with it
  // instead of showing the text.
  ResetHinter();
  // Fixed English texts in every language.
  if (app().Moris->IsSolar || app().Tom->TerrainTestCurrent) {
    text_ = QStringLiteral("No Hint");
    textAt_ = QPoint(27, 17);
  } else {
    text_ = QStringLiteral("Small Country");
    textAt_ = QPoint(10, 17);
  }
  Canvas1()->Invalidate();
}

void HintWindow::ResetHinter() {
  color_.reset();
  text_.clear();
  Canvas1()->Invalidate();
}

void HintWindow::Canvas1_Paint(fw::Canvas& canvas, QPainter& g) {
  const QRect all(0, 0, canvas.Width(), canvas.Height());
  // A colour takes precedence over any text, and an empty text with no colour leaves the canvas
  // unpainted.
  if (color_) {
    g.fillRect(all, QColor(color_->r, color_->g, color_->b));
    return;
  }
  if (text_.isEmpty()) return;
  g.setPen(fw::ReadableOnTheme(Qt::black, QPalette::Window));  // on the window's panel
  g.setFont(fw::ResolveFont("Lucida Grande", 12, false, false, false));
  g.drawText(textAt_ + QPoint(widened_ / 2, 0), text_);
}
