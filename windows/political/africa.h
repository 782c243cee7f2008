#pragma once
// The political map of Africa, with a link to the Middle East and a leader line from
// the capital label of place 9 to its place, shown with the capitals.

#include "windows/political/region_window.h"

class Africa : public RegionMapOf<MapId::Africa, Africa> {
 public:
  fw::Ref<fw::Line> Line2() const { return Find<fw::Line>("Line2"); }

 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToMidEast", "RoundRectangle2"}};
};
