#pragma once
// The political map of the Middle East, with links to Asia, Africa and Europe.

#include "windows/political/region_window.h"

class Mideast : public RegionMapOf<MapId::Mideast, Mideast> {
 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToAsia", "RoundRectangle2"},
                                             {"LinkToAfrica", "RoundRectangle3"},
                                             {"LinkToEurope", "RoundRectangle4"}};
};
