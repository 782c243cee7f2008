#include "windows/physical/world_physical.h"

#include <array>
#include <optional>

#include "app/app.h"
#include "map/map_dressing.h"
#include "map/moris_the_map.h"

namespace {

constexpr fw::Color kHighlight{166, 166, 166};
constexpr fw::Color kPressed{137, 137, 137};

// The map each region label opens, by the label's index (the map number of the region
// it names). Central America and the Caribbean have no physical map.
constexpr std::array<std::optional<MapId>, 10> kTargets = {
    MapId::NorthAmericaGeoWindow,
    std::nullopt,
    std::nullopt,
    MapId::SouthGeoWindow,
    MapId::EuropeGeoWindow,
    MapId::AfricaGeoWindow,
    MapId::MidEastGeoWindow,
    MapId::AsiaGeoWindow,
    MapId::OceaniaGeoWindow,
    MapId::World,
};

std::optional<MapId> TargetOf(int index) {
  if (index < 0 || index >= int(kTargets.size())) return std::nullopt;
  return kTargets[size_t(index)];
}

}  // namespace

std::shared_ptr<WorldPhysical> WorldPhysical::Instance() {
  return fw::SingleInstance<WorldPhysical>();
}

void WorldPhysical::BindControl(fw::Control& control) {
  WallyTheWindow::BindControl(control);
  if (control.Name().compare("StaticText1", Qt::CaseInsensitive) != 0) return;
  // The text stands in the middle of its box, as the highlight behind it does: drawn at
  // the top, it would sit on the highlight's upper edge.
  if (auto* label = dynamic_cast<fw::StaticText*>(&control)) label->SetVerticallyCentred(true);
  auto& h = control.handlers;
  h.mouseUp = [this](fw::Control& c, int x, int y) { StaticText1_MouseUp(c, x, y); };
  h.mouseExit = [this](fw::Control& c) { StaticText1_MouseExit(c); };
  h.mouseEnter = [this](fw::Control& c) { StaticText1_MouseEnter(c); };
  h.mouseDown = [this](fw::Control& c, int x, int y) { return StaticText1_MouseDown(c, x, y); };
}

// The label keeps its white text throughout; only the rectangle behind it changes.
// Labels 1 and 2 have no rectangle and change nothing.

void WorldPhysical::StaticText1_MouseEnter(fw::Control& label) {
  if (auto rect = RoundRectangle1(label.Index())) {
    rect->GrowToCover(static_cast<fw::StaticText&>(label).TextBounds(), kPillMargins);
    rect->SetFillColor(kHighlight);
    rect->SetVisible(true);
  }
}

void WorldPhysical::StaticText1_MouseExit(fw::Control& label) {
  if (auto rect = RoundRectangle1(label.Index())) {
    rect->SetFillColor(kHighlight);
    rect->SetVisible(false);
  }
}

bool WorldPhysical::StaticText1_MouseDown(fw::Control& label, int, int) {
  if (auto rect = RoundRectangle1(label.Index())) rect->SetFillColor(kPressed);
  return true;
}

void WorldPhysical::StaticText1_MouseUp(fw::Control& label, int, int) {
  const auto target = TargetOf(label.Index());
  if (!target) return;
  auto& a = app();
  auto& moris = *a.Moris;
  // Only the way back to the political world changes the view.
  if (*target == MapId::World) a.PhysicalView = false;
  moris.Flag(*target) = true;
  // Closed, not hidden: the close clears this map's flag, so the target's is the only
  // one set when GoInto runs, and this window is built afresh on its next use.
  Close();
  moris.GoInto(true);
}
