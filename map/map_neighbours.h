#pragma once
// The map neighbour table: where each arrow key leads from a map, and the physical or
// political twin that Space switches to. An empty cell is no move.

#include <optional>

#include "map/maps.h"

struct MapNeighbours {
  MapId map;
  std::optional<MapId> left, right, down, up;
  // Up while the Command key is down (only the USA has one).
  std::optional<MapId> commandUp;
  std::optional<MapId> space;
};

namespace maps {

// The row of a map; every map has one.
const MapNeighbours& NeighboursOf(MapId map);

}  // namespace maps
