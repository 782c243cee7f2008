#pragma once
// What the map controller puts on each map window besides its labels' layout: the
// table its place labels are named from, the word that says what its places are, its
// link countries and link labels, its test categories, and the places whose capital is
// shown through the place label itself.

#include <QMargins>
#include <QString>
#include <span>
#include <vector>

#include "map/maps.h"

// A place whose bold label opens its own provincial map.
struct LinkCountry {
  int place;
  MapId opens;
};

// How far the lit pill behind a link label or link country reaches past a name longer
// (or, wrapped, taller) than the pill was laid out for.
inline constexpr QMargins kPillMargins{6, 2, 6, 2};

// A label that leads to a neighbouring region map, named after that map.
struct LinkLabel {
  const char* name;
  int mapNumber;
};

// A named group of places, for the customise-test filter.
struct TestCategory {
  const char* name;
  const char* numbers;  // place indices, comma-separated
};

struct MapDressing {
  MapId map;
  // The names of the place labels; nullptr where the labels keep their layout texts.
  std::vector<QString>* names;
  // The word that names the places (4 Countries, 6 States, 7 Planets, 125 Terrain).
  int word;
  std::span<const LinkCountry> linkCountries;
  // The one highlight rectangle of the map is a single control, not an array element.
  bool singleLinkRectangle;
  std::span<const LinkLabel> linkLabels;
  std::span<const TestCategory> categories;
  // In a cities test these places show their answer on the place label.
  std::span<const int> capitalsOnPlaceLabel;
};

namespace maps {

const MapDressing& DressingOf(MapId map);

}  // namespace maps
