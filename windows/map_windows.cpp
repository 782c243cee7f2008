// The single-instance accessor of each map's window.

#include "map/wally_the_window.h"
#include "windows/physical/physical_windows.h"
#include "windows/physical/world_physical.h"
#include "windows/political/africa.h"
#include "windows/provincial/provincial_windows.h"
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

// Adapts a window class's Instance(), which returns the open window or builds one from its design,
// to the common Accessor signature. The returned shared_ptr<W> converts to
// shared_ptr<WallyTheWindow> only where W derives from it.
template <class W>
std::shared_ptr<WallyTheWindow> Own() {
  return W::Instance();
}

using Accessor = std::shared_ptr<WallyTheWindow> (*)();

// Every map window is a member of its family with a class of its own.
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
    Own<Canada>,
    Own<USA>,
    Own<FranceWindow>,
    Own<GermanyWindow>,
    Own<ItalyWindow>,
    Own<AustraliaWindow>,
    Own<SpainWindow>,
    Own<NorthAmericaGeoWindow>,
    Own<SouthGeoWindow>,
    Own<EuropeGeoWindow>,
    Own<AfricaGeoWindow>,
    Own<MidEastGeoWindow>,
    Own<AsiaGeoWindow>,
    Own<OceaniaGeoWindow>,
    Own<ChinaWindow>,
    Own<NorwayWindow>,
    Own<SwitzerlandWindow>,
    Own<JapanWindow>,
    Own<BrazilWindow>,
};

}  // namespace

// Calls the accessor stored at the MapId's integer value, so position i of kAccessors must hold
// the accessor for the MapId whose value is i. The id must also lie below kMapCount.
std::shared_ptr<WallyTheWindow> Window(MapId id) { return kAccessors[static_cast<int>(id)](); }

std::shared_ptr<WallyTheWindow> ExistingWindow(MapId id) {
  // Only looks the window up and never builds one. The key is the window class name from the map
  // table, the same text StaticClassName returns. A found window that is not a WallyTheWindow
  // casts to an empty pointer.
  auto w = fw::FindInstance(QString::fromLatin1(Info(id).window));
  return std::dynamic_pointer_cast<WallyTheWindow>(w.shared());
}

}  // namespace maps
