#pragma once

#include <QtGlobal>
#include <span>
#include <string_view>

// The physical-feature names and grammar flags as compiled-in data. The fillers of
// TheTerrain copy these into the module's tables; nothing else reads them.
namespace TheTerrain::Data {

// The texts one filler writes into one feature table: cells first, first + 1, ...
struct Run {
  qsizetype first;
  std::span<const std::u16string_view> texts;
};

// One filler's texts for the seven physical maps, in the order every filler writes them.
struct LanguageFeatures {
  Run africa, europe, asia, oceania, midEast, northAmerica, southAmerica;
};

extern const LanguageFeatures English;
extern const LanguageFeatures French;
extern const LanguageFeatures Italian;
extern const LanguageFeatures German;
extern const LanguageFeatures Dutch;
extern const LanguageFeatures Japanese;
extern const LanguageFeatures Spanish;
extern const LanguageFeatures Danish;
extern const LanguageFeatures Norwegian;

// English grammar flag of every feature, by place index.
struct GrammarFlags {
  std::span<const int> north, south, europe, asia, africa, midEast, oceania;
};

extern const GrammarFlags Grammar;

}  // namespace TheTerrain::Data
