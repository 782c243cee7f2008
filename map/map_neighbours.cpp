// The map neighbour table, one row per map window: Left, Right, Down, Up, Command-Up
// and Space. Arrow keys never cross between the political and the physical side; only
// Space does. Generated data.

#include "map/map_neighbours.h"

#include <algorithm>

namespace maps {
namespace {

// An empty optional; each cell holding it makes that key do nothing on that map.
constexpr std::optional<MapId> kNone;

using enum MapId;

// After the map, the columns are left, right, down, up, Command-Up and Space. Rows may come in any
// order, since NeighboursOf searches on the first column. On the Caribbean, for example, Left
// leads to Central America, Right to Africa, Down to South America and Up to North America, while
// Command-Up and Space do nothing.
constexpr MapNeighbours kNeighbours[] = {
    {World, kNone, kNone, kNone, kNone, kNone, WorldPhysical},
    {Northamerica, Asia, Europe, Centralamerica, kNone, kNone, NorthAmericaGeoWindow},
    {Centralamerica, Asia, Caribbean, SouthAmerica, Northamerica, kNone, kNone},
    {Caribbean, Centralamerica, Africa, SouthAmerica, Northamerica, kNone, kNone},
    {SouthAmerica, Oceania, Africa, kNone, Centralamerica, kNone, SouthGeoWindow},
    {Europe, Northamerica, Mideast, Africa, kNone, kNone, EuropeGeoWindow},
    {Africa, Caribbean, Mideast, kNone, Europe, kNone, AfricaGeoWindow},
    {Mideast, Europe, Asia, Africa, kNone, kNone, MidEastGeoWindow},
    {Asia, Mideast, Northamerica, Oceania, kNone, kNone, AsiaGeoWindow},
    {Oceania, Africa, SouthAmerica, AustraliaWindow, Asia, kNone, OceaniaGeoWindow},
    {Solar, kNone, kNone, kNone, kNone, kNone, kNone},
    {Canada, kNone, FranceWindow, USA, kNone, kNone, kNone},
    {USA, ChinaWindow, FranceWindow, Centralamerica, Canada, Northamerica, kNone},
    {FranceWindow, USA, SwitzerlandWindow, SpainWindow, GermanyWindow, kNone, kNone},
    {GermanyWindow, FranceWindow, ChinaWindow, SwitzerlandWindow, NorwayWindow, kNone, kNone},
    {ItalyWindow, SpainWindow, USA, AustraliaWindow, SwitzerlandWindow, kNone, kNone},
    {AustraliaWindow, kNone, kNone, kNone, ItalyWindow, kNone, kNone},
    {SpainWindow, USA, ItalyWindow, Africa, FranceWindow, kNone, kNone},
    {ChinaWindow, SwitzerlandWindow, USA, AustraliaWindow, kNone, kNone, kNone},
    {NorwayWindow, Canada, ChinaWindow, GermanyWindow, kNone, kNone, kNone},
    {SwitzerlandWindow, FranceWindow, ChinaWindow, ItalyWindow, GermanyWindow, kNone, kNone},
    {JapanWindow, kNone, kNone, kNone, kNone, kNone, kNone},
    {BrazilWindow, kNone, kNone, kNone, kNone, kNone, kNone},
    {WorldPhysical, kNone, kNone, kNone, kNone, kNone, World},
    {NorthAmericaGeoWindow, AsiaGeoWindow, EuropeGeoWindow, SouthGeoWindow, kNone, kNone, Northamerica},
    {SouthGeoWindow, OceaniaGeoWindow, AfricaGeoWindow, kNone, NorthAmericaGeoWindow, kNone, SouthAmerica},
    {EuropeGeoWindow, NorthAmericaGeoWindow, MidEastGeoWindow, AfricaGeoWindow, kNone, kNone, Europe},
    {AfricaGeoWindow, SouthGeoWindow, MidEastGeoWindow, kNone, EuropeGeoWindow, kNone, Africa},
    {MidEastGeoWindow, EuropeGeoWindow, AsiaGeoWindow, kNone, kNone, kNone, Mideast},
    {AsiaGeoWindow, MidEastGeoWindow, NorthAmericaGeoWindow, OceaniaGeoWindow, SouthGeoWindow, kNone, Asia},
    {OceaniaGeoWindow, AfricaGeoWindow, SouthGeoWindow, kNone, AsiaGeoWindow, kNone, Oceania},
};

// Together with the check below, this makes the table hold each MapId exactly once.
static_assert(std::size(kNeighbours) == kMapCount);
// Evaluated at compile time: for each id it counts the rows naming it and fails on none or on two.
static_assert([] {
  for (int id = 0; id < kMapCount; ++id) {
    int rows = 0;
    for (const auto& n : kNeighbours) rows += static_cast<int>(n.map) == id;
    if (rows != 1) return false;
  }
  return true;
}(), "every map has one row");

}  // namespace

// A linear search over 31 rows. The asserts above guarantee a match, so the result is never the
// end iterator. NeighboursOf(USA).commandUp is Northamerica, the only Command-Up cell that is set.
const MapNeighbours& NeighboursOf(MapId map) {
  return *std::find_if(std::begin(kNeighbours), std::end(kNeighbours),
                       [map](const MapNeighbours& n) { return n.map == map; });
}

}  // namespace maps
