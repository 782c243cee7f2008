// The single-instance accessor of each map's window.

#include "map/wally_the_window.h"
#include "windows/physical/physical_windows.h"
#include "windows/physical/world_physical.h"
#include "windows/political/africa.h"
#include "windows/political/asia.h"
#include "windows/political/caribbean.h"
#include "windows/political/centralamerica.h"
#include "windows/political/europe.h"
#include "windows/political/mideast.h"
#include "windows/political/northamerica.h"
#include "windows/political/oceania.h"
#include "windows/political/solar.h"
#include "windows/political/south_america.h"
#include "windows/world.h"

namespace maps {
namespace {

template <MapId Id>
std::shared_ptr<WallyTheWindow> Generic() {
  return fw::SingleInstance<MapWindowOf<Id>>();
}

template <class W>
std::shared_ptr<WallyTheWindow> Own() {
  return W::Instance();
}

using Accessor = std::shared_ptr<WallyTheWindow> (*)();

// Windows with handlers of their own have their own class; the others are the plain
// member of their family, made from the map's design.
constexpr Accessor kAccessors[kMapCount] = {
    [] { return std::shared_ptr<WallyTheWindow>(World::Instance()); },
    Own<WorldPhysical>,
    Own<Northamerica>,
    Own<Centralamerica>,
    Own<Caribbean>,
    Own<SouthAmerica>,
    Own<Europe>,
    Own<Africa>,
    Own<Mideast>,
    Own<Asia>,
    Own<Oceania>,
    Own<Solar>,
    Generic<MapId::Canada>,
    Generic<MapId::USA>,
    Generic<MapId::FranceWindow>,
    Generic<MapId::GermanyWindow>,
    Generic<MapId::ItalyWindow>,
    Generic<MapId::AustraliaWindow>,
    Generic<MapId::SpainWindow>,
    Own<NorthAmericaGeoWindow>,
    Own<SouthGeoWindow>,
    Own<EuropeGeoWindow>,
    Own<AfricaGeoWindow>,
    Own<MidEastGeoWindow>,
    Own<AsiaGeoWindow>,
    Own<OceaniaGeoWindow>,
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
