#include "framework/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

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

}  // namespace

FileError::FileError(QString path, QString reason)
    : std::runtime_error((path + ": " + reason).toStdString()),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

void SaveFileAtomically(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
    throw FileError(path, SystemReason(errno));
  QByteArray temporary = target + ".XXXXXX";
  Descriptor file{::mkostemp(temporary.data(), O_CLOEXEC)};
  if (file.fd < 0) throw FileError(path, SystemReason(errno));
  // From here on a failure removes the temporary file: nothing of ours is left behind.
  struct Remove {
    const QByteArray& name;
    bool keep = false;
    ~Remove() {
      if (!keep) ::unlink(name.constData());
    }
  } remove{temporary};
  ::fchmod(file.fd, ModeFor(target));
  WriteAll(file.fd, bytes, path);
  // The data must be on the disk before the rename makes it the file: otherwise a power
  // cut can leave the new name pointing at nothing.
  if (::fsync(file.fd) != 0) throw FileError(path, SystemReason(errno));
  const int closed = ::close(file.fd);
  file.fd = -1;
  if (closed != 0) throw FileError(path, SystemReason(errno));
  if (::rename(temporary.constData(), target.constData()) != 0)
    throw FileError(path, SystemReason(errno));
  remove.keep = true;
  // The rename itself lives in the folder: sync it too, so the new name survives.
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  if (Descriptor dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; dir.fd >= 0)
    ::fsync(dir.fd);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
  const QByteArray name = QFile::encodeName(path);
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
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(maxBytes, qint64(st.st_size))));
  qsizetype got = 0;
  while (got < maxBytes) {
    if (got == bytes.size()) bytes.resize(qsizetype(std::min<qint64>(maxBytes, got + 4096)));
    const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(path, SystemReason(errno));
    if (n == 0) break;
    got += n;
  }
  bytes.truncate(got);
  return bytes;
}

bool IsTemporaryNameFor(const QString& candidate, const QString& fileName) {
  if (candidate.size() != fileName.size() + 7 || !candidate.startsWith(fileName + '.'))
    return false;
  for (qsizetype i = fileName.size() + 1; i < candidate.size(); ++i) {
    const char16_t c = candidate[i].unicode();
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace fw
