// Swedish place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"Nordamerika",  // 0 North America
    u"Centralamerika",  // 1 Central America
    u"Karibien",  // 2 Caribbean
    u"Sydamerika",  // 3 South America
    u"Europa",  // 4 Europe
    u"Afrika",  // 5 Africa
    u"Mellanöstern",  // 6 The Middle East
    u"Asien",  // 7 Asia
    u"Oceanien",  // 8 Oceania
    u"Solsystemet",  // 9 The Solar System
    u"Kanada",  // 10 Canada
    u"USA",  // 11 USA
    u"Frankrike",  // 12 France
    u"Tyskland",  // 13 Germany
    u"Italien",  // 14 Italy
    u"Australien",  // 15 Australia
    u"Spanien",  // 16 Spain
    u"Nordamerika - topografisk",  // 17 North America - Physical
    u"Sydamerika - topografisk",  // 18 South America - Physical
    u"Europa - topografisk",  // 19 Europe - Physical
    u"Afrika - topografisk",  // 20 Africa - Physical
    u"Mellanöstern - topografisk",  // 21 Middle East - Physical
    u"Asien - topografisk",  // 22 Asia - Physical
    u"Oceanien - topografisk",  // 23 Oceania - Physical
    u"Kina",  // 24 China
    u"Norge",  // 25 Norway
    u"Schweiz",  // 26 Switzerland
};

constexpr Text Asia[] = {
    u"Ryssland",  // 0 Russia
    u"Mongoliet",  // 1 Mongolia
    u"Kina",  // 2 China
    u"Nordkorea",  // 3 North Korea
    u"Sydkorea",  // 4 South Korea
    u"Japan",  // 5 Japan
    u"Sri Lanka",  // 6 Sri Lanka
    u"Vietnam",  // 7 Vietnam
    u"Laos",  // 8 Laos
    u"Kambodja",  // 9 Cambodia
    u"Thailand",  // 10 Thailand
    u"Burma",  // 11 Burma
    u"Bangladesh",  // 12 Bangladesh
    u"Bhutan",  // 13 Bhutan
    u"Nepal",  // 14 Nepal
    u"Indien",  // 15 India
    u"Taiwan",  // 16 Taiwan
    u"Maldiverna",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Marocko",  // 0 Morocco
    u"Västsahara",  // 1 Western Sahara
    u"Mauretanien",  // 2 Mauritania
    u"Senegal",  // 3 Senegal
    u"Gambia",  // 4 Gambia
    u"Guinea-Bissau",  // 5 Guinea-Bissau
    u"Guinea",  // 6 Guinea
    u"Sierra Leone",  // 7 Sierra Leone
    u"Liberia",  // 8 Liberia
    u"Elfenbenskusten",  // 9 Cote d'Ivoire
    u"Ghana",  // 10 Ghana
    u"Togo",  // 11 Togo
    u"Benin",  // 12 Benin
    u"Burkina Faso",  // 13 Burkina Faso
    u"Mali",  // 14 Mali
    u"Algeriet",  // 15 Algeria
    u"Tunisien",  // 16 Tunisia
    u"Libyen",  // 17 Libya
    u"Niger",  // 18 Niger
    u"Nigeria",  // 19 Nigeria
    u"Kamerun",  // 20 Cameroon
    u"Tchad",  // 21 Chad
    u"Egypten",  // 22 Egypt
    u"Sudan",  // 23 Sudan
    u"Eritrea",  // 24 Eritrea
    u"Djibouti",  // 25 Djibouti
    u"Etiopien",  // 26 Ethiopia
    u"Somalia",  // 27 Somalia
    u"Kenya",  // 28 Kenya
    u"Demokratiska republiken Kongo",  // 29 Democratic Republic of the Congo
    u"Kongo",  // 30 Republic of the Congo
    u"Ekvatorialguinea",  // 31 Equatorial Guinea
    u"Gabon",  // 32 Gabon
    u"Angola",  // 33 Angola
    u"Namibia",  // 34 Namibia
    u"Zambia",  // 35 Zambia
    u"Botswana",  // 36 Botswana
    u"Sydafrika",  // 37 South Africa
    u"Lesotho",  // 38 Lesotho
    u"Zimbabwe",  // 39 Zimbabwe
    u"Mozambique",  // 40 Mozambique
    u"Madagascar",  // 41 Madagascar
    u"Malawi",  // 42 Malawi
    u"Tanzania",  // 43 Tanzania
    u"Burundi",  // 44 Burundi
    u"Rwanda",  // 45 Rwanda
    u"Uganda",  // 46 Uganda
    u"Swaziland",  // 47 Swaziland
    u"Centralafrikanska republiken",  // 48 Central African Republic
    u"Komorerna",  // 49 Comoros
    u"Seychellerna",  // 50 Seychelles
    u"Reunion",  // 51 Reunion
    u"Mauritius",  // 52 Mauritius
    u"Kanarieöarna",  // 53 Canary Islands
    u"Kap Verde",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"Western Australia",  // 0 Western Australia
    u"South Australia",  // 1 South Australia
    u"Northern Territory",  // 2 Northern Territory
    u"Queensland",  // 3 Queensland
    u"New South Wales",  // 4 New South Wales
    u"Victoria",  // 5 Victoria
    u"Tasmanien",  // 6 Tasmania
    u"Australian Capital Territory",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"Yukon",  // 0 Yukon Territory
    u"Northwest Territories",  // 1 Northwest Territories
    u"Nunavut",  // 2 Nunavut
    u"British Columbia",  // 3 British Columbia
    u"Alberta",  // 4 Alberta
    u"Saskatchewan",  // 5 Saskatchewan
    u"Manitoba",  // 6 Manitoba
    u"Ontario",  // 7 Ontario
    u"Quebec",  // 8 Quebec
    u"Newfoundland och Labrador",  // 9 Newfoundland and Labrador
    u"New Brunswick",  // 10 New Brunswick
    u"Nova Scotia",  // 11 Nova Scotia
    u"Prince Edward Island",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"Puerto Rico",  // 0 Puerto Rico
    u"Brittiska Jungfruöarna",  // 1 British Virgin Islands
    u"Saint Kitts och Nevis",  // 2 St. Kitts and Nevis
    u"Anguilla",  // 3 Anguilla
    u"Antigua och Barbuda",  // 4 Antigua and Barbuda
    u"Guadeloupe",  // 5 Guadeloupe
    u"Dominica",  // 6 Dominica
    u"Martinique",  // 7 Martinique
    u"Saint Lucia",  // 8 St. Lucia
    u"Saint Vincent och Grenadinerna",  // 9 St. Vincent and the Grenadines
    u"Barbados",  // 10 Barbados
    u"Grenada",  // 11 Grenada
    u"Trinidad och Tobago",  // 12 Trinidad and Tobago
    u"Nederländska Antillerna",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"Mexico",  // 0 Mexico
    u"Guatemala",  // 1 Guatemala
    u"Belize",  // 2 Belize
    u"El Salvador",  // 3 El Salvador
    u"Honduras",  // 4 Honduras
    u"Nicaragua",  // 5 Nicaragua
    u"Costa Rica",  // 6 Costa Rica
    u"Panama",  // 7 Panama
    u"Kuba",  // 8 Cuba
    u"Jamaica",  // 9 Jamaica
    u"Haiti",  // 10 Haiti
    u"Dominikanska republiken",  // 11 Dominican Republic
    u"Bahamas",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"Island",  // 0 Iceland
    u"Irland",  // 1 Ireland
    u"Storbritannien",  // 2 United Kingdom
    u"Nederländerna",  // 3 Netherlands
    u"Belgien",  // 4 Belgium
    u"Luxemburg",  // 5 Luxembourg
    u"Frankrike",  // 6 France
    u"Spanien",  // 7 Spain
    u"Portugal",  // 8 Portugal
    u"Danmark",  // 9 Denmark
    u"Tyskland",  // 10 Germany
    u"Schweiz",  // 11 Switzerland
    u"Italien",  // 12 Italy
    u"Österrike",  // 13 Austria
    u"Tjeckien",  // 14 Czech Republic
    u"Polen",  // 15 Poland
    u"Slovakien",  // 16 Slovakia
    u"Ungern",  // 17 Hungary
    u"Slovenien",  // 18 Slovenia
    u"Kroatien",  // 19 Croatia
    u"Bosnien och Hercegovina",  // 20 Bosnia and Herzegovina
    u"Serbien",  // 21 Serbia
    u"Albanien",  // 22 Albania
    u"Makedonien",  // 23 Macedonia
    u"Grekland",  // 24 Greece
    u"Turkiet",  // 25 Turkey
    u"Bulgarien",  // 26 Bulgaria
    u"Rumänien",  // 27 Romania
    u"Moldavien",  // 28 Moldova
    u"Ukraina",  // 29 Ukraine
    u"Vitryssland",  // 30 Belarus
    u"Litauen",  // 31 Lithuania
    u"Lettland",  // 32 Latvia
    u"Estland",  // 33 Estonia
    u"Ryssland",  // 34 Russia
    u"Finland",  // 35 Finland
    u"Sverige",  // 36 Sweden
    u"Norge",  // 37 Norway
    u"Malta",  // 38 Malta
    u"San Marino",  // 39 San Marino
    u"Monaco",  // 40 Monaco
    u"Andorra",  // 41 Andorra
    u"Liechtenstein",  // 42 Liechtenstein
    u"Vatikanstaten",  // 43 Vatican City
    u"Montenegro",  // 44 Montenegro
};

constexpr Text France[] = {
    u"Brittany",  // 0 Brittany
    u"Basse Normandie",  // 1 Basse Normandie
    u"Haute Normandie",  // 2 Haute Normandie
    u"Nord-Pas de Calais",  // 3 Nord-Pas de Calais
    u"Picardie",  // 4 Picardie
    u"Ile-de-France",  // 5 Ile-de-France
    u"Champagne-Ardenne",  // 6 Champagne-Ardenne
    u"Lorraine",  // 7 Lorraine
    u"Alsace",  // 8 Alsace
    u"Franche Comté",  // 9 Franche Comté
    u"Burgundy",  // 10 Burgundy
    u"Centre",  // 11 Centre
    u"Pays de la Loire",  // 12 Pays de la Loire
    u"Poitou-Charentes",  // 13 Poitou-Charentes
    u"Limousin",  // 14 Limousin
    u"Auvergne",  // 15 Auvergne
    u"Rhône-Alpes",  // 16 Rhône-Alpes
    u"Provence-Alpes-Côte d'Azur",  // 17 Provence-Alpes-Côte d'Azur
    u"Languedoc-Roussillon",  // 18 Languedoc-Roussillon
    u"Midi-Pyrénées",  // 19 Midi-Pyrénées
    u"Aquitaine",  // 20 Aquitaine
    u"Corsica",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"Schleswig-Holstein",  // 0 Schleswig-Holstein
    u"Mecklenburg-Western Pomerania",  // 1 Mecklenburg-Western Pomerania
    u"Lower Saxony",  // 2 Lower Saxony
    u"Brandenburg",  // 3 Brandenburg
    u"Saxony-Anhalt",  // 4 Saxony-Anhalt
    u"North Rhine-Westphalia",  // 5 North Rhine-Westphalia
    u"Hesse",  // 6 Hesse
    u"Thuringia",  // 7 Thuringia
    u"Saxony",  // 8 Saxony
    u"Rhineland-Palatinate",  // 9 Rhineland-Palatinate
    u"Saarland",  // 10 Saarland
    u"Baden-Württemberg",  // 11 Baden-Württemberg
    u"Bavaria",  // 12 Bavaria
    u"Hamburg",  // 13 Hamburg
    u"Bremen",  // 14 Bremen
    u"Berlin",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"Aosta Valley",  // 0 Aosta Valley
    u"Piedmont",  // 1 Piedmont
    u"Liguria",  // 2 Liguria
    u"Lombardy",  // 3 Lombardy
    u"Trentino-South Tyrol",  // 4 Trentino-South Tyrol
    u"Friuli Venezia Giulia",  // 5 Friuli Venezia Giulia
    u"Veneto",  // 6 Veneto
    u"Emilia Romagna",  // 7 Emilia Romagna
    u"Tuscany",  // 8 Tuscany
    u"Marche",  // 9 Marche
    u"Umbria",  // 10 Umbria
    u"Latium",  // 11 Latium
    u"Abruzzo",  // 12 Abruzzo
    u"Molise",  // 13 Molise
    u"Campania",  // 14 Campania
    u"Apulia",  // 15 Apulia
    u"Basilicata",  // 16 Basilicata
    u"Calabria",  // 17 Calabria
    u"Sicily",  // 18 Sicily
    u"Sardinia",  // 19 Sardinia
};

constexpr Text North[] = {
    u"Amerikas förenta stater (USA)",  // 0 United States of America
    u"Kanada",  // 1 Canada
    u"Grönland",  // 2 Greenland
    u"Bermuda",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Malaysia",  // 0 Malaysia
    u"Indonesien",  // 1 Indonesia
    u"Filippinerna",  // 2 Philippines
    u"Papua Nya Guinea",  // 3 Papua New Guinea
    u"Australien",  // 4 Australia
    u"Nya Zeeland",  // 5 New Zealand
    u"Singapore",  // 6 Singapore
    u"Brunei",  // 7 Brunei
    u"Palau",  // 8 Palau
    u"Östtimor",  // 9 East Timor
    u"Mikronesien",  // 10 Federated States of Micronesia
    u"Salomonöarna",  // 11 Solomon Islands
    u"Marshallöarna",  // 12 Marshall Islands
    u"Tuvalu",  // 13 Tuvalu
    u"Samoa",  // 14 Samoa
    u"Tonga",  // 15 Tonga
    u"Fiji",  // 16 Fiji
    u"Vanuatu",  // 17 Vanuatu
    u"Nya Kaledonien",  // 18 New Caledonia
    u"Nordmarianerna",  // 19 Northern Mariana Islands
    u"Guam",  // 20 Guam
    u"Nauru",  // 21 Nauru
    u"Kiribati",  // 22 Kiribati
    u"Franska Polynesien",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Brasilien",  // 0 Brazil
    u"Bolivia",  // 1 Bolivia
    u"Paraguay",  // 2 Paraguay
    u"Uruguay",  // 3 Uruguay
    u"Argentina",  // 4 Argentina
    u"Chile",  // 5 Chile
    u"Ecuador",  // 6 Ecuador
    u"Colombia",  // 7 Colombia
    u"Venezuela",  // 8 Venezuela
    u"Guyana",  // 9 Guyana
    u"Surinam",  // 10 Suriname
    u"Franska Guyana",  // 11 French Guiana
    u"Peru",  // 12 Peru
    u"Falklandsöarna",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Ryssland",  // 0 Russia
    u"Georgien",  // 1 Georgia
    u"Armenien",  // 2 Armenia
    u"Azerbajdzjan",  // 3 Azerbaijan
    u"Turkiet",  // 4 Turkey
    u"Cypern",  // 5 Cyprus
    u"Syrien",  // 6 Syria
    u"Libanon",  // 7 Lebanon
    u"Israel",  // 8 Israel
    u"Jordanien",  // 9 Jordan
    u"Irak",  // 10 Iraq
    u"Kuwait",  // 11 Kuwait
    u"Saudiarabien",  // 12 Saudi Arabia
    u"Qatar",  // 13 Qatar
    u"Förenade arabemiraten",  // 14 United Arab Emirates
    u"Oman",  // 15 Oman
    u"Jemen",  // 16 Yemen
    u"Iran",  // 17 Iran
    u"Turkmenistan",  // 18 Turkmenistan
    u"Uzbekistan",  // 19 Uzbekistan
    u"Kazakstan",  // 20 Kazakhstan
    u"Kirgizistan",  // 21 Kyrgyzstan
    u"Tadzjikistan",  // 22 Tajikistan
    u"Afghanistan",  // 23 Afghanistan
    u"Pakistan",  // 24 Pakistan
    u"Bahrain",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"Solen",  // 0 The Sun
    u"Merkurius",  // 1 Mercury
    u"Venus",  // 2 Venus
    u"Jorden",  // 3 Earth
    u"Mars",  // 4 Mars
    u"Jupiter",  // 5 Jupiter
    u"Saturnus",  // 6 Saturn
    u"Uranus",  // 7 Uranus
    u"Neptunus",  // 8 Neptune
    u"Pluto",  // 9 Pluto
};

constexpr Text USA[] = {
    u"Washington",  // 0 Washington
    u"Oregon",  // 1 Oregon
    u"California",  // 2 California
    u"Nevada",  // 3 Nevada
    u"Idaho",  // 4 Idaho
    u"Utah",  // 5 Utah
    u"Arizona",  // 6 Arizona
    u"New Mexico",  // 7 New Mexico
    u"Colorado",  // 8 Colorado
    u"Wyoming",  // 9 Wyoming
    u"Montana",  // 10 Montana
    u"North Dakota",  // 11 North Dakota
    u"South Dakota",  // 12 South Dakota
    u"Nebraska",  // 13 Nebraska
    u"Kansas",  // 14 Kansas
    u"Oklahoma",  // 15 Oklahoma
    u"Minnesota",  // 16 Minnesota
    u"Iowa",  // 17 Iowa
    u"Missouri",  // 18 Missouri
    u"Arkansas",  // 19 Arkansas
    u"Louisiana",  // 20 Louisiana
    u"Mississippi",  // 21 Mississippi
    u"Tennessee",  // 22 Tennessee
    u"Illinois",  // 23 Illinois
    u"Wisconsin",  // 24 Wisconsin
    u"Michigan",  // 25 Michigan
    u"Indiana",  // 26 Indiana
    u"Kentucky",  // 27 Kentucky
    u"Alabama",  // 28 Alabama
    u"Florida",  // 29 Florida
    u"Georgia",  // 30 Georgia
    u"Ohio",  // 31 Ohio
    u"West Virginia",  // 32 West Virginia
    u"Virginia",  // 33 Virginia
    u"North Carolina",  // 34 North Carolina
    u"South Carolina",  // 35 South Carolina
    u"Maryland",  // 36 Maryland
    u"Delaware",  // 37 Delaware
    u"New Jersey",  // 38 New Jersey
    u"Pennsylvania",  // 39 Pennsylvania
    u"New York",  // 40 New York
    u"Connecticut",  // 41 Connecticut
    u"Massachusetts",  // 42 Massachusetts
    u"Vermont",  // 43 Vermont
    u"New Hampshire",  // 44 New Hampshire
    u"Maine",  // 45 Maine
    u"Alaska",  // 46 Alaska
    u"Hawaii",  // 47 Hawaii
    u"Texas",  // 48 Texas
    u"Rhode Island",  // 49 Rhode Island
};

constexpr Text Spain[] = {
    u"Galicia",  // 0 Galicia
    u"Asturias",  // 1 Asturias
    u"Castile-Leon",  // 2 Castile-Leon
    u"Cantabria",  // 3 Cantabria
    u"Basque Country",  // 4 Basque Country
    u"Navarre",  // 5 Navarre
    u"La Rioja",  // 6 La Rioja
    u"Aragón",  // 7 Aragón
    u"Catalonia",  // 8 Catalonia
    u"Islas Baleares",  // 9 Islas Baleares
    u"Land of Valencia",  // 10 Land of Valencia
    u"Murcia",  // 11 Murcia
    u"Andalucía",  // 12 Andalucía
    u"Castilla La Mancha",  // 13 Castilla La Mancha
    u"Madrid",  // 14 Madrid
    u"Extremadura",  // 15 Extremadura
};

constexpr Text Switzerland[] = {
    u"Geneva",  // 0
    u"Vaud",  // 1
    u"Neuchâtel",  // 2
    u"Fribourg",  // 3
    u"Valais",  // 4
    u"Berne",  // 5
    u"Jura",  // 6
    u"Basle-City",  // 7
    u"Basle-Country",  // 8
    u"Solothurn",  // 9
    u"Argovia",  // 10
    u"Lucerne",  // 11
    u"Obwald",  // 12
    u"Nidwald",  // 13
    u"Uri",  // 14
    u"Ticino",  // 15
    u"Grisons",  // 16
    u"Glarus",  // 17
    u"Schwyz",  // 18
    u"Zug",  // 19
    u"Zurich",  // 20
    u"Schaffhausen",  // 21
    u"Thurgovia",  // 22
    u"St. Gall",  // 23
    u"Outer Rhodes",  // 24
    u"Inner Rhodes",  // 25
};

constexpr Text China[] = {
    u"Xinjiang",  // 0
    u"Tibet",  // 1
    u"Qinghai",  // 2
    u"Gansu",  // 3
    u"Sichuan",  // 4
    u"Yunnan",  // 5
    u"Guangxi",  // 6
    u"Guizhou",  // 7
    u"Chongqing",  // 8
    u"Shaanxi",  // 9
    u"Ningxia",  // 10
    u"Inner Mongolia",  // 11
    u"Shanxi",  // 12
    u"Henan",  // 13
    u"Hubei",  // 14
    u"Fujian",  // 15
    u"Guangdong",  // 16
    u"Hunan",  // 17
    u"Taiwan",  // 18
    u"Zhejiang",  // 19
    u"Jiangxi",  // 20
    u"Anhui",  // 21
    u"Jiangsu",  // 22
    u"Shanghai",  // 23
    u"Shandong",  // 24
    u"Hebei",  // 25
    u"Beijing",  // 26
    u"Tianjin",  // 27
    u"Liaoning",  // 28
    u"Jilin",  // 29
    u"Heilongjiang",  // 30
    u"Hainan",  // 31
    u"Hong Kong",  // 32
    u"Macau",  // 33
};

constexpr Text Norway[] = {
    u"Finnmark",  // 0
    u"Troms",  // 1
    u"Nordland",  // 2
    u"Nord-Trøndelag",  // 3
    u"Sør-Trøndelag",  // 4
    u"Hedmark",  // 5
    u"Oslo",  // 6
    u"Østfold",  // 7
    u"Vestfold",  // 8
    u"Oppland",  // 9
    u"Møre og Romsdal",  // 10
    u"Sogn og Fjordane",  // 11
    u"Hordaland",  // 12
    u"Buskerud",  // 13
    u"Telemark",  // 14
    u"Rogaland",  // 15
    u"Vest-Agder",  // 16
    u"Aust-Agder",  // 17
    u"Svalbard",  // 18
};

}  // namespace

constexpr OwnOrderOverlay Swedish{
    MapNames,
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    {Switzerland, China, Norway},
};

}  // namespace TheCountries::Names
