#pragma once
// Pictures: images loaded by file name from the resources folder and kept for the run,
// and new 32-bit pictures drawn into by the program. Window coordinates are picture
// pixels: pictures always draw at their natural size.

#include <QImage>
#include <QString>
#include <memory>

#include "framework/color.h"
#include "framework/ref.h"

namespace fw {

class Picture {
 public:
  // A new 32-bit picture, filled white.
  Picture(int width, int height);
  explicit Picture(QImage image);

  // The picture of that file name in the resources folder, loaded on first use and kept
  // for the run. Nil when the file is missing or unreadable; the next call tries again.
  static Ref<Picture> Named(const QString& fileName);
  // Forgets every loaded picture (tests switch resource folders).
  static void ClearCache();
  // How many times a file was read from disk (to check that pictures are loaded once).
  static int LoadCount(const QString& fileName);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // The colour at (x, y); black outside the picture.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Draws another picture into this one at (x, y), at its own size.
  void DrawPicture(const Picture& other, int x, int y);
  void FillRect(int x, int y, int w, int h, Color c);

  // The picture's mask: black is opaque, white transparent, greys in between. Made on
  // first use, all black.
  Picture& Mask();
  bool HasMask() const { return mask_ != nullptr; }

  // The picture with its mask applied as alpha.
  QImage ToImage() const;
  const QImage& image() const { return image_; }
  QImage& image() { return image_; }

  // Writes the picture to a file in the format that the suffix names (png, jpg, bmp, tif).
  bool Save(const QString& path, const char* format) const;

 private:
  QImage image_;
  std::unique_ptr<Picture> mask_;
};

}  // namespace fw
