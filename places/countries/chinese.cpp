// Chinese place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"北美洲（行政）",  // 0 North America
    u"中美洲（行政）",  // 1 Central America
    u"加勒比（行政）",  // 2 Caribbean
    u"南美洲（行政）",  // 3 South America
    u"欧洲（行政）",  // 4 Europe
    u"非洲（行政）",  // 5 Africa
    u"中东（行政）",  // 6 The Middle East
    u"亚洲（行政）",  // 7 Asia
    u"大洋洲（行政）",  // 8 Oceania
    u"太阳系",  // 9 The Solar System
    u"加拿大",  // 10 Canada
    u"美国",  // 11 USA
    u"法国",  // 12 France
    u"德国",  // 13 Germany
    u"意大利",  // 14 Italy
    u"澳大利亚",  // 15 Australia
    u"西班牙",  // 16 Spain
    u"北美洲（地理）",  // 17 North America - Physical
    u"南美洲（地理）",  // 18 South America - Physical
    u"欧洲（地理）",  // 19 Europe - Physical
    u"非洲（地理）",  // 20 Africa - Physical
    u"中东（地理）",  // 21 Middle East - Physical
    u"亚洲（地理）",  // 22 Asia - Physical
    u"大洋洲（地理）",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"俄罗斯",  // 0 Russia
    u"蒙古",  // 1 Mongolia
    u"中国",  // 2 China
    u"朝鲜",  // 3 North Korea
    u"韩国",  // 4 South Korea
    u"日本",  // 5 Japan
    u"斯里兰卡",  // 6 Sri Lanka
    u"越南",  // 7 Vietnam
    u"老挝",  // 8 Laos
    u"柬埔寨",  // 9 Cambodia
    u"泰国",  // 10 Thailand
    u"缅甸",  // 11 Burma
    u"孟加拉国",  // 12 Bangladesh
    u"不丹",  // 13 Bhutan
    u"尼泊尔",  // 14 Nepal
    u"印度",  // 15 India
    u"台湾",  // 16 Taiwan
    u"马尔代夫",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"摩洛哥",  // 0 Morocco
    u"西撒哈拉",  // 1 Western Sahara
    u"毛里塔尼亚",  // 2 Mauritania
    u"塞内加尔",  // 3 Senegal
    u"冈比亚",  // 4 Gambia
    u"几内亚比绍",  // 5 Guinea-Bissau
    u"几内亚",  // 6 Guinea
    u"塞拉利昂",  // 7 Sierra Leone
    u"利比里亚",  // 8 Liberia
    u"科特迪瓦",  // 9 Cote d'Ivoire
    u"加纳",  // 10 Ghana
    u"多哥",  // 11 Togo
    u"贝宁",  // 12 Benin
    u"布基纳法索",  // 13 Burkina Faso
    u"马里",  // 14 Mali
    u"阿尔及利亚",  // 15 Algeria
    u"突尼斯",  // 16 Tunisia
    u"利比亚",  // 17 Libya
    u"尼日尔",  // 18 Niger
    u"尼日利亚",  // 19 Nigeria
    u"喀麦隆",  // 20 Cameroon
    u"乍得",  // 21 Chad
    u"埃及",  // 22 Egypt
    u"苏丹",  // 23 Sudan
    u"厄立特里亚",  // 24 Eritrea
    u"吉布提",  // 25 Djibouti
    u"埃塞俄比亚",  // 26 Ethiopia
    u"索马里",  // 27 Somalia
    u"肯尼亚",  // 28 Kenya
    u"刚果民主共和国",  // 29 Democratic Republic of the Congo
    u"刚果共和国",  // 30 Republic of the Congo
    u"赤道几内亚",  // 31 Equatorial Guinea
    u"加蓬",  // 32 Gabon
    u"安哥拉",  // 33 Angola
    u"纳米比亚",  // 34 Namibia
    u"赞比亚",  // 35 Zambia
    u"博茨瓦纳",  // 36 Botswana
    u"南非",  // 37 South Africa
    u"莱索托",  // 38 Lesotho
    u"津巴布韦",  // 39 Zimbabwe
    u"莫桑比克",  // 40 Mozambique
    u"马达加斯加",  // 41 Madagascar
    u"马拉维",  // 42 Malawi
    u"坦桑尼亚",  // 43 Tanzania
    u"布隆迪",  // 44 Burundi
    u"卢旺达",  // 45 Rwanda
    u"乌干达",  // 46 Uganda
    u"斯威士兰",  // 47 Swaziland
    u"中非共和国",  // 48 Central African Republic
    u"科摩罗",  // 49 Comoros
    u"塞舌尔",  // 50 Seychelles
    u"留尼汪",  // 51 Reunion
    u"毛里求斯",  // 52 Mauritius
    u"加那利群岛",  // 53 Canary Islands
    u"佛得角",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"西澳大利亚州",  // 0 Western Australia
    u"南澳大利亚州",  // 1 South Australia
    u"北领地",  // 2 Northern Territory
    u"昆士兰州",  // 3 Queensland
    u"新南威尔士州",  // 4 New South Wales
    u"维多利亚州",  // 5 Victoria
    u"塔斯马尼亚州",  // 6 Tasmania
    u"澳大利亚首都领地",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"育空地区",  // 0 Yukon Territory
    u"西北地区",  // 1 Northwest Territories
    u"努纳武特地区",  // 2 Nunavut
    u"不列颠哥伦比亚省",  // 3 British Columbia
    u"艾伯塔省",  // 4 Alberta
    u"萨斯喀彻温省",  // 5 Saskatchewan
    u"马尼托巴省",  // 6 Manitoba
    u"安大略省",  // 7 Ontario
    u"魁北克省",  // 8 Quebec
    u"纽芬兰与拉布拉多省",  // 9 Newfoundland and Labrador
    u"新不伦瑞克省",  // 10 New Brunswick
    u"新斯科舍省",  // 11 Nova Scotia
    u"爱德华王子岛",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"波多黎各",  // 0 Puerto Rico
    u"英属维尔京群岛",  // 1 British Virgin Islands
    u"圣基茨和尼维斯",  // 2 St. Kitts and Nevis
    u"安圭拉",  // 3 Anguilla
    u"安提瓜和巴布达",  // 4 Antigua and Barbuda
    u"瓜德罗普",  // 5 Guadeloupe
    u"多米尼克",  // 6 Dominica
    u"马提尼克",  // 7 Martinique
    u"圣卢西亚",  // 8 St. Lucia
    u"圣文森特和格林纳丁斯",  // 9 St. Vincent and the Grenadines
    u"巴巴多斯",  // 10 Barbados
    u"格林纳达",  // 11 Grenada
    u"特立尼达和多巴哥",  // 12 Trinidad and Tobago
    u"荷属安的列斯",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"墨西哥",  // 0 Mexico
    u"危地马拉",  // 1 Guatemala
    u"伯利兹",  // 2 Belize
    u"萨尔瓦多",  // 3 El Salvador
    u"洪都拉斯",  // 4 Honduras
    u"尼加拉瓜",  // 5 Nicaragua
    u"哥斯达黎加",  // 6 Costa Rica
    u"巴拿马",  // 7 Panama
    u"古巴",  // 8 Cuba
    u"牙买加",  // 9 Jamaica
    u"海地",  // 10 Haiti
    u"多米尼加",  // 11 Dominican Republic
    u"巴哈马",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"冰岛",  // 0 Iceland
    u"爱尔兰",  // 1 Ireland
    u"英国",  // 2 United Kingdom
    u"荷兰",  // 3 Netherlands
    u"比利时",  // 4 Belgium
    u"卢森堡",  // 5 Luxembourg
    u"法国",  // 6 France
    u"西班牙",  // 7 Spain
    u"葡萄牙",  // 8 Portugal
    u"丹麦",  // 9 Denmark
    u"德国",  // 10 Germany
    u"瑞士",  // 11 Switzerland
    u"意大利",  // 12 Italy
    u"奥地利",  // 13 Austria
    u"捷克",  // 14 Czech Republic
    u"波兰",  // 15 Poland
    u"斯洛伐克",  // 16 Slovakia
    u"匈牙利",  // 17 Hungary
    u"斯洛文尼亚",  // 18 Slovenia
    u"克罗地亚",  // 19 Croatia
    u"波斯尼亚和黑塞哥维那",  // 20 Bosnia and Herzegovina
    u"塞尔维亚",  // 21 Serbia
    u"阿尔巴尼亚",  // 22 Albania
    u"马其顿",  // 23 Macedonia
    u"希腊",  // 24 Greece
    u"土耳其",  // 25 Turkey
    u"保加利亚",  // 26 Bulgaria
    u"罗马尼亚",  // 27 Romania
    u"摩尔多瓦",  // 28 Moldova
    u"乌克兰",  // 29 Ukraine
    u"白俄罗斯",  // 30 Belarus
    u"立陶宛",  // 31 Lithuania
    u"拉脱维亚",  // 32 Latvia
    u"爱沙尼亚",  // 33 Estonia
    u"俄罗斯",  // 34 Russia
    u"芬兰",  // 35 Finland
    u"瑞典",  // 36 Sweden
    u"挪威",  // 37 Norway
    u"马耳他",  // 38 Malta
    u"圣马力诺",  // 39 San Marino
    u"摩纳哥",  // 40 Monaco
    u"安道尔",  // 41 Andorra
    u"列支敦士登",  // 42 Liechtenstein
    u"梵蒂冈",  // 43 Vatican City
    u"Montenegro",  // 44 Montenegro
};

constexpr Text France[] = {
    u"布列塔尼地区",  // 0 Brittany
    u"下诺曼底地区",  // 1 Basse Normandie
    u"上诺曼底地区",  // 2 Haute Normandie
    u"北部加来海峡地区",  // 3 Nord-Pas de Calais
    u"皮卡第地区",  // 4 Picardie
    u"法兰西岛",  // 5 Ile-de-France
    u"香槟-阿登地区",  // 6 Champagne-Ardenne
    u"洛林地区",  // 7 Lorraine
    u"阿尔萨斯地区",  // 8 Alsace
    u"弗朗什-孔泰地区",  // 9 Franche Comté
    u"勃艮第地区",  // 10 Burgundy
    u"中央地区",  // 11 Centre
    u"卢瓦尔河地区",  // 12 Pays de la Loire
    u"普瓦图-夏朗德地区",  // 13 Poitou-Charentes
    u"利穆赞地区",  // 14 Limousin
    u"奥弗涅地区",  // 15 Auvergne
    u"罗讷-阿尔卑斯地区",  // 16 Rhône-Alpes
    u"普罗旺斯-阿尔卑斯-蓝色海岸地区",  // 17 Provence-Alpes-Côte d'Azur
    u"朗格多克-鲁西永地区",  // 18 Languedoc-Roussillon
    u"南部-比利牛斯地区",  // 19 Midi-Pyrénées
    u"阿基坦地区",  // 20 Aquitaine
    u"科西嘉地区",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"石勒苏益格-荷尔斯泰因",  // 0 Schleswig-Holstein
    u"梅克伦堡-前波莫瑞",  // 1 Mecklenburg-Western Pomerania
    u"下萨克森",  // 2 Lower Saxony
    u"勃兰登堡",  // 3 Brandenburg
    u"萨克森-安哈尔特",  // 4 Saxony-Anhalt
    u"北莱茵-威斯特法伦",  // 5 North Rhine-Westphalia
    u"黑森",  // 6 Hesse
    u"图林根",  // 7 Thuringia
    u"萨克森",  // 8 Saxony
    u"莱茵兰-普法尔茨",  // 9 Rhineland-Palatinate
    u"萨尔",  // 10 Saarland
    u"巴登-符腾堡",  // 11 Baden-Württemberg
    u"拜恩（巴伐利亚）",  // 12 Bavaria
    u"汉堡",  // 13 Hamburg
    u"不来梅",  // 14 Bremen
    u"柏林",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"瓦莱·达奥斯塔",  // 0 Aosta Valley
    u"皮埃蒙特",  // 1 Piedmont
    u"利古里亚",  // 2 Liguria
    u"伦巴第",  // 3 Lombardy
    u"特伦蒂诺-上阿迪杰",  // 4 Trentino-South Tyrol
    u"弗留利－威尼斯·朱利亚",  // 5 Friuli Venezia Giulia
    u"威尼托",  // 6 Veneto
    u"艾米利亚－罗马涅",  // 7 Emilia Romagna
    u"托斯卡纳",  // 8 Tuscany
    u"马尔凯",  // 9 Marche
    u"翁布里亚",  // 10 Umbria
    u"拉齐奥",  // 11 Latium
    u"阿布鲁佐",  // 12 Abruzzo
    u"莫利塞",  // 13 Molise
    u"坎帕尼亚",  // 14 Campania
    u"普利亚",  // 15 Apulia
    u"巴斯利卡塔",  // 16 Basilicata
    u"卡拉布里亚",  // 17 Calabria
    u"西西里",  // 18 Sicily
    u"撒丁",  // 19 Sardinia
};

constexpr Text North[] = {
    u"美国",  // 0 United States of America
    u"加拿大",  // 1 Canada
    u"格陵兰",  // 2 Greenland
    u"百慕大",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"马来西亚",  // 0 Malaysia
    u"印度尼西亚",  // 1 Indonesia
    u"菲律宾",  // 2 Philippines
    u"巴布亚新几内亚",  // 3 Papua New Guinea
    u"澳大利亚",  // 4 Australia
    u"新西兰",  // 5 New Zealand
    u"新加坡",  // 6 Singapore
    u"文莱",  // 7 Brunei
    u"帕劳",  // 8 Palau
    u"东帝汶",  // 9 East Timor
    u"密克罗尼西亚联邦",  // 10 Federated States of Micronesia
    u"所罗门群岛",  // 11 Solomon Islands
    u"马绍尔群岛",  // 12 Marshall Islands
    u"图瓦卢",  // 13 Tuvalu
    u"萨摩亚",  // 14 Samoa
    u"汤加",  // 15 Tonga
    u"斐济",  // 16 Fiji
    u"瓦努阿图",  // 17 Vanuatu
    u"新喀里多尼亚",  // 18 New Caledonia
    u"北马里亚纳群岛",  // 19 Northern Mariana Islands
    u"关岛",  // 20 Guam
    u"瑙鲁",  // 21 Nauru
    u"基里巴斯",  // 22 Kiribati
    u"法属波利尼西亚",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"巴西",  // 0 Brazil
    u"玻利维亚",  // 1 Bolivia
    u"巴拉圭",  // 2 Paraguay
    u"乌拉圭",  // 3 Uruguay
    u"阿根廷",  // 4 Argentina
    u"智利",  // 5 Chile
    u"厄瓜多尔",  // 6 Ecuador
    u"哥伦比亚",  // 7 Colombia
    u"委内瑞拉",  // 8 Venezuela
    u"圭亚那",  // 9 Guyana
    u"苏里南",  // 10 Suriname
    u"法属圭亚那",  // 11 French Guiana
    u"秘鲁",  // 12 Peru
    u"福克兰群岛",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"俄罗斯",  // 0 Russia
    u"格鲁吉亚",  // 1 Georgia
    u"亚美尼亚",  // 2 Armenia
    u"阿塞拜疆",  // 3 Azerbaijan
    u"土耳其",  // 4 Turkey
    u"塞浦路斯",  // 5 Cyprus
    u"叙利亚",  // 6 Syria
    u"黎巴嫩",  // 7 Lebanon
    u"以色列",  // 8 Israel
    u"约旦",  // 9 Jordan
    u"伊拉克",  // 10 Iraq
    u"科威特",  // 11 Kuwait
    u"沙特阿拉伯",  // 12 Saudi Arabia
    u"卡塔尔",  // 13 Qatar
    u"阿联酋",  // 14 United Arab Emirates
    u"阿曼",  // 15 Oman
    u"也门",  // 16 Yemen
    u"伊朗",  // 17 Iran
    u"土库曼斯坦",  // 18 Turkmenistan
    u"乌兹别克斯坦",  // 19 Uzbekistan
    u"哈萨克斯坦",  // 20 Kazakhstan
    u"吉尔吉斯斯坦",  // 21 Kyrgyzstan
    u"塔吉克斯坦",  // 22 Tajikistan
    u"阿富汗",  // 23 Afghanistan
    u"巴基斯坦",  // 24 Pakistan
    u"巴林",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"太阳",  // 0 The Sun
    u"水星",  // 1 Mercury
    u"金星",  // 2 Venus
    u"地球",  // 3 Earth
    u"火星",  // 4 Mars
    u"木星",  // 5 Jupiter
    u"土星",  // 6 Saturn
    u"天王星",  // 7 Uranus
    u"海王星",  // 8 Neptune
    u"冥王星",  // 9 Pluto
};

constexpr Text USA[] = {
    u"华盛顿州",  // 0 Washington
    u"俄勒冈州",  // 1 Oregon
    u"加利福尼亚州",  // 2 California
    u"内华达州",  // 3 Nevada
    u"爱达荷州",  // 4 Idaho
    u"犹他州",  // 5 Utah
    u"亚利桑那州",  // 6 Arizona
    u"新墨西哥州",  // 7 New Mexico
    u"科罗拉多州",  // 8 Colorado
    u"怀俄明州",  // 9 Wyoming
    u"蒙大拿州",  // 10 Montana
    u"北达科他州",  // 11 North Dakota
    u"南达科他州",  // 12 South Dakota
    u"内布拉斯加",  // 13 Nebraska
    u"堪萨斯州",  // 14 Kansas
    u"俄克拉何马州",  // 15 Oklahoma
    u"明尼苏达州",  // 16 Minnesota
    u"艾奥瓦州",  // 17 Iowa
    u"密苏里州",  // 18 Missouri
    u"阿肯色州",  // 19 Arkansas
    u"路易斯安那州",  // 20 Louisiana
    u"密西西比州",  // 21 Mississippi
    u"田纳西州",  // 22 Tennessee
    u"伊利诺伊州",  // 23 Illinois
    u"威斯康星州",  // 24 Wisconsin
    u"密歇根州",  // 25 Michigan
    u"印第安纳州",  // 26 Indiana
    u"肯塔基",  // 27 Kentucky
    u"亚拉巴马州",  // 28 Alabama
    u"佛罗里达州",  // 29 Florida
    u"佐治亚州",  // 30 Georgia
    u"俄亥俄州",  // 31 Ohio
    u"西弗吉尼亚州",  // 32 West Virginia
    u"弗吉尼亚州",  // 33 Virginia
    u"北卡罗来纳州",  // 34 North Carolina
    u"南卡罗来纳州",  // 35 South Carolina
    u"马里兰州",  // 36 Maryland
    u"特拉华州",  // 37 Delaware
    u"新泽西州",  // 38 New Jersey
    u"宾夕法尼亚州",  // 39 Pennsylvania
    u"纽约州",  // 40 New York
    u"康涅狄格州",  // 41 Connecticut
    u"马萨诸塞州",  // 42 Massachusetts
    u"佛蒙特州",  // 43 Vermont
    u"新罕布什尔州",  // 44 New Hampshire
    u"缅因州",  // 45 Maine
    u"阿拉斯加州",  // 46 Alaska
    u"夏威夷",  // 47 Hawaii
    u"得克萨斯州",  // 48 Texas
    u"罗得岛",  // 49 Rhode Island
};

constexpr Text Spain[] = {
    u"加利西亚",  // 0 Galicia
    u"阿斯图里亚斯",  // 1 Asturias
    u"卡斯蒂利亚－莱昂",  // 2 Castile-Leon
    u"坎塔布里亚",  // 3 Cantabria
    u"巴斯克大区",  // 4 Basque Country
    u"纳瓦拉",  // 5 Navarre
    u"拉里奥哈",  // 6 La Rioja
    u"阿拉贡",  // 7 Aragón
    u"加泰罗尼亚大区",  // 8 Catalonia
    u"巴利阿里群岛",  // 9 Islas Baleares
    u"瓦伦西亚",  // 10 Land of Valencia
    u"穆尔西亚",  // 11 Murcia
    u"安达卢西亚",  // 12 Andalucía
    u"卡斯蒂利亚－拉曼恰",  // 13 Castilla La Mancha
    u"马德里",  // 14 Madrid
    u"埃斯特雷马杜拉",  // 15 Extremadura
};

constexpr Text ChinaProvinces[] = {
    u"新疆",  // 0 Xinjiang
    u"西藏",  // 1 Tibet
    u"青海",  // 2 Qinghai
    u"甘肃",  // 3 Gansu
    u"四川",  // 4 Sichuan
    u"云南",  // 5 Yunnan
    u"广西",  // 6 Guangxi
    u"贵州",  // 7 Guizhou
    u"重庆",  // 8 Chongqing
    u"陕西",  // 9 Shaanxi
    u"宁夏",  // 10 Ningxia
    u"内蒙古",  // 11 Inner Mongolia
    u"山西",  // 12 Shanxi
    u"河南",  // 13 Henan
    u"湖北",  // 14 Hubei
    u"福建",  // 15 Fujian
    u"广东",  // 16 Guangdong
    u"湖南",  // 17 Hunan
    u"台湾",  // 18 Taiwan
    u"浙江",  // 19 Zhejiang
    u"江西",  // 20 Jiangxi
    u"安徽",  // 21 Anhui
    u"江苏",  // 22 Jiangsu
    u"上海",  // 23 Shanghai
    u"山东",  // 24 Shandong
    u"河 北",  // 25 Hebei
    u"北 京",  // 26 Beijing
    u"天 津",  // 27 Tianjin
    u"辽 宁",  // 28 Liaoning
    u"吉 林",  // 29 Jilin
    u"黑 龙 江",  // 30 Heilongjiang
    u"海 南 岛",  // 31 Hainan
    u"香 港",  // 32 Hong Kong
    u"澳门",  // 33 Macau
};

}  // namespace

constexpr Overlay Chinese{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

constexpr Table<34> ChineseProvinces{ChinaProvinces};

}  // namespace TheCountries::Names
