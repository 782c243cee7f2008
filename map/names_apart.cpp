#include "map/names_apart.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/control.h"
#include "framework/window.h"
#include "map/labels.h"

namespace names_apart {
namespace {

using Ink = std::vector<QRect>;

// Lines whose letters overlap by no more than their anti-aliased fringe only touch.
constexpr int kTouch = 1;
// Two names side by side on a line read as one without a gap between them: where a name
// is not the design's own, names that the design does not run together keep a gap of 3
// pixels at least. Measured for that, each line counts 2 pixels wider at both ends, and
// may then touch.
constexpr int kGap = 2;
// Nor do they stand closer side by side than this many clear pixels, or than the design
// sets them: a word space's width. A kana name's own letters stand 3 apart, and a name
// 3 or 4 pixels from the next ("レオネ" before "リベリア") reads on into it.
constexpr int kApart = 6;

// How deep one text reaches into another: the deepest crossing of a line of each (each
// line `wider` at both ends), by the lesser of its width and height.
int Depth(const Ink& a, const Ink& b, int wider) {
  int depth = 0;
  for (const QRect& p : a)
    for (const QRect& q : b) {
      const QRect both =
          p.adjusted(-wider, 0, wider, 0).intersected(q.adjusted(-wider, 0, wider, 0));
      if (!both.isEmpty()) depth = std::max(depth, std::min(both.width(), both.height()));
    }
  return depth;
}

// How many clear pixels lie between two texts side by side: between the nearest of their
// lines that share more than two rows (lines sharing fewer lie one above the other, their
// letters' tops and tails beside each other), up to kApart (0 where they meet).
int Apart(const Ink& a, const Ink& b) {
  int apart = kApart;
  for (const QRect& p : a)
    for (const QRect& q : b)
      if (std::min(p.bottom(), q.bottom()) - std::max(p.top(), q.top()) + 1 > 2)
        apart = std::min(apart, std::max({0, p.left() - q.right() - 1, q.left() - p.right() - 1}));
  return apart;
}

// Whether two texts' lines lie so far apart that their ink, fringe and all, cannot meet.
bool FarApart(const Ink& a, const Ink& b) {
  for (const QRect& p : a)
    for (const QRect& q : b)
      if (p.adjusted(-4, -4, 4, 4).intersects(q)) return false;
  return true;
}

// A text's ink pixel by pixel: the pixels that its letters cover more than an eighth of.
// A pixel covered less, by the letters' faintest fringe, barely shades the map: it is
// clear.
constexpr int kFaint = 32;
// The ink the eye reads: the pixels that the letters cover firmly, as the labels measure
// their lines. English, the reference, is judged by it: its names that share only their
// letters' fringe ("Ghana" and "Togo" on Africa) stand apart to the eye.
constexpr int kStrong = 96;
// Names meet to the eye where the ink of each runs into the other's for more than a
// stroke's end or two: more than this many pixels. Where English names meet at all, a
// descender, a bullet or a corner touches the other name, by 1 to 10 pixels ("Ghana"
// beside "Togo"), and the eye still reads two names.
constexpr int kGraze = 12;

// A run of ink along a row: its first and last pixel's columns.
struct Run {
  int left, right;
};

// A text's ink, row by row, as runs from left to right: texts are compared run by run,
// where pixel by pixel took most of the time names are kept apart.
struct Pixels {
  QRect box;                 // round every pixel of ink, in window coordinates
  std::vector<Run> runs;     // row by row from the box's top
  std::vector<size_t> rows;  // where each row's runs begin, and where the last row's end
  // The runs of row y; none outside the box.
  std::span<const Run> RunsAt(int y) const { return Row(runs, rows, y - box.top()); }
  // The runs of the pixels in row y that touch the ink, beside it, above, below or corner
  // to corner, or lie on it. Worked out when first asked: most texts are never asked.
  std::span<const Run> TouchingAt(int y) const {
    if (touchingRows.empty()) FindTouching();
    return Row(touching, touchingRows, y - box.top() + 1);
  }

 private:
  static std::span<const Run> Row(const std::vector<Run>& runs, const std::vector<size_t>& rows,
                                  int row) {
    if (row < 0 || size_t(row) + 1 >= rows.size()) return {};
    return {runs.data() + rows[size_t(row)], runs.data() + rows[size_t(row) + 1]};
  }
  // Each row's runs with those of the rows above and below, a pixel longer at both ends,
  // taken together left to right; from a row above the box to one below it.
  void FindTouching() const {
    touchingRows = {0};
    std::vector<Run> near;
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
      near.clear();
      for (int dy = -1; dy <= 1; ++dy) {
        const auto middle = near.size();
        for (const Run& run : RunsAt(y + dy)) near.push_back({run.left - 1, run.right + 1});
        std::inplace_merge(near.begin(), near.begin() + std::ptrdiff_t(middle), near.end(),
                           [](Run p, Run q) { return p.left < q.left; });
      }
      const size_t first = touching.size();
      for (const Run& run : near)
        if (touching.size() > first && run.left <= touching.back().right + 1)
          touching.back().right = std::max(touching.back().right, run.right);
        else
          touching.push_back(run);
      touchingRows.push_back(touching.size());
    }
  }
  mutable std::vector<Run> touching;
  mutable std::vector<size_t> touchingRows;
};

// The pixels of an image that its letters cover more than `above`.
Pixels PixelsOf(const QImage& image, QPoint topLeft, int above = kFaint) {
  const int width = image.width(), height = image.height();
  std::vector<Run> runs;
  std::vector<size_t> rows = {0};  // for every row of the image
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const size_t first = runs.size();
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) <= above) continue;
      const int from = x;
      while (x + 1 < width && qAlpha(row[x + 1]) > above) ++x;
      runs.push_back({from + topLeft.x(), x + topLeft.x()});
    }
    rows.push_back(runs.size());
    if (runs.size() == first) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, runs[first].left - topLeft.x());
    right = std::max(right, runs.back().right - topLeft.x());
  }
  Pixels pixels;
  if (top < 0) {
    pixels.box = QRect().translated(topLeft);
    return pixels;
  }
  pixels.box = QRect(QPoint(left, top), QPoint(right, bottom)).translated(topLeft);
  pixels.runs = std::move(runs);
  // The rows above the ink have no runs: the box's first row's begin at 0.
  pixels.rows.assign(rows.begin() + top, rows.begin() + bottom + 2);
  return pixels;
}

// How many pixels of the second text's ink meet the first's, the first moved by `da`, the
// second by `db`: lie beside a pixel of it, to a side, above, below or corner to corner,
// or on it; counted up to `enough`.
int InkContact(const Pixels& a, QPoint da, const Pixels& b, QPoint db, int enough) {
  int contact = 0;
  const QRect both = a.box.translated(da).adjusted(-1, -1, 1, 1) & b.box.translated(db);
  for (int y = both.top(); y <= both.bottom(); ++y) {
    const auto p = a.TouchingAt(y - da.y()), q = b.RunsAt(y - db.y());
    for (size_t i = 0, j = 0; i < p.size() && j < q.size();) {
      const int pl = p[i].left + da.x(), pr = p[i].right + da.x();
      const int ql = q[j].left + db.x(), qr = q[j].right + db.x();
      contact += std::max(0, std::min(pr, qr) - std::max(pl, ql) + 1);
      if (contact >= enough) return enough;
      if (pr < qr) ++i;
      else ++j;
    }
  }
  return contact;
}

// Whether two texts' ink meets, the first moved by `da`, the second by `db`.
bool InkMeets(const Pixels& a, QPoint da, const Pixels& b, QPoint db) {
  return InkContact(a, da, b, db, 1) > 0;
}

// How many clear pixels lie between two texts side by side, row by row, the first moved
// by `da`, the second by `db`: in the rows that both ink, the fewest between a pixel of
// one and the nearest of the other to its side, up to kApart. Texts whose ink shares no
// more than two rows stand one above the other: kApart. Each row's runs of both, taken
// together left to right, meet their nearest of the other.
int InkApart(const Pixels& a, QPoint da, const Pixels& b, QPoint db) {
  const QRect ra = a.box.translated(da), rb = b.box.translated(db);
  const int top = std::max(ra.top(), rb.top()), bottom = std::min(ra.bottom(), rb.bottom());
  if (bottom - top + 1 <= 2) return kApart;
  int apart = kApart;
  for (int y = top; y <= bottom && apart > 0; ++y) {
    const auto p = a.RunsAt(y - da.y()), q = b.RunsAt(y - db.y());
    for (size_t i = 0, j = 0; i < p.size() && j < q.size();) {
      const int pl = p[i].left + da.x(), pr = p[i].right + da.x();
      const int ql = q[j].left + db.x(), qr = q[j].right + db.x();
      apart = std::min(apart, std::max({0, pl - qr - 1, ql - pr - 1}));
      if (pr < qr) ++i;
      else ++j;
    }
  }
  return apart;
}

// Lines of one name stand a line's spacing apart, aligned at their left ends, right ends
// or middles. Two names of one style that stand so, one under the other, read as one name
// of two lines ("捷克" over "斯洛伐克" read "捷克斯洛伐克" on Europe in Chinese): the lower
// begins no more than kLineSlack rows further down than a next line of the upper would,
// and the two lines that face each other have ends or middles within kAligned pixels:
// half a Chinese letter, less than which the eye still sees them aligned.
constexpr int kLineSlack = 2;
constexpr int kAligned = 6;

// Whether two texts, of one style whose lines are `pitch` apart, stand as lines of one.
bool AsLinesOfOne(const Ink& a, const Ink& b, int pitch) {
  if (a.empty() || b.empty()) return false;
  const bool aAbove = a.back().bottom() < b.front().top();
  if (!aAbove && b.back().bottom() >= a.front().top()) return false;  // side by side
  const QRect& upper = aAbove ? a.back() : b.back();
  const QRect& lower = aAbove ? b.front() : a.front();
  if (lower.top() - upper.top() > pitch + kLineSlack) return false;
  return std::min({std::abs(upper.left() - lower.left()), std::abs(upper.right() - lower.right()),
                   std::abs(upper.left() + upper.right() - lower.left() - lower.right()) / 2}) <=
         kAligned;
}

// The box round all of a text's lines.
QRect Round(const Ink& ink) {
  QRect round;
  for (const QRect& line : ink) round |= line;
  return round;
}

// Where a text may come close to another: round all its lines, kApart wider at both
// ends, and higher and lower by their fringe or as far as a name read as its next line
// may stand. Texts whose reaches do not meet are far apart.
QRect Reach(const Ink& ink) { return Round(ink).adjusted(-kApart, -5, kApart, 5); }

// How close two names come: their letters, the gaps beside them, and the clear pixels
// between them side by side.
struct Closeness {
  int letters, gaps, apart;
};
Closeness CloseOf(const Ink& a, const Ink& b) {
  return {Depth(a, b, 0), Depth(a, b, kGap), Apart(a, b)};
}

// How much of two texts' lines lie over each other (each line `kGap` wider at both ends),
// in pixels: a text moved along one that it runs into deeper than it is tall covers
// more of it, though no deeper.
int Covered(const Ink& a, const Ink& b) {
  int covered = 0;
  for (const QRect& p : a)
    for (const QRect& q : b) {
      const QRect both = p.adjusted(-kGap, 0, kGap, 0).intersected(q.adjusted(-kGap, 0, kGap, 0));
      if (!both.isEmpty()) covered += both.width() * both.height();
    }
  return covered;
}

// How many pixels of a text lie on each colour of the map, and how many it has in all
// (those off the map on none). A text lies on a few colours: a short list counts them
// quicker than a map.
struct Tally {
  std::vector<std::pair<QRgb, int>> counts;
  int all = 0;
  void Add(QRgb colour) {
    for (auto& [c, n] : counts)
      if (c == colour) {
        ++n;
        return;
      }
    counts.push_back({colour, 1});
  }
  int On(QRgb colour) const {
    for (const auto& [c, n] : counts)
      if (c == colour) return n;
    return 0;
  }
  double Share(QRgb colour) const { return all ? double(On(colour)) / all : 0; }
};

// The map under the names. A name stands on its own ground: the colour under most of
// the design's text.
class Ground {
 public:
  explicit Ground(const QImage* map) : map_(map) {}

  QRgb Under(const Ink& ink) const {
    Tally tally;
    ForEachPixel(ink, [&](QRgb colour) { tally.Add(colour); });
    const auto fewer = [](const auto& a, const auto& b) { return a.second < b.second; };
    const auto most = std::max_element(tally.counts.begin(), tally.counts.end(), fewer);
    return most == tally.counts.end() ? 0 : most->first;
  }

  // Whether a pixel of the map has that colour; pixels off the map have none.
  bool Is(int x, int y, QRgb colour) const {
    return map_ && map_->valid(x, y) && ColourAt(x, y) == colour;
  }
  QRect Rect() const { return map_ ? map_->rect() : QRect(); }

  // How far a text's lines stand from the nearest pixel of that colour: 0 where they lie
  // on it, up to `most`.
  int Distance(const Ink& ink, QRgb colour, int most) const {
    if (Count(ink, colour) > 0) return 0;
    for (int d = 1; d < most; ++d)
      for (const QRect& line : ink) {
        const QRect r = line.adjusted(-d, -d, d, d);
        for (int y = r.top(); y <= r.bottom(); ++y) {
          const int step = y == r.top() || y == r.bottom() ? 1 : std::max(1, r.width() - 1);
          for (int x = r.left(); x <= r.right(); x += step)
            if (Is(x, y, colour)) return d;
        }
      }
    return most;
  }

  // How many pixels of a text's lines lie on that colour.
  int Count(const Ink& ink, QRgb colour) const {
    int on = 0;
    ForEachPixel(ink, [&](QRgb c) { on += c == colour; });
    return on;
  }

  // How a text's inked pixels, moved by `by`, lie on the map's colours.
  Tally Counts(const Pixels& pixels, QPoint by) const {
    Tally tally;
    const bool rgb32 = map_ && map_->depth() == 32;  // read straight from its rows
    for (int y = pixels.box.top(); y <= pixels.box.bottom(); ++y)
      for (const Run& run : pixels.RunsAt(y)) {
        const int left = run.left + by.x(), right = run.right + by.x();
        tally.all += right - left + 1;
        const int at = y + by.y();
        if (!map_ || at < 0 || at >= map_->height()) continue;
        const auto* row = rgb32 ? reinterpret_cast<const QRgb*>(map_->constScanLine(at)) : nullptr;
        for (int x = std::max(left, 0); x <= std::min(right, map_->width() - 1); ++x)
          tally.Add((row ? row[x] : map_->pixel(x, at)) & 0xFFFFFF);
      }
    return tally;
  }

  // How much of a text's lines lies on that colour, from 0 to 1.
  double Share(const Ink& ink, QRgb colour) const {
    int on = 0, all = 0;
    ForEachPixel(ink, [&](QRgb c) {
      ++all;
      on += c == colour;
    });
    return all ? double(on) / all : 1;
  }

 private:
  // The colour of a pixel on the map, without its alpha.
  QRgb ColourAt(int x, int y) const {
    const QRgb pixel = map_->depth() == 32
                           ? reinterpret_cast<const QRgb*>(map_->constScanLine(y))[x]
                           : map_->pixel(x, y);
    return pixel & 0xFFFFFF;
  }

  template <class F>
  void ForEachPixel(const Ink& ink, F&& f) const {
    if (!map_) return;
    const bool rgb32 = map_->depth() == 32;  // read straight from its rows
    for (const QRect& line : ink) {
      const QRect r = line & map_->rect();
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(map_->constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
          f((rgb32 ? row[x] : map_->pixel(x, y)) & 0xFFFFFF);
      }
    }
  }

  const QImage* map_;
};

// How much of a text's lines lies on one colour of the map wherever the text is moved
// within a range: a table of sums over the part of the map that the moves cover.
class Coverage {
 public:
  Coverage(const Ground& ground, QRgb colour, Ink ink, const QRect& moves)
      : ink_(std::move(ink)) {
    for (const QRect& line : ink_)
      area_ |= line.adjusted(moves.left(), moves.top(), moves.right(), moves.bottom());
    area_ &= ground.Rect();
    sums_.assign(size_t(area_.width() + 1) * size_t(area_.height() + 1), 0);
    for (int y = 0; y < area_.height(); ++y)
      for (int x = 0; x < area_.width(); ++x)
        At(x + 1, y + 1) = At(x, y + 1) + At(x + 1, y) - At(x, y) +
                           (ground.Is(area_.left() + x, area_.top() + y, colour) ? 1 : 0);
  }

  // How much of the text, moved by `by`, lies on the colour: of its pixels on the map,
  // and in pixels.
  double Share(QPoint by) const {
    int on = 0, all = 0;
    Sum(by, on, all);
    return all ? double(on) / all : 0;
  }
  int On(QPoint by) const {
    int on = 0, all = 0;
    Sum(by, on, all);
    return on;
  }

 private:
  void Sum(QPoint by, int& on, int& all) const {
    for (const QRect& line : ink_) {
      const QRect r = line.translated(by) & area_;
      if (r.isEmpty()) continue;
      all += r.width() * r.height();
      const int x0 = r.left() - area_.left(), y0 = r.top() - area_.top();
      const int x1 = x0 + r.width(), y1 = y0 + r.height();
      on += At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0);
    }
  }

  int& At(int x, int y) { return sums_[size_t(y) * size_t(area_.width() + 1) + size_t(x)]; }
  int At(int x, int y) const { return sums_[size_t(y) * size_t(area_.width() + 1) + size_t(x)]; }

  Ink ink_;
  QRect area_;
  std::vector<int> sums_;
};

// How much of a moved name stays on its own ground. As a rule it keeps three quarters
// of it, or as much as it had; as a last resort, when no squeeze keeps two names apart,
// one may lean over a neighbour with most of it still on its own.
constexpr double kOnGround = 0.75;
constexpr double kMostlyOnGround = 0.5;
// A place's name reads as another place's where more of its ink stands on that place's
// land than on its own. It may do so no more than the name in English does where the
// design sets it (a small place's name beside it, over a neighbour), give or take a few
// pixels in a hundred: "多哥", moved off "加纳", stood on Benin rather than on Togo.
constexpr double kAsInEnglish = 0.03;
// A name set beside its place still touches it within this many pixels.
constexpr int kTouching = 2;
// How far a name moves up or down off another, at most: a third of a line.
constexpr int kMostLowered = 4;
// How far from its land a name set beside its place is looked for, at most.
constexpr int kFarFromLand = 100;

// Only a country's name moves; a capital's stays by its bullet.
bool Moves(const fw::StaticText& label) {
  return label.ShrinksToFit() && !dynamic_cast<const StaticTextCity*>(&label);
}

struct Name {
  fw::StaticText* label;
  Ink design;
  QString english;  // its name in English
  bool asDesigned;  // drawn as the design draws it, in its text
  bool held;        // a capital's name, held at its bullet: squeezing is its only way
  QRgb ground;      // the colour of the map under its design text
  // A place's name: its kind and font, and its lines' spacing. Empty for a capital's,
  // whose bullet marks it as a place of its own wherever it stands, and for other texts.
  QString style;
  int pitch;
  Ink ink;  // as now drawn
  // A place's name: the colour of its place's land, and how much of the design's text
  // lies on it (0 to 1, and in pixels).
  std::optional<QRgb> land;
  double designOnLand;
  int designLand;
  int designFar;  // how far the design's text stands from the land, where it is beside it
  // A place's name: the colours of the other places' land on the map.
  std::vector<QRgb> others;
};

class Names {
 public:
  Names(std::vector<Name> names, Ground ground) : names_(std::move(names)), ground_(ground) {
    const size_t n = names_.size();
    allowed_.assign(n * n, Closeness{kTouch, kTouch, kApart});
    apartInEnglish_.assign(n * n, kUnknown);
    apartSideBySide_.assign(n * n, kUnknown);
    oneInEnglish_.assign(n * n, kUnknown);
    english_.resize(n);
    englishLines_.resize(n);
    englishCounts_.resize(n);
    lines_.resize(n * (fw::StaticText::kLastSqueezed + 1));
    std::vector<QRect> reach;
    for (const Name& name : names_) reach.push_back(Reach(name.design));
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j) {
        if (!reach[i].intersects(reach[j])) continue;
        const Closeness design = CloseOf(names_[i].design, names_[j].design);
        const bool asDesigned = names_[i].asDesigned && names_[j].asDesigned;
        Closeness& allowed = allowed_[i * n + j];
        if (asDesigned || design.letters > kTouch)
          allowed = {std::max(kTouch, design.letters), std::max(kTouch, design.gaps), 0};
        allowed.apart = design.apart;
        allowed_[j * n + i] = allowed;
      }
  }

  // Moves each place's name that does not stand on its own place as the design sets its text
  // (a short name set at the middle of a box that lies across a border, "捷克" over Poland
  // on Europe in Chinese; a name of one line at the top of a box of two, over the sea)
  // within its box onto that land, where it comes no closer to another name: to the spot
  // nearest where its box sets it with three quarters of it on its land, or as much as it
  // can have, or else as much as it must. A name narrower or shorter than its box stays
  // within it; a wider or taller one stays over all of it. A name too long to stand on its
  // place so ("Vestsahara" on Africa in Danish) is squeezed, as little as lets it. Where
  // every such spot runs into another name, it takes the first, and is moved off that
  // name as any name is. A name that stands on its place as the design sets its text but
  // reads as another place's ("Berlin" half over Brandenburg) moves, unsqueezed, to a spot
  // that sets three quarters of it on its land, where its box has one.
  void StandOnTheirLand() {
    for (Name& name : names_) name.ink = name.label->InkLines();
    for (size_t i = 0; i < names_.size(); ++i) {
      fw::StaticText& label = *names_[i].label;
      if (!names_[i].land || !Moves(label) || names_[i].ink.empty()) continue;
      const bool asDesigned = OnItsPlace(i, names_[i].ink);
      if (asDesigned && !ReadsAsAnothers(i, names_[i].ink)) continue;
      const int mostSqueezed = asDesigned ? label.Squeezed() : fw::StaticText::kMostSqueezed;
      std::optional<std::pair<int, QPoint>> chosen, first;  // the squeeze and the move
      for (int squeezed = label.Squeezed(); squeezed <= mostSqueezed && !chosen; ++squeezed) {
        const Ink ink = label.InkLines(squeezed);
        const Spots spots = SpotsOnLand(i, ink, asDesigned ? kOnGround : 0);
        if (!first && !spots.most.empty()) first = {squeezed, spots.most.front()};
        for (const auto* tier : {&spots.onLand, &spots.onPlace})
          for (QPoint by : *tier) {
            if (chosen) break;
            Ink moved = ink;
            for (QRect& line : moved) line.translate(by);
            if (ComesNoCloser(i, moved)) chosen = {squeezed, by};
          }
      }
      if (!chosen) chosen = first;
      if (!chosen) continue;
      label.SetSqueezed(chosen->first);
      label.SetMoved(label.Moved() + chosen->second.x());
      label.SetLowered(label.Lowered() + chosen->second.y());
      names_[i].ink = label.InkLines();
    }
  }

  // Moves each place's name that reads more as another place's than its English name does
  // (a shorter name standing on a neighbour where English runs on over the sea, "罗得岛" on
  // Massachusetts) within its box, or squeezes it, to the spot nearest where it stands at
  // which it reads as its own place's as much as in English, or as nearly as any spot does,
  // where it keeps as much of it on its land as it has, or as English has (or, a name that
  // English sets beside its place, still touches its land), stays on its place as the
  // design sets it if it did, and comes no closer to another name.
  void StandOffNeighbours() {
    for (Name& name : names_) name.ink = name.label->InkLines();
    for (size_t i = 0; i < names_.size(); ++i) {
      fw::StaticText& label = *names_[i].label;
      const Ink was = names_[i].ink;
      if (!Moves(label) || was.empty()) continue;
      double over = OverNeighbours(i, was);
      if (over <= 0) continue;
      const double onLand = std::min(OwnShare(i, was), EnglishOwnShare(i));
      const bool beside = EnglishOwnShare(i) < kMostlyOnGround;
      const bool onItsPlace = OnItsPlace(i, was);
      std::optional<std::pair<int, QPoint>> chosen;
      for (int squeezed = label.Squeezed(); squeezed <= fw::StaticText::kMostSqueezed && over > 0;
           ++squeezed) {
        const Ink ink = label.InkLines(squeezed);
        if (ink.size() != was.size()) continue;
        for (QPoint by : NearestFirst(MovesInBox(label, ink))) {
          Ink moved = ink;
          for (QRect& line : moved) line.translate(by);
          const double less = OverNeighbours(i, moved);
          if (less >= over || (onItsPlace && !OnItsPlace(i, moved)) || !ComesNoCloser(i, moved))
            continue;
          if (OwnShare(i, moved) < onLand &&
              !(beside && ground_.Distance(moved, *names_[i].land, kTouching + 1) <= kTouching))
            continue;
          chosen = {squeezed, by};
          over = less;
          if (over <= 0) break;
        }
      }
      if (!chosen) continue;
      label.SetSqueezed(chosen->first);
      label.SetMoved(label.Moved() + chosen->second.x());
      label.SetLowered(label.Lowered() + chosen->second.y());
      names_[i].ink = label.InkLines();
    }
  }

  // How far a name's text, drawn as `ink`, may move within its box, or over it where it is
  // wider or taller, and inside the window: the moves from where it stands, left to right
  // and top to bottom; none where it has no lines.
  static QRect MovesInBox(const fw::StaticText& label, const Ink& ink) {
    if (ink.empty()) return {};
    const QRect round = Round(ink);
    auto span = [](int from, int length, int room) {
      return std::pair{std::min(from, from + room - length), std::max(from, from + room - length)};
    };
    const auto [left, right] = span(label.Left(), round.width(), label.Width());
    const auto [top, bottom] = span(label.Top(), round.height(), label.Height());
    const int height = label.window() ? label.window()->Height() : 0;
    return QRect(QPoint(left, std::max(top, 0)) - round.topLeft(),
                 QPoint(right, std::min(bottom, height - round.height())) - round.topLeft());
  }

  // Where name i, drawn as `ink`, may stand within its box, nearest first, where that sets
  // more of it on its land than it has: the moves that put three quarters of it there, or
  // as much as any move does; of those, the ones that set it on its place as it must be;
  // and the other moves that do. None where no move sets `atLeast` of it there.
  struct Spots {
    std::vector<QPoint> most, onLand, onPlace;
  };
  Spots SpotsOnLand(size_t i, const Ink& ink, double atLeast = 0) const {
    const Name& name = names_[i];
    const fw::StaticText& label = *name.label;
    const QRect moves = MovesInBox(label, ink);
    if (!moves.isValid()) return {};
    const Coverage land(ground_, *name.land, ink, moves);
    const double now = land.Share({0, 0});
    double best = now;
    for (int dy = moves.top(); dy <= moves.bottom(); ++dy)
      for (int dx = moves.left(); dx <= moves.right(); ++dx)
        best = std::max(best, land.Share({dx, dy}));
    if (best <= now || best < atLeast) return {};
    const double enough = std::min(kOnGround, best);
    Spots spots;
    for (QPoint by : NearestFirst(moves)) {
      const double share = land.Share(by);
      const bool onPlace = share >= std::min(kMostlyOnGround, name.designOnLand) ||
                           land.On(by) >= name.designLand;
      if (share >= enough) spots.most.push_back(by);
      if (share >= enough && onPlace) spots.onLand.push_back(by);
      else if (share > now && onPlace) spots.onPlace.push_back(by);
    }
    return spots;
  }

  // The moves within a range, the shortest first.
  static std::vector<QPoint> NearestFirst(const QRect& moves) {
    std::vector<QPoint> spots;
    for (int dy = moves.top(); dy <= moves.bottom(); ++dy)
      for (int dx = moves.left(); dx <= moves.right(); ++dx) spots.push_back({dx, dy});
    std::stable_sort(spots.begin(), spots.end(), [](QPoint a, QPoint b) {
      return a.manhattanLength() < b.manhattanLength();
    });
    return spots;
  }

  // Whether name i, drawn as `ink`, comes no closer to any other name (but `except`) than
  // it now does.
  bool ComesNoCloser(size_t i, const Ink& ink, size_t except = SIZE_MAX) const {
    const QRect reach = Reach(ink);
    for (size_t k = 0; k < names_.size(); ++k)
      if (k != i && k != except && reach.intersects(Reach(names_[k].ink)) &&
          Excess(i, ink, k, names_[k].ink) > Excess(i, names_[i].ink, k, names_[k].ink))
        return false;
    return true;
  }

  // Moves names too close to another along their boxes, or up or down off one that they
  // meet, or else squeezes them a step, until no two come closer than the design's own
  // names do, or none can give way further. A pixel or two up or down comes before a
  // squeeze: "克罗地亚" between "•萨格勒布" and Bosnia's name on Europe in Chinese was
  // squeezed to the smallest size where two pixels down parted it at its own.
  void KeepApart() {
    // Each round moves some names for good or squeezes some a step: a few rounds settle
    // any map; the bound only guards against names pushing each other about.
    for (int round = 0; round < 8 * fw::StaticText::kLastSqueezed; ++round)
      if (!Move(kOnGround) && !MoveUpOrDown() && !Squeeze() && !Move(kMostlyOnGround) &&
          !SqueezeHeld() && !MoveWithinBox())
        break;
  }

 private:
  // Whether name i, drawn as `ink`, stands on its own place as the design sets its text:
  // mostly on its land, or as much as the design's text where that stands mostly beside
  // it (a place too small for its name, a name over the sea), or over as much of its land
  // as the design's text (a longer name, spilling over the sea round a small place).
  bool OnItsPlace(size_t i, const Ink& ink) const {
    const Name& name = names_[i];
    if (!name.land) return true;
    return ground_.Share(ink, *name.land) >= std::min(kMostlyOnGround, name.designOnLand) ||
           ground_.Count(ink, *name.land) >= name.designLand;
  }
  // Whether name i, drawn as `ink`, stands at least beside its own place as the design
  // sets its text: on its place, or, where the design's text stands mostly beside it, no
  // more than a third of a line further from its land than that.
  bool BesideItsPlace(size_t i, const Ink& ink) const {
    const Name& name = names_[i];
    if (OnItsPlace(i, ink)) return true;
    if (name.designOnLand >= kMostlyOnGround) return false;
    const int near = name.designFar + kMostLowered;
    return ground_.Distance(ink, *name.land, near + 1) <= near;
  }
  // Whether a move of name i from `was` to `ink` leaves it on its own place, or beside it
  // where the design sets it beside, or, where it was not, on no less of its land.
  // It never reads more as another place's than English does, or than it did.
  bool KeepsItsPlace(size_t i, const Ink& was, const Ink& ink) const {
    const Name& name = names_[i];
    if (!name.land) return true;
    if (OverNeighbours(i, ink) > std::max(0.0, OverNeighbours(i, was))) return false;
    if (BesideItsPlace(i, was)) return BesideItsPlace(i, ink);
    return ground_.Share(ink, *name.land) >= ground_.Share(was, *name.land);
  }

  // Name i, drawn as `ink`, against the places' land: how many of its pixels of ink as the
  // eye reads it lie on each colour, and how many it has; none where no squeeze draws it so.
  const std::optional<Tally>& CountsOf(size_t i, const Ink& ink) const {
    // A name is tried at the same spots again and again as others move off it.
    std::vector<int> key = {int(i)};
    for (const QRect& line : ink)
      key.insert(key.end(), {line.x(), line.y(), line.width(), line.height()});
    const auto [at, added] = counted_.try_emplace(std::move(key));
    if (!added) return at->second;
    QPoint by;
    if (const Pixels* firm = PixelsAt(i, ink, by, kStrong))
      at->second = ground_.Counts(*firm, by);
    return at->second;
  }
  // In English, unmoved.
  const Tally& EnglishCounts(size_t i) const {
    if (!englishCounts_[i]) englishCounts_[i] = ground_.Counts(EnglishPixels(i), {});
    return *englishCounts_[i];
  }
  bool IsOthers(size_t i, QRgb colour) const {
    const auto& others = names_[i].others;
    return std::find(others.begin(), others.end(), colour) != others.end();
  }

  // How much more of name i, drawn as `ink`, stands on another place's land than the name
  // in English does, where more of it stands there than on its own land, as a share of its
  // ink as the eye reads it: 0 where it reads as its own place's as much as in English.
  double OverNeighbours(size_t i, const Ink& ink) const {
    const Name& name = names_[i];
    if (!name.land || name.others.empty() || ink.empty()) return 0;
    const auto& now = CountsOf(i, ink);
    if (!now || now->all == 0) return 0;
    const int own = now->On(*name.land);
    double over = 0;
    for (const auto& [colour, count] : now->counts)
      if (count > own && IsOthers(i, colour))
        over = std::max(over, double(count) / now->all - EnglishCounts(i).Share(colour) -
                                  kAsInEnglish);
    return over;
  }
  // Whether name i, drawn as `ink`, reads as another place's: more of its ink as the eye
  // reads it stands on another place's land than on its own, a quarter of it or more.
  bool ReadsAsAnothers(size_t i, const Ink& ink) const {
    const Name& name = names_[i];
    if (!name.land || name.others.empty() || ink.empty()) return false;
    const auto& now = CountsOf(i, ink);
    if (!now) return false;
    const int own = now->On(*name.land);
    for (const auto& [colour, count] : now->counts)
      if (count > own && 4 * count >= now->all && IsOthers(i, colour)) return true;
    return false;
  }
  // How much of name i, drawn as `ink`, stands on its own land, as a share of its ink as
  // the eye reads it; in English, unmoved.
  double OwnShare(size_t i, const Ink& ink) const {
    const auto& now = CountsOf(i, ink);
    return now && names_[i].land ? now->Share(*names_[i].land) : 0;
  }
  double EnglishOwnShare(size_t i) const {
    return names_[i].land ? EnglishCounts(i).Share(*names_[i].land) : 0;
  }

  // How much closer names i and j come, drawn as `a` and `b`, than the design allows
  // them: 0 when no closer. How far they reach into each other or the gaps beside them
  // counts first, how much less apart they stand side by side after it, then whether
  // they meet where they stand apart in English: a squeeze that takes one name out of
  // another gives way, though the two still stand too close.
  int Excess(size_t i, const Ink& a, size_t j, const Ink& b) const {
    const Closeness close = CloseOf(a, b);
    const Closeness& allowed = allowed_[i * names_.size() + j];
    const int reach = std::max({0, close.letters - allowed.letters, close.gaps - allowed.gaps});
    return reach * (kApart + 2) + std::max(0, allowed.apart - close.apart) +
           (Meet(i, a, j, b) ? 1 : 0) + (ReadAsOne(i, a, j, b) ? 1 : 0);
  }
  // Whether names i and j, drawn as `a` and `b`, read as one name where they do not in
  // English: two places' names of one style standing as the lines of one name, or side by
  // side with fewer clear pixels between them, row by row, than the word space they keep
  // in English ("加纳" a pixel from "多哥", half a line higher, read "加纳多哥" on Africa in
  // Chinese). Capitals' names, each with its own bullet, read as places of their own.
  bool ReadAsOne(size_t i, const Ink& a, size_t j, const Ink& b) const {
    const Name &p = names_[i], &q = names_[j];
    if (p.style.isEmpty() || p.style != q.style || (AsInEnglish(i, a) && AsInEnglish(j, b)))
      return false;
    if (AsLinesOfOne(a, b, p.pitch)) {
      int8_t& one = oneInEnglish_[i * names_.size() + j];
      if (one == kUnknown)
        one = oneInEnglish_[j * names_.size() + i] =
            AsLinesOfOne(EnglishLines(i), EnglishLines(j), p.pitch) ? 1 : 0;
      if (one == 0) return true;
    }
    // Side by side: lines whose ink, its fringe a pixel or two past their boxes, shares more
    // than two rows and may come closer than a word space.
    bool beside = false;
    for (const QRect& p : a)
      for (const QRect& q : b) {
        const QRect r = p.adjusted(-2, -2, 2, 2), t = q.adjusted(-2, -2, 2, 2);
        beside = beside ||
                 (std::min(r.bottom(), t.bottom()) - std::max(r.top(), t.top()) + 1 > 2 &&
                  std::max(r.left() - t.right(), t.left() - r.right()) - 1 < kApart);
      }
    if (!beside) return false;
    QPoint da, db;
    const Pixels* pa = PixelsAt(i, a, da);
    const Pixels* pb = PixelsAt(j, b, db);
    if (!pa || !pb) return false;
    const int apart = InkApart(*pa, da, *pb, db);
    return apart < kApart && apart < EnglishApart(i, j);
  }
  // Whether names i and j, drawn as `a` and `b`, meet where they stand apart to the eye in
  // English, unless both are drawn just as there.
  bool Meet(size_t i, const Ink& a, size_t j, const Ink& b) const {
    if (FarApart(a, b) || (AsInEnglish(i, a) && AsInEnglish(j, b))) return false;
    QPoint da, db;
    const Pixels* pa = PixelsAt(i, a, da);
    const Pixels* pb = PixelsAt(j, b, db);
    return pa && pb && InkMeets(*pa, da, *pb, db) && ApartInEnglish(i, j);
  }
  // Whether names i and j stand apart to the eye in English: their ink as the eye reads
  // it meets nowhere, or by no more than a graze. Names that meet more there may meet in
  // any language. Worked out for the names that come near each other.
  bool ApartInEnglish(size_t i, size_t j) const {
    int8_t& apart = apartInEnglish_[i * names_.size() + j];
    if (apart == kUnknown) {
      const Pixels &a = EnglishPixels(i), &b = EnglishPixels(j);
      apart = apartInEnglish_[j * names_.size() + i] =
          std::max(InkContact(a, {}, b, {}, kGraze + 1), InkContact(b, {}, a, {}, kGraze + 1)) <=
                  kGraze
              ? 1
              : 0;
    }
    return apart == 1;
  }
  // How many clear pixels names i and j keep between them side by side in English, row by
  // row, as the eye reads their ink, up to kApart.
  int EnglishApart(size_t i, size_t j) const {
    int8_t& apart = apartSideBySide_[i * names_.size() + j];
    if (apart == kUnknown)
      apart = apartSideBySide_[j * names_.size() + i] =
          int8_t(InkApart(EnglishPixels(i), {}, EnglishPixels(j), {}));
    return apart;
  }
  // Whether name i, drawn as `ink`, stands just as it does in English: its text and lines.
  bool AsInEnglish(size_t i, const Ink& ink) const {
    return names_[i].label->Text() == names_[i].english && ink == EnglishLines(i);
  }
  // Name i in English, unsqueezed and unmoved: its lines, and its ink as the eye reads it.
  const Ink& EnglishLines(size_t i) const {
    if (!englishLines_[i]) englishLines_[i] = names_[i].label->InkLinesOf(names_[i].english);
    return *englishLines_[i];
  }
  const Pixels& EnglishPixels(size_t i) const {
    if (!english_[i]) {
      QPoint topLeft;
      const QImage image = names_[i].label->InkPixelsOf(names_[i].english, topLeft);
      english_[i] = PixelsOf(image, topLeft, kStrong);
    }
    return *english_[i];
  }
  // Name i's ink pixel by pixel where its lines are `ink` (as drawn now, in another
  // squeeze, or moved from there by `by`), every pixel its letters cover, or with `above`
  // at kStrong its ink as the eye reads it; nullptr where no squeeze draws lines so.
  const Pixels* PixelsAt(size_t i, const Ink& ink, QPoint& by, int above = kFaint) const {
    const fw::StaticText& label = *names_[i].label;
    // Most often as drawn now, else squeezed as far as a name is asked to be.
    std::array<int, 3 + fw::StaticText::kLastSqueezed + 1> squeezes = {
        label.Squeezed(), fw::StaticText::kMostSqueezed, fw::StaticText::kLastSqueezed};
    std::iota(squeezes.begin() + 3, squeezes.end(), 0);
    for (int squeezed : squeezes) {
      const Ink& lines = LinesOf(i, squeezed);
      if (lines.size() != ink.size() || lines.empty()) continue;
      by = ink.front().topLeft() - lines.front().topLeft();
      bool same = true;
      for (size_t k = 0; k < lines.size() && same; ++k)
        same = lines[k].translated(by) == ink[k];
      if (!same) continue;
      const auto key = std::make_tuple(i, squeezed, label.Moved(), label.Lowered());
      auto found = drawn_.find(key);
      if (found == drawn_.end()) {
        Drawn drawn;
        drawn.image = label.InkPixels(squeezed, drawn.topLeft);
        found = drawn_.emplace(key, std::move(drawn)).first;
      }
      Drawn& drawn = found->second;
      std::optional<Pixels>& pixels = above == kStrong ? drawn.firm : drawn.faint;
      if (!pixels) pixels = PixelsOf(drawn.image, drawn.topLeft, above);
      return &*pixels;
    }
    return nullptr;
  }
  // Name i's lines in a squeeze where it now stands, as the label sets them: looked up on
  // every look at its ink pixel by pixel.
  const Ink& LinesOf(size_t i, int squeezed) const {
    const fw::StaticText& label = *names_[i].label;
    auto& lines = lines_[i * (fw::StaticText::kLastSqueezed + 1) + size_t(squeezed)];
    if (!lines || lines->moved != label.Moved() || lines->lowered != label.Lowered())
      lines = Lines{label.Moved(), label.Lowered(), label.InkLines(squeezed)};
    return lines->ink;
  }
  int Excess(size_t i, size_t j) const { return Excess(i, names_[i].ink, j, names_[j].ink); }

  // The pairs of names too close, with by how much.
  struct Crossing {
    size_t i, j;
    int excess;
  };
  std::vector<Crossing> Crossings() {
    std::vector<QRect> reach;
    for (Name& name : names_) {
      name.ink = name.label->InkLines();
      reach.push_back(Reach(name.ink));
    }
    std::vector<Crossing> crossings;
    for (size_t i = 0; i < names_.size(); ++i)
      for (size_t j = i + 1; j < names_.size(); ++j)
        if (reach[i].intersects(reach[j]))
          if (const int excess = Excess(i, j); excess > 0) crossings.push_back({i, j, excess});
    return crossings;
  }

  // Squeezes a step each name that a squeeze takes off another; whether any was.
  bool Squeeze() {
    std::vector<bool> squeeze(names_.size(), false);
    for (const Crossing& c : Crossings()) {
      squeeze[c.i] = squeeze[c.i] || GivesWay(c.i, c.j, c.excess);
      squeeze[c.j] = squeeze[c.j] || GivesWay(c.j, c.i, c.excess);
    }
    bool squeezed = false;
    for (size_t i = 0; i < names_.size(); ++i)
      if (squeeze[i]) {
        names_[i].label->SetSqueezed(names_[i].label->Squeezed() + 1);
        squeezed = true;
      }
    return squeezed;
  }

  // Whether squeezing name i further takes it off name j, `excess` too close: a name
  // held where the two meet (a capital's bullet, the aligned end of a name) keeps its
  // size, since drawing it smaller would only make it harder to read.
  bool GivesWay(size_t i, size_t j, int excess) const {
    const fw::StaticText& label = *names_[i].label;
    return label.ShrinksToFit() && label.Squeezed() < fw::StaticText::kMostSqueezed &&
           Excess(i, label.InkLines(fw::StaticText::kMostSqueezed), j, names_[j].ink) < excess;
  }

  // As a last resort, where names held at their places still come too close (two
  // capitals whose names run towards each other from their bullets, "•バンジュール市" into
  // "バマコ市•" on Africa in Japanese), takes those of the two that are held the last
  // squeeze, narrower still, if the two then keep apart; whether any was.
  bool SqueezeHeld() {
    constexpr int last = fw::StaticText::kLastSqueezed;
    bool squeezed = false;
    for (const Crossing& c : Crossings()) {
      if (Excess(c.i, c.j) == 0) continue;  // set apart by a name squeezed before
      std::vector<size_t> held;
      for (size_t k : {c.i, c.j})
        if (names_[k].held && names_[k].label->Squeezed() < last) held.push_back(k);
      if (held.empty()) continue;
      std::vector<Ink> ink = {names_[c.i].ink, names_[c.j].ink};
      for (size_t k : held) ink[k == c.i ? 0 : 1] = names_[k].label->InkLines(last);
      if (Excess(c.i, ink[0], c.j, ink[1]) > 0) continue;
      for (size_t k : held) {
        names_[k].label->SetSqueezed(last);
        names_[k].ink = names_[k].label->InkLines();
      }
      squeezed = true;
    }
    return squeezed;
  }

  // As the very last resort, where names still come too close, moves a place's name
  // anywhere within its box (or over it, where it is wider), to the spot nearest where it
  // stands that takes it further off the other, brings it no closer to any other name,
  // keeps it on its place as it must be and half of it (or as much as it had) on its
  // ground ("斯洛文尼亚" on "卢布尔雅那•" on Europe in Chinese: moved up off the capital it
  // stood on Austria, so it stands narrower, right of the capital, on Slovenia); whether
  // any moved.
  bool MoveWithinBox() {
    bool moved = false;
    for (const Crossing& c : Crossings())
      if (Excess(c.i, c.j) > 0)  // not moved off yet
        moved = MoveElsewhere(c.i, c.j) || MoveElsewhere(c.j, c.i) || moved;
    return moved;
  }

  bool MoveElsewhere(size_t i, size_t j) {
    fw::StaticText& label = *names_[i].label;
    if (!Moves(label)) return false;
    const Ink was = names_[i].ink;
    const double keeps = std::min(kMostlyOnGround, ground_.Share(was, names_[i].ground));
    const int excess = Excess(i, j);
    const int fromSqueeze = label.Squeezed(), fromX = label.Moved(), fromY = label.Lowered();
    // Narrower, if it must, as far as a name is squeezed to keep apart from another: one
    // that can stand apart from it nowhere else in its box.
    for (int squeezed = fromSqueeze; squeezed <= fw::StaticText::kMostSqueezed; ++squeezed) {
      const Ink at = label.InkLines(squeezed);
      if (at.size() != was.size()) continue;
      for (QPoint by : NearestFirst(MovesInBox(label, at))) {
        Ink ink = at;
        for (QRect& line : ink) line.translate(by);
        if (Excess(i, ink, j, names_[j].ink) >= excess || !KeepsItsPlace(i, was, ink) ||
            ground_.Share(ink, names_[i].ground) < keeps || !ComesNoCloser(i, ink, j))
          continue;
        if (label.InkLines(squeezed, fromX + by.x(), fromY + by.y()) != ink)
          continue;  // a line held at the window's edge
        label.SetSqueezed(squeezed);
        label.SetMoved(fromX + by.x());
        label.SetLowered(fromY + by.y());
        names_[i].ink = ink;
        return true;
      }
    }
    return false;
  }

  // Where names meet that stand apart in English, one above the other ("毛里求斯" on
  // "路易港•" on Africa in Chinese, the capital held at its bullet), or stand as lines of
  // one name, moves a place's name up or down off the other, as little as parts them and
  // up to a third of a line, where it then comes no closer to any other name, stays in the
  // window and keeps two thirds of what it had on its ground (a small place's name stands
  // half off it already, and a pixel or two up or down takes little more), and a name on
  // its place none of its land, short of three quarters; whether any moved.
  bool MoveUpOrDown() {
    bool moved = false;
    for (const Crossing& c : Crossings())
      if (Meet(c.i, names_[c.i].ink, c.j, names_[c.j].ink) ||
          ReadAsOne(c.i, names_[c.i].ink, c.j, names_[c.j].ink))
        moved = MoveOffVertically(c.i, c.j) || MoveOffVertically(c.j, c.i) || moved;
    return moved;
  }

  bool MoveOffVertically(size_t i, size_t j) {
    fw::StaticText& label = *names_[i].label;
    if (!Moves(label)) return false;
    const Ink was = names_[i].ink;
    const int away = Round(was).center().y() < Round(names_[j].ink).center().y() ? -1 : 1;
    const double keeps = std::min(kOnGround, ground_.Share(was, names_[i].ground)) * 2 / 3;
    const int from = label.Lowered();
    const int height = label.window() ? label.window()->Height() : 0;
    for (int by = 1; by <= kMostLowered; ++by) {
      Ink ink = was;
      for (QRect& line : ink) line.translate(0, away * by);
      if (ink.front().top() < 0 || ink.back().bottom() >= height) break;
      if (Meet(i, ink, j, names_[j].ink) || ReadAsOne(i, ink, j, names_[j].ink)) continue;
      if (ground_.Share(ink, names_[i].ground) < keeps) continue;
      if (!KeepsItsPlace(i, was, ink) || !ComesNoCloser(i, ink)) continue;
      // A name on its place loses none of its land to it, short of three quarters.
      if (names_[i].land && OnItsPlace(i, was) &&
          ground_.Share(ink, *names_[i].land) <
              std::min(ground_.Share(was, *names_[i].land), kOnGround))
        continue;
      label.SetLowered(from + away * by);
      names_[i].ink = label.InkLines();
      return true;
    }
    return false;
  }

  // Moves names off those they are still too close to, keeping `onGround` of each on its
  // ground; whether any moved.
  bool Move(double onGround) {
    bool moved = false;
    for (const Crossing& c : Crossings())
      if (Excess(c.i, c.j) > 0)  // not moved off yet
        moved = MoveOff(c.i, c.j, onGround) || MoveOff(c.j, c.i, onGround) || moved;
    return moved;
  }

  // Moves name i along its box, away from name j, as little as takes it off j, where
  // it stays in its box or still covers its middle, it keeps `onGround` of itself (or as
  // much as it had) on its ground and as much on its place's land as it must, and it comes
  // no closer to any other name, or only to names that can move off it in turn. A
  // capital's name stays by its bullet.
  bool MoveOff(size_t i, size_t j, double onGround, bool pushing = true) {
    fw::StaticText& label = *names_[i].label;
    if (!Moves(label)) return false;
    const Ink was = names_[i].ink;
    const int away = was.front().center().x() < names_[j].ink.front().center().x() ? -1 : 1;
    const int from = label.Moved();
    const double keeps = std::min(onGround, ground_.Share(was, names_[i].ground));
    // As far as it goes: till it would leave its box (or its box's middle) or the window.
    const Ink farthest = label.InkLines(
        label.Squeezed(), from + away * (label.Width() + was.front().width()), label.Lowered());
    const int reach = std::abs(farthest.front().x() - was.front().x());
    for (int by = 1; by <= reach; ++by) {
      Ink ink = was;
      for (QRect& line : ink) line.translate(away * by, 0);
      if (Excess(i, ink, j, names_[j].ink) > 0) continue;
      if (ground_.Share(ink, names_[i].ground) < keeps) continue;
      if (!KeepsItsPlace(i, was, ink)) continue;
      std::vector<size_t> closer;
      const QRect reach = Reach(ink);
      for (size_t k = 0; k < names_.size(); ++k)
        if (k != i && k != j && reach.intersects(Reach(names_[k].ink))) {
          const int excess = Excess(i, ink, k, names_[k].ink);
          if (excess > Excess(i, k) ||
              (excess > 0 && Covered(ink, names_[k].ink) > Covered(was, names_[k].ink)))
            closer.push_back(k);
        }
      if (label.InkLines(label.Squeezed(), from + away * by, label.Lowered()) != ink)
        break;  // a line held at the window's edge
      if (!closer.empty() && !pushing) continue;
      label.SetMoved(from + away * by);
      names_[i].ink = ink;
      if (closer.empty() || PushOff(closer, i, onGround)) return true;
      names_[i].ink = was;
      label.SetMoved(from);
    }
    return false;
  }

  // Moves each of `names` off name i, which has moved towards them; all or none.
  bool PushOff(const std::vector<size_t>& names, size_t i, double onGround) {
    std::vector<std::pair<int, Ink>> before;
    for (size_t k : names) before.push_back({names_[k].label->Moved(), names_[k].ink});
    size_t pushed = 0;
    while (pushed < names.size() && MoveOff(names[pushed], i, onGround, false)) ++pushed;
    if (pushed == names.size()) return true;
    for (size_t n = 0; n < pushed; ++n) {
      names_[names[n]].label->SetMoved(before[n].first);
      names_[names[n]].ink = before[n].second;
    }
    return false;
  }

  std::vector<Name> names_;
  Ground ground_;
  std::vector<Closeness> allowed_;  // by pair, i * names + j
  static constexpr int8_t kUnknown = -1;
  mutable std::vector<int8_t> apartInEnglish_;            // by pair: 1 apart, 0 meeting
  mutable std::vector<int8_t> apartSideBySide_;           // by pair: clear pixels there
  mutable std::vector<std::optional<Pixels>> english_;  // by name: its ink in English
  mutable std::vector<int8_t> oneInEnglish_;             // by pair: 1 read as one there
  mutable std::vector<std::optional<Ink>> englishLines_;  // by name: its lines in English
  // Each name's ink pixel by pixel, by name, squeeze, and how far it is moved, and its ink
  // as the eye reads it: both from one drawing.
  struct Drawn {
    QImage image;
    QPoint topLeft;
    std::optional<Pixels> faint, firm;
  };
  mutable std::map<std::tuple<size_t, int, int, int>, Drawn> drawn_;
  // By name and squeeze: its lines where it stood when last asked.
  struct Lines {
    int moved, lowered;
    Ink ink;
  };
  mutable std::vector<std::optional<Lines>> lines_;
  mutable std::vector<std::optional<Tally>> englishCounts_;  // by name: its ink in English
  // By name and lines: how its ink drawn so lies on the places' land.
  mutable std::map<std::vector<int>, std::optional<Tally>> counted_;
};

// What a window's names were last set from and set to: every label's text, box, font and
// state, the picture under them, and how far each was squeezed and moved. Labels left as
// they were set find the same, and a map shown again keeps its names without working them
// out anew.
QByteArray Setting(const fw::Window& window) {
  QByteArray setting;
  QDataStream out(&setting, QIODevice::WriteOnly);
  out << quintptr(window.Backdrop().get()) << window.Width() << window.Height();
  for (const auto& control : window.Controls())
    if (const auto* label = dynamic_cast<const fw::StaticText*>(control.get()))
      out << quintptr(label) << label->Text() << label->TextFont() << label->TextSize()
          << label->Left() << label->Top() << label->Width() << label->Height()
          << label->Bold() << label->Visible() << label->ShrinksToFit() << label->Multiline()
          << int(label->Alignment()) << label->Squeezed() << label->Moved()
          << label->Lowered();
  return setting;
}

// By window; a window is only ever compared with its own last setting, and one made anew
// at the same address has labels not yet squeezed or moved, or none to be.
std::unordered_map<const fw::Window*, QByteArray>& LastSettings() {
  static std::unordered_map<const fw::Window*, QByteArray> settings;
  return settings;
}

// Sets the names from their texts as they now are, whatever was set before.
void KeepAnew(fw::Window& window, const Texts& english, const Lands& lands) {
  const QRect inside(0, 0, window.Width(), window.Height());
  const auto backdrop = window.Backdrop();
  const Ground ground(backdrop ? &backdrop->image() : nullptr);
  std::vector<Name> names;
  for (const auto& control : window.Controls()) {
    auto* label = dynamic_cast<fw::StaticText*>(control.get());
    if (!label || label->Text().trimmed().isEmpty()) continue;
    // Names that can shrink count shown or not: the user shows and hides them at will.
    if (!label->Visible() && !label->ShrinksToFit()) continue;
    if (!QRect(label->Left(), label->Top(), label->Width(), label->Height()).intersects(inside))
      continue;
    label->SetSqueezed(0);
    label->SetMoved(0);
    label->SetLowered(0);
    const Ink design = label->DesignInkLines();
    const auto inEnglish = english.find(label);
    const bool moves = Moves(*label);
    const QFont font = label->Font();
    const auto land = lands.find(label);
    const std::optional<QRgb> own = moves && !design.empty() && land != lands.end()
                                        ? std::optional<QRgb>(land->second & 0xFFFFFF)
                                        : std::nullopt;
    names.push_back({label, design,
                     inEnglish == english.end() ? label->DesignText() : inEnglish->second,
                     label->InkLines() == design, label->ShrinksToFit() && !moves,
                     moves ? ground.Under(design) : 0,
                     moves ? typeid(*label).name() + font.toString() : QString(),
                     QFontMetrics(font).lineSpacing(), {}, own,
                     own ? ground.Share(design, *own) : 0, own ? ground.Count(design, *own) : 0,
                     own && ground.Share(design, *own) < kMostlyOnGround
                         ? ground.Distance(design, *own, kFarFromLand)
                         : 0,
                     {}});
    if (own)
      for (const auto& [other, colour] : lands)
        if ((colour & 0xFFFFFF) != *own) names.back().others.push_back(colour & 0xFFFFFF);
  }
  Names placed(std::move(names), ground);
  placed.StandOnTheirLand();
  placed.StandOffNeighbours();
  placed.KeepApart();
}

}  // namespace

void Keep(fw::Window& window, const std::function<Texts()>& english, const Lands& lands) {
  QByteArray& last = LastSettings()[&window];
  if (!last.isEmpty() && Setting(window) == last) return;
  KeepAnew(window, english(), lands);
  last = Setting(window);
}

void Keep(fw::Window& window, const Texts& english, const Lands& lands) {
  Keep(window, std::function<Texts()>([&english] { return english; }), lands);
}

}  // namespace names_apart
