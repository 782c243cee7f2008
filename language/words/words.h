// The interface word tables, one per language, compiled in as plain data.
// TheConstants applies them; nothing else should need this header.
#pragma once

#include <span>
#include <string_view>

namespace TheConstants::Words {

struct Word {
  int number;
  std::u16string_view text;
};

// The highest number any table writes; the cells above it stay empty.
inline constexpr int kHighestWritten = 163;

// A table lists each number once, in ascending order, within the written range.
constexpr bool isWellFormed(std::span<const Word> table) {
  int previous = -1;
  for (const Word& w : table) {
    if (w.number <= previous || w.number > kHighestWritten) return false;
    previous = w.number;
  }
  return true;
}

// English is the base every switch writes first; the others overlay it.
// Word 117 holds the platform's line end, "\n" here, twice between its sentences.
extern const std::span<const Word> kEnglish;
extern const std::span<const Word> kFrench;
extern const std::span<const Word> kGerman;
extern const std::span<const Word> kItalian;
extern const std::span<const Word> kJapanese;
extern const std::span<const Word> kDanish;
extern const std::span<const Word> kDutch;
extern const std::span<const Word> kSpanish;
extern const std::span<const Word> kNorway;
extern const std::span<const Word> kRussian;
extern const std::span<const Word> kSwedish;

}  // namespace TheConstants::Words
