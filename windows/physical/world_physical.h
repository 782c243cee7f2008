#pragma once
// The physical world map, the entry to the physical side: its continent labels open the
// seven physical continent maps, and its last label returns to the political world.
// Under each label that can be clicked lies its highlight rectangle, of the same index.

#include <memory>

#include "map/wally_the_window.h"

class WorldPhysical : public MapWindowOf<MapId::WorldPhysical> {
 public:
  static std::shared_ptr<WorldPhysical> Instance();

  // Region label i shows the name of map number i; 9 switches to the political world.
  // Labels 1 and 2 (Central America, the Caribbean) have no physical map: they stand
  // disabled left of the window and have no highlight rectangle.
  fw::Ref<fw::StaticText> StaticText1(int index) const {
    return Find<fw::StaticText>("StaticText1", index);
  }
  fw::Ref<fw::RoundRectangle> RoundRectangle1(int index) const {
    return Find<fw::RoundRectangle>("RoundRectangle1", index);
  }
  fw::Ref<fw::StaticText> Watermark() const { return Find<fw::StaticText>("Watermark"); }
  // The prompt line at the bottom left.
  fw::Ref<fw::StaticText> StaticText12() const { return Find<fw::StaticText>("StaticText12"); }

  void StaticText1_MouseUp(fw::Control& label, int x, int y);
  void StaticText1_MouseExit(fw::Control& label);
  void StaticText1_MouseEnter(fw::Control& label);
  bool StaticText1_MouseDown(fw::Control& label, int x, int y);

 protected:
  void BindControl(fw::Control& control) override;
};
