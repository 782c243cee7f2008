#include "prefs/prefs_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <string>

namespace ThePreferences {
namespace {

bool IsOne(const QString& field) { return field == QLatin1String("1"); }

QString Line(const std::vector<QByteArrayView>& lines, size_t n) {
  return n < lines.size() ? FromMacRoman(lines[n]) : QString();
}

int IntegerLine(const std::vector<QByteArrayView>& lines, size_t n) {
  return ToInteger(NumericValue(Line(lines, n)));
}

// A score is a percentage: anything else on a score line is no score at all.
int ScoreLine(const std::vector<QByteArrayView>& lines, size_t n) {
  const int value = IntegerLine(lines, n);
  return value >= 0 && value <= 100 ? value : 0;
}

// Every line of the file ends with a line end, the last one too: a last line without one
// is a file cut short (a full disk, a copy that failed, a sync tool), and what is missing
// from it must not be read, and then saved, as scores of 0.
bool CutShort(const QByteArray& bytes) {
  return !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
}

// Older versions wrote no settings line of the current layout anywhere in the file. One
// under a version below 3.3, or below a first line of any other text (a comment, a merge
// conflict's marker lines around two files), makes a current file that something else
// changed, and taking it for an older one would lose every score it holds.
bool HoldsCurrentSettings(const std::vector<QByteArrayView>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](QByteArrayView line) {
    return std::count(line.begin(), line.end(), ',') >= kSettingsFields;
  });
}

ScoreRecord RecordAt(const std::vector<QByteArrayView>& lines, size_t first) {
  return {ScoreLine(lines, first), ScoreLine(lines, first + 1), ScoreLine(lines, first + 2)};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The lines up to the last that holds more than blanks. Line ends after it (an editor's
// or a copy's) shift nothing: they are not lines of the file's own.
size_t LinesHeld(const std::vector<QByteArrayView>& lines) {
  size_t held = lines.size();
  while (held > 0 && std::all_of(lines[held - 1].begin(), lines[held - 1].end(), IsBlank)) --held;
  return held;
}

// A percentage and nothing else, blanks around it allowed: what every writer put on a
// score line. A line more anywhere above shifts a blank line, a comment or a marker of a
// merge conflict onto a score's place, or the scores one line down.
bool IsScore(QByteArrayView line) {
  while (!line.isEmpty() && IsBlank(line.front())) line = line.sliced(1);
  while (!line.isEmpty() && IsBlank(line.back())) line.chop(1);
  qsizetype i = 0;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  qsizetype digits = 0;
  for (bool fraction = false; i < line.size(); ++i) {
    if (line[i] >= '0' && line[i] <= '9') ++digits;
    else if (line[i] == '.' && !fraction) fraction = true;
    else return false;
  }
  if (digits == 0) return false;
  const double value = NumericValue(FromMacRoman(line));
  return value >= 0 && value <= 100;
}

// A settings line as the versions of the current layout write it: 22 fields or more, each
// followed by a comma, and nothing but blanks after the last. A line without its final
// comma alone still has every field in its place but the last, which reads empty. A comma
// lost anywhere else shifts every field after it, the highest map number (field 11) among
// them, and text after the last comma is a line end lost, the first score line joined to it.
bool IsWholeSettingsLine(QByteArrayView line) {
  const auto commas = std::count(line.begin(), line.end(), ',');
  const auto lastComma = std::find(line.rbegin(), line.rend(), ',');
  const bool blankAfter = std::all_of(line.rbegin(), lastComma, IsBlank);
  return (commas >= kSettingsFields && blankAfter) || (commas == kSettingsFields - 1 && !blankAfter);
}

// How many score lines of the current layout an older version's preferences file may hold
// below its first line, beside that version's scores file. Older versions kept every
// score in the scores file; what short number lines their preferences file held are its
// own, and a few of them are no more than one record's three lines. The current layout
// holds 51 score lines (release 3.3.0) or 87, and a damaged one keeps those below what
// was damaged: at worst, one record's lines left at the end of a file otherwise lost, and
// then taken for an older file with that version's own scores beside it.
inline constexpr qsizetype kOlderScoreLinesBeside = 3;

// Lines below the first that hold a score, wherever they stand among other lines.
qsizetype ScoreLinesBelow(const std::vector<QByteArrayView>& lines) {
  return lines.size() < 2 ? 0 : std::count_if(lines.begin() + 1, lines.end(), IsScore);
}

// Score records of the current layout under a first line that is no whole settings line:
// a current file whose settings line was damaged (a hand edit, a crash's zero bytes, bytes
// overwritten, a flip), whatever other lines now stand among its scores. Without an older
// scores file beside it, taking a file for an older one takes nothing over, so any score
// line it still holds is worth keeping as it is; beside one, a file whose first line reads
// older may hold a few.
bool DamagedOverScores(const std::vector<QByteArrayView>& lines, bool readsOlder,
                       bool oldScoresFileBeside) {
  if (lines.empty() || IsWholeSettingsLine(lines[0])) return false;
  const bool olderBeside = readsOlder && oldScoresFileBeside;
  return ScoreLinesBelow(lines) > (olderBeside ? kOlderScoreLinesBeside : 0);
}

}  // namespace

double NumericValue(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  const size_t signLength = number.size();
  auto digits = [&] {
    while (i < n && text[i] >= '0' && text[i] <= '9') number += char(text[i++].unicode());
  };
  digits();
  if (i < n && text[i] == '.') {
    number += '.';
    ++i;
    digits();
  }
  if (number.size() == signLength || number.substr(signLength) == ".") return 0;
  double value = 0;
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // A number too long for a double: its sign decides, its size holds at the limit.
    return number[0] == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
  return value;
}

int ToInteger(double value) {
  if (std::isnan(value)) return 0;
  if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

QString FromMacRoman(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += byte < 0x80 ? QChar(byte) : QChar(kMacRomanHigh[byte - 0x80]);
  }
  return text;
}

std::vector<QByteArrayView> SplitLines(const QByteArray& bytes) {
  std::vector<QByteArrayView> lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (bytes[i] != '\n' && bytes[i] != '\r') continue;
    lines.emplace_back(bytes.constData() + start, i - start);
    if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(bytes.constData() + start, n - start);
  return lines;
}

std::array<QString, kFieldCount> SplitSettings(const QString& line) {
  std::array<QString, kFieldCount> fields;
  qsizetype start = 0;
  for (int k = 0; k < kFieldCount; ++k) {
    const qsizetype comma = line.indexOf(QLatin1Char(','), start);
    if (comma < 0) break;
    fields[size_t(k)] = line.mid(start, comma - start);
    start = comma + 1;
  }
  return fields;
}

Settings ParsePrefsFile(const QByteArray& bytes, bool oldScoresFileBeside) {
  Settings s;
  const auto lines = SplitLines(bytes);
  const QString settingsLine = Line(lines, 0);
  auto fields = SplitSettings(settingsLine);
  s.version = fields[0];
  const bool readsOlder = NumericValue(fields[0]) < 3.3;
  if (DamagedOverScores(lines, readsOlder, oldScoresFileBeside)) {
    s.recognised = false;
    return s;
  }
  // Nothing of an older file's content is read, so a missing last line end there loses
  // nothing: only its first line, which says it is older, counts. A zero byte, which no
  // text file holds, is what a write lost in a crash leaves over the start of a file: over
  // a current file's version and first commas, it leaves a first line that reads older.
  // Beside an older version's scores file it is an older file all the same, whose scores
  // are taken over; alone it is told, not written over. A first line of zero bytes alone
  // is such a write over a file this small, whatever its version was.
  const auto zero = [](char c) { return c == '\0'; };
  const bool lostWrite = !lines.empty() && !lines[0].isEmpty() &&
                         std::all_of(lines[0].begin(), lines[0].end(), zero);
  if (!lostWrite && readsOlder) {
    if (HoldsCurrentSettings(lines) || (bytes.contains('\0') && !oldScoresFileBeside))
      s.recognised = false;
    else
      s.olderLayout = true;
    return s;
  }
  if (lostWrite || bytes.contains('\0') || CutShort(bytes)) {
    s.recognised = false;
    return s;
  }
  // Release 3.3.0 wrote a field 11 that its score records do not follow: its files are
  // read for the 17 maps it had. This program writes another version text, so the rule
  // never meets a file of its own.
  const bool release330 = fields[0] == QLatin1String("3.3.0");
  if (release330) fields[11] = QStringLiteral("16");
  const double lastRecord = NumericValue(fields[11]);
  size_t records = 0;
  while (records < size_t(kScoreRecords) && double(records) <= lastRecord) ++records;
  // A line more anywhere in the file shifts every score below it, and the next save
  // would keep the shifted scores: every score line read must hold a score, and no line
  // may follow the last that the layout has (the 88th, or further down where field 11
  // asks for more records than this program keeps, as a later version may write). What
  // release 3.3.0 wrote after its 17 records is not known, and is not read either.
  const size_t held = LinesHeld(lines);
  for (size_t n = 1; n < held && n <= records * 3; ++n) {
    if (!IsScore(lines[n])) {
      s.recognised = false;
      return s;
    }
  }
  const double lastLine = std::max(1.0 + 3 * kScoreRecords, 1 + 3 * (std::floor(lastRecord) + 1));
  if (!release330 && double(held) > lastLine) {
    s.recognised = false;
    return s;
  }
  // Every writer ends the file with the last record its field 11 names. A score line
  // after it is a record that field 11 no longer counts (a digit of it changed): the next
  // save would write 0 over it.
  const size_t afterRecords = 1 + records * 3;
  if (!release330 && records < size_t(kScoreRecords) && afterRecords < held &&
      IsScore(lines[afterRecords])) {
    s.recognised = false;
    return s;
  }
  s.likeSound = IsOne(fields[4]);
  s.likeToolbar = IsOne(fields[5]);
  s.likeSpeech = IsOne(fields[6]);
  s.language = ToInteger(NumericValue(fields[7]));
  // Fields 8 to 10 are written but never restored: every run starts with names shown.
  s.preferBurma = !IsOne(fields[14]);
  s.preferIsrael = !IsOne(fields[15]);
  s.preferJapanSea = !IsOne(fields[16]);
  s.hardMode = IsOne(fields[17]);
  s.chanceAmount = ToInteger(NumericValue(fields[18]));
  s.notSticky = IsOne(fields[19]);
  s.worldTest = IsOne(fields[20]);
  s.testUntil100 = IsOne(fields[21]);
  for (size_t m = 0; m < records; ++m) s.scores.push_back(RecordAt(lines, 1 + m * 3));
  return s;
}

QByteArray FormatPrefsFile(const Settings& s) {
  QString version = s.version;
  version.remove(QLatin1Char(','));
  version.remove(QLatin1Char('\n'));
  version.remove(QLatin1Char('\r'));
  auto flag = [](bool v) { return QString(v ? QStringLiteral("1") : QStringLiteral("0")); };
  auto inverted = [&](bool v) { return flag(!v); };
  const QString fields[] = {
      version, {}, {}, {},
      flag(s.likeSound), flag(s.likeToolbar), flag(s.likeSpeech), QString::number(s.language),
      inverted(s.countriesVisible), inverted(s.citiesVisible), inverted(s.oceansVisible),
      QString::number(kScoreRecords - 1), {}, {},
      inverted(s.preferBurma), inverted(s.preferIsrael), inverted(s.preferJapanSea),
      flag(s.hardMode), QString::number(s.chanceAmount), flag(s.notSticky), flag(s.worldTest),
      flag(s.testUntil100)};
  QString text;
  static_assert(std::size(fields) == kSettingsFields);
  for (const QString& f : fields) text += f + ',';
  text += '\n';
  for (int m = 0; m < kScoreRecords; ++m) {
    const ScoreRecord r = size_t(m) < s.scores.size() ? s.scores[size_t(m)] : ScoreRecord{};
    text += QString::number(r.countries) + '\n' + QString::number(r.cities) + '\n' +
            QString::number(r.flags) + '\n';
  }
  return text.toUtf8();
}

OldScores ParseOldScoresFile(const QByteArray& bytes) {
  OldScores old;
  const auto lines = SplitLines(bytes);
  for (int m = 0; m < kOldScoreRecords; ++m) {
    old.scores[size_t(m)] = RecordAt(lines, size_t(m) * 3);
  }
  const size_t after = size_t(kOldScoreRecords) * 3;
  old.language = IntegerLine(lines, after);
  old.toolbar = IntegerLine(lines, after + 1);
  old.sound = IntegerLine(lines, after + 2);
  old.speech = IntegerLine(lines, after + 3);
  return old;
}

}  // namespace ThePreferences
