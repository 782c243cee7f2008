// Feature names in Danish, map by map as the Danish filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Atlasbjergene",  // 0 Atlas Mountains
    u"Sidrabugten",  // 1 Gulf of Sirte
    u"Libyske Ørken",  // 2 Libyan Desert
    u"Nubiske Ørken",  // 3 Nubian Desert
    u"Saharaørkenen",  // 4 Sahara Desert
    u"Sahel",  // 5 Sahel
    u"Elfenbenskysten",  // 6 Ivory Coast
    u"Guineabugten",  // 7 Gulf of Guinea
    u"Danakilørkenen",  // 8 Danakil Desert
    u"Etiopiske Højland",  // 9 Ethiopian Plateau
    u"Great Rift Valley",  // 10 Great Rift Valley
    u"Victoriasøen",  // 11 Lake Victoria
    u"Tanganyikasøen",  // 12 Lake Tanganyika
    u"Nyasasøen",  // 13 Lake Nyasa
    u"Mozambiquekanalen",  // 14 Mozambique Channel
    u"Drakensbergene",  // 15 Drakensberg Mountains
    u"Kalahariørkenen",  // 16 Kalahari Desert
    u"Namibørkenen",  // 17 Namib Desert
    u"Kap Det Gode Håb",  // 18 Cape of Good Hope
    u"Sydlige Atlanterhav",  // 19 South Atlantic Ocean
    u"Sudan",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Atlanterhavet",  // 0 Atlantic Ocean
    u"Grampianbjergene",  // 1 Grampians
    u"Keltiske Hav",  // 2 Celtic Sea
    u"Biscayabugten",  // 3 Bay of Biscay
    u"Den Iberiske Halvø",  // 4 Iberian Peninsula
    u"Gibraltarstrædet",  // 5 Strait of Gibraltar
    u"Pyrenæerne",  // 6 Pyrenees
    u"Centralmassivet",  // 7 Massif Central
    u"Den Engelske Kanal",  // 8 English Channel
    u"Nordsøen",  // 9 North Sea
    u"Den Skandinaviske Halvø",  // 10 Scandinavian Peninsula
    u"Norskehavet",  // 11 Norwegian Sea
    u"Den Botniske Bugt",  // 12 Gulf of Bothnia
    u"Lapland",  // 13 Lapland
    u"Den Finske Bugt",  // 14 Gulf of Finland
    u"Østersøen",  // 15 Baltic Sea
    u"Karpaterne",  // 16 Carpathian Mountains
    u"Adriaterhavet",  // 17 Adriatic Sea
    u"Appenninerne",  // 18 Apennines
    u"Balkanhalvøen",  // 19 Balkan Peninsula
    u"Det Ægæiske Hav",  // 20 Aegean Sea
    u"Middelhavet",  // 21 Mediterranean Sea
    u"Alperne",  // 22 Alps
    u"Bøhmerwald",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Nagabjergene",  // 0 Naga Hills
    u"Andamanhavet",  // 1 Andaman Sea
    u"Tonkinbugten",  // 2 Gulf of Tongking
    u"Sydkinesiske Hav",  // 3 South China Sea
    u"Luzonstrædet",  // 4 Luzon Strait
    u"Filippinerhavet",  // 5 Philippine Sea
    u"Det Røde Bassin",  // 6 Red Basin
    u"Gobiørkenen",  // 7 Gobi Desert
    u"Den Kinesiske Slette",  // 8 Great Plain of China
    u"Det Gule Hav",  // 9 Yellow Sea
    u"Manchuriske Slette",  // 10 Manchurian Plain
    u"Japanske hav",  // 11 Sea of Japan
    u"Sibirien",  // 12 Siberia
    u"Sakhalinøen",  // 13 Sakhalin
    u"Okhotskhavet",  // 14 Sea of Okhotsk
    u"Kamtjatka",  // 15 Kamchatka
    u"Beringshavet",  // 16 Bering Sea
    u"Nordlige Stillehav",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Thailandbugten",  // 0 Gulf of Thailand
    u"Borneo",  // 1 Borneo
    u"Javahavet",  // 2 Java Sea
    u"Celebeshavet",  // 3 Celebes Sea
    u"Bandahavet",  // 4 Banda Sea
    u"Arafurahavet",  // 5 Arafura Sea
    u"Timorhavet",  // 6 Timor Sea
    u"Arnhem Land",  // 7 Arnhem Land
    u"Carpentariabugten",  // 8 Gulf of Carpentaria
    u"Kap York-halvøen",  // 9 Cape York Peninsula
    u"Kimberleyplateauet",  // 10 Kimberley Plateau
    u"Det Indiske Ocean",  // 11 Indian Ocean
    u"Den Store Sandørken",  // 12 Great Sandy Desert
    u"Tanamiørkenen",  // 13 Tanami Desert
    u"Gibsonørkenen",  // 14 Gibson Desert
    u"MacDonnell-bjergene",  // 15 Macdonnell Ranges
    u"Den Store Victoriaørken",  // 16 Great Victoria Desert
    u"Simpsonørkenen",  // 17 Simpson Desert
    u"Nullarborsletten",  // 18 Nullarbor Plain
    u"Den Store Australske Bugt",  // 19 Great Australian Bight
    u"Bassstrædet",  // 20 Bass Strait
    u"Tasmanhavet",  // 21 Tasman Sea
    u"De Australske Alper",  // 22 Australian Alps
    u"Great Dividing Range",  // 23 Great Dividing Range
    u"Great Barrier Reef",  // 24 Great Barrier Reef
    u"Koralhavet",  // 25 Coral Sea
    u"Bismarckhavet",  // 26 Bismarck Sea
    u"Sydlige Stillehav",  // 27 South Pacific Ocean
    u"Southern Alps",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Java",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Sulawesi",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Barentshavet",  // 0 Barents Sea
    u"Hvidehavet",  // 1 White Sea
    u"Novaja Semlja",  // 2 Novaya Zemlya
    u"Uralbjergene",  // 3 Ural Mountains
    u"Vestsibiriske Lavland",  // 4 West Siberian Plain
    u"Midtsibiriske Plateau",  // 5 Central Siberian Plateau
    u"Kirgisiske Steppe",  // 6 Kirghiz Steppe
    u"Altajbjergene",  // 7 Altai Mountains
    u"Tianshan",  // 8 Tian Shan
    u"Taklamakanørkenen",  // 9 Takla Makan
    u"Kunlunbjergene",  // 10 Kunlun Mountains
    u"Tibetanske Højslette",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Bengalske Bugt",  // 13 Bay of Bengal
    u"Arabiske Hav",  // 14 Arabian Sea
    u"Tharørkenen",  // 15 Thar Desert
    u"Hindukush",  // 16 Hindu Kush
    u"Omanbugten",  // 17 Gulf of Oman
    u"Iranske højslette",  // 18 Plateau of Iran
    u"Aralsøen",  // 19 Aral Sea
    u"Adenbugten",  // 20 Gulf of Aden
    u"Persiske Bugt",  // 21 Persian Gulf
    u"Zagrosbjergene",  // 22 Zagros Mountains
    u"Det Kaspiske Hav",  // 23 Caspian Sea
    u"Rub al-Khali",  // 24 Rub' al Khali
    u"Det Røde Hav",  // 25 Red Sea
    u"Syriske Ørken",  // 26 Syrian Desert
    u"Nilen",  // 27 The Nile
    u"Lilleasien",  // 28 Asia Minor
    u"Kaukasus",  // 29 Caucasus
    u"Sortehavet",  // 30 Black Sea
    u"Azovske Hav",  // 31 Sea of Azov
    u"Volga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Brookskæden",  // 0 Brooks Range
    u"Alaskakæden",  // 1 Alaska Range
    u"Beauforthavet",  // 2 Beaufort Sea
    u"Alaskabugten",  // 3 Gulf of Alaska
    u"Nordlige Stillehav",  // 4 North Pacific Ocean
    u"Banksøen",  // 5 Banks Island
    u"Victoriaøen",  // 6 Victoria Island
    u"Rocky Mountains",  // 7 Rocky Mountains
    u"Californiske Bugt",  // 8 Gulf of California
    u"Hudsonbugten",  // 9 Hudson Bay
    u"Great Plains",  // 10 Great Plains
    u"Baffinbugten",  // 11 Baffin Bay
    u"Baffinøen",  // 12 Baffin Island
    u"Davisstrædet",  // 13 Davis Strait
    u"Labradorhavet",  // 14 Labrador Sea
    u"Nordatlanten",  // 15 North Atlantic Ocean
    u"Appalacherne",  // 16 Appalachian Mountains
    u"Great Lakes",  // 17 Great Lakes
    u"Det Canadiske Skjold",  // 18 Canadian Shield
    u"Winnipegsøen",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Campechebugten",  // 1 Gulf of Campeche
    u"Yucatánhalvøen",  // 2 Yucatan
    u"Den Mexicanske Golf",  // 3 Gulf of Mexico
    u"Nordatlanten",  // 4 North Atlantic Ocean
    u"Stillehavet",  // 5 Pacific Ocean
    u"Llanos",  // 6 Llanos
    u"Guyanahøjlandet",  // 7 Guiana Highlands
    u"Andesbjergene",  // 8 Andes Mountains
    u"Atacamaørkenen",  // 9 Atacama Desert
    u"Mato Grosso",  // 10 Mato Grosso
    u"Brasilianske Højland",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"Pampas",  // 13 Pampas
    u"Sydatlanten",  // 14 South Atlantic Ocean
    u"Patagonien",  // 15 Patagonia
    u"Sydlige Stillehav",  // 16 South Pacific Ocean
    u"Nicaraguasøen",  // 17 Lake Nicaragua
    u"Amazon Basin",  // 18 Amazon Basin
    u"Caribiske hav",  // 19 Caribbean Sea
    u"Galápagosøerne",  // 20 Galapagos Islands
    u"Panamakanalen",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures Danish{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
