// Files the user keeps: saves through links, temporary names no one else gives a file,
// and files read whole or not at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "framework/save_file.h"

using namespace fw;

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(SaveFile, ALinkStaysAndTheFileItPointsToIsReplaced) {
  struct Case {
    const char* what;
    const char* link;    // the saved name, a link to...
    const char* to;      // ...this (relative to the folder of the link, or absolute)
    const char* target;  // the file that takes the bytes, inside the test's folder
  };
  const Case cases[] = {
      {"a relative link", "prefs", "dotfiles/prefs", "dotfiles/prefs"},
      {"an absolute link", "prefs", "@/dotfiles/prefs", "dotfiles/prefs"},
      {"a link to a link", "prefs", "chain", "dotfiles/prefs"},
      {"a link to nothing yet", "prefs", "dotfiles/new", "dotfiles/new"},
      {"a link in a folder beside, by ..", "beside/prefs", "../dotfiles/prefs", "dotfiles/prefs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath("dotfiles");
    QDir(root).mkpath("beside");
    Write(root + "/dotfiles/prefs", "old");
    QFile::link("dotfiles/prefs", root + "/chain");
    QString to = QString::fromLatin1(c.to).replace("@", root);
    ASSERT_EQ(::symlink(QFile::encodeName(to).constData(),
                        QFile::encodeName(root + "/" + c.link).constData()),
              0);
    EXPECT_EQ(QDir::cleanPath(SaveTarget(root + "/" + c.link)), root + "/" + c.target);
    SaveFileAtomically(root + "/" + c.link, "new");
    EXPECT_EQ(Read(root + "/" + c.target), "new");
    const QFileInfo link(root + "/" + c.link);
    EXPECT_TRUE(link.isSymLink()) << "the link stays";
    EXPECT_EQ(link.canonicalFilePath(), QFileInfo(root + "/" + c.target).canonicalFilePath());
    EXPECT_EQ(QDir(root + "/dotfiles").entryList(QDir::Files | QDir::Hidden).size(),
              QString(c.target) == "dotfiles/new" ? 2 : 1)
        << "no temporary file is left";
  }
}

TEST(SaveFile, ALoopOfLinksIsAFailureThatNamesIt) {
  QTemporaryDir dir;
  QFile::link("b", dir.filePath("a"));
  QFile::link("a", dir.filePath("b"));
  try {
    SaveFileAtomically(dir.filePath("a"), "x");
    FAIL() << "saved into a loop";
  } catch (const FileError& e) {
    EXPECT_EQ(e.reason(), "Too many levels of symbolic links");
  }
}

TEST(SaveFile, OnlyItsOwnUnfinishedSavesBearItsTemporaryName) {
  QTemporaryDir dir;
  SaveFileAtomically(dir.filePath("Settings"), "x");
  const char* const ours[] = {".Settings.unfinished-aB3xY9", ".Settings.unfinished-000000"};
  const char* const theirs[] = {"Settings.backup", "Settings.before", "Settings.2024ok",
                                "Settings.aB3xY9", ".Settings.unfinished-aB3xY",
                                ".Settings.unfinished-aB3xY9~", ".Other.unfinished-aB3xY9",
                                "Settings.unfinished-aB3xY9", ".Settings.unfinished-aB3_Y9"};
  for (const char* name : ours) EXPECT_TRUE(IsTemporaryNameFor(name, "Settings")) << name;
  for (const char* name : theirs) EXPECT_FALSE(IsTemporaryNameFor(name, "Settings")) << name;
}

// The lock of a save is beside the file saved, named after it, whichever path led there:
// two copies that reach one file through different links (two machines' dotfiles set up
// apart) meet one lock. It is gone once let go.
TEST(SaveLock, EveryPathToOneFileMeetsOneLock) {
  QTemporaryDir dir;
  const QByteArray root = QFile::encodeName(dir.path());
  ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
  Write(dir.filePath("dotfiles/geo"), "x");
  QFile::link("dotfiles/geo", dir.filePath("Settings"));
  QFile::link("Settings", dir.filePath("Other name"));
  {
    const SaveLock lock(root + "/Settings", std::chrono::milliseconds(0));
    ASSERT_TRUE(lock.Held());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("dotfiles/.geo.lock")));
    for (const char* other : {"/Other name", "/dotfiles/geo"})
      EXPECT_FALSE(SaveLock(root + other, std::chrono::milliseconds(0)).Held()) << other;
  }
  constexpr auto kAll = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
  EXPECT_EQ(QDir(dir.filePath("dotfiles")).entryList(kAll), QStringList{"geo"});
  EXPECT_TRUE(SaveLock(root + "/Other name", std::chrono::milliseconds(0)).Held());
}

// A save that merges puts its file in place by exchanging it with the file it read: a
// folder that stands at the name is never moved aside for it, and the save fails as a
// rename onto a folder does.
TEST(SaveFileMerged, AFolderAtTheNameIsNeverMovedAside) {
  QTemporaryDir dir;
  const QByteArray name = QFile::encodeName(dir.filePath("Settings"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("Settings"));
  Write(dir.filePath("Settings/mine"), "kept");
  try {
    SaveFileMerged(name, std::chrono::milliseconds(0), [] { return QByteArray("new"); });
    FAIL() << "saved over a folder";
  } catch (const FileError& e) {
    EXPECT_EQ(e.reason(), "Is a directory");
  }
  EXPECT_EQ(Read(dir.filePath("Settings/mine")), "kept");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Settings"});
}

TEST(ReadRegularFile, AFileLongerThanAllowedIsNotReadAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath("f");
  Write(path, QByteArray(100, 'x'));
  EXPECT_EQ(ReadRegularFile(path, 100), QByteArray(100, 'x'));
  Write(path, QByteArray(101, 'x'));
  try {
    ReadRegularFile(path, 100);
    FAIL() << "read a part";
  } catch (const FileError& e) {
    EXPECT_EQ(e.reason(), "File too large");
  }
}

}  // namespace
