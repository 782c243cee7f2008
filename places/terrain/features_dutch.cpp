// Feature names in Dutch, map by map as the Dutch filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Atlasgebergte",  // 0 Atlas Mountains
    u"Golf van Sirte",  // 1 Gulf of Sirte
    u"Libische Woestijn",  // 2 Libyan Desert
    u"Nubische Woestijn",  // 3 Nubian Desert
    u"Saharawoestijn",  // 4 Sahara Desert
    u"Sahel",  // 5 Sahel
    u"Ivoorkust",  // 6 Ivory Coast
    u"Golf van Guinee",  // 7 Gulf of Guinea
    u"Danakilwoestijn",  // 8 Danakil Desert
    u"Ethiopisch Hoogland",  // 9 Ethiopian Plateau
    u"Grote Slenk",  // 10 Great Rift Valley
    u"Victoriameer",  // 11 Lake Victoria
    u"Tanganyikameer",  // 12 Lake Tanganyika
    u"Malawimeer",  // 13 Lake Nyasa
    u"Kanaal van Mozambique",  // 14 Mozambique Channel
    u"Drakensbergen",  // 15 Drakensberg Mountains
    u"Kalahariwoestijn",  // 16 Kalahari Desert
    u"Namibwoestijn",  // 17 Namib Desert
    u"Kaap de Goede Hoop",  // 18 Cape of Good Hope
    u"Zuid Atlantische Oceaan",  // 19 South Atlantic Ocean
    u"Soedan",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Grampians",  // 1 Grampians
    u"Keltische Zee",  // 2 Celtic Sea
    u"Golf van Biskaje",  // 3 Bay of Biscay
    u"Iberisch Schiereiland",  // 4 Iberian Peninsula
    u"Straat van Gibraltar",  // 5 Strait of Gibraltar
    u"Pyreneeën",  // 6 Pyrenees
    u"Centraal Massief",  // 7 Massif Central
    u"Het Kanaal",  // 8 English Channel
    u"Noordzee",  // 9 North Sea
    u"Scandinavisch Schiereiland",  // 10 Scandinavian Peninsula
    u"Noorse Zee",  // 11 Norwegian Sea
    u"Bothnische Golf",  // 12 Gulf of Bothnia
    u"Lapland",  // 13 Lapland
    u"Finse Golf",  // 14 Gulf of Finland
    u"Oostzee",  // 15 Baltic Sea
    u"Karpaten",  // 16 Carpathian Mountains
    u"Adriatische Zee",  // 17 Adriatic Sea
    u"Apennijnen",  // 18 Apennines
    u"Balkanschiereiland",  // 19 Balkan Peninsula
    u"Egeïsche Zee",  // 20 Aegean Sea
    u"Middellandse Zee",  // 21 Mediterranean Sea
    u"Alpen",  // 22 Alps
    u"Boheemse Woud",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Nagaheuvels",  // 0 Naga Hills
    u"Andamanse Zee",  // 1 Andaman Sea
    u"Golf van Tonkin",  // 2 Gulf of Tongking
    u"Zuid-Chinese Zee",  // 3 South China Sea
    u"Straat Luzon",  // 4 Luzon Strait
    u"Philippijnse Zee",  // 5 Philippine Sea
    u"Rode Bekken",  // 6 Red Basin
    u"Gobiwoestijn",  // 7 Gobi Desert
    u"Grote Chinese Laagvlakte",  // 8 Great Plain of China
    u"Gele Zee",  // 9 Yellow Sea
    u"Mantsjoerijse Laagvlakte",  // 10 Manchurian Plain
    u"Japanse Zee",  // 11 Sea of Japan
    u"Siberië",  // 12 Siberia
    u"Sachalin",  // 13 Sakhalin
    u"Zee van Ochotsk",  // 14 Sea of Okhotsk
    u"Kamchatka",  // 15 Kamchatka
    u"Beringzee",  // 16 Bering Sea
    u"Noordelijke Grote Oceaan",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Golf van Thailand",  // 0 Gulf of Thailand
    u"Borneo",  // 1 Borneo
    u"Javazee",  // 2 Java Sea
    u"Celebeszee",  // 3 Celebes Sea
    u"Bandazee",  // 4 Banda Sea
    u"Arafurazee",  // 5 Arafura Sea
    u"Timorzee",  // 6 Timor Sea
    u"Arnhem Land",  // 7 Arnhem Land
    u"Golf van Carpentaria",  // 8 Gulf of Carpentaria
    u"Kaap York-schiereiland",  // 9 Cape York Peninsula
    u"Kimberley Plateau",  // 10 Kimberley Plateau
    u"Indische Oceaan",  // 11 Indian Ocean
    u"Grote Zandwoestijn",  // 12 Great Sandy Desert
    u"Tanamiwoestijn",  // 13 Tanami Desert
    u"Gibsonwoestijn",  // 14 Gibson Desert
    u"MacDonnellketens",  // 15 Macdonnell Ranges
    u"Grote Victoriawoestijn",  // 16 Great Victoria Desert
    u"Simpsonwoestijn",  // 17 Simpson Desert
    u"Nullarborvlakte",  // 18 Nullarbor Plain
    u"Grote Australische Bocht",  // 19 Great Australian Bight
    u"Straat Bass",  // 20 Bass Strait
    u"Tasmanzee",  // 21 Tasman Sea
    u"Australische Alpen",  // 22 Australian Alps
    u"Groot Australisch Scheidingsgebergte",  // 23 Great Dividing Range
    u"Groot Barrièrerif",  // 24 Great Barrier Reef
    u"Koraalzee",  // 25 Coral Sea
    u"Bismarckzee",  // 26 Bismarck Sea
    u"Zuidelijke Grote Oceaan",  // 27 South Pacific Ocean
    u"Zuidelijke Alpen",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Java",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Sulawesi",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Barentszzee",  // 0 Barents Sea
    u"Witte Zee",  // 1 White Sea
    u"Nova Zembla",  // 2 Novaya Zemlya
    u"Oeralgebergte",  // 3 Ural Mountains
    u"West-Siberisch Laagland",  // 4 West Siberian Plain
    u"Midden-Siberisch Bergland",  // 5 Central Siberian Plateau
    u"Kirgizische Steppe",  // 6 Kirghiz Steppe
    u"Altajgebergte",  // 7 Altai Mountains
    u"Tian Shan",  // 8 Tian Shan
    u"Takla Makan",  // 9 Takla Makan
    u"Kunlungebergte",  // 10 Kunlun Mountains
    u"Plateau van Tibet",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Golf van Bengalen",  // 13 Bay of Bengal
    u"Arabische Zee",  // 14 Arabian Sea
    u"Tharwoestijn",  // 15 Thar Desert
    u"Hindu Kush",  // 16 Hindu Kush
    u"Golf van Oman",  // 17 Gulf of Oman
    u"Iraans Plateau",  // 18 Plateau of Iran
    u"Aralmeer",  // 19 Aral Sea
    u"Golf van Aden",  // 20 Gulf of Aden
    u"Perzische Golf",  // 21 Persian Gulf
    u"Zagrosgebergte",  // 22 Zagros Mountains
    u"Kaspische Zee",  // 23 Caspian Sea
    u"Rub' al Khali",  // 24 Rub' al Khali
    u"Rode Zee",  // 25 Red Sea
    u"Syrische Woestijn",  // 26 Syrian Desert
    u"De Nijl",  // 27 The Nile
    u"Klein-Azië",  // 28 Asia Minor
    u"Caucasus",  // 29 Caucasus
    u"Zwarte Zee",  // 30 Black Sea
    u"Zee van Azov",  // 31 Sea of Azov
    u"Wolga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Brooks Range",  // 0 Brooks Range
    u"Alaska Range",  // 1 Alaska Range
    u"Beaufortzee",  // 2 Beaufort Sea
    u"Golf van Alaska",  // 3 Gulf of Alaska
    u"Noordelijke Grote Oceaan",  // 4 North Pacific Ocean
    u"Banks-eiland",  // 5 Banks Island
    u"Victoria-eiland",  // 6 Victoria Island
    u"Rotsgebergte",  // 7 Rocky Mountains
    u"Golf van Californië",  // 8 Gulf of California
    u"Hudsonbaai",  // 9 Hudson Bay
    u"Grote Vlakten",  // 10 Great Plains
    u"Baffinbaai",  // 11 Baffin Bay
    u"Baffineiland",  // 12 Baffin Island
    u"Straat Davis",  // 13 Davis Strait
    u"Labradorzee",  // 14 Labrador Sea
    u"Noord-Atlantische Oceaan",  // 15 North Atlantic Ocean
    u"Appalachen",  // 16 Appalachian Mountains
    u"Grote Meren",  // 17 Great Lakes
    u"Canadees Schild",  // 18 Canadian Shield
    u"Winnipegmeer",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Golf van Campeche",  // 1 Gulf of Campeche
    u"Yucatan",  // 2 Yucatan
    u"Golf van Mexico",  // 3 Gulf of Mexico
    u"Noord-Atlantische Oceaan",  // 4 North Atlantic Ocean
    u"Grote Oceaan",  // 5 Pacific Ocean
    u"Llanos",  // 6 Llanos
    u"Hoogland van Guyana",  // 7 Guiana Highlands
    u"Andesgebergte",  // 8 Andes Mountains
    u"Atacamawoestijn",  // 9 Atacama Desert
    u"Mato Grosso",  // 10 Mato Grosso
    u"Braziliaans Hoogland",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"Pampas",  // 13 Pampas
    u"Zuid-Atlantische Oceaan",  // 14 South Atlantic Ocean
    u"Patagonië",  // 15 Patagonia
    u"Zuidelijke Grote Oceaan",  // 16 South Pacific Ocean
    u"Meer van Nicaragua",  // 17 Lake Nicaragua
    u"Amazonebekken",  // 18 Amazon Basin
    u"Caribische Zee",  // 19 Caribbean Sea
    u"Galápagoseilanden",  // 20 Galapagos Islands
    u"Panamakanaal",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures Dutch{
    {0, AfricaTerrain},
    {1, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
