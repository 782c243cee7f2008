#pragma once
// Pixels coded as runs of one colour. A flat-coloured map, and a window that draws one,
// shrink to a small part of their size this way, and come back in a fraction of the
// time that decoding the picture or drawing the window takes.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

namespace fw {

// Pixels of one colour in a row, lines following on from each other.
struct Run {
  uint32_t length;
  QRgb colour;
  bool operator==(const Run&) const = default;
};

// The runs of the pixels of `area` of a 32-bit image, row after row, a run going on from
// the end of one row into the next. None when they would be more than `most`, or the
// area is empty or not all inside the image.
std::vector<Run> RunsOf(const QImage& image, const QRect& area, size_t most);

// Writes runs back into `area` of a 32-bit image, row after row. False, and the image
// left as it stands, when they do not cover the area exactly or it is not all inside.
bool PutRuns(const std::vector<Run>& runs, QImage& image, const QRect& area);

// Runs packed small, for keeping many: each colour once, in a table, and each run as its
// colour's place in the table and its length, in as few bytes as the numbers take (a
// drawing's edges are runs of a pixel or two, in colours met many times over).
class PackedRuns {
 public:
  // None when they would take more than `most` bytes.
  static std::optional<PackedRuns> Of(const std::vector<Run>& runs, size_t most);
  // Writes them into `area` of a 32-bit image as PutRuns does, straight from the packed
  // bytes: nothing as big as the runs themselves is made on the way. False, and the
  // image left as it stands, when they do not cover the area exactly or it is not all
  // inside.
  bool PutInto(QImage& image, const QRect& area) const;
  size_t Bytes() const { return colours_.size() * sizeof(QRgb) + bytes_.size(); }

 private:
  std::vector<QRgb> colours_;
  std::vector<uint8_t> bytes_;
  uint64_t pixels_ = 0;  // the runs' lengths summed
};

}  // namespace fw
