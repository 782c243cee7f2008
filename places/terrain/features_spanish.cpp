// Feature names in Spanish, map by map as the Spanish filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Atlas",  // 0 Atlas Mountains
    u"Golfo de Sidra",  // 1 Gulf of Sirte
    u"Desierto de Libia",  // 2 Libyan Desert
    u"Desierto de Nubia",  // 3 Nubian Desert
    u"Desierto del Sahara",  // 4 Sahara Desert
    u"Sahel",  // 5 Sahel
    u"Costa de Marfil",  // 6 Ivory Coast
    u"Golfo de Guinea",  // 7 Gulf of Guinea
    u"Desierto de Danakil",  // 8 Danakil Desert
    u"Meseta etíope",  // 9 Ethiopian Plateau
    u"Gran Valle del Rift",  // 10 Great Rift Valley
    u"Lago Victoria",  // 11 Lake Victoria
    u"Lago Tanganica",  // 12 Lake Tanganyika
    u"Lago Nyasa",  // 13 Lake Nyasa
    u"Canal de Mozambique",  // 14 Mozambique Channel
    u"Montes Drakensberg",  // 15 Drakensberg Mountains
    u"Desierto de Kalahari",  // 16 Kalahari Desert
    u"Desierto de Namib",  // 17 Namib Desert
    u"Cabo de Buena Esperanza",  // 18 Cape of Good Hope
    u"Atlántico Sur",  // 19 South Atlantic Ocean
    u"Sudán",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Océano Atlántico",  // 0 Atlantic Ocean
    u"Montes Grampianos",  // 1 Grampians
    u"Mar Céltico",  // 2 Celtic Sea
    u"Golfo de Vizcaya",  // 3 Bay of Biscay
    u"Península Ibérica",  // 4 Iberian Peninsula
    u"Estrecho de Gibraltar",  // 5 Strait of Gibraltar
    u"Pirineos",  // 6 Pyrenees
    u"Macizo Central",  // 7 Massif Central
    u"Canal de la Mancha",  // 8 English Channel
    u"Mar del Norte",  // 9 North Sea
    u"Península Escandinava",  // 10 Scandinavian Peninsula
    u"Mar de Noruega",  // 11 Norwegian Sea
    u"Golfo de Botnia",  // 12 Gulf of Bothnia
    u"Laponia",  // 13 Lapland
    u"Golfo de Finlandia",  // 14 Gulf of Finland
    u"Mar Báltico",  // 15 Baltic Sea
    u"Cárpatos",  // 16 Carpathian Mountains
    u"Mar Adriático",  // 17 Adriatic Sea
    u"Apeninos",  // 18 Apennines
    u"Península Balcánica",  // 19 Balkan Peninsula
    u"Mar Egeo",  // 20 Aegean Sea
    u"Mar Mediterráneo",  // 21 Mediterranean Sea
    u"Alpes",  // 22 Alps
    u"Selva de Bohemia",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Naga",  // 0 Naga Hills
    u"Mar de Andamán",  // 1 Andaman Sea
    u"Golfo de Tonkín",  // 2 Gulf of Tongking
    u"Mar de la China Meridional",  // 3 South China Sea
    u"Estrecho de Luzón",  // 4 Luzon Strait
    u"Mar de Filipinas",  // 5 Philippine Sea
    u"Cuenca Roja",  // 6 Red Basin
    u"Desierto de Gobi",  // 7 Gobi Desert
    u"Gran Llanura China",  // 8 Great Plain of China
    u"Mar Amarillo",  // 9 Yellow Sea
    u"Llanura de Manchuria",  // 10 Manchurian Plain
    u"Mar del Japón",  // 11 Sea of Japan
    u"Siberia",  // 12 Siberia
    u"Sajalín",  // 13 Sakhalin
    u"Mar de Ojotsk",  // 14 Sea of Okhotsk
    u"Kamchatka",  // 15 Kamchatka
    u"Mar de Bering",  // 16 Bering Sea
    u"Océano Pacífico Norte",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Golfo de Tailandia",  // 0 Gulf of Thailand
    u"Borneo",  // 1 Borneo
    u"Mar de Java",  // 2 Java Sea
    u"Mar de Célebes",  // 3 Celebes Sea
    u"Mar de Banda",  // 4 Banda Sea
    u"Mar de Arafura",  // 5 Arafura Sea
    u"Mar de Timor",  // 6 Timor Sea
    u"Tierra de Arnhem",  // 7 Arnhem Land
    u"Golfo de Carpentaria",  // 8 Gulf of Carpentaria
    u"Península del Cabo York",  // 9 Cape York Peninsula
    u"Meseta de Kimberley",  // 10 Kimberley Plateau
    u"Océano Índico",  // 11 Indian Ocean
    u"Gran Desierto Arenoso",  // 12 Great Sandy Desert
    u"Desierto de Tanami",  // 13 Tanami Desert
    u"Desierto de Gibson",  // 14 Gibson Desert
    u"Cordillera MacDonnell",  // 15 Macdonnell Ranges
    u"Gran Desierto Victoria",  // 16 Great Victoria Desert
    u"Desierto de Simpson",  // 17 Simpson Desert
    u"Llanura de Nullarbor",  // 18 Nullarbor Plain
    u"Gran Bahía Australiana",  // 19 Great Australian Bight
    u"Estrecho de Bass",  // 20 Bass Strait
    u"Mar de Tasmania",  // 21 Tasman Sea
    u"Alpes Australianos",  // 22 Australian Alps
    u"Gran Cordillera Divisoria",  // 23 Great Dividing Range
    u"Gran Barrera de Coral",  // 24 Great Barrier Reef
    u"Mar del Coral",  // 25 Coral Sea
    u"Mar de Bismarck",  // 26 Bismarck Sea
    u"Océano Pacífico Sur",  // 27 South Pacific Ocean
    u"Alpes del Sur",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Java",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Sulawesi",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Mar de Barents",  // 0 Barents Sea
    u"Mar Blanco",  // 1 White Sea
    u"Nueva Zembla",  // 2 Novaya Zemlya
    u"Montes Urales",  // 3 Ural Mountains
    u"Llanura de Siberia Occidental",  // 4 West Siberian Plain
    u"Meseta de Siberia Central",  // 5 Central Siberian Plateau
    u"Estepa",  // 6 Kirghiz Steppe
    u"Montes Altái",  // 7 Altai Mountains
    u"Tian Shan",  // 8 Tian Shan
    u"Takla Makan",  // 9 Takla Makan
    u"Montes Kunlun",  // 10 Kunlun Mountains
    u"Meseta del Tíbet",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Golfo de Bengala",  // 13 Bay of Bengal
    u"Mar Arábigo",  // 14 Arabian Sea
    u"Desierto de Thar",  // 15 Thar Desert
    u"Hindu Kush",  // 16 Hindu Kush
    u"Golfo de Omán",  // 17 Gulf of Oman
    u"Meseta Iraní",  // 18 Plateau of Iran
    u"Mar de Aral",  // 19 Aral Sea
    u"Golfo de Adén",  // 20 Gulf of Aden
    u"Golfo Pérsico",  // 21 Persian Gulf
    u"Montes Zagros",  // 22 Zagros Mountains
    u"Mar Caspio",  // 23 Caspian Sea
    u"Rub' al Khali",  // 24 Rub' al Khali
    u"Mar Rojo",  // 25 Red Sea
    u"Desierto de Siria",  // 26 Syrian Desert
    u"El Nilo",  // 27 The Nile
    u"Asia Menor",  // 28 Asia Minor
    u"Cáucaso",  // 29 Caucasus
    u"Mar Negro",  // 30 Black Sea
    u"Mar de Azov",  // 31 Sea of Azov
    u"Volga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Cordillera Brooks",  // 0 Brooks Range
    u"Cordillera de Alaska",  // 1 Alaska Range
    u"Mar de Beaufort",  // 2 Beaufort Sea
    u"Golfo de Alaska",  // 3 Gulf of Alaska
    u"Océano Pacífico Norte",  // 4 North Pacific Ocean
    u"Isla de Banks",  // 5 Banks Island
    u"Isla Victoria",  // 6 Victoria Island
    u"Montañas Rocosas",  // 7 Rocky Mountains
    u"Golfo de California",  // 8 Gulf of California
    u"Bahía de Hudson",  // 9 Hudson Bay
    u"Grandes Llanuras",  // 10 Great Plains
    u"Bahía de Baffin",  // 11 Baffin Bay
    u"Isla de Baffin",  // 12 Baffin Island
    u"Estrecho de Davis",  // 13 Davis Strait
    u"Mar del Labrador",  // 14 Labrador Sea
    u"Océano Atlántico Norte",  // 15 North Atlantic Ocean
    u"Montes Apalaches",  // 16 Appalachian Mountains
    u"Grandes Lagos",  // 17 Great Lakes
    u"Escudo Canadiense",  // 18 Canadian Shield
    u"Lago Winnipeg",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Bahía de Campeche",  // 1 Gulf of Campeche
    u"Yucatán",  // 2 Yucatan
    u"Golfo de México",  // 3 Gulf of Mexico
    u"Océano Atlántico Norte",  // 4 North Atlantic Ocean
    u"Océano Pacífico",  // 5 Pacific Ocean
    u"Los Llanos",  // 6 Llanos
    u"Macizo de las Guayanas",  // 7 Guiana Highlands
    u"Cordillera de los Andes",  // 8 Andes Mountains
    u"Desierto de Atacama",  // 9 Atacama Desert
    u"Mato Grosso",  // 10 Mato Grosso
    u"Meseta Brasileña",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"La Pampa",  // 13 Pampas
    u"Océano Atlántico Sur",  // 14 South Atlantic Ocean
    u"Patagonia",  // 15 Patagonia
    u"Océano Pacífico Sur",  // 16 South Pacific Ocean
    u"Lago de Nicaragua",  // 17 Lake Nicaragua
    u"Cuenca del Amazonas",  // 18 Amazon Basin
    u"Mar Caribe",  // 19 Caribbean Sea
    u"Islas Galápagos",  // 20 Galapagos Islands
    u"Canal de Panamá",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures Spanish{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
