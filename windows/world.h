#pragma once
// The political world map: the default window at start-up and the hub whose region
// labels open the region maps, the solar system and the physical world map.

#include "map/wally_the_window.h"

class World : public MapWindowOf<MapId::World> {
 public:
  static std::shared_ptr<World> Instance();

  fw::Ref<fw::StaticText> StaticText1(int index) const { return Find<fw::StaticText>("StaticText1", index); }
  fw::Ref<fw::StaticText> StaticText2(int index) const { return Find<fw::StaticText>("StaticText2", index); }
  fw::Ref<fw::RoundRectangle> RoundRectangle1(int index) const {
    return Find<fw::RoundRectangle>("RoundRectangle1", index);
  }
  fw::Ref<fw::StaticText> StaticText12() const { return Find<fw::StaticText>("StaticText12"); }
  fw::Ref<fw::StaticText> Watermark() const { return Find<fw::StaticText>("Watermark"); }

  void StaticText1_Open(fw::Control& label) {}
  void StaticText1_MouseUp(fw::Control& label, int x, int y);
  void StaticText1_MouseExit(fw::Control& label);
  void StaticText1_MouseEnter(fw::Control& label);
  bool StaticText1_MouseDown(fw::Control& label, int x, int y);

 protected:
  void BindControl(fw::Control& control) override;
};
