#pragma once
// The provincial maps: a country's picture with a label for every province and one for
// its capital, hot-spots over the places too small to click, the question box, the
// hidden watermark and the toolbar. Keys, clicks on the picture, dragging, Back and the
// toolbar are the map window base's; clicks on labels and hot-spots are the label
// classes'; naming and showing are the map controller's. What the family adds lives
// here; a member names its map and the hot-spot class or single label it has besides.

#include <memory>

#include "framework/controls.h"
#include "map/labels.h"
#include "map/wally_the_window.h"

class ProvincialWindow : public WallyTheWindow {
 public:
  // The controls that the map controller reaches by name (and place index); nil where
  // the map has no such control.
  fw::Ref<StaticTextCountry> StaticText1(int index) const {
    return Find<StaticTextCountry>("StaticText1", index);
  }
  fw::Ref<StaticTextCity> StaticText2(int index) const {
    return Find<StaticTextCity>("StaticText2", index);
  }
  fw::Ref<fw::RoundRectangle> RoundRectangle1() const {
    return Find<fw::RoundRectangle>("RoundRectangle1");
  }
  fw::Ref<fw::StaticText> AlexTheAsker() const { return Find<fw::StaticText>("AlexTheAsker"); }
  fw::Ref<fw::StaticText> Watermark() const { return Find<fw::StaticText>("Watermark"); }
};

// A member of the family bound to its map, with its single-instance accessor.
template <MapId Id, class Self>
class ProvincialMapOf : public ProvincialWindow {
 public:
  static constexpr MapId kMap = Id;
  static QString StaticClassName() { return QString::fromLatin1(maps::Info(Id).window); }
  // The open window of this map (shown or hidden), or a new one built from its design.
  static std::shared_ptr<Self> Instance() { return fw::SingleInstance<Self>(); }
  MapId Map() const override { return Id; }
};

// A member with hot-spots, whose class (TinyCountry or KingTinyCountry) decides what a
// right answer on them uncovers.
template <MapId Id, class Self, class HotSpotClass>
class ProvincialMapWithHotSpots : public ProvincialMapOf<Id, Self> {
 public:
  fw::Ref<HotSpotClass> SmallCountry(int index) const {
    return this->template Find<HotSpotClass>("SmallCountry", index);
  }
};
