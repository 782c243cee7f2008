/*
 * Holds the feature-name and grammar-flag tables of the seven physical maps, with kMaps tying each
 * map number to its two tables and its name count. CreateArrays and the two lookups walk kMaps, so
 * a map is created and found only if it has a row there. Each language filler hands Write one Run
 * per table, and Fill copies that run into the table from its first index on, leaving the other
 * cells as they were. LabelColors does not touch the tables and builds a fresh colour list on each
 * call.
 */
#include "places/the_terrain.h"

#include <algorithm>
#include <stdexcept>

#include "places/terrain/feature_texts.h"

namespace TheTerrain {

// Feature names, sized from kMaps by CreateArrays.
std::vector<QString> NorthAmericaTerrain;
std::vector<QString> SouthAmericaTerrain;
std::vector<QString> EuropeTerrain;
std::vector<QString> AfricaTerrain;
std::vector<QString> MidEastTerrain;
std::vector<QString> AsiaTerrain;
std::vector<QString> OceaniaTerrain;

std::vector<int> GeoNorthGrammarFlag;
std::vector<int> GeoSouthGrammarFlag;
std::vector<int> GeoEuropeGrammarFlag;
std::vector<int> GeoAsiaGrammarFlag;
std::vector<int> GeoAfricaGrammarFlag;
std::vector<int> GeoMidEastGrammarFlag;
std::vector<int> GeoOceaniaGrammarFlag;

namespace {

// Every grammar table gets 51 cells whatever its map's name count. North America has 20 names but
// 51 flag cells; SouthAmerica's 51 names make it the largest name table.
constexpr std::size_t kGrammarCells = 51;

// Every physical map: its number, its two tables and the size of its name table.
struct PhysicalMap {
  // number is what FeaturesOfMap and GrammarFlagsOfMap match; cells is the name-table size, giving
  // indices 0..cells-1.
  int number;
  std::vector<QString>* names;
  std::vector<int>* grammar;
  std::size_t cells;
};

// One row per physical map, numbers 17 to 23.
const PhysicalMap kMaps[] = {
    {17, &NorthAmericaTerrain, &GeoNorthGrammarFlag, 20},
    {18, &SouthAmericaTerrain, &GeoSouthGrammarFlag, 51},
    {19, &EuropeTerrain, &GeoEuropeGrammarFlag, 24},
    {20, &AfricaTerrain, &GeoAfricaGrammarFlag, 21},
    {21, &MidEastTerrain, &GeoMidEastGrammarFlag, 33},
    {22, &AsiaTerrain, &GeoAsiaGrammarFlag, 18},
    {23, &OceaniaTerrain, &GeoOceaniaGrammarFlag, 34},
};

// Features that stand on light ground and so are labelled in black.
constexpr int kBlackOnAfrica[] = {0, 2, 3, 4, 5};
// Indices into the map's features; LabelColors drops any index at or past the colour list's
// length.
constexpr int kBlackOnMidEast[] = {7, 8, 9, 10, 11, 15, 16, 18, 19, 22, 24, 26};

[[noreturn]] void NotCreated() {
  throw std::logic_error("TheTerrain: feature table used before CreateArrays()");
}

void Fill(std::vector<QString>& table, const Data::Run& run) {
  // A run covers cells first..first+size-1, so the table must hold at least first+size cells: a
  // run starting at 20 with 5 texts needs 25. Cells before first and after the run keep their
  // values.
  if (table.size() < std::size_t(run.first) + run.texts.size()) NotCreated();
  for (std::size_t i = 0; i < run.texts.size(); ++i) {
    const std::u16string_view text = run.texts[i];
    // The literals live for the whole run, so the cells can point at them.
    table[run.first + i] =
        QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
  }
}

// Flags always start at cell 0. A shorter flag list leaves the higher cells as they were, which is
// 0 after CreateArrays.
void Fill(std::vector<int>& table, std::span<const int> flags) {
  if (table.size() < flags.size()) NotCreated();
  std::copy(flags.begin(), flags.end(), table.begin());
}

void Write(const Data::LanguageFeatures& f) {
  Fill(AfricaTerrain, f.africa);
  Fill(EuropeTerrain, f.europe);
  Fill(AsiaTerrain, f.asia);
  Fill(OceaniaTerrain, f.oceania);
  Fill(MidEastTerrain, f.midEast);
  Fill(NorthAmericaTerrain, f.northAmerica);
  Fill(SouthAmericaTerrain, f.southAmerica);
}

}  // namespace

// Walking kMaps keeps creation, lookup and sizes together: a map gets tables only through its row.
void CreateArrays() {
  for (const PhysicalMap& map : kMaps) {
    map.names->assign(map.cells, QString());
    map.grammar->assign(kGrammarCells, 0);
  }
}

void SetAllEnglish() { Write(Data::English); }

void SetGrammarFlags() {
  const Data::GrammarFlags& g = Data::Grammar;
  Fill(GeoNorthGrammarFlag, g.north);
  Fill(GeoSouthGrammarFlag, g.south);
  Fill(GeoEuropeGrammarFlag, g.europe);
  Fill(GeoAsiaGrammarFlag, g.asia);
  Fill(GeoAfricaGrammarFlag, g.africa);
  Fill(GeoMidEastGrammarFlag, g.midEast);
  Fill(GeoOceaniaGrammarFlag, g.oceania);
}

void SetAllFrench() { Write(Data::French); }
void SetAllItalian() { Write(Data::Italian); }
void SetAllGerman() { Write(Data::German); }
void SetAllDutch() { Write(Data::Dutch); }
void SetAllJapanese() { Write(Data::Japanese); }
void SetAllSpanish() { Write(Data::Spanish); }
void SetAllDanish() { Write(Data::Danish); }
void SetAllNorway() { Write(Data::Norwegian); }

// Linear search over the seven rows. A number with no row gives nullptr, so callers must check
// before dereferencing.
std::vector<QString>* FeaturesOfMap(int mapNumber) {
  for (const PhysicalMap& map : kMaps)
    if (map.number == mapNumber) return map.names;
  return nullptr;
}

std::vector<int>* GrammarFlagsOfMap(int mapNumber) {
  for (const PhysicalMap& map : kMaps)
    if (map.number == mapNumber) return map.grammar;
  return nullptr;
}

// The list has currentNumber+1 entries, clamped at 0: currentNumber 9 gives 10 white entries, and
// -1 or less gives an empty list. With isGeoMidEast and currentNumber 9, only 7, 8 and 9 turn
// black; 10 and later indices are past the end and are skipped. With both flags true, both sets
// apply.
std::vector<unsigned> LabelColors(bool isGeoAfrica, bool isGeoMidEast, int currentNumber) {
  std::vector<unsigned> colors(std::size_t(std::max(currentNumber + 1, 0)), WhiteLabel);
  const auto blacken = [&colors](std::span<const int> features) {
    for (int i : features)
      if (std::size_t(i) < colors.size()) colors[i] = BlackLabel;
  };
  if (isGeoAfrica) blacken(kBlackOnAfrica);
  if (isGeoMidEast) blacken(kBlackOnMidEast);
  return colors;
}

}  // namespace TheTerrain
