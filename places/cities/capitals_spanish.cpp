// Capital names in Spanish, table by table as the Spanish filler writes them, from cell 0 up;
// the comment gives the English base's text of each cell.
#include "places/cities/capital_texts.h"

namespace TheCities::Data {
namespace {

constexpr std::u16string_view AsiaCities[] = {
    u"Moscú",  // 0 Moscow
    u"Ulaanbaatar",  // 1 Ulaanbaatar
    u"Pekín",  // 2 Beijing
    u"Pyongyang",  // 3 Pyongyang
    u"Seúl",  // 4 Seoul
    u"Tokio",  // 5 Tokyo
    u"Colombo",  // 6 Colombo
    u"Hanoi",  // 7 Hanoi
    u"Vientiane",  // 8 Vientiane
    u"Phnom Penh",  // 9 Phnom Penh
    u"Bangkok",  // 10 Bangkok
    u"Rangoon",  // 11 Rangoon
    u"Dhaka",  // 12 Dhaka
    u"Thimphu",  // 13 Thimphu
    u"Katmandú",  // 14 Kathmandu
    u"Nueva Delhi",  // 15 New Delhi
    u"Taipei",  // 16 Taipei
    u"Malé",  // 17 Male
};

constexpr std::u16string_view AfricaCities[] = {
    u"Rabat",  // 0 Rabat
    u"Sahara Occidental",  // 1 Western Sahara
    u"Nuakchot",  // 2 Nouakchott
    u"Dakar",  // 3 Dakar
    u"Banjul",  // 4 Banjul
    u"Bissau",  // 5 Bissau
    u"Conakry",  // 6 Conakry
    u"Freetown",  // 7 Freetown
    u"Monrovia",  // 8 Monrovia
    u"Yamoussoukro",  // 9 Yamoussoukro
    u"Accra",  // 10 Accra
    u"Lomé",  // 11 Lome
    u"Porto-Novo",  // 12 Porto-Novo
    u"Uagadugú",  // 13 Ouagadougou
    u"Bamako",  // 14 Bamako
    u"Argel",  // 15 Algiers
    u"Túnez",  // 16 Tunis
    u"Trípoli",  // 17 Tripoli
    u"Niamey",  // 18 Niamey
    u"Abuja",  // 19 Abuja
    u"Yaoundé",  // 20 Yaoundé
    u"N'Djamena",  // 21 N'Djamena
    u"El Cairo",  // 22 Cairo
    u"Jartum",  // 23 Khartoum
    u"Asmara",  // 24 Asmara
    u"Yibuti",  // 25 Djibouti
    u"Adís Abeba",  // 26 Addis Ababa
    u"Mogadiscio",  // 27 Mogadishu
    u"Nairobi",  // 28 Nairobi
    u"Kinshasa",  // 29 Kinshasa
    u"Brazzaville",  // 30 Brazzaville
    u"Malabo",  // 31 Malabo
    u"Libreville",  // 32 Libreville
    u"Luanda",  // 33 Luanda
    u"Windhoek",  // 34 Windhoek
    u"Lusaka",  // 35 Lusaka
    u"Gaborone",  // 36 Gaborone
    u"Tshwane",  // 37 Pretoria
    u"Maseru",  // 38 Maseru
    u"Harare",  // 39 Harare
    u"Maputo",  // 40 Maputo
    u"Antananarivo",  // 41 Antananarivo
    u"Lilongwe",  // 42 Lilongwe
    u"Dodoma",  // 43 Dodoma
    u"Bujumbura",  // 44 Bujumbura
    u"Kigali",  // 45 Kigali
    u"Kampala",  // 46 Kampala
    u"Mbabane",  // 47 Mbabane
    u"Bangui",  // 48 Bangui
    u"Moroni",  // 49 Moroni
    u"Victoria",  // 50 Victoria
    u"Saint-Denis",  // 51 Saint Denis
    u"Port Louis",  // 52 Port Louis
    u"Las Palmas",  // 53 Las Palmas
    u"Praia",  // 54 Praia
};

constexpr std::u16string_view AustraliaCities[] = {
    u"Perth",  // 0 Perth
    u"Adelaida",  // 1 Adelaide
    u"Darwin",  // 2 Darwin
    u"Brisbane",  // 3 Brisbane
    u"Sydney",  // 4 Sydney
    u"Melbourne",  // 5 Melbourne
    u"Hobart",  // 6 Hobart
    u"Canberra",  // 7 Canberra
};

constexpr std::u16string_view CanadaCities[] = {
    u"Whitehorse",  // 0 Whitehorse
    u"Yellowknife",  // 1 Yellowknife
    u"Iqaluit",  // 2 Iqaluit
    u"Victoria",  // 3 Victoria
    u"Edmonton",  // 4 Edmonton
    u"Regina",  // 5 Regina
    u"Winnipeg",  // 6 Winnipeg
    u"Toronto",  // 7 Toronto
    u"Ciudad de Quebec",  // 8 Québec City
    u"San Juan de Terranova",  // 9 St John's
    u"Fredericton",  // 10 Fredericton
    u"Halifax",  // 11 Halifax
    u"Charlottetown",  // 12 Charlottetown
};

constexpr std::u16string_view CentralCities[] = {
    u"Ciudad de México",  // 0 Mexico City
    u"Ciudad de Guatemala",  // 1 Guatemala
    u"Belmopán",  // 2 Belmopan
    u"San Salvador",  // 3 San Salvador
    u"Tegucigalpa",  // 4 Tegucigalpa
    u"Managua",  // 5 Managua
    u"San José",  // 6 San José
    u"Ciudad de Panamá",  // 7 Panama City
    u"La Habana",  // 8 Havana
    u"Kingston",  // 9 Kingston
    u"Puerto Príncipe",  // 10 Port-au-Prince
    u"Santo Domingo",  // 11 Santo Domingo
    u"Nassau",  // 12 Nassau
};

constexpr std::u16string_view EuropeCities[] = {
    u"Reikiavik",  // 0 Reykjavik
    u"Dublín",  // 1 Dublin
    u"Londres",  // 2 London
    u"Amsterdam",  // 3 Amsterdam
    u"Bruselas",  // 4 Brussels
    u"Luxemburgo",  // 5 Luxembourg
    u"París",  // 6 Paris
    u"Madrid",  // 7 Madrid
    u"Lisboa",  // 8 Lisbon
    u"Copenhague",  // 9 Copenhagen
    u"Berlín",  // 10 Berlin
    u"Berna",  // 11 Bern
    u"Roma",  // 12 Rome
    u"Viena",  // 13 Vienna
    u"Praga",  // 14 Prague
    u"Varsovia",  // 15 Warsaw
    u"Bratislava",  // 16 Bratislava
    u"Budapest",  // 17 Budapest
    u"Liubliana",  // 18 Ljubljana
    u"Zagreb",  // 19 Zagreb
    u"Sarajevo",  // 20 Sarajevo
    u"Belgrado",  // 21 Belgrade
    u"Tirana",  // 22 Tirana
    u"Skopje",  // 23 Skopje
    u"Atenas",  // 24 Athens
    u"Ankara",  // 25 Ankara
    u"Sofía",  // 26 Sofia
    u"Bucarest",  // 27 Bucharest
    u"Chisinau",  // 28 Chisinau
    u"Kiev",  // 29 Kiev
    u"Minsk",  // 30 Minsk
    u"Vilna",  // 31 Vilnius
    u"Riga",  // 32 Riga
    u"Tallin",  // 33 Tallinn
    u"Moscú",  // 34 Moscow
    u"Helsinki",  // 35 Helsinki
    u"Estocolmo",  // 36 Stockholm
    u"Oslo",  // 37 Oslo
    u"Valletta",  // 38 Valletta
    u"San Marino",  // 39 San Marino
    u"Mónaco",  // 40 Monaco
    u"Andorra la Vella",  // 41 Andorra la Vella
    u"Vaduz",  // 42 Vaduz
    u"Ciudad del Vaticano",  // 43 Vatican City
    u"Podgorica",  // 44 Podgorica
};

constexpr std::u16string_view FranceCities[] = {
    u"Rennes",  // 0 Rennes
    u"Caen",  // 1 Caen
    u"Ruan",  // 2 Rouen
    u"Lille",  // 3 Lille
    u"Amiens",  // 4 Amiens
    u"París",  // 5 Paris
    u"Châlons-en-Champagne",  // 6 Châlons-en-Champagne
    u"Metz",  // 7 Metz
    u"Estrasburgo",  // 8 Strasbourg
    u"Besanzón",  // 9 Besançon
    u"Dijón",  // 10 Dijon
    u"Orleans",  // 11 Orléans
    u"Nantes",  // 12 Nantes
    u"Poitiers",  // 13 Poitiers
    u"Limoges",  // 14 Limoges
    u"Clermont-Ferrand",  // 15 Clermont-Ferrand
    u"Lyon",  // 16 Lyon
    u"Marsella",  // 17 Marseille
    u"Montpellier",  // 18 Montpellier
    u"Toulouse",  // 19 Toulouse
    u"Burdeos",  // 20 Bordeaux
    u"Ajaccio",  // 21 Ajaccio
};

constexpr std::u16string_view GermanyCities[] = {
    u"Kiel",  // 0 Kiel
    u"Schwerin",  // 1 Schwerin
    u"Hanóver",  // 2 Hannover
    u"Potsdam",  // 3 Potsdam
    u"Magdeburgo",  // 4 Magdeburg
    u"Düsseldorf",  // 5 Düsseldorf
    u"Wiesbaden",  // 6 Wiesbaden
    u"Érfurt",  // 7 Erfurt
    u"Dresde",  // 8 Dresden
    u"Maguncia",  // 9 Mainz
    u"Saarbrücken",  // 10 Saarbrücken
    u"Stuttgart",  // 11 Stuttgart
    u"Múnich",  // 12 Munich
    u"Hamburgo",  // 13 Hamburg
    u"Bremen",  // 14 Bremen
    u"Berlín",  // 15 Berlin
};

constexpr std::u16string_view ItalyCities[] = {
    u"Aosta",  // 0 Aosta
    u"Turín",  // 1 Turin
    u"Génova",  // 2 Genoa
    u"Milán",  // 3 Milan
    u"Trento",  // 4 Trento
    u"Trieste",  // 5 Trieste
    u"Venecia",  // 6 Venezia
    u"Bolonia",  // 7 Bologna
    u"Florencia",  // 8 Florence
    u"Ancona",  // 9 Ancona
    u"Perusa",  // 10 Perugia
    u"Roma",  // 11 Rome
    u"l'Aquila",  // 12 L'Aquila
    u"Campobasso",  // 13 Campobasso
    u"Nápoles",  // 14 Naples
    u"Bari",  // 15 Bari
    u"Potenza",  // 16 Potenza
    u"Reggio de Calabria",  // 17 Reggio Calabria
    u"Palermo",  // 18 Palermo
    u"Cagliari",  // 19 Cagliari
};

constexpr std::u16string_view NorthCities[] = {
    u"Washington, DC",  // 0 Washington DC
    u"Ottawa",  // 1 Ottawa
    u"Nuuk",  // 2 Nuuk
    u"Hamilton",  // 3 Hamilton
};

constexpr std::u16string_view OceaniaCities[] = {
    u"Kuala Lumpur",  // 0 Kuala Lumpur
    u"Yakarta",  // 1 Jakarta
    u"Manila",  // 2 Manila
    u"Port Moresby",  // 3 Port Moresby
    u"Canberra",  // 4 Canberra
    u"Wellington",  // 5 Wellington
    u"Singapur",  // 6 Singapore
    u"Bandar Seri Begawan",  // 7 Bandar Seri Begawan
    u"Koror",  // 8 Koror
    u"Dili",  // 9 Dili
    u"Palikir",  // 10 Palikir
    u"Honiara",  // 11 Honiara
    u"Majuro",  // 12 Majuro
    u"Funafuti",  // 13 Funafuti
    u"Apia",  // 14 Apia
    u"Nuku'alofa",  // 15 Nuku'alofa
    u"Suva",  // 16 Suva
    u"Port Vila",  // 17 Port-Vila
    u"Noumea",  // 18 Noumea
    u"Saipan",  // 19 Saipan
    u"Agaña",  // 20 Hagåtña
    u"Yaren",  // 21 Yaren District
    u"Tarawa",  // 22 Tarawa
    u"Papeete",  // 23 Papeete
};

constexpr std::u16string_view SouthCities[] = {
    u"Brasilia",  // 0 Brasilia
    u"La Paz",  // 1 La Paz
    u"Asunción",  // 2 Asuncion
    u"Montevideo",  // 3 Montevideo
    u"Buenos Aires",  // 4 Buenos Aires
    u"Santiago de Chile",  // 5 Santiago
    u"Quito",  // 6 Quito
    u"Bogotá",  // 7 Bogota
    u"Caracas",  // 8 Caracas
    u"Georgetown",  // 9 Georgetown
    u"Paramaribo",  // 10 Paramaribo
    u"Cayena",  // 11 Cayenne
    u"Lima",  // 12 Lima
    u"Stanley",  // 13 Stanley
};

constexpr std::u16string_view MidEastCities[] = {
    u"Moscú",  // 0 Moscow
    u"Tiflis",  // 1 Tbilisi
    u"Ereván",  // 2 Yerevan
    u"Bakú",  // 3 Baku
    u"Ankara",  // 4 Ankara
    u"Nicosia",  // 5 Nicosia
    u"Damasco",  // 6 Damascus
    u"Beirut",  // 7 Beirut
    u"Jerusalén",  // 8 Jerusalem
    u"Ammán",  // 9 Amman
    u"Bagdad",  // 10 Baghdad
    u"Kuwait",  // 11 Kuwait
    u"Riad",  // 12 Riyadh
    u"Doha",  // 13 Doha
    u"Abu Dhabi",  // 14 Abu Dhabi
    u"Mascate",  // 15 Muscat
    u"Saná",  // 16 Sanaa
    u"Teherán",  // 17 Tehran
    u"Ashgabat",  // 18 Ashgabat
    u"Tashkent",  // 19 Tashkent
    u"Astaná",  // 20 Astana
    u"Bishkek",  // 21 Bishkek
    u"Dushanbe",  // 22 Dushanbe
    u"Kabul",  // 23 Kabul
    u"Islamabad",  // 24 Islamabad
};

constexpr std::u16string_view USACities[] = {
    u"Olympia",  // 0 Olympia
    u"Salem",  // 1 Salem
    u"Sacramento",  // 2 Sacramento
    u"Carson City",  // 3 Carson City
    u"Boise",  // 4 Boise
    u"Salt Lake City",  // 5 Salt Lake City
    u"Phoenix",  // 6 Phoenix
    u"Santa Fe",  // 7 Santa Fe
    u"Denver",  // 8 Denver
    u"Cheyenne",  // 9 Cheyenne
    u"Helena",  // 10 Helena
    u"Bismarck",  // 11 Bismarck
    u"Pierre",  // 12 Pierre
    u"Lincoln",  // 13 Lincoln
    u"Topeka",  // 14 Topeka
    u"Oklahoma City",  // 15 Oklahoma City
    u"Saint Paul",  // 16 St Paul
    u"Des Moines",  // 17 Des Moines
    u"Jefferson City",  // 18 Jefferson City
    u"Little Rock",  // 19 Little Rock
    u"Baton Rouge",  // 20 Baton Rouge
    u"Jackson",  // 21 Jackson
    u"Nashville",  // 22 Nashville
    u"Springfield",  // 23 Springfield
    u"Madison",  // 24 Madison
    u"Lansing",  // 25 Lansing
    u"Indianápolis",  // 26 Indianapolis
    u"Frankfort",  // 27 Frankfort
    u"Montgomery",  // 28 Montgomery
    u"Tallahassee",  // 29 Tallahassee
    u"Atlanta",  // 30 Atlanta
    u"Columbus",  // 31 Columbus
    u"Charleston",  // 32 Charleston
    u"Richmond",  // 33 Richmond
    u"Raleigh",  // 34 Raleigh
    u"Columbia",  // 35 Columbia
    u"Annapolis",  // 36 Annapolis
    u"Dover",  // 37 Dover
    u"Trenton",  // 38 Trenton
    u"Harrisburg",  // 39 Harrisburg
    u"Albany",  // 40 Albany
    u"Hartford",  // 41 Hartford
    u"Boston",  // 42 Boston
    u"Montpelier",  // 43 Montpelier
    u"Concord",  // 44 Concord
    u"Augusta",  // 45 Augusta
    u"Juneau",  // 46 Juneau
    u"Honolulu",  // 47 Honolulu
    u"Austin",  // 48 Austin
    u"Providence",  // 49 Providence
};

}  // namespace

constinit const LanguageCapitals Spanish{
    AsiaCities,
    AfricaCities,
    AustraliaCities,
    CanadaCities,
    CentralCities,
    EuropeCities,
    FranceCities,
    GermanyCities,
    ItalyCities,
    NorthCities,
    OceaniaCities,
    SouthCities,
    MidEastCities,
    USACities,
};

}  // namespace TheCities::Data
