// Feature names in Italian, map by map as the Italian filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Monti dell'Atlante",  // 0 Atlas Mountains
    u"Golfo della Sirte",  // 1 Gulf of Sirte
    u"Deserto libico",  // 2 Libyan Desert
    u"Deserto nubiano",  // 3 Nubian Desert
    u"Deserto del Sahara",  // 4 Sahara Desert
    u"Sahel",  // 5 Sahel
    u"Costa d'Avorio",  // 6 Ivory Coast
    u"Golfo di Guinea",  // 7 Gulf of Guinea
    u"Deserto della Dancalia",  // 8 Danakil Desert
    u"Altopiano etiopico",  // 9 Ethiopian Plateau
    u"Great Rift Valley",  // 10 Great Rift Valley
    u"Lago Vittoria",  // 11 Lake Victoria
    u"Lago Tanganica",  // 12 Lake Tanganyika
    u"Lago Niassa",  // 13 Lake Nyasa
    u"Canale del Mozambico",  // 14 Mozambique Channel
    u"Monti dei Draghi",  // 15 Drakensberg Mountains
    u"Deserto del Kalahari",  // 16 Kalahari Desert
    u"Deserto del Namib",  // 17 Namib Desert
    u"Capo di Buona Speranza",  // 18 Cape of Good Hope
    u"Oceano Atlantico meridionale",  // 19 South Atlantic Ocean
    u"Sudan",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Oceano Atlantico",  // 0 Atlantic Ocean
    u"Monti Grampiani",  // 1 Grampians
    u"Mar Celtico",  // 2 Celtic Sea
    u"Golfo di Biscaglia",  // 3 Bay of Biscay
    u"Penisola iberica",  // 4 Iberian Peninsula
    u"Stretto di Gibilterra",  // 5 Strait of Gibraltar
    u"Pirenei",  // 6 Pyrenees
    u"Massiccio Centrale",  // 7 Massif Central
    u"La Manica",  // 8 English Channel
    u"Mare del Nord",  // 9 North Sea
    u"Penisola scandinava",  // 10 Scandinavian Peninsula
    u"Mare di Norvegia",  // 11 Norwegian Sea
    u"Golfo di Botnia",  // 12 Gulf of Bothnia
    u"Lapponia",  // 13 Lapland
    u"Golfo di Finlandia",  // 14 Gulf of Finland
    u"Mar Baltico",  // 15 Baltic Sea
    u"Carpazi",  // 16 Carpathian Mountains
    u"Mare Adriatico",  // 17 Adriatic Sea
    u"Appennini",  // 18 Apennines
    u"Penisola balcanica",  // 19 Balkan Peninsula
    u"Mar Egeo",  // 20 Aegean Sea
    u"Mar Mediterraneo",  // 21 Mediterranean Sea
    u"Alpi",  // 22 Alps
    u"Selva Boema",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Colline Naga",  // 0 Naga Hills
    u"Mare delle Andamane",  // 1 Andaman Sea
    u"Golfo del Tonchino",  // 2 Gulf of Tongking
    u"Mar Cinese Meridionale",  // 3 South China Sea
    u"Stretto di Luzon",  // 4 Luzon Strait
    u"Mar delle Filippine",  // 5 Philippine Sea
    u"Bacino Rosso",  // 6 Red Basin
    u"Deserto del Gobi",  // 7 Gobi Desert
    u"Grande Pianura Cinese",  // 8 Great Plain of China
    u"Mar Giallo",  // 9 Yellow Sea
    u"Pianura della Manciuria",  // 10 Manchurian Plain
    u"Mar del Giappone",  // 11 Sea of Japan
    u"Siberia",  // 12 Siberia
    u"Sachalin",  // 13 Sakhalin
    u"Mare di Ochotsk",  // 14 Sea of Okhotsk
    u"Penisola Kamchatka",  // 15 Kamchatka
    u"Mare di Bering",  // 16 Bering Sea
    u"Oceano Pacifico settentrionale",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Golfo del Siam",  // 0 Gulf of Thailand
    u"Borneo",  // 1 Borneo
    u"Mar di Giava",  // 2 Java Sea
    u"Mare di Celebes",  // 3 Celebes Sea
    u"Mare di Banda",  // 4 Banda Sea
    u"Mare degli Arafura",  // 5 Arafura Sea
    u"Mare di Timor",  // 6 Timor Sea
    u"Terra di Arnhem",  // 7 Arnhem Land
    u"Golfo di Carpentaria",  // 8 Gulf of Carpentaria
    u"Penisola di Capo York",  // 9 Cape York Peninsula
    u"Altopiano di Kimberley",  // 10 Kimberley Plateau
    u"Oceano Indiano",  // 11 Indian Ocean
    u"Gran Deserto Sabbioso",  // 12 Great Sandy Desert
    u"Deserto di Tanami",  // 13 Tanami Desert
    u"Deserto di Gibson",  // 14 Gibson Desert
    u"Monti MacDonnell",  // 15 Macdonnell Ranges
    u"Gran Deserto Victoria",  // 16 Great Victoria Desert
    u"Deserto di Simpson",  // 17 Simpson Desert
    u"Piana di Nullarbor",  // 18 Nullarbor Plain
    u"Grande Baia Australiana",  // 19 Great Australian Bight
    u"Stretto di Bass",  // 20 Bass Strait
    u"Mar di Tasmania",  // 21 Tasman Sea
    u"Alpi australiane",  // 22 Australian Alps
    u"Grande Catena Divisoria",  // 23 Great Dividing Range
    u"Grande barriera corallina",  // 24 Great Barrier Reef
    u"Mar dei Coralli",  // 25 Coral Sea
    u"Mare di Bismarck",  // 26 Bismarck Sea
    u"Oceano Pacifico meridionale",  // 27 South Pacific Ocean
    u"Alpi meridionali",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Giava",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Celebes",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Mare di Barents",  // 0 Barents Sea
    u"Mar Bianco",  // 1 White Sea
    u"Novaya Zemlya",  // 2 Novaya Zemlya
    u"Monti Urali",  // 3 Ural Mountains
    u"Bassopiano della Siberia occidentale",  // 4 West Siberian Plain
    u"Altopiano della Siberia centrale",  // 5 Central Siberian Plateau
    u"Steppa dei Kirghisi",  // 6 Kirghiz Steppe
    u"Monti Altai",  // 7 Altai Mountains
    u"Tian Shan",  // 8 Tian Shan
    u"Deserto di Taklimakan",  // 9 Takla Makan
    u"Monti Kunlun",  // 10 Kunlun Mountains
    u"Altopiano del Tibet",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Golfo del Bengala",  // 13 Bay of Bengal
    u"Mare Arabico",  // 14 Arabian Sea
    u"Deserto del Thar",  // 15 Thar Desert
    u"Hindu Kush",  // 16 Hindu Kush
    u"Golfo di Oman",  // 17 Gulf of Oman
    u"Altopiano iranico",  // 18 Plateau of Iran
    u"Lago d'Aral",  // 19 Aral Sea
    u"Golfo di Aden",  // 20 Gulf of Aden
    u"Golfo Persico",  // 21 Persian Gulf
    u"Monti Zagros",  // 22 Zagros Mountains
    u"Mar Caspio",  // 23 Caspian Sea
    u"Rub' al Khali",  // 24 Rub' al Khali
    u"Mar Rosso",  // 25 Red Sea
    u"Deserto siriano",  // 26 Syrian Desert
    u"Il Nilo",  // 27 The Nile
    u"Asia Minore",  // 28 Asia Minor
    u"Caucaso",  // 29 Caucasus
    u"Mar Nero",  // 30 Black Sea
    u"Mare d'Azov",  // 31 Sea of Azov
    u"Volga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Catena di Brooks",  // 0 Brooks Range
    u"Catena dell'Alaska",  // 1 Alaska Range
    u"Mar di Beaufort",  // 2 Beaufort Sea
    u"Golfo dell'Alaska",  // 3 Gulf of Alaska
    u"Oceano Pacifico settentrionale",  // 4 North Pacific Ocean
    u"Isola di Banks",  // 5 Banks Island
    u"Isola Victoria",  // 6 Victoria Island
    u"Montagne Rocciose",  // 7 Rocky Mountains
    u"Golfo di California",  // 8 Gulf of California
    u"Baia di Hudson",  // 9 Hudson Bay
    u"Grandi Pianure",  // 10 Great Plains
    u"Baia di Baffin",  // 11 Baffin Bay
    u"Isola di Baffin",  // 12 Baffin Island
    u"Stretto di Davis",  // 13 Davis Strait
    u"Mare del Labrador",  // 14 Labrador Sea
    u"Oceano Atlantico settentrionale",  // 15 North Atlantic Ocean
    u"Monti Appalachi",  // 16 Appalachian Mountains
    u"Grandi Laghi",  // 17 Great Lakes
    u"Scudo canadese",  // 18 Canadian Shield
    u"Lago Winnipeg",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Golfo di Campeche",  // 1 Gulf of Campeche
    u"Yucatan",  // 2 Yucatan
    u"Golfo del Messico",  // 3 Gulf of Mexico
    u"Oceano Atlantico settentrionale",  // 4 North Atlantic Ocean
    u"Oceano Pacifico",  // 5 Pacific Ocean
    u"Llanos",  // 6 Llanos
    u"Altopiano della Guiana",  // 7 Guiana Highlands
    u"Ande",  // 8 Andes Mountains
    u"Deserto di Atacama",  // 9 Atacama Desert
    u"Altopiano del Mato Grosso",  // 10 Mato Grosso
    u"Altopiano brasiliano",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"Pampas",  // 13 Pampas
    u"Oceano Atlantico meridionale",  // 14 South Atlantic Ocean
    u"Patagonia",  // 15 Patagonia
    u"Oceano Pacifico meridionale",  // 16 South Pacific Ocean
    u"Lago Nicaragua",  // 17 Lake Nicaragua
    u"Bacino amazzonico",  // 18 Amazon Basin
    u"Mar dei Caraibi",  // 19 Caribbean Sea
    u"Isole Galápagos",  // 20 Galapagos Islands
    u"Canale di Panama",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures Italian{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
