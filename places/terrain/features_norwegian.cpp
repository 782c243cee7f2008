// Feature names in Norwegian, map by map as the Norwegian filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"Atlasfjellene",  // 0 Atlas Mountains
    u"Sidrabukta",  // 1 Gulf of Sirte
    u"Den libyske ørken",  // 2 Libyan Desert
    u"Den nubiske ørken",  // 3 Nubian Desert
    u"Saharaørkenen",  // 4 Sahara Desert
    u"Sahel",  // 5 Sahel
    u"Elfenbenskysten",  // 6 Ivory Coast
    u"Guineabukta",  // 7 Gulf of Guinea
    u"Danakilørkenen",  // 8 Danakil Desert
    u"Etiopiahøylandet",  // 9 Ethiopian Plateau
    u"Riftdalen",  // 10 Great Rift Valley
    u"Victoriasjøen",  // 11 Lake Victoria
    u"Tanganyikasjøen",  // 12 Lake Tanganyika
    u"Nyasasjøen",  // 13 Lake Nyasa
    u"Mosambikkanalen",  // 14 Mozambique Channel
    u"Drakensfjellene",  // 15 Drakensberg Mountains
    u"Kalahariørkenen",  // 16 Kalahari Desert
    u"Namibørkenen",  // 17 Namib Desert
    u"Kapp det gode håp",  // 18 Cape of Good Hope
    u"Det sørlige atlanterhavet",  // 19 South Atlantic Ocean
    u"Sudan",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"Atlanterhavet",  // 0 Atlantic Ocean
    u"Grampian Mountains",  // 1 Grampians
    u"Keltiske hav",  // 2 Celtic Sea
    u"Biscayabukta",  // 3 Bay of Biscay
    u"Den iberiske halvøy",  // 4 Iberian Peninsula
    u"Gibraltarstredet",  // 5 Strait of Gibraltar
    u"Pyreneene",  // 6 Pyrenees
    u"Massif Central",  // 7 Massif Central
    u"Den engelske kanal",  // 8 English Channel
    u"Nordsjøen",  // 9 North Sea
    u"Den skandinaviske halvøy",  // 10 Scandinavian Peninsula
    u"Norskehavet",  // 11 Norwegian Sea
    u"Bottenviken",  // 12 Gulf of Bothnia
    u"Lappland",  // 13 Lapland
    u"Finskebukta",  // 14 Gulf of Finland
    u"Østersjøen",  // 15 Baltic Sea
    u"Karpatene",  // 16 Carpathian Mountains
    u"Adriaterhavet",  // 17 Adriatic Sea
    u"Appenninene",  // 18 Apennines
    u"Balkanhalvøya",  // 19 Balkan Peninsula
    u"Egeerhavet",  // 20 Aegean Sea
    u"Middelhavet",  // 21 Mediterranean Sea
    u"Alpene",  // 22 Alps
    u"Böhmerwald",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"Naga Hills",  // 0 Naga Hills
    u"Andamanhavet",  // 1 Andaman Sea
    u"Tonkinbukta",  // 2 Gulf of Tongking
    u"Sørkinahavet",  // 3 South China Sea
    u"Luzonstredet",  // 4 Luzon Strait
    u"Filippinhavet",  // 5 Philippine Sea
    u"Red Basin",  // 6 Red Basin
    u"Gobiørkenen",  // 7 Gobi Desert
    u"Den kinesiske slette",  // 8 Great Plain of China
    u"Gulehavet",  // 9 Yellow Sea
    u"Mandsjuriasletta",  // 10 Manchurian Plain
    u"Japanhavet",  // 11 Sea of Japan
    u"Sibir",  // 12 Siberia
    u"Sakhalin",  // 13 Sakhalin
    u"Okhotskhavet",  // 14 Sea of Okhotsk
    u"Kamtsjatka",  // 15 Kamchatka
    u"Beringhavet",  // 16 Bering Sea
    u"Nordlige Stillehavet",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"Thailandbukta",  // 0 Gulf of Thailand
    u"Borneo",  // 1 Borneo
    u"Javahavet",  // 2 Java Sea
    u"Celebeshavet",  // 3 Celebes Sea
    u"Bandahavet",  // 4 Banda Sea
    u"Arafurahavet",  // 5 Arafura Sea
    u"Timorhavet",  // 6 Timor Sea
    u"Arnhem Land",  // 7 Arnhem Land
    u"Carpentariabukta",  // 8 Gulf of Carpentaria
    u"Kapp York-halvøya",  // 9 Cape York Peninsula
    u"Kimberleyplatået",  // 10 Kimberley Plateau
    u"Det indiske hav",  // 11 Indian Ocean
    u"Great Sandy Desert",  // 12 Great Sandy Desert
    u"Tanamiørkenen",  // 13 Tanami Desert
    u"Gibsonørkenen",  // 14 Gibson Desert
    u"Macdonnell Ranges",  // 15 Macdonnell Ranges
    u"Den store Victoriaørkenen",  // 16 Great Victoria Desert
    u"Simpsonørkenen",  // 17 Simpson Desert
    u"Nullarbor Plain",  // 18 Nullarbor Plain
    u"Great Australian Bight",  // 19 Great Australian Bight
    u"Bass Strait",  // 20 Bass Strait
    u"Tasmanhavet",  // 21 Tasman Sea
    u"Australian Alps",  // 22 Australian Alps
    u"Great Dividing Range",  // 23 Great Dividing Range
    u"Great Barrier Reef",  // 24 Great Barrier Reef
    u"Korallhavet",  // 25 Coral Sea
    u"Bismarckhavet",  // 26 Bismarck Sea
    u"Sørlige Stillehavet",  // 27 South Pacific Ocean
    u"Southern Alps",  // 28 Southern Alps
    u"Kalimantan",  // 29 Kalimantan
    u"Java",  // 30 Java
    u"Sumatra",  // 31 Sumatra
    u"Sulawesi",  // 32 Sulawesi
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"Barentshavet",  // 0 Barents Sea
    u"Kvitsjøen",  // 1 White Sea
    u"Novaya Zemlya",  // 2 Novaya Zemlya
    u"Uralfjellene",  // 3 Ural Mountains
    u"Vestsibirske slette",  // 4 West Siberian Plain
    u"Det sentralsibirske platå",  // 5 Central Siberian Plateau
    u"Kirghiz Steppe",  // 6 Kirghiz Steppe
    u"Altaifjellene",  // 7 Altai Mountains
    u"Tien Shan",  // 8 Tian Shan
    u"Takla Makan",  // 9 Takla Makan
    u"Kunlunfjellene",  // 10 Kunlun Mountains
    u"Tibetplatået",  // 11 Plateau of Tibet
    u"Himalaya",  // 12 Himalayas
    u"Bengalbukta",  // 13 Bay of Bengal
    u"Arabiahavet",  // 14 Arabian Sea
    u"Tharørkenen",  // 15 Thar Desert
    u"Hindu Kush",  // 16 Hindu Kush
    u"Omanbukta",  // 17 Gulf of Oman
    u"Det iranske platå",  // 18 Plateau of Iran
    u"Aralsjøen",  // 19 Aral Sea
    u"Adenbukta",  // 20 Gulf of Aden
    u"Persiabukta",  // 21 Persian Gulf
    u"Zagrosfjellene",  // 22 Zagros Mountains
    u"Det kaspiske hav",  // 23 Caspian Sea
    u"Rub' al Khali",  // 24 Rub' al Khali
    u"Rødehavet",  // 25 Red Sea
    u"Den syriske ørken",  // 26 Syrian Desert
    u"Nilen",  // 27 The Nile
    u"Asia Minor",  // 28 Asia Minor
    u"Kaukasus",  // 29 Caucasus
    u"Svartehavet",  // 30 Black Sea
    u"Asovhavet",  // 31 Sea of Azov
    u"Volga",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"Brooks Range",  // 0 Brooks Range
    u"Alaska Range",  // 1 Alaska Range
    u"Beauforthavet",  // 2 Beaufort Sea
    u"Alaskabukta",  // 3 Gulf of Alaska
    u"Nordlige Stillehavet",  // 4 North Pacific Ocean
    u"Banks Island",  // 5 Banks Island
    u"Victoria Island",  // 6 Victoria Island
    u"Rocky Mountains",  // 7 Rocky Mountains
    u"Californiabukta",  // 8 Gulf of California
    u"Hudson Bay",  // 9 Hudson Bay
    u"Great Plains",  // 10 Great Plains
    u"Baffin Bay",  // 11 Baffin Bay
    u"Baffin Island",  // 12 Baffin Island
    u"Davisstredet",  // 13 Davis Strait
    u"Labradorhavet",  // 14 Labrador Sea
    u"Nord-Atlanteren",  // 15 North Atlantic Ocean
    u"Appalachian Mountains",  // 16 Appalachian Mountains
    u"Great Lakes",  // 17 Great Lakes
    u"Canadian Shield",  // 18 Canadian Shield
    u"Lake Winnipeg",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"Sierra Madre",  // 0 Sierra Madre
    u"Campechebukta",  // 1 Gulf of Campeche
    u"Yucatan",  // 2 Yucatan
    u"Mexicogolfen",  // 3 Gulf of Mexico
    u"Nord-Atlanteren",  // 4 North Atlantic Ocean
    u"Stillehavet",  // 5 Pacific Ocean
    u"Llanos",  // 6 Llanos
    u"Guyanahøylandet",  // 7 Guiana Highlands
    u"Andesfjellene",  // 8 Andes Mountains
    u"Atacamaørkenen",  // 9 Atacama Desert
    u"Mato Grosso",  // 10 Mato Grosso
    u"Det brasilianske høylandet",  // 11 Brazilian Highlands
    u"Gran Chaco",  // 12 Gran Chaco
    u"Pampas",  // 13 Pampas
    u"Det sørlige Atlanterhavet",  // 14 South Atlantic Ocean
    u"Patagonia",  // 15 Patagonia
    u"Sørlige stillehav",  // 16 South Pacific Ocean
    u"Nicaraguasjøen",  // 17 Lake Nicaragua
    u"Amazon Basin",  // 18 Amazon Basin
    u"Det karibiske hav",  // 19 Caribbean Sea
    u"Galápagosøyene",  // 20 Galapagos Islands
    u"Panamakanalen",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures Norwegian{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
