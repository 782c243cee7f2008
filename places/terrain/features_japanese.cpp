// Feature names in Japanese, map by map as the Japanese filler writes them; the comment gives
// the English base's text of each cell.
#include "places/terrain/feature_texts.h"

namespace TheTerrain::Data {
namespace {

constexpr std::u16string_view AfricaTerrain[] = {
    u"アトラス山脈",  // 0 Atlas Mountains
    u"シドラ湾",  // 1 Gulf of Sirte
    u"リビア砂漠",  // 2 Libyan Desert
    u"ヌビア砂漠",  // 3 Nubian Desert
    u"サハラ砂漠",  // 4 Sahara Desert
    u"サヘル",  // 5 Sahel
    u"象牙海岸",  // 6 Ivory Coast
    u"ギニア湾",  // 7 Gulf of Guinea
    u"ダナキル砂漠",  // 8 Danakil Desert
    u"エチオピア高原",  // 9 Ethiopian Plateau
    u"大地溝帯",  // 10 Great Rift Valley
    u"ビクトリア湖",  // 11 Lake Victoria
    u"タンガニーカ湖",  // 12 Lake Tanganyika
    u"ニアサ湖",  // 13 Lake Nyasa
    u"モザンビーク海峡",  // 14 Mozambique Channel
    u"ドラケンスバーグ山脈",  // 15 Drakensberg Mountains
    u"カラハリ砂漠",  // 16 Kalahari Desert
    u"ナミブ砂漠",  // 17 Namib Desert
    u"喜望峰",  // 18 Cape of Good Hope
    u"南大西洋",  // 19 South Atlantic Ocean
    u"スーダン",  // 20 Sudan
};

constexpr std::u16string_view EuropeTerrain[] = {
    u"大西洋",  // 0 Atlantic Ocean
    u"グランピアン山脈",  // 1 Grampians
    u"ケルト海",  // 2 Celtic Sea
    u"ビスケー湾",  // 3 Bay of Biscay
    u"イベリア半島",  // 4 Iberian Peninsula
    u"ジブラルタル海峡",  // 5 Strait of Gibraltar
    u"ピレネー山脈",  // 6 Pyrenees
    u"中央山塊",  // 7 Massif Central
    u"イギリス海峡",  // 8 English Channel
    u"北海",  // 9 North Sea
    u"スカンジナビア半島",  // 10 Scandinavian Peninsula
    u"ノルウェー海",  // 11 Norwegian Sea
    u"ボスニア湾",  // 12 Gulf of Bothnia
    u"ラップランド",  // 13 Lapland
    u"フィンランド湾",  // 14 Gulf of Finland
    u"バルト海",  // 15 Baltic Sea
    u"カルパチア山脈",  // 16 Carpathian Mountains
    u"アドリア海",  // 17 Adriatic Sea
    u"アペニン山脈",  // 18 Apennines
    u"バルカン半島",  // 19 Balkan Peninsula
    u"エーゲ海",  // 20 Aegean Sea
    u"地中海",  // 21 Mediterranean Sea
    u"アルプス山脈",  // 22 Alps
    u"ボヘミアの森",  // 23 Bohemian Forest
};

constexpr std::u16string_view AsiaTerrain[] = {
    u"ナガ丘陵",  // 0 Naga Hills
    u"アンダマン海",  // 1 Andaman Sea
    u"トンキン湾",  // 2 Gulf of Tongking
    u"南シナ海",  // 3 South China Sea
    u"ルソン海峡",  // 4 Luzon Strait
    u"フィリピン海",  // 5 Philippine Sea
    u"四川盆地",  // 6 Red Basin
    u"ゴビ砂漠",  // 7 Gobi Desert
    u"華北平原",  // 8 Great Plain of China
    u"黄海",  // 9 Yellow Sea
    u"東北平原",  // 10 Manchurian Plain
    u"日本海",  // 11 Sea of Japan
    u"シベリア",  // 12 Siberia
    u"サハリン",  // 13 Sakhalin
    u"オホーツク海",  // 14 Sea of Okhotsk
    u"カムチャツカ半島",  // 15 Kamchatka
    u"ベーリング海",  // 16 Bering Sea
    u"北太平洋",  // 17 North Pacific Ocean
};

constexpr std::u16string_view OceaniaTerrain[] = {
    u"タイランド（タイ）湾",  // 0 Gulf of Thailand
    u"ボルネオ島",  // 1 Borneo
    u"ジャワ海",  // 2 Java Sea
    u"セレベス海",  // 3 Celebes Sea
    u"バンダ海",  // 4 Banda Sea
    u"アラフラ海",  // 5 Arafura Sea
    u"ティモール海",  // 6 Timor Sea
    u"アーネムランド",  // 7 Arnhem Land
    u"カーペンタリア湾",  // 8 Gulf of Carpentaria
    u"ヨーク岬半島",  // 9 Cape York Peninsula
    u"キンバリー台地",  // 10 Kimberley Plateau
    u"インド洋",  // 11 Indian Ocean
    u"グレートサンディー砂漠",  // 12 Great Sandy Desert
    u"タナミ砂漠",  // 13 Tanami Desert
    u"ギブソン砂漠",  // 14 Gibson Desert
    u"マクドネル山脈",  // 15 Macdonnell Ranges
    u"グレートビクトリア砂漠",  // 16 Great Victoria Desert
    u"シンプソン砂漠",  // 17 Simpson Desert
    u"ナラボー平原",  // 18 Nullarbor Plain
    u"グレートオーストラリア湾",  // 19 Great Australian Bight
    u"バス海峡",  // 20 Bass Strait
    u"タスマン海",  // 21 Tasman Sea
    u"オーストラリアアルプス",  // 22 Australian Alps
    u"グレート・ディバイディング・レーンジ（大分水山脈）",  // 23 Great Dividing Range
    u"グレートバリアリーフ",  // 24 Great Barrier Reef
    u"コーラル・シー（珊瑚海）",  // 25 Coral Sea
    u"ビスマルク海",  // 26 Bismarck Sea
    u"南太平洋",  // 27 South Pacific Ocean
    u"サザン・アルプス",  // 28 Southern Alps
    u"カリマンタン",  // 29 Kalimantan
    u"ジャワ（島）",  // 30 Java
    u"スマトラ（島）",  // 31 Sumatra
    u"スラウェシ（島）",  // 32 Sulawesi
    u"Southern Ocean",  // 33 Southern Ocean
};

constexpr std::u16string_view MidEastTerrain[] = {
    u"バレンツ海",  // 0 Barents Sea
    u"白海",  // 1 White Sea
    u"ノヴァヤゼムリャ",  // 2 Novaya Zemlya
    u"ウラル山脈",  // 3 Ural Mountains
    u"西シベリア平原",  // 4 West Siberian Plain
    u"中央シベリア高原",  // 5 Central Siberian Plateau
    u"キルギスステップ",  // 6 Kirghiz Steppe
    u"アルタイ山脈",  // 7 Altai Mountains
    u"天山山脈",  // 8 Tian Shan
    u"タクラマカン(砂漠)",  // 9 Takla Makan
    u"崑崙(クンルン)山脈",  // 10 Kunlun Mountains
    u"チベット高原",  // 11 Plateau of Tibet
    u"ヒマラヤ山脈",  // 12 Himalayas
    u"ベンガル湾",  // 13 Bay of Bengal
    u"アラビア海",  // 14 Arabian Sea
    u"タール砂漠",  // 15 Thar Desert
    u"ヒンドゥークシュ山脈",  // 16 Hindu Kush
    u"オマーン湾",  // 17 Gulf of Oman
    u"イラン高原",  // 18 Plateau of Iran
    u"アラル海",  // 19 Aral Sea
    u"アデン湾",  // 20 Gulf of Aden
    u"ペルシャ湾",  // 21 Persian Gulf
    u"ザグロス山脈",  // 22 Zagros Mountains
    u"カスピ海",  // 23 Caspian Sea
    u"ルブアルハリ(砂漠)",  // 24 Rub' al Khali
    u"紅海",  // 25 Red Sea
    u"シリア砂漠",  // 26 Syrian Desert
    u"ナイル川",  // 27 The Nile
    u"小アジア",  // 28 Asia Minor
    u"コーカサス",  // 29 Caucasus
    u"黒海",  // 30 Black Sea
    u"アゾフ海",  // 31 Sea of Azov
    u"ボルガ川",  // 32 Volga
};

constexpr std::u16string_view NorthAmericaTerrain[] = {
    u"ブルックス山脈",  // 0 Brooks Range
    u"アラスカ山脈",  // 1 Alaska Range
    u"ボーフォート海",  // 2 Beaufort Sea
    u"アラスカ湾",  // 3 Gulf of Alaska
    u"北太平洋",  // 4 North Pacific Ocean
    u"バンクス島",  // 5 Banks Island
    u"ビクトリア島",  // 6 Victoria Island
    u"ロッキー山脈",  // 7 Rocky Mountains
    u"カリフォルニア湾",  // 8 Gulf of California
    u"ハドソン湾",  // 9 Hudson Bay
    u"グレートプレーンズ",  // 10 Great Plains
    u"バフィン湾",  // 11 Baffin Bay
    u"バフィン島",  // 12 Baffin Island
    u"デービス海峡",  // 13 Davis Strait
    u"ラブラドル海",  // 14 Labrador Sea
    u"北大西洋",  // 15 North Atlantic Ocean
    u"アパラチア山脈",  // 16 Appalachian Mountains
    u"五大湖",  // 17 Great Lakes
    u"カナダ楯状(たてじよう)地",  // 18 Canadian Shield
    u"ウィニペグ湖",  // 19 Lake Winnipeg
};

constexpr std::u16string_view SouthAmericaTerrain[] = {
    u"シエラ･マドレ",  // 0 Sierra Madre
    u"カンペチェ湾",  // 1 Gulf of Campeche
    u"ユカタン半島",  // 2 Yucatan
    u"メキシコ湾",  // 3 Gulf of Mexico
    u"北大西洋",  // 4 North Atlantic Ocean
    u"太平洋",  // 5 Pacific Ocean
    u"リャノ",  // 6 Llanos
    u"ギアナ高地",  // 7 Guiana Highlands
    u"アンデス山脈",  // 8 Andes Mountains
    u"アタカマ砂漠",  // 9 Atacama Desert
    u"マト･グロッソ",  // 10 Mato Grosso
    u"ブラジル高原",  // 11 Brazilian Highlands
    u"グランチャコ",  // 12 Gran Chaco
    u"パンパ",  // 13 Pampas
    u"南大西洋",  // 14 South Atlantic Ocean
    u"パタゴニア",  // 15 Patagonia
    u"南太平洋",  // 16 South Pacific Ocean
    u"ニカラグア湖",  // 17 Lake Nicaragua
    u"アマゾン盆地",  // 18 Amazon Basin
    u"カリブ海",  // 19 Caribbean Sea
    u"ガラパゴス諸島",  // 20 Galapagos Islands
    u"パナマ運河",  // 21 Panama Canal
};

}  // namespace

constinit const LanguageFeatures Japanese{
    {0, AfricaTerrain},
    {0, EuropeTerrain},
    {0, AsiaTerrain},
    {0, OceaniaTerrain},
    {0, MidEastTerrain},
    {0, NorthAmericaTerrain},
    {0, SouthAmericaTerrain},
};

}  // namespace TheTerrain::Data
