#include "framework/memory.h"

#include <cstdint>
#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace fw {

void PutInPlace(void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  if (!data || bytes == 0) return;
  static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  // Whole pages: those the buffer shares at its ends are in use already, and populating
  // a page for writing leaves what it holds as it is.
  const uintptr_t begin = reinterpret_cast<uintptr_t>(data) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes + page - 1) & ~(page - 1);
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)bytes;
#endif
}

namespace {

// Two are enough for a picture let go of to pass its pages on to the next one shown,
// and few enough that what they hold stays small beside what was given back.
constexpr size_t kKept = 2;
// Smaller pictures come and go in the allocator's own pools; a bigger one than a
// screenful is rare enough to make anew.
constexpr qsizetype kWorthKeeping = 256 * 1024;
constexpr qsizetype kMostKept = 4 * 1024 * 1024;

// New pixels, in memory of their own aligned to the system's huge pages and advised to
// take them: a fault or two for two megabytes rather than one for each 4-KiB page.
// Smaller buffers, and systems without, take the allocator's memory put in place.
QImage FreshImage(int width, int height, QImage::Format format, qsizetype perLine) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr size_t kHuge = size_t(2) << 20;
  static const size_t page = size_t(sysconf(_SC_PAGESIZE));
  const size_t bytes = size_t(perLine) * size_t(height);
  if (bytes >= kHuge) {
    const size_t length = (bytes + page - 1) & ~(page - 1);
    void* raw = mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw != MAP_FAILED) {
      const uintptr_t at = (reinterpret_cast<uintptr_t>(raw) + kHuge - 1) & ~uintptr_t(kHuge - 1);
      const size_t head = at - reinterpret_cast<uintptr_t>(raw);
      if (head > 0) munmap(raw, head);
      munmap(reinterpret_cast<void*>(at + length), kHuge - head);
      auto* pixels = reinterpret_cast<uchar*>(at);
      madvise(pixels, length, MADV_HUGEPAGE);
      PutInPlace(pixels, length);
      struct Mapping {
        void* at;
        size_t length;
      };
      return QImage(pixels, width, height, perLine, format, [](void* info) {
        auto* mapping = static_cast<Mapping*>(info);
        munmap(mapping->at, mapping->length);
        delete mapping;
      }, new Mapping{pixels, length});
    }
  }
#endif
  QImage image(width, height, format);
  PutInPlace(image.bits(), size_t(image.sizeInBytes()));
  return image;
}

struct Recycled {
  std::mutex mutex;
  std::vector<QImage> kept;
  // The pixels lent to images made in them: such an image gives back its owner when it
  // goes (see RecycledImage), never itself.
  std::unordered_set<const uchar*> lent;
};

// Never destroyed: pictures going at the program's end still give their pixels back to it.
Recycled& recycled() {
  static auto* r = new Recycled;
  return *r;
}

}  // namespace

void RecyclePixels(QImage image) {
  if (image.isNull() || !image.isDetached() || image.sizeInBytes() < kWorthKeeping ||
      image.sizeInBytes() > kMostKept)
    return;
  auto& r = recycled();
  std::unique_lock lock(r.mutex);
  if (r.lent.count(image.constBits())) {
    lock.unlock();
    return;  // its owner comes back as it goes
  }
  if (r.kept.size() < kKept) {
    r.kept.push_back(std::move(image));
    return;
  }
  // The biggest are kept, to fit any picture; the smallest goes when this one leaves.
  auto smallest = std::min_element(r.kept.begin(), r.kept.end(), [](const QImage& a, const QImage& b) {
    return a.sizeInBytes() < b.sizeInBytes();
  });
  if (smallest->sizeInBytes() < image.sizeInBytes()) std::swap(*smallest, image);
}

QImage RecycledImage(int width, int height, QImage::Format format) {
  const qsizetype perLine = qsizetype((width * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32) * 4;
  const qsizetype bytes = perLine * height;
  QImage* holder = nullptr;
  {
    auto& r = recycled();
    std::lock_guard lock(r.mutex);
    auto best = r.kept.end();
    for (auto it = r.kept.begin(); it != r.kept.end(); ++it)
      if (it->sizeInBytes() >= bytes && (best == r.kept.end() || it->sizeInBytes() < best->sizeInBytes()))
        best = it;
    if (best != r.kept.end()) {
      holder = new QImage(std::move(*best));
      r.kept.erase(best);
      r.lent.insert(holder->constBits());
    }
  }
  if (!holder) return FreshImage(width, height, format, perLine);
  // The kept image owns the pixels: it goes back to be kept again with the new one.
  return QImage(holder->bits(), width, height, perLine, format, [](void* info) {
    auto* owner = static_cast<QImage*>(info);
    {
      auto& r = recycled();
      std::lock_guard lock(r.mutex);
      r.lent.erase(owner->constBits());
    }
    RecyclePixels(std::move(*owner));
    delete owner;
  }, holder);
}

void ForgetRecycledPixels() {
  auto& r = recycled();
  std::lock_guard lock(r.mutex);
  r.kept.clear();
}

}  // namespace fw
