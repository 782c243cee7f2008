#pragma once
// The flag viewer: one flag picture, titled with its place's name. In a flags test it is
// the question itself.

#include <memory>

#include "framework/controls.h"
#include "framework/window.h"

class FlagsWindow : public fw::Window {
 public:
  static QString StaticClassName() { return QStringLiteral("FlagsWindow"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open window, or a new one built hidden.
  static std::shared_ptr<FlagsWindow> Instance();

  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }
  fw::Ref<fw::Canvas> FlagCanvas() const { return Find<fw::Canvas>("FlagCanvas"); }
  // Puts a picture on the canvas, or none. The placeholder text shows only while there is
  // none: around a round planet it would show through.
  void SetFlag(fw::Ref<fw::Picture> picture);

  bool FlagCanvas_MouseDown(fw::Canvas& canvas, int x, int y);
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_Close() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void BindControl(fw::Control& control) override;

 private:
  int offsetX = 0;
  int offsetY = 0;
};
