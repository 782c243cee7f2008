// Spanish place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"Norteamérica",  // 0 North America
    u"Centroamérica",  // 1 Central America
    u"El Caribe",  // 2 Caribbean
    u"Sudamérica",  // 3 South America
    u"Europa",  // 4 Europe
    u"África",  // 5 Africa
    u"El Oriente Medio",  // 6 The Middle East
    u"Asia",  // 7 Asia
    u"Oceanía",  // 8 Oceania
    u"El Sistema Solar",  // 9 The Solar System
    u"Canadá",  // 10 Canada
    u"Estados Unidos",  // 11 USA
    u"Francia",  // 12 France
    u"Alemania",  // 13 Germany
    u"Italia",  // 14 Italy
    u"Australia",  // 15 Australia
    Unwritten,  // 16 Spain
    u"Norteamérica - Physical",  // 17 North America - Physical
    u"Sudamérica - Physical",  // 18 South America - Physical
    u"Europa - Physical",  // 19 Europe - Physical
    u"África - Physical",  // 20 Africa - Physical
    u"El Oriente Medio - Physical",  // 21 Middle East - Physical
    u"Asia - Physical",  // 22 Asia - Physical
    u"Oceanía - Physical",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"Rusia",  // 0 Russia
    u"Mongolia",  // 1 Mongolia
    u"China",  // 2 China
    u"Corea del Norte",  // 3 North Korea
    u"Corea del Sur",  // 4 South Korea
    u"Japón",  // 5 Japan
    u"Sri Lanka",  // 6 Sri Lanka
    u"Vietnam",  // 7 Vietnam
    u"Laos",  // 8 Laos
    u"Camboya",  // 9 Cambodia
    u"Tailandia",  // 10 Thailand
    u"Burma",  // 11 Burma
    u"Bangladesh",  // 12 Bangladesh
    u"Bután",  // 13 Bhutan
    u"Nepal",  // 14 Nepal
    u"India",  // 15 India
    u"Taiwán",  // 16 Taiwan
    u"Maldivas",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Marruecos",  // 0 Morocco
    u"Sáhara Occidental",  // 1 Western Sahara
    u"Mauritania",  // 2 Mauritania
    u"Senegal",  // 3 Senegal
    u"Gambia",  // 4 Gambia
    u"Guinea-Bissau",  // 5 Guinea-Bissau
    u"Guinea",  // 6 Guinea
    u"Sierra Leona",  // 7 Sierra Leone
    u"Liberia",  // 8 Liberia
    u"Costa de Marfil",  // 9 Cote d'Ivoire
    u"Ghana",  // 10 Ghana
    u"Togo",  // 11 Togo
    u"Benín",  // 12 Benin
    u"Burkina Faso",  // 13 Burkina Faso
    u"Malí",  // 14 Mali
    u"Argelia",  // 15 Algeria
    u"Túnez",  // 16 Tunisia
    u"Libia",  // 17 Libya
    u"Níger",  // 18 Niger
    u"Nigeria",  // 19 Nigeria
    u"Camerún",  // 20 Cameroon
    u"Chad",  // 21 Chad
    u"Egipto",  // 22 Egypt
    u"Sudán",  // 23 Sudan
    u"Eritrea",  // 24 Eritrea
    u"Yibuti",  // 25 Djibouti
    u"Etiopía",  // 26 Ethiopia
    u"Somalia",  // 27 Somalia
    u"Kenia",  // 28 Kenya
    u"República Democrática del Congo",  // 29 Democratic Republic of the Congo
    u"República del Congo",  // 30 Republic of the Congo
    u"Guinea Ecuatorial",  // 31 Equatorial Guinea
    u"Gabón",  // 32 Gabon
    u"Angola",  // 33 Angola
    u"Namibia",  // 34 Namibia
    u"Zambia",  // 35 Zambia
    u"Botsuana",  // 36 Botswana
    u"Sudáfrica",  // 37 South Africa
    u"Lesoto",  // 38 Lesotho
    u"Zimbabue",  // 39 Zimbabwe
    u"Mozambique",  // 40 Mozambique
    u"Madagascar",  // 41 Madagascar
    u"Malaui",  // 42 Malawi
    u"Tanzania",  // 43 Tanzania
    u"Burundi",  // 44 Burundi
    u"Ruanda",  // 45 Rwanda
    u"Uganda",  // 46 Uganda
    u"Suazilandia",  // 47 Swaziland
    u"República Centroafricana",  // 48 Central African Republic
    u"Comoras",  // 49 Comoros
    u"Seychelles",  // 50 Seychelles
    u"Reunión",  // 51 Reunion
    u"Mauricio",  // 52 Mauritius
    u"Islas Canarias",  // 53 Canary Islands
    u"Cabo Verde",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"Australia Occidental",  // 0 Western Australia
    u"Australia Meridional",  // 1 South Australia
    u"Territorio del Norte",  // 2 Northern Territory
    u"Queensland",  // 3 Queensland
    u"Nueva Gales del Sur",  // 4 New South Wales
    u"Victoria",  // 5 Victoria
    u"Tasmania",  // 6 Tasmania
    u"Territorio de la Capital Australiana",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"Territorio del Yukón",  // 0 Yukon Territory
    u"Territorios del Noroeste",  // 1 Northwest Territories
    u"Nunavut",  // 2 Nunavut
    u"Columbia Británica",  // 3 British Columbia
    u"Alberta",  // 4 Alberta
    u"Saskatchewan",  // 5 Saskatchewan
    u"Manitoba",  // 6 Manitoba
    u"Ontario",  // 7 Ontario
    u"Quebec",  // 8 Quebec
    u"Terranova y Labrador",  // 9 Newfoundland and Labrador
    u"Nuevo Brunswick",  // 10 New Brunswick
    u"Nueva Escocia",  // 11 Nova Scotia
    u"Isla del Príncipe Eduardo",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"Puerto Rico",  // 0 Puerto Rico
    u"Islas Vírgenes Británicas",  // 1 British Virgin Islands
    u"San Cristóbal y Nieves",  // 2 St. Kitts and Nevis
    u"Anguila",  // 3 Anguilla
    u"Antigua y Barbuda",  // 4 Antigua and Barbuda
    u"Guadalupe",  // 5 Guadeloupe
    u"Dominica",  // 6 Dominica
    u"Martinica",  // 7 Martinique
    u"Santa Lucía",  // 8 St. Lucia
    u"San Vicente y las Granadinas",  // 9 St. Vincent and the Grenadines
    u"Barbados",  // 10 Barbados
    u"Granada",  // 11 Grenada
    u"Trinidad y Tobago",  // 12 Trinidad and Tobago
    u"Antillas Neerlandesas",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"México",  // 0 Mexico
    u"Guatemala",  // 1 Guatemala
    u"Belice",  // 2 Belize
    u"El Salvador",  // 3 El Salvador
    u"Honduras",  // 4 Honduras
    u"Nicaragua",  // 5 Nicaragua
    u"Costa Rica",  // 6 Costa Rica
    u"Panamá",  // 7 Panama
    u"Cuba",  // 8 Cuba
    u"Jamaica",  // 9 Jamaica
    u"Haití",  // 10 Haiti
    u"República Dominicana",  // 11 Dominican Republic
    u"Bahamas",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"Islandia",  // 0 Iceland
    u"Irlanda",  // 1 Ireland
    u"Reino Unido",  // 2 United Kingdom
    u"Países Bajos",  // 3 Netherlands
    u"Bélgica",  // 4 Belgium
    u"Luxemburgo",  // 5 Luxembourg
    u"Francia",  // 6 France
    u"España",  // 7 Spain
    u"Portugal",  // 8 Portugal
    u"Dinamarca",  // 9 Denmark
    u"Alemania",  // 10 Germany
    u"Suiza",  // 11 Switzerland
    u"Italia",  // 12 Italy
    u"Austria",  // 13 Austria
    u"República Checa",  // 14 Czech Republic
    u"Polonia",  // 15 Poland
    u"Eslovaquia",  // 16 Slovakia
    u"Hungría",  // 17 Hungary
    u"Eslovenia",  // 18 Slovenia
    u"Croacia",  // 19 Croatia
    u"Bosnia y Herzegovina",  // 20 Bosnia and Herzegovina
    u"Serbia",  // 21 Serbia
    u"Albania",  // 22 Albania
    u"Macedonia",  // 23 Macedonia
    u"Grecia",  // 24 Greece
    u"Turquía",  // 25 Turkey
    u"Bulgaria",  // 26 Bulgaria
    u"Rumanía",  // 27 Romania
    u"Moldavia",  // 28 Moldova
    u"Ucrania",  // 29 Ukraine
    u"Bielorrusia",  // 30 Belarus
    u"Lituania",  // 31 Lithuania
    u"Letonia",  // 32 Latvia
    u"Estonia",  // 33 Estonia
    u"Rusia",  // 34 Russia
    u"Finlandia",  // 35 Finland
    u"Suecia",  // 36 Sweden
    u"Noruega",  // 37 Norway
    u"Malta",  // 38 Malta
    u"San Marino",  // 39 San Marino
    u"Mónaco",  // 40 Monaco
    u"Andorra",  // 41 Andorra
    u"Liechtenstein",  // 42 Liechtenstein
    u"Ciudad del Vaticano",  // 43 Vatican City
    u"Montenegro",  // 44 Montenegro
};

constexpr Text France[] = {
    u"Bretaña",  // 0 Brittany
    u"Baja Normandía",  // 1 Basse Normandie
    u"Alta Normandía",  // 2 Haute Normandie
    u"Norte-Paso de Calais",  // 3 Nord-Pas de Calais
    u"Picardía",  // 4 Picardie
    u"Isla de Francia",  // 5 Ile-de-France
    u"Champaña-Ardenas",  // 6 Champagne-Ardenne
    u"Lorena",  // 7 Lorraine
    u"Alsacia",  // 8 Alsace
    u"Franco Condado",  // 9 Franche Comté
    u"Borgoña",  // 10 Burgundy
    u"Centro",  // 11 Centre
    u"Países del Loira",  // 12 Pays de la Loire
    u"Poitou-Charentes",  // 13 Poitou-Charentes
    u"Lemosín",  // 14 Limousin
    u"Auvernia",  // 15 Auvergne
    u"Ródano-Alpes",  // 16 Rhône-Alpes
    u"Provenza-Alpes-Costa Azul",  // 17 Provence-Alpes-Côte d'Azur
    u"Languedoc-Rosellón",  // 18 Languedoc-Roussillon
    u"Mediodía-Pirineos",  // 19 Midi-Pyrénées
    u"Aquitania",  // 20 Aquitaine
    u"Córcega",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"Schleswig-Holstein",  // 0 Schleswig-Holstein
    u"Mecklemburgo-Pomerania Occidental",  // 1 Mecklenburg-Western Pomerania
    u"Baja Sajonia",  // 2 Lower Saxony
    u"Brandeburgo",  // 3 Brandenburg
    u"Sajonia-Anhalt",  // 4 Saxony-Anhalt
    u"Renania del Norte-Westfalia",  // 5 North Rhine-Westphalia
    u"Hesse",  // 6 Hesse
    u"Turingia",  // 7 Thuringia
    u"Sajonia",  // 8 Saxony
    u"Renania-Palatinado",  // 9 Rhineland-Palatinate
    u"Sarre",  // 10 Saarland
    u"Baden-Wurtemberg",  // 11 Baden-Württemberg
    u"Baviera",  // 12 Bavaria
    u"Hamburgo",  // 13 Hamburg
    u"Bremen",  // 14 Bremen
    u"Berlín",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"Valle de Aosta",  // 0 Aosta Valley
    u"Piamonte",  // 1 Piedmont
    u"Liguria",  // 2 Liguria
    u"Lombardía",  // 3 Lombardy
    u"Trentino-Alto Adigio",  // 4 Trentino-South Tyrol
    u"Friuli-Venecia Julia",  // 5 Friuli Venezia Giulia
    u"Véneto",  // 6 Veneto
    u"Emilia-Romaña",  // 7 Emilia Romagna
    u"Toscana",  // 8 Tuscany
    u"Marcas",  // 9 Marche
    u"Umbría",  // 10 Umbria
    u"Lacio",  // 11 Latium
    u"Abruzos",  // 12 Abruzzo
    u"Molise",  // 13 Molise
    u"Campania",  // 14 Campania
    u"Apulia",  // 15 Apulia
    u"Basilicata",  // 16 Basilicata
    u"Calabria",  // 17 Calabria
    u"Sicilia",  // 18 Sicily
    u"Cerdeña",  // 19 Sardinia
};

constexpr Text North[] = {
    u"Estados Unidos de América",  // 0 United States of America
    u"Canadá",  // 1 Canada
    u"Groenlandia",  // 2 Greenland
    u"Bermudas",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Malasia",  // 0 Malaysia
    u"Indonesia",  // 1 Indonesia
    u"Filipinas",  // 2 Philippines
    u"Papúa Nueva Guinea",  // 3 Papua New Guinea
    u"Australia",  // 4 Australia
    u"Nueva Zelanda",  // 5 New Zealand
    u"Singapur",  // 6 Singapore
    u"Brunéi",  // 7 Brunei
    u"Palaos",  // 8 Palau
    u"Timor Oriental",  // 9 East Timor
    u"Estados Federados de Micronesia",  // 10 Federated States of Micronesia
    u"Islas Salomón",  // 11 Solomon Islands
    u"Islas Marshall",  // 12 Marshall Islands
    u"Tuvalu",  // 13 Tuvalu
    u"Samoa",  // 14 Samoa
    u"Tonga",  // 15 Tonga
    u"Fiyi",  // 16 Fiji
    u"Vanuatu",  // 17 Vanuatu
    u"Nueva Caledonia",  // 18 New Caledonia
    u"Islas Marianas del Norte",  // 19 Northern Mariana Islands
    u"Guam",  // 20 Guam
    u"Nauru",  // 21 Nauru
    u"Kiribati",  // 22 Kiribati
    u"Polinesia Francesa",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Brasil",  // 0 Brazil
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
    u"Guayana Francesa",  // 11 French Guiana
    u"Perú",  // 12 Peru
    u"Islas Malvinas",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Rusia",  // 0 Russia
    u"Georgia",  // 1 Georgia
    u"Armenia",  // 2 Armenia
    u"Azerbaiyán",  // 3 Azerbaijan
    u"Turquía",  // 4 Turkey
    u"Chipre",  // 5 Cyprus
    u"Siria",  // 6 Syria
    u"Líbano",  // 7 Lebanon
    u"Israel",  // 8 Israel
    u"Jordania",  // 9 Jordan
    u"Irak",  // 10 Iraq
    u"Kuwait",  // 11 Kuwait
    u"Arabia Saudita",  // 12 Saudi Arabia
    u"Catar",  // 13 Qatar
    u"Emiratos Árabes Unidos",  // 14 United Arab Emirates
    u"Omán",  // 15 Oman
    u"Yemen",  // 16 Yemen
    u"Irán",  // 17 Iran
    u"Turkmenistán",  // 18 Turkmenistan
    u"Uzbekistán",  // 19 Uzbekistan
    u"Kazajistán",  // 20 Kazakhstan
    u"Kirguistán",  // 21 Kyrgyzstan
    u"Tayikistán",  // 22 Tajikistan
    u"Afganistán",  // 23 Afghanistan
    u"Pakistán",  // 24 Pakistan
    Unwritten,  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"El Sol",  // 0 The Sun
    u"Mercurio",  // 1 Mercury
    u"Venus",  // 2 Venus
    u"La Tierra",  // 3 Earth
    u"Marte",  // 4 Mars
    u"Júpiter",  // 5 Jupiter
    u"Saturno",  // 6 Saturn
    u"Urano",  // 7 Uranus
    u"Neptuno",  // 8 Neptune
    u"Plutón",  // 9 Pluto
};

constexpr Text USA[] = {
    u"Washington",  // 0 Washington
    u"Oregón",  // 1 Oregon
    u"California",  // 2 California
    u"Nevada",  // 3 Nevada
    u"Idaho",  // 4 Idaho
    u"Utah",  // 5 Utah
    u"Arizona",  // 6 Arizona
    u"Nuevo México",  // 7 New Mexico
    u"Colorado",  // 8 Colorado
    u"Wyoming",  // 9 Wyoming
    u"Montana",  // 10 Montana
    u"Dakota del Norte",  // 11 North Dakota
    u"Dakota del Sur",  // 12 South Dakota
    u"Nebraska",  // 13 Nebraska
    u"Kansas",  // 14 Kansas
    u"Oklahoma",  // 15 Oklahoma
    u"Minnesota",  // 16 Minnesota
    u"Iowa",  // 17 Iowa
    u"Misuri",  // 18 Missouri
    u"Arkansas",  // 19 Arkansas
    u"Luisiana",  // 20 Louisiana
    u"Misisipi",  // 21 Mississippi
    u"Tennessee",  // 22 Tennessee
    u"Illinois",  // 23 Illinois
    u"Wisconsin",  // 24 Wisconsin
    u"Míchigan",  // 25 Michigan
    u"Indiana",  // 26 Indiana
    u"Kentucky",  // 27 Kentucky
    u"Alabama",  // 28 Alabama
    u"Florida",  // 29 Florida
    u"Georgia",  // 30 Georgia
    u"Ohio",  // 31 Ohio
    u"Virginia Occidental",  // 32 West Virginia
    u"Virginia",  // 33 Virginia
    u"Carolina del Norte",  // 34 North Carolina
    u"Carolina del Sur",  // 35 South Carolina
    u"Maryland",  // 36 Maryland
    u"Delaware",  // 37 Delaware
    u"Nueva Jersey",  // 38 New Jersey
    u"Pensilvania",  // 39 Pennsylvania
    u"Nueva York",  // 40 New York
    u"Connecticut",  // 41 Connecticut
    u"Massachusetts",  // 42 Massachusetts
    u"Vermont",  // 43 Vermont
    u"Nuevo Hampshire",  // 44 New Hampshire
    u"Maine",  // 45 Maine
    u"Alaska",  // 46 Alaska
    u"Hawái",  // 47 Hawaii
    u"Texas",  // 48 Texas
    u"Rhode Island",  // 49 Rhode Island
};

constexpr Text Spain[] = {
    u"Galicia",  // 0 Galicia
    u"Asturias",  // 1 Asturias
    u"Castilla y León",  // 2 Castile-Leon
    u"Cantabria",  // 3 Cantabria
    u"País Vasco",  // 4 Basque Country
    u"Navarra",  // 5 Navarre
    u"La Rioja",  // 6 La Rioja
    u"Aragón",  // 7 Aragón
    u"Cataluña",  // 8 Catalonia
    u"Islas Baleares",  // 9 Islas Baleares
    u"Comunidad Valenciana",  // 10 Land of Valencia
    u"Región de Murcia",  // 11 Murcia
    u"Andalucía",  // 12 Andalucía
    u"Castilla-La Mancha",  // 13 Castilla La Mancha
    u"Comunidad de Madrid",  // 14 Madrid
    u"Extremadura",  // 15 Extremadura
};

}  // namespace

constexpr Overlay Spanish{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

}  // namespace TheCountries::Names
