// Nothing the user has is lost and no failure is silent. Each hostile preferences folder
// goes through the program's own start, a finished test and quit; what the user is told
// and what is on disk afterwards are compared whole.

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "framework/dispatch.h"
#include "framework/picture.h"
#include "framework/window.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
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

// A preferences file's bytes: the settings line that a countries test with the sheet's
// defaults leaves, then 29 score records of the given countries scores (cities and
// flags 0). The names are hidden while the end-of-test dialog shows and shown after it.
QByteArray PrefsFile(std::map<int, QByteArray> countries, bool namesShown = true) {
  QByteArray out = QByteArray("3.3.1,,,,1,1,0,0,") + (namesShown ? "0,0" : "1,1") +
                   ",0,28,,,1,1,1,0,3,0,0,0,\n";
  for (int m = 0; m < 29; ++m)
    out += (countries.count(m) ? countries[m] : QByteArray("0")) + "\n0\n0\n";
  return out;
}

// What a folder holds: for each entry its kind, a regular file's permissions and bytes.
using Disk = std::map<QString, QString>;

mode_t CreatedMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

QString Regular(const QByteArray& bytes, mode_t mode = CreatedMode()) {
  return QString::number(mode, 8) + " " + QString::fromLatin1(bytes);
}

Disk DiskOf(const QString& folder) {
  Disk disk;
  const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
  for (const QFileInfo& e : entries) {
    struct stat st {};
    ::lstat(QFile::encodeName(e.filePath()).constData(), &st);
    if (S_ISDIR(st.st_mode)) {
      disk[e.fileName()] = "<folder>";
    } else if (S_ISFIFO(st.st_mode)) {
      disk[e.fileName()] = "<fifo>";
    } else {
      QFile f(e.filePath());
      disk[e.fileName()] = f.open(QIODevice::ReadOnly) ? Regular(f.readAll(), st.st_mode & 07777)
                                                       : QString("<unreadable>");
    }
  }
  return disk;
}

QString Quoted(const QString& path) { return "\u201c" + path + "\u201d"; }

class Safety : public QuizFixture {
 protected:
  // Quits, then starts the program again on this preferences folder.
  void StartOn(const QString& folder) {
    for (auto& w : fw::AllWindows()) w->Close();
    application.reset();
    fakes.dialogs->messageBoxes.clear();
    fakes.dialogs->dialogs.clear();
    fakes.folders->preferences = folder;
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
  QString Scratch(const QString& name) {
    const QString path = scratch_.filePath(name);
    QDir().mkpath(path);
    return path;
  }
  QTemporaryDir scratch_;
};

TEST_F(Safety, HostileFoldersLoseNothingAndEveryFailureIsTold) {
  const QByteArray onDisk = PrefsFile({{kEurope, "77"}, {kCentralAmerica, "50"}});
  auto earned = [&](bool namesShown) {
    return PrefsFile({{kEurope, "77"}, {kCentralAmerica, "100"}}, namesShown);
  };
  const QString kFile = "Geomirra Preferences";
  auto write = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  auto unreadable = [&](const QString& path, const QString& reason) {
    return "The file " + Quoted(path) + " could not be read: " + reason +
           ".\n\nGeomirra runs on its default settings and leaves your settings and scores "
           "files as they are.";
  };
  auto unsaved = [&](const QString& path, const QString& reason) {
    return "Your settings and best scores could not be saved to " + Quoted(path) + ": " + reason +
           ".";
  };

  struct Case {
    const char* what;
    // Lays out the folder; returns the folder the program is given.
    std::function<QString(const QString& folder)> layOut;
    rlim_t fileSizeLimit;  // 0: none
    int bestOnStart;       // Central America's countries score once started
    std::function<std::vector<QString>(const QString& given)> told;
    // The folder afterwards; the settings line as it is once the names show again.
    std::function<Disk(bool namesShown)> after;
  };
  const Case cases[] = {
      {"an ordinary file",
       [&](const QString& f) { write(f + "/" + kFile, onDisk); return f; }, 0, 50,
       [](const QString&) { return std::vector<QString>{}; },
       [&](bool namesShown) { return Disk{{kFile, Regular(earned(namesShown))}}; }},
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
       [&](bool) { return Disk{{kFile, Regular(onDisk, 0200)}}; }},
      {"a folder at the file's place",
       [&](const QString& f) { QDir(f).mkdir(kFile); return f; }, 0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unreadable(g + "/" + kFile, "Is a directory")};
       },
       [&](bool) { return Disk{{kFile, "<folder>"}}; }},
      {"a FIFO at the file's place",
       [&](const QString& f) {
         ::mkfifo(QFile::encodeName(f + "/" + kFile).constData(), 0600);
         return f;
       },
       0, 0,
       [&](const QString& g) {
         return std::vector<QString>{unreadable(g + "/" + kFile, "Not a regular file")};
       },
       [&](bool) { return Disk{{kFile, "<fifo>"}}; }},
      {"a file-size limit below the file's size",
       [&](const QString& f) { write(f + "/" + kFile, onDisk); return f; }, 100, 50,
       [&](const QString& g) {
         return std::vector<QString>{unsaved(g + "/" + kFile, "File too large")};
       },
       [&](bool) { return Disk{{kFile, Regular(onDisk)}}; }},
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
       [&](bool) { return Disk{{kFile, Regular(onDisk)}}; }},
      {"the preferences folder is a file",
       [&](const QString& f) { write(f + "/config", "not a folder"); return f + "/config"; }, 0,
       0,
       [&](const QString& g) {
         return std::vector<QString>{unsaved(g + "/" + kFile, "Not a directory")};
       },
       [&](bool) { return Disk{{"config", Regular("not a folder")}}; }},
      {"scores out of range",
       [&](const QString& f) {
         write(f + "/" + kFile,
               PrefsFile({{kEurope, "-5"}, {kCentralAmerica, "2147483647"}, {7, "88"}}));
         return f;
       },
       0, 0, [](const QString&) { return std::vector<QString>{}; },
       [&](bool namesShown) {
         return Disk{{kFile, Regular(PrefsFile({{kCentralAmerica, "100"}, {7, "88"}}, namesShown))}};
       }},
      {"leftovers of a save cut short",
       [&](const QString& f) {
         write(f + "/" + kFile, onDisk);
         write(f + "/" + kFile + ".aB3xY9", onDisk.left(30));
         write(f + "/" + kFile + ".Q7r2Zk", QByteArray());
         // Not ours: a name of another shape, or words we never write.
         write(f + "/" + kFile + ".backup copy", onDisk);
         write(f + "/" + kFile + ".mynote", "call Anna");
         return f;
       },
       0, 50, [](const QString&) { return std::vector<QString>{}; },
       [&](bool namesShown) {
         return Disk{{kFile, Regular(earned(namesShown))},
                     {kFile + ".backup copy", Regular(onDisk)},
                     {kFile + ".mynote", Regular("call Anna")}};
       }},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = Scratch(c.what);
    const QString given = c.layOut(folder);
    std::optional<FileSizeLimit> limit;
    if (c.fileSizeLimit) limit.emplace(c.fileSizeLimit);
    {
      AsOrdinaryUser user;
      StartOn(given);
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
    const std::vector<QString> told = fakes.dialogs->messageBoxes;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(told, c.told(given)) << "told once, whatever fails again at quit";
    EXPECT_EQ(afterTest, c.after(false)) << "on disk as soon as the test has ended";
    EXPECT_EQ(DiskOf(folder), c.after(true)) << "on disk after quit";
    EXPECT_TRUE(unhandled.empty()) << (unhandled.empty() ? "" : unhandled[0]);
    unhandled.clear();
  }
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
