// The map picture generator fits each picture to the labels the program draws over it;
// its layout extracts must say exactly what the program's layout tables say.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "layout_extract.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MapLayoutExtract, MatchesTheLayoutTables) {
  const auto all = layout_extract::All();
  EXPECT_EQ(all.size(), 22u);
  for (const auto& e : all) {
    const std::string path = std::string(GEOMIRRA_LAYOUT_EXTRACT_DIR) + "/" + e.file;
    EXPECT_EQ(Read(path), e.json) << path << " is out of date: run map_layout_extract "
                                  << GEOMIRRA_LAYOUT_EXTRACT_DIR;
  }
}

// The generator names places in what it prints by these names: Brazil's states, whose
// labels keep their layout texts, were listed without any.
TEST(MapLayoutExtract, NamesEveryPlace) {
  for (const auto& e : layout_extract::All()) EXPECT_EQ(e.json.find("\"name\": null"), std::string::npos) << e.file;
}

}  // namespace
