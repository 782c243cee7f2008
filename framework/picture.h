#pragma once
// Pictures: images loaded by file name from the resources folder and kept for the run,
// and new 32-bit pictures drawn into by the program. Window coordinates are picture
// pixels: pictures always draw at their natural size.
//
// A picture loaded from a file keeps the file's bytes, which are small, and holds its
// pixels only while something draws or reads it: the windows let go of the pixels that
// no shown window draws (ReleaseUnused), and the next reader decodes them again.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/color.h"
#include "framework/ref.h"
#include "framework/runs.h"

namespace fw {

class Picture {
 public:
  // A new 32-bit picture, filled white.
  Picture(int width, int height);
  explicit Picture(QImage image);

  // The picture of that file name in the resources folder, loaded on first use and kept
  // for the run. Nil when the file is missing or unreadable; the next call tries again.
  static Ref<Picture> Named(const QString& fileName);
  // The same, read but not decoded: its size is read from the file's header and its
  // pixels decoded when first drawn or read (a picture that may never be shown). Nil
  // when the file is missing or its header unreadable.
  static Ref<Picture> NamedUndecoded(const QString& fileName);
  // Forgets every loaded picture (tests switch resource folders).
  static void ClearCache();
  // How many times a file was read from disk (to check that pictures are loaded once).
  static int LoadCount(const QString& fileName);
  // Lets go of the decoded pixels of every loaded picture that is not in `inUse`; they
  // come back, the same, when the picture is next drawn or read.
  static void ReleaseUnused(const std::unordered_set<const Picture*>& inUse);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether the pixels are decoded now (a loaded picture that was let go of is not).
  bool HoldsPixels() const { return !image_.isNull(); }
  // The colour at (x, y); black outside the picture. A picture let go of is read from
  // its runs where it has them, without its pixels coming back.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Draws another picture into this one at (x, y), at its own size.
  void DrawPicture(const Picture& other, int x, int y);
  void FillRect(int x, int y, int w, int h, Color c);

  // The picture's mask: black is opaque, white transparent, greys in between. Made on
  // first use, all black.
  Picture& Mask();
  bool HasMask() const { return mask_ != nullptr; }
  // Whether its pixels have an alpha channel (read without decoding them again).
  bool HasAlpha() const;

  // The picture with its mask applied as alpha.
  QImage ToImage() const;
  const QImage& image() const;
  // The pixels to draw into. A loaded picture that is drawn into keeps its pixels from
  // then on, since its file no longer holds them.
  QImage& EditImage();

  // Writes the picture to a file in the format that the suffix names (png, jpg, bmp, tif).
  bool Save(const QString& path, const char* format) const;

 private:
  Picture(QImage image, QByteArray file);
  Picture(QSize size, QByteArray file);
  void Release();

  mutable QImage image_;
  QByteArray file_;  // the file's bytes, while the pixels can be decoded again from them
  // The pixels of a released picture, run-length coded where that is much smaller.
  std::vector<Run> runs_;
  // Where each run ends, counted in pixels from the first: the run a pixel is in.
  std::vector<uint32_t> runEnds_;
  bool runsTried_ = false;
  int width_ = 0;
  int height_ = 0;
  mutable QImage::Format format_ = QImage::Format_RGB32;
  std::unique_ptr<Picture> mask_;
};

}  // namespace fw
