#pragma once
// MapperMan, a developer's window for making map data. Clicks on the Brazil map, one per
// state in place order, become the lines of its name, capital, dot side and key-colour
// probe point, read off the Brazil window's labels; a list of place names of the current
// map becomes the two lines of a test category. The output goes to the window's fields
// and the clipboard. Nothing in the program opens it or passes it a click.

#include <memory>

#include "framework/color.h"
#include "framework/controls.h"
#include "framework/window.h"

class MapperMan : public fw::Window {
 public:
  static QString StaticClassName() { return QStringLiteral("MapperMan"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open capture window, or a new one built from its design.
  static std::shared_ptr<MapperMan> Instance();

  // Opens the window and lists the current map's place names in EditField4, one a line,
  // ready to be cut down to a category.
  static void CategorySetup();

  fw::Ref<fw::TabPanel> TabPanel1() const { return Find<fw::TabPanel>("TabPanel1"); }
  fw::Ref<fw::EditField> LookingField() const { return Find<fw::EditField>("LookingField"); }
  fw::Ref<fw::EditField> ClickingFiled() const { return Find<fw::EditField>("ClickingFiled"); }
  fw::Ref<fw::Canvas> LookingCanvas() const { return Find<fw::Canvas>("LookingCanvas"); }
  fw::Ref<fw::Canvas> ClickedCanvas() const { return Find<fw::Canvas>("ClickedCanvas"); }
  fw::Ref<fw::EditField> EditField3() const { return Find<fw::EditField>("EditField3"); }
  fw::Ref<fw::CheckBox> LittleBox() const { return Find<fw::CheckBox>("LittleBox"); }
  fw::Ref<fw::CheckBox> SuprLittleBox() const { return Find<fw::CheckBox>("SuprLittleBox"); }
  fw::Ref<fw::BevelButton> BevelButton1() const { return Find<fw::BevelButton>("BevelButton1"); }
  fw::Ref<fw::PushButton> PushButton1() const { return Find<fw::PushButton>("PushButton1"); }
  fw::Ref<fw::PushButton> PushButton2() const { return Find<fw::PushButton>("PushButton2"); }
  fw::Ref<fw::EditField> EditField1() const { return Find<fw::EditField>("EditField1"); }
  fw::Ref<fw::StaticText> NextText() const { return Find<fw::StaticText>("NextText"); }
  fw::Ref<fw::CheckBox> CheckBox1() const { return Find<fw::CheckBox>("CheckBox1"); }
  fw::Ref<fw::CheckBox> CheckBox2() const { return Find<fw::CheckBox>("CheckBox2"); }
  fw::Ref<fw::CheckBox> CheckBox3() const { return Find<fw::CheckBox>("CheckBox3"); }
  fw::Ref<fw::CheckBox> CheckBox4() const { return Find<fw::CheckBox>("CheckBox4"); }
  fw::Ref<fw::StaticText> RGBLooking() const { return Find<fw::StaticText>("RGBLooking"); }
  fw::Ref<fw::StaticText> RGBClicked() const { return Find<fw::StaticText>("RGBClicked"); }
  fw::Ref<fw::EditField> EditField4() const { return Find<fw::EditField>("EditField4"); }
  fw::Ref<fw::PushButton> PushButton3() const { return Find<fw::PushButton>("PushButton3"); }
  fw::Ref<fw::EditField> EditField5() const { return Find<fw::EditField>("EditField5"); }
  fw::Ref<fw::EditField> categoryNameField() const {
    return Find<fw::EditField>("categoryNameField");
  }
  fw::Ref<fw::Timer> Timer1() const { return Find<fw::Timer>("Timer1"); }

  void BevelButton1_Action(fw::BevelButton& button);
  // Copy All: the captured lines to the clipboard.
  void PushButton1_Action(fw::PushButton& button);
  // Reset All: starts the capture over.
  void PushButton2_Action(fw::PushButton& button);
  // Codify: the names listed in EditField4 become a category's two lines in EditField5.
  void PushButton3_Action(fw::PushButton& button);
  void Timer1_Action(fw::Timer& timer);
  void Event_Open() override;

  // The colour looked for and the colour found under a click, shown side by side.
  void Write(int x, int y, fw::Color lookingFor, fw::Color clicked);
  // A click on the Brazil map picture: captures the next state.
  void NewEverything(int x, int y);
  // The text without its first dot.
  static QString RemoveDot(const QString& text);
  // A click on the sea: the current map's sea probe point, shown until the next capture.
  void WaterClick(int x, int y);

  // The place index of the last capture; -1 before the first.
  int CaptureCounter() const { return Counter; }

 protected:
  void Layout() override;
  void CreateControls() override;
  void BindControl(fw::Control& control) override;

 private:
  // The lines captured so far: names, capitals and dot sides each preceded by a line
  // ending, probe points each followed by one.
  QString Countries;
  QString Cities;
  QString Dots;
  QString Colors;
  int Counter = 0;
};
