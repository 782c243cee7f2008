// The dressing of the 31 maps, in MapId order.

#include "map/map_dressing.h"

#include "places/the_countries.h"
#include "places/the_terrain.h"

namespace maps {
namespace {

using enum MapId;
namespace C = TheCountries;
namespace T = TheTerrain;

// Indices into TheConstants::constants. NameMap sets CurrentMapType to the word at the dressing's
// index. The political world map returns before that step, so it keeps word 4, which NameCountries
// sets first.
constexpr int kCountries = 4, kStates = 6, kPlanets = 7, kTerrain = 125;

// Each pair is a place index on the region map and the provincial map its label opens. NameMap
// stores that place's highlight in RoundRectangleLink[place], and ResetLinks puts it back to rest,
// so place must stay below ThePointers::kSlots.
constexpr LinkCountry kNorthLinks[] = {{0, USA}, {1, Canada}};
// South America's one link uses the window's lone RoundRectangleLink control, because its
// kDressing row sets singleLinkRectangle.
constexpr LinkCountry kSouthLinks[] = {{0, BrazilWindow}};
// Each of Europe's links has its own rectangle, taken from the RoundRectangleLink array at the
// place index: place 6 finds element 6.
constexpr LinkCountry kEuropeLinks[] = {{6, FranceWindow},   {7, SpainWindow},
                                        {10, GermanyWindow}, {11, SwitzerlandWindow},
                                        {12, ItalyWindow},   {37, NorwayWindow}};
constexpr LinkCountry kAsiaLinks[] = {{2, ChinaWindow}, {5, JapanWindow}};
constexpr LinkCountry kOceaniaLinks[] = {{4, AustraliaWindow}};

// Each name is a label control looked up in the window by that name, so it must match the layout
// as spelled. Its text is the TheCountries::Continents entry at the number: {"LinkToMidEast", 6}
// shows Continents[6], and 6 is the Middle East's map number.
constexpr LinkLabel kNorthLabels[] = {{"LinkToCentralAmerica", 1}};
constexpr LinkLabel kCentralLabels[] = {
    {"LinkToCarribean", 2}, {"LinkToSouth", 3}, {"LinkToNorth", 0}};
constexpr LinkLabel kCaribbeanLabels[] = {{"LinkToSouth", 3}};
constexpr LinkLabel kAfricaLabels[] = {{"LinkToMidEast", 6}};
constexpr LinkLabel kMidEastLabels[] = {
    {"LinkToAfrica", 5}, {"LinkToAsia", 7}, {"LinkToEurope", 4}};
constexpr LinkLabel kAsiaLabels[] = {{"LinkToMidEast", 6}};
constexpr LinkLabel kOceaniaLabels[] = {{"LinkToAsia", 7}};

// The names are shown as written, leading blank and all; the numbers are read by the
// customise-test window, which ignores a blank before a number.
constexpr TestCategory kEuropeCategories[] = {
    {" EU Members", "1,2,3,4,5,6,7,8,9,10,12,13,14,15,16,17,22,24,26,27,31,32,33,35,36,38"},
    {" WW1: Allies", "2,4,6,8,12,21,24,27,34,39,41,44"},
    {" WW1: Central Powers", "10, 13,17,25,26"},
    {" Former Soviet Republics", "28,29,30,31,32,33,34"},
    {" Warsaw Pact Members", "10,15,17,22,26,27,29,30,31,32,33,34"},
    {" Neutral Countries", "1,11,13,35,36,42"},
    {" NATO Members", "0,2,3,4,5,6,7,8,9,10,12,15,16,17,18,24,25,26,27,31,32,33,37"},
};
// NameCountries starts the filter list with " All" and an empty number list. NameMap then appends
// the categories of the map shown, so Africa's list reads " All", " Arab League States".
constexpr TestCategory kAfricaCategories[] = {
    {" Arab League States", "0,2,15,16,17,22,23,25,27,49"},
};
constexpr TestCategory kMidEastCategories[] = {
    {" Former Soviet Republics", "0,1,2,3,18,19,20,21,22"},
    {" Arab League States", "6,7,9,10,11,13,15,16,25"},
};
constexpr TestCategory kUSACategories[] = {
    {"2004 Pres. Election: Democrats", "0,1,2,16,23,24,25,36,37,39,41,42,43,45,47"},
    {"2004 Pres. Election: Republicans",
     "3,4,5,6,8,9,10,13,14,15,17,18,19,20,21,22,26,27,28,29,30,31,33,46,48"},
};

// Reveal uses these lists in a cities test. The first of its maps whose flag is set decides, and a
// place found in that map's list has its place label coloured instead of its capital label. On
// Africa, revealing place 1 or 25 colours StaticText1 at that index.
constexpr int kAfricaCapitals[] = {1, 25};
constexpr int kAustraliaCapitals[] = {7};
constexpr int kEuropeCapitals[] = {5, 39, 40, 43};
constexpr int kGermanyCapitals[] = {13, 14, 15};
constexpr int kOceaniaCapitals[] = {6};
constexpr int kMidEastCapitals[] = {11};
constexpr int kChinaCapitals[] = {23, 26, 27, 32, 33};
constexpr int kNorwayCapitals[] = {6};

// Leaves every span empty and singleLinkRectangle false, so the loops over links, categories and
// capitals do nothing for such a map.
constexpr MapDressing Plain(MapId map, std::vector<QString>* names, int word) {
  return {map, names, word, {}, false, {}, {}, {}};
}

// DressingOf indexes this table by MapId, so rows must keep the enum's order; the assert below
// checks the count, not the order. A null names keeps the layout texts, and only a non-physical
// map may have one, since NameMap reads the names of every physical map into TerrainName.
const MapDressing kDressing[] = {
    Plain(World, &C::Continents, kCountries),
    Plain(WorldPhysical, &C::Continents, kTerrain),
    {Northamerica, &C::NorthCountries, kCountries, kNorthLinks, false, kNorthLabels, {}, {}},
    {Centralamerica, &C::CentralCountries, kCountries, {}, false, kCentralLabels, {}, {}},
    {Caribbean, &C::CaribbeanCountries, kCountries, {}, false, kCaribbeanLabels, {}, {}},
    {SouthAmerica, &C::SouthCountries, kCountries, kSouthLinks, true, {}, {}, {}},
    {Europe, &C::EuropeCountries, kCountries, kEuropeLinks, false, {}, kEuropeCategories,
     kEuropeCapitals},
    {Africa, &C::AfricaCountries, kCountries, {}, false, kAfricaLabels, kAfricaCategories,
     kAfricaCapitals},
    {Mideast, &C::MidEastCountries, kCountries, {}, false, kMidEastLabels, kMidEastCategories,
     kMidEastCapitals},
    {Asia, &C::AsiaCountries, kCountries, kAsiaLinks, false, kAsiaLabels, {}, {}},
    {Oceania, &C::OceaniaCountries, kCountries, kOceaniaLinks, false, kOceaniaLabels, {},
     kOceaniaCapitals},
    Plain(Solar, &C::SolarCountries, kPlanets),
    Plain(Canada, &C::CanadaCountries, kStates),
    {USA, &C::USACountries, kStates, {}, false, {}, kUSACategories, {}},
    Plain(FranceWindow, &C::FranceCountries, kStates),
    {GermanyWindow, &C::GermanyCountries, kStates, {}, false, {}, {}, kGermanyCapitals},
    Plain(ItalyWindow, &C::ItalyCountries, kStates),
    {AustraliaWindow, &C::AustraliaCountries, kStates, {}, false, {}, {}, kAustraliaCapitals},
    Plain(SpainWindow, &C::SpainCountries, kStates),
    Plain(NorthAmericaGeoWindow, &T::NorthAmericaTerrain, kTerrain),
    Plain(SouthGeoWindow, &T::SouthAmericaTerrain, kTerrain),
    Plain(EuropeGeoWindow, &T::EuropeTerrain, kTerrain),
    Plain(AfricaGeoWindow, &T::AfricaTerrain, kTerrain),
    Plain(MidEastGeoWindow, &T::MidEastTerrain, kTerrain),
    Plain(AsiaGeoWindow, &T::AsiaTerrain, kTerrain),
    Plain(OceaniaGeoWindow, &T::OceaniaTerrain, kTerrain),
    {ChinaWindow, &C::ChinaCountries, kStates, {}, false, {}, {}, kChinaCapitals},
    {NorwayWindow, &C::NorwayCountries, kStates, {}, false, {}, {}, kNorwayCapitals},
    Plain(SwitzerlandWindow, &C::SwitzerlandCountries, kStates),
    Plain(JapanWindow, &C::JapanCountries, kStates),
    // Brazil's state names are the same in every language and stay as laid out.
    Plain(BrazilWindow, nullptr, kStates),
};

// A MapId added without a row here fails the build.
static_assert(std::size(kDressing) == kMapCount);

}  // namespace

// Direct index, no search: DressingOf(Europe) returns row 6.
const MapDressing& DressingOf(MapId map) { return kDressing[static_cast<size_t>(map)]; }

}  // namespace maps
