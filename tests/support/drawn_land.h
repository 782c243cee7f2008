#pragma once
// Land a colour-keyed map picture draws that no click reaches: pixels of a place that
// has no key colour of its own (it is found through its hot-spot alone) lying outside
// every hot-spot of the map. A user who clicks such an island gets neither right nor
// wrong.

#include <QPoint>
#include <QRect>
#include <set>
#include <vector>

#include "framework/window.h"
#include "keys/the_colors.h"

namespace drawn_land {

// The pixels of the window's backdrop that show a place's land, are no key colour of the
// current map (places 0 to lastPlace) and lie under no hot-spot.
inline std::vector<QPoint> OutOfReach(const fw::Window& w, int lastPlace) {
  // Sea, land of no place, borders, the polar white, and black.
  const std::set<uint32_t> noPlace = {fw::Color(168, 207, 233).Rgb(), fw::Color(224, 222, 213).Rgb(),
                                      fw::Color(98, 98, 98).Rgb(), fw::Color(242, 244, 246).Rgb(), 0};
  std::set<uint32_t> keys;
  std::vector<QRect> spots;
  for (int i = 0; i <= lastPlace; ++i) {
    keys.insert(TheColors::Country[size_t(i)].Rgb());
    for (const char* name : {"SmallCountry", "KingSmallCountry"})
      if (auto spot = w.Find(name, i)) spots.emplace_back(spot->Left(), spot->Top(), spot->Width(), spot->Height());
  }
  std::vector<QPoint> out;
  const auto picture = w.Backdrop();
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) {
      const uint32_t c = picture->Pixel(x, y).Rgb();
      if (noPlace.count(c) || keys.count(c)) continue;
      bool reached = false;
      for (const QRect& r : spots) reached = reached || r.contains(x, y);
      if (!reached) out.emplace_back(x, y);
    }
  return out;
}

}  // namespace drawn_land
