// Capital names in Chinese, table by table as the Chinese filler writes them, from cell 0 up;
// the comment gives the English base's text of each cell.
#include "places/cities/capital_texts.h"

namespace TheCities::Data {
namespace {

constexpr std::u16string_view AsiaCities[] = {
    u"莫斯科",  // 0 Moscow
    u"乌兰巴托",  // 1 Ulaanbaatar
    u"北京",  // 2 Beijing
    u"平壤",  // 3 Pyongyang
    u"首尔",  // 4 Seoul
    u"东京",  // 5 Tokyo
    u"科伦坡",  // 6 Colombo
    u"河内",  // 7 Hanoi
    u"万象",  // 8 Vientiane
    u"金边",  // 9 Phnom Penh
    u"曼谷",  // 10 Bangkok
    u"仰光",  // 11 Rangoon
    u"达卡",  // 12 Dhaka
    u"廷布",  // 13 Thimphu
    u"加德满都",  // 14 Kathmandu
    u"新德里",  // 15 New Delhi
    u"台北",  // 16 Taipei
    u"马累",  // 17 Male
};

constexpr std::u16string_view AfricaCities[] = {
    u"拉巴特",  // 0 Rabat
    u"西撒哈拉",  // 1 Western Sahara
    u"努瓦克肖特",  // 2 Nouakchott
    u"达喀尔",  // 3 Dakar
    u"班珠尔",  // 4 Banjul
    u"比绍",  // 5 Bissau
    u"科纳克里",  // 6 Conakry
    u"弗里敦",  // 7 Freetown
    u"蒙罗维亚",  // 8 Monrovia
    u"亚穆苏克罗",  // 9 Yamoussoukro
    u"阿克拉",  // 10 Accra
    u"洛美",  // 11 Lome
    u"波多诺伏",  // 12 Porto-Novo
    u"瓦加杜古",  // 13 Ouagadougou
    u"巴马科",  // 14 Bamako
    u"阿尔及尔",  // 15 Algiers
    u"突尼斯",  // 16 Tunis
    u"的黎波里",  // 17 Tripoli
    u"尼亚美",  // 18 Niamey
    u"阿布贾",  // 19 Abuja
    u"雅温得",  // 20 Yaoundé
    u"恩贾梅纳",  // 21 N'Djamena
    u"开罗",  // 22 Cairo
    u"喀土穆",  // 23 Khartoum
    u"阿斯马拉",  // 24 Asmara
    u"吉布提",  // 25 Djibouti
    u"亚的斯亚贝巴",  // 26 Addis Ababa
    u"摩加迪沙",  // 27 Mogadishu
    u"内罗毕",  // 28 Nairobi
    u"金沙萨",  // 29 Kinshasa
    u"布拉柴维尔",  // 30 Brazzaville
    u"马拉博",  // 31 Malabo
    u"利伯维尔",  // 32 Libreville
    u"罗安达",  // 33 Luanda
    u"温得和克",  // 34 Windhoek
    u"卢萨卡",  // 35 Lusaka
    u"哈博罗内",  // 36 Gaborone
    u"比勒陀利亚",  // 37 Pretoria
    u"马塞卢",  // 38 Maseru
    u"哈拉雷",  // 39 Harare
    u"马普托",  // 40 Maputo
    u"塔那那利佛",  // 41 Antananarivo
    u"利隆圭",  // 42 Lilongwe
    u"多多马",  // 43 Dodoma
    u"布琼布拉",  // 44 Bujumbura
    u"基加利",  // 45 Kigali
    u"坎帕拉",  // 46 Kampala
    u"姆巴巴内",  // 47 Mbabane
    u"班吉",  // 48 Bangui
    u"莫罗尼",  // 49 Moroni
    u"维多利亚",  // 50 Victoria
    u"圣但尼",  // 51 Saint Denis
    u"路易港",  // 52 Port Louis
    u"拉斯帕尔马斯",  // 53 Las Palmas
    u"普拉亚",  // 54 Praia
};

constexpr std::u16string_view AustraliaCities[] = {
    u"珀斯",  // 0 Perth
    u"阿德莱德",  // 1 Adelaide
    u"达尔文",  // 2 Darwin
    u"布里斯班",  // 3 Brisbane
    u"悉尼",  // 4 Sydney
    u"墨尔本",  // 5 Melbourne
    u"霍巴特",  // 6 Hobart
    u"堪培拉",  // 7 Canberra
};

constexpr std::u16string_view CanadaCities[] = {
    u"怀特霍斯",  // 0 Whitehorse
    u"耶洛奈夫",  // 1 Yellowknife
    u"伊魁特",  // 2 Iqaluit
    u"维多利亚",  // 3 Victoria
    u"埃德蒙顿",  // 4 Edmonton
    u"里贾纳",  // 5 Regina
    u"温尼伯",  // 6 Winnipeg
    u"多伦多",  // 7 Toronto
    u"魁北克城",  // 8 Québec City
    u"圣约翰斯",  // 9 St John's
    u"弗雷德里顿",  // 10 Fredericton
    u"哈利法克斯",  // 11 Halifax
    u"夏洛特敦",  // 12 Charlottetown
};

constexpr std::u16string_view CentralCities[] = {
    u"墨西哥城",  // 0 Mexico City
    u"危地马拉城",  // 1 Guatemala
    u"贝尔莫潘",  // 2 Belmopan
    u"圣萨尔瓦多",  // 3 San Salvador
    u"特古西加尔巴",  // 4 Tegucigalpa
    u"马那瓜",  // 5 Managua
    u"圣何塞",  // 6 San José
    u"巴拿马城",  // 7 Panama City
    u"哈瓦那",  // 8 Havana
    u"金斯敦",  // 9 Kingston
    u"太子港",  // 10 Port-au-Prince
    u"圣多明各",  // 11 Santo Domingo
    u"拿骚",  // 12 Nassau
};

constexpr std::u16string_view EuropeCities[] = {
    u"雷克雅未克",  // 0 Reykjavik
    u"都柏林",  // 1 Dublin
    u"伦敦",  // 2 London
    u"阿姆斯特丹",  // 3 Amsterdam
    u"布鲁塞尔",  // 4 Brussels
    u"卢森堡",  // 5 Luxembourg
    u"巴黎",  // 6 Paris
    u"马德里",  // 7 Madrid
    u"里斯本",  // 8 Lisbon
    u"哥本哈根",  // 9 Copenhagen
    u"柏林",  // 10 Berlin
    u"伯恩",  // 11 Bern
    u"罗马",  // 12 Rome
    u"维也纳",  // 13 Vienna
    u"布拉格",  // 14 Prague
    u"华沙",  // 15 Warsaw
    u"布拉迪斯拉发",  // 16 Bratislava
    u"布达佩斯",  // 17 Budapest
    u"卢布尔雅那",  // 18 Ljubljana
    u"萨格勒布",  // 19 Zagreb
    u"萨拉热窝",  // 20 Sarajevo
    u"贝尔格莱德",  // 21 Belgrade
    u"地拉那",  // 22 Tirana
    u"斯科普里",  // 23 Skopje
    u"雅典",  // 24 Athens
    u"安卡拉",  // 25 Ankara
    u"索非亚",  // 26 Sofia
    u"布加勒斯特",  // 27 Bucharest
    u"基希讷乌",  // 28 Chisinau
    u"基辅",  // 29 Kiev
    u"明斯克",  // 30 Minsk
    u"维尔纽斯",  // 31 Vilnius
    u"里加",  // 32 Riga
    u"塔林",  // 33 Tallinn
    u"莫斯科",  // 34 Moscow
    u"赫尔辛基",  // 35 Helsinki
    u"斯德哥尔摩",  // 36 Stockholm
    u"奥斯陆",  // 37 Oslo
    u"瓦莱塔",  // 38 Valletta
    u"圣马力诺",  // 39 San Marino
    u"摩纳哥",  // 40 Monaco
    u"安道尔城",  // 41 Andorra la Vella
    u"瓦杜兹",  // 42 Vaduz
    u"梵蒂冈城",  // 43 Vatican City
    u"Podgorica",  // 44 Podgorica
};

constexpr std::u16string_view FranceCities[] = {
    u"雷恩",  // 0 Rennes
    u"卡昂",  // 1 Caen
    u"鲁昂",  // 2 Rouen
    u"里尔",  // 3 Lille
    u"亚眠",  // 4 Amiens
    u"巴黎",  // 5 Paris
    u"夏隆森-香槟",  // 6 Châlons-en-Champagne
    u"梅斯",  // 7 Metz
    u"斯特拉斯堡",  // 8 Strasbourg
    u"贝桑松",  // 9 Besançon
    u"第戎",  // 10 Dijon
    u"奥尔良",  // 11 Orléans
    u"南特",  // 12 Nantes
    u"普瓦捷",  // 13 Poitiers
    u"利摩日",  // 14 Limoges
    u"克莱蒙费朗",  // 15 Clermont-Ferrand
    u"里昂",  // 16 Lyon
    u"马赛",  // 17 Marseille
    u"蒙彼利埃",  // 18 Montpellier
    u"图卢兹",  // 19 Toulouse
    u"波尔多",  // 20 Bordeaux
    u"阿雅克肖",  // 21 Ajaccio
};

constexpr std::u16string_view GermanyCities[] = {
    u"基尔",  // 0 Kiel
    u"什未林",  // 1 Schwerin
    u"汉诺威",  // 2 Hannover
    u"波茨坦",  // 3 Potsdam
    u"马格德堡",  // 4 Magdeburg
    u"杜塞尔多夫",  // 5 Düsseldorf
    u"威斯巴登",  // 6 Wiesbaden
    u"爱尔福特",  // 7 Erfurt
    u"德累斯顿",  // 8 Dresden
    u"美因茨",  // 9 Mainz
    u"萨尔布吕肯",  // 10 Saarbrücken
    u"斯图加特",  // 11 Stuttgart
    u"慕尼黑",  // 12 Munich
    u"汉堡",  // 13 Hamburg
    u"不来梅",  // 14 Bremen
    u"柏林",  // 15 Berlin
};

constexpr std::u16string_view ItalyCities[] = {
    u"奥斯塔",  // 0 Aosta
    u"都灵",  // 1 Turin
    u"热那亚",  // 2 Genoa
    u"米兰",  // 3 Milan
    u"特伦托",  // 4 Trento
    u"的里雅斯特",  // 5 Trieste
    u"威尼斯",  // 6 Venezia
    u"博洛尼亚",  // 7 Bologna
    u"佛罗伦萨",  // 8 Florence
    u"安科纳",  // 9 Ancona
    u"佩鲁贾",  // 10 Perugia
    u"罗马",  // 11 Rome
    u"拉奎拉",  // 12 L'Aquila
    u"坎波巴索",  // 13 Campobasso
    u"那不勒斯",  // 14 Naples
    u"巴里",  // 15 Bari
    u"波坦察",  // 16 Potenza
    u"雷焦卡拉布里亚",  // 17 Reggio Calabria
    u"巴勒莫",  // 18 Palermo
    u"卡利亚里",  // 19 Cagliari
};

constexpr std::u16string_view NorthCities[] = {
    u"华盛顿特区",  // 0 Washington DC
    u"渥太华",  // 1 Ottawa
    u"努克",  // 2 Nuuk
    u"汉密尔顿",  // 3 Hamilton
};

constexpr std::u16string_view OceaniaCities[] = {
    u"吉隆坡",  // 0 Kuala Lumpur
    u"雅加达",  // 1 Jakarta
    u"马尼拉",  // 2 Manila
    u"莫尔兹比港",  // 3 Port Moresby
    u"堪培拉",  // 4 Canberra
    u"惠灵顿",  // 5 Wellington
    u"新加坡",  // 6 Singapore
    u"斯里巴加湾市",  // 7 Bandar Seri Begawan
    u"科罗尔",  // 8 Koror
    u"帝力",  // 9 Dili
    u"帕利基尔",  // 10 Palikir
    u"霍尼亚拉",  // 11 Honiara
    u"马朱罗",  // 12 Majuro
    u"富纳富提",  // 13 Funafuti
    u"阿皮亚",  // 14 Apia
    u"努库阿洛法",  // 15 Nuku'alofa
    u"苏瓦",  // 16 Suva
    u"维拉港",  // 17 Port-Vila
    u"努美阿",  // 18 Noumea
    u"塞班",  // 19 Saipan
    u"阿加尼亚",  // 20 Hagåtña
    u"亚伦区",  // 21 Yaren District
    u"塔拉瓦",  // 22 Tarawa
    u"帕皮提",  // 23 Papeete
};

constexpr std::u16string_view SouthCities[] = {
    u"巴西利亚",  // 0 Brasilia
    u"拉巴斯",  // 1 La Paz
    u"亚松森",  // 2 Asuncion
    u"蒙得维的亚",  // 3 Montevideo
    u"布宜诺斯艾利斯",  // 4 Buenos Aires
    u"圣地亚哥",  // 5 Santiago
    u"基多",  // 6 Quito
    u"波哥大",  // 7 Bogota
    u"加拉加斯",  // 8 Caracas
    u"乔治敦",  // 9 Georgetown
    u"帕拉马里博",  // 10 Paramaribo
    u"卡宴",  // 11 Cayenne
    u"利马",  // 12 Lima
    u"斯坦利",  // 13 Stanley
};

constexpr std::u16string_view MidEastCities[] = {
    u"莫斯科",  // 0 Moscow
    u"第比利斯",  // 1 Tbilisi
    u"埃里温",  // 2 Yerevan
    u"巴库",  // 3 Baku
    u"安卡拉",  // 4 Ankara
    u"尼科西亚",  // 5 Nicosia
    u"大马士革",  // 6 Damascus
    u"贝鲁特",  // 7 Beirut
    u"耶路撒冷",  // 8 Jerusalem
    u"安曼",  // 9 Amman
    u"巴格达",  // 10 Baghdad
    u"科威特城",  // 11 Kuwait
    u"利雅得",  // 12 Riyadh
    u"多哈",  // 13 Doha
    u"阿布扎比",  // 14 Abu Dhabi
    u"马斯喀特",  // 15 Muscat
    u"萨那",  // 16 Sanaa
    u"德黑兰",  // 17 Tehran
    u"阿什哈巴德",  // 18 Ashgabat
    u"塔什干",  // 19 Tashkent
    u"阿斯塔纳",  // 20 Astana
    u"比什凯克",  // 21 Bishkek
    u"杜尚别",  // 22 Dushanbe
    u"喀布尔",  // 23 Kabul
    u"伊斯兰堡",  // 24 Islamabad
    u"麦纳麦",  // 25 Manama
};

constexpr std::u16string_view USACities[] = {
    u"奥林匹亚",  // 0 Olympia
    u"塞勒姆",  // 1 Salem
    u"萨克拉门托",  // 2 Sacramento
    u"卡森城",  // 3 Carson City
    u"博伊西",  // 4 Boise
    u"盐湖城",  // 5 Salt Lake City
    u"菲尼克斯",  // 6 Phoenix
    u"圣菲",  // 7 Santa Fe
    u"丹佛",  // 8 Denver
    u"夏延",  // 9 Cheyenne
    u"海伦娜",  // 10 Helena
    u"俾斯麦",  // 11 Bismarck
    u"皮尔",  // 12 Pierre
    u"林肯",  // 13 Lincoln
    u"托皮卡",  // 14 Topeka
    u"俄克拉何马城",  // 15 Oklahoma City
    u"圣保罗",  // 16 St Paul
    u"得梅因",  // 17 Des Moines
    u"杰斐逊城",  // 18 Jefferson City
    u"小石城",  // 19 Little Rock
    u"巴吞鲁日",  // 20 Baton Rouge
    u"杰克逊",  // 21 Jackson
    u"纳什维尔",  // 22 Nashville
    u"斯普林菲尔德",  // 23 Springfield
    u"麦迪逊",  // 24 Madison
    u"兰辛",  // 25 Lansing
    u"印第安纳波利斯",  // 26 Indianapolis
    u"法兰克福",  // 27 Frankfort
    u"蒙哥马利",  // 28 Montgomery
    u"塔拉哈西",  // 29 Tallahassee
    u"亚特兰大",  // 30 Atlanta
    u"哥伦布",  // 31 Columbus
    u"查尔斯顿",  // 32 Charleston
    u"里士满",  // 33 Richmond
    u"罗利",  // 34 Raleigh
    u"哥伦比亚",  // 35 Columbia
    u"安纳波利斯",  // 36 Annapolis
    u"多佛",  // 37 Dover
    u"特伦顿",  // 38 Trenton
    u"哈里斯堡",  // 39 Harrisburg
    u"奥尔巴尼",  // 40 Albany
    u"哈特福德",  // 41 Hartford
    u"波士顿",  // 42 Boston
    u"蒙彼利埃",  // 43 Montpelier
    u"康科德",  // 44 Concord
    u"奥古斯塔",  // 45 Augusta
    u"朱诺",  // 46 Juneau
    u"檀香山",  // 47 Honolulu
    u"奥斯汀",  // 48 Austin
    u"普罗维登斯",  // 49 Providence
};

}  // namespace

constinit const LanguageCapitals Chinese{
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

// Written after the shared capitals, so that the Spain map alone of the five
// shared maps reads in Chinese.
namespace {

constexpr std::u16string_view SpainCities[] = {
    u"圣地亚哥-德孔波斯特拉",  // 0 Santiago de Compostela
    u"奥维耶多",  // 1 Oviedo
    u"巴利亚多利德",  // 2 Valladolid
    u"桑坦德",  // 3 Santander
    u"维多利亚",  // 4 Gasteiz
    u"潘普洛纳",  // 5 Pamplona
    u"洛格罗尼奥",  // 6 Logroño
    u"萨拉戈萨",  // 7 Zaragoza
    u"巴塞罗那",  // 8 Barcelona
    u"帕尔马",  // 9 Palma de Mallorca
    u"巴伦西亚",  // 10 Valencia
    u"穆尔西亚",  // 11 Murcia
    u"塞维利亚",  // 12 Seville
    u"托莱多",  // 13 Toledo
    u"马德里",  // 14 Madrid
    u"梅里达",  // 15 Merida
};

}  // namespace

constinit const Column ChineseSpain{SpainCities};

}  // namespace TheCities::Data
