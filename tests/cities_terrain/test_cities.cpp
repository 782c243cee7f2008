// Capital tables: the English base, the eleven overlays, the shared provincial
// capitals, the dot flags and the label text with its bullet.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "places/the_cities.h"
#include "tests/cities_terrain/switching.h"

using namespace test_switching;

namespace {

// These are the map codes TheCities accepts. Codes missing from the sequence, such as 2, 9 and 17
// to 23, name no table.
enum Map {
  North = 0,
  Central = 1,
  South = 3,
  Europe = 4,
  Africa = 5,
  MidEast = 6,
  Asia = 7,
  Oceania = 8,
  Canada = 10,
  USA = 11,
  France = 12,
  Germany = 13,
  Italy = 14,
  Australia = 15,
  Spain = 16,
  China = 24,
  Norway = 25,
  Switzerland = 26,
  Japan = 27
};

// The fourteen tables that change with the language, in the order the fillers write them.
constexpr std::array<int, 14> kLanguageMaps = {Asia,    Africa, Australia, Canada, Central,
                                               Europe,  France, Germany,   Italy,  North,
                                               Oceania, South,  MidEast,   USA};
// Tests expect these five tables to equal the English base in every language, except the Spain
// table under Chinese.
constexpr std::array<int, 5> kSharedMaps = {Spain, China, Norway, Switzerland, Japan};
// Lists all nineteen tables. This order fixes the layout of a Snapshot, and CitiesIn finds a table
// by its position here.
constexpr std::array<int, 19> kAllMaps = {
    North,  Central, South, Europe,    Africa, MidEast, Asia,   Oceania,     Canada, USA,
    France, Germany, Italy, Australia, Spain,  China,   Norway, Switzerland, Japan};

// Dereferences the result of CitiesOfMap without checking it, so it may only be called with a code
// that has a table, for example one from kAllMaps.
const std::vector<QString>& Cities(int map) { return *TheCities::CitiesOfMap(map); }
// Has the same rule as Cities: the code must name a table, or the null pointer is dereferenced.
const std::vector<int>& Dots(int map) { return *TheCities::DotsOfMap(map); }
// The test literals are UTF-8, and this decodes them so that accented, Japanese, Chinese and
// Cyrillic texts compare equal to the QStrings in the tables.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Holds copies of every table's names and dot flags, in kAllMaps order.
struct Snapshot {
  std::vector<std::vector<QString>> cities;
  std::vector<std::vector<int>> dots;
  // The defaulted comparison compares both vectors element by element, so two snapshots are equal
  // only when every name and every flag of all nineteen tables match.
  bool operator==(const Snapshot&) const = default;
};

// Copies the current contents, so a snapshot stays fixed while later switches rewrite the static
// tables.
Snapshot Take() {
  Snapshot s;
  for (int map : kAllMaps) {
    s.cities.push_back(Cities(map));
    s.dots.push_back(Dots(map));
  }
  return s;
}

// Turns the map code into its position in kAllMaps and returns that copy; for example, Europe is
// at position 3, so s.cities[3] is returned. The map must be one of kAllMaps.
const std::vector<QString>& CitiesIn(const Snapshot& s, int map) {
  return s.cities[std::find(kAllMaps.begin(), kAllMaps.end(), map) - kAllMaps.begin()];
}

// The tables are static state that every test shares, so each test starts by recreating them.
class Capitals : public ::testing::Test {
 protected:
  // Recreates all capital and terrain tables before each test, so a test never sees what an
  // earlier test switched to or cleared.
  void SetUp() override { CreateTables(); }
};

// After CreateArrays, every table already has its final number of cells, all of them empty names
// with flag 0. The fillers then only write into existing cells.
TEST_F(Capitals, TablesAreCreatedEmptyAtTheirFinalSize) {
  struct Row {
    int map;
    std::size_t cells;
  };
  // Gives the cell count of each table; together they make 434 cells. That total is matched by the
  // dot counts checked further down: 432 counted flags plus the two cells left out.
  const Row rows[] = {{North, 4},    {Central, 14}, {South, 14},       {Europe, 45},   {Africa, 55},
                      {MidEast, 27}, {Asia, 18},    {Oceania, 24},     {Canada, 13},   {USA, 50},
                      {France, 22},  {Germany, 16}, {Italy, 20},       {Australia, 8}, {Spain, 16},
                      {China, 34},   {Norway, 19},  {Switzerland, 26}, {Japan, 9}};
  for (const Row& row : rows) {
    // Adds the map code to any failure message inside this loop.
    SCOPED_TRACE(row.map);
    // Uses ASSERT so that a table shorter than expected stops the test before the loop below
    // indexes past its end.
    ASSERT_EQ(Cities(row.map).size(), row.cells);
    ASSERT_EQ(Dots(row.map).size(), row.cells);
    for (std::size_t i = 0; i < row.cells; ++i) {
      EXPECT_TRUE(Cities(row.map)[i].isEmpty());
      EXPECT_EQ(Dots(row.map)[i], 0);
    }
  }
  // Samples codes below the Map values, in the gaps between them and past the last one. None of
  // them may yield a table.
  for (int other : {-1, 2, 9, 17, 20, 23, 28, 29, 31})
    EXPECT_EQ(TheCities::CitiesOfMap(other), nullptr) << other;
}

// After the English base, 433 of the 434 cells hold a name. Only MidEast cell 26 stays empty.
TEST_F(Capitals, EnglishBaseWritesEveryCellButTheSpareMiddleEastOne) {
  SwitchTo(English);
  for (int map : kAllMaps)
    for (std::size_t i = 0; i < Cities(map).size(); ++i)
      EXPECT_EQ(Cities(map)[i].isEmpty(), map == MidEast && i == 26) << map << " " << i;
}

// Gives one expected text: the language to switch to, the table, the index in that table, and the
// text as UTF-8.
struct Cell {
  int language;
  int map;
  int index;
  const char* text;
};

// First and last cell of every table, and the texts that look like slips but are the
// program's own spellings.
const Cell kEnglish[] = {
    {English, North, 0, "Washington DC"},
    {English, North, 3, "Hamilton"},
    {English, Central, 0, "Mexico City"},
    {English, Central, 13, "Cayman Islands"},
    {English, Central, 10, "Port-au-Prince"},
    {English, South, 0, "Brasilia"},
    {English, South, 13, "Stanley"},
    {English, Europe, 0, "Reykjavik"},
    {English, Europe, 44, "Podgorica"},
    {English, Africa, 0, "Rabat"},
    {English, Africa, 54, "Praia"},
    {English, Africa, 21, "N'Djamena"},
    {English, Africa, 11, "Lome"},
    {English, Africa, 51, "Saint Denis"},
    {English, MidEast, 0, "Moscow"},
    {English, MidEast, 25, "Manama"},
    {English, MidEast, 1, "Tbilisi"},
    {English, Asia, 0, "Moscow"},
    {English, Asia, 17, "Male"},
    {English, Oceania, 0, "Kuala Lumpur"},
    {English, Oceania, 23, "Papeete"},
    {English, Oceania, 20, "Hagåtña"},
    {English, Oceania, 15, "Nuku'alofa"},
    {English, Canada, 0, "Whitehorse"},
    {English, Canada, 12, "Charlottetown"},
    {English, Canada, 8, "Québec City"},
    {English, Canada, 9, "St John's"},
    {English, USA, 0, "Olympia"},
    {English, USA, 49, "Providence"},
    {English, USA, 16, "St Paul"},
    {English, France, 0, "Rennes"},
    {English, France, 21, "Ajaccio"},
    {English, France, 13, "Poitiers"},
    {English, France, 6, "Châlons-en-Champagne"},
    {English, Germany, 0, "Kiel"},
    {English, Germany, 15, "Berlin"},
    {English, Italy, 0, "Aosta"},
    {English, Italy, 19, "Cagliari"},
    {English, Italy, 6, "Venezia"},
    {English, Italy, 17, "Reggio Calabria"},
    {English, Italy, 12, "L'Aquila"},
    {English, Australia, 0, "Perth"},
    {English, Australia, 7, "Canberra"},
    {English, Spain, 0, "Santiago de Compostela"},
    {English, Spain, 15, "Merida"},
    {English, Spain, 4, "Gasteiz"},
    {English, China, 0, "Urumqi"},
    {English, China, 33, "Macau"},
    {English, China, 9, "Xian"},
    {English, Norway, 0, "Vadsø"},
    {English, Norway, 18, "Longyearbyen"},
    {English, Norway, 5, "Hamar"},
    {English, Norway, 8, "Tønsberg"},
    {English, Norway, 11, "Leikanger"},
    {English, Switzerland, 0, "Genève"},
    {English, Switzerland, 25, "Appenzell"},
    {English, Switzerland, 18, "Schwyz"},
    {English, Switzerland, 23, "St. Gallen"},
    {English, Japan, 0, "Sapporo"},
    {English, Japan, 8, "Naha"},
};

// Cells of every overlay, the program's own texts among them.
const Cell kOverlays[] = {
    {French, Asia, 2, "Pékin"},
    {French, Africa, 1, "Sahara Occidental"},
    {French, Africa, 22, "Le Caire"},
    {French, Africa, 37, "Prétoria"},
    {French, Europe, 2, "Londres"},
    {French, Italy, 17, "Reggio de Calabre"},
    {French, Europe, 15, "Varsovie"},
    {French, Europe, 11, "Berne"},
    {French, Europe, 39, "Saint-Marin"},
    {French, Europe, 41, "Andorre-la-Vieille"},
    {French, Europe, 43, "Vatican"},
    {French, Europe, 34, "Moscou"},
    {French, Europe, 5, "Luxembourg"},
    {French, Europe, 12, "Rome"},
    {French, MidEast, 0, "Moscou"},
    {French, MidEast, 11, "Koweït"},
    {French, MidEast, 16, "Sanaa"},
    {French, MidEast, 1, "Tbilissi"},
    {French, Asia, 0, "Moscou"},
    {French, Italy, 12, "l'Aquila"},
    {French, Italy, 6, "Venise"},
    {French, Italy, 11, "Rome"},
    {French, Germany, 2, "Hanovre"},
    {French, Germany, 13, "Hambourg"},
    {French, Germany, 12, "Munich"},
    {French, Oceania, 6, "Singapour"},
    {French, Oceania, 21, "Yaren District"},
    {French, Canada, 8, "Québec City"},
    {French, Central, 7, "Panama City"},
    {French, Central, 10, "Port-au-Prince"},
    {French, France, 13, "Poitiers"},
    {French, France, 5, "Paris"},
    {French, USA, 16, "St Paul"},
    {French, Australia, 7, "Canberra"},
    {French, North, 2, "Nuuk"},
    {French, South, 5, "Santiago"},
    {French, China, 26, "Beijing"},
    {French, Switzerland, 5, "Bern"},

    {German, Asia, 0, "Moscow"},
    {German, Asia, 2, "Beijing"},
    {German, Europe, 34, "Moskau"},
    {German, MidEast, 0, "Moskau"},
    {German, Europe, 12, "Rom"},
    {German, Italy, 11, "Roma"},
    {German, Italy, 1, "Torino"},
    {German, Italy, 12, "l'Aquila"},
    {German, Italy, 6, "Venezia"},
    {German, Germany, 12, "München"},
    {German, Europe, 43, "Vatikanstadt"},
    {German, Oceania, 21, "Yaren"},
    {German, South, 5, "Santiago de Chile"},
    {German, MidEast, 1, "Tiflis"},
    {German, Europe, 31, "Wilna"},
    {German, MidEast, 16, "Sanaa"},
    {German, Europe, 13, "Wien"},
    {German, Europe, 15, "Warschau"},
    {German, Africa, 22, "Kairo"},
    {German, Central, 0, "Mexiko-Stadt"},
    {German, Europe, 5, "Luxembourg"},
    {German, Oceania, 6, "Singapore"},
    {German, Africa, 25, "Djibouti"},
    {German, Africa, 1, "Western Sahara"},
    {German, Canada, 8, "Québec City"},
    {German, France, 13, "Poitiers"},
    {German, Europe, 11, "Bern"},
    {German, USA, 0, "Olympia"},
    {German, Australia, 1, "Adelaide"},
    {German, North, 0, "Washington DC"},

    {Italian, Germany, 12, "Monaco"},
    {Italian, Europe, 40, "Monaco"},
    {Italian, Asia, 15, "Nuova Deli"},
    {Italian, Europe, 18, "Lubiana"},
    {Italian, South, 7, "Bogotà"},
    {Italian, Africa, 12, "Porto Novo"},
    {Italian, Africa, 1, "Sahara occidentale"},
    {Italian, Italy, 12, "l'Aquila"},
    {Italian, Central, 0, "Città del Messico"},
    {Italian, Europe, 43, "Città del Vaticano"},
    {Italian, Europe, 5, "Lussemburgo"},
    {Italian, France, 5, "Parigi"},
    {Italian, France, 8, "Strasburgo"},
    {Italian, France, 16, "Lione"},
    {Italian, France, 17, "Marsiglia"},
    {Italian, France, 19, "Tolosa"},
    {Italian, Germany, 8, "Dresda"},
    {Italian, Germany, 11, "Stoccarda"},
    {Italian, Germany, 13, "Amburgo"},
    {Italian, Germany, 14, "Brema"},
    {Italian, Germany, 15, "Berlino"},
    {Italian, Europe, 10, "Berlino"},
    {Italian, Asia, 0, "Mosca"},
    {Italian, MidEast, 0, "Mosca"},
    {Italian, Asia, 2, "Pechino"},
    {Italian, Europe, 11, "Berna"},
    {Italian, Europe, 2, "Londra"},
    {Italian, Europe, 15, "Varsavia"},
    {Italian, MidEast, 6, "Damasco"},
    {Italian, Europe, 36, "Stoccolma"},
    {Italian, Italy, 6, "Venezia"},
    {Italian, Africa, 22, "Cairo"},
    {Italian, Oceania, 6, "Singapore"},
    {Italian, Canada, 0, "Whitehorse"},
    {Italian, USA, 49, "Providence"},
    {Italian, Australia, 4, "Sydney"},
    {Italian, North, 1, "Ottawa"},

    {Spanish, Australia, 1, "Adelaida"},
    {Spanish, Canada, 8, "Ciudad de Quebec"},
    {Spanish, Canada, 9, "San Juan de Terranova"},
    {Spanish, North, 0, "Washington, DC"},
    {Spanish, USA, 16, "Saint Paul"},
    {Spanish, USA, 26, "Indianápolis"},
    {Spanish, Africa, 37, "Tshwane"},
    {Spanish, France, 13, "Poitiers"},
    {Spanish, Africa, 1, "Sahara Occidental"},
    {Spanish, Oceania, 20, "Agaña"},
    {Spanish, Italy, 12, "l'Aquila"},
    {Spanish, Germany, 7, "Érfurt"},
    {Spanish, Central, 10, "Puerto Príncipe"},
    {Spanish, Europe, 2, "Londres"},
    {Spanish, Africa, 22, "El Cairo"},
    {Spanish, Germany, 12, "Múnich"},
    {Spanish, Central, 8, "La Habana"},
    {Spanish, Asia, 0, "Moscú"},
    {Spanish, Europe, 34, "Moscú"},
    {Spanish, MidEast, 0, "Moscú"},
    {Spanish, Europe, 6, "París"},
    {Spanish, France, 5, "París"},
    {Spanish, Europe, 10, "Berlín"},
    {Spanish, Germany, 15, "Berlín"},
    {Spanish, Europe, 12, "Roma"},
    {Spanish, Italy, 11, "Roma"},
    {Spanish, Asia, 2, "Pekín"},
    {Spanish, Asia, 5, "Tokio"},
    {Spanish, Europe, 11, "Berna"},
    {Spanish, Europe, 7, "Madrid"},
    {Spanish, MidEast, 25, "Manama"},
    {Spanish, South, 0, "Brasilia"},
    {Spanish, Oceania, 0, "Kuala Lumpur"},
    {Spanish, Japan, 2, "Tokyo"},
    {Spanish, Spain, 14, "Madrid"},

    {Japanese, Asia, 0, "モスクワ市"},
    {Japanese, Asia, 2, "北京市"},
    {Japanese, Asia, 5, "東京都"},
    {Japanese, Asia, 16, "台北市"},
    {Japanese, Africa, 1, "西サハラ"},
    {Japanese, Africa, 43, "ドドマ市"},
    {Japanese, Italy, 17, "レッジョ・カラブリア市"},
    {Japanese, Africa, 53, "ラスパルマス市"},
    {Japanese, Africa, 22, "カイロ市"},
    {Japanese, Africa, 50, "ビクトリア市"},
    {Japanese, Canada, 3, "ビクトリア市"},
    {Japanese, Central, 0, "メキシコ・シティ"},
    {Japanese, Europe, 2, "ロンドン市"},
    {Japanese, Europe, 7, "マドリッド市"},
    {Japanese, Europe, 11, "ベルン市"},
    {Japanese, Europe, 37, "オスロ市"},
    {Japanese, Europe, 43, "バチカン市国"},
    {Japanese, Europe, 44, "Podgorica"},
    {Japanese, Europe, 6, "パリ市"},
    {Japanese, Europe, 10, "ベルリン市"},
    {Japanese, Europe, 12, "ローマ市"},
    {Japanese, Europe, 25, "アンカラ市"},
    {Japanese, Europe, 34, "モスクワ市"},
    {Japanese, MidEast, 25, "マナマ"},
    {Japanese, MidEast, 0, "モスクワ市"},
    {Japanese, MidEast, 4, "アンカラ市"},
    {Japanese, North, 0, "ワシントンD.C."},
    {Japanese, North, 3, "ハミルトン市"},
    {Japanese, Oceania, 20, "ハガトナ市（アガニャ市）"},
    {Japanese, Oceania, 21, "ヤレン・ディストリクト"},
    {Japanese, Oceania, 7, "バンダル・スリ・ブガワン市"},
    {Japanese, Oceania, 4, "キャンベラ市"},
    {Japanese, South, 3, "モンテビデオ"},
    {Japanese, South, 1, "ラ・パス市"},
    {Japanese, USA, 0, "オリンピア市"},
    {Japanese, USA, 3, "カーソンシティー"},
    {Japanese, USA, 5, "ソールトレークシティ"},
    {Japanese, USA, 15, "オクラホマシティー"},
    {Japanese, USA, 18, "ジェファーソンシティー"},
    {Japanese, France, 5, "パリ市"},
    {Japanese, France, 6, "シャロンサン・シャンパーニュ市"},
    {Japanese, Germany, 15, "ベルリン市"},
    {Japanese, Italy, 11, "ローマ市"},
    {Japanese, Australia, 7, "キャンベラ市"},
    {Japanese, Japan, 2, "Tokyo"},
    {Japanese, China, 26, "Beijing"},

    {Chinese, Australia, 4, "悉尼"},
    {Chinese, Australia, 7, "堪培拉"},
    {Chinese, Canada, 0, "怀特霍斯"},
    {Chinese, Canada, 1, "耶洛奈夫"},
    {Chinese, Canada, 3, "维多利亚"},
    {Chinese, Canada, 10, "弗雷德里顿"},
    {Chinese, Central, 10, "太子港"},
    {Chinese, Germany, 8, "德累斯顿"},
    {Chinese, Germany, 15, "柏林"},
    {Chinese, Italy, 18, "巴勒莫"},
    {Chinese, Italy, 11, "罗马"},
    {Chinese, USA, 5, "盐湖城"},
    {Chinese, USA, 29, "塔拉哈西"},
    {Chinese, USA, 38, "特伦顿"},
    {Chinese, Asia, 0, "莫斯科"},
    {Chinese, Asia, 2, "北京"},
    {Chinese, Asia, 5, "东京"},
    {Chinese, Asia, 16, "台北"},
    {Chinese, Europe, 2, "伦敦"},
    {Chinese, Europe, 6, "巴黎"},
    {Chinese, Europe, 7, "马德里"},
    {Chinese, Europe, 10, "柏林"},
    {Chinese, Europe, 11, "伯恩"},
    {Chinese, Europe, 12, "罗马"},
    {Chinese, Europe, 25, "安卡拉"},
    {Chinese, Europe, 34, "莫斯科"},
    {Chinese, Europe, 37, "奥斯陆"},
    {Chinese, Europe, 41, "安道尔城"},
    {Chinese, Europe, 44, "Podgorica"},
    {Chinese, France, 5, "巴黎"},
    {Chinese, France, 6, "夏隆森-香槟"},
    {Chinese, North, 0, "华盛顿特区"},
    {Chinese, Africa, 1, "西撒哈拉"},
    {Chinese, Africa, 22, "开罗"},
    {Chinese, Africa, 50, "维多利亚"},
    {Chinese, MidEast, 0, "莫斯科"},
    {Chinese, MidEast, 4, "安卡拉"},
    {Chinese, Oceania, 4, "堪培拉"},
    {Chinese, China, 26, "Beijing"},
    {Chinese, China, 18, "Taipei"},
    {Chinese, Japan, 2, "Tokyo"},
    {Chinese, Switzerland, 5, "Bern"},
    {Chinese, Norway, 6, "Oslo"},

    {Russian, Asia, 0, "Москва"},
    {Russian, Asia, 2, "Пекин"},
    {Russian, Europe, 2, "Лондон"},
    {Russian, Europe, 25, "Анкара"},
    {Russian, Europe, 34, "Москва"},
    {Russian, MidEast, 0, "Москва"},
    {Russian, MidEast, 4, "Анкара"},
    {Russian, MidEast, 10, "Багдад"},
    {Russian, Australia, 7, "Канберра"},
    {Russian, Oceania, 4, "Канберра"},
    {Russian, North, 0, "Вашингтон"},
    {Russian, USA, 5, "Солт-Лейк-Сити"},
    {Russian, USA, 32, "Чарльстон"},
    {Russian, Central, 10, "Порт-о-Пренс"},
    {Russian, Germany, 0, "Киль"},
    {Russian, Germany, 13, "Гамбург"},
    {Russian, Germany, 12, "Munich"},
    {Russian, Canada, 8, "Québec City"},
    {Russian, France, 13, "Poitiers"},
    {Russian, Italy, 8, "Florence"},
    {Russian, Italy, 14, "Naples"},
    {Russian, Norway, 0, "Vadsø"},

    {Danish, Africa, 9, "Yamoussoukro"},
    {Danish, Central, 10, "Port-au-Prince"},
    {Danish, Asia, 0, "Moskva"},
    {Danish, Asia, 12, "Dacca"},
    {Danish, Asia, 13, "Thimbu"},
    {Danish, Africa, 1, "Vest Sahara"},
    {Danish, Africa, 13, "Ouagadougou"},
    {Danish, Europe, 4, "Bruxelles"},
    {Danish, Europe, 14, "Prag"},
    {Danish, Europe, 43, "Vatikanet"},
    {Danish, Europe, 35, "Helsingfors"},
    {Danish, Europe, 12, "Rom"},
    {Danish, Germany, 13, "Hamborg"},
    {Danish, Italy, 6, "Venedig"},
    {Danish, Italy, 11, "Rom"},
    {Danish, Italy, 14, "Neapel"},
    {Danish, Oceania, 15, "Nukualofa"},
    {Danish, Oceania, 20, "Agaña"},
    {Danish, MidEast, 14, "Abu Dhabi"},
    {Danish, MidEast, 15, "Mascate"},
    {Danish, MidEast, 18, "Ashabad"},
    {Danish, USA, 11, "Bismarck"},
    {Danish, France, 6, "Châlons-en-Champagne"},
    {Danish, Canada, 8, "Québec City"},
    {Danish, Australia, 2, "Darwin"},
    {Danish, North, 2, "Nuuk"},
    {Danish, South, 7, "Bogota"},

    {Dutch, Africa, 53, "Las Palmas"},
    {Dutch, Europe, 10, "Berlijn"},
    {Dutch, Germany, 15, "Berlijn"},
    {Dutch, Asia, 5, "Tokio"},
    {Dutch, Japan, 2, "Tokyo"},
    {Dutch, North, 3, "Hamilton"},
    {Dutch, Europe, 41, "Andorra la Vella"},
    {Dutch, Europe, 29, "Kiev"},
    {Italian, Italy, 17, "Reggio Calabria"},
    {Chinese, Italy, 17, "雷焦卡拉布里亚"},
    {Dutch, France, 6, "Châlons-en-Champagne"},
    {Dutch, Oceania, 2, "Manilla"},
    {Dutch, Oceania, 23, "Papeete"},
    {Dutch, MidEast, 7, "Beiroet"},
    {Dutch, USA, 11, "Bismarck"},
    {Dutch, USA, 43, "Montpelier"},
    {Dutch, Italy, 6, "Venetie"},
    {Dutch, Central, 0, "Mexico-Stad"},
    {Dutch, Central, 10, "Port-au-Prince"},
    {Dutch, Canada, 8, "Québec City"},
    {Dutch, Australia, 3, "Brisbane"},
    {Dutch, South, 11, "Cayenne"},
    {Dutch, Germany, 12, "München"},
    {Dutch, Asia, 0, "Moskou"},

    {Norwegian, North, 2, "Godthåb (Nuuk)"},
    {Norwegian, Europe, 35, "Helsingfors"},
    {Norwegian, Europe, 27, "Bucuresti"},
    {Norwegian, MidEast, 1, "Tbilisi"},
    {Norwegian, MidEast, 25, "Manama"},
    {Norwegian, MidEast, 18, "Asjkhabad"},
    {Norwegian, Africa, 1, "Vest-Sahara"},
    {Norwegian, Asia, 0, "Moskva"},
    {Norwegian, Europe, 34, "Moskva"},
    {Norwegian, MidEast, 0, "Moskva"},
    {Norwegian, Europe, 12, "Roma"},
    {Norwegian, Italy, 11, "Roma"},
    {Norwegian, Europe, 37, "Oslo"},
    {Norwegian, Norway, 6, "Oslo"},
    {Norwegian, Central, 0, "Mexico City"},
    {Norwegian, Germany, 12, "München"},
    {Norwegian, Central, 10, "Port-au-Prince"},
    {Norwegian, Oceania, 20, "Hagåtña"},
    {Norwegian, Canada, 8, "Québec City"},
    {Norwegian, France, 13, "Poitiers"},
    {Norwegian, USA, 47, "Honolulu"},
    {Norwegian, Australia, 6, "Hobart"},
    {Norwegian, South, 12, "Lima"},

    {Swedish, Asia, 0, "Moskva"},
    {Swedish, Asia, 1, "Ulan Bator"},
    {Swedish, Asia, 12, "Dacca"},
    {Swedish, Asia, 14, "Katmandu"},
    {Swedish, Asia, 17, "Malé"},
    {Swedish, Africa, 11, "Lomé"},
    {Swedish, Africa, 22, "Kairo"},
    {Swedish, Africa, 26, "Addis Abeba"},
    {Swedish, Africa, 51, "Saint-Denis"},
    {Swedish, Africa, 53, "Las Palmas de Gran Canaria"},
    {Swedish, Canada, 8, "Quebec"},
    {Swedish, Central, 1, "Guatemala City"},
    {Swedish, Central, 8, "Havanna"},
    {Swedish, Europe, 4, "Bryssel"},
    {Swedish, Europe, 5, "Luxemburg"},
    {Swedish, Europe, 8, "Lissabon"},
    {Swedish, Europe, 9, "Köpenhamn"},
    {Swedish, Europe, 12, "Rom"},
    {Swedish, Europe, 13, "Wien"},
    {Swedish, Europe, 14, "Prag"},
    {Swedish, Europe, 15, "Warszawa"},
    {Swedish, Europe, 21, "Belgrad"},
    {Swedish, Europe, 24, "Aten"},
    {Swedish, Europe, 27, "Bukarest"},
    {Swedish, Europe, 28, "Chişinău"},
    {Swedish, Europe, 34, "Moskva"},
    {Swedish, Europe, 35, "Helsingfors"},
    {Swedish, Europe, 43, "Vatikanen"},
    {Swedish, MidEast, 0, "Moscow"},
    {Swedish, Italy, 11, "Rome"},
    {Swedish, Central, 0, "Mexico City"},
    {Swedish, Central, 10, "Port-au-Prince"},
    {Swedish, North, 0, "Washington DC"},
    {Swedish, Oceania, 21, "Yaren District"},
    {Swedish, Canada, 9, "St John's"},
    {Swedish, France, 13, "Poitiers"},
    {Swedish, Spain, 4, "Gasteiz"},
    {Swedish, Spain, 14, "Madrid"},
    {Swedish, Germany, 12, "Munich"},
    {Swedish, USA, 0, "Olympia"},
    {Swedish, Australia, 0, "Perth"},
    {Swedish, South, 0, "Brasilia"},
};

// Switches before every row, so rows of different languages may be mixed in any order. The Italian
// and Chinese Italy rows that sit inside the Dutch block are one example. Because each switch
// starts again from the English base, a row never sees text left by the row before it.
void ExpectCells(const Cell* begin, const Cell* end) {
  for (const Cell* c = begin; c != end; ++c) {
    SwitchTo(c->language);
    EXPECT_EQ(Cities(c->map)[c->index], U(c->text))
        << "language " << c->language << ", map " << c->map << ", place " << c->index;
  }
}

// The English base is checked on its own, since every overlay starts from it.
TEST_F(Capitals, EnglishBaseHoldsTheProgramsOwnSpellings) {
  ExpectCells(std::begin(kEnglish), std::end(kEnglish));
}

// Each overlay row is checked after a switch to its own language.
TEST_F(Capitals, EveryOverlayWritesItsOwnTexts) {
  ExpectCells(std::begin(kOverlays), std::end(kOverlays));
}

// How many cells of each of the fourteen tables a language changes, in the order
// of kLanguageMaps; every other cell shows the English base's text.
TEST_F(Capitals, EachLanguageChangesExactlyItsOwnCells) {
  // Holds, for one language, how many cells of each of the fourteen tables it changes, in
  // kLanguageMaps order.
  struct Row {
    int language;
    std::array<int, 14> changed;
  };
  // The English row's empty braces make all fourteen counts zero. Japanese and Chinese change
  // every cell but three: Central cell 13 (Cayman Islands), Europe cell 44 (Podgorica) and the
  // empty MidEast cell 26. So Central gives 13 of 14, Europe 44 of 45 and MidEast 26 of 27.
  // Russian also changes Europe cell 44, so its Europe count is 45.
  const Row rows[] = {
      {English, {}},
      {French, {7, 7, 0, 0, 2, 14, 0, 4, 6, 0, 1, 0, 11, 0}},
      {German, {0, 7, 0, 0, 3, 14, 0, 1, 7, 0, 1, 1, 11, 0}},
      {Italian, {4, 6, 0, 0, 1, 19, 5, 6, 7, 0, 0, 2, 4, 0}},
      {Japanese, {18, 55, 8, 13, 13, 44, 22, 16, 20, 4, 24, 14, 26, 50}},
      {Danish, {4, 4, 0, 0, 0, 13, 0, 2, 7, 0, 2, 0, 6, 0}},
      {Dutch, {3, 1, 0, 0, 1, 15, 2, 3, 5, 0, 1, 0, 3, 0}},
      {Spanish, {7, 14, 1, 2, 6, 25, 8, 8, 11, 1, 5, 4, 13, 2}},
      {Norwegian, {4, 4, 0, 0, 0, 13, 0, 1, 6, 1, 0, 0, 6, 0}},
      {Chinese, {18, 55, 8, 13, 13, 44, 22, 16, 20, 4, 24, 14, 26, 50}},
      {Russian, {18, 55, 8, 0, 13, 45, 0, 2, 0, 4, 24, 14, 26, 50}},
      {Swedish, {5, 5, 0, 1, 2, 15, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // The English tables are captured once, and every language is measured against this one copy.
  SwitchTo(English);
  const Snapshot english = Take();
  for (const Row& row : rows) {
    SwitchTo(row.language);
    for (std::size_t t = 0; t < kLanguageMaps.size(); ++t) {
      const int map = kLanguageMaps[t];
      int changed = 0;
      const std::vector<QString>& before = CitiesIn(english, map);
      // Counts a cell only when its text differs from the English text. An overlay that writes the
      // English spelling again, like Spanish MidEast cell 25 "Manama", therefore adds nothing.
      for (std::size_t i = 0; i < Cities(map).size(); ++i) changed += Cities(map)[i] != before[i];
      EXPECT_EQ(changed, row.changed[t]) << "language " << row.language << ", map " << map;
    }
  }
}

// Central cell 13 and the empty MidEast cell 26 must come through all twelve switches unchanged.
TEST_F(Capitals, CellsNoOverlayWritesKeepTheEnglishBase) {
  for (int language = English; language <= Swedish; ++language) {
    SwitchTo(language);
    EXPECT_EQ(Cities(Central)[13], U("Cayman Islands")) << language;
    EXPECT_TRUE(Cities(MidEast)[26].isEmpty()) << language;
  }
  // The Spanish overlay lists MidEast cell 25, yet it must still read as in English.
  SwitchTo(Spanish);
  EXPECT_EQ(Cities(MidEast)[25], U("Manama"));
}

// Compares each shared table, as a whole, with its English copy after every switch.
TEST_F(Capitals, SharedCapitalsReadTheSameInEveryLanguageButChineseSpain) {
  SwitchTo(English);
  const Snapshot english = Take();
  for (int language = English; language <= Swedish; ++language) {
    SwitchTo(language);
    for (int map : kSharedMaps) {
      // The Chinese overlay writes the Spain table, which the next test checks on its own.
      if (language == Chinese && map == Spain) continue;
      EXPECT_EQ(Cities(map), CitiesIn(english, map)) << "language " << language << ", map " << map;
    }
  }
}

// Under Chinese, all sixteen Spain cells carry Chinese names, and the next switch has to bring the
// English base back.
TEST_F(Capitals, ChineseNamesTheSpanishCapitalsAndTheNextSwitchTakesThemBack) {
  const char* chinese[] = {"圣地亚哥-德孔波斯特拉",
                           "奥维耶多",
                           "巴利亚多利德",
                           "桑坦德",
                           "维多利亚",
                           "潘普洛纳",
                           "洛格罗尼奥",
                           "萨拉戈萨",
                           "巴塞罗那",
                           "帕尔马",
                           "巴伦西亚",
                           "穆尔西亚",
                           "塞维利亚",
                           "托莱多",
                           "马德里",
                           "梅里达"};
  // A single switch must fill all sixteen cells in the order listed above.
  SwitchTo(Chinese);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Cities(Spain)[i], U(chinese[i])) << i;
  EXPECT_EQ(Cities(Spain)[4], Cities(Africa)[50]);  // both Victoria
  // The switch to any other language first writes the English base, so the Chinese Spain names
  // disappear even though Swedish has its own Spain rows.
  SwitchTo(Swedish);
  EXPECT_EQ(Cities(Spain)[0], U("Santiago de Compostela"));
  EXPECT_EQ(Cities(Spain)[14], U("Madrid"));
}

// Code points below U+0250 cover Basic Latin through Latin Extended-B. So "Podgorica" or "Châlons"
// count as Latin, while CJK and Cyrillic names do not. Digits, blanks and punctuation are not
// letters, so they never count.
bool HasLatinLetter(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < 0x250 && c.isLetter()) return true;
  return false;
}

// Checks the writing system each overlay leaves behind in the fourteen language tables.
TEST_F(Capitals, ScriptsOfJapaneseChineseAndRussian) {
  SwitchTo(Japanese);
  int withCity = 0;
  for (int map : kLanguageMaps)
    for (const QString& name : Cities(map)) withCity += name.endsWith(U("市"));
  // Of the 330 cells in the fourteen tables, 314 end in 市 under Japanese. The rest are either the
  // unchanged cells or names the overlay writes without that ending, such as マナマ.
  EXPECT_EQ(withCity, 314);

  SwitchTo(Chinese);
  for (int map : kLanguageMaps)
    for (std::size_t i = 0; i < Cities(map).size(); ++i) {
      // Under Chinese, only Podgorica and Cayman Islands, which the overlay leaves untouched, may
      // keep Latin letters.
      const bool english = (map == Europe && i == 44) || (map == Central && i == 13);
      EXPECT_EQ(HasLatinLetter(Cities(map)[i]), english) << map << " " << i;
    }

  SwitchTo(Russian);
  // Canada, France, Germany and Italy are left out, because the Russian overlay changes none or
  // only two of their cells and they keep English text.
  for (int map : {Asia, Africa, Australia, Central, Europe, North, Oceania, South, MidEast, USA})
    for (std::size_t i = 0; i < Cities(map).size(); ++i) {
      // Only Central cell 13 keeps Latin letters under Russian, since the Russian overlay does
      // write Europe cell 44.
      const bool latin = map == Central && i == 13;
      EXPECT_EQ(HasLatinLetter(Cities(map)[i]), latin) << map << " " << i;
    }
}

// A blank at either end or doubled inside would reach the label and the spoken question
// as part of the name; and no name carries the label bullet itself.
TEST_F(Capitals, NoNameHasStrayBlanksOrTheBullet) {
  // Covers all twelve languages and all nineteen tables, including the empty MidEast cell, which
  // passes because an empty string trims to itself.
  for (int language = English; language <= Swedish; ++language) {
    SwitchTo(language);
    for (int map : kAllMaps)
      for (std::size_t i = 0; i < Cities(map).size(); ++i) {
        const QString& name = Cities(map)[i];
        EXPECT_EQ(name, name.trimmed()) << "language " << language << ", map " << map << ", place " << i;
        EXPECT_FALSE(name.contains(U("  "))) << "language " << language << ", map " << map << ", place " << i;
        // Keeps every name free of the bullet that AddDot uses.
        EXPECT_FALSE(name.contains(TheCities::Bullet));
      }
  }
}

// Every switch starts from the English base, so the tables after it depend only on the
// language switched to.
TEST_F(Capitals, TablesDependOnlyOnTheLanguageSwitchedTo) {
  // Recreates the tables before each language, so every reference snapshot starts from empty
  // tables rather than from the previous switch.
  std::vector<Snapshot> fresh;
  for (int language = English; language <= Swedish; ++language) {
    CreateTables();
    SwitchTo(language);
    fresh.push_back(Take());
  }
  // Tries all 144 ordered pairs, including a switch to the same language twice. After the second
  // switch the tables must match the fresh snapshot of the target.
  for (int from = English; from <= Swedish; ++from)
    for (int to = English; to <= Swedish; ++to) {
      SwitchTo(from);
      SwitchTo(to);
      EXPECT_TRUE(Take() == fresh[to]) << "from " << from << " to " << to;
    }
}

// The Russian overlay changes many cells that Swedish does not write, for example 13 of the 18
// Asia cells. Those cells lose their Cyrillic only because the Swedish switch first writes the
// English base.
TEST_F(Capitals, RussianThenSwedishLeavesNoCyrillicBehind) {
  SwitchTo(Russian);
  SwitchTo(Swedish);
  for (int map : kAllMaps)
    for (const QString& name : Cities(map))
      for (QChar c : name)
        EXPECT_FALSE(c.unicode() >= 0x400 && c.unicode() < 0x530) << name.toStdString();
}

// Checks that flags take only the values 0, 1 and 2, counts them under English, and requires the
// same flags in every other language.
TEST_F(Capitals, DotFlagsAreTheSameInEveryLanguage) {
  SwitchTo(English);
  std::vector<std::vector<int>> english;
  int counts[3] = {};
  for (int map : kAllMaps) {
    english.push_back(Dots(map));
    for (std::size_t i = 0; i < Dots(map).size(); ++i) {
      const int flag = Dots(map)[i];
      ASSERT_GE(flag, 0);
      ASSERT_LE(flag, 2);
      // Leaves out MidEast cell 26 and Japan cell 8, so 432 of the 434 cells are counted. The
      // expected totals add up to this: 10 + 206 + 216 = 432.
      if (!(map == MidEast && i == 26) && !(map == Japan && i == 8)) ++counts[flag];
    }
  }
  EXPECT_EQ(counts[0], 10);
  EXPECT_EQ(counts[1], 206);
  EXPECT_EQ(counts[2], 216);
  // Runs from French through Swedish; each table's flags must equal the English copy, because
  // SetDotFlags runs after the overlay in every switch.
  for (int language = French; language <= Swedish; ++language) {
    SwitchTo(language);
    for (std::size_t m = 0; m < kAllMaps.size(); ++m) EXPECT_EQ(Dots(kAllMaps[m]), english[m]);
  }
}

// Spot-checks single flags after the English switch. Flag 0 means AddDot adds no bullet, 1 puts it
// in front and 2 after the name.
TEST_F(Capitals, DotFlagSamples) {
  struct Row {
    int map;
    int index;
    int flag;
  };
  const Row rows[] = {
      {Asia, 0, 1},      {Asia, 2, 2},     {Asia, 17, 1},        {Africa, 1, 0},
      {Africa, 9, 0},    {Africa, 25, 0},  {Africa, 54, 2},      {Australia, 3, 2},
      {Australia, 7, 1}, {Canada, 2, 2},   {Canada, 12, 1},      {Central, 10, 2},
      {Central, 13, 0},  {Europe, 0, 1},   {Europe, 1, 2},       {Europe, 5, 0},
      {Europe, 39, 0},   {Europe, 43, 0},  {Europe, 40, 2},      {France, 0, 2},
      {France, 16, 1},   {Germany, 12, 2}, {Germany, 10, 1},     {Italy, 19, 1},
      {Italy, 14, 2},    {North, 3, 1},    {Oceania, 6, 0},      {Oceania, 23, 2},
      {South, 12, 2},    {South, 13, 1},   {MidEast, 25, 2},     {MidEast, 24, 1},
      {MidEast, 26, 0},  {USA, 49, 1},     {USA, 48, 2},         {Spain, 14, 1},
      {Spain, 13, 2},    {China, 32, 0},   {China, 33, 0},       {China, 30, 1},
      {Norway, 18, 1},   {Norway, 16, 2},  {Switzerland, 25, 1}, {Switzerland, 24, 2},
      {Japan, 7, 2},     {Japan, 6, 1},    {Japan, 8, 1},
  };
  // The dot test above shows the flags are the same in every language, so English alone is enough
  // here.
  SwitchTo(English);
  for (const Row& row : rows)
    EXPECT_EQ(Dots(row.map)[row.index], row.flag) << row.map << " " << row.index;
}

// Flag 1 puts the bullet before the name and flag 2 after it, keeping any trailing blank inside,
// as in "Port-au-Prince •". Flag 0 leaves the name unchanged. Any other flag, such as 3 or -1,
// yields an empty string whatever the name. An empty name with flag 1 or 2 gives the bullet alone.
TEST(CapitalLabel, AddDotPutsTheBulletOnItsSide) {
  struct Row {
    const char* name;
    int flag;
    const char* label;
  };
  const Row rows[] = {
      {"Reykjavik", 1, "•Reykjavik"},
      {"Dublin", 2, "Dublin•"},
      {"Singapore", 0, "Singapore"},
      {"Port-au-Prince ", 2, "Port-au-Prince •"},
      {"悉尼 ", 2, "悉尼 •"},
      {"马德里 ", 1, "•马德里 "},
      {"", 1, "•"},
      {"", 2, "•"},
      {"", 0, ""},
      {"Naha", 3, ""},
      {"Naha", -1, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(TheCities::AddDot(U(row.name), row.flag), U(row.label))
        << row.name << " " << row.flag;
}

// Removes only the first bullet, wherever it stands: "a•b•" becomes "ab•" and "••x" becomes "•x".
// A text without a bullet, and the empty string, come back unchanged.
TEST(CapitalLabel, WithoutDotRemovesOnlyTheFirstBullet) {
  struct Row {
    const char* label;
    const char* name;
  };
  const Row rows[] = {
      {"•Reykjavik", "Reykjavik"},
      {"Dublin•", "Dublin"},
      {"Port-au-Prince •", "Port-au-Prince "},
      {"Singapore", "Singapore"},
      {"••x", "•x"},
      {"a•b•", "ab•"},
      {"•メキシコ・シティ", "メキシコ・シティ"},
      {"", ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(TheCities::WithoutDot(U(row.label)), U(row.name)) << row.label;
}

// Every table cell must survive the round trip through AddDot and WithoutDot in every language.
// The round trip relies on names holding no bullet and on all flags being 0 to 2.
TEST_F(Capitals, EveryLabelGivesItsNameBack) {
  for (int language = English; language <= Swedish; ++language) {
    SwitchTo(language);
    for (int map : kAllMaps)
      for (std::size_t i = 0; i < Cities(map).size(); ++i) {
        const QString label = TheCities::AddDot(Cities(map)[i], Dots(map)[i]);
        // A label is one character longer than its name when the flag is 1 or 2, and the same
        // length when it is 0.
        EXPECT_EQ(label.size(), Cities(map)[i].size() + (Dots(map)[i] == 0 ? 0 : 1));
        EXPECT_EQ(TheCities::WithoutDot(label), Cities(map)[i]);
      }
  }
  // Italian gives Germany cell 12 and Europe cell 40 the same text, and both carry flag 2, so both
  // labels read "Monaco•".
  SwitchTo(Italian);
  EXPECT_EQ(TheCities::AddDot(Cities(Germany)[12], Dots(Germany)[12]), U("Monaco•"));
  EXPECT_EQ(TheCities::AddDot(Cities(Europe)[40], Dots(Europe)[40]), U("Monaco•"));
  // Oceania cell 6 has flag 0, so the French label is the bare name.
  SwitchTo(French);
  EXPECT_EQ(TheCities::AddDot(Cities(Oceania)[6], Dots(Oceania)[6]), U("Singapour"));
}

// A filler must throw std::logic_error when a table it writes has been emptied. CreateTables runs
// between the steps, so each step clears just one table.
TEST_F(Capitals, FillersRefuseTablesThatWereNeverCreated) {
  // An empty Europe table must stop the English filler.
  TheCities::EuropeCities.clear();
  EXPECT_THROW(TheCities::SetAllEnglish(), std::logic_error);
  CreateTables();
  // An empty Japan flag vector must stop SetDotFlags.
  TheCities::JapanDots.clear();
  EXPECT_THROW(TheCities::SetDotFlags(), std::logic_error);
  CreateTables();
  // Clearing the Spain table must make SetSharedCityNames throw. The next test's SetUp recreates
  // the tables.
  TheCities::SpainCities.clear();
  EXPECT_THROW(TheCities::SetSharedCityNames(), std::logic_error);
}

}  // namespace
