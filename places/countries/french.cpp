// French place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"Amérique du Nord",  // 0 North America
    u"Amérique Centrale",  // 1 Central America
    u"Caraïbes",  // 2 Caribbean
    u"Amérique du Sud",  // 3 South America
    u"Europe",  // 4 Europe
    u"Afrique",  // 5 Africa
    u"Moyen-Orient",  // 6 The Middle East
    u"Asie",  // 7 Asia
    u"Océanie",  // 8 Oceania
    u"Système Solaire",  // 9 The Solar System
    u"Canada",  // 10 Canada
    u"États-Unis",  // 11 USA
    u"France",  // 12 France
    u"Allemagne",  // 13 Germany
    u"Italie",  // 14 Italy
    u"Australie",  // 15 Australia
    u"Espagne",  // 16 Spain
    u"Amérique du Nord (physique)",  // 17 North America - Physical
    u"Amérique du Sud (physique)",  // 18 South America - Physical
    u"Europe (physique)",  // 19 Europe - Physical
    u"Afrique (physique)",  // 20 Africa - Physical
    u"Moyen-Orient (physique)",  // 21 Middle East - Physical
    u"Asie (physique)",  // 22 Asia - Physical
    u"Océanie (physique)",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"Russie",  // 0 Russia
    u"Mongolie",  // 1 Mongolia
    u"Chine",  // 2 China
    u"Corée du Nord",  // 3 North Korea
    u"Corée du Sud",  // 4 South Korea
    u"Japon",  // 5 Japan
    u"Sri Lanka",  // 6 Sri Lanka
    u"Viêt Nam",  // 7 Vietnam
    u"Laos",  // 8 Laos
    u"Cambodge",  // 9 Cambodia
    u"Thaïlande",  // 10 Thailand
    u"Birmanie",  // 11 Burma
    u"Bangladesh",  // 12 Bangladesh
    u"Bhoutan",  // 13 Bhutan
    u"Népal",  // 14 Nepal
    u"Inde",  // 15 India
    u"Taïwan",  // 16 Taiwan
    u"Maldives",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Maroc",  // 0 Morocco
    u"Sahara Occidental",  // 1 Western Sahara
    u"Mauritanie",  // 2 Mauritania
    u"Sénégal",  // 3 Senegal
    u"Gambie",  // 4 Gambia
    u"Guinée-Bissau",  // 5 Guinea-Bissau
    u"Guinée",  // 6 Guinea
    u"Sierra Leone",  // 7 Sierra Leone
    u"Libéria",  // 8 Liberia
    u"Côte-d'Ivoire",  // 9 Cote d'Ivoire
    u"Ghana",  // 10 Ghana
    u"Togo",  // 11 Togo
    u"Bénin",  // 12 Benin
    u"Burkina Faso",  // 13 Burkina Faso
    u"Mali",  // 14 Mali
    u"Algérie",  // 15 Algeria
    u"Tunisie",  // 16 Tunisia
    u"Libye",  // 17 Libya
    u"Niger",  // 18 Niger
    u"Nigeria",  // 19 Nigeria
    u"Cameroun",  // 20 Cameroon
    u"Tchad",  // 21 Chad
    u"Égypte",  // 22 Egypt
    u"Soudan",  // 23 Sudan
    u"Érythrée",  // 24 Eritrea
    u"Djibouti",  // 25 Djibouti
    u"Éthiopie",  // 26 Ethiopia
    u"Somalie",  // 27 Somalia
    u"Kenya",  // 28 Kenya
    u"République Démocratique du Congo",  // 29 Democratic Republic of the Congo
    u"République du Congo",  // 30 Republic of the Congo
    u"Guinée Équatoriale",  // 31 Equatorial Guinea
    u"Gabon",  // 32 Gabon
    u"Angola",  // 33 Angola
    u"Namibie",  // 34 Namibia
    u"Zambie",  // 35 Zambia
    u"Botswana",  // 36 Botswana
    u"Afrique du Sud",  // 37 South Africa
    u"Lesotho",  // 38 Lesotho
    u"Zimbabwe",  // 39 Zimbabwe
    u"Mozambique",  // 40 Mozambique
    u"Madagascar",  // 41 Madagascar
    u"Malawi",  // 42 Malawi
    u"Tanzanie",  // 43 Tanzania
    u"Burundi",  // 44 Burundi
    u"Rwanda",  // 45 Rwanda
    u"Ouganda",  // 46 Uganda
    u"Swaziland",  // 47 Swaziland
    u"République Centrafricaine",  // 48 Central African Republic
    u"Comores",  // 49 Comoros
    Unwritten,  // 50 Seychelles
    u"Réunion",  // 51 Reunion
    u"Maurice",  // 52 Mauritius
    u"Iles Canaries",  // 53 Canary Islands
    u"Cap-Vert",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"Australie-Occidentale",  // 0 Western Australia
    u"Australie-Méridionale",  // 1 South Australia
    u"Territoire du Nord",  // 2 Northern Territory
    u"Queensland",  // 3 Queensland
    u"Nouvelle-Galles du Sud",  // 4 New South Wales
    u"Victoria",  // 5 Victoria
    u"Tasmanie",  // 6 Tasmania
    u"Territoire de la Capitale Australienne",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"Yukon",  // 0 Yukon Territory
    u"Territoires du Nord-Ouest",  // 1 Northwest Territories
    u"Nunavut",  // 2 Nunavut
    u"Colombie-Britannique",  // 3 British Columbia
    u"Alberta",  // 4 Alberta
    u"Saskatchewan",  // 5 Saskatchewan
    u"Manitoba",  // 6 Manitoba
    u"Ontario",  // 7 Ontario
    u"Québec",  // 8 Quebec
    u"Terre-Neuve-et-Labrador",  // 9 Newfoundland and Labrador
    u"Nouveau-Brunswick",  // 10 New Brunswick
    u"Nouvelle-Écosse",  // 11 Nova Scotia
    u"Île-du-Prince-Édouard",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"Porto Rico",  // 0 Puerto Rico
    u"Iles Vierges Britanniques",  // 1 British Virgin Islands
    u"Saint-Christophe-et-Niévès",  // 2 St. Kitts and Nevis
    u"Anguilla",  // 3 Anguilla
    u"Antigua-et-Barbuda",  // 4 Antigua and Barbuda
    u"Guadeloupe",  // 5 Guadeloupe
    u"Dominique",  // 6 Dominica
    u"Martinique",  // 7 Martinique
    u"Sainte-Lucie",  // 8 St. Lucia
    u"Saint-Vincent-et-les-Grenadines",  // 9 St. Vincent and the Grenadines
    u"Barbade",  // 10 Barbados
    u"Grenade",  // 11 Grenada
    u"Trinité-et-Tobago",  // 12 Trinidad and Tobago
    u"Antilles Néerlandaises",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"Mexique",  // 0 Mexico
    u"Guatemala",  // 1 Guatemala
    u"Belize",  // 2 Belize
    u"Salvador",  // 3 El Salvador
    u"Honduras",  // 4 Honduras
    u"Nicaragua",  // 5 Nicaragua
    u"Costa Rica",  // 6 Costa Rica
    u"Panama",  // 7 Panama
    u"Cuba",  // 8 Cuba
    u"Jamaïque",  // 9 Jamaica
    u"Haïti",  // 10 Haiti
    u"République Dominicaine",  // 11 Dominican Republic
    u"Bahamas",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"Islande",  // 0 Iceland
    u"Irlande",  // 1 Ireland
    u"Royaume-Uni",  // 2 United Kingdom
    u"Pays-Bas",  // 3 Netherlands
    u"Belgique",  // 4 Belgium
    u"Luxembourg",  // 5 Luxembourg
    u"France",  // 6 France
    u"Espagne",  // 7 Spain
    u"Portugal",  // 8 Portugal
    u"Danemark",  // 9 Denmark
    u"Allemagne",  // 10 Germany
    u"Suisse",  // 11 Switzerland
    u"Italie",  // 12 Italy
    u"Autriche",  // 13 Austria
    u"République Tchèque",  // 14 Czech Republic
    u"Pologne",  // 15 Poland
    u"Slovaquie",  // 16 Slovakia
    u"Hongrie",  // 17 Hungary
    u"Slovénie",  // 18 Slovenia
    u"Croatie",  // 19 Croatia
    u"Bosnie-Herzégovine",  // 20 Bosnia and Herzegovina
    u"Serbie",  // 21 Serbia
    u"Albanie",  // 22 Albania
    u"Macédoine",  // 23 Macedonia
    u"Grèce",  // 24 Greece
    u"Turquie",  // 25 Turkey
    u"Bulgarie",  // 26 Bulgaria
    u"Roumanie",  // 27 Romania
    u"Moldavie",  // 28 Moldova
    u"Ukraine",  // 29 Ukraine
    u"Biélorussie",  // 30 Belarus
    u"Lituanie",  // 31 Lithuania
    u"Lettonie",  // 32 Latvia
    u"Estonie",  // 33 Estonia
    u"Russie",  // 34 Russia
    u"Finlande",  // 35 Finland
    u"Suède",  // 36 Sweden
    u"Norvège",  // 37 Norway
    u"Malte",  // 38 Malta
    u"Saint-Marin",  // 39 San Marino
    u"Monaco",  // 40 Monaco
    u"Andorre",  // 41 Andorra
    u"Liechtenstein",  // 42 Liechtenstein
    u"Vatican",  // 43 Vatican City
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
    u"Mecklembourg-Poméranie-Occidentale",  // 1 Mecklenburg-Western Pomerania
    u"Basse-Saxe",  // 2 Lower Saxony
    u"Brandebourg",  // 3 Brandenburg
    u"Saxe-Anhalt",  // 4 Saxony-Anhalt
    u"Rhénanie-du-Nord-Westphalie",  // 5 North Rhine-Westphalia
    u"Hesse",  // 6 Hesse
    u"Thuringe",  // 7 Thuringia
    u"Saxe",  // 8 Saxony
    u"Rhénanie-Palatinat",  // 9 Rhineland-Palatinate
    u"Sarre",  // 10 Saarland
    u"Bade-Wurtemberg",  // 11 Baden-Württemberg
    u"Bavière",  // 12 Bavaria
    u"Hambourg",  // 13 Hamburg
    u"Brême",  // 14 Bremen
    u"Berlin",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"Val d'Aoste",  // 0 Aosta Valley
    u"Piémont",  // 1 Piedmont
    u"Ligurie",  // 2 Liguria
    u"Lombardie",  // 3 Lombardy
    u"Trentin-Haut-Adige",  // 4 Trentino-South Tyrol
    u"Frioul-Vénétie Julienne",  // 5 Friuli Venezia Giulia
    u"Vénétie",  // 6 Veneto
    u"Émilie-Romagne",  // 7 Emilia Romagna
    u"Toscane",  // 8 Tuscany
    u"Marches",  // 9 Marche
    u"Ombrie",  // 10 Umbria
    u"Latium",  // 11 Latium
    u"Abruzzes",  // 12 Abruzzo
    u"Molise",  // 13 Molise
    u"Campanie",  // 14 Campania
    u"Pouilles",  // 15 Apulia
    u"Basilicate",  // 16 Basilicata
    u"Calabre",  // 17 Calabria
    u"Sicile",  // 18 Sicily
    u"Sardaigne",  // 19 Sardinia
};

constexpr Text North[] = {
    u"États-Unis",  // 0 United States of America
    u"Canada",  // 1 Canada
    u"Groenland",  // 2 Greenland
    u"Bermudes",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Malaisie",  // 0 Malaysia
    u"Indonésie",  // 1 Indonesia
    u"Philippines",  // 2 Philippines
    u"Papouasie-Nouvelle-Guinée",  // 3 Papua New Guinea
    u"Australie",  // 4 Australia
    u"Nouvelle-Zélande",  // 5 New Zealand
    u"Singapour",  // 6 Singapore
    u"Brunei",  // 7 Brunei
    Unwritten,  // 8 Palau
    u"Timor Oriental",  // 9 East Timor
    u"États Fédérés de Micronésie",  // 10 Federated States of Micronesia
    u"Îles Salomon",  // 11 Solomon Islands
    u"Iles Marshall",  // 12 Marshall Islands
    Unwritten,  // 13 Tuvalu
    Unwritten,  // 14 Samoa
    Unwritten,  // 15 Tonga
    u"Fidji",  // 16 Fiji
    Unwritten,  // 17 Vanuatu
    u"Nouvelle-Calédonie",  // 18 New Caledonia
    u"Iles Mariannes du Nord",  // 19 Northern Mariana Islands
    u"Guam",  // 20 Guam
    u"Nauru",  // 21 Nauru
    u"Kiribati",  // 22 Kiribati
    u"Polynésie Française",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Brésil",  // 0 Brazil
    u"Bolivie",  // 1 Bolivia
    u"Paraguay",  // 2 Paraguay
    u"Uruguay",  // 3 Uruguay
    u"Argentine",  // 4 Argentina
    u"Chili",  // 5 Chile
    u"Équateur",  // 6 Ecuador
    u"Colombie",  // 7 Colombia
    u"Venezuela",  // 8 Venezuela
    u"Guyana",  // 9 Guyana
    u"Suriname",  // 10 Suriname
    u"Guyane Française",  // 11 French Guiana
    u"Pérou",  // 12 Peru
    u"Iles Falkland",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Russie",  // 0 Russia
    u"Géorgie",  // 1 Georgia
    u"Arménie",  // 2 Armenia
    u"Azerbaïdjan",  // 3 Azerbaijan
    u"Turquie",  // 4 Turkey
    u"Chypre",  // 5 Cyprus
    u"Syrie",  // 6 Syria
    u"Liban",  // 7 Lebanon
    u"Israël",  // 8 Israel
    u"Jordanie",  // 9 Jordan
    u"Iraq",  // 10 Iraq
    u"Koweït",  // 11 Kuwait
    u"Arabie Saoudite",  // 12 Saudi Arabia
    u"Qatar",  // 13 Qatar
    u"Émirats Arabes Unis",  // 14 United Arab Emirates
    u"Oman",  // 15 Oman
    u"Yémen",  // 16 Yemen
    u"Iran",  // 17 Iran
    u"Turkménistan",  // 18 Turkmenistan
    u"Ouzbékistan",  // 19 Uzbekistan
    u"Kazakhstan",  // 20 Kazakhstan
    u"Kirghizistan",  // 21 Kyrgyzstan
    u"Tadjikistan",  // 22 Tajikistan
    u"Afghanistan",  // 23 Afghanistan
    u"Pakistan",  // 24 Pakistan
    u"Bahreïn",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"Le Soleil",  // 0 The Sun
    u"Mercure",  // 1 Mercury
    u"Vénus",  // 2 Venus
    u"La Terre",  // 3 Earth
    u"Mars",  // 4 Mars
    u"Jupiter",  // 5 Jupiter
    u"Saturne",  // 6 Saturn
    u"Uranus",  // 7 Uranus
    u"Neptune",  // 8 Neptune
    u"Pluton",  // 9 Pluto
};

constexpr Text USA[] = {
    u"Washington",  // 0 Washington
    u"Oregon",  // 1 Oregon
    u"Californie",  // 2 California
    u"Nevada",  // 3 Nevada
    u"Idaho",  // 4 Idaho
    u"Utah",  // 5 Utah
    u"Arizona",  // 6 Arizona
    u"Nouveau Mexique",  // 7 New Mexico
    u"Colorado",  // 8 Colorado
    u"Wyoming",  // 9 Wyoming
    u"Montana",  // 10 Montana
    u"Dakota du Nord",  // 11 North Dakota
    u"Dakota du Sud",  // 12 South Dakota
    u"Nebraska",  // 13 Nebraska
    u"Kansas",  // 14 Kansas
    u"Oklahoma",  // 15 Oklahoma
    u"Minnesota",  // 16 Minnesota
    u"Iowa",  // 17 Iowa
    u"Missouri",  // 18 Missouri
    u"Arkansas",  // 19 Arkansas
    u"Louisiane",  // 20 Louisiana
    u"Mississippi",  // 21 Mississippi
    u"Tennessee",  // 22 Tennessee
    u"Illinois",  // 23 Illinois
    u"Wisconsin",  // 24 Wisconsin
    u"Michigan",  // 25 Michigan
    u"Indiana",  // 26 Indiana
    u"Kentucky",  // 27 Kentucky
    u"Alabama",  // 28 Alabama
    u"Floride",  // 29 Florida
    u"Géorgie",  // 30 Georgia
    u"Ohio",  // 31 Ohio
    u"Virginie-Occidentale",  // 32 West Virginia
    u"Virginie",  // 33 Virginia
    u"Caroline du Nord",  // 34 North Carolina
    u"Caroline du Sud",  // 35 South Carolina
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
    u"Ile de Rhode",  // 49 Rhode Island
};

constexpr Text Spain[] = {
    u"Galice",  // 0 Galicia
    u"Asturies",  // 1 Asturias
    u"Castille-et-León",  // 2 Castile-Leon
    u"Cantabrie",  // 3 Cantabria
    u"Pays Basque",  // 4 Basque Country
    u"Navarre",  // 5 Navarre
    u"La Rioja",  // 6 La Rioja
    u"Aragón",  // 7 Aragón
    u"Catalogne",  // 8 Catalonia
    u"Iles Baléares",  // 9 Islas Baleares
    u"Communauté Valencienne",  // 10 Land of Valencia
    u"Murcie",  // 11 Murcia
    u"Andalousie",  // 12 Andalucía
    u"Castille-La Manche",  // 13 Castilla La Mancha
    u"Communauté de Madrid",  // 14 Madrid
    u"Estrémadure",  // 15 Extremadura
};

}  // namespace

constexpr Overlay French{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

}  // namespace TheCountries::Names
