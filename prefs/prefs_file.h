#pragma once
// The preferences file and the older scores file as bytes: what they say, and the bytes
// that say it. Knows nothing of the engines, so any file can be tried on it alone.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace ThePreferences {

// The file names, in the user's preferences folder.
inline constexpr const char* kPrefsFileName = "Geomirra Preferences";
inline constexpr const char* kOldScoresFileName = "Geomirra Scores";

// The fields of the settings line that the reader keeps; a longer line's surplus is
// ignored.
inline constexpr int kFieldCount = 51;
// Score records: one per map number 0 to 28.
inline constexpr int kScoreRecords = 29;
// Older scores files hold map numbers 0 to 15.
inline constexpr int kOldScoreRecords = 16;
// No preferences file is near this size; what lies beyond it is not read.
inline constexpr qint64 kMaxReadBytes = 1 << 20;

// The number a text begins with, read as a decimal after any leading blanks ("3.5.1"
// gives 3.5, "-1" gives -1); 0 when it begins with none.
double NumericValue(const QString& text);
// A numeric value as an Integer: truncated toward zero, held inside the Integer range.
int ToInteger(double value);

// Bytes read as MacRoman text.
QString FromMacRoman(QByteArrayView bytes);
extern const char16_t kMacRomanHigh[128];

// The lines of a text: ended by LF, CR LF or CR; a last line without its end counts.
std::vector<QByteArrayView> SplitLines(const QByteArray& bytes);

// The settings line cut at its commas into the fields table: field k is the text between
// the k-th comma and the next; the text after the last comma is never taken, and fields
// without a comma after them are empty.
std::array<QString, kFieldCount> SplitSettings(const QString& line);

struct ScoreRecord {
  int countries = 0;
  int cities = 0;
  int flags = 0;
  bool operator==(const ScoreRecord&) const = default;
};

// What the preferences file says.
struct Settings {
  QString version;           // field 0 as read
  // Neither layout, and nothing is taken from it:
  // - score lines of the current layout under a first line that is no whole settings
  //   line (a version text alone, a comma lost, any other text), whatever other lines
  //   stand among them, which no version wrote: any score line without an older scores
  //   file beside the file, more than three beside one;
  // - a first line of zero bytes alone, what a write lost in a crash leaves;
  // - a settings line of the current layout anywhere in a file whose field 0 reads below
  //   3.3 (under an older version, or below an extra first line), which no older version
  //   wrote;
  // - a zero byte, which no text file holds, in a file whose field 0 reads below 3.3 with
  //   no older scores file beside it, or in a file of the current layout;
  // - a file of the current layout whose last line has no line end (a file cut short), or
  //   with a line more somewhere (a score line read that holds no number from 0 to 100, a
  //   line that holds more than blanks after the last one of the layout, or a score line
  //   after the last record that field 11 names).
  bool recognised = true;
  // Field 0 reads below 3.3 (an empty file's too), and nothing else in it is of the
  // current layout: no line is a settings line, and no score line follows the first (up
  // to three beside an older scores file). Nothing else is taken from it.
  bool olderLayout = false;
  bool likeSound = false;
  bool likeToolbar = false;
  bool likeSpeech = false;
  int language = 0;
  bool countriesVisible = true;
  bool citiesVisible = true;
  bool oceansVisible = true;
  bool preferBurma = false;
  bool preferIsrael = false;
  bool preferJapanSea = false;
  bool hardMode = false;
  int chanceAmount = 0;
  bool notSticky = false;
  bool worldTest = false;
  bool testUntil100 = false;
  // Map numbers 0 up; a file of the current layout gives as many records as its field 11
  // asks for, at most 29.
  std::vector<ScoreRecord> scores;
  bool operator==(const Settings&) const = default;
};

// The fields of the current layout's settings line, each followed by a comma.
inline constexpr int kSettingsFields = 22;

// Reads a preferences file of any content; never fails. `oldScoresFileBeside`: an older
// version's scores file is beside it, which makes a file with a zero byte under a first
// line that reads older an older file (see Settings::recognised).
Settings ParsePrefsFile(const QByteArray& bytes, bool oldScoresFileBeside);
// The file's bytes for settings and the 29 score records (missing ones are 0). The
// version text loses any comma or line break, which would shift the fields after it.
QByteArray FormatPrefsFile(const Settings& settings);

// What an older scores file says; a missing or wrong line reads 0.
struct OldScores {
  std::array<ScoreRecord, kOldScoreRecords> scores{};
  int language = 0;
  int toolbar = 0;  // 1 shown, 0 hidden
  int sound = 0;    // 0 on, 1 off
  int speech = 0;   // 1 on, 0 off
};
OldScores ParseOldScoresFile(const QByteArray& bytes);

}  // namespace ThePreferences
