#pragma once
// The eight windows of the physical side: the physical world map and the seven physical
// continent maps. Each continent map is its design and picture (the map table) and the
// family's behaviour; only the Middle East has a control of its own to reach.

#include "windows/physical/physical_map_window.h"
#include "windows/physical/world_physical.h"

class NorthAmericaGeoWindow
    : public PhysicalMapOf<MapId::NorthAmericaGeoWindow, NorthAmericaGeoWindow> {};
class SouthGeoWindow : public PhysicalMapOf<MapId::SouthGeoWindow, SouthGeoWindow> {};
class EuropeGeoWindow : public PhysicalMapOf<MapId::EuropeGeoWindow, EuropeGeoWindow> {};
class AfricaGeoWindow : public PhysicalMapOf<MapId::AfricaGeoWindow, AfricaGeoWindow> {};
class AsiaGeoWindow : public PhysicalMapOf<MapId::AsiaGeoWindow, AsiaGeoWindow> {};
class OceaniaGeoWindow : public PhysicalMapOf<MapId::OceaniaGeoWindow, OceaniaGeoWindow> {};

class MidEastGeoWindow : public PhysicalMapOf<MapId::MidEastGeoWindow, MidEastGeoWindow> {
 public:
  // An empty place label of the design, under the Syrian Desert's label. Nothing names
  // or registers it; it stands for no place, so its clicks reach no per-place table.
  fw::Ref<StaticTextCountry> StaticTextCountry2() const {
    return Find<StaticTextCountry>("StaticTextCountry2");
  }
};
