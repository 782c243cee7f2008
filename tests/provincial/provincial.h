#pragma once
// What the provincial map tests share: the twelve maps with their ways in and out, and
// the pointer moved and clicked at window coordinates as a user's would be.

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "framework/window.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "windows/provincial/provincial_windows.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace provincial {

template <class W>
bool Is(const WallyTheWindow& w) {
  return dynamic_cast<const W*>(&w) != nullptr;
}

template <class W>
std::shared_ptr<WallyTheWindow> InstanceOf() {
  return W::Instance();
}

struct MapCase {
  MapId map;
  const char* menuItem;
  MapId parent;     // the continent map: where Back leads, and whose bold label opens it
  int linkPlace;    // that bold label's place on the continent map
  const char* title;  // the map's English name, which the window shows once named
  bool (*ofOwnClass)(const WallyTheWindow&);
  std::shared_ptr<WallyTheWindow> (*instance)();  // the class's own single-instance accessor
};

inline constexpr MapCase kMaps[] = {
    {MapId::FranceWindow, "ProvincialMapsFrance", MapId::Europe, 6, "France",
     Is<FranceWindow>, InstanceOf<FranceWindow>},
    {MapId::GermanyWindow, "ProvincialMapsGermany", MapId::Europe, 10, "Germany",
     Is<GermanyWindow>, InstanceOf<GermanyWindow>},
    {MapId::AustraliaWindow, "ProvincialMapsAustralia", MapId::Oceania, 4, "Australia",
     Is<AustraliaWindow>, InstanceOf<AustraliaWindow>},
    {MapId::ItalyWindow, "ProvincialMapsItaly", MapId::Europe, 12, "Italy",
     Is<ItalyWindow>, InstanceOf<ItalyWindow>},
    {MapId::Canada, "ProvincialMapsCanada", MapId::Northamerica, 1, "Canada",
     Is<Canada>, InstanceOf<Canada>},
    {MapId::USA, "ProvincialMapsUnitedStatesofAmerica", MapId::Northamerica, 0, "USA",
     Is<USA>, InstanceOf<USA>},
    {MapId::SpainWindow, "ProvincialMapsSpain", MapId::Europe, 7, "Spain",
     Is<SpainWindow>, InstanceOf<SpainWindow>},
    {MapId::ChinaWindow, "ProvincialChina", MapId::Asia, 2, "China",
     Is<ChinaWindow>, InstanceOf<ChinaWindow>},
    {MapId::NorwayWindow, "ProvincialNorway", MapId::Europe, 37, "Norway",
     Is<NorwayWindow>, InstanceOf<NorwayWindow>},
    {MapId::SwitzerlandWindow, "ProvincialMapsSwitzerland", MapId::Europe, 11, "Switzerland",
     Is<SwitzerlandWindow>, InstanceOf<SwitzerlandWindow>},
    {MapId::JapanWindow, "ProvincialMapsJapan", MapId::Asia, 5, "Japan",
     Is<JapanWindow>, InstanceOf<JapanWindow>},
    {MapId::BrazilWindow, "ProvincialMapsBrazil", MapId::SouthAmerica, 0, "Brazil",
     Is<BrazilWindow>, InstanceOf<BrazilWindow>},
};

inline void PrintTo(const MapCase& c, std::ostream* os) { *os << maps::Info(c.map).window; }

inline const MapCase& CaseOf(MapId map) {
  for (const auto& c : kMaps)
    if (c.map == map) return c;
  throw std::logic_error("not a provincial map");
}

// The menu item of any map the tests open: the provincial ones and their continents.
inline const char* MenuItemOf(MapId map) {
  switch (map) {
    case MapId::Europe: return "PoliticalMapsEurope";
    case MapId::Asia: return "PoliticalMapsAsia";
    case MapId::Oceania: return "PoliticalMapsOceania";
    case MapId::Northamerica: return "PoliticalMapsNorthAmerica";
    case MapId::SouthAmerica: return "PoliticalMapsSouthAmerica";
    default: return CaseOf(map).menuItem;
  }
}

// Every map flag that is set, by window name.
inline std::vector<std::string> FlagsSet(const MorisTheMap& moris) {
  std::vector<std::string> set;
  for (const auto& m : maps::All())
    if (moris.*m.flag) set.emplace_back(m.window);
  return set;
}

// A point of the control, inside the window, where the control itself takes the click
// (not a hot-spot or label above it); none when it is wholly covered or out of view.
inline std::optional<QPoint> PointOn(const fw::Window& w, const fw::Control& c) {
  const QRect frame = QRect(c.Left(), c.Top(), c.Width(), c.Height())
                          .intersected(QRect(0, 0, w.Width(), w.Height()));
  for (int y = frame.top() + frame.height() / 2; y <= frame.bottom(); ++y)
    for (int x = frame.left() + 2; x <= frame.right(); ++x)
      if (w.ControlAt(x, y).get() == &c) return QPoint(x, y);
  for (int y = frame.top(); y <= frame.bottom(); ++y)
    for (int x = frame.left(); x <= frame.right(); ++x)
      if (w.ControlAt(x, y).get() == &c) return QPoint(x, y);
  return std::nullopt;
}

// A started program with the provincial maps at hand.
class ProvincialTest : public AppFixture {
 protected:
  MorisTheMap& moris() { return *application->Moris; }

  // Chooses a map from the Window menu and returns its window.
  std::shared_ptr<WallyTheWindow> Open(MapId map) {
    application->MenuCommand(MenuItemOf(map));
    return maps::ExistingWindow(map);
  }

  static void Hover(fw::Window& w, QPoint p) { w.DeliverMouseMove(p.x(), p.y()); }
  static void Click(fw::Window& w, QPoint p, bool contextual = false) {
    w.DeliverMouseMove(p.x(), p.y());
    w.DeliverMousePress(p.x(), p.y(), contextual);
    w.DeliverMouseRelease(p.x(), p.y());
  }
};

}  // namespace provincial
