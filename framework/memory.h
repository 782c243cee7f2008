#pragma once
// Memory for big pixel buffers. Memory met for the first time costs a page fault for
// each of its pages, and under a virtual machine the faults of two megabytes take longer
// than drawing them; memory written before costs nothing more.

#include <QImage>
#include <cstddef>

namespace fw {

// Puts the pages of a buffer about to be drawn in place in one call to the system,
// rather than a fault for each page as it is first drawn. Where the system cannot, they
// come as they are drawn, as before.
void PutInPlace(void* data, size_t bytes);

// Keeps the pixels of a big picture let go of, when nothing else shares them, for the
// next picture made again (RecycledImage): two at most, the biggest up to a screenful;
// the others go back to the system.
void RecyclePixels(QImage image);
// A new image of that size and format in pixels kept before when some are big enough,
// else in new ones put in place at once. What it shows is left undefined.
QImage RecycledImage(int width, int height, QImage::Format format);
// Lets go of the pixels kept (tests start from none).
void ForgetRecycledPixels();

}  // namespace fw
