#pragma once
// Files the user keeps: written whole or not at all, on the disk before they count as
// saved, and every refusal of the system turned into an error that names the reason.

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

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

// Replaces the file at `path` with `bytes`: they go to a temporary file beside it
// ("name.XXXXXX"), reach the disk, and only then are renamed over the old file, so a
// crash, a full disk or a kill leaves the old file or the new one, never a broken one.
// An existing file that is not writable is left alone. Throws FileError.
void SaveFileAtomically(const QString& path, const QByteArray& bytes);

// The whole of a regular file, up to `maxBytes`; nothing when there is no such file.
// Anything else at the path (a folder, a FIFO, a device) and a file that cannot be read
// throw FileError; nothing here ever waits on a writer. Throws FileError.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

// True when the name is one that SaveFileAtomically gives its temporary files for
// `fileName`: the name, a dot and six letters or digits.
bool IsTemporaryNameFor(const QString& candidate, const QString& fileName);

}  // namespace fw
