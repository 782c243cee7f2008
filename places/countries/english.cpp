// The English base: every place of the 17 region and provincial maps and the
// names of maps 0 to 26; 27 and 28 are copies made by SetSharedNames.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

// Holds the English title of every map and the English name of every place on them, as constant
// arrays that are gathered into the single English value at the end. Each entry's position is its
// index (the trailing number), and the French file keeps its arrays in the same positions, so an
// Unwritten cell there shows the English text at that index. The arrays sit in an anonymous
// namespace, which gives them internal linkage, so the French file reuses the same array names
// without a clash. MapNames has 27 titles here, while the French MapNames stops at 23.
constexpr Text MapNames[] = {
    u"North America",  // 0
    u"Central America",  // 1
    u"Caribbean",  // 2
    u"South America",  // 3
    u"Europe",  // 4
    u"Africa",  // 5
    u"The Middle East",  // 6
    u"Asia",  // 7
    u"Oceania",  // 8
    u"The Solar System",  // 9
    u"Canada",  // 10
    u"USA",  // 11
    u"France",  // 12
    u"Germany",  // 13
    u"Italy",  // 14
    u"Australia",  // 15
    u"Spain",  // 16
    u"North America - Physical",  // 17
    u"South America - Physical",  // 18
    u"Europe - Physical",  // 19
    u"Africa - Physical",  // 20
    u"Middle East - Physical",  // 21
    u"Asia - Physical",  // 22
    u"Oceania - Physical",  // 23
    u"China",  // 24
    u"Norway",  // 25
    u"Switzerland",  // 26
};

// Each table is indexed on its own. Russia is 0 here, 34 in Europe and 0 in MidEast, so the same
// country has a different index on each map.
constexpr Text Asia[] = {
    u"Russia",  // 0
    u"Mongolia",  // 1
    u"China",  // 2
    u"North Korea",  // 3
    u"South Korea",  // 4
    u"Japan",  // 5
    u"Sri Lanka",  // 6
    u"Vietnam",  // 7
    u"Laos",  // 8
    u"Cambodia",  // 9
    u"Thailand",  // 10
    u"Burma",  // 11
    u"Bangladesh",  // 12
    u"Bhutan",  // 13
    u"Nepal",  // 14
    u"India",  // 15
    u"Taiwan",  // 16
    u"Maldives",  // 17
};

// Indices run from 0 to 54, and the French table has the same length. Its Unwritten cell 50
// therefore shows "Seychelles" from here. Inserting a name anywhere but the end would shift every
// later index in both files.
constexpr Text Africa[] = {
    u"Morocco",  // 0
    u"Western Sahara",  // 1
    u"Mauritania",  // 2
    u"Senegal",  // 3
    u"Gambia",  // 4
    u"Guinea-Bissau",  // 5
    u"Guinea",  // 6
    u"Sierra Leone",  // 7
    u"Liberia",  // 8
    u"Cote d'Ivoire",  // 9
    u"Ghana",  // 10
    u"Togo",  // 11
    u"Benin",  // 12
    u"Burkina Faso",  // 13
    u"Mali",  // 14
    u"Algeria",  // 15
    u"Tunisia",  // 16
    u"Libya",  // 17
    u"Niger",  // 18
    u"Nigeria",  // 19
    u"Cameroon",  // 20
    u"Chad",  // 21
    u"Egypt",  // 22
    u"Sudan",  // 23
    u"Eritrea",  // 24
    u"Djibouti",  // 25
    u"Ethiopia",  // 26
    u"Somalia",  // 27
    u"Kenya",  // 28
    u"Democratic Republic of the Congo",  // 29
    u"Republic of the Congo",  // 30
    u"Equatorial Guinea",  // 31
    u"Gabon",  // 32
    u"Angola",  // 33
    u"Namibia",  // 34
    u"Zambia",  // 35
    u"Botswana",  // 36
    u"South Africa",  // 37
    u"Lesotho",  // 38
    u"Zimbabwe",  // 39
    u"Mozambique",  // 40
    u"Madagascar",  // 41
    u"Malawi",  // 42
    u"Tanzania",  // 43
    u"Burundi",  // 44
    u"Rwanda",  // 45
    u"Uganda",  // 46
    u"Swaziland",  // 47
    u"Central African Republic",  // 48
    u"Comoros",  // 49
    u"Seychelles",  // 50
    u"Reunion",  // 51
    u"Mauritius",  // 52
    u"Canary Islands",  // 53
    u"Cape Verde",  // 54
};

// This is map 15 in MapNames but the third table in the list that builds English, so list position
// and map number differ.
constexpr Text Australia[] = {
    u"Western Australia",  // 0
    u"South Australia",  // 1
    u"Northern Territory",  // 2
    u"Queensland",  // 3
    u"New South Wales",  // 4
    u"Victoria",  // 5
    u"Tasmania",  // 6
    u"Australian Capital Territory",  // 7
};

// French cell 0 shortens "Yukon Territory" to "Yukon". Translations only have to match the index,
// not the English wording.
constexpr Text Canada[] = {
    u"Yukon Territory",  // 0
    u"Northwest Territories",  // 1
    u"Nunavut",  // 2
    u"British Columbia",  // 3
    u"Alberta",  // 4
    u"Saskatchewan",  // 5
    u"Manitoba",  // 6
    u"Ontario",  // 7
    u"Quebec",  // 8
    u"Newfoundland and Labrador",  // 9
    u"New Brunswick",  // 10
    u"Nova Scotia",  // 11
    u"Prince Edward Island",  // 12
};

// Cuba, Jamaica, Haiti, the Dominican Republic, the Bahamas and the Cayman Islands are listed in
// Central, not here. A place belongs to the table that lists it, whatever region its name
// suggests.
constexpr Text Caribbean[] = {
    u"Puerto Rico",  // 0
    u"British Virgin Islands",  // 1
    u"St. Kitts and Nevis",  // 2
    u"Anguilla",  // 3
    u"Antigua and Barbuda",  // 4
    u"Guadeloupe",  // 5
    u"Dominica",  // 6
    u"Martinique",  // 7
    u"St. Lucia",  // 8
    u"St. Vincent and the Grenadines",  // 9
    u"Barbados",  // 10
    u"Grenada",  // 11
    u"Trinidad and Tobago",  // 12
    u"Netherlands Antilles",  // 13
};

// Mexico and the isthmus come first at 0 to 7, then the islands at 8 to 13. Cell 13 (Cayman
// Islands) is Unwritten in French, so it shows this English text.
constexpr Text Central[] = {
    u"Mexico",  // 0
    u"Guatemala",  // 1
    u"Belize",  // 2
    u"El Salvador",  // 3
    u"Honduras",  // 4
    u"Nicaragua",  // 5
    u"Costa Rica",  // 6
    u"Panama",  // 7
    u"Cuba",  // 8
    u"Jamaica",  // 9
    u"Haiti",  // 10
    u"Dominican Republic",  // 11
    u"Bahamas",  // 12
    u"Cayman Islands",  // 13
};

// Montenegro is appended at 44, after the microstates, rather than placed near Serbia at 21.
// Inserting it earlier would renumber every later entry that the French table matches by index.
constexpr Text Europe[] = {
    u"Iceland",  // 0
    u"Ireland",  // 1
    u"United Kingdom",  // 2
    u"Netherlands",  // 3
    u"Belgium",  // 4
    u"Luxembourg",  // 5
    u"France",  // 6
    u"Spain",  // 7
    u"Portugal",  // 8
    u"Denmark",  // 9
    u"Germany",  // 10
    u"Switzerland",  // 11
    u"Italy",  // 12
    u"Austria",  // 13
    u"Czech Republic",  // 14
    u"Poland",  // 15
    u"Slovakia",  // 16
    u"Hungary",  // 17
    u"Slovenia",  // 18
    u"Croatia",  // 19
    u"Bosnia and Herzegovina",  // 20
    u"Serbia",  // 21
    u"Albania",  // 22
    u"Macedonia",  // 23
    u"Greece",  // 24
    u"Turkey",  // 25
    u"Bulgaria",  // 26
    u"Romania",  // 27
    u"Moldova",  // 28
    u"Ukraine",  // 29
    u"Belarus",  // 30
    u"Lithuania",  // 31
    u"Latvia",  // 32
    u"Estonia",  // 33
    u"Russia",  // 34
    u"Finland",  // 35
    u"Sweden",  // 36
    u"Norway",  // 37
    u"Malta",  // 38
    u"San Marino",  // 39
    u"Monaco",  // 40
    u"Andorra",  // 41
    u"Liechtenstein",  // 42
    u"Vatican City",  // 43
    u"Montenegro",  // 44
};

// A u literal stores accented names such as Franche Comté as UTF-16. The compiler must read this
// source file in the encoding it was saved in for them to come out right.
constexpr Text France[] = {
    u"Brittany",  // 0
    u"Basse Normandie",  // 1
    u"Haute Normandie",  // 2
    u"Nord-Pas de Calais",  // 3
    u"Picardie",  // 4
    u"Ile-de-France",  // 5
    u"Champagne-Ardenne",  // 6
    u"Lorraine",  // 7
    u"Alsace",  // 8
    u"Franche Comté",  // 9
    u"Burgundy",  // 10
    u"Centre",  // 11
    u"Pays de la Loire",  // 12
    u"Poitou-Charentes",  // 13
    u"Limousin",  // 14
    u"Auvergne",  // 15
    u"Rhône-Alpes",  // 16
    u"Provence-Alpes-Côte d'Azur",  // 17
    u"Languedoc-Roussillon",  // 18
    u"Midi-Pyrénées",  // 19
    u"Aquitaine",  // 20
    u"Corsica",  // 21
};

// Indices 0 to 15, matched one for one by the French Germany table.
constexpr Text Germany[] = {
    u"Schleswig-Holstein",  // 0
    u"Mecklenburg-Western Pomerania",  // 1
    u"Lower Saxony",  // 2
    u"Brandenburg",  // 3
    u"Saxony-Anhalt",  // 4
    u"North Rhine-Westphalia",  // 5
    u"Hesse",  // 6
    u"Thuringia",  // 7
    u"Saxony",  // 8
    u"Rhineland-Palatinate",  // 9
    u"Saarland",  // 10
    u"Baden-Württemberg",  // 11
    u"Bavaria",  // 12
    u"Hamburg",  // 13
    u"Bremen",  // 14
    u"Berlin",  // 15
};

// Twenty regions, 0 to 19, listed from north to south with Sicily and Sardinia last.
constexpr Text Italy[] = {
    u"Aosta Valley",  // 0
    u"Piedmont",  // 1
    u"Liguria",  // 2
    u"Lombardy",  // 3
    u"Trentino-South Tyrol",  // 4
    u"Friuli Venezia Giulia",  // 5
    u"Veneto",  // 6
    u"Emilia Romagna",  // 7
    u"Tuscany",  // 8
    u"Marche",  // 9
    u"Umbria",  // 10
    u"Latium",  // 11
    u"Abruzzo",  // 12
    u"Molise",  // 13
    u"Campania",  // 14
    u"Apulia",  // 15
    u"Basilicata",  // 16
    u"Calabria",  // 17
    u"Sicily",  // 18
    u"Sardinia",  // 19
};

// Only four places. State and province names live in the separate USA and Canada tables, not here.
constexpr Text North[] = {
    u"United States of America",  // 0
    u"Canada",  // 1
    u"Greenland",  // 2
    u"Bermuda",  // 3
};

// French leaves cells 8, 13, 14, 15 and 17 Unwritten, so Palau, Tuvalu, Samoa, Tonga and Vanuatu
// appear in English on the French map.
constexpr Text Oceania[] = {
    u"Malaysia",  // 0
    u"Indonesia",  // 1
    u"Philippines",  // 2
    u"Papua New Guinea",  // 3
    u"Australia",  // 4
    u"New Zealand",  // 5
    u"Singapore",  // 6
    u"Brunei",  // 7
    u"Palau",  // 8
    u"East Timor",  // 9
    u"Federated States of Micronesia",  // 10
    u"Solomon Islands",  // 11
    u"Marshall Islands",  // 12
    u"Tuvalu",  // 13
    u"Samoa",  // 14
    u"Tonga",  // 15
    u"Fiji",  // 16
    u"Vanuatu",  // 17
    u"New Caledonia",  // 18
    u"Northern Mariana Islands",  // 19
    u"Guam",  // 20
    u"Nauru",  // 21
    u"Kiribati",  // 22
    u"French Polynesia",  // 23
};

constexpr Text South[] = {
    u"Brazil",  // 0
    u"Bolivia",  // 1
    u"Paraguay",  // 2
    u"Uruguay",  // 3
    u"Argentina",  // 4
    u"Chile",  // 5
    u"Ecuador",  // 6
    u"Colombia",  // 7
    u"Venezuela",  // 8
    u"Guyana",  // 9
    u"Suriname",  // 10
    u"French Guiana",  // 11
    u"Peru",  // 12
    u"Falkland Islands",  // 13
};

// Georgia at 1 is the country. USA index 30 holds the state with the same English name, and the
// two are kept apart only by table and index.
constexpr Text MidEast[] = {
    u"Russia",  // 0
    u"Georgia",  // 1
    u"Armenia",  // 2
    u"Azerbaijan",  // 3
    u"Turkey",  // 4
    u"Cyprus",  // 5
    u"Syria",  // 6
    u"Lebanon",  // 7
    u"Israel",  // 8
    u"Jordan",  // 9
    u"Iraq",  // 10
    u"Kuwait",  // 11
    u"Saudi Arabia",  // 12
    u"Qatar",  // 13
    u"United Arab Emirates",  // 14
    u"Oman",  // 15
    u"Yemen",  // 16
    u"Iran",  // 17
    u"Turkmenistan",  // 18
    u"Uzbekistan",  // 19
    u"Kazakhstan",  // 20
    u"Kyrgyzstan",  // 21
    u"Tajikistan",  // 22
    u"Afghanistan",  // 23
    u"Pakistan",  // 24
    u"Bahrain",  // 25
};

// The Sun is at 0, then the planets by distance from it, ending with Pluto at 9.
constexpr Text Solar[] = {
    u"The Sun",  // 0
    u"Mercury",  // 1
    u"Venus",  // 2
    u"Earth",  // 3
    u"Mars",  // 4
    u"Jupiter",  // 5
    u"Saturn",  // 6
    u"Uranus",  // 7
    u"Neptune",  // 8
    u"Pluto",  // 9
};

// The order is not alphabetical: Texas is 48 and Rhode Island 49. Translations must follow these
// indices, not sorted position.
constexpr Text USA[] = {
    u"Washington",  // 0
    u"Oregon",  // 1
    u"California",  // 2
    u"Nevada",  // 3
    u"Idaho",  // 4
    u"Utah",  // 5
    u"Arizona",  // 6
    u"New Mexico",  // 7
    u"Colorado",  // 8
    u"Wyoming",  // 9
    u"Montana",  // 10
    u"North Dakota",  // 11
    u"South Dakota",  // 12
    u"Nebraska",  // 13
    u"Kansas",  // 14
    u"Oklahoma",  // 15
    u"Minnesota",  // 16
    u"Iowa",  // 17
    u"Missouri",  // 18
    u"Arkansas",  // 19
    u"Louisiana",  // 20
    u"Mississippi",  // 21
    u"Tennessee",  // 22
    u"Illinois",  // 23
    u"Wisconsin",  // 24
    u"Michigan",  // 25
    u"Indiana",  // 26
    u"Kentucky",  // 27
    u"Alabama",  // 28
    u"Florida",  // 29
    u"Georgia",  // 30
    u"Ohio",  // 31
    u"West Virginia",  // 32
    u"Virginia",  // 33
    u"North Carolina",  // 34
    u"South Carolina",  // 35
    u"Maryland",  // 36
    u"Delaware",  // 37
    u"New Jersey",  // 38
    u"Pennsylvania",  // 39
    u"New York",  // 40
    u"Connecticut",  // 41
    u"Massachusetts",  // 42
    u"Vermont",  // 43
    u"New Hampshire",  // 44
    u"Maine",  // 45
    u"Alaska",  // 46
    u"Hawaii",  // 47
    u"Texas",  // 48
    u"Rhode Island",  // 49
};

// Spain is map 16 in MapNames but the last table in the list below.
constexpr Text Spain[] = {
    u"Galicia",  // 0
    u"Asturias",  // 1
    u"Castile-Leon",  // 2
    u"Cantabria",  // 3
    u"Basque Country",  // 4
    u"Navarre",  // 5
    u"La Rioja",  // 6
    u"Aragón",  // 7
    u"Catalonia",  // 8
    u"Islas Baleares",  // 9
    u"Land of Valencia",  // 10
    u"Murcia",  // 11
    u"Andalucía",  // 12
    u"Castilla La Mancha",  // 13
    u"Madrid",  // 14
    u"Extremadura",  // 15
};

}  // namespace

// MapNames comes first here, then the 17 place tables in an order that is not the map-number order
// (Asia is map 7 yet comes first). The French Overlay lists the same 17 arrays in the same order
// but puts MapNames after them, so adding or moving a table means changing both lists at the same
// position.
constexpr EnglishNames English{
    MapNames,
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
};

}  // namespace TheCountries::Names
