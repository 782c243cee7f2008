#include "prefs/the_preferences.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/save_file.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "prefs/prefs_file.h"
#include "quiz/tom_the_test.h"
#include "scores/sophie_the_scores.h"

namespace ThePreferences {

bool likeSound = false;
bool likeToolbar = false;
bool likeSpeech = false;
bool LikeFlags = false;
bool preferIsrael = false;
bool preferBurma = false;
bool preferJapanSea = false;
QString version;

namespace {

// The file could not be read: this run never replaces it, whatever changes.
bool keepFileAsItIs = false;
// A failed save has been told; later failures of this run are not told again.
bool saveFailureTold = false;
// A file that could not be read, told once the interface has its words.
std::optional<fw::FileError> unreadFile;

QString PathOf(const char* fileName) {
  return QDir(fw::folders().Preferences()).filePath(QString::fromLatin1(fileName));
}

// The whole of a file, or nothing when there is none. A file that is there but cannot be
// read is told once and kept as it is: writing the defaults over it would wipe every best
// score it holds.
std::optional<QByteArray> ReadFile(const QString& path) {
  try {
    return fw::ReadRegularFile(path, kMaxReadBytes);
  } catch (const fw::FileError& e) {
    keepFileAsItIs = true;
    if (!unreadFile) unreadFile = e;
    return std::nullopt;
  }
}

// Tells of the file that could not be read, in the language the start-up switched to.
void TellUnreadFile() {
  if (!unreadFile) return;
  const fw::FileError e = *std::exchange(unreadFile, std::nullopt);
  using namespace TheConstants;
  fw::dialogs().MessageBox(
      constants.at(Message::FileNotRead).arg(QDir::toNativeSeparators(e.path()), e.reason()) +
      "\n\n" + constants.at(Message::RunningOnDefaults));
}

// A whole file of ours is a few hundred bytes.
constexpr qint64 kMaxLeftoverBytes = 4096;

// What this program writes: the version text, digits, commas, minus signs and line ends.
bool LooksLikeOurs(const QByteArray& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '\n' || c == '\r';
  });
}

// A save cut short (a kill, a power cut) leaves its temporary file beside the real one.
void RemoveLeftovers() {
  const QDir folder(fw::folders().Preferences());
  const QString name = QString::fromLatin1(kPrefsFileName);
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (!fw::IsTemporaryNameFor(entry.fileName(), name) || entry.size() > kMaxLeftoverBytes)
      continue;
    try {
      if (const auto bytes = fw::ReadRegularFile(entry.filePath(), kMaxLeftoverBytes);
          bytes && LooksLikeOurs(*bytes))
        QFile::remove(entry.filePath());
    } catch (const fw::FileError&) {
      // Not ours to judge: left where it is.
    }
  }
}

void SetSpeech(bool on) {
  likeSpeech = on;
  MenuItemNamed("FileSpeakQuestion").SetChecked(on);
}

// The values of a fresh start, before anything is read. ReadPrefs runs once per start;
// resetting first keeps every path of it from depending on an earlier run.
void StartValues() {
  likeSound = likeToolbar = false;
  SetSpeech(false);
  preferIsrael = preferBurma = preferJapanSea = false;
  version.clear();
  keepFileAsItIs = false;
  saveFailureTold = false;
  unreadFile.reset();
}

}  // namespace

void ReadPrefs() {
  StartValues();
  RemoveLeftovers();
  auto& a = app();
  int language = 0;
  bool switched = false;
  if (const auto bytes = ReadFile(PathOf(kPrefsFileName)); !bytes) {
    likeSound = true;
    likeToolbar = !a.SmallScreen;
    a.Tom->HardMode = true;
  } else if (const Settings s = ParsePrefsFile(*bytes); s.olderLayout) {
    version = s.version;
    switched = OldPrefs();
  } else {
    version = s.version;
    likeSound = s.likeSound;
    likeToolbar = s.likeToolbar;
    SetSpeech(s.likeSpeech);
    language = s.language;
    preferBurma = s.preferBurma;
    preferIsrael = s.preferIsrael;
    preferJapanSea = s.preferJapanSea;
    auto& tom = *a.Tom;
    tom.HardMode = s.hardMode;
    tom.ChanceAmount = s.chanceAmount;
    tom.NotStickyOption = s.notSticky;
    tom.WorldTest = s.worldTest;
    tom.TestUntil100 = s.testUntil100;
    auto& sophie = *a.Sophie;
    for (size_t m = 0; m < s.scores.size(); ++m) {
      sophie.AllCountries.at(m) = s.scores[m].countries;
      sophie.AllCities.at(m) = s.scores[m].cities;
      sophie.AllFlags.at(m) = s.scores[m].flags;
    }
  }
  if (!switched) {
    a.Moris->JustWorld = true;
    a.Lucy->CheckLanguage(language);
  }
  TellUnreadFile();
}

bool OldPrefs() {
  const QString path = PathOf(kOldScoresFileName);
  const auto bytes = ReadFile(path);
  if (!bytes) return false;
  const OldScores old = ParseOldScoresFile(*bytes);
  auto& a = app();
  auto& sophie = *a.Sophie;
  for (size_t m = 0; m < old.scores.size(); ++m) {
    sophie.AllCountries.at(m) = old.scores[m].countries;
    sophie.AllCities.at(m) = old.scores[m].cities;
    sophie.AllFlags.at(m) = old.scores[m].flags;
  }
  // Any value but 0 and 1 keeps the setting as it was; the sound line counts the other way.
  if (old.toolbar == 0 || old.toolbar == 1) likeToolbar = old.toolbar == 1;
  if (old.sound == 0 || old.sound == 1) likeSound = old.sound == 0;
  if (old.speech == 0 || old.speech == 1) SetSpeech(old.speech == 1);
  QFile::remove(path);
  a.Moris->JustWorld = true;
  a.Lucy->CheckLanguage(old.language);
  return true;
}

void WritePrefs() {
  // The user heard at start that the file stays as it is.
  if (keepFileAsItIs) return;
  auto& a = app();
  Settings s;
  s.version = a.version;
  s.likeSound = likeSound;
  s.likeToolbar = likeToolbar;
  s.likeSpeech = likeSpeech;
  s.language = a.Lucy->LanguageChoice;
  s.countriesVisible = a.Moris->CountriesVisible;
  s.citiesVisible = a.Moris->CitiesVisible;
  s.oceansVisible = a.Moris->OceansVisible;
  s.preferBurma = preferBurma;
  s.preferIsrael = preferIsrael;
  s.preferJapanSea = preferJapanSea;
  const auto& tom = *a.Tom;
  s.hardMode = tom.HardMode;
  s.chanceAmount = tom.ChanceAmount;
  s.notSticky = tom.NotStickyOption;
  s.worldTest = tom.WorldTest;
  s.testUntil100 = tom.TestUntil100;
  const auto& sophie = *a.Sophie;
  for (size_t m = 0; m < size_t(kScoreRecords); ++m)
    s.scores.push_back({sophie.AllCountries.at(m), sophie.AllCities.at(m), sophie.AllFlags.at(m)});
  const QByteArray bytes = FormatPrefsFile(s);
  try {
    fw::SaveFileAtomically(PathOf(kPrefsFileName), bytes);
  } catch (const fw::FileError& e) {
    if (saveFailureTold) return;
    saveFailureTold = true;
    fw::dialogs().MessageBox(TheConstants::constants.at(TheConstants::Message::SettingsNotSaved)
                                 .arg(QDir::toNativeSeparators(e.path()), e.reason()));
  }
}

}  // namespace ThePreferences
