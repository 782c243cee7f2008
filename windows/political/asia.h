#pragma once
// The political map of Asia: China and Japan open their provincial maps, and a link
// leads to the Middle East.

#include "windows/political/region_window.h"

class Asia : public RegionMapOf<MapId::Asia, Asia> {
 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToMidEast", "RoundRectangle2"}};
};
