#pragma once
// The names every map's place and capital labels take in English, kept as each language
// switch lays the English base, before the language's own names go over it: names are
// kept as far apart in any language as they stand in English.

#include <QString>
#include <vector>

#include "map/maps.h"

namespace english_names {

// Keeps the names of the English base; the language switch calls it once it has laid
// the base.
void Take();

// A map's place names and capital names (without their bullets) in English, by place
// index; nullptr where the map takes none from the tables.
const std::vector<QString>* Places(MapId map);
const std::vector<QString>* Capitals(MapId map);

}  // namespace english_names
