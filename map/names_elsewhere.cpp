#include "map/names_elsewhere.h"

#include <array>

#include "framework/window.h"
#include "map/labels.h"

namespace names_elsewhere {
namespace {

// The design's width and height stay.
constexpr std::array kBoxes{
    // On its land, below Logroño's bullet; the design set it north of the city, over
    // Navarre (318, 112), where the region at its true shape does not reach.
    Box{MapId::SpainWindow, 6, 313, 138, fw::TextAlign::Left},
    // On its land, between Yerevan's and Baku's names; the design set it over Georgia's
    // east and Dagestan (275, 212).
    Box{MapId::Mideast, 3, 269, 224, fw::TextAlign::Left},
    // Too small for its name beside Yerevan's: across its south-west, under the capital,
    // over Turkey and Nakhchivan as well; the design set it wholly over Turkey, west of
    // the country (190, 246).
    Box{MapId::Mideast, 2, 230, 243, fw::TextAlign::Right},
    // Over the sea west of the island, under Nicosia's name and ending at the island's
    // west tip, whatever its length: the name nearest the island. The design set it on
    // Turkey's coast (60, 298, left).
    Box{MapId::Mideast, 5, 44, 320, fw::TextAlign::Right},
    // At its coast, ending on its land, between the island and Beirut's name, and further
    // from the island than Cyprus's name: the design set it right under the island
    // (85, 325, left), the name nearest the island.
    Box{MapId::Mideast, 7, 96, 328, fw::TextAlign::Right},
};

}  // namespace

const Box* BoxOf(MapId map, int place) {
  for (const Box& box : kBoxes)
    if (box.map == map && box.place == place) return &box;
  return nullptr;
}

void Apply(fw::Window& window, MapId map) {
  for (const Box& box : kBoxes) {
    if (box.map != map) continue;
    for (const auto& control : window.Controls())
      if (auto* label = dynamic_cast<StaticTextCountry*>(control.get());
          label && label->Index() == box.place) {
        label->SetLeft(box.left);
        label->SetTop(box.top);
        label->SetTextAlign(box.align);
      }
  }
}

}  // namespace names_elsewhere
