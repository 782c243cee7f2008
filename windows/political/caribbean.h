#pragma once
// The Caribbean islands. The picture has no key colours, so every island has a hot-spot;
// the map shows no capitals (its capital labels are four placeholders beyond the right
// edge). A link leads to South America.

#include "windows/political/region_window.h"

class Caribbean : public RegionMapOf<MapId::Caribbean, Caribbean> {
 public:
  fw::Ref<fw::StaticText> StaticText2(int index) const {
    return Find<fw::StaticText>("StaticText2", index);
  }

 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToSouth", "RoundRectangle2"}};
};
