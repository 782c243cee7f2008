// Russian place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"Северная Америка",  // 0 North America
    u"Центральная Америка",  // 1 Central America
    u"Кариб",  // 2 Caribbean
    u"Южная Америка",  // 3 South America
    u"Европа",  // 4 Europe
    u"Африка",  // 5 Africa
    u"Ближний Восток",  // 6 The Middle East
    u"Азия",  // 7 Asia
    u"Океания",  // 8 Oceania
    u"Солнечная система",  // 9 The Solar System
    u"Канада",  // 10 Canada
    u"США",  // 11 USA
    u"Франция",  // 12 France
    u"Германия",  // 13 Germany
    u"Италия",  // 14 Italy
    u"Австралия",  // 15 Australia
    u"Испания",  // 16 Spain
    u"Северная Америка - физический",  // 17 North America - Physical
    u"Южная Америка - физический",  // 18 South America - Physical
    u"Европа - физический",  // 19 Europe - Physical
    u"Африка - физический",  // 20 Africa - Physical
    u"Ближний Восток - физический",  // 21 Middle East - Physical
    u"Азия - физический",  // 22 Asia - Physical
    u"Океания - физический",  // 23 Oceania - Physical
    u"Китай",  // 24 China
    u"Норвегия",  // 25 Norway
    u"Швейцария",  // 26 Switzerland
};

constexpr Text Asia[] = {
    u"Россия",  // 0 Russia
    u"Монголия",  // 1 Mongolia
    u"Китай",  // 2 China
    u"Северная Корея",  // 3 North Korea
    u"Южная Корея",  // 4 South Korea
    u"Япония",  // 5 Japan
    u"Шри-Ланка",  // 6 Sri Lanka
    u"Вьетнам",  // 7 Vietnam
    u"Лаос",  // 8 Laos
    u"Камбоджа",  // 9 Cambodia
    u"Таиланд",  // 10 Thailand
    u"Бирма",  // 11 Burma
    u"Бангладеш",  // 12 Bangladesh
    u"Бутан",  // 13 Bhutan
    u"Непал",  // 14 Nepal
    u"Индия",  // 15 India
    u"Тайвань",  // 16 Taiwan
    u"Мальдивы",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"Марокко",  // 0 Morocco
    u"Западная Сахара",  // 1 Western Sahara
    u"Мавритания",  // 2 Mauritania
    u"Сенегал",  // 3 Senegal
    u"Гамбия",  // 4 Gambia
    u"Гвинея-Бисау",  // 5 Guinea-Bissau
    u"Гвинея",  // 6 Guinea
    u"Сьерра-Леоне",  // 7 Sierra Leone
    u"Либерия",  // 8 Liberia
    u"Кот-д'Ивуар",  // 9 Cote d'Ivoire
    u"Гана",  // 10 Ghana
    u"Того",  // 11 Togo
    u"Бенин",  // 12 Benin
    u"Буркина-Фасо",  // 13 Burkina Faso
    u"Мали",  // 14 Mali
    u"Алжир",  // 15 Algeria
    u"Тунис",  // 16 Tunisia
    u"Ливия",  // 17 Libya
    u"Нигер",  // 18 Niger
    u"Нигерия",  // 19 Nigeria
    u"Камерун",  // 20 Cameroon
    u"Чад",  // 21 Chad
    u"Египет",  // 22 Egypt
    u"Судан",  // 23 Sudan
    u"Эритрея",  // 24 Eritrea
    u"Джибути",  // 25 Djibouti
    u"Эфиопия",  // 26 Ethiopia
    u"Сомали",  // 27 Somalia
    u"Кения",  // 28 Kenya
    u"Демократическая Республика Конго",  // 29 Democratic Republic of the Congo
    u"Республика Конго",  // 30 Republic of the Congo
    u"Экваториальная Гвинея",  // 31 Equatorial Guinea
    u"Габон",  // 32 Gabon
    u"Ангола",  // 33 Angola
    u"Намибия",  // 34 Namibia
    u"Замбия",  // 35 Zambia
    u"Ботсвана",  // 36 Botswana
    u"Южная Африка",  // 37 South Africa
    u"Лесото",  // 38 Lesotho
    u"Зимбабве",  // 39 Zimbabwe
    u"Мозамбик",  // 40 Mozambique
    u"Мадагаскар",  // 41 Madagascar
    u"Малави",  // 42 Malawi
    u"Танзания",  // 43 Tanzania
    u"Бурунди",  // 44 Burundi
    u"Руанда",  // 45 Rwanda
    u"Уганда",  // 46 Uganda
    u"Свазиленд",  // 47 Swaziland
    u"Центральноафриканская Республика",  // 48 Central African Republic
    u"Коморы",  // 49 Comoros
    u"Сейшелы",  // 50 Seychelles
    u"Реюньон",  // 51 Reunion
    u"Маврикий",  // 52 Mauritius
    u"Канарские острова",  // 53 Canary Islands
    u"Кабо-Верде",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"Западная Австралия",  // 0 Western Australia
    u"Южная Австралия",  // 1 South Australia
    u"Северная территория",  // 2 Northern Territory
    u"Квинсленд",  // 3 Queensland
    u"Новый Южный Уэльс",  // 4 New South Wales
    u"Виктория",  // 5 Victoria
    u"Тасмания",  // 6 Tasmania
    u"территория столицы",  // 7 Australian Capital Territory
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
    u"Пуэрто-Рико",  // 0 Puerto Rico
    u"British Virgin Islands",  // 1 British Virgin Islands
    u"St. Kitts and Nevis",  // 2 St. Kitts and Nevis
    u"Anguilla",  // 3 Anguilla
    u"Antigua and Barbuda",  // 4 Antigua and Barbuda
    u"Guadeloupe",  // 5 Guadeloupe
    u"Dominica",  // 6 Dominica
    u"Martinique",  // 7 Martinique
    u"St. Lucia",  // 8 St. Lucia
    u"St. Vincent and the Grenadines",  // 9 St. Vincent and the Grenadines
    u"Barbados",  // 10 Barbados
    u"Grenada",  // 11 Grenada
    u"Trinidad and Tobago",  // 12 Trinidad and Tobago
    u"Netherlands Antilles",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"Мексика",  // 0 Mexico
    u"Гватемала",  // 1 Guatemala
    u"Белиз",  // 2 Belize
    u"Сальвадор",  // 3 El Salvador
    u"Гондурас",  // 4 Honduras
    u"Никарагуа",  // 5 Nicaragua
    u"Коста-Рика",  // 6 Costa Rica
    u"Панама",  // 7 Panama
    u"Куба",  // 8 Cuba
    u"Ямайка",  // 9 Jamaica
    u"Гаити",  // 10 Haiti
    u"Доминиканская Республика",  // 11 Dominican Republic
    u"Багамы",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"Исландия",  // 0 Iceland
    u"Ирландия",  // 1 Ireland
    u"Великобритания",  // 2 United Kingdom
    u"Нидерланды",  // 3 Netherlands
    u"Бельгия",  // 4 Belgium
    u"Люксембург",  // 5 Luxembourg
    u"Франция",  // 6 France
    u"Испания",  // 7 Spain
    u"Португалия",  // 8 Portugal
    u"Дания",  // 9 Denmark
    u"Германия",  // 10 Germany
    u"Швейцария",  // 11 Switzerland
    u"Италия",  // 12 Italy
    u"Австрия",  // 13 Austria
    u"Чехия",  // 14 Czech Republic
    u"Польша",  // 15 Poland
    u"Словакия",  // 16 Slovakia
    u"Венгрия",  // 17 Hungary
    u"Словения",  // 18 Slovenia
    u"Хорватия",  // 19 Croatia
    u"Босния и Герцеговина",  // 20 Bosnia and Herzegovina
    u"Сербия",  // 21 Serbia
    u"Албания",  // 22 Albania
    u"Македония",  // 23 Macedonia
    u"Греция",  // 24 Greece
    u"Турция",  // 25 Turkey
    u"Болгария",  // 26 Bulgaria
    u"Румыния",  // 27 Romania
    u"Молдавия",  // 28 Moldova
    u"Украина",  // 29 Ukraine
    u"Белоруссия",  // 30 Belarus
    u"Литва",  // 31 Lithuania
    u"Латвия",  // 32 Latvia
    u"Эстония",  // 33 Estonia
    u"Россия",  // 34 Russia
    u"Финляндия",  // 35 Finland
    u"Швеция",  // 36 Sweden
    u"Норвегия",  // 37 Norway
    u"Мальта",  // 38 Malta
    u"Сан-Марино",  // 39 San Marino
    u"Монако",  // 40 Monaco
    u"Андорра",  // 41 Andorra
    u"Лихтенштейн",  // 42 Liechtenstein
    u"Ватикан",  // 43 Vatican City
    u"Черногория",  // 44 Montenegro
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
    u"Соединенные Штаты Америки",  // 0 United States of America
    u"Канада",  // 1 Canada
    u"Гренландия",  // 2 Greenland
    u"Бермудские острова",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"Малайзия",  // 0 Malaysia
    u"Индонезия",  // 1 Indonesia
    u"Филиппины",  // 2 Philippines
    u"Папуа — Новая Гвинея",  // 3 Papua New Guinea
    u"Австралия",  // 4 Australia
    u"Новая Зеландия",  // 5 New Zealand
    u"Сингапур",  // 6 Singapore
    u"Бруней",  // 7 Brunei
    u"Палау",  // 8 Palau
    u"Восточный Тимор",  // 9 East Timor
    u"Федеративные Штаты Микронезии",  // 10 Federated States of Micronesia
    u"Соломоновы острова",  // 11 Solomon Islands
    u"Маршалловы острова",  // 12 Marshall Islands
    u"Тувалу",  // 13 Tuvalu
    u"Самоа",  // 14 Samoa
    u"Tonga",  // 15 Tonga
    u"Фиджи",  // 16 Fiji
    u"Вануату",  // 17 Vanuatu
    u"Новая Каледония",  // 18 New Caledonia
    u"Северные Марианские острова",  // 19 Northern Mariana Islands
    u"Гуам",  // 20 Guam
    u"Науру",  // 21 Nauru
    u"Кирибати",  // 22 Kiribati
    u"Французская Полинезия",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"Бразилия",  // 0 Brazil
    u"Боливия",  // 1 Bolivia
    u"Парагвай",  // 2 Paraguay
    u"Уругвай",  // 3 Uruguay
    u"Аргентина",  // 4 Argentina
    u"Чили",  // 5 Chile
    u"Эквадор",  // 6 Ecuador
    u"Колумбия",  // 7 Colombia
    u"Венесуэла",  // 8 Venezuela
    u"Гайана",  // 9 Guyana
    u"Суринам",  // 10 Suriname
    u"Французская Гвиана",  // 11 French Guiana
    u"Перу",  // 12 Peru
    u"Фолклендские острова",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"Россия",  // 0 Russia
    u"Грузия",  // 1 Georgia
    u"Армения",  // 2 Armenia
    u"Азербайджан",  // 3 Azerbaijan
    u"Турция",  // 4 Turkey
    u"Кипр",  // 5 Cyprus
    u"Сирия",  // 6 Syria
    u"Ливан",  // 7 Lebanon
    u"Израиль",  // 8 Israel
    u"Иордания",  // 9 Jordan
    u"Ирак",  // 10 Iraq
    u"Кувейт",  // 11 Kuwait
    u"Саудовская Аравия",  // 12 Saudi Arabia
    u"Катар",  // 13 Qatar
    u"Объединенные Арабские Эмираты",  // 14 United Arab Emirates
    u"Оман",  // 15 Oman
    u"Йемен",  // 16 Yemen
    u"Иран",  // 17 Iran
    u"Туркмения",  // 18 Turkmenistan
    u"Узбекистан",  // 19 Uzbekistan
    u"Казахстан",  // 20 Kazakhstan
    u"Киргизия",  // 21 Kyrgyzstan
    u"Таджикистан",  // 22 Tajikistan
    u"Афганистан",  // 23 Afghanistan
    u"Пакистан",  // 24 Pakistan
    u"Бахрейн",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"Солнце",  // 0 The Sun
    u"Меркурий",  // 1 Mercury
    u"Венера",  // 2 Venus
    u"Земля",  // 3 Earth
    u"Марс",  // 4 Mars
    u"Юпитер",  // 5 Jupiter
    u"Сатурн",  // 6 Saturn
    u"Уран",  // 7 Uranus
    u"Нептун",  // 8 Neptune
    u"Плутон",  // 9 Pluto
};

constexpr Text USA[] = {
    u"Вашингтон",  // 0 Washington
    u"Орегон",  // 1 Oregon
    u"Калифорния",  // 2 California
    u"Невада",  // 3 Nevada
    u"Айдахо",  // 4 Idaho
    u"Юта",  // 5 Utah
    u"Аризона",  // 6 Arizona
    u"Нью-Мексико",  // 7 New Mexico
    u"Колорадо",  // 8 Colorado
    u"Вайоминг",  // 9 Wyoming
    u"Монтана",  // 10 Montana
    u"Северная Дакота",  // 11 North Dakota
    u"Южная Дакота",  // 12 South Dakota
    u"Небраска",  // 13 Nebraska
    u"Канзас",  // 14 Kansas
    u"Оклахома",  // 15 Oklahoma
    u"Миннесота",  // 16 Minnesota
    u"Айова",  // 17 Iowa
    u"Миссури",  // 18 Missouri
    u"Арканзас",  // 19 Arkansas
    u"Луизиана",  // 20 Louisiana
    u"Миссисипи",  // 21 Mississippi
    u"Теннесси",  // 22 Tennessee
    u"Иллинойс",  // 23 Illinois
    u"Висконсин",  // 24 Wisconsin
    u"Мичиган",  // 25 Michigan
    u"Индиана",  // 26 Indiana
    u"Кентукки",  // 27 Kentucky
    u"Алабама",  // 28 Alabama
    u"Флорида",  // 29 Florida
    u"Джорджия",  // 30 Georgia
    u"Огайо",  // 31 Ohio
    u"Западная Виргиния",  // 32 West Virginia
    u"Виргиния",  // 33 Virginia
    u"Северная Каролина",  // 34 North Carolina
    u"Южная Каролина",  // 35 South Carolina
    u"Мэриленд",  // 36 Maryland
    u"Делавэр",  // 37 Delaware
    u"Нью-Джерси",  // 38 New Jersey
    u"Пенсильвания",  // 39 Pennsylvania
    u"Нью-Йорк",  // 40 New York
    u"Коннектикут",  // 41 Connecticut
    u"Массачусетс",  // 42 Massachusetts
    u"Вермонт",  // 43 Vermont
    u"Нью-Гэмпшир",  // 44 New Hampshire
    u"Мэн",  // 45 Maine
    u"Аляска",  // 46 Alaska
    u"Гавайи",  // 47 Hawaii
    u"Техас",  // 48 Texas
    u"Род-Айленд",  // 49 Rhode Island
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

constexpr OwnOrderOverlay Russian{
    MapNames,
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    {Switzerland, China, Norway},
};

}  // namespace TheCountries::Names
