#pragma once
// Probe points: the pixel of a map picture at which a place's key colour is read. At
// most one per place; a place without one keeps a black key colour.

#include <array>
#include <span>

#include "map/maps.h"

namespace TheColors {

struct Probe {
  int place;
  int x;
  int y;
};

struct MapProbes {
  MapId map;
  std::span<const Probe> probes;
};

// The eight political region maps, in the order the key colours are looked up.
extern const std::array<MapProbes, 8> kRegionProbes;
// The twelve provincial maps, in the same sense.
extern const std::array<MapProbes, 12> kProvinceProbes;

}  // namespace TheColors
