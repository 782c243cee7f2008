#pragma once
// Place names that the program sets in another box than the design's. Where the design
// sets them, they stand on a neighbour's land: the pictures draw those places at their
// true shapes and sizes, and the design's box lies off them ("La Rioja" over Navarre,
// "Armenia" over Turkey, west of the country). The pictures were made for the design's
// boxes; only the names move.

#include "framework/control.h"
#include "map/maps.h"

namespace fw {
class Window;
}

namespace names_elsewhere {

struct Box {
  MapId map;
  int place;  // the place label's index
  int left, top;
  fw::TextAlign align;
};

// Where the program sets the name of a place of a map, or nullptr: in the design's box.
const Box* BoxOf(MapId map, int place);

// Sets the place labels of a map window, built from its layout, in their boxes.
void Apply(fw::Window& window, MapId map);

}  // namespace names_elsewhere
