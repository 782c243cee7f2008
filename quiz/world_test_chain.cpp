/*
 * Holds the fixed table of world-test steps and finds the step for the map now current. Chain
 * hands out the whole table as a read-only view. StepFrom scans the table in order and returns the
 * first step whose map the map controller has flagged. FullWorldTest then closes that map's window
 * and sets the flag of the next map for its test kind: cities, flags or the rest.
 */
#include "quiz/world_test_chain.h"

#include "map/moris_the_map.h"

namespace world_test {
namespace {

// A cities test passes over the Caribbean and the Solar System, a flags test over
// Canada, China, Japan and Brazil.
constexpr WorldTestStep kChain[] = {
    {MapId::Northamerica, MapId::Centralamerica, MapId::Centralamerica, MapId::Centralamerica},
    {MapId::Centralamerica, MapId::Caribbean, MapId::SouthAmerica, MapId::Caribbean},
    {MapId::Caribbean, MapId::SouthAmerica, MapId::SouthAmerica, MapId::SouthAmerica},
    {MapId::SouthAmerica, MapId::Europe, MapId::Europe, MapId::Europe},
    {MapId::Europe, MapId::Africa, MapId::Africa, MapId::Africa},
    {MapId::Africa, MapId::Mideast, MapId::Mideast, MapId::Mideast},
    {MapId::Mideast, MapId::Asia, MapId::Asia, MapId::Asia},
    {MapId::Asia, MapId::Oceania, MapId::Oceania, MapId::Oceania},
    {MapId::Oceania, MapId::Solar, MapId::Canada, MapId::Solar},
    {MapId::Solar, MapId::Canada, MapId::Canada, MapId::USA},
    {MapId::Canada, MapId::USA, MapId::USA, MapId::USA},
    {MapId::USA, MapId::FranceWindow, MapId::FranceWindow, MapId::FranceWindow},
    {MapId::FranceWindow, MapId::GermanyWindow, MapId::GermanyWindow, MapId::GermanyWindow},
    {MapId::GermanyWindow, MapId::ItalyWindow, MapId::ItalyWindow, MapId::ItalyWindow},
    {MapId::ItalyWindow, MapId::AustraliaWindow, MapId::AustraliaWindow, MapId::AustraliaWindow},
    {MapId::AustraliaWindow, MapId::SpainWindow, MapId::SpainWindow, MapId::SpainWindow},
    {MapId::SpainWindow, MapId::SwitzerlandWindow, MapId::SwitzerlandWindow,
     MapId::SwitzerlandWindow},
    {MapId::SwitzerlandWindow, MapId::NorwayWindow, MapId::NorwayWindow, MapId::NorwayWindow},
    {MapId::NorwayWindow, MapId::ChinaWindow, MapId::ChinaWindow, MapId::Northamerica},
    {MapId::ChinaWindow, MapId::JapanWindow, MapId::JapanWindow, MapId::JapanWindow},
    {MapId::JapanWindow, MapId::BrazilWindow, MapId::BrazilWindow, MapId::BrazilWindow},
    {MapId::BrazilWindow, MapId::Northamerica, MapId::Northamerica, MapId::Northamerica},
    {MapId::NorthAmericaGeoWindow, MapId::SouthGeoWindow, MapId::SouthGeoWindow,
     MapId::SouthGeoWindow},
    {MapId::SouthGeoWindow, MapId::EuropeGeoWindow, MapId::EuropeGeoWindow,
     MapId::EuropeGeoWindow},
    {MapId::EuropeGeoWindow, MapId::AfricaGeoWindow, MapId::AfricaGeoWindow,
     MapId::AfricaGeoWindow},
    {MapId::AfricaGeoWindow, MapId::MidEastGeoWindow, MapId::MidEastGeoWindow,
     MapId::MidEastGeoWindow},
    {MapId::MidEastGeoWindow, MapId::AsiaGeoWindow, MapId::AsiaGeoWindow, MapId::AsiaGeoWindow},
    {MapId::AsiaGeoWindow, MapId::OceaniaGeoWindow, MapId::OceaniaGeoWindow,
     MapId::OceaniaGeoWindow},
    {MapId::OceaniaGeoWindow, MapId::NorthAmericaGeoWindow, MapId::NorthAmericaGeoWindow,
     MapId::NorthAmericaGeoWindow},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const WorldTestStep> Chain() { return kChain; }

// Returns a copy of the step; the caller may keep it after the flags change.
std::optional<WorldTestStep> StepFrom(const MorisTheMap& moris) {
  // The first match in table order wins: if both Northamerica and Europe were flagged, the
  // Northamerica step is returned.
  for (const auto& step : kChain)
    if (moris.Flag(step.map)) return step;
  // When no table map is flagged, FullWorldTest closes no window and sets no flag, but still
  // starts a run on the current map.
  return std::nullopt;
}

}  // namespace world_test
