#pragma once
// The political map of North America: the United States and Canada open their provincial
// maps, and a link leads to Central America.

#include "windows/political/region_window.h"

class Northamerica : public RegionMapOf<MapId::Northamerica, Northamerica> {
 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToCentralAmerica", "RoundRectangle3"}};
};
