#include "framework/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

namespace fw {
namespace {

QString SystemReason(int error) { return qt_error_string(error); }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

void WriteAll(int fd, const QByteArray& bytes, const QString& path) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(path, SystemReason(errno));
    data += n;
    left -= n;
  }
}

// The permissions a new file gets: an existing file's own, else what the user's umask
// leaves of read and write for all.
mode_t ModeFor(const QByteArray& target) {
  struct stat st {};
  if (::stat(target.constData(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

constexpr char kTemporaryMark[] = ".unfinished-";
constexpr char kLockMark[] = ".lock";

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the file open on `fd` is the one under `name`.
bool Named(int fd, const QByteArray& name) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &named) == 0 && SameFile(open, named);
}

// Removes the lock file open on `fd`. Only an empty file is removed: a lock file never
// holds a byte, and one that does is not ours.
void RemoveLockFile(int fd, const QByteArray& name) {
  struct stat open {};
  if (::fstat(fd, &open) == 0 && open.st_size == 0 && Named(fd, name)) ::unlink(name.constData());
}

// The folder a file is in, as the system reads its path.
QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

// An existing file that is not writable is left alone, as the user would expect of a
// file they protected.
void LeaveUnwritableAlone(const QByteArray& target, const QString& path) {
  if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
    throw FileError(path, SystemReason(errno));
}

// A new file under a temporary name beside `target` (IsTemporaryNameFor), its bytes on
// the disk. Removed when it goes out of scope, unless it was put in place: nothing of
// a failed save is left behind.
class UnfinishedFile {
 public:
  UnfinishedFile(const QByteArray& target, const QByteArray& bytes, const QString& path);
  ~UnfinishedFile() {
    if (!inPlace_) ::unlink(name_.constData());
  }
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;
  const QByteArray& Name() const { return name_; }
  void PutInPlace() { inPlace_ = true; }

 private:
  QByteArray name_;
  bool inPlace_ = false;
};

UnfinishedFile::UnfinishedFile(const QByteArray& target, const QByteArray& bytes,
                               const QString& path) {
  const qsizetype slash = target.lastIndexOf('/');
  name_ = target.left(slash + 1) + '.' + target.mid(slash + 1) + kTemporaryMark + "XXXXXX";
  Descriptor file{::mkostemp(name_.data(), O_CLOEXEC)};
  if (file.fd < 0) throw FileError(path, SystemReason(errno));
  try {
    ::fchmod(file.fd, ModeFor(target));
    WriteAll(file.fd, bytes, path);
    // The data must be on the disk before the rename makes it the file: otherwise a power
    // cut can leave the new name pointing at nothing.
    if (::fsync(file.fd) != 0) throw FileError(path, SystemReason(errno));
    if (::close(std::exchange(file.fd, -1)) != 0) throw FileError(path, SystemReason(errno));
  } catch (const FileError&) {
    ::unlink(name_.constData());
    throw;
  }
}

void Rename(UnfinishedFile& file, const QByteArray& target, const QString& path) {
  if (::rename(file.Name().constData(), target.constData()) != 0)
    throw FileError(path, SystemReason(errno));
  file.PutInPlace();
}

// The rename itself lives in the folder: sync it too, so the new name survives.
void SyncFolderOf(const QByteArray& target) {
  const QByteArray folder = FolderOf(target);
  if (Descriptor dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; dir.fd >= 0)
    ::fsync(dir.fd);
}

// What was under a name when a save read it, or that nothing was. Held open (not for
// reading: a file of mode 0200 is pinned too) so that its inode number cannot pass to a
// new file while the save runs: the same number means the same file.
class Pinned {
 public:
  explicit Pinned(const QByteArray& name)
      : file_{::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)},
        there_(file_.fd >= 0 && ::fstat(file_.fd, &st_) == 0) {}
  bool There() const { return there_; }
  bool Regular() const { return there_ && S_ISREG(st_.st_mode); }
  // Whether it is still what is under `name`.
  bool Under(const QByteArray& name) const {
    struct stat now {};
    const bool there = ::lstat(name.constData(), &now) == 0;
    return there == there_ && (!there || SameFile(now, st_));
  }

 private:
  Descriptor file_;
  struct stat st_ {};
  bool there_ = false;
};

// Puts `file` in the place of `target` if what is there is still what the save read:
// false, with nothing changed, when another file has come (or the file has gone) since.
// The look and the rename are one step: the file is exchanged with what is there, which
// then stands under the temporary name to be looked at, and goes back at once when it is
// another save's. Where nothing was read, a rename that replaces nothing.
bool PutInPlace(UnfinishedFile& file, const QByteArray& target, const Pinned& read,
                const QString& path) {
  const char* from = file.Name().constData();
  const char* to = target.constData();
  // Only a file is exchanged: anything else (a folder that came in its place) is never
  // moved aside.
  if (read.There() && !read.Regular()) {
    Rename(file, target, path);
    return true;
  }
  const unsigned how = read.There() ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, how) == 0) {
    if (how == RENAME_NOREPLACE) {
      file.PutInPlace();
      return true;
    }
    // The file replaced goes with the temporary name.
    if (read.Under(file.Name())) return true;
    ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
    return false;
  }
  // A file came where there was none, or went: looked at again.
  if (errno == EEXIST || errno == ENOENT) return false;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
    throw FileError(path, SystemReason(errno));
  // A file system that cannot exchange files (a network home): the look just made has
  // to do.
  Rename(file, target, path);
  return true;
}

}  // namespace

FileError::FileError(QString path, QString reason)
    : std::runtime_error((path + ": " + reason).toStdString()),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

QByteArray SaveTarget(const QByteArray& path) {
  QByteArray name = path;
  // As many links as the system itself follows before it calls it a loop.
  for (int links = 0; links <= 40; ++links) {
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    QByteArray to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(name.constData(), to.data(), size_t(to.size()));
    if (n < 0) throw FileError(QFile::decodeName(path), SystemReason(errno));
    to.truncate(n);
    if (!to.startsWith('/')) {
      const qsizetype slash = name.lastIndexOf('/');
      to.prepend(slash < 0 ? QByteArray() : name.left(slash + 1));
    }
    name = to;
  }
  throw FileError(QFile::decodeName(path), SystemReason(ELOOP));
}

SaveLock::SaveLock(const QByteArray& path, std::chrono::milliseconds wait,
                   WhenWaitRunsOut whenWaitRunsOut) {
  QByteArray target;
  try {
    target = SaveTarget(path);
  } catch (const FileError&) {
    return;  // a loop of links: the save fails and tells why
  }
  const qsizetype slash = target.lastIndexOf('/');
  name_ = target.left(slash + 1) + '.' + target.mid(slash + 1) + kLockMark;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // A holder removes the file as it lets go, and the next one may have made a new one:
  // a lock won on a file no longer under the name is tried again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Read and write: a network home's locks need a file open for writing.
    Descriptor file{::open(name_.constData(), O_RDWR | O_CREAT | kOpen, 0666)};
    // Another user's lock file (one left by a run under sudo) cannot be opened for
    // writing, and a local file is locked as well open for reading.
    if (file.fd < 0 && errno == EACCES) file.fd = ::open(name_.constData(), O_RDONLY | kOpen);
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    bool locked = false;
    while (!(locked = ::flock(file.fd, LOCK_EX | LOCK_NB) == 0)) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        // A file system without locks: no one holds this file, which is not left behind.
        RemoveLockFile(file.fd, name_);
        return;
      }
      // Its holder, stopped or hung, removes the file when it goes on.
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (locked) {
      if (Named(file.fd, name_)) {
        fd_ = std::exchange(file.fd, -1);
        return;
      }
      continue;
    }
    // Taken over: the held file goes, and the next attempt locks a new one. Where the
    // folder does not let it go (another user's file in a sticky folder), the save goes
    // on without the lock.
    if (whenWaitRunsOut != WhenWaitRunsOut::TakeOver || !Named(file.fd, name_) ||
        ::unlink(name_.constData()) != 0)
      return;
  }
}

SaveLock::~SaveLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one locks it after its holder is done.
  RemoveLockFile(fd_, name_);
  ::close(fd_);
}

bool SaveLock::StillHeld() const { return fd_ >= 0 && Named(fd_, name_); }

QString SaveTarget(const QString& path) {
  return QFile::decodeName(SaveTarget(QFile::encodeName(path)));
}

void SaveFileAtomically(const QByteArray& name, const QByteArray& bytes) {
  const QString path = QFile::decodeName(name);  // as the user is told of it
  const QByteArray target = SaveTarget(name);
  LeaveUnwritableAlone(target, path);
  UnfinishedFile file(target, bytes, path);
  Rename(file, target, path);
  SyncFolderOf(target);
}

void SaveFileAtomically(const QString& path, const QByteArray& bytes) {
  SaveFileAtomically(QFile::encodeName(path), bytes);
}

void SaveFileMerged(const QByteArray& name, std::chrono::milliseconds wait,
                    const std::function<QByteArray()>& contents) {
  const QString path = QFile::decodeName(name);  // as the user is told of it
  std::optional<SaveLock> lock;
  // Each round but the last gives way to a save that came in between; the last puts its
  // file in place whatever is there, as a save without a lock does: none fails for it.
  constexpr int kRounds = 10;
  for (int round = 1;; ++round) {
    if (!lock) lock.emplace(name, wait, SaveLock::WhenWaitRunsOut::TakeOver);
    const QByteArray target = SaveTarget(name);
    LeaveUnwritableAlone(target, path);
    const Pinned read(target);
    UnfinishedFile file(target, contents(), path);
    if (round == kRounds) {
      Rename(file, target, path);
    } else if (lock->Held() && !lock->StillHeld()) {
      // Taken over while this save was stopped: the other save may be halfway through,
      // and goes first.
      lock.reset();
      continue;
    } else if (!read.Under(target) || !PutInPlace(file, target, read, path)) {
      continue;
    }
    SyncFolderOf(target);
    return;
  }
}

std::optional<QByteArray> ReadRegularFile(const QByteArray& name, qint64 maxBytes) {
  const QString path = QFile::decodeName(name);  // as the user is told of it
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
  Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw FileError(path, SystemReason(errno));
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) throw FileError(path, SystemReason(errno));
  if (S_ISDIR(st.st_mode)) throw FileError(path, SystemReason(EISDIR));
  if (!S_ISREG(st.st_mode)) throw FileError(path, QStringLiteral("Not a regular file"));
  // One byte more than allowed tells a file that is too long, also one that grows while
  // it is read or whose size the system does not know (/proc).
  const qint64 limit = maxBytes + 1;
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(limit, qint64(st.st_size))));
  qsizetype got = 0;
  while (got < limit) {
    if (got == bytes.size()) bytes.resize(qsizetype(std::min<qint64>(limit, got + 4096)));
    const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(path, SystemReason(errno));
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) throw FileError(path, SystemReason(EFBIG));
  bytes.truncate(got);
  return bytes;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
  return ReadRegularFile(QFile::encodeName(path), maxBytes);
}

bool IsTemporaryNameFor(QByteArrayView candidate, QByteArrayView fileName) {
  const QByteArray prefix = '.' + fileName.toByteArray() + kTemporaryMark;
  if (candidate.size() != prefix.size() + 6 || !candidate.startsWith(prefix)) return false;
  for (qsizetype i = prefix.size(); i < candidate.size(); ++i) {
    const char c = candidate[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

std::vector<QByteArray> UnfinishedSavesOf(const QByteArray& path) {
  const QByteArray folder = FolderOf(path);
  const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
  std::vector<QByteArray> found;
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryNameFor(entry->d_name, name)) continue;
    struct stat st {};
    const bool regular =
        ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    if (regular) found.push_back(PathIn(folder, entry->d_name));
  }
  ::closedir(dir);
  return found;
}

bool RemoveFile(const QByteArray& path) { return ::unlink(path.constData()) == 0; }

void MakeFolders(const QByteArray& path) {
  // Each folder from the top down; one that is there already is no failure. The first
  // that cannot be made is why the folders below it are missing too.
  int failure = 0;
  const auto make = [&](const QByteArray& folder) {
    if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST && !failure) failure = errno;
  };
  qsizetype slash = 0;
  while ((slash = path.indexOf('/', slash + 1)) > 0) make(path.left(slash));
  if (path.isEmpty()) return;
  make(path);
  struct stat st {};
  if (::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return;
  throw FileError(QFile::decodeName(path), SystemReason(failure ? failure : ENOTDIR));
}

QByteArray CanonicalPath(const QByteArray& path) {
  char* resolved = ::realpath(path.constData(), nullptr);
  if (!resolved) return path;
  QByteArray canonical(resolved);
  std::free(resolved);
  return canonical;
}

QByteArray PathIn(const QByteArray& folder, const char* name) {
  return folder.isEmpty() || folder.endsWith('/') ? folder + name : folder + '/' + name;
}

}  // namespace fw
