// Feature names in German, map by map as the German filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Atlasgebirge",  // 0 Atlas Mountains
    u"Große Syrte",  // 1 Gulf of Sirte
    u"Libysche Wüste",  // 2 Libyan Desert
    u"Nubische Wüste",  // 3 Nubian Desert
    u"Wüste Sahara",  // 4 Sahara Desert
    u"Sahelzone",  // 5 Sahel
    u"Elfenbeinküste",  // 6 Ivory Coast
    u"Golf von Guinea",  // 7 Gulf of Guinea
    u"Danakil-Wüste",  // 8 Danakil Desert
    u"Äthiopisches Hochland",  // 9 Ethiopian Plateau
    u"Großer Afrikanischer Grabenbruch",  // 10 Great Rift Valley
    u"Victoriasee",  // 11 Lake Victoria
    u"Tanganjikasee",  // 12 Lake Tanganyika
    u"Njassasee",  // 13 Lake Nyasa
    u"Straße von Mosambik",  // 14 Mozambique Channel
    u"Drakensberge",  // 15 Drakensberg Mountains
    u"Kalahari-Wüste",  // 16 Kalahari Desert
    u"Namib-Wüste",  // 17 Namib Desert
    u"Kap der Guten Hoffnung",  // 18 Cape of Good Hope
    u"Südatlantik",  // 19 South Atlantic Ocean
    u"Sudanzone",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Atlantischer Ozean",  // 0 Atlantic Ocean
    u"Grampian-Gebirge",  // 1 Grampians
    u"Keltische See",  // 2 Celtic Sea
    u"Golf von Biskaya",  // 3 Bay of Biscay
    u"Iberische Halbinsel",  // 4 Iberian Peninsula
    u"Straße von Gibraltar",  // 5 Strait of Gibraltar
    u"Pyrenäen",  // 6 Pyrenees
    u"Zentralmassiv",  // 7 Massif Central
    u"Ärmelkanal",  // 8 English Channel
    u"Nordsee",  // 9 North Sea
    u"Skandinavische Halbinsel",  // 10 Scandinavian Peninsula
    u"Europäisches Nordmeer",  // 11 Norwegian Sea
    u"Bottnischer Meerbusen",  // 12 Gulf of Bothnia
    u"Lappland",  // 13 Lapland
    u"Finnischer Meerbusen",  // 14 Gulf of Finland
    u"Ostsee",  // 15 Baltic Sea
    u"Karpaten",  // 16 Carpathian Mountains
    u"Adriatisches Meer",  // 17 Adriatic Sea
    u"Apenninen",  // 18 Apennines
    u"Balkanhalbinsel",  // 19 Balkan Peninsula
    u"Ägäisches Meer",  // 20 Aegean Sea
    u"Mittelmeer",  // 21 Mediterranean Sea
    u"Alpen",  // 22 Alps
    u"Böhmerwald",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Naga Hills",  // 0 Naga Hills
    u"Andamanensee",  // 1 Andaman Sea
    u"Golf von Tonkin",  // 2 Gulf of Tongking
    u"Südchinesisches Meer",  // 3 South China Sea
    u"Luzonstraße",  // 4 Luzon Strait
    u"Philippinensee",  // 5 Philippine Sea
    u"Rotes Becken",  // 6 Red Basin
    u"Wüste Gobi",  // 7 Gobi Desert
    u"Große Ebene",  // 8 Great Plain of China
    u"Gelbes Meer",  // 9 Yellow Sea
    u"Mandschurische Ebene",  // 10 Manchurian Plain
    u"Japanisches Meer",  // 11 Sea of Japan
    u"Sibirien",  // 12 Siberia
    u"Sachalin",  // 13 Sakhalin
    u"Ochotskisches Meer",  // 14 Sea of Okhotsk
    u"Kamtschatka",  // 15 Kamchatka
    u"Beringmeer",  // 16 Bering Sea
    u"Nordpazifik",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Golf von Thailand",  // 0 Gulf of Thailand
    u"Borneo",  // 1 Borneo
    u"Javasee",  // 2 Java Sea
    u"Celebessee",  // 3 Celebes Sea
    u"Bandasee",  // 4 Banda Sea
    u"Arafurasee",  // 5 Arafura Sea
    u"Timorsee",  // 6 Timor Sea
    u"Arnhemland",  // 7 Arnhem Land
    u"Golf von Carpentaria",  // 8 Gulf of Carpentaria
    u"Kap-York-Halbinsel",  // 9 Cape York Peninsula
    u"Kimberley-Plateau",  // 10 Kimberley Plateau
    u"Indischer Ozean",  // 11 Indian Ocean
    u"Große Sandwüste",  // 12 Great Sandy Desert
    u"Tanami-Wüste",  // 13 Tanami Desert
    u"Gibsonwüste",  // 14 Gibson Desert
    u"Macdonnell Ranges",  // 15 Macdonnell Ranges
    u"Große Victoria-Wüste",  // 16 Great Victoria Desert
    u"Simpsonwüste",  // 17 Simpson Desert
    u"Nullarbor-Ebene",  // 18 Nullarbor Plain
    u"Große Australische Bucht",  // 19 Great Australian Bight
    u"Bass-Straße",  // 20 Bass Strait
    u"Tasmansee",  // 21 Tasman Sea
    u"Australische Alpen",  // 22 Australian Alps
    u"Great Dividing Range",  // 23 Great Dividing Range
    u"Great Barrier Reef",  // 24 Great Barrier Reef
    u"Korallenmeer",  // 25 Coral Sea
    u"Bismarcksee",  // 26 Bismarck Sea
    u"Südpazifischer Ozean",  // 27 South Pacific Ocean
    u"Neuseeländische Alpen",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Java",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Sulawesi",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Barentssee",  // 0 Barents Sea
    u"Weißes Meer",  // 1 White Sea
    u"Nowaja Semlja",  // 2 Novaya Zemlya
    u"Ural-Gebirge",  // 3 Ural Mountains
    u"Westsibirisches Tiefland",  // 4 West Siberian Plain
    u"Mittelsibirisches Bergland",  // 5 Central Siberian Plateau
    u"Kirgisensteppe",  // 6 Kirghiz Steppe
    u"Altai-Gebirge",  // 7 Altai Mountains
    u"Tienschan",  // 8 Tian Shan
    u"Taklamakan",  // 9 Takla Makan
    u"Kunlun-Gebirge",  // 10 Kunlun Mountains
    u"Hochland von Tibet",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Golf von Bengalen",  // 13 Bay of Bengal
    u"Arabisches Meer",  // 14 Arabian Sea
    u"Wüste Thar",  // 15 Thar Desert
    u"Hindukusch",  // 16 Hindu Kush
    u"Golf von Oman",  // 17 Gulf of Oman
    u"Iranisches Hochland",  // 18 Plateau of Iran
    u"Aralsee",  // 19 Aral Sea
    u"Golf von Aden",  // 20 Gulf of Aden
    u"Persischer Golf",  // 21 Persian Gulf
    u"Zāgros-Gebirge",  // 22 Zagros Mountains
    u"Kaspisches Meer",  // 23 Caspian Sea
    u"Rub al-Chali",  // 24 Rub' al Khali
    u"Rotes Meer",  // 25 Red Sea
    u"Syrische Wüste",  // 26 Syrian Desert
    u"Der Nil",  // 27 The Nile
    u"Kleinasien",  // 28 Asia Minor
    u"Kaukasus",  // 29 Caucasus
    u"Schwarzes Meer",  // 30 Black Sea
    u"Asowsches Meer",  // 31 Sea of Azov
    u"Wolga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Brookskette",  // 0 Brooks Range
    u"Alaskakette",  // 1 Alaska Range
    u"Beaufortsee",  // 2 Beaufort Sea
    u"Golf von Alaska",  // 3 Gulf of Alaska
    u"Nordpazifik",  // 4 North Pacific Ocean
    u"Banks-Insel",  // 5 Banks Island
    u"Victoria-Insel",  // 6 Victoria Island
    u"Rocky Mountains",  // 7 Rocky Mountains
    u"Golf von Kalifornien",  // 8 Gulf of California
    u"Hudsonbucht",  // 9 Hudson Bay
    u"Great Plains",  // 10 Great Plains
    u"Baffin-Bucht",  // 11 Baffin Bay
    u"Baffininsel",  // 12 Baffin Island
    u"Davisstraße",  // 13 Davis Strait
    u"Labradorsee",  // 14 Labrador Sea
    u"Nordatlantik",  // 15 North Atlantic Ocean
    u"Appalachen",  // 16 Appalachian Mountains
    u"Great Lakes",  // 17 Great Lakes
    u"Kanadischer Schild",  // 18 Canadian Shield
    u"Winnipegsee",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Golf von Campeche",  // 1 Gulf of Campeche
    u"Yucatán",  // 2 Yucatan
    u"Golf von Mexiko",  // 3 Gulf of Mexico
    u"Nordatlantik",  // 4 North Atlantic Ocean
    u"Pazifischer Ozean",  // 5 Pacific Ocean
    u"Llanos",  // 6 Llanos
    u"Bergland von Guayana",  // 7 Guiana Highlands
    u"Anden",  // 8 Andes Mountains
    u"Atacama-Wüste",  // 9 Atacama Desert
    u"Mato Grosso",  // 10 Mato Grosso
    u"Brasilianisches Bergland",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"Pampa",  // 13 Pampas
    u"Südatlantischer Ozean",  // 14 South Atlantic Ocean
    u"Patagonien",  // 15 Patagonia
    u"Südpazifischer Ozean",  // 16 South Pacific Ocean
    u"Nicaraguasee",  // 17 Lake Nicaragua
    u"Amazonasbecken",  // 18 Amazon Basin
    u"Karibisches Meer",  // 19 Caribbean Sea
    u"Galápagos-Inseln",  // 20 Galapagos Islands
    u"Panamakanal",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures German{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
