// German place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"Nordamerika",  // 0 North America
    u"Mittelamerika",  // 1 Central America
    u"Karibik",  // 2 Caribbean
    u"Südamerika",  // 3 South America
    u"Europa",  // 4 Europe
    u"Afrika",  // 5 Africa
    u"Naher Osten",  // 6 The Middle East
    u"Asien",  // 7 Asia
    u"Ozeanien",  // 8 Oceania
    u"Das Sonnensystem",  // 9 The Solar System
    u"Kanada",  // 10 Canada
    u"Vereinigte Staaten",  // 11 USA
    u"Frankreich",  // 12 France
    u"Deutschland",  // 13 Germany
    u"Italien",  // 14 Italy
    u"Australien",  // 15 Australia
    u"Spanien",  // 16 Spain
    u"Nordamerika - Physical",  // 17 North America - Physical
    u"Südamerika - Physical",  // 18 South America - Physical
    u"Europa - Physical",  // 19 Europe - Physical
    u"Afrika - Physical",  // 20 Africa - Physical
    u"Naher Osten - Physical",  // 21 Middle East - Physical
    u"Asien - Physical",  // 22 Asia - Physical
    u"Ozeanien - Physical",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"Russland",  // 0 Russia
    u"Mongolei",  // 1 Mongolia
    u"China",  // 2 China
    u"Nordkorea",  // 3 North Korea
    u"Südkorea",  // 4 South Korea
    u"Japan",  // 5 Japan
    u"Sri Lanka",  // 6 Sri Lanka
    u"Vietnam",  // 7 Vietnam
    u"Laos",  // 8 Laos
    u"Kambodscha",  // 9 Cambodia
    u"Thailand",  // 10 Thailand
    u"Burma",  // 11 Burma
    u"Bangladesch",  // 12 Bangladesh
    u"Bhutan",  // 13 Bhutan
    u"Nepal",  // 14 Nepal
    u"Indien",  // 15 India
    u"Taiwan",  // 16 Taiwan
    u"Malediven",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Marokko",  // 0 Morocco
    u"Westsahara",  // 1 Western Sahara
    u"Mauretanien",  // 2 Mauritania
    u"Senegal",  // 3 Senegal
    u"Gambia",  // 4 Gambia
    u"Guinea-Bissau",  // 5 Guinea-Bissau
    u"Guinea",  // 6 Guinea
    u"Sierra Leone",  // 7 Sierra Leone
    u"Liberia",  // 8 Liberia
    u"Elfenbeinküste",  // 9 Cote d'Ivoire
    u"Ghana",  // 10 Ghana
    u"Togo",  // 11 Togo
    u"Benin",  // 12 Benin
    u"Burkina Faso",  // 13 Burkina Faso
    u"Mali",  // 14 Mali
    u"Algerien",  // 15 Algeria
    u"Tunesien",  // 16 Tunisia
    u"Libyen",  // 17 Libya
    u"Niger",  // 18 Niger
    u"Nigeria",  // 19 Nigeria
    u"Kamerun",  // 20 Cameroon
    u"Tschad",  // 21 Chad
    u"Ägypten",  // 22 Egypt
    u"Sudan",  // 23 Sudan
    u"Eritrea",  // 24 Eritrea
    u"Dschibuti",  // 25 Djibouti
    u"Äthiopien",  // 26 Ethiopia
    u"Somalia",  // 27 Somalia
    u"Kenia",  // 28 Kenya
    u"Demokratische Republik Kongo",  // 29 Democratic Republic of the Congo
    u"Republik Kongo",  // 30 Republic of the Congo
    u"Äquatorialguinea",  // 31 Equatorial Guinea
    u"Gabun",  // 32 Gabon
    u"Angola",  // 33 Angola
    u"Namibia",  // 34 Namibia
    u"Sambia",  // 35 Zambia
    u"Botswana",  // 36 Botswana
    u"Südafrika",  // 37 South Africa
    u"Lesotho",  // 38 Lesotho
    u"Simbabwe",  // 39 Zimbabwe
    u"Mosambik",  // 40 Mozambique
    u"Madagaskar",  // 41 Madagascar
    u"Malawi",  // 42 Malawi
    u"Tansania",  // 43 Tanzania
    u"Burundi",  // 44 Burundi
    u"Ruanda",  // 45 Rwanda
    u"Uganda",  // 46 Uganda
    u"Swasiland",  // 47 Swaziland
    u"Zentralafrikanische Republik",  // 48 Central African Republic
    u"Komoren",  // 49 Comoros
    u"Seychellen",  // 50 Seychelles
    u"Reunion",  // 51 Reunion
    u"Mauritius",  // 52 Mauritius
    u"Kanarische Inseln",  // 53 Canary Islands
    u"Kap Verde",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"Western Australia",  // 0 Western Australia
    u"South Australia",  // 1 South Australia
    u"Northern Territory",  // 2 Northern Territory
    u"Queensland",  // 3 Queensland
    u"New South Wales",  // 4 New South Wales
    u"Victoria",  // 5 Victoria
    u"Tasmania",  // 6 Tasmania
    u"Australian Capital Territory",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"Yukon Territory",  // 0 Yukon Territory
    u"Northwest Territories",  // 1 Northwest Territories
    u"Nunavut",  // 2 Nunavut
    u"British Columbia",  // 3 British Columbia
    u"Alberta",  // 4 Alberta
    u"Saskatchewan",  // 5 Saskatchewan
    u"Manitoba",  // 6 Manitoba
    u"Ontario",  // 7 Ontario
    u"Quebec",  // 8 Quebec
    u"Newfoundland and Labrador",  // 9 Newfoundland and Labrador
    u"New Brunswick",  // 10 New Brunswick
    u"Nova Scotia",  // 11 Nova Scotia
    u"Prince Edward Island",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"Puerto Rico",  // 0 Puerto Rico
    u"Britische Jungferninseln",  // 1 British Virgin Islands
    u"St. Kitts und Nevis",  // 2 St. Kitts and Nevis
    u"Anguilla",  // 3 Anguilla
    u"Antigua und Barbuda",  // 4 Antigua and Barbuda
    u"Guadeloupe",  // 5 Guadeloupe
    u"Dominica",  // 6 Dominica
    u"Martinique",  // 7 Martinique
    u"St. Lucia",  // 8 St. Lucia
    u"St Vincent und die Grenadinen",  // 9 St. Vincent and the Grenadines
    u"Barbados",  // 10 Barbados
    u"Grenada",  // 11 Grenada
    u"Trinidad und Tobago",  // 12 Trinidad and Tobago
    u"Niederländische Antillen",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"Mexiko",  // 0 Mexico
    u"Guatemala",  // 1 Guatemala
    u"Belize",  // 2 Belize
    u"El Salvador",  // 3 El Salvador
    u"Honduras",  // 4 Honduras
    u"Nicaragua",  // 5 Nicaragua
    u"Costa Rica",  // 6 Costa Rica
    u"Panama",  // 7 Panama
    u"Kuba",  // 8 Cuba
    u"Jamaika",  // 9 Jamaica
    u"Haiti",  // 10 Haiti
    u"Dominikanische Republik",  // 11 Dominican Republic
    u"Bahamas",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"Island",  // 0 Iceland
    u"Irland",  // 1 Ireland
    u"Großbritannien",  // 2 United Kingdom
    u"Niederlande",  // 3 Netherlands
    u"Belgien",  // 4 Belgium
    u"Luxemburg",  // 5 Luxembourg
    u"Frankreich",  // 6 France
    u"Spanien",  // 7 Spain
    u"Portugal",  // 8 Portugal
    u"Dänemark",  // 9 Denmark
    u"Deutschland",  // 10 Germany
    u"Schweiz",  // 11 Switzerland
    u"Italien",  // 12 Italy
    u"Österreich",  // 13 Austria
    u"Tschechische Republik",  // 14 Czech Republic
    u"Polen",  // 15 Poland
    u"Slowakei",  // 16 Slovakia
    u"Ungarn",  // 17 Hungary
    u"Slowenien",  // 18 Slovenia
    u"Kroatien",  // 19 Croatia
    u"Bosnien und Herzegowina",  // 20 Bosnia and Herzegovina
    u"Serbien",  // 21 Serbia
    u"Albanien",  // 22 Albania
    u"Mazedonien",  // 23 Macedonia
    u"Griechenland",  // 24 Greece
    u"Türkei",  // 25 Turkey
    u"Bulgarien",  // 26 Bulgaria
    u"Rumänien",  // 27 Romania
    u"Moldawien",  // 28 Moldova
    u"Ukraine",  // 29 Ukraine
    u"Weißrussland",  // 30 Belarus
    u"Litauen",  // 31 Lithuania
    u"Lettland",  // 32 Latvia
    u"Estland",  // 33 Estonia
    u"Russland",  // 34 Russia
    u"Finnland",  // 35 Finland
    u"Schweden",  // 36 Sweden
    u"Norwegen",  // 37 Norway
    u"Malta",  // 38 Malta
    u"San Marino",  // 39 San Marino
    u"Monaco",  // 40 Monaco
    u"Andorra",  // 41 Andorra
    u"Liechtenstein",  // 42 Liechtenstein
    u"Vatikanstadt",  // 43 Vatican City
    u"Montenegro",  // 44 Montenegro
};

constexpr Text France[] = {
    u"Bretagne",  // 0 Brittany
    u"Basse Normandie",  // 1 Basse Normandie
    u"Haute Normandie",  // 2 Haute Normandie
    u"Nord-Pas de Calais",  // 3 Nord-Pas de Calais
    u"Picardie",  // 4 Picardie
    u"Ile-de-France",  // 5 Ile-de-France
    u"Champagne-Ardenne",  // 6 Champagne-Ardenne
    u"Lorraine",  // 7 Lorraine
    u"Alsace",  // 8 Alsace
    u"Franche Comté",  // 9 Franche Comté
    u"Bourgogne",  // 10 Burgundy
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
    u"Corse",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"Schleswig-Holstein",  // 0 Schleswig-Holstein
    u"Mecklenburg-Vorpommern",  // 1 Mecklenburg-Western Pomerania
    u"Niedersachsen",  // 2 Lower Saxony
    u"Brandenburg",  // 3 Brandenburg
    u"Sachsen-Anhalt",  // 4 Saxony-Anhalt
    u"Nordrhein-Westfalen",  // 5 North Rhine-Westphalia
    u"Hessen",  // 6 Hesse
    u"Thüringen",  // 7 Thuringia
    u"Sachsen",  // 8 Saxony
    u"Rheinland-Pfalz",  // 9 Rhineland-Palatinate
    u"Saarland",  // 10 Saarland
    u"Baden-Württemberg",  // 11 Baden-Württemberg
    u"Bayern",  // 12 Bavaria
    u"Hamburg",  // 13 Hamburg
    u"Bremen",  // 14 Bremen
    u"Berlin",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"Valle D'Aosta",  // 0 Aosta Valley
    u"Piemonte",  // 1 Piedmont
    u"Liguria",  // 2 Liguria
    u"Lombardia",  // 3 Lombardy
    u"Trentino Alto Adige",  // 4 Trentino-South Tyrol
    u"Friuli Venezia Giulia",  // 5 Friuli Venezia Giulia
    u"Veneto",  // 6 Veneto
    u"Emilia Romagna",  // 7 Emilia Romagna
    u"Toscana",  // 8 Tuscany
    u"Marche",  // 9 Marche
    u"Umbria",  // 10 Umbria
    u"Lazio",  // 11 Latium
    u"Abruzzo",  // 12 Abruzzo
    u"Molise",  // 13 Molise
    u"Campania",  // 14 Campania
    u"Puglia",  // 15 Apulia
    u"Basilicata",  // 16 Basilicata
    u"Calabria",  // 17 Calabria
    u"Sicilia",  // 18 Sicily
    u"Sardinia",  // 19 Sardinia
};

constexpr Text North[] = {
    u"Vereinigte Staaten",  // 0 United States of America
    u"Kanada",  // 1 Canada
    u"Grönland",  // 2 Greenland
    u"Bermuda",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Malaysia",  // 0 Malaysia
    u"Indonesien",  // 1 Indonesia
    u"Philippinen",  // 2 Philippines
    u"Papua-Neuguinea",  // 3 Papua New Guinea
    u"Australien",  // 4 Australia
    u"Neuseeland",  // 5 New Zealand
    u"Singapur",  // 6 Singapore
    u"Brunei",  // 7 Brunei
    u"Palau",  // 8 Palau
    u"Osttimor",  // 9 East Timor
    u"Mikronesien",  // 10 Federated States of Micronesia
    u"Salomonen",  // 11 Solomon Islands
    u"Marshallinseln",  // 12 Marshall Islands
    u"Tuvalu",  // 13 Tuvalu
    u"Samoa",  // 14 Samoa
    u"Tonga",  // 15 Tonga
    u"Fidschi",  // 16 Fiji
    u"Vanuatu",  // 17 Vanuatu
    u"Neukaledonien",  // 18 New Caledonia
    u"Nördliche Marianen",  // 19 Northern Mariana Islands
    u"Guam",  // 20 Guam
    u"Nauru",  // 21 Nauru
    u"Kiribati",  // 22 Kiribati
    u"Französisch Polynesien",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Brasilien",  // 0 Brazil
    u"Bolivien",  // 1 Bolivia
    u"Paraguay",  // 2 Paraguay
    u"Uruguay",  // 3 Uruguay
    u"Argentinien",  // 4 Argentina
    u"Chile",  // 5 Chile
    u"Ecuador",  // 6 Ecuador
    u"Kolumbien",  // 7 Colombia
    u"Venezuela",  // 8 Venezuela
    u"Guyana",  // 9 Guyana
    u"Suriname",  // 10 Suriname
    u"Französisch-Guayana",  // 11 French Guiana
    u"Peru",  // 12 Peru
    u"Falklandinseln",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Russland",  // 0 Russia
    u"Georgien",  // 1 Georgia
    u"Armenien",  // 2 Armenia
    u"Aserbaidschan",  // 3 Azerbaijan
    u"Türkei",  // 4 Turkey
    u"Zypern",  // 5 Cyprus
    u"Syrien",  // 6 Syria
    u"Libanon",  // 7 Lebanon
    u"Israel",  // 8 Israel
    u"Jordanien",  // 9 Jordan
    u"Irak",  // 10 Iraq
    u"Kuwait",  // 11 Kuwait
    u"Saudi-Arabien",  // 12 Saudi Arabia
    u"Katar",  // 13 Qatar
    u"Vereinigte Arabische Emirate",  // 14 United Arab Emirates
    u"Oman",  // 15 Oman
    u"Jemen",  // 16 Yemen
    u"Iran",  // 17 Iran
    u"Turkmenistan",  // 18 Turkmenistan
    u"Usbekistan",  // 19 Uzbekistan
    u"Kasachstan",  // 20 Kazakhstan
    u"Kirgisistan",  // 21 Kyrgyzstan
    u"Tadschikistan",  // 22 Tajikistan
    u"Afghanistan",  // 23 Afghanistan
    u"Pakistan",  // 24 Pakistan
    u"Bahrain",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"Die Sonne",  // 0 The Sun
    u"Merkur",  // 1 Mercury
    u"Venus",  // 2 Venus
    u"Erde",  // 3 Earth
    u"Mars",  // 4 Mars
    u"Jupiter",  // 5 Jupiter
    u"Saturn",  // 6 Saturn
    u"Uranus",  // 7 Uranus
    u"Neptun",  // 8 Neptune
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

}  // namespace

constexpr Overlay German{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

}  // namespace TheCountries::Names
