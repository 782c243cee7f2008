#pragma once
// What the region map tests share: the ten maps with the ways in, and the pointer
// moved and clicked at window coordinates as a user's would be.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "app_fixture.h"
#include "framework/window.h"
#include "map/labels.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "windows/political/region_window.h"

namespace regions {

struct MapCase {
  MapId map;
  const char* menuItem;
  int worldLabel;  // the world map's region label that opens it; -1 for none
  const char* englishTitle;
};

inline constexpr MapCase kMaps[] = {
    {MapId::Northamerica, "PoliticalMapsNorthAmerica", 0, "North America"},
    {MapId::Centralamerica, "PoliticalMapsCentralAmerica", 1, "Central America"},
    {MapId::Caribbean, "PoliticalMapsCaribbean", -1, "Caribbean"},
    {MapId::SouthAmerica, "PoliticalMapsSouthAmerica", 3, "South America"},
    {MapId::Europe, "PoliticalMapsEurope", 4, "Europe"},
    {MapId::Africa, "PoliticalMapsAfrica", 5, "Africa"},
    {MapId::Mideast, "PoliticalMapsMiddleEast", 6, "The Middle East"},
    {MapId::Asia, "PoliticalMapsAsia", 7, "Asia"},
    {MapId::Oceania, "PoliticalMapsOceania", 8, "Oceania"},
    {MapId::Solar, "PoliticalMapsSolarSystem", 9, "The Solar System"},
};

inline void PrintTo(const MapCase& c, std::ostream* os) { *os << maps::Info(c.map).window; }

// The centre of a control, in its window's coordinates.
inline QPoint Centre(const fw::Control& c) {
  return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2};
}

// A started program with the region maps at hand.
class RegionTest : public AppFixture {
 protected:
  MorisTheMap& moris() { return *application->Moris; }

  // Chooses a map from the Window menu and returns its window.
  std::shared_ptr<WallyTheWindow> Open(MapId map) {
    for (const auto& c : kMaps)
      if (c.map == map) application->MenuCommand(c.menuItem);
    return maps::ExistingWindow(map);
  }

  static void Hover(fw::Window& w, QPoint p) { w.DeliverMouseMove(p.x(), p.y()); }
  static void Hover(fw::Window& w, const fw::Control& c) { Hover(w, Centre(c)); }
  static void Click(fw::Window& w, QPoint p, bool contextual = false) {
    w.DeliverMouseMove(p.x(), p.y());
    w.DeliverMousePress(p.x(), p.y(), contextual);
    w.DeliverMouseRelease(p.x(), p.y());
  }
  static void Click(fw::Window& w, const fw::Control& c, bool contextual = false) {
    Click(w, Centre(c), contextual);
  }
};

// Every map flag that is set, by window name.
inline std::vector<std::string> FlagsSet(const MorisTheMap& moris) {
  std::vector<std::string> set;
  for (const auto& m : maps::All())
    if (moris.*m.flag) set.emplace_back(m.window);
  return set;
}

}  // namespace regions
