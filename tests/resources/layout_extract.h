#pragma once
// The layout extract the map picture generator fits its pictures to: for each map, what
// the program lays over the picture (place labels, capital labels with their bullets,
// hot-spots) and where it reads the key colours, taken from the program's own tables
// with the English names. resources/maps/layout/<Map>.json holds one per map; a test
// compares those files with the tables so the two cannot drift apart.

#include <string>
#include <vector>

namespace layout_extract {

struct Extract {
  std::string file;  // e.g. "Mideast.json"
  std::string json;
};

// Every map the political generator draws, in map order.
std::vector<Extract> All();

}  // namespace layout_extract
