/*
 * Gives the hidden Pellinor canvas of the Central America map its picture and pointer handlers.
 * Entering shifts the island, its name and its city 10 units left together, leaving shifts them
 * back, and pressing shows the island's story in a message box.
 */
#include "windows/political/centralamerica.h"

#include "framework/services.h"

void Centralamerica::BindControl(fw::Control& control) {
  RegionWindow::BindControl(control);
  // This is a case-sensitive match, unlike the region base's SameName, so only a control named
  // exactly TovanIsland gets the picture and the handlers.
  if (control.Name() != "TovanIsland") return;
  static_cast<fw::Canvas&>(control).SetBackdrop(fw::Picture::Named("Pellinor.gif"));
  auto& h = control.handlers;
  auto canvas = [](fw::Control& c) -> fw::Canvas& { return static_cast<fw::Canvas&>(c); };
  h.mouseEnter = [this, canvas](fw::Control& c) { TovanIsland_MouseEnter(canvas(c)); };
  h.mouseDown = [this, canvas](fw::Control& c, int x, int y) {
    return TovanIsland_MouseDown(canvas(c), x, y);
  };
  h.mouseExit = [this, canvas](fw::Control& c) { TovanIsland_MouseExit(canvas(c)); };
}

void Centralamerica::MoveIsland(int dx) {
  for (fw::Ref<fw::Control> c : {fw::Ref<fw::Control>(TovanCity()), fw::Ref<fw::Control>(TovanIsland()),
                                 fw::Ref<fw::Control>(TovanText())})
    c->SetLeft(c->Left() + dx);
}

// Enter and exit move by opposite amounts, so a left edge at 200 goes to 190 and back to 200 once
// the pointer leaves.
void Centralamerica::TovanIsland_MouseEnter(fw::Canvas&) { MoveIsland(-10); }

void Centralamerica::TovanIsland_MouseExit(fw::Canvas&) { MoveIsland(10); }

bool Centralamerica::TovanIsland_MouseDown(fw::Canvas&, int, int) {
  fw::dialogs().MessageBox(
      "You have discovered the lost island of Pellinor.\n\n"
      "Many brave adventurers have journeyed out into the Gulf of Mexico in search of "
      "Pellinor but very few have ever returned.\n\n"
      "Legend has it that there are lavish treasures burried under the great tree the "
      "centre of Leninsville.\n\n"
      "Will you be the one to find them?");
  return false;
}
