/*
 * Keeps one name table and one dot-flag table per capital map as shared global vectors, indexed by
 * place index. CreateArrays must run first: it sizes every pair from kMaps, and any later Fill
 * into a table too small for its source throws. Each SetAll language function overlays that
 * language's capital names on fourteen maps and the shared names on the other five. SetDotFlags
 * fills all nineteen dot tables the same way whatever the language. CitiesOfMap and DotsOfMap
 * return the tables by map number, and AddDot and WithoutDot put a Bullet on a name or take it
 * off.
 */
#include "places/the_cities.h"

#include <stdexcept>
#include <type_traits>

#include "places/cities/capital_texts.h"

namespace TheCities {

// Empty until CreateArrays. After a language call each cell holds that place's name, and any cell
// that no call has written stays an empty string.
std::vector<QString> NorthCities;
std::vector<QString> CentralCities;
std::vector<QString> SouthCities;
std::vector<QString> EuropeCities;
std::vector<QString> AfricaCities;
std::vector<QString> MidEastCities;
std::vector<QString> AsiaCities;
std::vector<QString> OceaniaCities;
std::vector<QString> CanadaCities;
std::vector<QString> USACities;
std::vector<QString> FranceCities;
std::vector<QString> GermanyCities;
std::vector<QString> ItalyCities;
std::vector<QString> AustraliaCities;
std::vector<QString> SpainCities;
std::vector<QString> ChinaCities;
std::vector<QString> NorwayCities;
std::vector<QString> SwitzerlandCities;
std::vector<QString> JapanCities;

// One int per place, all zero after CreateArrays until SetDotFlags overwrites them.
std::vector<int> NorthDots;
std::vector<int> CentralDots;
std::vector<int> SouthDots;
std::vector<int> EuropeDots;
std::vector<int> AfricaDots;
std::vector<int> MidEastDots;
std::vector<int> AsiaDots;
std::vector<int> OceaniaDots;
std::vector<int> CanadaDots;
std::vector<int> USADots;
std::vector<int> FranceDots;
std::vector<int> GermanyDots;
std::vector<int> ItalyDots;
std::vector<int> AustraliaDots;
std::vector<int> SpainDots;
std::vector<int> ChinaDots;
std::vector<int> NorwayDots;
std::vector<int> SwitzerlandDots;
std::vector<int> JapanDots;

namespace {

// Every capital map: its number, its two tables and their size (the highest place
// index plus one; the Middle East tables have one cell more than the map has places).
struct CapitalMap {
  int number;
  std::vector<QString>* cities;
  std::vector<int>* dots;
  std::size_t cells;
};

// Map numbers have gaps (2, 9 and 17 to 23 are absent), so lookups go through this table rather
// than by position. For example, CreateArrays gives map 4 forty-five empty names and forty-five
// zero dots.
const CapitalMap kMaps[] = {
    {0, &NorthCities, &NorthDots, 4},     {1, &CentralCities, &CentralDots, 14},
    {3, &SouthCities, &SouthDots, 14},    {4, &EuropeCities, &EuropeDots, 45},
    {5, &AfricaCities, &AfricaDots, 55},  {6, &MidEastCities, &MidEastDots, 27},
    {7, &AsiaCities, &AsiaDots, 18},      {8, &OceaniaCities, &OceaniaDots, 24},
    {10, &CanadaCities, &CanadaDots, 13}, {11, &USACities, &USADots, 50},
    {12, &FranceCities, &FranceDots, 22}, {13, &GermanyCities, &GermanyDots, 16},
    {14, &ItalyCities, &ItalyDots, 20},   {15, &AustraliaCities, &AustraliaDots, 8},
    {16, &SpainCities, &SpainDots, 16},   {24, &ChinaCities, &ChinaDots, 34},
    {25, &NorwayCities, &NorwayDots, 19}, {26, &SwitzerlandCities, &SwitzerlandDots, 26},
    {27, &JapanCities, &JapanDots, 9},
};

template <class Cell, class Source>
void Fill(std::vector<Cell>& table, std::span<const Source> values) {
  // Only the size is checked. For Europe's 45 cells a 46-entry source throws, while a 40-entry
  // source writes cells 0 to 39 and leaves cells 40 to 44 holding whatever an earlier call put
  // there. An empty source never throws.
  if (table.size() < values.size())
    throw std::logic_error("TheCities: capital table used before CreateArrays()");
  for (std::size_t i = 0; i < values.size(); ++i) {
    if constexpr (std::is_same_v<Cell, QString>)
      // The literals live for the whole run, so the cells can point at them.
      table[i] = QString::fromRawData(reinterpret_cast<const QChar*>(values[i].data()),
                                      qsizetype(values[i].size()));
    else
      table[i] = values[i];
  }
}

// Covers the fourteen maps whose names change with the language; Spain, China, Norway, Switzerland
// and Japan are left to SetSharedCityNames.
void Write(const Data::LanguageCapitals& c) {
  Fill(AsiaCities, c.asia);
  Fill(AfricaCities, c.africa);
  Fill(AustraliaCities, c.australia);
  Fill(CanadaCities, c.canada);
  Fill(CentralCities, c.central);
  Fill(EuropeCities, c.europe);
  Fill(FranceCities, c.france);
  Fill(GermanyCities, c.germany);
  Fill(ItalyCities, c.italy);
  Fill(NorthCities, c.north);
  Fill(OceaniaCities, c.oceania);
  Fill(SouthCities, c.south);
  Fill(MidEastCities, c.midEast);
  Fill(USACities, c.usa);
}

void Overlay(const Data::LanguageCapitals& c) {
  Write(c);
  // The shared names go in after the language's own, so SetAllChinese can still replace the Spain
  // table once this returns.
  SetSharedCityNames();
}

}  // namespace

void CreateArrays() {
  for (const CapitalMap& map : kMaps) {
    map.cities->assign(map.cells, QString());
    map.dots->assign(map.cells, 0);
  }
}

void SetAllEnglish() { Overlay(Data::English); }

void SetSharedCityNames() {
  Fill(SpainCities, Data::Shared.spain);
  Fill(ChinaCities, Data::Shared.china);
  Fill(NorwayCities, Data::Shared.norway);
  Fill(SwitzerlandCities, Data::Shared.switzerland);
  Fill(JapanCities, Data::Shared.japan);
}

void SetAllFrench() { Overlay(Data::French); }
void SetAllGerman() { Overlay(Data::German); }
void SetAllItalian() { Overlay(Data::Italian); }
void SetAllJapanese() { Overlay(Data::Japanese); }
void SetAllDanish() { Overlay(Data::Danish); }
void SetAllDutch() { Overlay(Data::Dutch); }
void SetAllSpanish() { Overlay(Data::Spanish); }
void SetAllNorway() { Overlay(Data::Norwegian); }
void SetAllRussian() { Overlay(Data::Russian); }

// Swedish keeps the shared Spanish names, so it has no Spain table of its own.
void SetAllSwedish() { Overlay(Data::Swedish); }

void SetAllChinese() {
  Overlay(Data::Chinese);
  // After the shared names, so that the Spain map shows the Chinese ones.
  Fill(SpainCities, Data::ChineseSpain);
}

// Runs the same Fill size check as the name tables, so it too needs CreateArrays to have run
// first.
void SetDotFlags() {
  const Data::DotFlags& d = Data::Dots;
  Fill(AsiaDots, d.asia);
  Fill(AfricaDots, d.africa);
  Fill(AustraliaDots, d.australia);
  Fill(CanadaDots, d.canada);
  Fill(CentralDots, d.central);
  Fill(EuropeDots, d.europe);
  Fill(FranceDots, d.france);
  Fill(GermanyDots, d.germany);
  Fill(ItalyDots, d.italy);
  Fill(NorthDots, d.north);
  Fill(OceaniaDots, d.oceania);
  Fill(SouthDots, d.south);
  Fill(MidEastDots, d.midEast);
  Fill(USADots, d.usa);
  Fill(SpainDots, d.spain);
  Fill(ChinaDots, d.china);
  Fill(NorwayDots, d.norway);
  Fill(SwitzerlandDots, d.switzerland);
  Fill(JapanDots, d.japan);
}

// Linear search over the 19 entries; a number missing from kMaps gives nullptr, which callers must
// check before dereferencing.
std::vector<QString>* CitiesOfMap(int mapNumber) {
  for (const CapitalMap& map : kMaps)
    if (map.number == mapNumber) return map.cities;
  return nullptr;
}

std::vector<int>* DotsOfMap(int mapNumber) {
  for (const CapitalMap& map : kMaps)
    if (map.number == mapNumber) return map.dots;
  return nullptr;
}

QString AddDot(const QString& name, int dotFlag) {
  switch (dotFlag) {
    case 0:
      return name;
    case 1:
      return Bullet + name;
    case 2:
      return name + Bullet;
    // Any flag other than 0, 1 or 2 yields an empty string rather than the name. For example, flag
    // 2 on "Oslo" gives "Oslo" followed by Bullet.
    default:
      return QString();
  }
}

QString WithoutDot(const QString& labelText) {
  QString plain = labelText;
  // Only the first match is touched, and only one character is removed there; text without Bullet
  // comes back unchanged.
  if (const qsizetype at = plain.indexOf(Bullet); at >= 0) plain.remove(at, 1);
  return plain;
}

}  // namespace TheCities
