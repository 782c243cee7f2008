#pragma once

// TheCities: the capital of every place of the nineteen maps that name their capitals
// at run time, in the current language, and the side of each capital label's bullet.
//
// CreateArrays() makes every table once at start-up, empty and at its final size;
// nothing resizes them afterwards. A language switch runs SetAllEnglish, then at most
// one overlay (SetAllFrench ... SetAllSwedish), which only assigns cells, so whatever
// the overlay leaves alone shows in English; then SetDotFlags.

#include <QString>
#include <vector>

namespace TheCities {

// Capital names by place index, and beside each its dot flag (0 no bullet, 1 bullet
// before the name, 2 after it).
extern std::vector<QString> NorthCities;        // 0..3
extern std::vector<QString> CentralCities;      // 0..13
extern std::vector<QString> SouthCities;        // 0..13
extern std::vector<QString> EuropeCities;       // 0..44
extern std::vector<QString> AfricaCities;       // 0..54
extern std::vector<QString> MidEastCities;      // 0..26; 26 is never written
extern std::vector<QString> AsiaCities;         // 0..17
extern std::vector<QString> OceaniaCities;      // 0..23
extern std::vector<QString> CanadaCities;       // 0..12
extern std::vector<QString> USACities;          // 0..49
extern std::vector<QString> FranceCities;       // 0..21
extern std::vector<QString> GermanyCities;      // 0..15
extern std::vector<QString> ItalyCities;        // 0..19
extern std::vector<QString> AustraliaCities;    // 0..7
extern std::vector<QString> SpainCities;        // 0..15
extern std::vector<QString> ChinaCities;        // 0..33
extern std::vector<QString> NorwayCities;       // 0..18
extern std::vector<QString> SwitzerlandCities;  // 0..25
extern std::vector<QString> JapanCities;        // 0..8

extern std::vector<int> NorthDots;
extern std::vector<int> CentralDots;
extern std::vector<int> SouthDots;
extern std::vector<int> EuropeDots;
extern std::vector<int> AfricaDots;
extern std::vector<int> MidEastDots;
extern std::vector<int> AsiaDots;
extern std::vector<int> OceaniaDots;
extern std::vector<int> CanadaDots;
extern std::vector<int> USADots;
extern std::vector<int> FranceDots;
extern std::vector<int> GermanyDots;
extern std::vector<int> ItalyDots;
extern std::vector<int> AustraliaDots;
extern std::vector<int> SpainDots;
extern std::vector<int> ChinaDots;
extern std::vector<int> NorwayDots;
extern std::vector<int> SwitzerlandDots;
extern std::vector<int> JapanDots;

// Creates every table above, empty (texts "", flags 0), at its final size.
void CreateArrays();

// The English base of the fourteen tables that change with the language; ends with
// SetSharedCityNames.
void SetAllEnglish();
// The capitals of Spain, China, Norway, Switzerland and Japan, the same in every
// language. The last step of every capital filler (Chinese then renames Spain's).
void SetSharedCityNames();

// The overlays, one per language. Each expects SetAllEnglish to have run in the same
// switch. Every filler throws std::logic_error when the tables have not been created.
void SetAllFrench();
void SetAllGerman();
void SetAllItalian();
void SetAllJapanese();
void SetAllDanish();
void SetAllDutch();
void SetAllSpanish();
void SetAllNorway();
void SetAllChinese();
void SetAllRussian();
void SetAllSwedish();

// Every dot table, with the same values in every language.
void SetDotFlags();

// The tables of a map by its map number (Europe 4, Japan 27, ...), or nullptr for a
// map without capital labels named from here (the world maps, the Caribbean, the
// Solar System, Brazil, the physical maps).
std::vector<QString>* CitiesOfMap(int mapNumber);
std::vector<int>* DotsOfMap(int mapNumber);

// The bullet of the capital labels, U+2022.
inline constexpr QChar Bullet{0x2022};

// A capital label's text: the name with the bullet on the side its dot flag asks for
// (0 none, 1 before, 2 after); any other flag gives the empty text.
QString AddDot(const QString& name, int dotFlag);
// The plain name back from a label's text: the text less its first bullet.
QString WithoutDot(const QString& labelText);

}  // namespace TheCities
