// The map pictures as shipped: each is its window's exact size, on the colour-keyed
// maps every place's probe reads a colour of its own that no other place, the sea, the
// borders or neutral land uses, every border with land of no place stands where it is,
// and neighbours are drawn at their true sizes against each other.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// The generator writes beside each colour-keyed picture the same map with every place at
// its true outline, where the map's projection and its warp put it, without borders.
// Against it, no place's land is drawn on land of no place, nor its own land drawn as
// land of no place, further than a few pixels from its true border: a label the design
// sets over a neighbour off the map stands beside its place, the place not drawn out
// under it (Nord-Trøndelag had reached some 50 px into Sweden, Østfold twice its width).
TEST_F(MapPictures, BordersWithLandOfNoPlaceStandWhereTheyAre) {
  constexpr int kFewPixels = 3;
  const QRgb neutral = qRgb(224, 222, 213);
  const std::set<QRgb> noPlace = {qRgb(0, 0, 0), qRgb(168, 207, 233), neutral, qRgb(98, 98, 98),
                                  qRgb(242, 244, 246)};
  // Whether `image` shows colour c within a few pixels of (x, y).
  auto near = [&](const QImage& image, QRgb c, int x, int y) {
    for (int dy = -kFewPixels; dy <= kFewPixels; ++dy)
      for (int dx = -kFewPixels; dx <= kFewPixels; ++dx)
        if (dx * dx + dy * dy <= kFewPixels * kFewPixels && image.valid(x + dx, y + dy) &&
            image.pixel(x + dx, y + dy) == c)
          return true;
    return false;
  };
  auto load = [](const char* folder, const char* file) {
    return QImage(QString::fromUtf8(folder) + '/' + QString::fromUtf8(file)).convertToFormat(QImage::Format_RGB32);
  };
  int checked = 0;
  for (const auto& m : maps::All()) {
    if (!m.colourKeyed) continue;
    const QImage drawn = load(GEOMIRRA_PICTURES_DIR, m.picture);
    const QImage truth = load(GEOMIRRA_TRUE_OUTLINES_DIR, m.picture);
    ASSERT_FALSE(drawn.isNull()) << m.picture;
    ASSERT_FALSE(truth.isNull()) << "no true outlines beside " << m.picture;
    ASSERT_EQ(truth.size(), drawn.size()) << m.picture;
    ++checked;
    // Per place colour: its pixels drawn on land of no place, and its own land drawn as
    // land of no place, each further than a few pixels from where the other picture has it.
    std::map<QRgb, std::pair<int, int>> off;
    std::map<QRgb, QPoint> first;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        const QRgb d = drawn.pixel(x, y), t = truth.pixel(x, y);
        if (!noPlace.count(d) && t == neutral && !near(truth, d, x, y)) {
          ++off[d].first;
          first.emplace(d, QPoint(x, y));
        }
        if (!noPlace.count(t) && d == neutral && !near(drawn, t, x, y)) {
          ++off[t].second;
          first.emplace(t, QPoint(x, y));
        }
      }
    for (const auto& [c, counts] : off)
      ADD_FAILURE() << m.picture << ": the place coloured " << qRed(c) << "," << qGreen(c) << "," << qBlue(c)
                    << " is drawn over " << counts.first << " px of land of no place and gives " << counts.second
                    << " px of its own to it, more than " << kFewPixels << " px from its true border (first at "
                    << first[c].x() << "," << first[c].y() << ")";
  }
  EXPECT_EQ(checked, 20);
}

// The generator writes beside each colour-keyed picture a table of every place's area as
// the map's projection alone draws it, before any warp, and of which places are
// neighbours (sharing a border, or facing each other across a little sea). Two
// neighbours' drawn areas stand to each other within 30% as their true ones do, unless
// the table gives the generator's reason for drawing one of them at another size (a place
// too small to see or click enlarged, a label the design sets across a border). The warp
// had drawn Georgia out along Russia's Black Sea coast at 2.3 times its size and Armenia
// at 0.12 of it, true 0.34.
TEST_F(MapPictures, NeighboursAreDrawnAtTheirTrueSizesAgainstEachOther) {
  constexpr double kTolerance = 1.3;
  int checked = 0;
  for (const auto& m : maps::All()) {
    if (!m.colourKeyed) continue;
    const QString base = QString::fromUtf8(m.picture).chopped(4);
    QFile file(QStringLiteral(GEOMIRRA_TRUE_OUTLINES_DIR "/") + base + QStringLiteral(".json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no true sizes beside " << m.picture;
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_EQ(table.value("picture").toString(), QString::fromUtf8(m.picture));
    const QImage drawn = QImage(QStringLiteral(GEOMIRRA_PICTURES_DIR "/") + QString::fromUtf8(m.picture))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull()) << m.picture;
    ++checked;
    struct Place {
      QString name;
      QRgb colour = 0;
      double trueArea = 0;
      int drawnArea = 0;
      bool excused = false;
    };
    std::map<int, Place> places;
    std::map<QRgb, int> byColour;
    for (const auto& v : table.value("places").toArray()) {
      const QJsonObject p = v.toObject();
      const QJsonArray c = p.value("colour").toArray();
      Place& place = places[p.value("i").toInt()];
      place = {p.value("name").toString(), qRgb(c[0].toInt(), c[1].toInt(), c[2].toInt()), p.value("area").toDouble(), 0,
               p.contains("reason")};
      byColour[place.colour] = p.value("i").toInt();
    }
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (auto it = byColour.find(drawn.pixel(x, y)); it != byColour.end()) ++places[it->second].drawnArea;
    int pairs = 0;
    for (const auto& v : table.value("neighbours").toArray()) {
      const Place& a = places[v.toArray()[0].toInt()];
      const Place& b = places[v.toArray()[1].toInt()];
      ++pairs;
      if (a.excused || b.excused) continue;
      const double off = (double(a.drawnArea) / b.drawnArea) / (a.trueArea / b.trueArea);
      EXPECT_TRUE(off <= kTolerance && off >= 1 / kTolerance)
          << m.picture << ": " << a.name.toStdString() << " and " << b.name.toStdString() << " are drawn "
          << a.drawnArea << " and " << b.drawnArea << " px, their true areas " << a.trueArea << " and "
          << b.trueArea << " px: " << off << " times their true ratio";
    }
    EXPECT_GT(pairs, 0) << m.picture;
  }
  EXPECT_EQ(checked, 20);
}

}  // namespace
