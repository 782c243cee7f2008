/*
 * Keeps a copy of each map's English place and capital names in two function-local maps keyed by
 * MapId, and hands them out by pointer.
 */
#include "map/english_names.h"

#include <map>

#include "map/map_dressing.h"
#include "places/the_cities.h"

namespace english_names {
namespace {

struct Kept {
  std::map<MapId, std::vector<QString>> places, capitals;
};

Kept& kept() {
  static Kept k;
  return k;
}

const std::vector<QString>* Find(const std::map<MapId, std::vector<QString>>& names, MapId map) {
  const auto found = names.find(map);
  return found == names.end() ? nullptr : &found->second;
}

}  // namespace

// Each call overwrites the entries of maps that have names now but removes none, so a pointer
// returned earlier sees the newest copy.
void Take() {
  Kept& k = kept();
  for (const MapInfo& m : maps::All()) {
    if (const auto* names = maps::DressingOf(m.id).names) k.places[m.id] = *names;
    if (const auto* capitals = TheCities::CitiesOfMap(m.mapNumber)) k.capitals[m.id] = *capitals;
  }
}

const std::vector<QString>* Places(MapId map) { return Find(kept().places, map); }
const std::vector<QString>* Capitals(MapId map) { return Find(kept().capitals, map); }

}  // namespace english_names
