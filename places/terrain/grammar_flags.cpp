// English grammar flag of every feature, by place index: the opening of its question,
// 0 "Where is ", 1 "Where is the ", 2 "Where are ", 3 "Where are the ".
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr int GeoNorthGrammarFlag[] = {
    0,  // 0 Brooks Range
    1,  // 1 Alaska Range
    1,  // 2 Beaufort Sea
    1,  // 3 Gulf of Alaska
    1,  // 4 North Pacific Ocean
    0,  // 5 Banks Island
    0,  // 6 Victoria Island
    3,  // 7 Rocky Mountains
    1,  // 8 Gulf of California
    0,  // 9 Hudson Bay
    3,  // 10 Great Plains
    0,  // 11 Baffin Bay
    1,  // 12 Baffin Island
    1,  // 13 Davis Strait
    1,  // 14 Labrador Sea
    1,  // 15 North Atlantic Ocean
    3,  // 16 Appalachian Mountains
    3,  // 17 Great Lakes
    1,  // 18 Canadian Shield
    0,  // 19 Lake Winnipeg
};

constexpr int GeoSouthGrammarFlag[] = {
    1,  // 0 Sierra Madre
    1,  // 1 Gulf of Campeche
    1,  // 2 Yucatan
    1,  // 3 Gulf of Mexico
    1,  // 4 North Atlantic Ocean
    1,  // 5 Pacific Ocean
    1,  // 6 Llanos
    3,  // 7 Guiana Highlands
    3,  // 8 Andes Mountains
    1,  // 9 Atacama Desert
    0,  // 10 Mato Grosso
    3,  // 11 Brazilian Highlands
    1,  // 12 Gran Chaco
    1,  // 13 Pampas
    1,  // 14 South Atlantic Ocean
    1,  // 15 Patagonia
    1,  // 16 South Pacific Ocean
    1,  // 17 Lake Nicaragua
    1,  // 18 Amazon Basin
    1,  // 19 Caribbean Sea
    1,  // 20 Galapagos Islands
    0,  // 21 Panama Canal
};

constexpr int GeoEuropeGrammarFlag[] = {
    1,  // 0 Atlantic Ocean
    3,  // 1 Grampians
    1,  // 2 Celtic Sea
    1,  // 3 Bay of Biscay
    1,  // 4 Iberian Peninsula
    1,  // 5 Strait of Gibraltar
    3,  // 6 Pyrenees
    1,  // 7 Massif Central
    1,  // 8 English Channel
    1,  // 9 North Sea
    1,  // 10 Scandinavian Peninsula
    1,  // 11 Norwegian Sea
    1,  // 12 Gulf of Bothnia
    0,  // 13 Lapland
    1,  // 14 Gulf of Finland
    1,  // 15 Baltic Sea
    3,  // 16 Carpathian Mountains
    1,  // 17 Adriatic Sea
    3,  // 18 Apennines
    3,  // 19 Balkan Peninsula
    1,  // 20 Aegean Sea
    1,  // 21 Mediterranean Sea
    3,  // 22 Alps
    1,  // 23 Bohemian Forest
};

constexpr int GeoAsiaGrammarFlag[] = {
    3,  // 0 Naga Hills
    1,  // 1 Andaman Sea
    1,  // 2 Gulf of Tongking
    1,  // 3 South China Sea
    1,  // 4 Luzon Strait
    1,  // 5 Philippine Sea
    1,  // 6 Red Basin
    1,  // 7 Gobi Desert
    1,  // 8 Great Plain of China
    1,  // 9 Yellow Sea
    1,  // 10 Manchurian Plain
    1,  // 11 Sea of Japan
    0,  // 12 Siberia
    0,  // 13 Sakhalin
    1,  // 14 Sea of Okhotsk
    0,  // 15 Kamchatka
    1,  // 16 Bering Sea
    1,  // 17 North Pacific Ocean
};

constexpr int GeoAfricaGrammarFlag[] = {
    3,  // 0 Atlas Mountains
    1,  // 1 Gulf of Sirte
    1,  // 2 Libyan Desert
    1,  // 3 Nubian Desert
    1,  // 4 Sahara Desert
    0,  // 5 Sahel
    1,  // 6 Ivory Coast
    1,  // 7 Gulf of Guinea
    1,  // 8 Danakil Desert
    1,  // 9 Ethiopian Plateau
    1,  // 10 Great Rift Valley
    0,  // 11 Lake Victoria
    0,  // 12 Lake Tanganyika
    0,  // 13 Lake Nyasa
    1,  // 14 Mozambique Channel
    3,  // 15 Drakensberg Mountains
    1,  // 16 Kalahari Desert
    1,  // 17 Namib Desert
    1,  // 18 Cape of Good Hope
    1,  // 19 South Atlantic Ocean
    1,  // 20 Sudan
};

constexpr int GeoMidEastGrammarFlag[] = {
    1,  // 0 Barents Sea
    1,  // 1 White Sea
    0,  // 2 Novaya Zemlya
    3,  // 3 Ural Mountains
    1,  // 4 West Siberian Plain
    1,  // 5 Central Siberian Plateau
    1,  // 6 Kirghiz Steppe
    3,  // 7 Altai Mountains
    0,  // 8 Tian Shan
    0,  // 9 Takla Makan
    3,  // 10 Kunlun Mountains
    1,  // 11 Plateau of Tibet
    3,  // 12 Himalayas
    1,  // 13 Bay of Bengal
    1,  // 14 Arabian Sea
    1,  // 15 Thar Desert
    1,  // 16 Hindu Kush
    1,  // 17 Gulf of Oman
    1,  // 18 Plateau of Iran
    1,  // 19 Aral Sea
    1,  // 20 Gulf of Aden
    1,  // 21 Persian Gulf
    3,  // 22 Zagros Mountains
    1,  // 23 Caspian Sea
    0,  // 24 Rub' al Khali
    1,  // 25 Red Sea
    1,  // 26 Syrian Desert
    0,  // 27 The Nile  (the name brings its own article)
    0,  // 28 Asia Minor
    1,  // 29 Caucasus
    1,  // 30 Black Sea
    1,  // 31 Sea of Azov
    1,  // 32 Volga
};

constexpr int GeoOceaniaGrammarFlag[] = {
    1,  // 0 Gulf of Thailand
    0,  // 1 Borneo
    1,  // 2 Java Sea
    1,  // 3 Celebes Sea
    1,  // 4 Banda Sea
    1,  // 5 Arafura Sea
    1,  // 6 Timor Sea
    0,  // 7 Arnhem Land
    1,  // 8 Gulf of Carpentaria
    1,  // 9 Cape York Peninsula
    1,  // 10 Kimberley Plateau
    1,  // 11 Indian Ocean
    1,  // 12 Great Sandy Desert
    1,  // 13 Tanami Desert
    1,  // 14 Gibson Desert
    3,  // 15 Macdonnell Ranges
    1,  // 16 Great Victoria Desert
    1,  // 17 Simpson Desert
    1,  // 18 Nullarbor Plain
    1,  // 19 Great Australian Bight
    1,  // 20 Bass Strait
    1,  // 21 Tasman Sea
    3,  // 22 Australian Alps
    1,  // 23 Great Dividing Range
    1,  // 24 Great Barrier Reef
    1,  // 25 Coral Sea
    1,  // 26 Bismarck Sea
    1,  // 27 South Pacific Ocean
    3,  // 28 Southern Alps
    0,  // 29 Kalimantan
    0,  // 30 Java
    0,  // 31 Sumatra
    0,  // 32 Sulawesi
    1,  // 33 Southern Ocean
};

}  // namespace

constinit const GrammarFlags Grammar{
    GeoNorthGrammarFlag,
    GeoSouthGrammarFlag,
    GeoEuropeGrammarFlag,
    GeoAsiaGrammarFlag,
    GeoAfricaGrammarFlag,
    GeoMidEastGrammarFlag,
    GeoOceaniaGrammarFlag,
};

}  // namespace TheTerrain::Data
