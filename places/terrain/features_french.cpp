// Feature names in French, map by map as the French filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Monts de l'Atlas",  // 0 Atlas Mountains
    u"Golfe de Syrte",  // 1 Gulf of Sirte
    u"Désert libyque",  // 2 Libyan Desert
    u"Désert de Nubie",  // 3 Nubian Desert
    u"Désert du Sahara",  // 4 Sahara Desert
    u"Sahel",  // 5 Sahel
    u"Côte d'Ivoire",  // 6 Ivory Coast
    u"Golfe de Guinée",  // 7 Gulf of Guinea
    u"Désert Danakil",  // 8 Danakil Desert
    u"Plateau éthiopien",  // 9 Ethiopian Plateau
    u"Grande vallée du Rift",  // 10 Great Rift Valley
    u"Lac Victoria",  // 11 Lake Victoria
    u"Lac Tanganyika",  // 12 Lake Tanganyika
    u"Lac Nyassa",  // 13 Lake Nyasa
    u"Canal du Mozambique",  // 14 Mozambique Channel
    u"Drakensberg",  // 15 Drakensberg Mountains
    u"Désert du Kalahari",  // 16 Kalahari Desert
    u"Désert du Namib",  // 17 Namib Desert
    u"Cap de Bonne-Espérance",  // 18 Cape of Good Hope
    u"Océan Atlantique Sud",  // 19 South Atlantic Ocean
    u"Soudan",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Océan Atlantique",  // 0 Atlantic Ocean
    u"Monts Grampians",  // 1 Grampians
    u"Mer Celtique",  // 2 Celtic Sea
    u"Golfe de Gascogne",  // 3 Bay of Biscay
    u"Péninsule Ibérique",  // 4 Iberian Peninsula
    u"Détroit de Gibraltar",  // 5 Strait of Gibraltar
    u"Pyrénées",  // 6 Pyrenees
    u"Massif Central",  // 7 Massif Central
    u"La Manche",  // 8 English Channel
    u"Mer du Nord",  // 9 North Sea
    u"Péninsule scandinave",  // 10 Scandinavian Peninsula
    u"Mer de Norvège",  // 11 Norwegian Sea
    u"Golfe de Botnie",  // 12 Gulf of Bothnia
    u"Laponie",  // 13 Lapland
    u"Golfe de Finlande",  // 14 Gulf of Finland
    u"Mer Baltique",  // 15 Baltic Sea
    u"Carpates",  // 16 Carpathian Mountains
    u"Mer Adriatique",  // 17 Adriatic Sea
    u"Apennins",  // 18 Apennines
    u"Péninsule balkanique",  // 19 Balkan Peninsula
    u"Mer Égée",  // 20 Aegean Sea
    u"Mer Méditerranée",  // 21 Mediterranean Sea
    u"Alpes",  // 22 Alps
    u"Forêt de Bohême",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Collines Naga",  // 0 Naga Hills
    u"Mer d'Andaman",  // 1 Andaman Sea
    u"Golfe du Tonkin",  // 2 Gulf of Tongking
    u"Mer de Chine méridionale",  // 3 South China Sea
    u"Détroit de Luçon",  // 4 Luzon Strait
    u"Mer des Philippines",  // 5 Philippine Sea
    u"Bassin rouge",  // 6 Red Basin
    u"Désert de Gobi",  // 7 Gobi Desert
    u"Grande plaine de Chine",  // 8 Great Plain of China
    u"Mer Jaune",  // 9 Yellow Sea
    u"Plaine de Mandchourie",  // 10 Manchurian Plain
    u"Mer du Japon",  // 11 Sea of Japan
    u"Sibérie",  // 12 Siberia
    u"Sakhaline",  // 13 Sakhalin
    u"Mer d'Okhotsk",  // 14 Sea of Okhotsk
    u"Kamchatka",  // 15 Kamchatka
    u"Mer de Béring",  // 16 Bering Sea
    u"Océan Pacifique Nord",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Golfe de Thaïlande",  // 0 Gulf of Thailand
    u"Bornéo",  // 1 Borneo
    u"Mer de Java",  // 2 Java Sea
    u"Mer de Célèbes",  // 3 Celebes Sea
    u"Mer de Banda",  // 4 Banda Sea
    u"Mer d'Arafura",  // 5 Arafura Sea
    u"Mer de Timor",  // 6 Timor Sea
    u"Terre d'Arnhem",  // 7 Arnhem Land
    u"Golfe de Carpentarie",  // 8 Gulf of Carpentaria
    u"Péninsule du cap York",  // 9 Cape York Peninsula
    u"Plateau de Kimberley",  // 10 Kimberley Plateau
    u"Océan Indien",  // 11 Indian Ocean
    u"Grand désert de sable",  // 12 Great Sandy Desert
    u"Désert de Tanami",  // 13 Tanami Desert
    u"Désert de Gibson",  // 14 Gibson Desert
    u"Monts MacDonnell",  // 15 Macdonnell Ranges
    u"Grand désert Victoria",  // 16 Great Victoria Desert
    u"Désert de Simpson",  // 17 Simpson Desert
    u"Plaine de Nullarbor",  // 18 Nullarbor Plain
    u"Grande baie australienne",  // 19 Great Australian Bight
    u"Détroit de Bass",  // 20 Bass Strait
    u"Mer de Tasman",  // 21 Tasman Sea
    u"Alpes australiennes",  // 22 Australian Alps
    u"Cordillère australienne",  // 23 Great Dividing Range
    u"Grande barrière de corail",  // 24 Great Barrier Reef
    u"Mer de Corail",  // 25 Coral Sea
    u"Mer de Bismarck",  // 26 Bismarck Sea
    u"Océan Pacifique Sud",  // 27 South Pacific Ocean
    u"Alpes du Sud",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Java",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Sulawesi",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Mer de Barents",  // 0 Barents Sea
    u"Mer Blanche",  // 1 White Sea
    u"Novaya Zemlya",  // 2 Novaya Zemlya
    u"Monts Oural",  // 3 Ural Mountains
    u"Plaine de Sibérie occidentale",  // 4 West Siberian Plain
    u"Plateau de Sibérie centrale",  // 5 Central Siberian Plateau
    u"Steppe kirghize",  // 6 Kirghiz Steppe
    u"Monts Altaï",  // 7 Altai Mountains
    u"Tian Shan",  // 8 Tian Shan
    u"Takla Makan",  // 9 Takla Makan
    u"Monts Kunlun",  // 10 Kunlun Mountains
    u"Plateau du Tibet",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Golfe du Bengale",  // 13 Bay of Bengal
    u"Mer d'Arabie",  // 14 Arabian Sea
    u"Désert du Thar",  // 15 Thar Desert
    u"Hindou Kouch",  // 16 Hindu Kush
    u"Golfe d'Oman",  // 17 Gulf of Oman
    u"Plateau iranien",  // 18 Plateau of Iran
    u"La Mer d’Aral",  // 19 Aral Sea
    u"Golfe d'Aden",  // 20 Gulf of Aden
    u"Golfe Persique",  // 21 Persian Gulf
    u"Monts Zagros",  // 22 Zagros Mountains
    u"Mer Caspienne",  // 23 Caspian Sea
    u"Ar Rub‘ al Khali",  // 24 Rub' al Khali
    u"Mer Rouge",  // 25 Red Sea
    u"Désert de Syrie",  // 26 Syrian Desert
    u"Le Nil",  // 27 The Nile
    u"Asie Mineure",  // 28 Asia Minor
    u"Caucase",  // 29 Caucasus
    u"Mer Noire",  // 30 Black Sea
    u"Mer d'Azov",  // 31 Sea of Azov
    u"Volga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Chaîne Brooks",  // 0 Brooks Range
    u"Chaîne d'Alaska",  // 1 Alaska Range
    u"Mer de Beaufort",  // 2 Beaufort Sea
    u"Golfe d'Alaska",  // 3 Gulf of Alaska
    u"Océan Pacifique Nord",  // 4 North Pacific Ocean
    u"Île Banks",  // 5 Banks Island
    u"Île Victoria",  // 6 Victoria Island
    u"Montagnes Rocheuses",  // 7 Rocky Mountains
    u"Golfe de Californie",  // 8 Gulf of California
    u"Baie d'Hudson",  // 9 Hudson Bay
    u"Grandes Plaines",  // 10 Great Plains
    u"Baie de Baffin",  // 11 Baffin Bay
    u"Île de Baffin",  // 12 Baffin Island
    u"Détroit de Davis",  // 13 Davis Strait
    u"Mer du Labrador",  // 14 Labrador Sea
    u"Océan Atlantique Nord",  // 15 North Atlantic Ocean
    u"Appalaches",  // 16 Appalachian Mountains
    u"Grands Lacs",  // 17 Great Lakes
    u"Bouclier canadien",  // 18 Canadian Shield
    u"Lac Winnipeg",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Golfe de Campeche",  // 1 Gulf of Campeche
    u"Yucatan",  // 2 Yucatan
    u"Golfe du Mexique",  // 3 Gulf of Mexico
    u"Océan Atlantique Nord",  // 4 North Atlantic Ocean
    u"Océan Pacifique",  // 5 Pacific Ocean
    u"Llanos",  // 6 Llanos
    u"Plateau des Guyanes",  // 7 Guiana Highlands
    u"Cordillère des Andes",  // 8 Andes Mountains
    u"Désert d'Atacama",  // 9 Atacama Desert
    u"Mato Grosso",  // 10 Mato Grosso
    u"Plateau brésilien",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"Pampas",  // 13 Pampas
    u"Océan Atlantique Sud",  // 14 South Atlantic Ocean
    u"Patagonie",  // 15 Patagonia
    u"Océan Pacifique Sud",  // 16 South Pacific Ocean
    u"Lac Nicaragua",  // 17 Lake Nicaragua
    u"Bassin amazonien",  // 18 Amazon Basin
    u"Mer des Caraïbes",  // 19 Caribbean Sea
    u"Îles Galápagos",  // 20 Galapagos Islands
    u"Canal de Panama",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures French{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
