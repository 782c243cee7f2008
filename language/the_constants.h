// The numbered interface word table: word N of the current language is constants[N].
// A language switch writes the English words first and then the chosen
// language's overlay, so a number the overlay leaves alone shows in English.
#pragma once

#include <QString>
#include <vector>

namespace TheConstants {

// 201 cells, numbers 0 to 200; created once at start-up and never resized.
inline constexpr int kWordCount = 201;

extern std::vector<QString> constants;

// Creates the table at its final size, every word empty.
void CreateArrays();

// Each filler only assigns the cells it has a word for and throws
// std::out_of_range when the table has not been created.
void SetConstantsEnglish();
void SetConstantsFrench();
void SetConstantsGerman();
void SetConstantsItalian();
void SetConstantsJapanese();
void SetConstantsDanish();
void SetConstantsDutch();
void SetConstantsSpanish();
void SetConstantsNorway();
void SetConstantsRussian();
void SetConstantsSwedish();

}  // namespace TheConstants
