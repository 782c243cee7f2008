// Dutch place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"Noord Amerika",  // 0 North America
    u"Centr. Amerika",  // 1 Central America
    u"Caribische eilanden",  // 2 Caribbean
    u"Zuid Amerika",  // 3 South America
    u"Europa",  // 4 Europe
    u"Afrika",  // 5 Africa
    u"Het Midden-Oosten",  // 6 The Middle East
    u"Azie",  // 7 Asia
    u"Oceanie",  // 8 Oceania
    u"Het Zonne-Systeem",  // 9 The Solar System
    u"Canada",  // 10 Canada
    u"USA",  // 11 USA
    u"Frankrijk",  // 12 France
    u"Duitsland",  // 13 Germany
    u"Italie",  // 14 Italy
    u"Australie",  // 15 Australia
    u"Spanje",  // 16 Spain
    u"Noord Amerika - Physical",  // 17 North America - Physical
    u"Zuid Amerika - Physical",  // 18 South America - Physical
    u"Europa - Physical",  // 19 Europe - Physical
    u"Afrika - Physical",  // 20 Africa - Physical
    u"Het Midden-Oosten - Physical",  // 21 Middle East - Physical
    u"Azie - Physical",  // 22 Asia - Physical
    u"Oceanie - Physical",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"Rusland",  // 0 Russia
    u"Mongolie",  // 1 Mongolia
    u"China",  // 2 China
    u"Noord-Korea",  // 3 North Korea
    u"Zuid-Korea",  // 4 South Korea
    u"Japan",  // 5 Japan
    u"Sri Lanka",  // 6 Sri Lanka
    u"Vietnam",  // 7 Vietnam
    u"Laos",  // 8 Laos
    u"Cambodja",  // 9 Cambodia
    u"Thailand",  // 10 Thailand
    u"Burma",  // 11 Burma
    u"Bangladesh",  // 12 Bangladesh
    u"Bhutan",  // 13 Bhutan
    u"Nepal",  // 14 Nepal
    u"India",  // 15 India
    u"Taiwan",  // 16 Taiwan
    u"Malediven",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Marokko",  // 0 Morocco
    u"Westel.Sahara",  // 1 Western Sahara
    u"Mauritanie",  // 2 Mauritania
    u"Senegal",  // 3 Senegal
    u"Gambia",  // 4 Gambia
    u"Guinee-Bissau",  // 5 Guinea-Bissau
    u"Guinee",  // 6 Guinea
    u"Sierra Leone",  // 7 Sierra Leone
    u"Liberia",  // 8 Liberia
    u"Ivoorkust",  // 9 Cote d'Ivoire
    u"Ghana",  // 10 Ghana
    u"Togo",  // 11 Togo
    u"Benin",  // 12 Benin
    u"Burkina Faso",  // 13 Burkina Faso
    u"Mali",  // 14 Mali
    u"Algerije",  // 15 Algeria
    u"Tunesie",  // 16 Tunisia
    u"Libie",  // 17 Libya
    u"Niger",  // 18 Niger
    u"Nigeria",  // 19 Nigeria
    u"Kameroen",  // 20 Cameroon
    u"Tsjaad",  // 21 Chad
    u"Egypte",  // 22 Egypt
    u"Soedan",  // 23 Sudan
    u"Eritrea",  // 24 Eritrea
    u"Djibouti",  // 25 Djibouti
    u"Ethiopie",  // 26 Ethiopia
    u"Somalie",  // 27 Somalia
    u"Kenia",  // 28 Kenya
    u"Democr. Rep. Congo",  // 29 Democratic Republic of the Congo
    u"Republiek Congo",  // 30 Republic of the Congo
    u"Equatoriaal-Guinea",  // 31 Equatorial Guinea
    u"Gabon",  // 32 Gabon
    u"Angola",  // 33 Angola
    u"Namibie",  // 34 Namibia
    u"Zambia",  // 35 Zambia
    u"Botswana",  // 36 Botswana
    u"Zuid-Afrika",  // 37 South Africa
    u"Lesotho",  // 38 Lesotho
    u"Zimbabwe",  // 39 Zimbabwe
    u"Mozambique",  // 40 Mozambique
    u"Madagaskar",  // 41 Madagascar
    u"Malawi",  // 42 Malawi
    u"Tanzania",  // 43 Tanzania
    u"Burundi",  // 44 Burundi
    u"Rwanda",  // 45 Rwanda
    u"Oeganda",  // 46 Uganda
    u"Swaziland",  // 47 Swaziland
    u"Centr. Afrik. Rep.",  // 48 Central African Republic
    u"Comoren",  // 49 Comoros
    u"Seychellen",  // 50 Seychelles
    u"Réunion",  // 51 Reunion
    u"Mauritius",  // 52 Mauritius
    u"Canarische Eilanden",  // 53 Canary Islands
    u"Kaapverdie",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"West-Australie",  // 0 Western Australia
    u"Zuid-Australie",  // 1 South Australia
    u"Noordelijk Territorium",  // 2 Northern Territory
    u"Queensland",  // 3 Queensland
    u"Nieuw-Zuid-Wales",  // 4 New South Wales
    u"Victoria",  // 5 Victoria
    u"Tasmanie",  // 6 Tasmania
    u"Austral. Centr. Territorium",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"Yukon",  // 0 Yukon Territory
    u"Northwest Territories",  // 1 Northwest Territories
    u"Nunavut",  // 2 Nunavut
    u"Brits-Columbia",  // 3 British Columbia
    u"Alberta",  // 4 Alberta
    u"Saskatchewan",  // 5 Saskatchewan
    u"Manitoba",  // 6 Manitoba
    u"Ontario",  // 7 Ontario
    u"Quebec",  // 8 Quebec
    u"Newfoundland en Labrador",  // 9 Newfoundland and Labrador
    u"New Brunswick",  // 10 New Brunswick
    u"Nova Scotia",  // 11 Nova Scotia
    u"Prins Edwardeiland",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"Puerto Rico",  // 0 Puerto Rico
    u"Britse Maagdeneilanden",  // 1 British Virgin Islands
    Unwritten,  // 2 St. Kitts and Nevis
    u"Anguilla",  // 3 Anguilla
    u"Antigua en Barbuda",  // 4 Antigua and Barbuda
    u"Guadeloupe",  // 5 Guadeloupe
    u"Dominica",  // 6 Dominica
    u"Martinique",  // 7 Martinique
    u"St. Lucia",  // 8 St. Lucia
    u"St. Vincent en de Grenadines",  // 9 St. Vincent and the Grenadines
    u"Barbados",  // 10 Barbados
    u"Grenada",  // 11 Grenada
    u"Trinidad en Tobago",  // 12 Trinidad and Tobago
    u"Nederl. Antillen",  // 13 Netherland Antilles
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
    u"Cuba",  // 8 Cuba
    u"Jamaica",  // 9 Jamaica
    u"Haiti",  // 10 Haiti
    u"Dominic. Rep.",  // 11 Dominican Republic
    u"Bahamas",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"IJsland",  // 0 Iceland
    u"Ierland",  // 1 Ireland
    u"Verenigd Koninkrijk",  // 2 United Kingdom
    u"Nederland",  // 3 Netherlands
    u"Belgie",  // 4 Belgium
    u"Luxemburg",  // 5 Luxembourg
    u"Frankrijk",  // 6 France
    u"Spanje",  // 7 Spain
    u"Portugal",  // 8 Portugal
    u"Denemarken",  // 9 Denmark
    u"Duitsland",  // 10 Germany
    u"Zwitserland",  // 11 Switzerland
    u"Italie",  // 12 Italy
    u"Oostenrijk",  // 13 Austria
    u"Tsjechische Rep.",  // 14 Czech Republic
    u"Polen",  // 15 Poland
    u"Slowakije",  // 16 Slovakia
    u"Hongarije",  // 17 Hungary
    u"Slovenie",  // 18 Slovenia
    u"Kroatie",  // 19 Croatia
    u"Bosnie-Herzegovina",  // 20 Bosnia and Herzegovina
    u"Servie",  // 21 Serbia
    u"Albanie",  // 22 Albania
    u"Macedonie",  // 23 Macedonia
    u"Griekenland",  // 24 Greece
    u"Turkije",  // 25 Turkey
    u"Bulgarije",  // 26 Bulgaria
    u"Roemenie",  // 27 Romania
    u"Moldavie",  // 28 Moldova
    u"Oekraine",  // 29 Ukraine
    u"Wit-Rusland",  // 30 Belarus
    u"Litouwen",  // 31 Lithuania
    u"Letland",  // 32 Latvia
    u"Estland",  // 33 Estonia
    u"Rusland",  // 34 Russia
    u"Finland",  // 35 Finland
    u"Zweden",  // 36 Sweden
    u"Noorwegen",  // 37 Norway
    u"Malta",  // 38 Malta
    u"San Marino",  // 39 San Marino
    u"Monaco",  // 40 Monaco
    u"Andorra",  // 41 Andorra
    u"Liechtenstein",  // 42 Liechtenstein
    u"Vaticaanstad",  // 43 Vatican City
    u"Montenegro",  // 44 Montenegro
};

constexpr Text France[] = {
    u"Bretagne",  // 0 Brittany
    u"Basse Normandie",  // 1 Basse Normandie
    u"Haute Normandie",  // 2 Haute Normandie
    u"Nrd-Pas de Calais",  // 3 Nord-Pas de Calais
    u"Picardie",  // 4 Picardie
    u"Ile-de-France",  // 5 Ile-de-France
    u"Champagne Ardennen",  // 6 Champagne-Ardenne
    u"Lorraine",  // 7 Lorraine
    u"Alsace",  // 8 Alsace
    u"Franche Comté",  // 9 Franche Comté
    u"Bourgondie",  // 10 Burgundy
    u"Centre",  // 11 Centre
    u"Pays de la Loire",  // 12 Pays de la Loire
    u"Poitou-Charentes",  // 13 Poitou-Charentes
    u"Limousin",  // 14 Limousin
    u"Auvergne",  // 15 Auvergne
    u"Rhône-Alpen",  // 16 Rhône-Alpes
    u"Provence-Alpen-Côte d'Azur",  // 17 Provence-Alpes-Côte d'Azur
    u"Languedoc-Roussillon",  // 18 Languedoc-Roussillon
    u"Midi-Pyrénées",  // 19 Midi-Pyrénées
    u"Aquitaine",  // 20 Aquitaine
    u"Corsica",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"Sleeswijk-Holstein",  // 0 Schleswig-Holstein
    u"Mecklenburg-Voor-Pommeren",  // 1 Mecklenburg-Western Pomerania
    u"Nedersaksen",  // 2 Lower Saxony
    u"Brandenburg",  // 3 Brandenburg
    u"Saksen-Anhalt",  // 4 Saxony-Anhalt
    u"N.Rijn-Westfalen",  // 5 North Rhine-Westphalia
    u"Hessen",  // 6 Hesse
    u"Thüringen",  // 7 Thuringia
    u"Saksen",  // 8 Saxony
    u"Rijnland-Palts",  // 9 Rhineland-Palatinate
    u"Saarland",  // 10 Saarland
    u"Baden-Württemberg",  // 11 Baden-Württemberg
    u"Beieren",  // 12 Bavaria
    u"Hamburg",  // 13 Hamburg
    u"Bremen",  // 14 Bremen
    u"Berlijn",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"Valle d'Aosta",  // 0 Aosta Valley
    u"Piemont",  // 1 Piedmont
    u"Liguria",  // 2 Liguria
    u"Lombardije",  // 3 Lombardy
    u"Trentino-Zuid-Tirol",  // 4 Trentino-South Tyrol
    u"Friuli-Venezia Giulia",  // 5 Friuli Venezia Giulia
    u"Veneto",  // 6 Veneto
    u"Emilia-Romagna",  // 7 Emilia Romagna
    u"Toscane",  // 8 Tuscany
    u"Marche",  // 9 Marche
    u"Umbria",  // 10 Umbria
    u"Lazio",  // 11 Latium
    u"Abruzzen",  // 12 Abruzzo
    u"Molise",  // 13 Molise
    u"Campania",  // 14 Campania
    u"Apulia",  // 15 Apulia
    u"Basilicata",  // 16 Basilicata
    u"Calabria",  // 17 Calabria
    u"Sicilie",  // 18 Sicily
    u"Sardinie",  // 19 Sardinia
};

constexpr Text North[] = {
    u"Verenigde Staten v. Amerika",  // 0 United States of America
    u"Canada",  // 1 Canada
    u"Groenland",  // 2 Greenland
    u"Bermuda",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Maleisie",  // 0 Malaysia
    u"Indonesie",  // 1 Indonesia
    u"Filipijnen",  // 2 Philippines
    u"Papoea-Nieuw-Guinea",  // 3 Papua New Guinea
    u"Australie",  // 4 Australia
    u"Nieuw-Zeeland",  // 5 New Zealand
    u"Singapore",  // 6 Singapore
    u"Brunei",  // 7 Brunei
    u"Palau",  // 8 Palau
    u"Oost-Timor",  // 9 East Timor
    u"Ver. Staten Micronesia",  // 10 Federated States of Micronesia
    u"Salomonseilanden",  // 11 Solomon Islands
    u"Marshalleilanden",  // 12 Marshall Islands
    u"Tuvalu",  // 13 Tuvalu
    u"Samoa",  // 14 Samoa
    u"Tonga",  // 15 Tonga
    u"Fiji",  // 16 Fiji
    u"Vanuatu",  // 17 Vanuatu
    u"Nieuw-Caledonie",  // 18 New Caledonia
    u"Noordel. Mariana Eilanden",  // 19 Northern Mariana Islands
    u"Guam",  // 20 Guam
    u"Nauru",  // 21 Nauru
    u"Kiribati",  // 22 Kiribati
    u"Frans-Polynesie",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Brazilie",  // 0 Brazil
    u"Bolivia",  // 1 Bolivia
    u"Paraguay",  // 2 Paraguay
    u"Uruguay",  // 3 Uruguay
    u"Argentinie",  // 4 Argentina
    u"Chili",  // 5 Chile
    u"Ecuador",  // 6 Ecuador
    u"Colombia",  // 7 Colombia
    u"Venezuela",  // 8 Venezuela
    u"Guyana",  // 9 Guyana
    u"Suriname",  // 10 Suriname
    u"Frans-Guyana",  // 11 French Guiana
    u"Peru",  // 12 Peru
    u"Falklandeilanden",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Rusland",  // 0 Russia
    u"Georgia",  // 1 Georgia
    u"Armenie",  // 2 Armenia
    u"Azerbeidzjan",  // 3 Azerbaijan
    u"Turkije",  // 4 Turkey
    u"Cyprus",  // 5 Cyprus
    u"Syrie",  // 6 Syria
    u"Libanon",  // 7 Lebanon
    u"Israel",  // 8 Israel
    u"Jordanie",  // 9 Jordan
    u"Irak",  // 10 Iraq
    u"Koeweit",  // 11 Kuwait
    u"Saoedi-Arabie",  // 12 Saudi Arabia
    u"Qatar",  // 13 Qatar
    u"Verenigde Arab. Emiraten",  // 14 United Arab Emirates
    u"Oman",  // 15 Oman
    u"Jemen",  // 16 Yemen
    u"Iran",  // 17 Iran
    u"Turkmenistan",  // 18 Turkmenistan
    u"Oezbekistan",  // 19 Uzbekistan
    u"Kazachstan",  // 20 Kazakhstan
    u"Kirgizie",  // 21 Kyrgyzstan
    u"Tadzjikistan",  // 22 Tajikistan
    u"Afghanistan",  // 23 Afghanistan
    u"Pakistan",  // 24 Pakistan
    u"Bahrein",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"De Zon",  // 0 The Sun
    u"Mercurius",  // 1 Mercury
    u"Venus",  // 2 Venus
    u"Aarde",  // 3 Earth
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
    u"Californie",  // 2 California
    u"Nevada",  // 3 Nevada
    u"Idaho",  // 4 Idaho
    u"Utah",  // 5 Utah
    u"Arizona",  // 6 Arizona
    u"Nieuw-Mexico",  // 7 New Mexico
    u"Colorado",  // 8 Colorado
    u"Wyoming",  // 9 Wyoming
    u"Montana",  // 10 Montana
    u"Noord-Dakota",  // 11 North Dakota
    u"Zuid-Dakota",  // 12 South Dakota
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
    u"Noord-Carolina",  // 34 North Carolina
    u"Zuid-Carolina",  // 35 South Carolina
    u"Maryland",  // 36 Maryland
    u"Delaware",  // 37 Delaware
    u"New Jersey",  // 38 New Jersey
    u"Pennsylvanie",  // 39 Pennsylvania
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
    u"Galicie",  // 0 Galicia
    u"Asturie",  // 1 Asturias
    u"Castilie-Leon",  // 2 Castile-Leon
    u"Cantabrie",  // 3 Cantabria
    u"Baskenland",  // 4 Basque Country
    u"Navarra",  // 5 Navarre
    u"La Rioja",  // 6 La Rioja
    u"Aragón",  // 7 Aragón
    u"Catalonie",  // 8 Catalonia
    u"Balearen",  // 9 Islas Baleares
    u"Valencia",  // 10 Land of Valencia
    u"Murcia",  // 11 Murcia
    u"Andalucía",  // 12 Andalucía
    u"Castilie-La Mancha",  // 13 Castilla La Mancha
    u"Madrid",  // 14 Madrid
    u"Extremadura",  // 15 Extremadura
};

}  // namespace

constexpr Overlay Dutch{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

}  // namespace TheCountries::Names
