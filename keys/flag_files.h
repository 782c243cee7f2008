#pragma once
// The flag picture file of every place of the maps that have flags of their own, in
// place order (index = place index).

#include <array>
#include <span>

#include "map/maps.h"

namespace TheFlags {

struct MapFlags {
  MapId map;
  std::span<const char* const> files;
};

// The political region maps and the Solar System, in the order the routine tests them.
extern const std::array<MapFlags, 10> kRegionFlags;
// The provincial maps with a flag per province (China, Japan and Brazil have none).
extern const std::array<MapFlags, 9> kProvinceFlags;

// The blank flag, shown for every province of China, Japan and Brazil.
inline constexpr const char* kBlankFlag = "NoFlag.png";

}  // namespace TheFlags
