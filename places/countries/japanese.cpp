// Japanese place and map names. Cells marked Unwritten keep the English base.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text MapNames[] = {
    u"北アメリカ",  // 0 North America
    u"中央アメリカ",  // 1 Central America
    u"カリブ諸国",  // 2 Caribbean
    u"南アメリカ",  // 3 South America
    u"ヨーロッパ",  // 4 Europe
    u"アフリカ",  // 5 Africa
    u"中東",  // 6 The Middle East
    u"アジア",  // 7 Asia
    u"オセアニア",  // 8 Oceania
    u"太陽系",  // 9 The Solar System
    u"カナダ",  // 10 Canada
    u"合衆国",  // 11 USA
    u"フランス",  // 12 France
    u"ドイツ",  // 13 Germany
    u"イタリア",  // 14 Italy
    u"オーストラリア",  // 15 Australia
    u"スペイン",  // 16 Spain
    u"北アメリカ (physical)",  // 17 North America - Physical
    u"南アメリカ (physical)",  // 18 South America - Physical
    u"ヨーロッパ (physical)",  // 19 Europe - Physical
    u"アフリカ (physical)",  // 20 Africa - Physical
    u"中東 (physical)",  // 21 Middle East - Physical
    u"アジア (physical)",  // 22 Asia - Physical
    u"オセアニア (physical)",  // 23 Oceania - Physical
};

constexpr Text Asia[] = {
    u"ロシア",  // 0 Russia
    u"モンゴル",  // 1 Mongolia
    u"中国",  // 2 China
    u"北朝鮮",  // 3 North Korea
    u"韓国",  // 4 South Korea
    u"日本",  // 5 Japan
    u"スリランカ",  // 6 Sri Lanka
    u"ベトナム",  // 7 Vietnam
    u"ラオス",  // 8 Laos
    u"カンボジア",  // 9 Cambodia
    u"タイ",  // 10 Thailand
    u"ビルマ",  // 11 Burma
    u"バングラデシュ",  // 12 Bangladesh
    u"ブータン",  // 13 Bhutan
    u"ネパール",  // 14 Nepal
    u"インド",  // 15 India
    u"台湾",  // 16 Taiwan
    u"モルディブ",  // 17 Maldives
};

constexpr Text Africa[] = {
    u"モロッコ",  // 0 Morocco
    u"西サハラ",  // 1 Western Sahara
    u"モーリタニア",  // 2 Mauritania
    u"セネガル",  // 3 Senegal
    u"ガンビア",  // 4 Gambia
    u"ギニアビサウ",  // 5 Guinea-Bissau
    u"ギニア",  // 6 Guinea
    u"シエラレオネ",  // 7 Sierra Leone
    u"リベリア",  // 8 Liberia
    u"コートジボアール",  // 9 Cote d'Ivoire
    u"ガーナ",  // 10 Ghana
    u"トーゴ",  // 11 Togo
    u"ベナン",  // 12 Benin
    u"ブルキナファソ",  // 13 Burkina Faso
    u"マリ",  // 14 Mali
    u"アルジェリア",  // 15 Algeria
    u"チュニジア",  // 16 Tunisia
    u"リビア",  // 17 Libya
    u"ニジェール",  // 18 Niger
    u"ナイジェリア",  // 19 Nigeria
    u"カメルーン",  // 20 Cameroon
    u"チャド",  // 21 Chad
    u"エジプト",  // 22 Egypt
    u"スーダン",  // 23 Sudan
    u"エリトリア",  // 24 Eritrea
    u"ジブチ",  // 25 Djibouti
    u"エチオピア",  // 26 Ethiopia
    u"ソマリア",  // 27 Somalia
    u"ケニア",  // 28 Kenya
    u"コンゴ民主共和国",  // 29 Democratic Republic of the Congo
    u"コンゴ共和国",  // 30 Republic of the Congo
    u"赤道ギニア",  // 31 Equatorial Guinea
    u"ガボン",  // 32 Gabon
    u"アンゴラ",  // 33 Angola
    u"ナミビア",  // 34 Namibia
    u"ザンビア",  // 35 Zambia
    u"ボツワナ",  // 36 Botswana
    u"南アフリカ",  // 37 South Africa
    u"レソト",  // 38 Lesotho
    u"ジンバブエ",  // 39 Zimbabwe
    u"モザンビーク",  // 40 Mozambique
    u"マダガスカル",  // 41 Madagascar
    u"マラウイ",  // 42 Malawi
    u"タンザニア",  // 43 Tanzania
    u"ブルンジ",  // 44 Burundi
    u"ルワンダ",  // 45 Rwanda
    u"ウガンダ",  // 46 Uganda
    u"スワジランド",  // 47 Swaziland
    u"中央アフリカ共和国",  // 48 Central African Republic
    u"コモロ",  // 49 Comoros
    u"セーシェル",  // 50 Seychelles
    u"レユニオン",  // 51 Reunion
    u"モーリシャス",  // 52 Mauritius
    u"カナリア諸島",  // 53 Canary Islands
    u"カーボベルデ",  // 54 Cape Verde
};

constexpr Text Australia[] = {
    u"西オーストラリア州",  // 0 Western Australia
    u"南オーストラリア州",  // 1 South Australia
    u"ノーザンテリトリー（準州）",  // 2 Northern Territory
    u"クイーンズランド州",  // 3 Queensland
    u"ニューサウスウェールズ州",  // 4 New South Wales
    u"ビクトリア州",  // 5 Victoria
    u"タスマニア州",  // 6 Tasmania
    u"オーストラリア首都地域",  // 7 Australian Capital Territory
};

constexpr Text Canada[] = {
    u"ユーコンテリトリー（準州）",  // 0 Yukon Territory
    u"ノースウェストテリトリーズ（準州）",  // 1 Northwest Territories
    u"ヌナブート（準州）",  // 2 Nunavut
    u"ブリティッシュコロンビア州",  // 3 British Columbia
    u"アルバータ州",  // 4 Alberta
    u"サスカチュワン州",  // 5 Saskatchewan
    u"マニトバ州",  // 6 Manitoba
    u"オンタリオ州",  // 7 Ontario
    u"ケベック州",  // 8 Quebec
    u"ニューファンドランド・ラブラドール州",  // 9 Newfoundland and Labrador
    u"ニューブランズウィック州",  // 10 New Brunswick
    u"ノバスコシア州",  // 11 Nova Scotia
    u"プリンスエドワード島（州）",  // 12 Prince Edward Island
};

constexpr Text Caribbean[] = {
    u"プエルトリコ",  // 0 Puerto Rico
    u"英領バージン諸島",  // 1 British Virgin Islands
    u"セントクリストファーネイビス",  // 2 St. Kitts and Nevis
    u"アンギラ",  // 3 Anguilla
    u"アンティグアバーブーダ",  // 4 Antigua and Barbuda
    u"グアドループ",  // 5 Guadeloupe
    u"ドミニカ国",  // 6 Dominica
    u"マルティニーク",  // 7 Martinique
    u"セントルシア",  // 8 St. Lucia
    u"セントヴィンセントおよびグレナディーン諸島",  // 9 St. Vincent and the Grenadines
    u"バルバドス",  // 10 Barbados
    u"グレナダ",  // 11 Grenada
    u"トリニダードトバゴ",  // 12 Trinidad and Tobago
    u"オランダ領アンティル",  // 13 Netherland Antilles
};

constexpr Text Central[] = {
    u"メキシコ",  // 0 Mexico
    u"グアテマラ",  // 1 Guatemala
    u"ベリーズ",  // 2 Belize
    u"エルサルバドル",  // 3 El Salvador
    u"ホンジュラス",  // 4 Honduras
    u"ニカラグア",  // 5 Nicaragua
    u"コスタリカ",  // 6 Costa Rica
    u"パナマ",  // 7 Panama
    u"キューバ",  // 8 Cuba
    u"ジャマイカ",  // 9 Jamaica
    u"ハイチ",  // 10 Haiti
    u"ドミニカ共和国",  // 11 Dominican Republic
    u"バハマ",  // 12 Bahamas
    Unwritten,  // 13 Cayman Islands
};

constexpr Text Europe[] = {
    u"アイスランド",  // 0 Iceland
    u"アイルランド",  // 1 Ireland
    u"英国",  // 2 United Kingdom
    u"オランダ",  // 3 Netherlands
    u"ベルギー",  // 4 Belgium
    u"ルクセンブルク",  // 5 Luxembourg
    u"フランス",  // 6 France
    u"スペイン",  // 7 Spain
    u"ポルトガル",  // 8 Portugal
    u"デンマーク",  // 9 Denmark
    u"ドイツ",  // 10 Germany
    u"スイス",  // 11 Switzerland
    u"イタリア",  // 12 Italy
    u"オーストリア",  // 13 Austria
    u"チェコ共和国",  // 14 Czech Republic
    u"ポーランド",  // 15 Poland
    u"スロバキア",  // 16 Slovakia
    u"ハンガリー",  // 17 Hungary
    u"スロベニア",  // 18 Slovenia
    u"クロアチア",  // 19 Croatia
    u"ボスニアヘルツェゴビナ",  // 20 Bosnia and Herzegovina
    u"セルビア",  // 21 Serbia
    u"アルバニア",  // 22 Albania
    u"マケドニア",  // 23 Macedonia
    u"ギリシャ",  // 24 Greece
    u"トルコ",  // 25 Turkey
    u"ブルガリア",  // 26 Bulgaria
    u"ルーマニア",  // 27 Romania
    u"モルドバ",  // 28 Moldova
    u"ウクライナ",  // 29 Ukraine
    u"ベラルーシ",  // 30 Belarus
    u"リトアニア",  // 31 Lithuania
    u"ラトビア",  // 32 Latvia
    u"エストニア",  // 33 Estonia
    u"ロシア",  // 34 Russia
    u"フィンランド",  // 35 Finland
    u"スウェーデン",  // 36 Sweden
    u"ノルウェー",  // 37 Norway
    u"マルタ",  // 38 Malta
    u"サンマリノ",  // 39 San Marino
    u"モナコ",  // 40 Monaco
    u"アンドラ",  // 41 Andorra
    u"リヒテンシュタイン",  // 42 Liechtenstein
    u"バチカン市国",  // 43 Vatican City
    u"モンテネグロ",  // 44 Montenegro
};

constexpr Text France[] = {
    u"ブルターニュ地域圏",  // 0 Brittany
    u"バス・ノルマンディー地域圏",  // 1 Basse Normandie
    u"オート・ノルマンディー地域圏",  // 2 Haute Normandie
    u"ノール・パ・ド・カレ地域圏",  // 3 Nord-Pas de Calais
    u"ピカルディー地域圏",  // 4 Picardie
    u"イル・ド・フランス地域圏",  // 5 Ile-de-France
    u"シャンパーニュ・アルデンヌ地域圏",  // 6 Champagne-Ardenne
    u"ロレーヌ地域圏",  // 7 Lorraine
    u"アルザス地域圏",  // 8 Alsace
    u"フランシュ=コンテ地域圏",  // 9 Franche Comté
    u"ブルゴーニュ地域圏",  // 10 Burgundy
    u"サントル地域圏",  // 11 Centre
    u"ペイ・ド・ラ・ロワール地域圏",  // 12 Pays de la Loire
    u"ポワトゥー・シャラント地域圏",  // 13 Poitou-Charentes
    u"リムーザン地域圏",  // 14 Limousin
    u"オーヴェルニュ地域圏",  // 15 Auvergne
    u"ローヌ・アルプ地域圏",  // 16 Rhône-Alpes
    u"プロヴァンス・アルプ・コート・ダジュール地域圏",  // 17 Provence-Alpes-Côte d'Azur
    u"ラングドック・ルシヨン地域圏",  // 18 Languedoc-Roussillon
    u"ミディ・ピレネー地域圏",  // 19 Midi-Pyrénées
    u"アキテーヌ地域圏",  // 20 Aquitaine
    u"コルシカ島",  // 21 Corsica
};

constexpr Text Germany[] = {
    u"シュレースヴィヒ・ホルシュタイン州",  // 0 Schleswig-Holstein
    u"メクレンブルク・フォアポンメルン州",  // 1 Mecklenburg-Western Pomerania
    u"ニーダーザクセン州",  // 2 Lower Saxony
    u"ブランデンブルク州",  // 3 Brandenburg
    u"ザクセン・アンハルト州",  // 4 Saxony-Anhalt
    u"ノルトライン・ヴェストファーレン州",  // 5 North Rhine-Westphalia
    u"ヘッセン州",  // 6 Hesse
    u"テューリンゲン州",  // 7 Thuringia
    u"ザクセン州",  // 8 Saxony
    u"ラインラント・プファルツ州",  // 9 Rhineland-Palatinate
    u"ザールラント州",  // 10 Saarland
    u"バーデン・ヴュルテンベルク州",  // 11 Baden-Württemberg
    u"バイエルン州",  // 12 Bavaria
    u"ハンブルク州",  // 13 Hamburg
    u"ブレーメン州",  // 14 Bremen
    u"ベルリン州",  // 15 Berlin
};

constexpr Text Italy[] = {
    u"ヴァッレ・ダオスタ州",  // 0 Aosta Valley
    u"ピエモンテ州",  // 1 Piedmont
    u"リグーリア州",  // 2 Liguria
    u"ロンバルディア州",  // 3 Lombardy
    u"トレンティーノ・アルト・アディジェ州",  // 4 Trentino-South Tyrol
    u"フリウリ・ヴェネツィア・ジュリア州",  // 5 Friuli Venezia Giulia
    u"ヴェネト州",  // 6 Veneto
    u"エミリア・ロマーニャ州",  // 7 Emilia Romagna
    u"トスカーナ州",  // 8 Tuscany
    u"マルケ州",  // 9 Marche
    u"ウンブリア州",  // 10 Umbria
    u"ラツィオ州",  // 11 Latium
    u"アブルッツォ州",  // 12 Abruzzo
    u"モリーゼ州",  // 13 Molise
    u"カンパニア州",  // 14 Campania
    u"プーリア州",  // 15 Apulia
    u"バジリカータ州",  // 16 Basilicata
    u"カラブリア州",  // 17 Calabria
    u"シチリア州",  // 18 Sicily
    u"サルデーニャ州",  // 19 Sardinia
};

constexpr Text North[] = {
    u"合衆国",  // 0 United States of America
    u"カナダ",  // 1 Canada
    u"グリーンランド",  // 2 Greenland
    u"バミューダ",  // 3 Bermuda
};

constexpr Text Oceania[] = {
    u"マレーシア",  // 0 Malaysia
    u"インドネシア",  // 1 Indonesia
    u"フィリピン",  // 2 Philippines
    u"パプアニューギニア",  // 3 Papua New Guinea
    u"オーストラリア",  // 4 Australia
    u"ニュージーランド",  // 5 New Zealand
    u"シンガポール",  // 6 Singapore
    u"ブルネイ",  // 7 Brunei
    u"パラオ",  // 8 Palau
    u"東ティモール",  // 9 East Timor
    u"ミクロネシア連邦",  // 10 Federated States of Micronesia
    u"ソロモン諸島",  // 11 Solomon Islands
    u"マーシャル諸島",  // 12 Marshall Islands
    u"ツバル",  // 13 Tuvalu
    u"サモア",  // 14 Samoa
    u"トンガ",  // 15 Tonga
    u"フィジー",  // 16 Fiji
    u"バヌアツ",  // 17 Vanuatu
    u"ニューカレドニア",  // 18 New Caledonia
    u"北マリアナ諸島",  // 19 Northern Mariana Islands
    u"グアム",  // 20 Guam
    u"ナウル",  // 21 Nauru
    u"キリバス",  // 22 Kiribati
    u"仏領ポリネシア",  // 23 French Polynesia
};

constexpr Text South[] = {
    u"ブラジル",  // 0 Brazil
    u"ボリビア",  // 1 Bolivia
    u"パラグアイ",  // 2 Paraguay
    u"ウルグアイ",  // 3 Uruguay
    u"アルゼンチン",  // 4 Argentina
    u"チリ",  // 5 Chile
    u"エクアドル",  // 6 Ecuador
    u"コロンビア",  // 7 Colombia
    u"ベネズエラ",  // 8 Venezuela
    u"ガイアナ",  // 9 Guyana
    u"スリナム",  // 10 Suriname
    u"仏領ギアナ",  // 11 French Guiana
    u"ペルー",  // 12 Peru
    u"フォークランド諸島",  // 13 Falkland Islands
};

constexpr Text MidEast[] = {
    u"ロシア",  // 0 Russia
    u"グルジア",  // 1 Georgia
    u"アルメニア",  // 2 Armenia
    u"アゼルバイジャン",  // 3 Azerbaijan
    u"トルコ",  // 4 Turkey
    u"キプロス",  // 5 Cyprus
    u"シリア",  // 6 Syria
    u"レバノン",  // 7 Lebanon
    u"イスラエル",  // 8 Israel
    u"ヨルダン",  // 9 Jordan
    u"イラク",  // 10 Iraq
    u"クウェート",  // 11 Kuwait
    u"サウジアラビア",  // 12 Saudi Arabia
    u"カタール",  // 13 Qatar
    u"アラブ首長国連邦",  // 14 United Arab Emirates
    u"オマーン",  // 15 Oman
    u"イエメン",  // 16 Yemen
    u"イラン",  // 17 Iran
    u"トルクメニスタン",  // 18 Turkmenistan
    u"ウズベキスタン",  // 19 Uzbekistan
    u"カザフスタン",  // 20 Kazakhstan
    u"キルギス",  // 21 Kyrgyzstan
    u"タジキスタン",  // 22 Tajikistan
    u"アフガニスタン",  // 23 Afghanistan
    u"パキスタン",  // 24 Pakistan
    u"バーレーン",  // 25 Bahrain
};

constexpr Text Solar[] = {
    u"太陽",  // 0 The Sun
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
    u"ワシントン州",  // 0 Washington
    u"オレゴン州",  // 1 Oregon
    u"カリフォルニア州",  // 2 California
    u"ネバダ州",  // 3 Nevada
    u"アイダホ州",  // 4 Idaho
    u"ユタ州",  // 5 Utah
    u"アリゾナ州",  // 6 Arizona
    u"ニューメキシコ州",  // 7 New Mexico
    u"コロラド州",  // 8 Colorado
    u"ワイオミング州",  // 9 Wyoming
    u"モンタナ州",  // 10 Montana
    u"ノースダコタ州",  // 11 North Dakota
    u"サウスダコタ州",  // 12 South Dakota
    u"ネブラスカ州",  // 13 Nebraska
    u"カンザス州",  // 14 Kansas
    u"オクラホマ州",  // 15 Oklahoma
    u"ミネソタ州",  // 16 Minnesota
    u"アイオワ州",  // 17 Iowa
    u"ミズーリ州",  // 18 Missouri
    u"アーカンソー州",  // 19 Arkansas
    u"ルイジアナ州",  // 20 Louisiana
    u"ミシシッピ州",  // 21 Mississippi
    u"テネシー州",  // 22 Tennessee
    u"イリノイ州",  // 23 Illinois
    u"ウィスコンシン州",  // 24 Wisconsin
    u"ミシガン州",  // 25 Michigan
    u"インディアナ州",  // 26 Indiana
    u"ケンタッキー州",  // 27 Kentucky
    u"アラバマ州",  // 28 Alabama
    u"フロリダ州",  // 29 Florida
    u"ジョージア州",  // 30 Georgia
    u"オハイオ州",  // 31 Ohio
    u"ウェストバージニア州",  // 32 West Virginia
    u"バージニア州",  // 33 Virginia
    u"ノースカロライナ州",  // 34 North Carolina
    u"サウスカロライナ州",  // 35 South Carolina
    u"メリーランド州",  // 36 Maryland
    u"デラウェア州",  // 37 Delaware
    u"ニュージャージー州",  // 38 New Jersey
    u"ペンシルベニア州",  // 39 Pennsylvania
    u"ニューヨーク州",  // 40 New York
    u"コネチカット州",  // 41 Connecticut
    u"マサチューセッツ州",  // 42 Massachusetts
    u"バーモント州",  // 43 Vermont
    u"ニューハンプシャー州",  // 44 New Hampshire
    u"メイン州",  // 45 Maine
    u"アラスカ州",  // 46 Alaska
    u"ハワイ州",  // 47 Hawaii
    u"テキサス州",  // 48 Texas
    u"ロードアイランド州",  // 49 Rhode Island
};

constexpr Text Spain[] = {
    u"ガリシア",  // 0 Galicia
    u"アストゥリアス",  // 1 Asturias
    u"カスティリャ・レオン",  // 2 Castile-Leon
    u"カンタブリア",  // 3 Cantabria
    u"バスク地方",  // 4 Basque Country
    u"ナバラ",  // 5 Navarre
    u"ラリオハ",  // 6 La Rioja
    u"アラゴン",  // 7 Aragón
    u"カタルーニャ",  // 8 Catalonia
    u"バレアレス諸島",  // 9 Islas Baleares
    u"バレンシア地方",  // 10 Land of Valencia
    u"ムルシア",  // 11 Murcia
    u"アンダルシア",  // 12 Andalucía
    u"カスティリャ-ラ マンチャ",  // 13 Castilla La Mancha
    u"マドリード",  // 14 Madrid
    u"エストレマドゥーラ",  // 15 Extremadura
};

}  // namespace

constexpr Overlay Japanese{
    {Asia, Africa, Australia, Canada, Caribbean, Central, Europe, France, Germany,
     Italy, North, Oceania, South, MidEast, Solar, USA, Spain},
    MapNames,
};

}  // namespace TheCountries::Names
