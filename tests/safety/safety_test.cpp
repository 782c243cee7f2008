// Nothing the user has is lost and no failure is silent. Each hostile preferences folder
// goes through the program's own start, a finished test and quit; what the user is told
// and what is on disk afterwards are compared whole.

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/ptrace.h>
#include <linux/seccomp.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "framework/dispatch.h"
#include "framework/picture.h"
#include "framework/save_file.h"
#include "framework/services.h"
#include "framework/window.h"
#include "language/lucy_the_languages.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "prefs/preferences_window.h"
#include "prefs/the_preferences.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "real_input.h"
#include "scores/new_scores_window.h"
#include "scores/sophie_the_scores.h"

namespace {

constexpr int kCentralAmerica = 1;  // the map number the cases test on
constexpr int kEurope = 4;

// Root reads and writes through any permission, a user's program does not. While a case
// runs, the test thread gives up that override (capabilities are per thread), so a file
// of mode 0200 or a folder of mode 0555 stops the program as it would stop the user.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, lowered);
  }
  ~AsOrdinaryUser() { syscall(SYS_capset, &header_, saved_); }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// A file-size limit (ulimit -f) for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    struct rlimit tight = saved_;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  struct rlimit saved_ {};
};

// The settings line that a countries test with the sheet's defaults leaves.
constexpr char kAfterATest[] = "3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,0,3,0,0,0,";

// A preferences file's bytes: a settings line, then 29 score records of the given
// countries scores (cities and flags 0).
QByteArray PrefsFile(std::map<int, QByteArray> countries, const QByteArray& settings = kAfterATest) {
  QByteArray out = settings + "\n";
  for (int m = 0; m < 29; ++m)
    out += (countries.count(m) ? countries[m] : QByteArray("0")) + "\n0\n0\n";
  return out;
}

// A file's bytes with lines put in after its line `after` (counted from 1).
QByteArray WithLinesAfter(const QByteArray& file, int after, const QByteArray& lines) {
  qsizetype at = 0;
  for (int n = 0; n < after; ++n) at = file.indexOf('\n', at) + 1;
  return file.left(at) + lines + file.mid(at);
}

// What a folder holds: for each entry, by its path inside the folder, its kind, a link's
// target, a regular file's permissions and bytes (a long file's size and digest).
using Disk = std::map<QString, QString>;

mode_t CreatedMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

QString Regular(const QByteArray& bytes, mode_t mode = CreatedMode()) {
  const QString kept =
      bytes.size() <= 4096
          ? QString::fromLatin1(bytes)
          : QString("%1 bytes, SHA-1 %2")
                .arg(bytes.size())
                .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
  return QString::number(mode, 8) + " " + kept;
}

void AddDisk(Disk& disk, const QString& folder, const QString& prefix) {
  const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
  for (const QFileInfo& e : entries) {
    const QString name = prefix + e.fileName();
    struct stat st {};
    ::lstat(QFile::encodeName(e.filePath()).constData(), &st);
    if (S_ISLNK(st.st_mode)) {
      disk[name] = "<link to " + e.symLinkTarget() + ">";
    } else if (S_ISDIR(st.st_mode)) {
      disk[name] = "<folder>";
      AddDisk(disk, e.filePath(), name + "/");
    } else if (S_ISFIFO(st.st_mode)) {
      disk[name] = "<fifo>";
    } else {
      QFile f(e.filePath());
      disk[name] = f.open(QIODevice::ReadOnly) ? Regular(f.readAll(), st.st_mode & 07777)
                                               : QString("<unreadable>");
    }
  }
}

Disk DiskOf(const QString& folder) {
  Disk disk;
  AddDisk(disk, folder, "");
  return disk;
}

QString Quoted(const QString& path) { return "\u201c" + path + "\u201d"; }

// What follows the reason when a file is not read.
const QString kKeptAsItIs =
    "\n\nGeomirra runs on its default settings and leaves your settings and scores files as "
    "they are.";

QString Damaged(const QString& path) {
  return "The file " + Quoted(path) + " is damaged, or it is not a Geomirra preferences file." +
         kKeptAsItIs;
}

// What a folder holds, by the bytes the system names its entries with, which need not be
// UTF-8 text: for each entry, by its path inside the folder, "<folder>" or a file's bytes.
using ByteDisk = std::map<std::string, std::string>;

void AddBytes(ByteDisk& disk, const QByteArray& folder, const QByteArray& prefix) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name = entry->d_name;
    if (name == "." || name == "..") continue;
    const QByteArray path = folder + "/" + name;
    struct stat st {};
    ::lstat(path.constData(), &st);
    const std::string key = (prefix + name).toStdString();
    if (S_ISDIR(st.st_mode)) {
      disk[key] = "<folder>";
      AddBytes(disk, path, prefix + name + "/");
    } else {
      disk[key] = fw::ReadRegularFile(path, 1 << 20).value_or("<gone>").toStdString();
    }
  }
  ::closedir(dir);
}

ByteDisk BytesOf(const QByteArray& folder) {
  ByteDisk disk;
  AddBytes(disk, folder, "");
  return disk;
}

void WriteBytes(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
  ::close(fd);
}

class Safety : public QuizFixture {
 protected:
  // Quits, then starts the program again on this preferences folder.
  void StartOn(const QString& folder) {
    fakes.folders->preferences = QFile::encodeName(folder);
    StartAgain();
  }
  // Quits, then starts the program again on the preferences folder that the installed
  // folders give.
  void StartAgain() {
    for (auto& w : fw::AllWindows()) w->Close();
    application.reset();
    fakes.dialogs->messageBoxes.clear();
    fakes.dialogs->dialogs.clear();
    application = startup::MakeApplication();
    RecordUnhandled();
    Start();
  }
  // A countries test on Central America, every place answered right.
  void EarnFullMarks() {
    OpenMap("PoliticalMapsCentralAmerica");
    StartTest({.kind = Kind::Countries});
    AnswerAllRight();
    ASSERT_FALSE(tom().IsTesting);
  }
  void QuitNow() {
    fw::Dispatch([this] { application->Event_Close(); });
  }
  // Copies of this one in child processes, for saves that meet. `first` runs in the
  // child before anything else, and may end it. A traced copy stops at its start and
  // goes on under the test's tracing (RunUntil); ending with 2 where it may not be traced.
  // This one earns full marks on Central America.
  pid_t ForkTracedCopyEarningFullMarks(const std::function<void()>& first = {});
  // This one earns full marks on Europe once a byte comes on `go`, and ends with 0 if the
  // score is kept.
  pid_t ForkCopyEarningEuropeWhenTold(int go, const std::function<void()>& first = {},
                                      bool traced = false);
  QString Scratch(const QString& name) {
    const QString path = scratch_.filePath(name);
    QDir().mkpath(path);
    return path;
  }
  QTemporaryDir scratch_;
};

// An older scores file: countries 60 + m, cities 30, flags 20 for the map numbers 0 to
// 15, then language 0, toolbar 1, sound 0 (on), speech 0.
QByteArray OlderScores() {
  QByteArray out;
  for (int m = 0; m < 16; ++m) out += QByteArray::number(60 + m) + "\n30\n20\n";
  return out + "0\n1\n0\n0\n";
}

// What a start on the older files writes at once: their scores, in the current layout.
QByteArray TakenOver(const QByteArray& settings) {
  QByteArray out = settings + "\n";
  for (int m = 0; m < 29; ++m)
    out += m < 16 ? QByteArray::number(60 + m) + "\n30\n20\n" : QByteArray("0\n0\n0\n");
  return out;
}

TEST_F(Safety, HostileFoldersLoseNothingAndEveryFailureIsTold) {
  const QByteArray onDisk = PrefsFile({{kEurope, "77"}, {kCentralAmerica, "50"}});
  const QByteArray earned = PrefsFile({{kEurope, "77"}, {kCentralAmerica, "100"}});
  const QString kFile = "Geomirra Preferences";
  auto write = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  auto unreadable = [&](const QString& path, const QString& reason) {
    return "The file " + Quoted(path) + " could not be read: " + reason + "." + kKeptAsItIs;
  };
  auto unsaved = [&](const QString& path, const QString& reason) {
    return "Your settings and best scores could not be saved to " + Quoted(path) + ": " + reason +
           ".";
  };
  // The scores of onDisk under a settings line of zero bytes: a write lost in a crash.
  QByteArray zeroFilled = onDisk;
  std::fill(zeroFilled.begin(), zeroFilled.begin() + zeroFilled.indexOf('\n'), '\0');
  // The file cut in the middle of Europe's countries score: "77" became "7", the rest gone.
  const QByteArray cutInEurope = onDisk.left(onDisk.indexOf("\n77\n") + 2);
  // The current layout's settings line under version 0, the scores intact.
  const QByteArray versionZero =
      PrefsFile({{kEurope, "77"}, {kCentralAmerica, "50"}}, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
  // A good file under a line of the user's: a comment, or a merge conflict's markers
  // around two good files (from a dotfiles repository).
  const QByteArray commented = "# my Geomirra settings\n" + onDisk;
  const QByteArray conflicted = "<<<<<<< HEAD\n" + onDisk + "=======\n" +
                                PrefsFile({{kEurope, "80"}, {kCentralAmerica, "50"}}) +
                                ">>>>>>> laptop\n";
  // A good file with a line more in it, which shifts every score below it one line down
  // (Europe's 77, line 14, to line 15): a blank line; a dotfiles repository's merge
  // conflict over Europe's score; a comment; a pasted line of 900 KB; Europe's score
  // written twice. Lines that hold nothing after the last one shift nothing.
  const QByteArray blankInside = WithLinesAfter(onDisk, 10, "\n");
  const QByteArray conflictOverAScore =
      WithLinesAfter(onDisk, 14, "=======\n80\n>>>>>>> laptop\n")
          .replace("\n77\n", "\n<<<<<<< HEAD\n77\n");
  const QByteArray commentUnderSettings = WithLinesAfter(onDisk, 1, "# my Geomirra settings\n");
  const QByteArray pastedAmongScores = WithLinesAfter(onDisk, 30, QByteArray(900 * 1024, '7') + "\n");
  const QByteArray scoreTwice = WithLinesAfter(onDisk, 14, "77\n");
  const QByteArray blankAtTheEnd = onDisk + "\n  \n\r\n\n";
  const QByteArray outOfRange =
      PrefsFile({{kEurope, "-5"}, {kCentralAmerica, "2147483647"}, {7, "88"}});
  // A file of 1.1 MB: a reserved field of the settings line is long.
  const QByteArray tooLong = PrefsFile({{kEurope, "77"}, {kCentralAmerica, "50"}},
                                       "3.3.1,,," + QByteArray(1100000, ' ') +
                                           ",1,1,0,0,0,0,0,28,,,1,1,1,0,3,0,0,0,");

  struct Case {
    const char* what;
    // Lays out the folder; returns the folder the program is given.
    std::function<QString(const QString& folder)> layOut;
    rlim_t fileSizeLimit;  // 0: none
    int bestOnStart;       // Central America's countries score once started
    std::function<std::vector<QString>(const QString& given)> told;
    // The folder right after the start, which is what a kill then leaves (nothing: as
    // laid out), and after the test and after quit.
    std::optional<Disk> afterStart;
    Disk after;
  };
  // An older preferences file beside an older scores file: the scores are taken over and
  // written in the current layout at once.
  auto olderTakenOver = [&](const char* what, const QByteArray& olderPrefs) {
    return Case{what,
                [&, olderPrefs](const QString& f) {
                  write(f + "/" + kFile, olderPrefs);
                  write(f + "/Geomirra Scores", OlderScores());
                  return f;
                },
                0, 61, [](const QString&) { return std::vector<QString>{}; },
                Disk{{kFile, Regular(TakenOver("3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,0,0,0,0,0,"))}},
                Disk{{kFile, Regular(TakenOver(kAfterATest)
                                         .replace("\n61\n30\n20\n", "\n100\n30\n20\n"))}}};
  };
  // A file of neither layout: told, and kept as it is, with the older scores file
  // beside it if there is one.
  auto keptDamaged = [&](const char* what, const QByteArray& damaged, bool olderScoresBeside = false) {
    Disk kept{{kFile, Regular(damaged)}};
    if (olderScoresBeside) kept["Geomirra Scores"] = Regular(OlderScores());
    return Case{what,
                [&, damaged, olderScoresBeside](const QString& f) {
                  write(f + "/" + kFile, damaged);
                  if (olderScoresBeside) write(f + "/Geomirra Scores", OlderScores());
                  return f;
                },
                0, 0, [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
                std::nullopt, kept};
  };
  // onDisk with its first line replaced, or its first bytes zero (a write lost in a crash).
  const QByteArray scoreLines = onDisk.mid(onDisk.indexOf('\n'));
  auto zeroFirst = [&](qsizetype bytes) {
    QByteArray zeroed = onDisk;
    std::fill(zeroed.begin(), zeroed.begin() + bytes, '\0');
    return zeroed;
  };
  const Case cases[] = {
      {"an ordinary file",
       [&](const QString& f) { write(f + "/" + kFile, onDisk); return f; }, 0, 50,
       [](const QString&) { return std::vector<QString>{}; }, std::nullopt,
       Disk{{kFile, Regular(earned)}}},
      {"an unreadable file (mode 0200)",
       [&](const QString& f) {
         write(f + "/" + kFile, onDisk);
         QFile::setPermissions(f + "/" + kFile, QFile::WriteOwner);
         return f;
       },
       0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unreadable(g + "/" + kFile, "Permission denied")};
       },
       std::nullopt, Disk{{kFile, Regular(onDisk, 0200)}}},
      {"a folder at the file's place",
       [&](const QString& f) { QDir(f).mkdir(kFile); return f; }, 0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unreadable(g + "/" + kFile, "Is a directory")};
       },
       std::nullopt, Disk{{kFile, "<folder>"}}},
      {"a FIFO at the file's place",
       [&](const QString& f) {
         ::mkfifo(QFile::encodeName(f + "/" + kFile).constData(), 0600);
         return f;
       },
       0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unreadable(g + "/" + kFile, "Not a regular file")};
       },
       std::nullopt, Disk{{kFile, "<fifo>"}}},
      {"a file-size limit below the file's size",
       [&](const QString& f) { write(f + "/" + kFile, onDisk); return f; }, 100, 50,
       [&](const QString& g) {
         return std::vector<QString>{unsaved(g + "/" + kFile, "File too large")};
       },
       std::nullopt, Disk{{kFile, Regular(onDisk)}}},
      {"a read-only folder",
       [&](const QString& f) {
         write(f + "/" + kFile, onDisk);
         QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
         return f;
       },
       0, 50,
       [&](const QString& g) {
         return std::vector<QString>{unsaved(g + "/" + kFile, "Permission denied")};
       },
       std::nullopt, Disk{{kFile, Regular(onDisk)}}},
      // The folder cannot be made where it goes (the start tried too): the save says why,
      // where it said only that the folder is not there ("No such file or directory").
      {"a home folder the user cannot write, its .config not there",
       [&](const QString& f) {
         QDir(f).mkdir("home");
         QFile::setPermissions(f + "/home", QFile::ReadOwner | QFile::ExeOwner);
         return f + "/home/.config";
       },
       0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unsaved(g + "/" + kFile, "Permission denied")};
       },
       std::nullopt, Disk{{"home", "<folder>"}}},
      {"the preferences folder is a file",
       [&](const QString& f) { write(f + "/config", "not a folder"); return f + "/config"; }, 0,
       0,
       [&](const QString& g) {
         return std::vector<QString>{unsaved(g + "/" + kFile, "Not a directory")};
       },
       std::nullopt, Disk{{"config", Regular("not a folder")}}},
      {"scores out of range: no percentage where a score stands",
       [&](const QString& f) { write(f + "/" + kFile, outOfRange); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(outOfRange)}}},
      {"the user's own copies beside the file, and a save cut short",
       [&](const QString& f) {
         write(f + "/" + kFile, onDisk);
         // Copies a user makes, by any name, whatever they hold.
         for (const char* copy : {".backup", ".before", ".2024ok", ".aB3xY9", ".backup copy"})
           write(f + "/" + kFile + copy, onDisk);
         write(f + "/" + kFile + ".mynote", "call Anna");
         // What a save cut short leaves: only these are the program's own.
         write(f + "/." + kFile + ".unfinished-aB3xY9", onDisk.left(30));
         write(f + "/." + kFile + ".unfinished-Q7r2Zk", QByteArray());
         return f;
       },
       0, 50, [](const QString&) { return std::vector<QString>{}; },
       Disk{{kFile, Regular(onDisk)},
            {kFile + ".backup", Regular(onDisk)},
            {kFile + ".before", Regular(onDisk)},
            {kFile + ".2024ok", Regular(onDisk)},
            {kFile + ".aB3xY9", Regular(onDisk)},
            {kFile + ".backup copy", Regular(onDisk)},
            {kFile + ".mynote", Regular("call Anna")}},
       Disk{{kFile, Regular(earned)},
            {kFile + ".backup", Regular(onDisk)},
            {kFile + ".before", Regular(onDisk)},
            {kFile + ".2024ok", Regular(onDisk)},
            {kFile + ".aB3xY9", Regular(onDisk)},
            {kFile + ".backup copy", Regular(onDisk)},
            {kFile + ".mynote", Regular("call Anna")}}},
      {"a link to a file in a dotfiles folder",
       [&](const QString& f) {
         QDir(f).mkdir("dotfiles");
         write(f + "/dotfiles/geomirra", onDisk);
         QFile::link("dotfiles/geomirra", f + "/" + kFile);
         return f;
       },
       0, 50, [](const QString&) { return std::vector<QString>{}; }, std::nullopt,
       Disk{{kFile, "<link to " + scratch_.filePath("a link to a file in a dotfiles folder") +
                        "/dotfiles/geomirra>"},
            {"dotfiles", "<folder>"},
            {"dotfiles/geomirra", Regular(earned)}}},
      {"a file of 1.1 MB",
       [&](const QString& f) { write(f + "/" + kFile, tooLong); return f; }, 0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unreadable(g + "/" + kFile, "File too large")};
       },
       std::nullopt, Disk{{kFile, Regular(tooLong)}}},
      {"a settings line of zero bytes, the scores intact",
       [&](const QString& f) { write(f + "/" + kFile, zeroFilled); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(zeroFilled)}}},
      {"a file cut short in a score line (Europe's 77 cut to 7), as a full disk leaves it",
       [&](const QString& f) { write(f + "/" + kFile, cutInEurope); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(cutInEurope)}}},
      {"a settings line of the current layout under version 0, the scores intact",
       [&](const QString& f) { write(f + "/" + kFile, versionZero); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(versionZero)}}},
      {"a comment line above a good file",
       [&](const QString& f) { write(f + "/" + kFile, commented); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(commented)}}},
      {"merge-conflict markers around two good files",
       [&](const QString& f) { write(f + "/" + kFile, conflicted); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(conflicted)}}},
      {"a blank line after line 10",
       [&](const QString& f) { write(f + "/" + kFile, blankInside); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(blankInside)}}},
      {"merge-conflict markers around one score line",
       [&](const QString& f) { write(f + "/" + kFile, conflictOverAScore); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(conflictOverAScore)}}},
      {"a comment under the settings line",
       [&](const QString& f) { write(f + "/" + kFile, commentUnderSettings); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(commentUnderSettings)}}},
      {"a line of 900 KB among the scores",
       [&](const QString& f) { write(f + "/" + kFile, pastedAmongScores); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(pastedAmongScores)}}},
      {"a score line twice: one line more than the layout has",
       [&](const QString& f) { write(f + "/" + kFile, scoreTwice); return f; }, 0, 0,
       [&](const QString& g) { return std::vector<QString>{Damaged(g + "/" + kFile)}; },
       std::nullopt, Disk{{kFile, Regular(scoreTwice)}}},
      {"extra lines at the end that hold nothing: read as ever",
       [&](const QString& f) { write(f + "/" + kFile, blankAtTheEnd); return f; }, 0, 50,
       [](const QString&) { return std::vector<QString>{}; }, std::nullopt,
       Disk{{kFile, Regular(earned)}}},
      {"an empty file (0 bytes): a first start's defaults",
       [&](const QString& f) { write(f + "/" + kFile, QByteArray()); return f; }, 0, 0,
       [](const QString&) { return std::vector<QString>{}; }, std::nullopt,
       Disk{{kFile, Regular(PrefsFile({{kCentralAmerica, "100"}}))}}},
      olderTakenOver("the older layout, lines of numbers below a first line without a comma",
                     "3.2\n60,30,20\n1\n"),
      olderTakenOver("the older layout, its scores file taken over at the start", "3.2\n"),
      // Nothing of an older preferences file is read but that it is older: an empty one
      // (its first line has no comma), one without its last line end or with a zero byte
      // is one all the same, and its scores file is taken over. They were told as
      // damaged at every start, and the scores file was never read.
      olderTakenOver("an empty file beside an older scores file", ""),
      olderTakenOver("the older layout without a line end at its end", "3.2"),
      olderTakenOver("the older layout holding a zero byte", QByteArray("3.2\0\n", 5)),
      olderTakenOver("the older layout with CR LF line ends", "3.2\r\n"),
      // An older preferences file may hold a few short number lines of its own; what is
      // not a whole record of the current layout does not make it one.
      olderTakenOver("the older layout with three number lines under it", "3.2\n1\n0\n2\n"),
      // The scores intact under a first line that is no whole settings line, which no
      // version wrote: read as an older file's, or with a comma lost as a settings line
      // whose field 11 is empty, and the quit wrote 0 over all or all but three of them.
      keptDamaged("the first line replaced by \"xyz\"", "xyz" + scoreLines),
      keptDamaged("the first line replaced by an empty line", scoreLines),
      keptDamaged("the first line replaced by \"3.5\"", "3.5" + scoreLines),
      keptDamaged("a comma lost after the language",
                  PrefsFile({{kEurope, "77"}, {kCentralAmerica, "50"}},
                            "3.3.1,,,,1,1,0,30,0,0,28,,,1,1,1,0,3,0,0,0,")),
      keptDamaged("the first 10 bytes zero", zeroFirst(10)),
      keptDamaged("the first 40 bytes zero", zeroFirst(40)),
      keptDamaged("the first 10 bytes zero, beside an older scores file", zeroFirst(10), true),
      // The same scores under a damaged first line with other lines among them: one line
      // that is no score sent the file down the older path, and every score was written
      // over with 0 without a word.
      keptDamaged("the settings line replaced by two lines of text",
                  "# my settings\n# do not edit" + scoreLines),
      keptDamaged("the settings line replaced by bytes holding a line end",
                  "\x9c\xe1q\x07\n\xb3\x7f,\xd2" + scoreLines),
      keptDamaged("the first 8 bytes written over, a line end among them",
                  QByteArray(onDisk).replace(0, 8, "\xfe\x80\xd4\n\xa3\x9d\xfb\x92")),
      keptDamaged("\"xyz\" as the first line, a blank line among the scores",
                  WithLinesAfter("xyz" + scoreLines, 10, "\n")),
      keptDamaged("\"3.5\" as the first line, a line \"garbage\" after the scores",
                  "3.5" + scoreLines + "garbage\n"),
      keptDamaged("the settings line replaced by two lines of text, beside an older scores file",
                  "# my settings\n# do not edit" + scoreLines, true),
      keptDamaged("\"3.5\" as the first line, a line \"garbage\" after the scores, beside an "
                  "older scores file",
                  "3.5" + scoreLines + "garbage\n", true),
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Scratch(c.what);
    const QString given = c.layOut(folder);
    const Disk laidOut = [&] {
      AsOrdinaryUser user;
      return DiskOf(folder);
    }();
    std::optional<FileSizeLimit> limit;
    if (c.fileSizeLimit) limit.emplace(c.fileSizeLimit);
    // Whether a message came while a question of the test was showing behind it.
    std::vector<bool> overAQuestion;
    fakes.dialogs->onMessageBox = [&] {
      overAQuestion.push_back(ThePointers::TheAskingText && ThePointers::TheAskingText->Visible());
    };
    Disk afterStart;
    {
      AsOrdinaryUser user;
      StartOn(given);
      afterStart = DiskOf(folder);
      EXPECT_EQ(application->Sophie->AllCountries[kCentralAmerica], c.bestOnStart);
      EarnFullMarks();
      EXPECT_EQ(application->Sophie->AllCountries[kCentralAmerica], 100);
    }
    const Disk afterTest = DiskOf(folder);
    {
      AsOrdinaryUser user;
      QuitNow();
    }
    limit.reset();
    fakes.dialogs->onMessageBox = nullptr;
    const std::vector<QString> told = fakes.dialogs->messageBoxes;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(told, c.told(given)) << "told once, whatever fails again at quit";
    EXPECT_EQ(overAQuestion, std::vector<bool>(told.size(), false)) << "told over a tidy map";
    EXPECT_EQ(afterStart, c.afterStart.value_or(laidOut)) << "on disk right after the start";
    EXPECT_EQ(afterTest, c.after) << "on disk as soon as the test has ended";
    EXPECT_EQ(DiskOf(folder), c.after) << "on disk after quit";
    EXPECT_TRUE(unhandled.empty()) << (unhandled.empty() ? "" : unhandled[0]);
    unhandled.clear();
  }
}

// A run that changes nothing has nothing to lose where the system refuses its save: the
// quit tells nothing, and the folder stays as it was. (The table above earns a best score
// in the same folders, and is told.)
TEST_F(Safety, ARunThatChangesNothingQuitsSilentlyWhereItCannotSave) {
  const QByteArray onDisk = PrefsFile({{kEurope, "77"}});
  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
  const struct {
    const char* what;
    // Lays out the folder; returns the folder the program is given.
    std::function<QString(const QString& folder)> layOut;
  } cases[] = {
      {"a read-only folder",
       [&](const QString& f) {
         QFile file(f + "/Geomirra Preferences");
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(onDisk);
         QFile::setPermissions(f, readOnly);
         return f;
       }},
      {"a read-only folder without a file",
       [&](const QString& f) {
         QFile::setPermissions(f, readOnly);
         return f;
       }},
      {"a home folder the user cannot write, its .config not there",
       [&](const QString& f) {
         QDir(f).mkdir("home");
         QFile::setPermissions(f + "/home", readOnly);
         return f + "/home/.config";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Scratch(QString("changes nothing, ") + c.what);
    const QString given = c.layOut(folder);
    const Disk laidOut = DiskOf(folder);
    {
      AsOrdinaryUser user;
      StartOn(given);
      QuitNow();
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fakes.dialogs->messageBoxes, std::vector<QString>{});
    EXPECT_EQ(DiskOf(folder), laidOut);
    EXPECT_TRUE(unhandled.empty()) << (unhandled.empty() ? "" : unhandled[0]);
    unhandled.clear();
  }
}

TEST_F(Safety, TheOlderLayoutSurvivesAKillRightAfterTheStart) {
  const QString folder = Scratch("older, killed");
  {
    QFile prefs(QDir(folder).filePath("Geomirra Preferences"));
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    prefs.write("3.2\n");
    QFile scores(QDir(folder).filePath("Geomirra Scores"));
    ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
    scores.write(OlderScores());
  }
  // The child process starts on the older files and dies by SIGKILL at once.
  EXPECT_EXIT(
      {
        StartOn(folder);
        ::kill(::getpid(), SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  StartOn(folder);
  for (int m = 0; m < 16; ++m) EXPECT_EQ(application->Sophie->AllCountries[size_t(m)], 60 + m);
  EXPECT_EQ(application->Sophie->AllCities[15], 30);
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
}

TEST_F(Safety, AScoreSurvivesAKillRightAfterTheTest) {
  const QString folder = Scratch("killed");
  StartOn(folder);
  // The child process runs the test and dies by SIGKILL, with no quit and no clean-up.
  EXPECT_EXIT(
      {
        EarnFullMarks();
        ::kill(::getpid(), SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  QFile file(QDir(folder).filePath("Geomirra Preferences"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the file was written when the test ended";
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_GT(lines.size(), 1 + 3 * kCentralAmerica);
  EXPECT_EQ(lines[1 + 3 * kCentralAmerica], "100");
}

// Two copies of the program on one preferences file, as on two machines sharing a home,
// which the one-copy guard cannot see: both start on the same file; the other copy earns
// a best score or resets the scores, this one chooses a language, and they quit one
// after the other. Whichever quits last, the file ends with what each of them did.
TEST_F(Safety, TwoCopiesOnOneFileKeepWhatEachSaved) {
  const QByteArray earned = PrefsFile({{kEurope, "40"}, {kCentralAmerica, "100"}},
                                      "3.3.1,,,,1,1,0,2,0,0,0,28,,,1,1,1,0,3,0,0,0,");
  const struct {
    const char* what;
    bool otherQuitsFirst;
    // What the other copy does before it quits; true when it went as it should.
    std::function<bool()> other;
    QByteArray after;
  } cases[] = {
      {"the other earns full marks and quits first", true,
       [&] {
         EarnFullMarks();
         return application->Sophie->AllCountries[kCentralAmerica] == 100;
       },
       earned},
      {"the other earns full marks after this one's choice", false,
       [&] {
         EarnFullMarks();
         return application->Sophie->AllCountries[kCentralAmerica] == 100;
       },
       earned},
      {"the other resets the scores and quits first", true,
       [&] {
         fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
         application->MenuCommand("ScoresResetScores");
         return application->Sophie->AllCountries[kEurope] == 0;
       },
       PrefsFile({}, "3.3.1,,,,1,1,0,2,0,0,0,28,,,1,1,1,1,0,0,0,0,")},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Scratch(QString("two copies %1").arg(++n));
    {
      QFile prefs(QDir(folder).filePath("Geomirra Preferences"));
      ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
      prefs.write(PrefsFile({{kEurope, "40"}}, "3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,"));
    }
    StartOn(folder);
    // The other copy: a child process with the same start, which acts and quits when
    // told to.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
      char byte;
      [[maybe_unused]] const ssize_t got = ::read(go[0], &byte, 1);
      const bool done = c.other();
      QuitNow();
      ::_exit(done ? 0 : 1);
    }
    auto letTheOtherRun = [&] {
      ASSERT_EQ(::write(go[1], "x", 1), 1);
      int status = 0;
      ASSERT_EQ(::waitpid(other, &status, 0), other);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy failed";
    };
    if (c.otherQuitsFirst) letTheOtherRun();
    // This copy: German, by its flag in the Preferences window, is saved at once.
    application->MenuCommand("ApplePerferences");
    auto window = fw::FindInstance(PreferencesWindow::StaticClassName()).As<PreferencesWindow>().shared();
    ASSERT_TRUE(window);
    const auto german = window->LanCanvas(2);
    real_input::Click(*window, QPoint(german->Left() + 3, german->Top() + 3));
    ASSERT_EQ(application->Lucy->LanguageChoice, 2);
    if (!c.otherQuitsFirst) letTheOtherRun();
    QuitNow();
    ::close(go[0]);
    ::close(go[1]);
    EXPECT_EQ(DiskOf(folder), (Disk{{"Geomirra Preferences", Regular(c.after)}}));
  }
}

long Trace(long request, pid_t pid, unsigned long addr = 0, void* data = nullptr) {
  return ::syscall(SYS_ptrace, request, pid, addr, data);
}

// A system call of a traced child, at its entry or at its exit with its result.
struct SystemCall {
  long number;
  bool entry;
  long result;
};

// Runs a child process that asked to be traced and stopped itself, from system call to
// system call, until `stop` says so: it is then held there. False when it ends first.
bool RunUntil(pid_t child, const std::function<bool(const SystemCall&)>& stop) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
  Trace(PTRACE_SETOPTIONS, child, 0,
        reinterpret_cast<void*>(long(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)));
  long signal = 0;
  long number = -1;
  for (;;) {
    if (Trace(PTRACE_SYSCALL, child, 0, reinterpret_cast<void*>(signal)) != 0) return false;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
    signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
    if (signal) continue;
    ptrace_syscall_info info{};
    if (Trace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) return false;
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
      number = long(info.entry.nr);
      if (stop({number, true, 0})) return true;
    } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
      if (stop({number, false, long(info.exit.rval)})) return true;
    }
  }
}

bool IsRename(const SystemCall& call) {
  return call.entry &&
         (call.number == SYS_rename || call.number == SYS_renameat || call.number == SYS_renameat2);
}

// Holds a traced child at the entry of its first rename: what puts a saved file in place.
bool HeldAtItsRename(pid_t child) { return RunUntil(child, IsRename); }

pid_t Safety::ForkTracedCopyEarningFullMarks(const std::function<void()>& first) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (first) first();
    // Refused (no tracing allowed here): it ends, and the test fails, rather than wait.
    if (Trace(PTRACE_TRACEME, 0) != 0) ::_exit(2);
    ::raise(SIGSTOP);
    EarnFullMarks();
    ::_exit(0);
  }
  return child;
}

pid_t Safety::ForkCopyEarningEuropeWhenTold(int go, const std::function<void()>& first,
                                            bool traced) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (first) first();
    if (traced) {
      if (Trace(PTRACE_TRACEME, 0) != 0) ::_exit(2);
      ::raise(SIGSTOP);
    }
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(go, &byte, 1);
    OpenMap("PoliticalMapsEurope");
    StartTest({.kind = Kind::Countries});
    AnswerAllRight();
    ::_exit(application->Sophie->AllCountries[kEurope] == 100 ? 0 : 1);
  }
  return child;
}

// Child processes, killed and reaped when the test is done with them, also when it fails
// halfway.
struct Children {
  std::vector<pid_t> pids;
  ~Children() {
    for (pid_t p : pids) {
      ::kill(p, SIGKILL);
      ::waitpid(p, nullptr, 0);
    }
  }
};

// Whether a child ends within the time, with exit code 0.
std::optional<bool> EndsWithin(pid_t child, std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  do {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
  return std::nullopt;
}

// Two copies of the program save at once, each a new best score on a map of its own:
// one is held between its read of the file and its rename, while the other saves. The
// file ends with both scores: the held one's file, merged before the other saved, must
// not go over the other's. Then a copy killed while held there, its save unfinished:
// the next start and save neither wait on it nor leave anything of it behind.
TEST_F(Safety, SavesAtOnceKeepEveryBestScore) {
  const QString folder = Scratch("saves at once");
  const QByteArray laidOut = PrefsFile({{kEurope, "40"}, {kCentralAmerica, "50"}});
  auto layOut = [&] {
    QFile prefs(folder + "/Geomirra Preferences");
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    prefs.write(laidOut);
  };
  auto holding = [](const QByteArray& bytes) {
    return Disk{{"Geomirra Preferences", Regular(bytes)}};
  };
  layOut();
  StartOn(folder);
  Children children;
  // A copy that earns full marks on Central America, traced from its start.
  auto heldCopy = [&] {
    const pid_t held = ForkTracedCopyEarningFullMarks();
    children.pids.push_back(held);
    return held;
  };
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const pid_t held = heldCopy();
  // The other copy earns full marks on Europe when told to.
  const pid_t other = ForkCopyEarningEuropeWhenTold(go[0]);
  children.pids.push_back(other);
  ASSERT_TRUE(HeldAtItsRename(held)) << "the held copy saved nothing, or could not be traced";
  ASSERT_EQ(::write(go[1], "x", 1), 1);
  // Its save waits for the held one, which comes on after this.
  auto otherEnded = EndsWithin(other, std::chrono::milliseconds(2000));
  Trace(PTRACE_DETACH, held);
  EXPECT_EQ(EndsWithin(held, std::chrono::seconds(20)), std::optional(true));
  if (!otherEnded) otherEnded = EndsWithin(other, std::chrono::seconds(20));
  EXPECT_EQ(otherEnded, std::optional(true));
  children.pids.clear();
  ::close(go[0]);
  ::close(go[1]);
  EXPECT_EQ(DiskOf(folder), holding(PrefsFile({{kEurope, "100"}, {kCentralAmerica, "100"}})));

  // Killed at its rename: its unfinished save and its lock are what it leaves.
  layOut();
  StartOn(folder);
  const pid_t killed = heldCopy();
  ASSERT_TRUE(HeldAtItsRename(killed));
  ::kill(killed, SIGKILL);
  ::waitpid(killed, nullptr, 0);
  children.pids.clear();
  EXPECT_EQ(DiskOf(folder).size(), 3u) << "the file, the unfinished save and the lock it held";
  const auto started = std::chrono::steady_clock::now();
  StartOn(folder);
  EXPECT_EQ(DiskOf(folder), holding(laidOut)) << "the start removes what the killed copy left";
  EarnFullMarks();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4))
      << "the killed copy's lock held the start or the save up";
  EXPECT_EQ(DiskOf(folder), holding(PrefsFile({{kEurope, "40"}, {kCentralAmerica, "100"}})));
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
}

// Makes this process's file systems refuse to exchange two files or to rename only
// where nothing is, as a network home's do: a rename with flags fails with EINVAL.
// False where such a filter is not allowed.
bool RenameWithoutFlags() {
#if defined(__x86_64__)
  constexpr __u32 kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr __u32 kArch = AUDIT_ARCH_AARCH64;
#else
  constexpr __u32 kArch = 0;
#endif
  if (!kArch) return false;
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      // The flags, the fifth argument; they fit in its lower half.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
  };
  const sock_fprog program{sizeof filter / sizeof *filter, filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A copy stopped in the middle of its save for longer than a held lock is waited on
// (SIGSTOP, a network home that hangs): the other copy's save waits, then takes the lock
// over and saves its best score. When the stopped copy goes on, it finds that the lock is
// not its own any more, or meets the other's file at its rename, and merges again: the
// file ends with both best scores, and nothing else is left in the folder. Held once its
// new file is written (at its sync) and at the rename itself, the last moment there is;
// over a file and at the first save of all; and where the file system cannot exchange
// two files, as a network home's.
TEST_F(Safety, ACopyStoppedMidSaveKeepsWhatAnotherSavedMeanwhile) {
  const auto atItsSync = [](const SystemCall& call) {
    return call.entry && (call.number == SYS_fsync || call.number == SYS_fdatasync);
  };
  const struct {
    const char* what;
    bool fileThere;
    std::function<bool(const SystemCall&)> heldAt;
    bool renameWithoutFlags;
  } cases[] = {
      {"held at the sync of its new file", true, atItsSync, false},
      {"held at its rename", true, IsRename, false},
      {"held at its rename, at the first save", false, IsRename, false},
      {"held at the sync of its new file, where files cannot be exchanged", true, atItsSync, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Scratch(QString("stopped mid-save %1").arg(++n));
    const QByteArray file = QFile::encodeName(folder + "/Geomirra Preferences");
    if (c.fileThere) WriteBytes(file, PrefsFile({{kEurope, "40"}, {kCentralAmerica, "50"}}));
    StartOn(folder);
    Children children;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    // This copy earns full marks on Central America, traced from its start.
    const auto onTheFileSystem = [&] {
      if (c.renameWithoutFlags && !RenameWithoutFlags()) ::_exit(3);
    };
    const pid_t held = ForkTracedCopyEarningFullMarks(onTheFileSystem);
    children.pids.push_back(held);
    // The other earns full marks on Europe when told to.
    const pid_t other = ForkCopyEarningEuropeWhenTold(go[0], onTheFileSystem);
    children.pids.push_back(other);
    ASSERT_TRUE(RunUntil(held, c.heldAt)) << "the held copy saved nothing, or could not be traced";
    ASSERT_EQ(fw::UnfinishedSavesOf(file).size(), 1u) << "held with its new file written";
    ASSERT_EQ(::write(go[1], "x", 1), 1);
    EXPECT_EQ(EndsWithin(other, std::chrono::seconds(60)), std::optional(true))
        << "the other copy's save waited for the held one, then went ahead";
    EXPECT_EQ(fw::ReadRegularFile(file, 1 << 20),
              PrefsFile({{kEurope, "100"}, {kCentralAmerica, c.fileThere ? "50" : "0"}}))
        << "the other copy saved while this one was held";
    Trace(PTRACE_DETACH, held);
    EXPECT_EQ(EndsWithin(held, std::chrono::seconds(60)), std::optional(true));
    children.pids.clear();
    ::close(go[0]);
    ::close(go[1]);
    EXPECT_EQ(DiskOf(folder),
              (Disk{{"Geomirra Preferences",
                     Regular(PrefsFile({{kEurope, "100"}, {kCentralAmerica, "100"}}))}}));
  }
}

// A lock file that another user left in the folder (root's, of mode 0644, from a run
// under sudo) cannot be opened for writing. It is locked open for reading, and the saves
// of two copies still take turns: one copy is held at its rename, holding the lock, and
// the other, told to save, finds the lock held and waits instead of saving; then both go
// on, and the file ends with both best scores. The lock file goes with the saves where
// the user may remove it, and stays in a sticky folder of root's, where the user may
// not. As root the two copies run as the user nobody; otherwise the user's own lock file
// of mode 0444 stands in for another user's.
TEST_F(Safety, ALockFileOfAnotherUserStillMakesSavesTakeTurns) {
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  const struct {
    const char* what;
    bool sticky;  // a folder of root's, mode 01777: as root only
  } cases[] = {
      {"another user's lock file in the user's folder", false},
      {"another user's lock file in a sticky folder of theirs", true},
  };
  // The copies, as nobody, reach the folders through the test's own.
  if (root) ::chmod(QFile::encodeName(scratch_.path()).constData(), 0755);
  int n = 0;
  for (const auto& c : cases) {
    if (c.sticky && !root) continue;
    SCOPED_TRACE(c.what);
    const QString folder = Scratch(QString("lock of another user %1").arg(++n));
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray file = folderName + "/Geomirra Preferences";
    const QByteArray lockFile = folderName + "/.Geomirra Preferences.lock";
    WriteBytes(file, PrefsFile({{kEurope, "40"}, {kCentralAmerica, "50"}}));
    if (root) {
      ASSERT_EQ(::chown(file.constData(), kNobody, kNobody), 0);
      if (c.sticky) {
        ASSERT_EQ(::chmod(folderName.constData(), 01777), 0);
      } else {
        ASSERT_EQ(::chown(folderName.constData(), kNobody, kNobody), 0);
      }
    }
    StartOn(folder);
    // Laid out once this start, which may remove it, is done.
    WriteBytes(lockFile, QByteArray());
    if (!root) {
      ASSERT_EQ(::chmod(lockFile.constData(), 0444), 0);
    }
    // In a child: goes on as nobody, whom root's files do not obey.
    const auto asTheUser = [&] {
      if (!root) return;
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(4);
      ::prctl(PR_SET_DUMPABLE, 1);
    };
    Children children;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t held = ForkTracedCopyEarningFullMarks(asTheUser);
    children.pids.push_back(held);
    const pid_t other = ForkCopyEarningEuropeWhenTold(go[0], asTheUser, true);
    children.pids.push_back(other);
    ASSERT_TRUE(HeldAtItsRename(held)) << "the held copy saved nothing, or could not be traced";
    ASSERT_EQ(::write(go[1], "x", 1), 1);
    // The other copy runs until it finds the lock held, or until it saves without it.
    bool waited = false;
    ASSERT_TRUE(RunUntil(other, [&](const SystemCall& call) {
      waited = !call.entry && call.number == SYS_flock && call.result == -EWOULDBLOCK;
      return waited || IsRename(call);
    })) << "the other copy saved nothing";
    EXPECT_TRUE(waited) << "the other copy saved while the held one was in the middle of its save";
    Trace(PTRACE_DETACH, other);
    Trace(PTRACE_DETACH, held);
    EXPECT_EQ(EndsWithin(held, std::chrono::seconds(60)), std::optional(true));
    EXPECT_EQ(EndsWithin(other, std::chrono::seconds(60)), std::optional(true));
    children.pids.clear();
    ::close(go[0]);
    ::close(go[1]);
    Disk expected{{"Geomirra Preferences",
                   Regular(PrefsFile({{kEurope, "100"}, {kCentralAmerica, "100"}}), 0644)}};
    if (c.sticky) expected[".Geomirra Preferences.lock"] = Regular(QByteArray(), 0644);
    EXPECT_EQ(DiskOf(folder), expected);
  }
}

// The file turns into one the program does not know while it runs: a sync or a pull of a
// dotfiles repository brings a merge conflict between two versions, a comment goes on
// top, something makes it longer than any preferences file. Whatever saves next, a new
// best score, a change in the Preferences window or the quit, finds it so and keeps it as
// it is: the save fails and says why, once in the run.
TEST_F(Safety, AFileThatTurnsUnknownWhileTheProgramRunsIsNeverWrittenOver) {
  const QByteArray atStart = PrefsFile({{kEurope, "40"}, {kCentralAmerica, "50"}});
  const QByteArray theirs = PrefsFile({{kEurope, "95"}, {kCentralAmerica, "90"}});
  const struct {
    const char* what;
    QByteArray file;
    QString reason;
  } turnsInto[] = {
      {"merge-conflict markers around two versions",
       "<<<<<<< HEAD\n" + atStart + "=======\n" + theirs + ">>>>>>> desktop\n",
       "the file is damaged, or it is not a Geomirra preferences file, and is left as it is"},
      {"a comment line on top", "# synced from the desktop\n" + theirs,
       "the file is damaged, or it is not a Geomirra preferences file, and is left as it is"},
      {"a blank line in the middle", WithLinesAfter(theirs, 10, "\n"),
       "the file is damaged, or it is not a Geomirra preferences file, and is left as it is"},
      {"a file over 1 MiB", theirs + "#" + QByteArray(1 << 20, 'x') + "\n", "File too large"},
  };
  const struct {
    const char* what;
    std::function<void()> act;
    bool saves;  // the act saves while the program runs
  } moments[] = {
      {"a new best score", [&] { EarnFullMarks(); }, true},
      {"sound turned off in the Preferences window",
       [&] {
         application->MenuCommand("ApplePerferences");
         auto window =
             fw::FindInstance(PreferencesWindow::StaticClassName()).As<PreferencesWindow>().shared();
         ASSERT_TRUE(window);
         window->TabPanel1()->SetValue(0);
         const auto sound = window->CheckBox2();
         real_input::Click(*window, QPoint(sound->Left() + 6, sound->Top() + sound->Height() / 2));
         ASSERT_FALSE(ThePreferences::likeSound);
       },
       true},
      {"the quit alone", [] {}, false},
  };
  const QString folder = Scratch("turns unknown");
  const QString file = folder + "/Geomirra Preferences";
  for (const auto& t : turnsInto) {
    for (const auto& moment : moments) {
      SCOPED_TRACE(std::string(t.what) + ", then " + moment.what);
      WriteBytes(QFile::encodeName(file), atStart);
      StartOn(folder);
      ASSERT_EQ(application->Sophie->AllCountries[kCentralAmerica], 50);
      // Put in place as a sync or git does: a new file renamed over the old.
      WriteBytes(QFile::encodeName(folder + "/incoming"), t.file);
      ASSERT_EQ(::rename(QFile::encodeName(folder + "/incoming").constData(),
                         QFile::encodeName(file).constData()),
                0);
      moment.act();
      const size_t toldBeforeQuit = fakes.dialogs->messageBoxes.size();
      EXPECT_EQ(DiskOf(folder), (Disk{{"Geomirra Preferences", Regular(t.file, 0644)}}))
          << "on disk after the save";
      QuitNow();
      EXPECT_EQ(DiskOf(folder), (Disk{{"Geomirra Preferences", Regular(t.file, 0644)}}))
          << "on disk after quit";
      EXPECT_EQ(fakes.dialogs->messageBoxes,
                std::vector<QString>{"Your settings and best scores could not be saved to " +
                                     Quoted(file) + ": " + t.reason + "."})
          << "told once, as a failed save";
      EXPECT_EQ(toldBeforeQuit, moment.saves ? 1u : 0u) << "told by the save that failed";
      EXPECT_TRUE(unhandled.empty()) << (unhandled.empty() ? "" : unhandled[0]);
      unhandled.clear();
    }
  }
}

// A file cut short (a full disk, a copy that failed, a sync tool) ends without its last
// line end, which the program always writes: it is told once and kept as it is, wherever
// the cut falls after the first comma. Every line of the file has two characters or more,
// so that each is cut in its middle and just before its line end; the settings line,
// which decides how the rest is read, is cut after each of its characters. Cut before its
// first comma, nothing of the settings or the scores is left, and what is left is a first
// line without a comma, which older versions' files have: it is read as theirs and
// written anew at quit.
TEST_F(Safety, AFileCutShortIsToldOnceAndKeptAsItIs) {
  QByteArray whole = QByteArray(kAfterATest) + "\n";
  for (int m = 0; m < 29; ++m)
    whole += QByteArray::number(10 + m) + "\n" + QByteArray::number(40 + m) + "\n" +
             QByteArray::number(70 + m) + "\n";
  const qsizetype settingsEnd = whole.indexOf('\n');
  std::vector<qsizetype> cuts;
  for (qsizetype at = 1; at <= settingsEnd; ++at) cuts.push_back(at);
  for (qsizetype line = settingsEnd + 1; line < whole.size(); line = whole.indexOf('\n', line) + 1) {
    cuts.push_back(line + 1);
    cuts.push_back(whole.indexOf('\n', line));
  }
  const QString folder = Scratch("cut short");
  const QString file = folder + "/Geomirra Preferences";
  for (const qsizetype at : cuts) {
    const QByteArray cut = whole.left(at);
    SCOPED_TRACE(("cut after \"" + cut.right(12).replace('\n', "|") + "\"").toStdString());
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(cut);
    }
    StartOn(folder);
    EXPECT_EQ(application->Sophie->AllCountries[0], 0) << "the defaults of a first start";
    QuitNow();
    if (!cut.contains(',')) {
      EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
      EXPECT_TRUE(QFile(file).size() > cut.size()) << "written anew";
      continue;
    }
    EXPECT_EQ(fakes.dialogs->messageBoxes, std::vector<QString>{Damaged(file)});
    ASSERT_EQ(DiskOf(folder), (Disk{{"Geomirra Preferences", Regular(cut)}}));
  }
}

// The real desktop's preferences folder, read from the environment, and the pictures
// of the build.
class DesktopPreferences : public fw::Folders {
 public:
  explicit DesktopPreferences(std::shared_ptr<fw::Folders> build) : build_(std::move(build)) {}
  QByteArray Preferences() const override { return desktop_->Preferences(); }
  QString Resources() const override { return build_->Resources(); }

 private:
  std::shared_ptr<fw::Folders> desktop_ = fw::MakeQtFolders();
  std::shared_ptr<fw::Folders> build_;
};

// The preferences folder as the environment names it, in bytes that are not UTF-8 text
// (a name made under a Latin-1 locale, say): its file is read and its scores shown, the
// new best score is saved there, and no other folder is made.
TEST_F(Safety, AFolderNamedInAnyBytesIsReadAndSavedThere) {
  const QByteArray named = "Jos\xe9-\xff\xfe";
  const QByteArray laidOut = PrefsFile({{kEurope, "77"}, {kCentralAmerica, "50"}});
  const QByteArray earned = PrefsFile({{kEurope, "77"}, {kCentralAmerica, "100"}});
  struct Case {
    const char* what;
    // Inside the case's own folder: $HOME, $XDG_CONFIG_HOME (when set), and the folder
    // that holds the preferences.
    QByteArray home;
    std::optional<QByteArray> config;
    QByteArray folder;
    bool fileThere;
  };
  const Case cases[] = {
      {"$XDG_CONFIG_HOME", "home", "cfg-" + named, "cfg-" + named, true},
      {"$HOME, without $XDG_CONFIG_HOME", "home-" + named, std::nullopt,
       "home-" + named + "/.config", true},
      {"$XDG_CONFIG_HOME, not there yet", "home", named + "/new", named + "/new", false},
  };
  // Puts the environment and the folders back, and removes what the cases made: the
  // scratch folder's own clean-up reads names as text and cannot.
  const QByteArray made = QFile::encodeName(Scratch("any bytes"));
  struct Restore {
    std::function<void()> undo;
    ~Restore() { undo(); }
  } restore{[this, made, home = qgetenv("HOME"),
             config = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                          ? std::optional(qgetenv("XDG_CONFIG_HOME"))
                          : std::nullopt] {
    fw::services().folders = fakes.folders;
    qputenv("HOME", home);
    if (config) qputenv("XDG_CONFIG_HOME", *config);
    else qunsetenv("XDG_CONFIG_HOME");
    const auto remove = [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); };
    ::nftw(made.constData(), remove, 8, FTW_DEPTH | FTW_PHYS);
  }};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray root = made + "/" + QByteArray::number(++n);
    fw::MakeFolders(root);
    fw::MakeFolders(root + "/" + c.home);
    if (c.fileThere) {
      fw::MakeFolders(root + "/" + c.folder);
      WriteBytes(root + "/" + c.folder + "/Geomirra Preferences", laidOut);
    }
    qputenv("HOME", root + "/" + c.home);
    if (c.config) qputenv("XDG_CONFIG_HOME", root + "/" + *c.config);
    else qunsetenv("XDG_CONFIG_HOME");
    fw::SettleFolderEnvironment();
    fw::services().folders = std::make_shared<DesktopPreferences>(fakes.folders);
    StartAgain();
    const int europe = c.fileThere ? 77 : 0;
    EXPECT_EQ(application->Sophie->AllCountries[kEurope], europe);
    application->MenuCommand("ScoresScoresWindow");
    auto scores =
        fw::FindInstance(NewScoresWindow::StaticClassName()).As<NewScoresWindow>().shared();
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->ListofScores()->Cell(kEurope, 1), QString(c.fileThere ? "77%" : ""));
    scores->Close();
    EarnFullMarks();
    QuitNow();
    EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
    ByteDisk expected{{c.home.toStdString(), "<folder>"}};
    for (qsizetype slash = 0; (slash = c.folder.indexOf('/', slash + 1)) > 0;)
      expected[c.folder.left(slash).toStdString()] = "<folder>";
    expected[c.folder.toStdString()] = "<folder>";
    expected[(c.folder + "/Geomirra Preferences").toStdString()] =
        (c.fileThere ? earned : PrefsFile({{kCentralAmerica, "100"}})).toStdString();
    EXPECT_EQ(BytesOf(root), expected);
  }
}

TEST_F(Safety, AnUnreadableMapPictureIsToldOnceAndTheProgramGoesOn) {
  // A copy of the shipped resources, but Europe's picture is missing and Africa's damaged.
  const QString resources = Scratch("resources");
  for (const QFileInfo& f : QDir(fakes.folders->resources).entryInfoList(QDir::Files))
    QFile::link(f.absoluteFilePath(), QDir(resources).filePath(f.fileName()));
  const QString europe = QString::fromLatin1(maps::Info(MapId::Europe).picture);
  const QString africa = QString::fromLatin1(maps::Info(MapId::Africa).picture);
  QFile::remove(QDir(resources).filePath(europe));
  QFile::remove(QDir(resources).filePath(africa));
  {
    QFile damaged(QDir(resources).filePath(africa));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG\r\n\x1a\n but nothing of a picture after it");
  }
  fakes.folders->resources = resources;
  fw::Picture::ClearCache();
  auto told = [&](const QString& file) {
    return "The map picture " + Quoted(QDir(resources).filePath(file)) +
           " could not be read. The map is shown without it.";
  };
  for (const char* map : {"PoliticalMapsEurope", "PoliticalMapsAsia", "PoliticalMapsEurope",
                          "PoliticalMapsAfrica", "PoliticalMapsEurope", "PoliticalMapsAfrica"})
    OpenMap(map);
  EXPECT_EQ(fakes.dialogs->messageBoxes, (std::vector<QString>{told(europe), told(africa)}));
  EXPECT_TRUE(application->Moris->ISafrica);
  EXPECT_TRUE(ThePointers::CurrentWindow->Visible()) << "the map's names still show";
  fw::Picture::ClearCache();
}

}  // namespace
