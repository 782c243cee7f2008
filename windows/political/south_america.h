#pragma once
// The political map of South America. Brazil's bold label opens the Brazil map; its
// highlight is a single rectangle, not an array element.

#include "windows/political/region_window.h"

class SouthAmerica : public RegionMapOf<MapId::SouthAmerica, SouthAmerica> {
 public:
  // The place labels' array is named in lower case in this window's design.
  fw::Ref<StaticTextCountry> statictext1(int index) const { return StaticText1(index); }
  fw::Ref<fw::RoundRectangle> RoundRectangleLink() const {
    return Find<fw::RoundRectangle>("RoundRectangleLink");
  }
};
