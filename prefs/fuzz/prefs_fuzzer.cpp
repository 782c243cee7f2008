// Any bytes as a preferences file and as an older scores file: the reader must not fail,
// and the settings it reads from a current-layout file must survive being written and
// read again.

#include <cstdint>
#include <cstdlib>

#include "prefs/prefs_file.h"

using namespace ThePreferences;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  (void)ParseOldScoresFile(bytes);
  // An older scores file beside the file or none: a file read in the current layout reads
  // the same either way.
  Settings read = ParsePrefsFile(bytes, false);
  if (read.olderLayout || !read.recognised) return 0;
  Settings again = ParsePrefsFile(FormatPrefsFile(read), false);
  // The version text is written as the program's own (UTF-8) and read as MacRoman, so only
  // its number must come back; the program never writes back a version it has read.
  if (NumericValue(again.version) != NumericValue(read.version)) std::abort();
  again.version = read.version;
  // The writer writes all 29 records, missing ones as 0; a version text that limits the
  // records read limits them again.
  read.scores.resize(size_t(kScoreRecords));
  again.scores.resize(size_t(kScoreRecords));
  if (!(again == read)) std::abort();
  // Every score read is a percentage.
  for (const ScoreRecord& r : read.scores)
    for (const int score : {r.countries, r.cities, r.flags})
      if (score < 0 || score > 100) std::abort();
  return 0;
}
