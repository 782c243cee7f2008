#pragma once
// The fixed chain of maps a full world test walks: the political region and provincial
// maps form one cycle, the physical continent maps another.

#include <optional>
#include <span>

#include "map/maps.h"

struct WorldTestStep {
  MapId map;             // the map just done; its window closes
  MapId next;            // the map that comes next
  MapId nextCitiesTest;  // ... in a cities test
  MapId nextFlagsTest;   // ... in a flags test
};

namespace world_test {

std::span<const WorldTestStep> Chain();
// The step of the map that is current; nothing on the two world maps.
std::optional<WorldTestStep> StepFrom(const MorisTheMap& moris);

// A world test ends once more maps than these are done, by test kind.
inline constexpr int kCountriesLast = 19;
inline constexpr int kCitiesLast = 17;
inline constexpr int kFlagsLast = 17;
inline constexpr int kTerrainLast = 6;

}  // namespace world_test
