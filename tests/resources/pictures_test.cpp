// The map pictures as shipped: each is its window's exact size, and on the colour-keyed
// maps every place's probe reads a colour of its own that no other place, the sea, the
// borders or neutral land uses.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/picture.h"
#include "framework/testing/fakes.h"
#include "keys/probe_points.h"
#include "map/maps.h"

namespace {

class MapPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes = fw::test::InstallFakes();
    fw::Picture::ClearCache();
  }
  fw::test::Fakes fakes;
};

int DesignWidth(const MapInfo& m) {
  for (const auto& e : m.layout->window)
    if (e.prop == fw::Prop::Width) return e.integer;
  return -1;
}

int DesignHeight(const MapInfo& m) {
  for (const auto& e : m.layout->window)
    if (e.prop == fw::Prop::Height) return e.integer;
  return -1;
}

TEST_F(MapPictures, EachIsItsWindowsSize) {
  for (const auto& m : maps::All()) {
    auto picture = fw::Picture::Named(m.picture);
    ASSERT_TRUE(picture) << m.picture;
    EXPECT_EQ(picture->Width(), DesignWidth(m)) << m.picture;
    EXPECT_EQ(picture->Height(), DesignHeight(m)) << m.picture;
  }
  auto island = fw::Picture::Named("Pellinor.gif");
  ASSERT_TRUE(island);
  EXPECT_EQ(island->Width(), 29);
  EXPECT_EQ(island->Height(), 28);
}

TEST_F(MapPictures, EveryProbeReadsAKeyColourOfItsOwn) {
  // The colours the pictures keep for what is no place.
  const std::set<uint32_t> reserved = {fw::Color(0, 0, 0).Rgb(),       fw::Color(168, 207, 233).Rgb(),
                                       fw::Color(224, 222, 213).Rgb(), fw::Color(98, 98, 98).Rgb(),
                                       fw::Color(242, 244, 246).Rgb()};
  int keyedMaps = 0;
  auto check = [&](const TheColors::MapProbes& probes) {
    const MapInfo& m = maps::Info(probes.map);
    EXPECT_TRUE(m.colourKeyed) << m.window;
    ++keyedMaps;
    auto picture = fw::Picture::Named(m.picture);
    ASSERT_TRUE(picture) << m.picture;
    std::map<uint32_t, int> owner;
    for (const auto& p : probes.probes) {
      const fw::Color c = picture->Pixel(p.x, p.y);
      EXPECT_FALSE(reserved.count(c.Rgb())) << m.picture << " place " << p.place << " reads "
                                            << int(c.r) << "," << int(c.g) << "," << int(c.b);
      auto [it, fresh] = owner.emplace(c.Rgb(), p.place);
      EXPECT_TRUE(fresh || it->second == p.place)
          << m.picture << ": places " << it->second << " and " << p.place << " share a key colour";
    }
  };
  for (const auto& probes : TheColors::kRegionProbes) check(probes);
  for (const auto& probes : TheColors::kProvinceProbes) check(probes);
  EXPECT_EQ(keyedMaps, 20);
}

}  // namespace
