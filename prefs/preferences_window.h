#pragma once
// The Preferences window: sound effects and toolbar, the names of the disputed places,
// and the interface language, each applied at once.

#include "app/resizable_window.h"
#include "framework/controls.h"

class PreferencesWindow : public ResizableWindow {
 public:
  static QString StaticClassName() { return QStringLiteral("PreferencesWindow"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open window, or a new one built from its design.
  static std::shared_ptr<PreferencesWindow> Instance();

  fw::Ref<fw::TabPanel> TabPanel1() const { return Find<fw::TabPanel>("TabPanel1"); }
  fw::Ref<fw::RadioButton> LanguageButton(int code) const {
    return Find<fw::RadioButton>("LanguageButton", code);
  }
  fw::Ref<fw::Canvas> LanCanvas(int code) const { return Find<fw::Canvas>("LanCanvas", code); }
  fw::Ref<fw::RadioButton> RadioButton1(int index) const {
    return Find<fw::RadioButton>("RadioButton1", index);
  }
  fw::Ref<fw::CheckBox> CheckBox1() const { return Find<fw::CheckBox>("CheckBox1"); }
  fw::Ref<fw::CheckBox> CheckBox2() const { return Find<fw::CheckBox>("CheckBox2"); }
  fw::Ref<fw::StaticText> StaticText14() const { return Find<fw::StaticText>("StaticText14"); }
  fw::Ref<fw::StaticText> StaticText15() const { return Find<fw::StaticText>("StaticText15"); }
  fw::Ref<fw::GroupBox> GroupBox(int n) const {
    return Find<fw::GroupBox>(QStringLiteral("GroupBox%1").arg(n));
  }

  // Action events of the name choices since the window opened (HappyNumber counts the
  // language buttons'); the window's own selections when it opens are the first of them
  // and change nothing.
  int ReallyHappyNumber = 0;

  // The two check boxes, the explanation and the heading in the current language.
  void SetWords();

  void Event_Open() override;
  void Event_Close() override;

 protected:
  int HappyNumber = 0;

  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  std::shared_ptr<fw::Control> MakeControl(const fw::ControlRecord& record, const QString& name,
                                           int32_t index) override;
  void BindControl(fw::Control& control) override;

 private:
  void LanguageButton_Action(int code);
  bool LanCanvas_MouseDown(int code);
  void CheckBox1_Action();
  void CheckBox2_Action();
  void RadioButton1_Action(int index);
  bool ViewBack_Action();
};
