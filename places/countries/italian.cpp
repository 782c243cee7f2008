// Italian place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"America del Nord",  // 0 North America
    u"America Centrale",  // 1 Central America
    u"Caraibi",  // 2 Caribbean
    u"America del Sud",  // 3 South America
    u"Europa",  // 4 Europe
    u"Africa",  // 5 Africa
    u"Medio oriente",  // 6 The Middle East
    u"Asia",  // 7 Asia
    u"Oceania",  // 8 Oceania
    u"Sistema solare",  // 9 The Solar System
    u"Canada",  // 10 Canada
    u"Stati Uniti",  // 11 USA
    u"Francia",  // 12 France
    u"Germania",  // 13 Germany
    u"Italia",  // 14 Italy
    u"Australia",  // 15 Australia
    u"Spagna",  // 16 Spain
    u"America Settentrionale (fisica)",  // 17 North America - Physical
    u"America Meridionale (fisica)",  // 18 South America - Physical
    u"Europa (fisica)",  // 19 Europe - Physical
    u"Africa (fisica)",  // 20 Africa - Physical
    u"Medio Oriente (fisica)",  // 21 Middle East - Physical
    u"Asia (fisica)",  // 22 Asia - Physical
    u"Oceania (fisica)",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"Russia",  // 0 Russia
    u"Mongolia",  // 1 Mongolia
    u"Cina",  // 2 China
    u"Corea del Nord",  // 3 North Korea
    u"Corea del Sud",  // 4 South Korea
    u"Giappone",  // 5 Japan
    u"Sri Lanka",  // 6 Sri Lanka
    u"Vietnam",  // 7 Vietnam
    u"Laos",  // 8 Laos
    u"Cambogia",  // 9 Cambodia
    u"Thailandia",  // 10 Thailand
    u"Burma",  // 11 Burma
    u"Bangladesh",  // 12 Bangladesh
    u"Bhutan",  // 13 Bhutan
    u"Nepal",  // 14 Nepal
    u"India",  // 15 India
    u"Taiwan",  // 16 Taiwan
    u"Maldive",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Marocco",  // 0 Morocco
    u"Sahara Occidentale",  // 1 Western Sahara
    u"Mauritania",  // 2 Mauritania
    u"Senegal",  // 3 Senegal
    u"Gambia",  // 4 Gambia
    u"Guinea-Bissau",  // 5 Guinea-Bissau
    u"Guinea",  // 6 Guinea
    u"Sierra Leone",  // 7 Sierra Leone
    u"Liberia",  // 8 Liberia
    u"Costa d'Avorio",  // 9 Cote d'Ivoire
    u"Ghana",  // 10 Ghana
    u"Togo",  // 11 Togo
    u"Benin",  // 12 Benin
    u"Burkina Faso",  // 13 Burkina Faso
    u"Mali",  // 14 Mali
    u"Algeria",  // 15 Algeria
    u"Tunisia",  // 16 Tunisia
    u"Libia",  // 17 Libya
    u"Niger",  // 18 Niger
    u"Nigeria",  // 19 Nigeria
    u"Camerun",  // 20 Cameroon
    u"Ciad",  // 21 Chad
    u"Egitto",  // 22 Egypt
    u"Sudan",  // 23 Sudan
    u"Eritrea",  // 24 Eritrea
    u"Gibuti",  // 25 Djibouti
    u"Etiopia",  // 26 Ethiopia
    u"Somalia",  // 27 Somalia
    u"Kenya",  // 28 Kenya
    u"Repubblica Democratica del Congo",  // 29 Democratic Republic of the Congo
    u"Repubblica del Congo",  // 30 Republic of the Congo
    u"Guinea Equatoriale",  // 31 Equatorial Guinea
    u"Gabon",  // 32 Gabon
    u"Angola",  // 33 Angola
    u"Namibia",  // 34 Namibia
    u"Zambia",  // 35 Zambia
    u"Botswana",  // 36 Botswana
    u"Sudafrica",  // 37 South Africa
    u"Lesotho",  // 38 Lesotho
    u"Zimbabwe",  // 39 Zimbabwe
    u"Mozambico",  // 40 Mozambique
    u"Madagascar",  // 41 Madagascar
    u"Malawi",  // 42 Malawi
    u"Tanzania",  // 43 Tanzania
    u"Burundi",  // 44 Burundi
    u"Ruanda",  // 45 Rwanda
    u"Uganda",  // 46 Uganda
    u"Swaziland",  // 47 Swaziland
    u"Repubblica Centrafricana",  // 48 Central African Republic
    u"Comore",  // 49 Comoros
    u"Seychelles",  // 50 Seychelles
    u"Riunione",  // 51 Reunion
    u"Mauritius",  // 52 Mauritius
    u"Isole Canarie",  // 53 Canary Islands
    u"Capo Verde",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"Australia Occidentale",  // 0 Western Australia
    u"Australia Meridionale",  // 1 South Australia
    u"Territorio del Nord",  // 2 Northern Territory
    u"Queensland",  // 3 Queensland
    u"Nuovo Galles del Sud",  // 4 New South Wales
    u"Victoria",  // 5 Victoria
    u"Tasmania",  // 6 Tasmania
    u"Territorio della Capitale Australiana",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"Territorio dello Yukon",  // 0 Yukon Territory
    u"Territori del Nord-Ovest",  // 1 Northwest Territories
    u"Nunavut",  // 2 Nunavut
    u"Columbia Britannica",  // 3 British Columbia
    u"Alberta",  // 4 Alberta
    u"Saskatchewan",  // 5 Saskatchewan
    u"Manitoba",  // 6 Manitoba
    u"Ontario",  // 7 Ontario
    u"Québec",  // 8 Quebec
    u"Terranova e Labrador",  // 9 Newfoundland and Labrador
    u"Nuovo Brunswick",  // 10 New Brunswick
    u"Nuova Scozia",  // 11 Nova Scotia
    u"Isola del Principe Edoardo",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"Porto Rico",  // 0 Puerto Rico
    u"British Virgin Islands",  // 1 British Virgin Islands
    u"Saint Kitts e Nevis",  // 2 St. Kitts and Nevis
    u"Anguilla",  // 3 Anguilla
    u"Antigua e Barbuda",  // 4 Antigua and Barbuda
    u"Guadalupa",  // 5 Guadeloupe
    u"Dominica",  // 6 Dominica
    u"Martinica",  // 7 Martinique
    u"Santa Lucia",  // 8 St. Lucia
    u"Saint Vincent e Grenadine",  // 9 St. Vincent and the Grenadines
    u"Barbados",  // 10 Barbados
    u"Grenada",  // 11 Grenada
    u"Trinidad e Tobago",  // 12 Trinidad and Tobago
    u"Antille Olandesi",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"Messico",  // 0 Mexico
    u"Guatemala",  // 1 Guatemala
    u"Belize",  // 2 Belize
    u"El Salvador",  // 3 El Salvador
    u"Honduras",  // 4 Honduras
    u"Nicaragua",  // 5 Nicaragua
    u"Costa Rica",  // 6 Costa Rica
    u"Panama",  // 7 Panama
    u"Cuba",  // 8 Cuba
    u"Giamaica",  // 9 Jamaica
    u"Haiti",  // 10 Haiti
    u"Repubblica Dominicana",  // 11 Dominican Republic
    u"Bahamas",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"Islanda",  // 0 Iceland
    u"Irlanda",  // 1 Ireland
    u"Regno Unito",  // 2 United Kingdom
    u"Paesi Bassi",  // 3 Netherlands
    u"Belgio",  // 4 Belgium
    u"Lussemburgo",  // 5 Luxembourg
    u"Francia",  // 6 France
    u"Spagna",  // 7 Spain
    u"Portogallo",  // 8 Portugal
    u"Danimarca",  // 9 Denmark
    u"Germania",  // 10 Germany
    u"Svizzera",  // 11 Switzerland
    u"Italia",  // 12 Italy
    u"Austria",  // 13 Austria
    u"Repubblica Ceca",  // 14 Czech Republic
    u"Polonia",  // 15 Poland
    u"Slovacchia",  // 16 Slovakia
    u"Ungheria",  // 17 Hungary
    u"Slovenia",  // 18 Slovenia
    u"Croazia",  // 19 Croatia
    u"Bosnia-Erzegovina",  // 20 Bosnia and Herzegovina
    u"Serbia",  // 21 Serbia
    u"Albania",  // 22 Albania
    u"Macedonia",  // 23 Macedonia
    u"Grecia",  // 24 Greece
    u"Turchia",  // 25 Turkey
    u"Bulgaria",  // 26 Bulgaria
    u"Romania",  // 27 Romania
    u"Moldavia",  // 28 Moldova
    u"Ucraina",  // 29 Ukraine
    u"Bielorussia",  // 30 Belarus
    u"Lituania",  // 31 Lithuania
    u"Lettonia",  // 32 Latvia
    u"Estonia",  // 33 Estonia
    u"Russia",  // 34 Russia
    u"Finlandia",  // 35 Finland
    u"Svezia",  // 36 Sweden
    u"Norvegia",  // 37 Norway
    u"Malta",  // 38 Malta
    u"San Marino",  // 39 San Marino
    u"Monaco",  // 40 Monaco
    u"Andorra",  // 41 Andorra
    u"Liechtenstein",  // 42 Liechtenstein
    u"Città del Vaticano",  // 43 Vatican City
    u"Montenegro",  // 44 Montenegro
};

constexpr Text France[] = {
    u"Bretagna",  // 0 Brittany
    u"Bassa Normandia",  // 1 Basse Normandie
    u"Alta Normandia",  // 2 Haute Normandie
    u"Nord-Passo di Calais",  // 3 Nord-Pas de Calais
    u"Piccardia",  // 4 Picardie
    u"Isola di Francia",  // 5 Ile-de-France
    u"Champagne-Ardenne",  // 6 Champagne-Ardenne
    u"Lorena",  // 7 Lorraine
    u"Alsazia",  // 8 Alsace
    u"Franca Contea",  // 9 Franche Comté
    u"Borgogna",  // 10 Burgundy
    u"Centro",  // 11 Centre
    u"Paesi della Loira",  // 12 Pays de la Loire
    u"Poitou-Charentes",  // 13 Poitou-Charentes
    u"Limosino",  // 14 Limousin
    u"Alvernia",  // 15 Auvergne
    u"Rodano-Alpi",  // 16 Rhône-Alpes
    u"Provenza-Alpi-Costa Azzurra",  // 17 Provence-Alpes-Côte d'Azur
    u"Linguadoca-Rossiglione",  // 18 Languedoc-Roussillon
    u"Midi-Pirenei",  // 19 Midi-Pyrénées
    u"Aquitania",  // 20 Aquitaine
    u"Corsica",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"Schleswig-Holstein",  // 0 Schleswig-Holstein
    u"Meclenburgo-Pomerania Occidentale",  // 1 Mecklenburg-Western Pomerania
    u"Bassa Sassonia",  // 2 Lower Saxony
    u"Brandeburgo",  // 3 Brandenburg
    u"Sassonia-Anhalt",  // 4 Saxony-Anhalt
    u"Nord Reno-Westfalia",  // 5 North Rhine-Westphalia
    u"Assia",  // 6 Hesse
    u"Turingia",  // 7 Thuringia
    u"Sassonia",  // 8 Saxony
    u"Renania-Palatinato",  // 9 Rhineland-Palatinate
    u"Saarland",  // 10 Saarland
    u"Baden-Württemberg",  // 11 Baden-Württemberg
    u"Baviera",  // 12 Bavaria
    u"Amburgo",  // 13 Hamburg
    u"Brema",  // 14 Bremen
    u"Berlino",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"Valle D'Aosta",  // 0 Aosta Valley
    u"Piemonte",  // 1 Piedmont
    u"Liguria",  // 2 Liguria
    u"Lombardia",  // 3 Lombardy
    u"Trentino-Alto Adige",  // 4 Trentino-South Tyrol
    u"Friuli-Venezia Giulia",  // 5 Friuli Venezia Giulia
    u"Veneto",  // 6 Veneto
    u"Emilia-Romagna",  // 7 Emilia Romagna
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
    u"Sardegna",  // 19 Sardinia
};

constexpr Text North[] = {
    u"Stati Uniti",  // 0 United States of America
    u"Canada",  // 1 Canada
    u"Groenlandia",  // 2 Greenland
    u"Bermuda",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Malesia",  // 0 Malaysia
    u"Indonesia",  // 1 Indonesia
    u"Filippine",  // 2 Philippines
    u"Papua Nuova Guinea",  // 3 Papua New Guinea
    u"Australia",  // 4 Australia
    u"Nuova Zelanda",  // 5 New Zealand
    Unwritten,  // 6 Singapore
    Unwritten,  // 7 Brunei
    Unwritten,  // 8 Palau
    u"Timor Est",  // 9 East Timor
    u"Stati Federati di Micronesia",  // 10 Federated States of Micronesia
    u"Isole Salomone",  // 11 Solomon Islands
    u"Isole Marshall",  // 12 Marshall Islands
    Unwritten,  // 13 Tuvalu
    Unwritten,  // 14 Samoa
    Unwritten,  // 15 Tonga
    u"Figi",  // 16 Fiji
    Unwritten,  // 17 Vanuatu
    u"Nuova Caledonia",  // 18 New Caledonia
    u"Northern Mariana Islands",  // 19 Northern Mariana Islands
    u"Guam",  // 20 Guam
    u"Nauru",  // 21 Nauru
    u"Kiribati",  // 22 Kiribati
    u"Polinesia Francese",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Brasile",  // 0 Brazil
    u"Bolivia",  // 1 Bolivia
    u"Paraguay",  // 2 Paraguay
    u"Uruguay",  // 3 Uruguay
    u"Argentina",  // 4 Argentina
    u"Cile",  // 5 Chile
    u"Ecuador",  // 6 Ecuador
    u"Colombia",  // 7 Colombia
    u"Venezuela",  // 8 Venezuela
    u"Guyana",  // 9 Guyana
    u"Suriname",  // 10 Suriname
    u"Guiana Francese",  // 11 French Guiana
    u"Perù",  // 12 Peru
    u"Falkland Islands",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Russia",  // 0 Russia
    u"Georgia",  // 1 Georgia
    u"Armenia",  // 2 Armenia
    u"Azerbaigian",  // 3 Azerbaijan
    u"Turchia",  // 4 Turkey
    u"Cipro",  // 5 Cyprus
    u"Siria",  // 6 Syria
    u"Libano",  // 7 Lebanon
    u"Israele",  // 8 Israel
    u"Giordania",  // 9 Jordan
    u"Iraq",  // 10 Iraq
    u"Kuwait",  // 11 Kuwait
    u"Arabia Saudita",  // 12 Saudi Arabia
    u"Qatar",  // 13 Qatar
    u"Emirati Arabi Uniti",  // 14 United Arab Emirates
    u"Oman",  // 15 Oman
    u"Yemen",  // 16 Yemen
    u"Iran",  // 17 Iran
    u"Turkmenistan",  // 18 Turkmenistan
    u"Uzbekistan",  // 19 Uzbekistan
    u"Kazakistan",  // 20 Kazakhstan
    u"Kirghizistan",  // 21 Kyrgyzstan
    u"Tagikistan",  // 22 Tajikistan
    u"Afghanistan",  // 23 Afghanistan
    u"Pakistan",  // 24 Pakistan
    u"Bahrein",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"Sole",  // 0 The Sun
    u"Mercurio",  // 1 Mercury
    u"Venere",  // 2 Venus
    u"Terra",  // 3 Earth
    u"Marte",  // 4 Mars
    u"Giove",  // 5 Jupiter
    u"Saturno",  // 6 Saturn
    u"Urano",  // 7 Uranus
    u"Nettuno",  // 8 Neptune
    u"Plutone",  // 9 Pluto
};

constexpr Text USA[] = {
    u"Washington",  // 0 Washington
    u"Oregon",  // 1 Oregon
    u"California",  // 2 California
    u"Nevada",  // 3 Nevada
    u"Idaho",  // 4 Idaho
    u"Utah",  // 5 Utah
    u"Arizona",  // 6 Arizona
    u"Nuovo Messico",  // 7 New Mexico
    u"Colorado",  // 8 Colorado
    u"Wyoming",  // 9 Wyoming
    u"Montana",  // 10 Montana
    u"Dakota del Nord",  // 11 North Dakota
    u"Dakota del Sud",  // 12 South Dakota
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
    u"Virginia Occidentale",  // 32 West Virginia
    u"Virginia",  // 33 Virginia
    u"Carolina del Nord",  // 34 North Carolina
    u"Carolina del Sud",  // 35 South Carolina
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

constexpr Overlay Italian{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

}  // namespace TheCountries::Names
