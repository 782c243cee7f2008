// Capital names in Japanese, table by table as the Japanese filler writes them, from cell 0 up;
// the comment gives the English base's text of each cell.
#include "places/cities/capital_texts.h"

namespace TheCities::Data {
namespace {

constexpr std::u16string_view AsiaCities[] = {
    u"モスクワ市",  // 0 Moscow
    u"ウランバートル市",  // 1 Ulaanbaatar
    u"北京市",  // 2 Beijing
    u"ピョンヤン市",  // 3 Pyongyang
    u"ソウル市",  // 4 Seoul
    u"東京都",  // 5 Tokyo
    u"コロンボ市",  // 6 Colombo
    u"ハノイ市",  // 7 Hanoi
    u"ビエンチャン市",  // 8 Vientiane
    u"プノンペン市",  // 9 Phnom Penh
    u"バンコク市",  // 10 Bangkok
    u"ラングーン市",  // 11 Rangoon
    u"ダッカ市",  // 12 Dhaka
    u"ティンプー市",  // 13 Thimphu
    u"カトマンズ市",  // 14 Kathmandu
    u"ニューデリー市",  // 15 New Delhi
    u"台北市",  // 16 Taipei
    u"マレ市",  // 17 Male
};

constexpr std::u16string_view AfricaCities[] = {
    u"ラバト市",  // 0 Rabat
    u"西サハラ",  // 1 Western Sahara
    u"ヌアクショット市",  // 2 Nouakchott
    u"ダカール市",  // 3 Dakar
    u"バンジュール市",  // 4 Banjul
    u"ビサウ市",  // 5 Bissau
    u"コナクリ市",  // 6 Conakry
    u"フリータウン市",  // 7 Freetown
    u"モンロビア市",  // 8 Monrovia
    u"ヤムスクロ市",  // 9 Yamoussoukro
    u"アクラ市",  // 10 Accra
    u"ロメ市",  // 11 Lome
    u"ポルトノボ市",  // 12 Porto-Novo
    u"ワガドゥグー市",  // 13 Ouagadougou
    u"バマコ市",  // 14 Bamako
    u"アルジェ市",  // 15 Algiers
    u"チュニス市",  // 16 Tunis
    u"トリポリ市",  // 17 Tripoli
    u"ニアメ市",  // 18 Niamey
    u"アブジャ市",  // 19 Abuja
    u"ヤウンデ市",  // 20 Yaoundé
    u"ンジャメナ市",  // 21 N'Djamena
    u"カイロ市",  // 22 Cairo
    u"ハルツーム市",  // 23 Khartoum
    u"アスマラ市",  // 24 Asmara
    u"ジブチ市",  // 25 Djibouti
    u"アディスアベバ市",  // 26 Addis Ababa
    u"モガディシュ市",  // 27 Mogadishu
    u"ナイロビ市",  // 28 Nairobi
    u"キンシャサ市",  // 29 Kinshasa
    u"ブラザビル市",  // 30 Brazzaville
    u"マラボ市",  // 31 Malabo
    u"リーブルビル市",  // 32 Libreville
    u"ルアンダ市",  // 33 Luanda
    u"ウィントフック市",  // 34 Windhoek
    u"ルサカ市",  // 35 Lusaka
    u"ハボローネ市",  // 36 Gaborone
    u"プレトリア市",  // 37 Pretoria
    u"マセル市",  // 38 Maseru
    u"ハラレ市",  // 39 Harare
    u"マプト市",  // 40 Maputo
    u"アンタナナリボ市",  // 41 Antananarivo
    u"リロングウェ市",  // 42 Lilongwe
    u"ドドマ市",  // 43 Dodoma
    u"ブジュンブラ市",  // 44 Bujumbura
    u"キガリ市",  // 45 Kigali
    u"カンパラ市",  // 46 Kampala
    u"ムババーネ市",  // 47 Mbabane
    u"バンギ市",  // 48 Bangui
    u"モロニ市",  // 49 Moroni
    u"ビクトリア市",  // 50 Victoria
    u"サンドニ市",  // 51 Saint Denis
    u"ポートルイス市",  // 52 Port Louis
    u"ラスパルマス市",  // 53 Las Palmas
    u"プライア市",  // 54 Praia
};

constexpr std::u16string_view AustraliaCities[] = {
    u"パース市",  // 0 Perth
    u"アデレード市",  // 1 Adelaide
    u"ダーウィン市",  // 2 Darwin
    u"ブリスベン市",  // 3 Brisbane
    u"シドニー市",  // 4 Sydney
    u"メルボルン市",  // 5 Melbourne
    u"ホバート市",  // 6 Hobart
    u"キャンベラ市",  // 7 Canberra
};

constexpr std::u16string_view CanadaCities[] = {
    u"ホワイトホース市",  // 0 Whitehorse
    u"イエローナイフ市",  // 1 Yellowknife
    u"イカルイト市",  // 2 Iqaluit
    u"ビクトリア市",  // 3 Victoria
    u"エドモントン市",  // 4 Edmonton
    u"レジャイナ市",  // 5 Regina
    u"ウィニペグ市",  // 6 Winnipeg
    u"トロント市",  // 7 Toronto
    u"ケベック市",  // 8 Québec City
    u"セントジョンズ市",  // 9 St John's
    u"フレデリクトン市",  // 10 Fredericton
    u"ハリファックス市",  // 11 Halifax
    u"シャーロットタウン市",  // 12 Charlottetown
};

constexpr std::u16string_view CentralCities[] = {
    u"メキシコ・シティ",  // 0 Mexico City
    u"グアテマラ市",  // 1 Guatemala
    u"ベルモパン市",  // 2 Belmopan
    u"サンサルバドル市",  // 3 San Salvador
    u"テグシガルパ市",  // 4 Tegucigalpa
    u"マナグア市",  // 5 Managua
    u"サンホセ市",  // 6 San José
    u"パナマ市",  // 7 Panama City
    u"ハバナ市",  // 8 Havana
    u"キングストン市",  // 9 Kingston
    u"ポルトープランス市",  // 10 Port-au-Prince
    u"サントドミンゴ市",  // 11 Santo Domingo
    u"ナッソー市",  // 12 Nassau
};

constexpr std::u16string_view EuropeCities[] = {
    u"レイキャビク市",  // 0 Reykjavik
    u"ダブリン市",  // 1 Dublin
    u"ロンドン市",  // 2 London
    u"アムステルダム市",  // 3 Amsterdam
    u"ブリュッセル市",  // 4 Brussels
    u"ルクセンブルク市",  // 5 Luxembourg
    u"パリ市",  // 6 Paris
    u"マドリッド市",  // 7 Madrid
    u"リスボン市",  // 8 Lisbon
    u"コペンハーゲン市",  // 9 Copenhagen
    u"ベルリン市",  // 10 Berlin
    u"ベルン市",  // 11 Bern
    u"ローマ市",  // 12 Rome
    u"ウィーン市",  // 13 Vienna
    u"プラハ市",  // 14 Prague
    u"ワルシャワ市",  // 15 Warsaw
    u"ブラチスラバ市",  // 16 Bratislava
    u"ブダペスト市",  // 17 Budapest
    u"リュブリャナ市",  // 18 Ljubljana
    u"ザグレブ市",  // 19 Zagreb
    u"サラエボ市",  // 20 Sarajevo
    u"ベオグラード市",  // 21 Belgrade
    u"ティラナ市",  // 22 Tirana
    u"スコピエ市",  // 23 Skopje
    u"アテネ市",  // 24 Athens
    u"アンカラ市",  // 25 Ankara
    u"ソフィア市",  // 26 Sofia
    u"ブカレスト市",  // 27 Bucharest
    u"キシナウ市",  // 28 Chisinau
    u"キエフ市",  // 29 Kiev
    u"ミンスク市",  // 30 Minsk
    u"ビリニュス市",  // 31 Vilnius
    u"リガ市",  // 32 Riga
    u"タリン市",  // 33 Tallinn
    u"モスクワ市",  // 34 Moscow
    u"ヘルシンキ市",  // 35 Helsinki
    u"ストックホルム市",  // 36 Stockholm
    u"オスロ市",  // 37 Oslo
    u"バレッタ市",  // 38 Valletta
    u"サンマリノ市",  // 39 San Marino
    u"モナコ市",  // 40 Monaco
    u"アンドララベリャ市",  // 41 Andorra la Vella
    u"ファドゥーツ市",  // 42 Vaduz
    u"バチカン市国",  // 43 Vatican City
    u"Podgorica",  // 44 Podgorica
};

constexpr std::u16string_view FranceCities[] = {
    u"レンヌ市",  // 0 Rennes
    u"カーン市",  // 1 Caen
    u"ルーアン市",  // 2 Rouen
    u"リール市",  // 3 Lille
    u"アミアン市",  // 4 Amiens
    u"パリ市",  // 5 Paris
    u"シャロンサン・シャンパーニュ市",  // 6 Châlons-en-Champagne
    u"メス市",  // 7 Metz
    u"ストラスブール市",  // 8 Strasbourg
    u"ブザンソン市",  // 9 Besançon
    u"ディジョン市",  // 10 Dijon
    u"オルレアン市",  // 11 Orléans
    u"ナント市",  // 12 Nantes
    u"ポワティエ市",  // 13 Poitiers
    u"リモージュ市",  // 14 Limoges
    u"クレルモンフェラン市",  // 15 Clermont-Ferrand
    u"リヨン市",  // 16 Lyon
    u"マルセイユ市",  // 17 Marseille
    u"モンペリエ市",  // 18 Montpellier
    u"トゥールーズ市",  // 19 Toulouse
    u"ボルドー市",  // 20 Bordeaux
    u"アジャクシオ市",  // 21 Ajaccio
};

constexpr std::u16string_view GermanyCities[] = {
    u"キール市",  // 0 Kiel
    u"シュヴェリーン市",  // 1 Schwerin
    u"ハノーファー市",  // 2 Hannover
    u"ポツダム市",  // 3 Potsdam
    u"マクデブルク市",  // 4 Magdeburg
    u"デュッセルドルフ市",  // 5 Düsseldorf
    u"ヴィースバーデン市",  // 6 Wiesbaden
    u"エアフルト市",  // 7 Erfurt
    u"ドレスデン市",  // 8 Dresden
    u"マインツ市",  // 9 Mainz
    u"ザールブリュッケン市",  // 10 Saarbrücken
    u"シュトゥットガルト市",  // 11 Stuttgart
    u"ミュンヘン市",  // 12 Munich
    u"ハンブルク市",  // 13 Hamburg
    u"ブレーメン市",  // 14 Bremen
    u"ベルリン市",  // 15 Berlin
};

constexpr std::u16string_view ItalyCities[] = {
    u"アオスタ市",  // 0 Aosta
    u"トリノ市",  // 1 Turin
    u"ジェノヴァ市",  // 2 Genoa
    u"ミラノ市",  // 3 Milan
    u"トレント市",  // 4 Trento
    u"トリエステ市",  // 5 Trieste
    u"ヴェネツィア市",  // 6 Venezia
    u"ボローニャ市",  // 7 Bologna
    u"フィレンツェ市",  // 8 Florence
    u"アンコーナ市",  // 9 Ancona
    u"ペルージャ市",  // 10 Perugia
    u"ローマ市",  // 11 Rome
    u"ラクイラ市",  // 12 L'Aquila
    u"カンポバッソ市",  // 13 Campobasso
    u"ナポリ市",  // 14 Naples
    u"バーリ市",  // 15 Bari
    u"ポテンツァ市",  // 16 Potenza
    u"レッジョ・カラブリア市",  // 17 Reggio Calabria
    u"パレルモ市",  // 18 Palermo
    u"カリャリ市",  // 19 Cagliari
};

constexpr std::u16string_view NorthCities[] = {
    u"ワシントンD.C.",  // 0 Washington DC
    u"オタワ市",  // 1 Ottawa
    u"ヌーク市",  // 2 Nuuk
    u"ハミルトン市",  // 3 Hamilton
};

constexpr std::u16string_view OceaniaCities[] = {
    u"クアラルンプール市",  // 0 Kuala Lumpur
    u"ジャカルタ市",  // 1 Jakarta
    u"マニラ市",  // 2 Manila
    u"ポートモレスビー市",  // 3 Port Moresby
    u"キャンベラ市",  // 4 Canberra
    u"ウェリントン市",  // 5 Wellington
    u"シンガポール市",  // 6 Singapore
    u"バンダル・スリ・ブガワン市",  // 7 Bandar Seri Begawan
    u"コロール市",  // 8 Koror
    u"ディリ市",  // 9 Dili
    u"パリキール市",  // 10 Palikir
    u"ホニアラ市",  // 11 Honiara
    u"マジュロ市",  // 12 Majuro
    u"フナフティ市",  // 13 Funafuti
    u"アピア市",  // 14 Apia
    u"ヌクアロファ市",  // 15 Nuku'alofa
    u"スバ市",  // 16 Suva
    u"ポートビラ市",  // 17 Port-Vila
    u"ヌメア市",  // 18 Noumea
    u"サイパン市",  // 19 Saipan
    u"ハガトナ市（アガニャ市）",  // 20 Hagåtña
    u"ヤレン・ディストリクト",  // 21 Yaren District
    u"タラワ市",  // 22 Tarawa
    u"パペーテ市",  // 23 Papeete
};

constexpr std::u16string_view SouthCities[] = {
    u"ブラジリア市",  // 0 Brasilia
    u"ラ・パス市",  // 1 La Paz
    u"アスンシオン市",  // 2 Asuncion
    u"モンテビデオ",  // 3 Montevideo
    u"ブエノスアイレス市",  // 4 Buenos Aires
    u"サンティアゴ市",  // 5 Santiago
    u"キト市",  // 6 Quito
    u"ボゴタ市",  // 7 Bogota
    u"カラカス市",  // 8 Caracas
    u"ジョージタウン市",  // 9 Georgetown
    u"パラマリボ市",  // 10 Paramaribo
    u"カイエンヌ市",  // 11 Cayenne
    u"リマ市",  // 12 Lima
    u"スタンリー市",  // 13 Stanley
};

constexpr std::u16string_view MidEastCities[] = {
    u"モスクワ市",  // 0 Moscow
    u"トビリシ市",  // 1 Tbilisi
    u"エレバン市",  // 2 Yerevan
    u"バクー市",  // 3 Baku
    u"アンカラ市",  // 4 Ankara
    u"ニコシア市",  // 5 Nicosia
    u"ダマスカス市",  // 6 Damascus
    u"ベイルート市",  // 7 Beirut
    u"エルサレム市",  // 8 Jerusalem
    u"アンマン市",  // 9 Amman
    u"バグダッド市",  // 10 Baghdad
    u"クウェート市",  // 11 Kuwait
    u"リヤド市",  // 12 Riyadh
    u"ドーハ市",  // 13 Doha
    u"アブダビ市",  // 14 Abu Dhabi
    u"マスカット市",  // 15 Muscat
    u"サヌア市",  // 16 Sanaa
    u"テヘラン市",  // 17 Tehran
    u"アシガバート市",  // 18 Ashgabat
    u"タシケント市",  // 19 Tashkent
    u"アスタナ市",  // 20 Astana
    u"ビシュケク市",  // 21 Bishkek
    u"ドゥシャンベ市",  // 22 Dushanbe
    u"カブール市",  // 23 Kabul
    u"イスラマバード市",  // 24 Islamabad
    u"マナマ",  // 25 Manama
};

constexpr std::u16string_view USACities[] = {
    u"オリンピア市",  // 0 Olympia
    u"セーラム市",  // 1 Salem
    u"サクラメント市",  // 2 Sacramento
    u"カーソンシティー",  // 3 Carson City
    u"ボイシ市",  // 4 Boise
    u"ソールトレークシティ",  // 5 Salt Lake City
    u"フェニックス市",  // 6 Phoenix
    u"サンタフェ市",  // 7 Santa Fe
    u"デンバー市",  // 8 Denver
    u"シャイアン市",  // 9 Cheyenne
    u"ヘレナ市",  // 10 Helena
    u"ビスマーク市",  // 11 Bismarck
    u"ピア市",  // 12 Pierre
    u"リンカーン市",  // 13 Lincoln
    u"トピーカ市",  // 14 Topeka
    u"オクラホマシティー",  // 15 Oklahoma City
    u"セントポール市",  // 16 St Paul
    u"デモイン市",  // 17 Des Moines
    u"ジェファーソンシティー",  // 18 Jefferson City
    u"リトルロック市",  // 19 Little Rock
    u"バトンルージュ市",  // 20 Baton Rouge
    u"ジャクソン市",  // 21 Jackson
    u"ナッシュビル市",  // 22 Nashville
    u"スプリングフィールド市",  // 23 Springfield
    u"マディソン市",  // 24 Madison
    u"ランシング市",  // 25 Lansing
    u"インディアナポリス市",  // 26 Indianapolis
    u"フランクフォート市",  // 27 Frankfort
    u"モンゴメリー市",  // 28 Montgomery
    u"タラハシー市",  // 29 Tallahassee
    u"アトランタ市",  // 30 Atlanta
    u"コロンバス市",  // 31 Columbus
    u"チャールストン市",  // 32 Charleston
    u"リッチモンド市",  // 33 Richmond
    u"ローリー市",  // 34 Raleigh
    u"コロンビア市",  // 35 Columbia
    u"アナポリス市",  // 36 Annapolis
    u"ドーバー市",  // 37 Dover
    u"トレントン市",  // 38 Trenton
    u"ハリスバーグ市",  // 39 Harrisburg
    u"オールバニ市",  // 40 Albany
    u"ハートフォード市",  // 41 Hartford
    u"ボストン市",  // 42 Boston
    u"モントピリア市",  // 43 Montpelier
    u"コンコード市",  // 44 Concord
    u"オーガスタ市",  // 45 Augusta
    u"ジュノー市",  // 46 Juneau
    u"ホノルル市",  // 47 Honolulu
    u"オースティン市",  // 48 Austin
    u"プロビデンス市",  // 49 Providence
};

}  // namespace

constinit const LanguageCapitals Japanese{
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

}  // namespace TheCities::Data
