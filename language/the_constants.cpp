#include "language/the_constants.h"

#include "language/words/words.h"

namespace TheConstants {

std::vector<QString> constants;

namespace {

// The words live in static tables for the whole run, so the cells can point
// at them instead of copying: a full switch allocates nothing.
void apply(std::span<const Words::Word> table) {
  for (const Words::Word& w : table) {
    constants.at(w.number) = QString::fromRawData(reinterpret_cast<const QChar*>(w.text.data()),
                                                  static_cast<qsizetype>(w.text.size()));
  }
}

}  // namespace

void CreateArrays() { constants.assign(kWordCount, QString()); }

void SetConstantsEnglish() { apply(Words::kEnglish); }
void SetConstantsFrench() { apply(Words::kFrench); }
void SetConstantsGerman() { apply(Words::kGerman); }
void SetConstantsItalian() { apply(Words::kItalian); }
void SetConstantsJapanese() { apply(Words::kJapanese); }
void SetConstantsDanish() { apply(Words::kDanish); }
void SetConstantsDutch() { apply(Words::kDutch); }
void SetConstantsSpanish() { apply(Words::kSpanish); }
void SetConstantsNorway() { apply(Words::kNorway); }
void SetConstantsRussian() { apply(Words::kRussian); }
void SetConstantsSwedish() { apply(Words::kSwedish); }

}  // namespace TheConstants
