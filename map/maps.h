#pragma once
// The 31 maps: for each, its window, its flag in the map controller, its kind, its map
// number and count, and its picture. The one table the controller and the windows
// consult instead of a case per map.

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "framework/layout.h"

class MorisTheMap;
class WallyTheWindow;

enum class MapId {
  World, WorldPhysical,
  Northamerica, Centralamerica, Caribbean, SouthAmerica, Europe, Africa, Mideast, Asia,
  Oceania, Solar,
  Canada, USA, FranceWindow, GermanyWindow, ItalyWindow, AustraliaWindow, SpainWindow,
  NorthAmericaGeoWindow, SouthGeoWindow, EuropeGeoWindow, AfricaGeoWindow, MidEastGeoWindow,
  AsiaGeoWindow, OceaniaGeoWindow,
  ChinaWindow, NorwayWindow, SwitzerlandWindow, JapanWindow, BrazilWindow,
};
inline constexpr int kMapCount = 31;

// An area list whose first element is WholeMapArea stands for every place of the map.
inline constexpr int WholeMapArea = 1917;
// The place index of a click on the picture that matched no place.
inline constexpr int NoArea = 2000;

enum class MapKind { PoliticalWorld, PhysicalWorld, Region, Provincial, Physical };

struct MapInfo {
  MapId id;
  const char* window;            // the window class
  bool MorisTheMap::*flag;       // its map flag
  MapKind kind;
  int mapNumber;                 // -1 for the two world maps
  const int* count;              // its highest place index, in TheValues
  const char* picture;           // its backdrop picture file
  bool colourKeyed;              // places are found by key colour on its picture
  const fw::WindowLayout* layout;
  // Beside a picture without key colours, the picture that marks in black where land of
  // no place lies, which no hot-spot takes; nullptr where there is none.
  const char* noPlaceLand = nullptr;

  bool IsPhysical() const { return kind == MapKind::Physical || kind == MapKind::PhysicalWorld; }
  bool IsWorld() const { return kind == MapKind::PoliticalWorld || kind == MapKind::PhysicalWorld; }
};

namespace maps {

const std::array<MapInfo, kMapCount>& All();
const MapInfo& Info(MapId id);
// The map whose window class has that name.
const MapInfo* ByWindow(const QString& windowClass);
// The map with that map number (0 to 28); nullptr for other numbers.
const MapInfo* ByNumber(int mapNumber);
// The single instance of the map's window (built when there is none).
std::shared_ptr<WallyTheWindow> Window(MapId id);
// The open window of the map, if it exists; nullptr otherwise.
std::shared_ptr<WallyTheWindow> ExistingWindow(MapId id);

}  // namespace maps
