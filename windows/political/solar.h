#pragma once
// The Solar System: the Sun and the nine bodies that orbit it, each with a white label
// and a hot-spot over it. The picture has no key colours and the map no capitals: its
// two capital labels are plain placeholders below the window's edge.

#include "windows/political/region_window.h"

class Solar : public RegionMapOf<MapId::Solar, Solar> {
 public:
  fw::Ref<KingTinyCountry> SmallCountry(int index) const {
    return Find<KingTinyCountry>("SmallCountry", index);
  }
  fw::Ref<fw::StaticText> StaticText2(int index) const {
    return Find<fw::StaticText>("StaticText2", index);
  }
};
