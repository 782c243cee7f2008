/*
 * Turns a rectangle of a 32-bit image into runs of one colour and back, either as a plain vector
 * or packed as a colour table plus variable-length numbers. RunsOf scans row by row and joins
 * equal neighbours, even across a row's end. PutRuns and PackedRuns::PutInto check the area and
 * the summed lengths before FillArea writes, so a failure leaves the image untouched.
 */
#include "framework/runs.h"

#include <algorithm>
#include <unordered_map>

namespace fw {
namespace {

bool Fits(const QImage& image, const QRect& area) {
  return image.depth() == 32 && !area.isEmpty() && image.rect().contains(area);
}

// Numbers seven bits to a byte, the top bit set on all bytes but the last.
void PutNumber(std::vector<uint8_t>& out, uint32_t n) {
  // Example: 300 goes out as 0xAC (the low seven bits, 0x2C, with the top bit set) and then 0x02.
  for (; n >= 0x80; n >>= 7) out.push_back(uint8_t(n | 0x80));
  out.push_back(uint8_t(n));
}

// Reads one number written by PutNumber and moves `at` past it; it relies on the bytes ending in a
// byte whose top bit is clear.
uint32_t TakeNumber(const uint8_t*& at) {
  uint32_t n = 0;
  for (int shift = 0;; shift += 7) {
    const uint8_t byte = *at++;
    n |= uint32_t(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return n;
  }
}

// Writes the runs that `next` gives, one at a time, into `area` row after row; the
// caller knows they cover it exactly.
template <typename Next>
void FillArea(QImage& image, const QRect& area, Next next) {
  // The run carries over between rows, so one run can finish one row and start the next.
  Run run{0, 0};
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left();
    uint32_t todo = uint32_t(area.width());
    while (todo > 0) {
      while (run.length == 0) run = next();  // runs of no length are passed over
      const uint32_t n = std::min(run.length, todo);
      pixel = std::fill_n(pixel, n, run.colour);
      todo -= n;
      run.length -= n;
    }
  }
}

}  // namespace

std::vector<Run> RunsOf(const QImage& image, const QRect& area, size_t most) {
  if (!Fits(image, area)) return {};
  std::vector<Run> runs;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
    const auto* const end = pixel + area.width();
    while (pixel != end) {
      const QRgb colour = *pixel;
      const auto* const next =
          std::find_if(pixel + 1, end, [colour](QRgb p) { return p != colour; });
      const auto length = uint32_t(next - pixel);
      pixel = next;
      if (!runs.empty() && runs.back().colour == colour) {
        runs.back().length += length;
        continue;
      }
      // Checked only when a new run is needed, so a `most` of zero gives nothing for any area.
      if (runs.size() == most) return {};
      runs.push_back({length, colour});
    }
  }
  runs.shrink_to_fit();
  return runs;
}

bool PutRuns(const std::vector<Run>& runs, QImage& image, const QRect& area) {
  if (!Fits(image, area)) return false;
  uint64_t covered = 0;
  for (const Run& r : runs) covered += r.length;
  // Summed in 64 bits so that many long runs cannot wrap; an exact match is what lets FillArea
  // read runs without running past their end.
  if (covered != uint64_t(area.width()) * uint64_t(area.height())) return false;
  FillArea(image, area, [run = runs.begin()]() mutable { return *run++; });
  return true;
}

std::optional<PackedRuns> PackedRuns::Of(const std::vector<Run>& runs, size_t most) {
  PackedRuns packed;
  std::unordered_map<QRgb, uint32_t> place;
  for (const Run& run : runs) {
    // Colours get their places in the table in the order they are first met.
    const auto [it, added] = place.try_emplace(run.colour, uint32_t(packed.colours_.size()));
    if (added) packed.colours_.push_back(run.colour);
    PutNumber(packed.bytes_, it->second);
    PutNumber(packed.bytes_, run.length);
    packed.pixels_ += run.length;
    if (packed.Bytes() > most) return std::nullopt;
  }
  packed.colours_.shrink_to_fit();
  packed.bytes_.shrink_to_fit();
  return packed;
}

bool PackedRuns::PutInto(QImage& image, const QRect& area) const {
  if (!Fits(image, area) || pixels_ != uint64_t(area.width()) * uint64_t(area.height()))
    return false;
  FillArea(image, area, [this, at = bytes_.data()]() mutable {
    // The colour's place is read before the length because Of wrote it first.
    const QRgb colour = colours_[TakeNumber(at)];
    return Run{TakeNumber(at), colour};
  });
  return true;
}

}  // namespace fw
