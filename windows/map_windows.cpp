// The single-instance accessor of each map's window.

#include "map/wally_the_window.h"
#include "windows/world.h"

namespace maps {
namespace {

template <MapId Id>
std::shared_ptr<WallyTheWindow> Generic() {
  return fw::SingleInstance<MapWindowOf<Id>>();
}

using Accessor = std::shared_ptr<WallyTheWindow> (*)();

// Windows with handlers of their own have their own class; the others are the plain
// member of their family, made from the map's design.
constexpr Accessor kAccessors[kMapCount] = {
    [] { return std::shared_ptr<WallyTheWindow>(World::Instance()); },
    Generic<MapId::WorldPhysical>,
    Generic<MapId::Northamerica>,
    Generic<MapId::Centralamerica>,
    Generic<MapId::Caribbean>,
    Generic<MapId::SouthAmerica>,
    Generic<MapId::Europe>,
    Generic<MapId::Africa>,
    Generic<MapId::Mideast>,
    Generic<MapId::Asia>,
    Generic<MapId::Oceania>,
    Generic<MapId::Solar>,
    Generic<MapId::Canada>,
    Generic<MapId::USA>,
    Generic<MapId::FranceWindow>,
    Generic<MapId::GermanyWindow>,
    Generic<MapId::ItalyWindow>,
    Generic<MapId::AustraliaWindow>,
    Generic<MapId::SpainWindow>,
    Generic<MapId::NorthAmericaGeoWindow>,
    Generic<MapId::SouthGeoWindow>,
    Generic<MapId::EuropeGeoWindow>,
    Generic<MapId::AfricaGeoWindow>,
    Generic<MapId::MidEastGeoWindow>,
    Generic<MapId::AsiaGeoWindow>,
    Generic<MapId::OceaniaGeoWindow>,
    Generic<MapId::ChinaWindow>,
    Generic<MapId::NorwayWindow>,
    Generic<MapId::SwitzerlandWindow>,
    Generic<MapId::JapanWindow>,
    Generic<MapId::BrazilWindow>,
};

}  // namespace

std::shared_ptr<WallyTheWindow> Window(MapId id) { return kAccessors[static_cast<int>(id)](); }

std::shared_ptr<WallyTheWindow> ExistingWindow(MapId id) {
  auto w = fw::FindInstance(QString::fromLatin1(Info(id).window));
  return std::dynamic_pointer_cast<WallyTheWindow>(w.shared());
}

}  // namespace maps
