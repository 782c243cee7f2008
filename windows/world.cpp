/*
 * Each region label named StaticText1 acts as a pill button. Hovering shows a grey rounded
 * rectangle behind its text and turns the text white, leaving hides it, and pressing darkens it.
 * Releasing opens the map chosen by the label's index. The same index picks both the label's
 * RoundRectangle1 and its target, so the two control arrays must line up.
 */
#include "windows/world.h"

#include "app/app.h"
#include "map/map_dressing.h"
#include "map/moris_the_map.h"

std::shared_ptr<World> World::Instance() { return fw::SingleInstance<World>(); }

void World::BindControl(fw::Control& control) {
  WallyTheWindow::BindControl(control);
  // The base binding runs for every control; only StaticText1 labels (any case) get the handlers
  // below.
  if (control.Name().compare("StaticText1", Qt::CaseInsensitive) != 0) return;
  // The text stands in the middle of its box, as the highlight behind it does.
  if (auto* label = dynamic_cast<fw::StaticText*>(&control)) label->SetVerticallyCentred(true);
  auto& h = control.handlers;
  h.open = [this](fw::Control& c) { StaticText1_Open(c); };
  h.mouseUp = [this](fw::Control& c, int x, int y) { StaticText1_MouseUp(c, x, y); };
  h.mouseExit = [this](fw::Control& c) { StaticText1_MouseExit(c); };
  h.mouseEnter = [this](fw::Control& c) { StaticText1_MouseEnter(c); };
  h.mouseDown = [this](fw::Control& c, int x, int y) { return StaticText1_MouseDown(c, x, y); };
}

void World::StaticText1_MouseEnter(fw::Control& label) {
  auto rect = RoundRectangle1(label.Index());
  rect->GrowToCover(static_cast<fw::StaticText&>(label).TextBounds(), kPillMargins);
  rect->SetFillColor(fw::Color(166, 166, 166));
  rect->SetVisible(true);
  static_cast<fw::StaticText&>(label).SetTextColor(fw::kWhite);
}

void World::StaticText1_MouseExit(fw::Control& label) {
  auto rect = RoundRectangle1(label.Index());
  rect->SetFillColor(fw::Color(166, 166, 166));
  // Resetting the fill undoes a press's darker grey when the pointer leaves without a release.
  rect->SetVisible(false);
  static_cast<fw::StaticText&>(label).SetTextColor(fw::kBlack);
}

bool World::StaticText1_MouseDown(fw::Control& label, int, int) {
  RoundRectangle1(label.Index())->SetFillColor(fw::Color(137, 137, 137));
  return true;
}

void World::StaticText1_MouseUp(fw::Control& label, int, int) {
  // Region label i opens map number i; the last one switches to the physical world.
  static constexpr MapId kTargets[] = {
      MapId::Northamerica, MapId::Centralamerica, MapId::World /* the Caribbean: none */,
      MapId::SouthAmerica, MapId::Europe, MapId::Africa, MapId::Mideast, MapId::Asia,
      MapId::Oceania, MapId::Solar, MapId::WorldPhysical};
  const int i = label.Index();
  // Index 2, the Caribbean, and indexes outside 0 to 10 do nothing; for example, index 4 opens
  // Europe.
  if (i < 0 || i > 10 || i == 2) return;
  auto& moris = *app().Moris;
  // Index 10 also turns on the physical view.
  if (i == 10) app().PhysicalView = true;
  moris.Flag(kTargets[i]) = true;
  Close();
  moris.GoInto(true);
}
