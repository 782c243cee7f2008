/*
 * Holds the one table of the 31 maps and answers lookups on it by MapId, by window class name and
 * by map number. Each row gives the window class, a member pointer to the map's flag in
 * MorisTheMap, the kind, the map number, a pointer to the place count in TheValues, the picture
 * file, whether places are found by key colour, and the layout. MorisTheMap walks All() and tests
 * each row's flag, so a map can be named, counted or shown without a case per map. Info indexes
 * the table directly, which the compile-time order check below makes valid. ByWindow and ByNumber
 * scan it from the top.
 */
#include "map/maps.h"

#include "map/moris_the_map.h"
#include "map/the_values.h"
#include "windows/layouts/layouts.h"

namespace maps {
namespace {

using K = MapKind;
using M = MorisTheMap;

// Rows go in MapId order; only the Caribbean row gives noPlaceLand, and every other row keeps the
// nullptr default. count points into TheValues rather than copying it, so SetNumbers reads the
// value current at that moment. Map numbers run 0 to 28 down the non-world rows, and other code
// uses them as indices: NameMap titles a window with TheCountries::Continents at that number, and
// NameCities asks TheCities for the capitals of that number.
constexpr std::array<MapInfo, kMapCount> kMaps = {{
    {MapId::World, "World", &M::JustWorld, K::PoliticalWorld, -1, &TheValues::WorldNumber,
     "BigWordMap.png", false, &layouts::World},
    {MapId::WorldPhysical, "WorldPhysical", &M::IsPhysicalWorld, K::PhysicalWorld, -1,
     &TheValues::PhysicalWorldNumber, "WorldMapPhysical.jpg", false, &layouts::WorldPhysical},
    {MapId::Northamerica, "Northamerica", &M::ISNorthAmerica, K::Region, 0,
     &TheValues::NorthNumber, "NorthAmericaMap.png", true, &layouts::Northamerica},
    {MapId::Centralamerica, "Centralamerica", &M::IsCentralAmerica, K::Region, 1,
     &TheValues::CentralNumber, "CentralAmericaMap.png", true, &layouts::Centralamerica},
    {MapId::Caribbean, "Caribbean", &M::IsCaribbean, K::Region, 2, &TheValues::CaribbeanNumber,
     "CarribeanMap.png", false, &layouts::Caribbean, "CarribeanMapNoPlace.png"},
    {MapId::SouthAmerica, "SouthAmerica", &M::IsSouthAmerica, K::Region, 3,
     &TheValues::SouthNumber, "SouthAmericaMap.png", true, &layouts::SouthAmerica},
    {MapId::Europe, "Europe", &M::IsEurope, K::Region, 4, &TheValues::EuropeNumber,
     "EuropeMap.png", true, &layouts::Europe},
    {MapId::Africa, "Africa", &M::ISafrica, K::Region, 5, &TheValues::AfricaNumber,
     "AfricaMap.png", true, &layouts::Africa},
    {MapId::Mideast, "Mideast", &M::IsMidEast, K::Region, 6, &TheValues::MidEastNumber,
     "MiddleEastMap.png", true, &layouts::Mideast},
    {MapId::Asia, "Asia", &M::ISAsia, K::Region, 7, &TheValues::AsiaNumber, "AsiaMap.png", true,
     &layouts::Asia},
    {MapId::Oceania, "Oceania", &M::IsOceania, K::Region, 8, &TheValues::OceaniaNumber,
     "OceaniaMap.png", true, &layouts::Oceania},
    {MapId::Solar, "Solar", &M::IsSolar, K::Region, 9, &TheValues::SolarNumber, "SolarMap.jpg",
     false, &layouts::Solar},
    {MapId::Canada, "Canada", &M::ISCanada, K::Provincial, 10, &TheValues::CanadaNumber,
     "CanadaMap.png", true, &layouts::Canada},
    {MapId::USA, "USA", &M::ISUSA, K::Provincial, 11, &TheValues::USANumber, "USAMap.png", true,
     &layouts::USA},
    {MapId::FranceWindow, "FranceWindow", &M::ISFrance, K::Provincial, 12,
     &TheValues::FranceNumber, "FranceMap.png", true, &layouts::FranceWindow},
    {MapId::GermanyWindow, "GermanyWindow", &M::IsGermany, K::Provincial, 13,
     &TheValues::GermanyNumber, "GermanyMap.png", true, &layouts::GermanyWindow},
    {MapId::ItalyWindow, "ItalyWindow", &M::IsItaly, K::Provincial, 14, &TheValues::ItalyNumber,
     "ItalyMap.png", true, &layouts::ItalyWindow},
    {MapId::AustraliaWindow, "AustraliaWindow", &M::IsAustralia, K::Provincial, 15,
     &TheValues::AustraliaNumber, "AustraliaMap.png", true, &layouts::AustraliaWindow},
    {MapId::SpainWindow, "SpainWindow", &M::IsSpain, K::Provincial, 16, &TheValues::SpainNumber,
     "SpainMap.png", true, &layouts::SpainWindow},
    {MapId::NorthAmericaGeoWindow, "NorthAmericaGeoWindow", &M::IsGeoNorthAmerica, K::Physical,
     17, &TheValues::PhysicalNorthNumber, "PhysicalMapNorth.jpg", false,
     &layouts::NorthAmericaGeoWindow},
    {MapId::SouthGeoWindow, "SouthGeoWindow", &M::IsGeoSouthAmerica, K::Physical, 18,
     &TheValues::PhysicalSouthNumber, "PhysicalMapSouth.jpg", false, &layouts::SouthGeoWindow},
    {MapId::EuropeGeoWindow, "EuropeGeoWindow", &M::IsGeoEurope, K::Physical, 19,
     &TheValues::PhysicalEuropeNumber, "PhysicalMapEurope.jpg", false, &layouts::EuropeGeoWindow},
    {MapId::AfricaGeoWindow, "AfricaGeoWindow", &M::IsGeoAfrica, K::Physical, 20,
     &TheValues::PhysicalAfricaNumber, "PhysicalMapAfrica.jpg", false, &layouts::AfricaGeoWindow},
    {MapId::MidEastGeoWindow, "MidEastGeoWindow", &M::IsGeoMidEast, K::Physical, 21,
     &TheValues::PhysicalMidEastNumber, "PhysicalMapMidEast.jpg", false,
     &layouts::MidEastGeoWindow},
    {MapId::AsiaGeoWindow, "AsiaGeoWindow", &M::IsGeoAsia, K::Physical, 22,
     &TheValues::PhysicalAsiaNumber, "PhysicalMapAsia.jpg", false, &layouts::AsiaGeoWindow},
    {MapId::OceaniaGeoWindow, "OceaniaGeoWindow", &M::IsGeoOceania, K::Physical, 23,
     &TheValues::PhysicalOceaniaNumber, "PhysicalMapOceania.jpg", false,
     &layouts::OceaniaGeoWindow},
    {MapId::ChinaWindow, "ChinaWindow", &M::IsChina, K::Provincial, 24, &TheValues::ChinaNumber,
     "ChinaMap.png", true, &layouts::ChinaWindow},
    {MapId::NorwayWindow, "NorwayWindow", &M::IsNorway, K::Provincial, 25,
     &TheValues::NorwayNumber, "NorwayMap.png", true, &layouts::NorwayWindow},
    {MapId::SwitzerlandWindow, "SwitzerlandWindow", &M::IsSwitzerland, K::Provincial, 26,
     &TheValues::SwitzerlandNumber, "SwitzerlandMap.png", true, &layouts::SwitzerlandWindow},
    {MapId::JapanWindow, "JapanWindow", &M::IsJapan, K::Provincial, 27, &TheValues::JapanNumber,
     "JapanMap.png", true, &layouts::JapanWindow},
    {MapId::BrazilWindow, "BrazilWindow", &M::IsBrazil, K::Provincial, 28,
     &TheValues::BrazilNumber, "BrazilMap.png", true, &layouts::BrazilWindow},
}};

// Runs at compile time; a row moved out of MapId order fails the build instead of making Info
// return the wrong map.
static_assert([] {
  for (size_t i = 0; i < kMaps.size(); ++i)
    if (static_cast<size_t>(kMaps[i].id) != i) return false;
  return true;
}(), "the map table is in MapId order");

}  // namespace

// The table in MapId order. Where more than one flag is set, callers that return on the first set
// flag, such as Current, get the earlier row.
const std::array<MapInfo, kMapCount>& All() { return kMaps; }

// No search and no range check; id must be one of the enum's 31 values. Info(MapId::Asia) returns
// row 9.
const MapInfo& Info(MapId id) { return kMaps[static_cast<size_t>(id)]; }

// Compares the name with each row's window string read as Latin-1 and returns the first match.
// ByWindow("Europe") gives the Europe row; a name that matches no row gives nullptr.
const MapInfo* ByWindow(const QString& windowClass) {
  for (const auto& m : kMaps)
    if (windowClass == QLatin1String(m.window)) return &m;
  return nullptr;
}

// The mapNumber >= 0 test stops -1 from matching a world map: both world rows carry -1, so
// ByNumber(-1) returns nullptr rather than World. ByNumber(6) returns Mideast, and 29 or more
// returns nullptr.
const MapInfo* ByNumber(int mapNumber) {
  for (const auto& m : kMaps)
    if (m.mapNumber == mapNumber && mapNumber >= 0) return &m;
  return nullptr;
}

}  // namespace maps
