#pragma once
// What the physical map tests share: the seven continent maps with their ways in, and
// the pointer moved and clicked at window coordinates as a user's would be.

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "framework/window.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "prefs/the_preferences.h"
#include "windows/physical/physical_windows.h"
#include "input.h"

namespace physical {

struct MapCase {
  MapId map;
  const char* menuItem;  // its item in the Window menu's Physical Maps
  int worldLabel;        // the physical world map's label that opens it
  const char* englishTitle;
  MapId politicalTwin;             // where Space leads
  std::vector<int> blackFeatures;  // the features drawn in black; the others are white
};

inline const std::vector<MapCase> kMaps = {
    {MapId::NorthAmericaGeoWindow, "PhysicalMapsNorthAmerica", 0, "North America - Physical",
     MapId::Northamerica, {}},
    {MapId::SouthGeoWindow, "PhysicalMapsSouthAmerica", 3, "South America - Physical",
     MapId::SouthAmerica, {}},
    {MapId::EuropeGeoWindow, "PhysicalMapsEurope", 4, "Europe - Physical", MapId::Europe, {}},
    {MapId::AfricaGeoWindow, "PhysicalMapsAfrica", 5, "Africa - Physical", MapId::Africa,
     {0, 2, 3, 4, 5}},
    {MapId::MidEastGeoWindow, "PhysicalMapsTheMiddleEast", 6, "Middle East - Physical",
     MapId::Mideast, {7, 8, 9, 10, 11, 15, 16, 18, 19, 22, 24, 26}},
    {MapId::AsiaGeoWindow, "PhysicalMapsAsia", 7, "Asia - Physical", MapId::Asia, {}},
    {MapId::OceaniaGeoWindow, "PhysicalMapsOceania", 8, "Oceania - Physical", MapId::Oceania, {}},
};

inline void PrintTo(const MapCase& c, std::ostream* os) { *os << maps::Info(c.map).window; }

inline const MapCase& CaseOf(MapId map) {
  for (const auto& c : kMaps)
    if (c.map == map) return c;
  throw std::logic_error("not a physical continent map");
}

// Whether a feature of the map is drawn in black.
inline bool IsBlack(const MapCase& c, int feature) {
  return std::find(c.blackFeatures.begin(), c.blackFeatures.end(), feature) !=
         c.blackFeatures.end();
}

// The centre of a control, in its window's coordinates.
inline QPoint Centre(const fw::Control& c) {
  return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2};
}

// A point of the control, inside the window, where the control itself takes the click
// (no label laid over it there); none when it is wholly covered or out of view.
inline std::optional<QPoint> PointOn(const fw::Window& w, const fw::Control& c) {
  const QRect frame = QRect(c.Left(), c.Top(), c.Width(), c.Height())
                          .intersected(QRect(0, 0, w.Width(), w.Height()));
  const QPoint centre = frame.center();
  if (w.ControlAt(centre.x(), centre.y()).get() == &c) return centre;
  for (int y = frame.top(); y <= frame.bottom(); ++y)
    for (int x = frame.left(); x <= frame.right(); ++x)
      if (w.ControlAt(x, y).get() == &c) return QPoint(x, y);
  return std::nullopt;
}

// Every map flag that is set, by window name.
inline std::vector<std::string> FlagsSet(const MorisTheMap& moris) {
  std::vector<std::string> set;
  for (const auto& m : maps::All())
    if (moris.*m.flag) set.emplace_back(m.window);
  return set;
}

// A started program with the physical maps at hand.
class PhysicalTest : public AppFixture {
 protected:
  // The preferences a test turns on are the program's globals: off again for the next.
  void TearDown() override {
    ThePreferences::likeSound = false;
    ThePreferences::likeSpeech = false;
    ThePreferences::LikeFlags = false;
    AppFixture::TearDown();
  }
  MorisTheMap& moris() { return *application->Moris; }

  // Chooses a continent map from the Window menu and returns its window.
  std::shared_ptr<PhysicalMapWindow> Open(MapId map) {
    application->MenuCommand(CaseOf(map).menuItem);
    return Own<PhysicalMapWindow>(map);
  }
  // The physical world map, switched to from the political one that the program
  // starts on.
  std::shared_ptr<WorldPhysical> OpenWorldPhysical() {
    application->MenuCommand("ViewSwitchtoPhysicalMaps");
    return Own<WorldPhysical>(MapId::WorldPhysical);
  }
  // The open window of a map as its own class; a window made as another class (the map
  // table not leading to this family) fails the test here rather than crash it later.
  template <class W>
  static std::shared_ptr<W> Own(MapId map) {
    auto w = maps::ExistingWindow(map);
    if (!w) return nullptr;
    auto own = std::dynamic_pointer_cast<W>(w);
    if (!own)
      throw std::logic_error(std::string(maps::Info(map).window) +
                             " is not made as its own window class");
    return own;
  }

  // A key typed on the window through Qt.
  static void Key(fw::Window& w, Qt::Key key) { input::Type(w, key); }

  static void Hover(fw::Window& w, QPoint p) { w.DeliverMouseMove(p.x(), p.y()); }
  static void Hover(fw::Window& w, const fw::Control& c) { Hover(w, Centre(c)); }
  static void Press(fw::Window& w, QPoint p, bool contextual = false) {
    w.DeliverMouseMove(p.x(), p.y());
    w.DeliverMousePress(p.x(), p.y(), contextual);
  }
  static void Click(fw::Window& w, QPoint p, bool contextual = false) {
    Press(w, p, contextual);
    w.DeliverMouseRelease(p.x(), p.y());
  }
  static void Click(fw::Window& w, const fw::Control& c, bool contextual = false) {
    Click(w, Centre(c), contextual);
  }
};

}  // namespace physical
