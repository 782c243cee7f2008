#pragma once
// The About box: the product name, the version line, the rights notice, the credits and
// a link to the home page.

#include "framework/controls.h"
#include "framework/window.h"

class About : public fw::Window {
 public:
  static QString StaticClassName() { return QStringLiteral("About"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open About window, or a new one built from its design.
  static std::shared_ptr<About> Instance();

  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }
  fw::Ref<fw::StaticText> StaticText2() const { return Find<fw::StaticText>("StaticText2"); }
  fw::Ref<fw::StaticText> StaticText3() const { return Find<fw::StaticText>("StaticText3"); }
  fw::Ref<fw::StaticText> StaticText5() const { return Find<fw::StaticText>("StaticText5"); }
  fw::Ref<fw::EditField> EditField1() const { return Find<fw::EditField>("EditField1"); }

  // The rights notice and the credits in the current language.
  void SetWords();

  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void BindControl(fw::Control& control) override;

 private:
  void StaticText2_Open(fw::StaticText& label);
  bool StaticText5_MouseDown();
  bool ViewBack_Action();
};
