#include "windows/political/region_window.h"

#include <optional>
#include <stdexcept>

#include "app/app.h"
#include "map/map_dressing.h"
#include "map/moris_the_map.h"

namespace {

constexpr fw::Color kHighlight{166, 166, 166};
constexpr fw::Color kPressed{137, 137, 137};

bool SameName(const QString& name, const char* other) {
  return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

// The map a link label leads to: the map whose name the controller writes on it.
MapId TargetOf(MapId map, const QString& label) {
  for (const LinkLabel& link : maps::DressingOf(map).linkLabels)
    if (SameName(label, link.name))
      if (const MapInfo* target = maps::ByNumber(link.mapNumber)) return target->id;
  throw std::logic_error("link label " + label.toStdString() + " leads to no map");
}

}  // namespace

void RegionWindow::BindControl(fw::Control& control) {
  WallyTheWindow::BindControl(control);
  // A label with a highlight behind it stands in the middle of its box, as the highlight
  // does: drawn at the top, the lit text would sit above its pill on the map.
  if (auto* label = dynamic_cast<fw::StaticText*>(&control)) {
    for (const LinkCountry& link : maps::DressingOf(Map()).linkCountries)
      if (SameName(label->Name(), "StaticText1") && label->Index() == link.place)
        label->SetVerticallyCentred(true);
    for (const LinkHighlight& link : Links())
      if (SameName(label->Name(), link.label)) label->SetVerticallyCentred(true);
  }
  for (const LinkHighlight& link : Links()) {
    if (!SameName(control.Name(), link.label)) continue;
    auto& h = control.handlers;
    auto label = [](fw::Control& c) -> fw::StaticText& { return static_cast<fw::StaticText&>(c); };
    h.mouseUp = [this, label](fw::Control& c, int x, int y) { Link_MouseUp(label(c), x, y); };
    h.mouseExit = [this, label](fw::Control& c) { Link_MouseExit(label(c)); };
    h.mouseEnter = [this, label](fw::Control& c) { Link_MouseEnter(label(c)); };
    h.mouseDown = [this, label](fw::Control& c, int x, int y) {
      return Link_MouseDown(label(c), x, y);
    };
  }
}

fw::Ref<fw::RoundRectangle> RegionWindow::HighlightOf(const fw::Control& label) const {
  for (const LinkHighlight& link : Links())
    if (SameName(label.Name(), link.label)) return Find<fw::RoundRectangle>(link.rectangle);
  return nullptr;
}

void RegionWindow::Link_MouseEnter(fw::StaticText& label) {
  auto highlight = HighlightOf(label);
  highlight->GrowToCover(label.TextBounds(), kPillMargins);
  highlight->SetFillColor(kHighlight);
  highlight->SetVisible(true);
  label.SetTextColor(fw::kWhite);
}

void RegionWindow::Link_MouseExit(fw::StaticText& label) {
  auto highlight = HighlightOf(label);
  highlight->SetFillColor(kHighlight);
  highlight->SetVisible(false);
  label.SetTextColor(fw::kBlack);
}

bool RegionWindow::Link_MouseDown(fw::StaticText& label, int, int) {
  HighlightOf(label)->SetFillColor(kPressed);
  return true;
}

void RegionWindow::Link_MouseUp(fw::StaticText& label, int, int) {
  const MapId target = TargetOf(Map(), label.Name());
  auto& moris = *app().Moris;
  // Closed, not hidden: the close handler clears this map's flag, so the neighbour's is
  // the only one set when GoInto runs, and this map is built afresh on its next use.
  Close();
  moris.Flag(target) = true;
  moris.GoInto(true);
}
