#include "framework/picture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>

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

}  // namespace

Picture::Picture(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {
  image_.setDevicePixelRatio(1.0);
  // Pixel reads and key colours want plain 32-bit pixels.
  if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
    image_ = image_.convertToFormat(image_.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
}

Ref<Picture> Picture::Named(const QString& fileName) {
  auto& c = cache();
  if (auto it = c.pictures.find(fileName); it != c.pictures.end() && it.value())
    return Ref<Picture>(it.value());
  const QString folder = folders().Resources();
  if (folder.isEmpty()) return nullptr;
  const QString path = QDir(folder).filePath(fileName);
  if (!QFile::exists(path)) return nullptr;
  QImageReader reader(path);
  reader.setAutoTransform(false);
  QImage image = reader.read();
  c.loads[fileName]++;
  if (image.isNull()) return nullptr;
  auto picture = std::make_shared<Picture>(std::move(image));
  c.pictures.insert(fileName, picture);
  return Ref<Picture>(picture);
}

void Picture::ClearCache() {
  cache().pictures.clear();
  cache().loads.clear();
}

int Picture::LoadCount(const QString& fileName) { return cache().loads.value(fileName); }

Color Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return kBlack;
  const QRgb p = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
  return Color(uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p)));
}

void Picture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  image_.setPixel(x, y, qRgb(c.r, c.g, c.b));
}

void Picture::DrawPicture(const Picture& other, int x, int y) {
  QPainter p(&image_);
  p.drawImage(x, y, other.ToImage());
}

void Picture::FillRect(int x, int y, int w, int h, Color c) {
  QPainter p(&image_);
  p.fillRect(x, y, w, h, QColor(c.r, c.g, c.b));
}

Picture& Picture::Mask() {
  if (!mask_) {
    mask_ = std::make_unique<Picture>(image_.width(), image_.height());
    mask_->image_.fill(Qt::black);
  }
  return *mask_;
}

QImage Picture::ToImage() const {
  if (!mask_) return image_;
  QImage out = image_.convertToFormat(QImage::Format_ARGB32);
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
