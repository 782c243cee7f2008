// Export Map: the current map window as a picture, with its watermark.

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>

#include "app/app.h"
#include "framework/save_file.h"
#include "framework/services.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"

namespace {

const std::vector<fw::FileFormat> kFormats = {
    {"PNG", "png"}, {"JPEG", "jpg"}, {"BMP", "bmp"}, {"TIFF", "tif"}};

// The picture drawn with the watermark showing; the watermark is hidden again whatever
// happens, so the window on screen never shows it.
fw::Ref<fw::Picture> SnapshotWithWatermark() {
  auto watermark = ThePointers::Watermark;
  watermark->SetVisible(true);
  watermark->SetText(TheConstants::constants.at(91));
  struct Hide {
    fw::Ref<fw::StaticText> label;
    ~Hide() { label->SetVisible(false); }
  } hide{watermark};
  return ThePointers::CurrentWindow->Snapshot();
}

}  // namespace

bool App::FileExportPicture_Action() {
  if (!Moris->WindowVisible()) {
    fw::dialogs().MessageBox(TheConstants::constants.at(149));
    return false;
  }
  // The political world map is never exported.
  if (Moris->JustWorld) return false;
  const auto picture = SnapshotWithWatermark();
  const auto chosen = fw::dialogs().SaveFile(TheConstants::constants.at(22),
                                             ThePointers::CurrentWindow->Title(), kFormats);
  if (!chosen) return false;
  const fw::FileFormat& format = kFormats.at(size_t(std::clamp(chosen->format, 0, 3)));
  QString path = chosen->path;
  if (QFileInfo(path).suffix().isEmpty()) path += "." + format.suffix;
  // A place the user cannot write to is the user's to fix: say so and go on.
  auto refuse = [&](const QString& reason) {
    fw::dialogs().MessageBox(TheConstants::constants.at(TheConstants::Message::PictureNotSaved)
                                 .arg(QDir::toNativeSeparators(path), reason));
  };
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  QImageWriter writer(&encoded, format.suffix.toLatin1());
  if (!writer.write(picture->ToImage())) {
    refuse(writer.errorString());
    return false;
  }
  try {
    fw::SaveFileAtomically(path, encoded.data());
  } catch (const fw::FileError& e) {
    refuse(e.reason());
  }
  return false;
}
