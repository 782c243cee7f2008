#pragma once
// The political map of Central America, with links to North America, South America and
// the Caribbean, and the lost island of Pellinor: hidden until "z" is typed on this map,
// it steps aside under the pointer and tells its story when clicked.

#include "windows/political/region_window.h"

class Centralamerica : public RegionMapOf<MapId::Centralamerica, Centralamerica> {
 public:
  fw::Ref<KingTinyCountry> SmallCountry(int index) const {
    return Find<KingTinyCountry>("SmallCountry", index);
  }
  fw::Ref<fw::Canvas> TovanIsland() const { return Find<fw::Canvas>("TovanIsland"); }
  fw::Ref<fw::StaticText> TovanText() const { return Find<fw::StaticText>("TovanText"); }
  fw::Ref<StaticTextCity> TovanCity() const { return Find<StaticTextCity>("TovanCity"); }

  void TovanIsland_MouseEnter(fw::Canvas& canvas);
  void TovanIsland_MouseExit(fw::Canvas& canvas);
  bool TovanIsland_MouseDown(fw::Canvas& canvas, int x, int y);

 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }
  void BindControl(fw::Control& control) override;

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToNorth", "RoundRectangle3"},
                                             {"LinkToSouth", "RoundRectangle2"},
                                             {"LinkToCarribean", "RoundRectangle4"}};
  // Moves the island, its name and its city sideways together.
  void MoveIsland(int dx);
};
