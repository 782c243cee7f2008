// Feature tables: the English base, the eight overlays, the English grammar flags and
// the colours of the feature labels.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include "places/the_terrain.h"
#include "tests/cities_terrain/switching.h"

using namespace test_switching;

namespace {

// The seven map numbers that FeaturesOfMap and GrammarFlagsOfMap answer for; the first test checks
// that numbers below and above 17 to 23 get a null pointer.
enum PhysicalMap {
  GeoNorth = 17,
  GeoSouth = 18,
  GeoEurope = 19,
  GeoAfrica = 20,
  GeoMidEast = 21,
  GeoAsia = 22,
  GeoOceania = 23
};

// In the order the fillers write them.
constexpr std::array<int, 7> kMaps = {GeoAfrica,  GeoEurope, GeoAsia, GeoOceania,
                                      GeoMidEast, GeoNorth,  GeoSouth};

// Both helpers dereference the returned pointer at once, so they may only be called with one of
// the seven PhysicalMap numbers. Each returns a reference to the live table, which the next
// SwitchTo or CreateTables rewrites.
const std::vector<QString>& Names(int map) { return *TheTerrain::FeaturesOfMap(map); }
const std::vector<int>& Grammar(int map) { return *TheTerrain::GrammarFlagsOfMap(map); }
// Converts a UTF-8 source literal to QString, so the accented and Japanese expectations compare as
// text rather than as bytes.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The features each map has (its highest place index plus one).
int Features(int map) {
  // Counts the cells a map really uses, which is not always its table size: South America reports
  // 22 here, but its name table has 51 cells, and every grammar table has 51. The default case
  // covers GeoOceania, the only map number not named in a case.
  switch (map) {
    case GeoNorth:
      return 20;
    case GeoSouth:
      return 22;
    case GeoEurope:
      return 24;
    case GeoAfrica:
      return 21;
    case GeoMidEast:
      return 33;
    case GeoAsia:
      return 18;
    default:
      return 34;
  }
}

// Copies the seven name tables in kMaps order, so names[m] belongs to kMaps[m]. A copy is needed
// because the tables themselves change with the next SwitchTo.
std::vector<std::vector<QString>> TakeNames() {
  std::vector<std::vector<QString>> names;
  for (int map : kMaps) names.push_back(Names(map));
  return names;
}

// Every test in this suite starts from freshly created, empty tables, so a label written by one
// test, such as the direct write in the question test, cannot reach the next.
class FeatureTables : public ::testing::Test {
 protected:
  void SetUp() override { CreateTables(); }
};

// Right after CreateTables each name table already has its final size, which equals the map's
// feature count except for South America's 51 cells. Every grammar table has 51 cells, all texts
// are empty and all flags are 0.
TEST_F(FeatureTables, TablesAreCreatedEmptyAtTheirFinalSize) {
  const std::pair<int, std::size_t> sizes[] = {{GeoNorth, 20},  {GeoSouth, 51},   {GeoEurope, 24},
                                               {GeoAfrica, 21}, {GeoMidEast, 33}, {GeoAsia, 18},
                                               {GeoOceania, 34}};
  // ASSERT on the sizes stops the test before the loops below could read a table of the wrong
  // length.
  for (auto [map, cells] : sizes) {
    ASSERT_EQ(Names(map).size(), cells) << map;
    ASSERT_EQ(Grammar(map).size(), 51u) << map;
    for (const QString& name : Names(map)) EXPECT_TRUE(name.isEmpty());
    for (int flag : Grammar(map)) EXPECT_EQ(flag, 0);
  }
  // Numbers outside 17 to 23 are not maps; the lookup must answer them with nullptr rather than a
  // table.
  for (int other : {-1, 0, 4, 16, 24, 28})
    EXPECT_EQ(TheTerrain::FeaturesOfMap(other), nullptr) << other;
}

// One expected label: the language switched to, the map number, a feature index below the map's
// feature count, and the UTF-8 text.
struct Cell {
  int language;
  int map;
  int index;
  const char* text;
};

// Entries that repeat the English text under another language, like Japanese Oceania 33 or Danish
// South 18, check that the English base shows through where an overlay leaves a cell alone.
// Chinese, Russian and Swedish get English text only, matching the later test that their tables
// equal the English ones.
const Cell kCells[] = {
    // First and last feature of every map, the shared oceans and the odd spellings.
    {English, GeoAfrica, 0, "Atlas Mountains"},
    {English, GeoAfrica, 20, "Sudan"},
    {English, GeoEurope, 0, "Atlantic Ocean"},
    {English, GeoEurope, 23, "Bohemian Forest"},
    {English, GeoAsia, 0, "Naga Hills"},
    {English, GeoAsia, 17, "North Pacific Ocean"},
    {English, GeoAsia, 11, "Sea of Japan"},
    {English, GeoOceania, 0, "Gulf of Thailand"},
    {English, GeoOceania, 33, "Southern Ocean"},
    {English, GeoOceania, 3, "Celebes Sea"},
    {English, GeoMidEast, 0, "Barents Sea"},
    {English, GeoMidEast, 32, "Volga"},
    {English, GeoMidEast, 24, "Rub' al Khali"},
    {English, GeoMidEast, 27, "The Nile"},
    {English, GeoNorth, 0, "Brooks Range"},
    {English, GeoNorth, 19, "Lake Winnipeg"},
    {English, GeoNorth, 4, "North Pacific Ocean"},
    {English, GeoSouth, 0, "Sierra Madre"},
    {English, GeoSouth, 21, "Panama Canal"},
    {English, GeoSouth, 18, "Amazon Basin"},

    {French, GeoMidEast, 19, "La Mer d’Aral"},
    {French, GeoMidEast, 24, "Ar Rub‘ al Khali"},
    {French, GeoNorth, 2, "Mer de Beaufort"},
    {French, GeoAsia, 11, "Mer du Japon"},
    {French, GeoEurope, 0, "Océan Atlantique"},
    {French, GeoAfrica, 0, "Monts de l'Atlas"},

    {Italian, GeoOceania, 11, "Oceano Indiano"},
    {Italian, GeoEurope, 8, "La Manica"},
    {Italian, GeoEurope, 14, "Golfo di Finlandia"},
    {Italian, GeoMidEast, 9, "Deserto di Taklimakan"},
    {Italian, GeoAsia, 15, "Penisola Kamchatka"},
    {Italian, GeoNorth, 2, "Mar di Beaufort"},
    {Italian, GeoAsia, 11, "Mar del Giappone"},

    {German, GeoMidEast, 18, "Iranisches Hochland"},
    {German, GeoMidEast, 22, "Zāgros-Gebirge"},
    {German, GeoAfrica, 19, "Südatlantik"},
    {German, GeoSouth, 14, "Südatlantischer Ozean"},
    {German, GeoOceania, 27, "Südpazifischer Ozean"},
    {German, GeoSouth, 16, "Südpazifischer Ozean"},
    {German, GeoAsia, 11, "Japanisches Meer"},

    {Dutch, GeoEurope, 0, "Atlantic Ocean"},
    {Dutch, GeoEurope, 12, "Bothnische Golf"},
    {Dutch, GeoAsia, 5, "Philippijnse Zee"},
    {Dutch, GeoMidEast, 11, "Plateau van Tibet"},
    {Dutch, GeoMidEast, 9, "Takla Makan"},
    {Dutch, GeoSouth, 12, "Gran Chaco"},
    {Dutch, GeoAfrica, 19, "Zuid Atlantische Oceaan"},
    {Dutch, GeoSouth, 14, "Zuid-Atlantische Oceaan"},
    {Dutch, GeoAsia, 11, "Japanse Zee"},

    {Japanese, GeoEurope, 14, "フィンランド湾"},
    {Japanese, GeoOceania, 2, "ジャワ海"},
    {Japanese, GeoMidEast, 9, "タクラマカン(砂漠)"},
    {Japanese, GeoOceania, 12, "グレートサンディー砂漠"},
    {Japanese, GeoOceania, 0, "タイランド（タイ）湾"},
    {Japanese, GeoOceania, 23, "グレート・ディバイディング・レーンジ（大分水山脈）"},
    {Japanese, GeoOceania, 25, "コーラル・シー（珊瑚海）"},
    {Japanese, GeoOceania, 30, "ジャワ（島）"},
    {Japanese, GeoOceania, 31, "スマトラ（島）"},
    {Japanese, GeoOceania, 32, "スラウェシ（島）"},
    {Japanese, GeoMidEast, 10, "崑崙(クンルン)山脈"},
    {Japanese, GeoMidEast, 24, "ルブアルハリ(砂漠)"},
    {Japanese, GeoNorth, 18, "カナダ楯状(たてじよう)地"},
    {Japanese, GeoSouth, 0, "シエラ･マドレ"},
    {Japanese, GeoSouth, 10, "マト･グロッソ"},
    {Japanese, GeoOceania, 33, "Southern Ocean"},
    {Japanese, GeoAsia, 11, "日本海"},

    {Spanish, GeoAfrica, 0, "Atlas"},
    {Spanish, GeoAsia, 0, "Naga"},
    {Spanish, GeoMidEast, 6, "Estepa"},
    {Spanish, GeoMidEast, 9, "Takla Makan"},
    {Spanish, GeoSouth, 12, "Gran Chaco"},
    {Spanish, GeoNorth, 2, "Mar de Beaufort"},
    {Spanish, GeoAfrica, 19, "Atlántico Sur"},
    {Spanish, GeoSouth, 14, "Océano Atlántico Sur"},
    {Spanish, GeoAsia, 11, "Mar del Japón"},

    {Danish, GeoMidEast, 18, "Iranske højslette"},
    {Danish, GeoSouth, 18, "Amazon Basin"},
    {Danish, GeoSouth, 5, "Stillehavet"},
    {Danish, GeoSouth, 19, "Caribiske hav"},
    {Danish, GeoNorth, 2, "Beauforthavet"},
    {Danish, GeoAfrica, 19, "Sydlige Atlanterhav"},
    {Danish, GeoSouth, 14, "Sydatlanten"},
    {Danish, GeoAsia, 11, "Japanske hav"},

    {Norwegian, GeoOceania, 33, "Southern Ocean"},
    {Norwegian, GeoEurope, 1, "Grampian Mountains"},
    {Norwegian, GeoSouth, 18, "Amazon Basin"},
    {Norwegian, GeoMidEast, 8, "Tien Shan"},
    {Norwegian, GeoAfrica, 19, "Det sørlige atlanterhavet"},
    {Norwegian, GeoSouth, 14, "Det sørlige Atlanterhavet"},
    {Norwegian, GeoOceania, 27, "Sørlige Stillehavet"},
    {Norwegian, GeoSouth, 16, "Sørlige stillehav"},
    {Norwegian, GeoAsia, 11, "Japanhavet"},

    {Chinese, GeoAfrica, 4, "Sahara Desert"},
    {Russian, GeoAfrica, 4, "Sahara Desert"},
    {Swedish, GeoAfrica, 4, "Sahara Desert"},
    {Swedish, GeoAsia, 11, "Sea of Japan"},
};

// Each case switches on its own, so the result rests on the tables depending only on the language
// switched to, as a later test checks; the message names the cell that differs.
TEST_F(FeatureTables, NamesInEveryLanguage) {
  for (const Cell& c : kCells) {
    SwitchTo(c.language);
    EXPECT_EQ(Names(c.map)[c.index], U(c.text))
        << "language " << c.language << ", map " << c.map << ", feature " << c.index;
  }
}

// The features whose label reads exactly as in English, by language and map (kMaps
// order); every other feature has a name of its own. Dutch Europe 0 and Norwegian
// Oceania 33 are left to the English base.
TEST_F(FeatureTables, EachLanguageKeepsExactlyItsEnglishNames) {
  using Set = std::set<int>;
  // english[m] lists the indexes i of map kMaps[m] whose label after the switch equals the English
  // label at i; an empty set means every feature of that map is translated.
  struct Row {
    int language;
    std::array<Set, 7> english;
  };
  const Row rows[] = {
      {French,
       {Set{5}, Set{7}, Set{15}, Set{29, 30, 31, 32, 33}, Set{2, 8, 9, 32}, Set{},
        Set{0, 2, 6, 10, 12, 13}}},
      {Italian,
       {Set{5, 10, 20}, Set{}, Set{12}, Set{1, 29, 31, 33}, Set{2, 8, 16, 24, 32}, Set{},
        Set{0, 2, 6, 12, 13, 15}}},
      {German,
       {Set{}, Set{}, Set{0}, Set{1, 15, 23, 24, 29, 30, 31, 32, 33}, Set{}, Set{7, 10, 17},
        Set{0, 6, 10, 12}}},
      {Dutch,
       {Set{5}, Set{0, 1, 13}, Set{15}, Set{1, 7, 10, 29, 30, 31, 32, 33}, Set{8, 9, 16, 24, 29},
        Set{0, 1}, Set{0, 2, 6, 10, 12, 13}}},
      {Japanese, {Set{}, Set{}, Set{}, Set{33}, Set{}, Set{}, Set{}}},
      {Spanish,
       {Set{5}, Set{}, Set{12, 15}, Set{1, 29, 30, 31, 32, 33}, Set{8, 9, 16, 24, 32}, Set{},
        Set{0, 10, 12, 15}}},
      {Danish,
       {Set{5, 10, 20}, Set{13}, Set{}, Set{1, 7, 23, 24, 28, 29, 30, 31, 32, 33}, Set{32},
        Set{7, 10, 17}, Set{0, 6, 10, 12, 13, 18}}},
      {Norwegian,
       {Set{5, 20}, Set{7}, Set{0, 6, 13},
        Set{1, 7, 12, 15, 18, 19, 20, 22, 23, 24, 28, 29, 30, 31, 32, 33},
        Set{2, 6, 9, 16, 24, 28, 32}, Set{0, 1, 5, 6, 7, 9, 10, 11, 12, 16, 17, 18, 19},
        Set{0, 2, 6, 10, 12, 13, 15, 18}}},
  };
  // The English tables are read once, before any overlay, and kept as copies to compare every
  // later language against.
  SwitchTo(English);
  const auto english = TakeNames();
  for (const Row& row : rows) {
    SwitchTo(row.language);
    for (std::size_t m = 0; m < kMaps.size(); ++m) {
      Set same;
      // Only the used cells are compared; South America's spare cells 22 to 50 are empty in every
      // language and would otherwise all count as English.
      for (int i = 0; i < Features(kMaps[m]); ++i)
        if (Names(kMaps[m])[i] == english[m][i]) same.insert(i);
      // Comparing whole sets reports, in one message, both translated cells that turned English
      // and English cells that got a translation.
      EXPECT_EQ(same, row.english[m]) << "language " << row.language << ", map " << kMaps[m];
    }
  }
  // These three languages change no label at all: every one of the seven tables must equal its
  // English copy.
  for (int language : {Chinese, Russian, Swedish}) {
    SwitchTo(language);
    EXPECT_EQ(TakeNames(), english) << language;
  }
}

// The loop switches to every integer from English to Swedish. In each of them South America's
// first 22 cells are filled and cells 22 to 50 stay empty.
TEST_F(FeatureTables, SpareSouthAmericaCellsStayEmpty) {
  for (int language = English; language <= Swedish; ++language) {
    SwitchTo(language);
    for (int i = 0; i < 22; ++i) EXPECT_FALSE(Names(GeoSouth)[i].isEmpty());
    for (int i = 22; i <= 50; ++i)
      EXPECT_TRUE(Names(GeoSouth)[i].isEmpty()) << language << " " << i;
  }
}

// trimmed() strips leading and trailing white space, so equality means there is none; the second
// check rejects any double blank inside a name.
TEST_F(FeatureTables, NoNameHasStrayBlanks) {
  for (int language = English; language <= Swedish; ++language) {
    SwitchTo(language);
    for (int map : kMaps)
      for (int i = 0; i < Features(map); ++i) {
        const QString& name = Names(map)[i];
        EXPECT_EQ(name, name.trimmed()) << "language " << language << ", map " << map << ", feature " << i;
        EXPECT_FALSE(name.contains(U("  "))) << "language " << language << ", map " << map << ", feature " << i;
      }
  }
}

// fresh[k] is the result of switching from newly created tables to the language pushed k-th, which
// is language k when English is 0. Switching from every language to every other must then give the
// same tables, so no overlay may leave behind labels that the next switch keeps.
TEST_F(FeatureTables, TablesDependOnlyOnTheLanguageSwitchedTo) {
  std::vector<std::vector<std::vector<QString>>> fresh;
  for (int language = English; language <= Swedish; ++language) {
    CreateTables();
    SwitchTo(language);
    fresh.push_back(TakeNames());
  }
  for (int from = English; from <= Swedish; ++from)
    for (int to = English; to <= Swedish; ++to) {
      SwitchTo(from);
      SwitchTo(to);
      EXPECT_EQ(TakeNames(), fresh[to]) << "from " << from << " to " << to;
    }
}

// Flag 0 and flag 3 features of every map; every other feature has flag 1, none has 2.
TEST_F(FeatureTables, GrammarFlagsOfEveryFeature) {
  using Set = std::set<int>;
  struct Row {
    int map;
    Set where_is;
    Set where_are_the;
  };
  const Row rows[] = {
      {GeoNorth, {0, 5, 6, 9, 11, 19}, {7, 10, 16, 17}},
      {GeoSouth, {10, 21}, {7, 8, 11}},
      {GeoEurope, {13}, {1, 6, 16, 18, 19, 22}},
      {GeoAsia, {12, 13, 15}, {0}},
      {GeoAfrica, {5, 11, 12, 13}, {0, 15}},
      {GeoMidEast, {2, 8, 9, 24, 27, 28}, {3, 7, 10, 12, 22}},
      {GeoOceania, {1, 7, 29, 30, 31, 32}, {15, 22, 28}},
  };
  // Only four languages are sampled; the flags are expected to be the same whatever overlay
  // follows them.
  for (int language : {English, French, Japanese, Swedish}) {
    SwitchTo(language);
    for (const Row& row : rows)
      for (int i = 0; i < 51; ++i) {
        // Cells at or past the feature count, including all of South America's spare cells, expect
        // 0. For North America, i = 7 is in where_are_the and expects 3, i = 1 is in neither set
        // and expects 1, and i = 20 equals the count 20 and expects 0.
        const int expected = i >= Features(row.map)       ? 0
                             : row.where_is.count(i)      ? 0
                             : row.where_are_the.count(i) ? 3
                                                          : 1;
        EXPECT_EQ(Grammar(row.map)[i], expected) << "map " << row.map << ", feature " << i;
      }
  }
}

TEST_F(FeatureTables, EnglishQuestionsOpenAsTheirFeatureNeeds) {
  // Indexed by the grammar flag, from 0 to 3; each opening ends in the blank that comes before the
  // name.
  const char* openings[] = {"Where is ", "Where is the ", "Where are ", "Where are the "};
  struct Row {
    int map;
    int index;
    const char* question;
  };
  // Africa 0 has flag 3 and reads Where are the Atlas Mountains, and Africa 4 has flag 1 and reads
  // Where is the Sahara Desert. Middle East 27 has flag 0, so the article of The Nile comes from
  // its name.
  const Row rows[] = {
      {GeoAfrica, 4, "Where is the Sahara Desert?"},
      {GeoAfrica, 13, "Where is Lake Nyasa?"},
      {GeoAfrica, 0, "Where are the Atlas Mountains?"},
      {GeoEurope, 22, "Where are the Alps?"},
      {GeoEurope, 13, "Where is Lapland?"},
      {GeoAsia, 11, "Where is the Sea of Japan?"},
      {GeoNorth, 17, "Where are the Great Lakes?"},
      {GeoNorth, 18, "Where is the Canadian Shield?"},
      {GeoNorth, 19, "Where is Lake Winnipeg?"},
      {GeoMidEast, 27, "Where is The Nile?"},
      {GeoSouth, 21, "Where is Panama Canal?"},
      {GeoOceania, 28, "Where are the Southern Alps?"},
  };
  SwitchTo(English);
  // Builds the question the way the quiz does: the opening the flag selects, then the label, then
  // a question mark. The flag indexes openings without a check.
  const auto ask = [&](int map, int index) {
    return QString::fromUtf8(openings[Grammar(map)[index]]) + Names(map)[index] + u'?';
  };
  for (const Row& row : rows) EXPECT_EQ(ask(row.map, row.index), U(row.question));
  // The flag belongs to the place, whatever name the disputed cell is given.
  TheTerrain::AsiaTerrain[11] = U("East Sea");
  EXPECT_EQ(ask(GeoAsia, 11), U("Where is the East Sea?"));
}

// LabelColors gives one colour for each index from 0 to currentNumber. Only the Africa and Middle
// East rows expect black labels, at the indexes in their sets, and the other maps get white
// throughout.
TEST(FeatureLabelColors, BlackOnlyWhereTheGroundIsLight) {
  using TheTerrain::BlackLabel;
  using TheTerrain::LabelColors;
  using TheTerrain::WhiteLabel;
  const std::set<int> africa = {0, 2, 3, 4, 5};
  const std::set<int> midEast = {7, 8, 9, 10, 11, 15, 16, 18, 19, 22, 24, 26};
  struct Row {
    bool isAfrica;
    bool isMidEast;
    int currentNumber;
    // Points at one of the sets above, so the rows for maps with no light ground can share the
    // empty set none.
    const std::set<int>* black;
  };
  const std::set<int> none;
  const Row rows[] = {
      {true, false, 20, &africa}, {false, true, 32, &midEast}, {false, false, 23, &none},
      {false, false, 33, &none},  {false, false, 9, &none},
  };
  for (const Row& row : rows) {
    const std::vector<unsigned> colors =
        LabelColors(row.isAfrica, row.isMidEast, row.currentNumber);
    // currentNumber is the highest index, so 20 gives 21 colours.
    ASSERT_EQ(colors.size(), std::size_t(row.currentNumber + 1));
    for (int i = 0; i <= row.currentNumber; ++i)
      EXPECT_EQ(colors[i], row.black->count(i) ? BlackLabel : WhiteLabel)
          << row.currentNumber << " " << i;
  }
  // Middle East cell 27, outside the black set, must be white.
  EXPECT_EQ(LabelColors(false, true, 32)[27], WhiteLabel);
  // A highest index of -1 yields an empty list rather than a failure.
  EXPECT_TRUE(LabelColors(true, false, -1).empty());
}

// Clearing a single table is enough for its filler to throw std::logic_error. CreateTables in
// between restores the cleared name table, so the second throw can only come from the cleared
// grammar table.
TEST_F(FeatureTables, FillersRefuseTablesThatWereNeverCreated) {
  TheTerrain::OceaniaTerrain.clear();
  EXPECT_THROW(TheTerrain::SetAllEnglish(), std::logic_error);
  CreateTables();
  TheTerrain::GeoMidEastGrammarFlag.clear();
  EXPECT_THROW(TheTerrain::SetGrammarFlags(), std::logic_error);
}

}  // namespace
