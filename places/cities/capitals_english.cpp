// Capital names of the English base, and the capitals of the five provincial maps
// that read the same in every language.
#include "places/cities/capital_texts.h"

namespace TheCities::Data {
namespace {

// Cell n is the capital of place n on the Asia map, the same index Dots.asia uses for its bullet
// side. Putting a name in the middle shifts every later place against the dot flags and against
// each language's Asia column.
constexpr std::u16string_view AsiaCities[] = {
    u"Moscow",  // 0
    u"Ulaanbaatar",  // 1
    u"Beijing",  // 2
    u"Pyongyang",  // 3
    u"Seoul",  // 4
    u"Tokyo",  // 5
    u"Colombo",  // 6
    u"Hanoi",  // 7
    u"Vientiane",  // 8
    u"Phnom Penh",  // 9
    u"Bangkok",  // 10
    u"Rangoon",  // 11
    u"Dhaka",  // 12
    u"Thimphu",  // 13
    u"Kathmandu",  // 14
    u"New Delhi",  // 15
    u"Taipei",  // 16
    u"Male",  // 17
};

// Africa has 55 cells, 0 to 54, and so does the Chinese column. Under Chinese, no cell of this
// table keeps its English text.
constexpr std::u16string_view AfricaCities[] = {
    u"Rabat",  // 0
    u"Western Sahara",  // 1
    u"Nouakchott",  // 2
    u"Dakar",  // 3
    u"Banjul",  // 4
    u"Bissau",  // 5
    u"Conakry",  // 6
    u"Freetown",  // 7
    u"Monrovia",  // 8
    u"Yamoussoukro",  // 9
    u"Accra",  // 10
    u"Lome",  // 11
    u"Porto-Novo",  // 12
    u"Ouagadougou",  // 13
    u"Bamako",  // 14
    u"Algiers",  // 15
    u"Tunis",  // 16
    u"Tripoli",  // 17
    u"Niamey",  // 18
    u"Abuja",  // 19
    u"Yaoundé",  // 20
    u"N'Djamena",  // 21
    u"Cairo",  // 22
    u"Khartoum",  // 23
    u"Asmara",  // 24
    u"Djibouti",  // 25
    u"Addis Ababa",  // 26
    u"Mogadishu",  // 27
    u"Nairobi",  // 28
    u"Kinshasa",  // 29
    u"Brazzaville",  // 30
    u"Malabo",  // 31
    u"Libreville",  // 32
    u"Luanda",  // 33
    u"Windhoek",  // 34
    u"Lusaka",  // 35
    u"Gaborone",  // 36
    u"Pretoria",  // 37
    u"Maseru",  // 38
    u"Harare",  // 39
    u"Maputo",  // 40
    u"Antananarivo",  // 41
    u"Lilongwe",  // 42
    u"Dodoma",  // 43
    u"Bujumbura",  // 44
    u"Kigali",  // 45
    u"Kampala",  // 46
    u"Mbabane",  // 47
    u"Bangui",  // 48
    u"Moroni",  // 49
    u"Victoria",  // 50
    u"Saint Denis",  // 51
    u"Port Louis",  // 52
    u"Las Palmas",  // 53
    u"Praia",  // 54
};

// Australia has eight cells. Canberra is also cell 4 of the Oceania table, and the two are
// separate texts: editing one leaves the other as it is.
constexpr std::u16string_view AustraliaCities[] = {
    u"Perth",  // 0
    u"Adelaide",  // 1
    u"Darwin",  // 2
    u"Brisbane",  // 3
    u"Sydney",  // 4
    u"Melbourne",  // 5
    u"Hobart",  // 6
    u"Canberra",  // 7
};

// Canada has 13 cells, the same count as its Chinese column. Victoria at cell 3 is a different
// entry from Victoria at cell 50 of the Africa table.
constexpr std::u16string_view CanadaCities[] = {
    u"Whitehorse",  // 0
    u"Yellowknife",  // 1
    u"Iqaluit",  // 2
    u"Victoria",  // 3
    u"Edmonton",  // 4
    u"Regina",  // 5
    u"Winnipeg",  // 6
    u"Toronto",  // 7
    u"Québec City",  // 8
    u"St John's",  // 9
    u"Fredericton",  // 10
    u"Halifax",  // 11
    u"Charlottetown",  // 12
};

// Central America has 14 cells, but the Chinese column has only 13, from 0 to 12. When Chinese is
// written, cells 0 to 12 take Chinese names and cell 13 keeps "Cayman Islands" from here. A change
// to a cell past a language's column therefore shows in that language too.
constexpr std::u16string_view CentralCities[] = {
    u"Mexico City",  // 0
    u"Guatemala",  // 1
    u"Belmopan",  // 2
    u"San Salvador",  // 3
    u"Tegucigalpa",  // 4
    u"Managua",  // 5
    u"San José",  // 6
    u"Panama City",  // 7
    u"Havana",  // 8
    u"Kingston",  // 9
    u"Port-au-Prince",  // 10
    u"Santo Domingo",  // 11
    u"Nassau",  // 12
    u"Cayman Islands",  // 13
};

// Europe has 45 cells. Its Paris, Berlin, Rome, Madrid, Oslo and Bern are separate from the cells
// with the same names in the France, Germany, Italy, Spain, Norway and Switzerland tables.
constexpr std::u16string_view EuropeCities[] = {
    u"Reykjavik",  // 0
    u"Dublin",  // 1
    u"London",  // 2
    u"Amsterdam",  // 3
    u"Brussels",  // 4
    u"Luxembourg",  // 5
    u"Paris",  // 6
    u"Madrid",  // 7
    u"Lisbon",  // 8
    u"Copenhagen",  // 9
    u"Berlin",  // 10
    u"Bern",  // 11
    u"Rome",  // 12
    u"Vienna",  // 13
    u"Prague",  // 14
    u"Warsaw",  // 15
    u"Bratislava",  // 16
    u"Budapest",  // 17
    u"Ljubljana",  // 18
    u"Zagreb",  // 19
    u"Sarajevo",  // 20
    u"Belgrade",  // 21
    u"Tirana",  // 22
    u"Skopje",  // 23
    u"Athens",  // 24
    u"Ankara",  // 25
    u"Sofia",  // 26
    u"Bucharest",  // 27
    u"Chisinau",  // 28
    u"Kiev",  // 29
    u"Minsk",  // 30
    u"Vilnius",  // 31
    u"Riga",  // 32
    u"Tallinn",  // 33
    u"Moscow",  // 34
    u"Helsinki",  // 35
    u"Stockholm",  // 36
    u"Oslo",  // 37
    u"Valletta",  // 38
    u"San Marino",  // 39
    u"Monaco",  // 40
    u"Andorra la Vella",  // 41
    u"Vaduz",  // 42
    u"Vatican City",  // 43
    u"Podgorica",  // 44
};

// France has 22 cells. Paris sits at cell 5 here and at cell 6 in Europe, because each table is
// indexed by the place numbers of its own map.
constexpr std::u16string_view FranceCities[] = {
    u"Rennes",  // 0
    u"Caen",  // 1
    u"Rouen",  // 2
    u"Lille",  // 3
    u"Amiens",  // 4
    u"Paris",  // 5
    u"Châlons-en-Champagne",  // 6
    u"Metz",  // 7
    u"Strasbourg",  // 8
    u"Besançon",  // 9
    u"Dijon",  // 10
    u"Orléans",  // 11
    u"Nantes",  // 12
    u"Poitiers",  // 13
    u"Limoges",  // 14
    u"Clermont-Ferrand",  // 15
    u"Lyon",  // 16
    u"Marseille",  // 17
    u"Montpellier",  // 18
    u"Toulouse",  // 19
    u"Bordeaux",  // 20
    u"Ajaccio",  // 21
};

// Germany has 16 cells, matching the 16 of its Chinese column.
constexpr std::u16string_view GermanyCities[] = {
    u"Kiel",  // 0
    u"Schwerin",  // 1
    u"Hannover",  // 2
    u"Potsdam",  // 3
    u"Magdeburg",  // 4
    u"Düsseldorf",  // 5
    u"Wiesbaden",  // 6
    u"Erfurt",  // 7
    u"Dresden",  // 8
    u"Mainz",  // 9
    u"Saarbrücken",  // 10
    u"Stuttgart",  // 11
    u"Munich",  // 12
    u"Hamburg",  // 13
    u"Bremen",  // 14
    u"Berlin",  // 15
};

// Italy has 20 cells. Rome at cell 11 is independent of Rome at cell 12 of the Europe table.
constexpr std::u16string_view ItalyCities[] = {
    u"Aosta",  // 0
    u"Turin",  // 1
    u"Genoa",  // 2
    u"Milan",  // 3
    u"Trento",  // 4
    u"Trieste",  // 5
    u"Venezia",  // 6
    u"Bologna",  // 7
    u"Florence",  // 8
    u"Ancona",  // 9
    u"Perugia",  // 10
    u"Rome",  // 11
    u"L'Aquila",  // 12
    u"Campobasso",  // 13
    u"Naples",  // 14
    u"Bari",  // 15
    u"Potenza",  // 16
    u"Reggio Calabria",  // 17
    u"Palermo",  // 18
    u"Cagliari",  // 19
};

// North America has four cells, the shortest table in this file. The Chinese column has the same
// four.
constexpr std::u16string_view NorthCities[] = {
    u"Washington DC",  // 0
    u"Ottawa",  // 1
    u"Nuuk",  // 2
    u"Hamilton",  // 3
};

// Oceania has 24 cells. Its cell 4, Canberra, repeats the Australia table's cell 7 as a separate
// text.
constexpr std::u16string_view OceaniaCities[] = {
    u"Kuala Lumpur",  // 0
    u"Jakarta",  // 1
    u"Manila",  // 2
    u"Port Moresby",  // 3
    u"Canberra",  // 4
    u"Wellington",  // 5
    u"Singapore",  // 6
    u"Bandar Seri Begawan",  // 7
    u"Koror",  // 8
    u"Dili",  // 9
    u"Palikir",  // 10
    u"Honiara",  // 11
    u"Majuro",  // 12
    u"Funafuti",  // 13
    u"Apia",  // 14
    u"Nuku'alofa",  // 15
    u"Suva",  // 16
    u"Port-Vila",  // 17
    u"Noumea",  // 18
    u"Saipan",  // 19
    u"Hagåtña",  // 20
    u"Yaren District",  // 21
    u"Tarawa",  // 22
    u"Papeete",  // 23
};

// South America has 14 cells, the same count as its Chinese column.
constexpr std::u16string_view SouthCities[] = {
    u"Brasilia",  // 0
    u"La Paz",  // 1
    u"Asuncion",  // 2
    u"Montevideo",  // 3
    u"Buenos Aires",  // 4
    u"Santiago",  // 5
    u"Quito",  // 6
    u"Bogota",  // 7
    u"Caracas",  // 8
    u"Georgetown",  // 9
    u"Paramaribo",  // 10
    u"Cayenne",  // 11
    u"Lima",  // 12
    u"Stanley",  // 13
};

// The Middle East has 26 cells. Moscow at cell 0 and Ankara at cell 4 are copies separate from
// Asia's cell 0 and Europe's cells 25 and 34.
constexpr std::u16string_view MidEastCities[] = {
    u"Moscow",  // 0
    u"Tbilisi",  // 1
    u"Yerevan",  // 2
    u"Baku",  // 3
    u"Ankara",  // 4
    u"Nicosia",  // 5
    u"Damascus",  // 6
    u"Beirut",  // 7
    u"Jerusalem",  // 8
    u"Amman",  // 9
    u"Baghdad",  // 10
    u"Kuwait",  // 11
    u"Riyadh",  // 12
    u"Doha",  // 13
    u"Abu Dhabi",  // 14
    u"Muscat",  // 15
    u"Sanaa",  // 16
    u"Tehran",  // 17
    u"Ashgabat",  // 18
    u"Tashkent",  // 19
    u"Astana",  // 20
    u"Bishkek",  // 21
    u"Dushanbe",  // 22
    u"Kabul",  // 23
    u"Islamabad",  // 24
    u"Manama",  // 25
};

// The United States has 50 cells, 0 to 49, the largest table after Africa. Its Chinese column has
// the same count.
constexpr std::u16string_view USACities[] = {
    u"Olympia",  // 0
    u"Salem",  // 1
    u"Sacramento",  // 2
    u"Carson City",  // 3
    u"Boise",  // 4
    u"Salt Lake City",  // 5
    u"Phoenix",  // 6
    u"Santa Fe",  // 7
    u"Denver",  // 8
    u"Cheyenne",  // 9
    u"Helena",  // 10
    u"Bismarck",  // 11
    u"Pierre",  // 12
    u"Lincoln",  // 13
    u"Topeka",  // 14
    u"Oklahoma City",  // 15
    u"St Paul",  // 16
    u"Des Moines",  // 17
    u"Jefferson City",  // 18
    u"Little Rock",  // 19
    u"Baton Rouge",  // 20
    u"Jackson",  // 21
    u"Nashville",  // 22
    u"Springfield",  // 23
    u"Madison",  // 24
    u"Lansing",  // 25
    u"Indianapolis",  // 26
    u"Frankfort",  // 27
    u"Montgomery",  // 28
    u"Tallahassee",  // 29
    u"Atlanta",  // 30
    u"Columbus",  // 31
    u"Charleston",  // 32
    u"Richmond",  // 33
    u"Raleigh",  // 34
    u"Columbia",  // 35
    u"Annapolis",  // 36
    u"Dover",  // 37
    u"Trenton",  // 38
    u"Harrisburg",  // 39
    u"Albany",  // 40
    u"Hartford",  // 41
    u"Boston",  // 42
    u"Montpelier",  // 43
    u"Concord",  // 44
    u"Augusta",  // 45
    u"Juneau",  // 46
    u"Honolulu",  // 47
    u"Austin",  // 48
    u"Providence",  // 49
};

// Spain is one of the shared maps, yet ChineseSpain has the same 16 cells and replaces all of them
// under Chinese. That column is written after Shared. In the other order, the shared names would
// overwrite the Chinese ones and the Spain map would stay in English.
constexpr std::u16string_view SpainCities[] = {
    u"Santiago de Compostela",  // 0
    u"Oviedo",  // 1
    u"Valladolid",  // 2
    u"Santander",  // 3
    u"Gasteiz",  // 4
    u"Pamplona",  // 5
    u"Logroño",  // 6
    u"Zaragoza",  // 7
    u"Barcelona",  // 8
    u"Palma de Mallorca",  // 9
    u"Valencia",  // 10
    u"Murcia",  // 11
    u"Seville",  // 12
    u"Toledo",  // 13
    u"Madrid",  // 14
    u"Merida",  // 15
};

// China has 34 cells and reads the same in every language, since no LanguageCapitals has a China
// column. Its Beijing (26) and Taipei (18) are separate from Asia's cells 2 and 16.
constexpr std::u16string_view ChinaCities[] = {
    u"Urumqi",  // 0
    u"Lhasa",  // 1
    u"Xining",  // 2
    u"Lanzhou",  // 3
    u"Chengdu",  // 4
    u"Kunming",  // 5
    u"Nanning",  // 6
    u"Guiyang",  // 7
    u"Chongqing",  // 8
    u"Xian",  // 9
    u"Yinchuan",  // 10
    u"Hohhot",  // 11
    u"Taiyuan",  // 12
    u"Zhengzhou",  // 13
    u"Wuhan",  // 14
    u"Fuzhou",  // 15
    u"Guangzhou",  // 16
    u"Changsha",  // 17
    u"Taipei",  // 18
    u"Hangzhou",  // 19
    u"Nanchang",  // 20
    u"Hefei",  // 21
    u"Nanjing",  // 22
    u"Shanghai",  // 23
    u"Jinan",  // 24
    u"Shijiazhuang",  // 25
    u"Beijing",  // 26
    u"Tianjin",  // 27
    u"Shenyang",  // 28
    u"Changchun",  // 29
    u"Harbin",  // 30
    u"Haikou",  // 31
    u"Hong Kong",  // 32
    u"Macau",  // 33
};

// Norway has 19 cells and keeps spellings such as Vadsø and Tromsø in every language, because only
// Shared supplies this table.
constexpr std::u16string_view NorwayCities[] = {
    u"Vadsø",  // 0
    u"Tromsø",  // 1
    u"Bodø",  // 2
    u"Steinkjer",  // 3
    u"Trondheim",  // 4
    u"Hamar",  // 5
    u"Oslo",  // 6
    u"Moss",  // 7
    u"Tønsberg",  // 8
    u"Lillehammer",  // 9
    u"Molde",  // 10
    u"Leikanger",  // 11
    u"Bergen",  // 12
    u"Drammen",  // 13
    u"Skien",  // 14
    u"Stavanger",  // 15
    u"Kristiansand",  // 16
    u"Arendal",  // 17
    u"Longyearbyen",  // 18
};

// Switzerland has 26 cells and keeps local spellings such as Genève and Zürich in every language.
// Bern at cell 5 is separate from Europe's cell 11.
constexpr std::u16string_view SwitzerlandCities[] = {
    u"Genève",  // 0
    u"Lausanne",  // 1
    u"Neuchâtel",  // 2
    u"Fribourg",  // 3
    u"Sion",  // 4
    u"Bern",  // 5
    u"Delémont",  // 6
    u"Basel",  // 7
    u"Liestal",  // 8
    u"Solothurn",  // 9
    u"Aarau",  // 10
    u"Luzern",  // 11
    u"Sarnen",  // 12
    u"Stans",  // 13
    u"Altdorf",  // 14
    u"Bellinzona",  // 15
    u"Chur",  // 16
    u"Glarus",  // 17
    u"Schwyz",  // 18
    u"Zug",  // 19
    u"Zürich",  // 20
    u"Schaffhausen",  // 21
    u"Frauenfeld",  // 22
    u"St. Gallen",  // 23
    u"Herisau",  // 24
    u"Appenzell",  // 25
};

// Japan has nine cells and reads the same under every language, Chinese and Japanese included.
// Tokyo at cell 2 is independent of Asia's cell 5.
constexpr std::u16string_view JapanCities[] = {
    u"Sapporo",  // 0
    u"Sendai",  // 1
    u"Tokyo",  // 2
    u"Nagoya",  // 3
    u"Osaka",  // 4
    u"Hiroshima",  // 5
    u"Takamatsu",  // 6
    u"Fukuoka",  // 7
    u"Naha",  // 8
};

}  // namespace

// Each span here points at an array of static storage in this file, so it stays valid for the
// whole run. The fourteen arrays are matched to the members of LanguageCapitals by position, from
// asia to usa. Every member is a span of the same type, so a swap still compiles and quietly puts
// one map's names into another's table. Because of constinit the struct is filled before any code
// runs, so a filler that runs while another file is starting up never finds it empty.
constinit const LanguageCapitals English{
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

// The five arrays follow the member order of SharedCapitals by position: spain, china, norway,
// switzerland, japan. Like English, this struct is filled before any code runs, so it is ready at
// start-up.
constinit const SharedCapitals Shared{
    SpainCities,
    ChinaCities,
    NorwayCities,
    SwitzerlandCities,
    JapanCities,
};

}  // namespace TheCities::Data
