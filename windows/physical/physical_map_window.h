#pragma once
// The physical continent maps: a relief picture of the continent with a bold label over
// each of its features (seas, mountain ranges, deserts, plains), the hidden question
// box, the hidden watermark and the toolbar. The window itself holds no map logic: the
// map controller names and colours the labels, the feature labels answer clicks and
// tests themselves, and the map window base gives keys, Back, the toolbar and close.
// A member of the family is its map (which names its design and picture) and, rarely,
// an accessor for a control of its own.

#include <memory>

#include "map/labels.h"
#include "map/wally_the_window.h"

class PhysicalMapWindow : public WallyTheWindow {
 public:
  // The controls the map controller reaches by name (and feature index); nil where the
  // window has none, as for an index past the map's last feature.
  fw::Ref<TerrainText> StaticTextGeo(int index) const {
    return Find<TerrainText>("StaticTextGeo", index);
  }
  fw::Ref<fw::RoundRectangle> RoundRectangle1() const {
    return Find<fw::RoundRectangle>("RoundRectangle1");
  }
  fw::Ref<fw::StaticText> AlexTheAsker() const { return Find<fw::StaticText>("AlexTheAsker"); }
  fw::Ref<fw::StaticText> Watermark() const { return Find<fw::StaticText>("Watermark"); }
};

// A member of the family bound to its map, with its single-instance accessor: the open
// window of the map, or a new one built from its design.
template <MapId Id, class Self>
class PhysicalMapOf : public PhysicalMapWindow {
 public:
  static_assert(Id >= MapId::NorthAmericaGeoWindow && Id <= MapId::OceaniaGeoWindow,
                "a physical continent map");
  static constexpr MapId kMap = Id;
  static QString StaticClassName() { return QString::fromLatin1(maps::Info(Id).window); }
  static std::shared_ptr<Self> Instance() { return fw::SingleInstance<Self>(); }
  MapId Map() const override { return Id; }
};
