#include "prefs/the_preferences.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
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

// A failed save has been told; later failures of this run are not told again.
bool saveFailureTold = false;
// What this run held when it last read or saved the file: a value that has not changed
// since is not this run's to write, and the file's own is kept (see Merged).
std::optional<Settings> lastHeld;
// A file that could not be read, or is not a preferences file, told once the interface
// has its words.
std::optional<fw::FileError> unreadFile;
std::optional<QString> unrecognisedFile;
// The file could not be read, is not a preferences file, or is an older version's whose
// scores file could not be read (written in the current layout, it would never take those
// scores over): this run never replaces it, whatever changes. Why, for an end from
// outside, which tells it again where this run has something to save: the file that could
// not be read, and the system's reason (none: the file is of neither layout).
struct KeptBecause {
  std::optional<fw::FileError> unread;
};
std::optional<KeptBecause> keptBecause;

// A file of the preferences folder, by the bytes the system names it with: the folder's
// name need not be text.
QByteArray PathOf(const char* fileName) {
  return fw::PathIn(fw::folders().Preferences(), fileName);
}

// The whole of a file, or nothing when there is none. A file that is there but cannot be
// read whole is told once and kept as it is: writing the defaults over it would wipe
// every best score it holds.
std::optional<QByteArray> ReadFile(const QByteArray& path) {
  try {
    return fw::ReadRegularFile(path, kMaxReadBytes);
  } catch (const fw::FileError& e) {
    if (!unreadFile) unreadFile = e;
    if (!keptBecause) keptBecause = KeptBecause{e};
    return std::nullopt;
  }
}

// A preferences file of neither layout is kept as it is too, and told once.
void KeepUnrecognised(const QByteArray& path) {
  if (!unreadFile && !unrecognisedFile) unrecognisedFile = QFile::decodeName(path);
  if (!keptBecause) keptBecause = KeptBecause{};
}

// Whether an older version's scores file is there, readable or not (OldPrefs tells why
// it is not).
bool OldScoresFileThere() {
  try {
    return fw::ReadRegularFile(PathOf(kOldScoresFileName), kMaxReadBytes).has_value();
  } catch (const fw::FileError&) {
    return true;
  }
}

// Tells of the file that could not be read, in the language the start-up switched to.
void TellUnreadFile() {
  using namespace TheConstants;
  QString told;
  if (unreadFile) {
    const fw::FileError e = *std::exchange(unreadFile, std::nullopt);
    told = constants.at(Message::FileNotRead).arg(QDir::toNativeSeparators(e.path()), e.reason());
  } else if (unrecognisedFile) {
    told = constants.at(Message::NotPreferencesFile)
               .arg(QDir::toNativeSeparators(*std::exchange(unrecognisedFile, std::nullopt)));
  } else {
    return;
  }
  fw::dialogs().MessageBox(told + "\n\n" + constants.at(Message::RunningOnDefaults));
}

// A whole file of ours is a few hundred bytes.
constexpr qint64 kMaxLeftoverBytes = 4096;

// What this program writes: the version text, digits, commas, minus signs and line ends.
bool LooksLikeOurs(const QByteArray& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '\n' || c == '\r';
  });
}

// A save cut short (a kill, a power cut) leaves its temporary file beside the file it
// was to replace: the preferences file, or the file its link leads to. Only files under
// the name no one else gives a file, holding what this program writes, are removed.
void RemoveLeftoversOf(const QByteArray& path) {
  for (const QByteArray& leftover : fw::UnfinishedSavesOf(path)) {
    try {
      if (const auto bytes = fw::ReadRegularFile(leftover, kMaxLeftoverBytes);
          bytes && LooksLikeOurs(*bytes))
        fw::RemoveFile(leftover);
    } catch (const fw::FileError&) {
      // Not ours to judge (or larger than any of ours): left where it is.
    }
  }
}

void RemoveLeftovers() {
  const QByteArray path = PathOf(kPrefsFileName);
  // A copy saving right now holds the lock, and one of these files is its save in
  // progress: they are left to the next start.
  const fw::SaveLock lock(path, std::chrono::milliseconds(0));
  if (!lock.Held()) return;
  RemoveLeftoversOf(path);
  try {
    if (const QByteArray target = fw::SaveTarget(path); target != path) RemoveLeftoversOf(target);
  } catch (const fw::FileError&) {
    // A loop of links: nothing is saved there, so nothing is left there.
  }
}

void SetSpeech(bool on) {
  likeSpeech = on;
  MenuItemNamed("FileSpeakQuestion").SetChecked(on);
}

// Whether a save is the quit's, the run's last, or one right after a change.
enum class SaveAt { Change, Quit };

// Writes the file anew from memory; false when it was not written (the file is kept as
// it is this run, or the save failed, which is told once).
bool Save(SaveAt at);

// The settings and best scores in memory, in the terms of the file.
Settings Held();

// The values of a fresh start, before anything is read. ReadPrefs runs once per start;
// resetting first keeps every path of it from depending on an earlier run.
void StartValues() {
  likeSound = likeToolbar = false;
  SetSpeech(false);
  preferIsrael = preferBurma = preferJapanSea = false;
  version.clear();
  saveFailureTold = false;
  unreadFile.reset();
  unrecognisedFile.reset();
  keptBecause.reset();
  lastHeld.reset();
}

}  // namespace

void ReadPrefs() {
  StartValues();
  RemoveLeftovers();
  auto& a = app();
  int language = 0;
  bool switched = false;
  const QByteArray path = PathOf(kPrefsFileName);
  auto bytes = ReadFile(path);
  const bool oldScoresFileBeside = bytes && OldScoresFileThere();
  // An empty file (a `touch`, or a crash before a first save reached the disk) holds
  // nothing to keep: it starts as no file does. Beside an older version's scores file it
  // is a preferences file of that version, whose first line has no comma, and the scores
  // are taken over.
  if (bytes && bytes->isEmpty() && !oldScoresFileBeside) bytes.reset();
  const Settings s = bytes ? ParsePrefsFile(*bytes, oldScoresFileBeside) : Settings{};
  if (bytes && !s.recognised) KeepUnrecognised(path);
  if (!bytes || !s.recognised) {
    likeSound = true;
    likeToolbar = !a.SmallScreen;
    a.Tom->HardMode = true;
  } else if (s.olderLayout) {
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
  lastHeld = Held();
  TellUnreadFile();
}

bool OldPrefs() {
  const QByteArray path = PathOf(kOldScoresFileName);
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
  a.Moris->JustWorld = true;
  a.Lucy->CheckLanguage(old.language);
  // What was taken over is on the disk in the current layout before the older file goes:
  // a kill or a power cut in between finds the scores in one file or the other. When
  // the save fails the older file stays, to be taken over at the next start.
  if (Save(SaveAt::Change)) fw::RemoveFile(path);
  return true;
}

void WritePrefs() { Save(SaveAt::Quit); }

void SaveChange() { Save(SaveAt::Change); }

namespace {

Settings Held() {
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
  return s;
}

// A second copy of the program on the same file (another login on a shared home, which
// the one-copy guard of a single machine cannot see) saves too, and a save of whatever
// this run holds would wipe what the other saved since: a best score, a language. So a
// value this run has not changed since it last read or saved the file is taken from the
// file as it is now; a best score this run raised keeps the higher of the two; a score
// this run lowered (Reset Scores) is written as it is.
Settings Merged(const Settings& now, const Settings& before, const Settings& file) {
  Settings out = now;
  auto keep = [&](auto member) {
    if (now.*member == before.*member) out.*member = file.*member;
  };
  keep(&Settings::likeSound);
  keep(&Settings::likeToolbar);
  keep(&Settings::likeSpeech);
  keep(&Settings::language);
  keep(&Settings::preferBurma);
  keep(&Settings::preferIsrael);
  keep(&Settings::preferJapanSea);
  keep(&Settings::hardMode);
  keep(&Settings::chanceAmount);
  keep(&Settings::notSticky);
  keep(&Settings::worldTest);
  keep(&Settings::testUntil100);
  auto score = [](int now, int before, int file) {
    if (now == before) return file;
    return now > before ? std::max(now, file) : now;
  };
  const size_t records = std::min({out.scores.size(), before.scores.size(), file.scores.size()});
  for (size_t m = 0; m < records; ++m) {
    const ScoreRecord& n = now.scores[m];
    const ScoreRecord& b = before.scores[m];
    const ScoreRecord& f = file.scores[m];
    out.scores[m] = {score(n.countries, b.countries, f.countries), score(n.cities, b.cities, f.cities),
                     score(n.flags, b.flags, f.flags)};
  }
  return out;
}

// The file has become one that this run may not write over since it read or saved it.
// Every save that meets it tells so, whatever this run holds: the user learns that the
// file changed.
class FileChangedSinceRead : public fw::FileError {
 public:
  using fw::FileError::FileError;
};

// The file as another copy may have left it; nothing when it is not there or is of the
// older layout: the save then writes what this run holds. What it has become since the
// start is not this run's to write over when it cannot be read whole or is of neither
// layout (a sync or a pull of a dotfiles repository brought a merge conflict, a comment
// was put on top): throws FileChangedSinceRead, and the save fails with the file kept as
// it is.
std::optional<Settings> FileNow(const QByteArray& path) {
  std::optional<QByteArray> bytes;
  try {
    bytes = fw::ReadRegularFile(path, kMaxReadBytes);
  } catch (const fw::FileError& e) {
    throw FileChangedSinceRead(e.path(), e.reason());
  }
  if (!bytes) return std::nullopt;
  Settings s = ParsePrefsFile(*bytes, OldScoresFileThere());
  if (!s.recognised)
    throw FileChangedSinceRead(
        QFile::decodeName(path),
        TheConstants::constants.at(TheConstants::Message::NotPreferencesFileNow));
  if (s.olderLayout) return std::nullopt;
  return s;
}

// Longer than any save takes; a copy that holds the lock longer is stopped or hung.
constexpr std::chrono::milliseconds kLockWait{5000};

// Whether this run holds what it has not saved: a setting or a best score changed since
// the file was read or last saved. Whether names are shown is written but never read
// back: it is no setting to lose.
bool HoldsUnsaved() {
  if (!lastHeld) return false;
  Settings now = Held();
  now.countriesVisible = lastHeld->countriesVisible;
  now.citiesVisible = lastHeld->citiesVisible;
  now.oceansVisible = lastHeld->oceansVisible;
  return now != *lastHeld;
}

// Why the file is kept as it is, as a save tells it, in the interface's words of now.
QString WhyKept(const KeptBecause& kept) {
  using namespace TheConstants;
  if (!kept.unread) return constants.at(Message::NotPreferencesFileNow);
  if (kept.unread->path() != QFile::decodeName(PathOf(kPrefsFileName)))
    return constants.at(Message::OlderScoresNotRead)
        .arg(QDir::toNativeSeparators(kept.unread->path()), kept.unread->reason());
  return kept.unread->reason();
}

// The preferences folder, made where it is missing: the start made it, or tried to.
// Throws FileError naming the file, with the reason the folder cannot be made, which is
// why the file cannot be saved: the save itself would say only that the folder is not
// there.
void MakeFolderOf(const QByteArray& path) {
  try {
    fw::MakeFolders(fw::folders().Preferences());
  } catch (const fw::FileError& e) {
    throw fw::FileError(QFile::decodeName(path), e.reason());
  }
}

void TellNotSaved(const fw::FileError& failed);

bool Save(SaveAt at) {
  const QByteArray path = PathOf(kPrefsFileName);
  if (keptBecause) {
    // The user heard at the start that the file stays as it is. An end from outside, which
    // no one may see, tells again what this run leaves unsaved.
    if (app().EndedFromOutside() && HoldsUnsaved())
      TellNotSaved(fw::FileError(QFile::decodeName(path), WhyKept(*keptBecause)));
    return false;
  }
  const Settings now = Held();
  std::optional<fw::FileError> failed;
  // A run that has changed nothing since the file was read or last saved, nor failed to
  // save before, ends with nothing to lose when the system refuses the quit's save (a
  // read-only folder): the file holds what it holds. A save asked while the program runs
  // (Reset Scores) is told all the same.
  bool nothingToLose = at == SaveAt::Quit && lastHeld && !HoldsUnsaved() && !saveFailureTold;
  try {
    MakeFolderOf(path);
    // Another copy's save coming between the read and the rename would be undone by the
    // rename: the saves take turns, and one that another came between merges again.
    fw::SaveFileMerged(path, kLockWait, [&] {
      Settings written = now;
      if (lastHeld)
        if (const auto file = FileNow(path)) written = Merged(now, *lastHeld, *file);
      return FormatPrefsFile(written);
    });
    lastHeld = now;
    return true;
  } catch (const FileChangedSinceRead& e) {
    failed = e;
    nothingToLose = false;
  } catch (const fw::FileError& e) {
    failed = e;
  }
  if (nothingToLose) return false;
  // Told once the lock is let go: the other copy's saves do not wait on the user.
  TellNotSaved(*failed);
  return false;
}

// At an end asked from outside no one may be at the screen: the reason goes to stderr,
// even where the screen told it before, and the exit code says that the settings were not
// saved. Otherwise it is told once a run.
void TellNotSaved(const fw::FileError& failed) {
  const QString told = TheConstants::constants.at(TheConstants::Message::SettingsNotSaved)
                           .arg(QDir::toNativeSeparators(failed.path()), failed.reason());
  if (app().EndedFromOutside()) app().SetExitCode(1);
  else if (saveFailureTold) return;
  saveFailureTold = true;
  // The quit's save is the run's last. An end asked from outside while its message is on
  // screen (a kill after Ctrl+Q) takes the message away, maybe unread, and no save
  // follows to tell it where such an end is told: this one does.
  const bool onScreenAtTheEnd = !app().EndedFromOutside() && app().QuitRequested();
  fw::dialogs().MessageBox(told);
  if (onScreenAtTheEnd && app().EndedFromOutside()) {
    app().SetExitCode(1);
    fw::dialogs().MessageBox(told);
  }
}

}  // namespace
}  // namespace ThePreferences
