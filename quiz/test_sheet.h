#pragma once
// The test set-up sheet: the kind of test, the options and Go.

#include <QString>
#include <memory>
#include <vector>

#include "app/resizable_window.h"
#include "framework/controls.h"

class Test : public ResizableWindow {
 public:
  static QString StaticClassName() { return QStringLiteral("Test"); }
  QString ClassName() const override { return StaticClassName(); }
  // The sheet, built and opened when there is none. Designed visible, it goes on screen
  // once the handler that built it is done, unless that handler hid it (the map
  // controller builds it so, and it is never seen then).
  static std::shared_ptr<Test> Instance();

  // Wrong clicks tolerated per question in hard mode, 1 to 9 by the arrows.
  int hardClickCount = 0;

  fw::Ref<fw::RadioButton> RadioButton2() const { return Find<fw::RadioButton>("RadioButton2"); }
  fw::Ref<fw::RadioButton> RadioButton1() const { return Find<fw::RadioButton>("RadioButton1"); }
  fw::Ref<fw::RadioButton> RadioButtonFlags() const {
    return Find<fw::RadioButton>("RadioButtonFlags");
  }
  fw::Ref<fw::RadioButton> RadioButtonTerrain() const {
    return Find<fw::RadioButton>("RadioButtonTerrain");
  }
  fw::Ref<fw::StaticText> StaticText2() const { return Find<fw::StaticText>("StaticText2"); }
  fw::Ref<fw::SimpleControl> DisclosureTriangle1() const {
    return Find<fw::SimpleControl>("DisclosureTriangle1");
  }
  fw::Ref<fw::PushButton> PushButton1() const { return Find<fw::PushButton>("PushButton1"); }
  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }
  fw::Ref<fw::SimpleControl> Separator2() const { return Find<fw::SimpleControl>("Separator2"); }
  fw::Ref<fw::CheckBox> CheckBox4() const { return Find<fw::CheckBox>("CheckBox4"); }
  fw::Ref<fw::CheckBox> CheckBox2() const { return Find<fw::CheckBox>("CheckBox2"); }
  fw::Ref<fw::CheckBox> CheckBox3() const { return Find<fw::CheckBox>("CheckBox3"); }
  fw::Ref<fw::CheckBox> CheckBox5() const { return Find<fw::CheckBox>("CheckBox5"); }
  fw::Ref<fw::SimpleControl> UpDownArrows1() const {
    return Find<fw::SimpleControl>("UpDownArrows1");
  }
  fw::Ref<fw::StaticText> ClickCountText() const { return Find<fw::StaticText>("ClickCountText"); }

  void RadioButton2_Action();
  void RadioButton1_Action();
  void RadioButtonFlags_Action();
  bool StaticText2_MouseDown(int x, int y);
  void DisclosureTriangle1_Action();
  // Go: the sheet's settings into the engine, and the test starts.
  void PushButton1_Action();
  void UpDownArrows1_Down();
  void UpDownArrows1_Up();
  bool Event_KeyDown(const QString& key) override;
  // Makes room for the current language's captions where the design's width is too
  // narrow for them: wider boxes, the right column moved over, the sheet widened and its
  // centred controls kept in its middle.
  void FitToWords();
  void Event_Close() override;
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void BindControl(fw::Control& control) override;

 private:
  void ShowClickCount();
  struct Placement {
    fw::Control* control;
    int left, width;
  };
  // Where the design put the controls that FitToWords moves or widens.
  std::vector<Placement> design_;
  int designWidth_ = 0;
};
