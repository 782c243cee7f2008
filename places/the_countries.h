#pragma once

// TheCountries: the name of every place of the political and provincial maps,
// and of every map, in the current language, and the English grammar flag of
// every place that an English question names.
//
// CreateArrays() makes every array once at start-up, empty and at its final
// size; nothing resizes them afterwards. A language switch runs SetAllEnglish,
// SetGrammarFlags and then at most one overlay (SetAllFrench ... SetAllSwedish),
// which only assigns cells: whatever the overlay leaves alone shows in English.

#include <QString>

#include <vector>

namespace TheCountries {

// Grammar flags: a place's index into EnglishAsk.
inline constexpr int AskWhereIs = 0;      // "Where is "
inline constexpr int AskWhereIsThe = 1;   // "Where is the "
inline constexpr int AskWhereAre = 2;     // "Where are "
inline constexpr int AskWhereAreThe = 3;  // "Where are the "

// Place names by place index, map names (Continents) by map number, question
// openings by grammar flag, grammar flags by place index.
extern std::vector<QString> EuropeCountries;     // 0..44
extern std::vector<int> EuropeGrammarFlag;       // 0..44
extern std::vector<QString> EnglishAsk;          // 0..3
extern std::vector<int> NorthGrammarFlag;        // 0..3
extern std::vector<int> SouthGrammarFlag;        // 0..13
extern std::vector<int> AsiaGrammarFlag;         // 0..17
extern std::vector<int> OceaniaGrammarFlag;      // 0..23
extern std::vector<int> AfricaGrammarFlag;       // 0..54
extern std::vector<int> MidEastGrammarFlag;      // 0..25
extern std::vector<int> CentralGrammarFlag;      // 0..13
extern std::vector<int> CaribGrammarFlag;        // 0..13
extern std::vector<QString> NorthCountries;      // 0..3
extern std::vector<QString> SouthCountries;      // 0..13
extern std::vector<QString> AsiaCountries;       // 0..17; 11 is a disputed name
extern std::vector<QString> AfricaCountries;     // 0..54
extern std::vector<QString> CaribbeanCountries;  // 0..13
extern std::vector<QString> OceaniaCountries;    // 0..23
extern std::vector<QString> MidEastCountries;    // 0..25; 8 is a disputed name
extern std::vector<QString> CentralCountries;    // 0..13
extern std::vector<QString> SolarCountries;      // 0..9
extern std::vector<QString> USACountries;        // 0..49
extern std::vector<QString> ItalyCountries;      // 0..19
extern std::vector<QString> GermanyCountries;    // 0..15
extern std::vector<QString> FranceCountries;     // 0..21
extern std::vector<QString> CanadaCountries;     // 0..12
extern std::vector<QString> AustraliaCountries;  // 0..7
extern std::vector<QString> Continents;          // 0..30; 29 and 30 stay empty
extern std::vector<QString> SpainCountries;      // 0..15
extern std::vector<int> AustraliaGrammarFlag;    // 0..7
extern std::vector<QString> ChinaCountries;      // 0..33
extern std::vector<QString> NorwayCountries;     // 0..18
extern std::vector<QString> SwitzerlandCountries;  // 0..25
extern std::vector<QString> JapanCountries;      // 0..8
extern std::vector<QString> BrazilCountries;     // 0..25; the Brazil map keeps its own labels

// Creates every array above, empty (texts "", flags 0), at its final size.
void CreateArrays();

// The English base, first in every language switch. Ends with SetSharedNames.
void SetAllEnglish();
// The province names of China, Norway, Switzerland, Japan and Brazil, then map
// names 27 and 28 as copies of the current AsiaCountries(5) and SouthCountries(0).
void SetSharedNames();
// The English question openings and every grammar flag; second in every switch.
void SetGrammarFlags();

// The overlays, one per language. Each expects SetAllEnglish to have run in
// the same switch. Every filler throws std::logic_error when the arrays have
// not been created.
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

}  // namespace TheCountries
