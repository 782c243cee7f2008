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
// (TemporaryNameFor), reach the disk, and only then are renamed over the old file, so a
// crash, a full disk or a kill leaves the old file or the new one, never a broken one.
// When `path` is a symbolic link, the file it points to is replaced, in its own folder,
// and the link stays. An existing file that is not writable is left alone. Throws
// FileError.
void SaveFileAtomically(const QString& path, const QByteArray& bytes);

// The file a save to `path` replaces: `path` itself, or where its symbolic links lead
// (followed to the end, also when they point at nothing yet). Throws FileError for a
// loop of links.
QString SaveTarget(const QString& path);

// The whole of a regular file of at most `maxBytes`; nothing when there is no such file.
// Anything else at the path (a folder, a FIFO, a device), a file that cannot be read and
// one longer than `maxBytes` ("File too large") throw FileError: what is not read whole
// is not read at all. Nothing here ever waits on a writer.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

// True when the name is one that SaveFileAtomically gives its temporary files for
// `fileName`: ".NAME.unfinished-" and six letters or digits, a name no one gives a file
// of their own, so that a save cut short can be told from a user's copies.
bool IsTemporaryNameFor(const QString& candidate, const QString& fileName);

}  // namespace fw
