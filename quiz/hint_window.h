#pragma once
// The colour hint: the key colour of the asked place, so the user can look for it on the
// map; a text where the place has none.

#include <QString>
#include <memory>
#include <optional>

#include "app/resizable_window.h"
#include "framework/controls.h"

class HintWindow : public ResizableWindow {
 public:
  static QString StaticClassName() { return QStringLiteral("HintWindow"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open window, or a new one built blank.
  static std::shared_ptr<HintWindow> Instance();

  fw::Ref<fw::Canvas> Canvas1() const { return Find<fw::Canvas>("Canvas1"); }

  void Event_Open() override;
  void Event_Close() override;
  // Fills the canvas with the colour; black, which no place is keyed by, gives the text.
  void SetColor(fw::Color c);
  void SetText();
  void ResetHinter();

  // What the canvas shows: a colour, a text, or nothing.
  std::optional<fw::Color> ShownColor() const { return color_; }
  const QString& ShownText() const { return text_; }

 protected:
  void Layout() override;
  void CreateControls() override;
  void BindControl(fw::Control& control) override;

 private:
  void Canvas1_Paint(fw::Canvas& canvas, QPainter& g);
  // The last drawing, kept so that a repaint by the platform shows it again.
  std::optional<fw::Color> color_;
  QString text_;
  QPoint textAt_;
  // How much wider than the design the window is, for its title.
  int widened_ = 0;
};
