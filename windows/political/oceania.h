#pragma once
// The political map of Oceania: Australia's bold label opens the Australia map, a link
// leads to Asia, and an empty label near Australia answers for it during a test.

#include "windows/political/region_window.h"

class Oceania : public RegionMapOf<MapId::Oceania, Oceania> {
 public:
  fw::Ref<fw::StaticText> EasterEgg(int index) const {
    return Find<fw::StaticText>("EasterEgg", index);
  }

  void EasterEgg_MouseEnter(fw::StaticText& label);
  void EasterEgg_MouseExit(fw::StaticText& label);
  bool EasterEgg_MouseDown(fw::StaticText& label, int x, int y);

 protected:
  std::span<const LinkHighlight> Links() const override { return kLinks; }
  void BindControl(fw::Control& control) override;

 private:
  static constexpr LinkHighlight kLinks[] = {{"LinkToAsia", "RoundRectangle3"}};
};
