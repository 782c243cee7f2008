#include "windows/political/oceania.h"

#include "app/app.h"
#include "framework/services.h"
#include "quiz/tom_the_test.h"

void Oceania::BindControl(fw::Control& control) {
  RegionWindow::BindControl(control);
  if (control.Name() != "EasterEgg") return;
  auto& h = control.handlers;
  auto label = [](fw::Control& c) -> fw::StaticText& { return static_cast<fw::StaticText&>(c); };
  h.mouseEnter = [this, label](fw::Control& c) { EasterEgg_MouseEnter(label(c)); };
  h.mouseExit = [this, label](fw::Control& c) { EasterEgg_MouseExit(label(c)); };
  h.mouseDown = [this, label](fw::Control& c, int x, int y) {
    return EasterEgg_MouseDown(label(c), x, y);
  };
}

// The label claims the pointer, so the picture under it never judges the same click.
void Oceania::EasterEgg_MouseEnter(fw::StaticText&) { app().Little = true; }

void Oceania::EasterEgg_MouseExit(fw::StaticText&) { app().Little = false; }

bool Oceania::EasterEgg_MouseDown(fw::StaticText& label, int, int) {
  auto& tom = *app().Tom;
  const int place = label.Index();
  if (!tom.IsTesting) return false;
  // Names shown by earlier answers go first, whether this click is right or wrong.
  if (tom.NotStickyOption) tom.NotSticky();
  if (place != tom.MasterNumber) {
    // Another place asked: the wrong-answer sound, and nothing counted against it.
    tom.NotClicked(NoArea);
    return false;
  }
  fw::dialogs().MessageBox("THE WORLD IS A WONDERFUL PLACE!");
  if (tom.CountriesTestCurrent) StaticText1(place)->SetVisible(true);
  else if (tom.CitiesTestCurrent) StaticText2(place)->SetVisible(true);
  else if (tom.FlagsTestCurrent) StaticText1(place)->SetTextColor(fw::kBlack);
  tom.Clicked(place);
  return false;
}
