// Feature names of the English base: every feature of the seven physical maps.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

// Each entry's position is its cell index, because the English Run for every map starts at 0. The
// Africa array has 21 texts, so the filler writes cells 0 through 20. The translation files give
// these texts as the English base of their cells, by index, so inserting or reordering here shifts
// what those comments name.
constexpr std::u16string_view AfricaTerrain[] = {
    u"Atlas Mountains",  // 0
    u"Gulf of Sirte",  // 1
    u"Libyan Desert",  // 2
    u"Nubian Desert",  // 3
    u"Sahara Desert",  // 4
    u"Sahel",  // 5
    u"Ivory Coast",  // 6
    u"Gulf of Guinea",  // 7
    u"Danakil Desert",  // 8
    u"Ethiopian Plateau",  // 9
    u"Great Rift Valley",  // 10
    u"Lake Victoria",  // 11
    u"Lake Tanganyika",  // 12
    u"Lake Nyasa",  // 13
    u"Mozambique Channel",  // 14
    u"Drakensberg Mountains",  // 15
    u"Kalahari Desert",  // 16
    u"Namib Desert",  // 17
    u"Cape of Good Hope",  // 18
    u"South Atlantic Ocean",  // 19
    u"Sudan",  // 20
};

// The Europe array has 24 texts, cells 0 through 23. Cell 0 here is Atlantic Ocean. The Dutch
// Europe Run starts at 1 with 23 texts, so Dutch writes cells 1 through 23 and never writes cell
// 0.
constexpr std::u16string_view EuropeTerrain[] = {
    u"Atlantic Ocean",  // 0
    u"Grampians",  // 1
    u"Celtic Sea",  // 2
    u"Bay of Biscay",  // 3
    u"Iberian Peninsula",  // 4
    u"Strait of Gibraltar",  // 5
    u"Pyrenees",  // 6
    u"Massif Central",  // 7
    u"English Channel",  // 8
    u"North Sea",  // 9
    u"Scandinavian Peninsula",  // 10
    u"Norwegian Sea",  // 11
    u"Gulf of Bothnia",  // 12
    u"Lapland",  // 13
    u"Gulf of Finland",  // 14
    u"Baltic Sea",  // 15
    u"Carpathian Mountains",  // 16
    u"Adriatic Sea",  // 17
    u"Apennines",  // 18
    u"Balkan Peninsula",  // 19
    u"Aegean Sea",  // 20
    u"Mediterranean Sea",  // 21
    u"Alps",  // 22
    u"Bohemian Forest",  // 23
};

// The Asia array has 18 texts, cells 0 through 17. North Pacific Ocean is at 17 here and also at 4
// in the North America array. Each map has its own table, so a shared name appears once per map
// that shows it.
constexpr std::u16string_view AsiaTerrain[] = {
    u"Naga Hills",  // 0
    u"Andaman Sea",  // 1
    u"Gulf of Tongking",  // 2
    u"South China Sea",  // 3
    u"Luzon Strait",  // 4
    u"Philippine Sea",  // 5
    u"Red Basin",  // 6
    u"Gobi Desert",  // 7
    u"Great Plain of China",  // 8
    u"Yellow Sea",  // 9
    u"Manchurian Plain",  // 10
    u"Sea of Japan",  // 11
    u"Siberia",  // 12
    u"Sakhalin",  // 13
    u"Sea of Okhotsk",  // 14
    u"Kamchatka",  // 15
    u"Bering Sea",  // 16
    u"North Pacific Ocean",  // 17
};

// The Oceania array has 34 texts, cells 0 through 33; it is the longest map. The entries after 28
// (Kalimantan through Southern Ocean) come after the continental run, yet their cells still follow
// array position.
constexpr std::u16string_view OceaniaTerrain[] = {
    u"Gulf of Thailand",  // 0
    u"Borneo",  // 1
    u"Java Sea",  // 2
    u"Celebes Sea",  // 3
    u"Banda Sea",  // 4
    u"Arafura Sea",  // 5
    u"Timor Sea",  // 6
    u"Arnhem Land",  // 7
    u"Gulf of Carpentaria",  // 8
    u"Cape York Peninsula",  // 9
    u"Kimberley Plateau",  // 10
    u"Indian Ocean",  // 11
    u"Great Sandy Desert",  // 12
    u"Tanami Desert",  // 13
    u"Gibson Desert",  // 14
    u"Macdonnell Ranges",  // 15
    u"Great Victoria Desert",  // 16
    u"Simpson Desert",  // 17
    u"Nullarbor Plain",  // 18
    u"Great Australian Bight",  // 19
    u"Bass Strait",  // 20
    u"Tasman Sea",  // 21
    u"Australian Alps",  // 22
    u"Great Dividing Range",  // 23
    u"Great Barrier Reef",  // 24
    u"Coral Sea",  // 25
    u"Bismarck Sea",  // 26
    u"South Pacific Ocean",  // 27
    u"Southern Alps",  // 28
    u"Kalimantan",  // 29
    u"Java",  // 30
    u"Sumatra",  // 31
    u"Sulawesi",  // 32
    u"Southern Ocean",  // 33
};

// The MidEast array has 33 texts, cells 0 through 32. In LanguageFeatures it is the fifth map,
// after oceania, although it is declared here before the American arrays.
constexpr std::u16string_view MidEastTerrain[] = {
    u"Barents Sea",  // 0
    u"White Sea",  // 1
    u"Novaya Zemlya",  // 2
    u"Ural Mountains",  // 3
    u"West Siberian Plain",  // 4
    u"Central Siberian Plateau",  // 5
    u"Kirghiz Steppe",  // 6
    u"Altai Mountains",  // 7
    u"Tian Shan",  // 8
    u"Takla Makan",  // 9
    u"Kunlun Mountains",  // 10
    u"Plateau of Tibet",  // 11
    u"Himalayas",  // 12
    u"Bay of Bengal",  // 13
    u"Arabian Sea",  // 14
    u"Thar Desert",  // 15
    u"Hindu Kush",  // 16
    u"Gulf of Oman",  // 17
    u"Plateau of Iran",  // 18
    u"Aral Sea",  // 19
    u"Gulf of Aden",  // 20
    u"Persian Gulf",  // 21
    u"Zagros Mountains",  // 22
    u"Caspian Sea",  // 23
    u"Rub' al Khali",  // 24
    u"Red Sea",  // 25
    u"Syrian Desert",  // 26
    u"The Nile",  // 27
    u"Asia Minor",  // 28
    u"Caucasus",  // 29
    u"Black Sea",  // 30
    u"Sea of Azov",  // 31
    u"Volga",  // 32
};

// The North America array has 20 texts, cells 0 through 19. North Atlantic Ocean at 15 also
// appears at 4 in the South America array.
constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Brooks Range",  // 0
    u"Alaska Range",  // 1
    u"Beaufort Sea",  // 2
    u"Gulf of Alaska",  // 3
    u"North Pacific Ocean",  // 4
    u"Banks Island",  // 5
    u"Victoria Island",  // 6
    u"Rocky Mountains",  // 7
    u"Gulf of California",  // 8
    u"Hudson Bay",  // 9
    u"Great Plains",  // 10
    u"Baffin Bay",  // 11
    u"Baffin Island",  // 12
    u"Davis Strait",  // 13
    u"Labrador Sea",  // 14
    u"North Atlantic Ocean",  // 15
    u"Appalachian Mountains",  // 16
    u"Great Lakes",  // 17
    u"Canadian Shield",  // 18
    u"Lake Winnipeg",  // 19
};

// The South America array has 22 texts, cells 0 through 21. South Atlantic Ocean at 14 repeats
// Africa's 19, and South Pacific Ocean at 16 repeats Oceania's 27.
constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0
    u"Gulf of Campeche",  // 1
    u"Yucatan",  // 2
    u"Gulf of Mexico",  // 3
    u"North Atlantic Ocean",  // 4
    u"Pacific Ocean",  // 5
    u"Llanos",  // 6
    u"Guiana Highlands",  // 7
    u"Andes Mountains",  // 8
    u"Atacama Desert",  // 9
    u"Mato Grosso",  // 10
    u"Brazilian Highlands",  // 11
    u"Gran Chaco",  // 12
    u"Pampas",  // 13
    u"South Atlantic Ocean",  // 14
    u"Patagonia",  // 15
    u"South Pacific Ocean",  // 16
    u"Lake Nicaragua",  // 17
    u"Amazon Basin",  // 18
    u"Caribbean Sea",  // 19
    u"Galapagos Islands",  // 20
    u"Panama Canal",  // 21
};

}  // namespace

// The aggregate is filled by position, so these seven lines must follow the member order africa,
// europe, asia, oceania, midEast, northAmerica, southAmerica. Each span takes its length from its
// array. constinit requires constant initialization, so fillers in other translation units see
// complete data before any dynamic initialization runs.
constinit const LanguageFeatures English{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
