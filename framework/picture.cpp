#include "framework/picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

#include "framework/memory.h"
#include "framework/services.h"

namespace fw {
namespace {

struct Cache {
  QHash<QString, std::shared_ptr<Picture>> pictures;
  QHash<QString, int> loads;
};

Cache& cache() {
  static Cache c;
  return c;
}

// Pixel reads and key colours want plain 32-bit pixels.
QImage Normalised(QImage image) {
  image.setDevicePixelRatio(1.0);
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
  return image;
}

// The format of our pictures from their first bytes. Told the format, Qt loads at most
// the one plugin that reads it; left to guess, it loads every image plugin it has (TIFF,
// WebP, MNG and more, with their libraries) to ask each in turn.
QByteArray FormatOf(const QByteArray& file) {
  if (file.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (file.startsWith("\xff\xd8\xff")) return "jpeg";
  if (file.startsWith("GIF87a") || file.startsWith("GIF89a")) return "gif";
  if (file.startsWith(QByteArray("II*\0", 4)) || file.startsWith(QByteArray("MM\0*", 4)))
    return "tiff";
  return {};
}

QImage Decode(const QByteArray& file) {
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = FormatOf(file);
  if (!format.isEmpty()) {
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    // A picture in plain 32-bit pixels is read into pixels kept from one let go of, or
    // made in few faults (RecycledImage), which the reader fills where they are.
    QImage image;
    const QSize size = reader.size();
    const QImage::Format pixels = reader.imageFormat();
    if (size.isValid() && (pixels == QImage::Format_RGB32 || pixels == QImage::Format_ARGB32))
      image = RecycledImage(size.width(), size.height(), pixels);
    if (reader.read(&image) && !image.isNull()) return image;
    buffer.seek(0);
  }
  // Any other picture, or one that only looked like it: Qt finds out what it is.
  QImageReader reader(&buffer);
  reader.setAutoTransform(false);
  return reader.read();
}

// A flat-coloured map compresses to a few runs of one colour each, which expand back in
// a fraction of the time its file takes to decode. Pictures that do not shrink to a
// tenth this way (photographs, small flags) have no runs and decode from their file.
std::vector<Run> RunsOf(const QImage& image) {
  const size_t most =
      size_t(image.width()) * size_t(image.height()) * sizeof(QRgb) / 10 / sizeof(Run);
  return fw::RunsOf(image, image.rect(), most);
}

QImage FromRuns(const std::vector<Run>& runs, int width, int height, QImage::Format format) {
  QImage image = RecycledImage(width, height, format);
  PutRuns(runs, image, image.rect());
  return image;
}

}  // namespace

Picture::Picture(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      width_(image_.width()),
      height_(image_.height()),
      format_(image_.format()) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image)
    : image_(Normalised(std::move(image))),
      width_(image_.width()),
      height_(image_.height()),
      format_(image_.format()) {}

Picture::Picture(QImage image, QByteArray file) : Picture(std::move(image)) {
  file_ = std::move(file);
}

Picture::Picture(QSize size, QByteArray file)
    : file_(std::move(file)), width_(size.width()), height_(size.height()) {}

namespace {
// The picture of that file name loaded before; nil when there is none.
Ref<Picture> Cached(const QString& fileName) {
  const auto& pictures = cache().pictures;
  const auto it = pictures.constFind(fileName);
  return it != pictures.constEnd() && it.value() ? Ref<Picture>(it.value()) : nullptr;
}

// The bytes of that file in the resources folder; none when it is missing.
std::optional<QByteArray> ResourceBytes(const QString& fileName) {
  const QString folder = folders().Resources();
  if (folder.isEmpty()) return std::nullopt;
  QFile file(QDir(folder).filePath(fileName));
  if (!file.exists()) return std::nullopt;
  cache().loads[fileName]++;
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

Ref<Picture> Picture::Named(const QString& fileName) {
  if (auto known = Cached(fileName)) return known;
  const auto bytes = ResourceBytes(fileName);
  if (!bytes) return nullptr;
  QImage image = Decode(*bytes);
  if (image.isNull()) return nullptr;
  // Private constructor: make_shared cannot reach it.
  std::shared_ptr<Picture> picture(new Picture(std::move(image), *bytes));
  cache().pictures.insert(fileName, picture);
  return Ref<Picture>(picture);
}

Ref<Picture> Picture::NamedUndecoded(const QString& fileName) {
  if (auto known = Cached(fileName)) return known;
  const auto bytes = ResourceBytes(fileName);
  if (!bytes || bytes->isEmpty()) return nullptr;
  QBuffer buffer;
  buffer.setData(*bytes);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = FormatOf(*bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(format.isEmpty());
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return nullptr;
  std::shared_ptr<Picture> picture(new Picture(size, *bytes));
  cache().pictures.insert(fileName, picture);
  return Ref<Picture>(picture);
}

void Picture::ClearCache() {
  cache().pictures.clear();
  cache().loads.clear();
}

int Picture::LoadCount(const QString& fileName) { return cache().loads.value(fileName); }

void Picture::ReleaseUnused(const std::unordered_set<const Picture*>& inUse) {
  for (const auto& picture : std::as_const(cache().pictures))
    if (picture && !inUse.count(picture.get())) picture->Release();
}

void Picture::Release() {
  if (file_.isEmpty() || image_.isNull()) return;
  if (!runsTried_) {
    runs_ = RunsOf(image_);
    runsTried_ = true;
    runEnds_.reserve(runs_.size());
    uint32_t end = 0;
    for (const Run& run : runs_) runEnds_.push_back(end += run.length);
  }
  RecyclePixels(std::exchange(image_, QImage()));
}

const QImage& Picture::image() const {
  if (!image_.isNull() || file_.isEmpty()) return image_;
  if (!runs_.empty()) {
    image_ = FromRuns(runs_, width_, height_, format_);
  } else {
    image_ = Normalised(Decode(file_));
    // Should the bytes fail to decode (or to match the size their header gave), the
    // picture stays its size, white.
    if (image_.size() != QSize(width_, height_)) {
      image_ = QImage(width_, height_, QImage::Format_RGB32);
      image_.fill(Qt::white);
    }
    format_ = image_.format();
  }
  return image_;
}

QImage& Picture::EditImage() {
  image();
  file_.clear();
  runs_.clear();
  runEnds_.clear();
  return image_;
}

Color Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  QRgb p;
  if (image_.isNull() && !runEnds_.empty()) {
    const uint32_t at = uint32_t(y) * uint32_t(width_) + uint32_t(x);
    const auto run = std::upper_bound(runEnds_.begin(), runEnds_.end(), at);
    p = runs_[size_t(run - runEnds_.begin())].colour;
  } else {
    p = reinterpret_cast<const QRgb*>(image().constScanLine(y))[x];
  }
  return Color(uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p)));
}

bool Picture::HasAlpha() const {
  if (image_.isNull() && !runs_.empty())
    return QImage::toPixelFormat(format_).alphaUsage() == QPixelFormat::UsesAlpha;
  return image().hasAlphaChannel();
}

void Picture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  EditImage().setPixel(x, y, qRgb(c.r, c.g, c.b));
}

void Picture::DrawPicture(const Picture& other, int x, int y) {
  QPainter p(&EditImage());
  p.drawImage(x, y, other.ToImage());
}

void Picture::FillRect(int x, int y, int w, int h, Color c) {
  QPainter p(&EditImage());
  p.fillRect(x, y, w, h, QColor(c.r, c.g, c.b));
}

Picture& Picture::Mask() {
  if (!mask_) {
    mask_ = std::make_unique<Picture>(width_, height_);
    mask_->image_.fill(Qt::black);
  }
  return *mask_;
}

QImage Picture::ToImage() const {
  if (!mask_) return image();
  QImage out = image().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const Color m = mask_->Pixel(x, y);
      const int alpha = 255 - (int(m.r) + m.g + m.b) / 3;
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
    }
  }
  return out;
}

bool Picture::Save(const QString& path, const char* format) const {
  return ToImage().save(path, format);
}

}  // namespace fw
