// Writes the layout extracts into the folder given (resources/maps/layout), one file per
// map: map_layout_extract resources/maps/layout

#include <cstdio>
#include <fstream>
#include <string>

#include "layout_extract.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  for (const auto& e : layout_extract::All()) {
    const std::string path = std::string(argv[1]) + "/" + e.file;
    std::ofstream out(path, std::ios::binary);
    out << e.json;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
