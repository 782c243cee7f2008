#pragma once
// Files the user keeps: written whole or not at all, on the disk before they count as
// saved, and every refusal of the system turned into an error that names the reason.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fw {

// A file that could not be read or saved. `reason` is the system's word for it, ready to
// show ("Permission denied", "File too large").
class FileError : public std::runtime_error {
 public:
  FileError(QString path, QString reason);
  const QString& path() const { return path_; }
  const QString& reason() const { return reason_; }

 private:
  QString path_;
  QString reason_;
};

// Paths come as text (QString) or as the bytes the system names a file with (QByteArray).
// A name that is not UTF-8 text (a folder named in another encoding) has no text form:
// Qt's QFile::decodeName makes replacement characters of its bytes, which name another
// file, so such a path is handled as bytes from the environment to the system call. A
// FileError names the file in text for the user to read.

// Replaces the file at `path` with `bytes`: they go to a temporary file beside it
// (IsTemporaryNameFor), reach the disk, and only then are renamed over the old file, so
// a crash, a full disk or a kill leaves the old file or the new one, never a broken one.
// When `path` is a symbolic link, the file it points to is replaced, in its own folder,
// and the link stays. An existing file that is not writable is left alone. Throws
// FileError.
void SaveFileAtomically(const QByteArray& path, const QByteArray& bytes);
void SaveFileAtomically(const QString& path, const QByteArray& bytes);

// Keeps the saves of one file by other processes out for as long as it lives: held from
// the read that a save's merge starts with to the rename that ends it, so that two
// copies saving at once take turns and neither puts its older file over the other's.
// The lock is flock(2) on a file beside the file replaced (where `path`'s links lead),
// named after that file: ".NAME.lock". A lock file that cannot be opened for writing
// (another user's) is locked open for reading. The system lets go of the lock when its
// holder ends, however it ends. The lock file is there only while a save runs: its holder
// removes it as it lets go (where the folder lets it), and one that a killed holder left
// goes with the next lock. Waits at most `wait` for another holder; when the wait runs
// out, the holder is stopped or hung mid-save, and the lock is taken over from it where
// `whenWaitRunsOut` says so: its file goes and a new one is locked, and the holder, when
// it goes on, finds that it holds the lock no longer (StillHeld). Where no lock can be
// had (the folder is read-only or missing, the name is taken by something else, the wait
// ran out and the lock is not taken over), Held is false and the save goes on as it
// would without one: the lock never makes a save fail.
class SaveLock {
 public:
  enum class WhenWaitRunsOut { GoOnWithout, TakeOver };
  SaveLock(const QByteArray& path, std::chrono::milliseconds wait,
           WhenWaitRunsOut whenWaitRunsOut = WhenWaitRunsOut::GoOnWithout);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  // Held, and its file is still the one under its name: no one took it over.
  bool StillHeld() const;

 private:
  QByteArray name_;
  int fd_ = -1;
};

// Replaces the file at `path` as SaveFileAtomically does, with what `contents` makes of
// the file as it is now (`contents` reads it and merges), and never over another file
// than the one it read: saves by several processes take turns under a SaveLock (waiting
// at most `wait`, then taking the lock over), and one whose lock was taken over while it
// was stopped, or that finds in place another file than the one it read (another save
// came in between), reads and merges again, calling `contents` anew. Throws FileError,
// or what `contents` throws; the lock is let go before either leaves.
void SaveFileMerged(const QByteArray& path, std::chrono::milliseconds wait,
                    const std::function<QByteArray()>& contents);

// The file a save to `path` replaces: `path` itself, or where its symbolic links lead
// (followed to the end, also when they point at nothing yet). Throws FileError for a
// loop of links.
QByteArray SaveTarget(const QByteArray& path);
QString SaveTarget(const QString& path);

// The whole of a regular file of at most `maxBytes`; nothing when there is no such file.
// Anything else at the path (a folder, a FIFO, a device), a file that cannot be read and
// one longer than `maxBytes` ("File too large") throw FileError: what is not read whole
// is not read at all. Nothing here ever waits on a writer.
std::optional<QByteArray> ReadRegularFile(const QByteArray& path, qint64 maxBytes);
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

// True when the name is one that SaveFileAtomically gives its temporary files for
// `fileName`: ".NAME.unfinished-" and six letters or digits, a name no one gives a file
// of their own, so that a save cut short can be told from a user's copies.
bool IsTemporaryNameFor(QByteArrayView candidate, QByteArrayView fileName);

// The paths of the regular files (not links) beside `path` that bear a temporary name for
// it: what saves to it cut short left. Nothing when its folder cannot be read.
std::vector<QByteArray> UnfinishedSavesOf(const QByteArray& path);

// Removes a file; false when the system refuses.
bool RemoveFile(const QByteArray& path);

// Makes a folder and the folders above it that are missing. Throws FileError, naming the
// folder, with the system's reason where one cannot be made.
void MakeFolders(const QByteArray& path);

// `path` with every link and every "." and ".." resolved; `path` itself when it is not
// there.
QByteArray CanonicalPath(const QByteArray& path);

// A file in a folder: the folder's bytes, a slash, the name.
QByteArray PathIn(const QByteArray& folder, const char* name);

}  // namespace fw
