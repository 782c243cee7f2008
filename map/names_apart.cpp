#include "map/names_apart.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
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

struct Pixels {
  QRect box;                   // round every pixel of ink, in window coordinates
  std::vector<uint8_t> inked;  // row by row across the box
  bool At(int x, int y) const {
    return box.contains(x, y) && inked[size_t((y - box.top()) * box.width() + x - box.left())];
  }
};

Pixels PixelsOf(const QImage& image, QPoint topLeft) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) > kFaint) box |= QRect(x, y, 1, 1);
  }
  Pixels pixels{box.translated(topLeft),
                std::vector<uint8_t>(size_t(box.width()) * size_t(box.height()))};
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = box.left(); x <= box.right(); ++x)
      pixels.inked[size_t((y - box.top()) * box.width() + x - box.left())] =
          qAlpha(row[x]) > kFaint;
  }
  return pixels;
}

// Whether two texts' ink meets, the first moved by `da`, the second by `db`: a pixel of
// one beside a pixel of the other, to a side, above, below or corner to corner.
bool InkMeets(const Pixels& a, QPoint da, const Pixels& b, QPoint db) {
  const QRect both = a.box.translated(da).adjusted(-1, -1, 1, 1) & b.box.translated(db);
  for (int y = both.top(); y <= both.bottom(); ++y)
    for (int x = both.left(); x <= both.right(); ++x)
      if (b.At(x - db.x(), y - db.y()))
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (a.At(x + dx - da.x(), y + dy - da.y())) return true;
  return false;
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

// Where a text may come close to another: round all its lines, kApart wider at both
// ends, and higher and lower by their fringe or as far as a name read as its next line
// may stand. Texts whose reaches do not meet are far apart.
QRect Reach(const Ink& ink) {
  QRect reach;
  for (const QRect& line : ink) reach |= line;
  return reach.adjusted(-kApart, -5, kApart, 5);
}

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

// The map under the names. A name stands on its own ground: the colour under most of
// the design's text.
class Ground {
 public:
  explicit Ground(const QImage* map) : map_(map) {}

  QRgb Under(const Ink& ink) const {
    // A text lies on a few colours: a short list counts them quicker than a map.
    std::vector<std::pair<QRgb, int>> counts;
    ForEachPixel(ink, [&](QRgb colour) {
      const auto found = std::find_if(counts.begin(), counts.end(),
                                      [&](const auto& c) { return c.first == colour; });
      if (found == counts.end()) counts.push_back({colour, 1});
      else ++found->second;
    });
    const auto fewer = [](const auto& a, const auto& b) { return a.second < b.second; };
    const auto most = std::max_element(counts.begin(), counts.end(), fewer);
    return most == counts.end() ? 0 : most->first;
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

// How much of a moved name stays on its own ground. As a rule it keeps three quarters
// of it, or as much as it had; as a last resort, when no squeeze keeps two names apart,
// one may lean over a neighbour with most of it still on its own.
constexpr double kOnGround = 0.75;
constexpr double kMostlyOnGround = 0.5;
// How far a name moves up or down off another, at most: a third of a line.
constexpr int kMostLowered = 4;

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
};

class Names {
 public:
  Names(std::vector<Name> names, Ground ground) : names_(std::move(names)), ground_(ground) {
    const size_t n = names_.size();
    allowed_.assign(n * n, Closeness{kTouch, kTouch, kApart});
    apartInEnglish_.assign(n * n, kUnknown);
    oneInEnglish_.assign(n * n, kUnknown);
    english_.resize(n);
    englishLines_.resize(n);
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

  // Moves names too close to another along their boxes, or else squeezes them a step,
  // until no two come closer than the design's own names do, or none can give way
  // further.
  void KeepApart() {
    // Each round moves some names for good or squeezes some a step: a few rounds settle
    // any map; the bound only guards against names pushing each other about.
    for (int round = 0; round < 8 * fw::StaticText::kLastSqueezed; ++round)
      if (!Move(kOnGround) && !Squeeze() && !Move(kMostlyOnGround) && !SqueezeHeld() &&
          !MoveUpOrDown())
        break;
  }

 private:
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
  // Whether names i and j, drawn as `a` and `b`, stand as lines of one name where they do
  // not in English.
  bool ReadAsOne(size_t i, const Ink& a, size_t j, const Ink& b) const {
    const Name &p = names_[i], &q = names_[j];
    if (p.style.isEmpty() || p.style != q.style || !AsLinesOfOne(a, b, p.pitch)) return false;
    int8_t& one = oneInEnglish_[i * names_.size() + j];
    if (one == kUnknown) {
      for (size_t k : {i, j})
        if (!englishLines_[k]) englishLines_[k] = names_[k].label->InkLinesOf(names_[k].english);
      one = oneInEnglish_[j * names_.size() + i] =
          AsLinesOfOne(*englishLines_[i], *englishLines_[j], p.pitch) ? 1 : 0;
    }
    return one == 0;
  }
  // Whether names i and j, drawn as `a` and `b`, meet where they stand apart in English.
  bool Meet(size_t i, const Ink& a, size_t j, const Ink& b) const {
    if (FarApart(a, b) || !ApartInEnglish(i, j)) return false;
    QPoint da, db;
    const Pixels* pa = PixelsAt(i, a, da);
    const Pixels* pb = PixelsAt(j, b, db);
    return pa && pb && InkMeets(*pa, da, *pb, db);
  }
  // Whether names i and j keep a clear pixel between them in English; names that meet
  // there may meet in any language. Worked out for the names that come near each other.
  bool ApartInEnglish(size_t i, size_t j) const {
    int8_t& apart = apartInEnglish_[i * names_.size() + j];
    if (apart == kUnknown) {
      for (size_t k : {i, j})
        if (!english_[k]) {
          QPoint topLeft;
          const QImage image = names_[k].label->InkPixelsOf(names_[k].english, topLeft);
          english_[k] = PixelsOf(image, topLeft);
        }
      apart = apartInEnglish_[j * names_.size() + i] =
          InkMeets(*english_[i], {}, *english_[j], {}) ? 0 : 1;
    }
    return apart == 1;
  }
  // Name i's ink pixel by pixel where its lines are `ink` (as drawn now, in another
  // squeeze, or moved from there by `by`); nullptr where no squeeze draws lines so.
  const Pixels* PixelsAt(size_t i, const Ink& ink, QPoint& by) const {
    const fw::StaticText& label = *names_[i].label;
    // Most often as drawn now, else squeezed as far as a name is asked to be.
    std::vector<int> squeezes = {label.Squeezed(), fw::StaticText::kMostSqueezed,
                                 fw::StaticText::kLastSqueezed};
    for (int squeezed = 0; squeezed <= fw::StaticText::kLastSqueezed; ++squeezed)
      squeezes.push_back(squeezed);
    for (int squeezed : squeezes) {
      const Ink lines = label.InkLines(squeezed);
      if (lines.size() != ink.size() || lines.empty()) continue;
      by = ink.front().topLeft() - lines.front().topLeft();
      bool same = true;
      for (size_t k = 0; k < lines.size() && same; ++k)
        same = lines[k].translated(by) == ink[k];
      if (!same) continue;
      const auto key = std::make_tuple(i, squeezed, label.Moved(), label.Lowered());
      auto found = pixels_.find(key);
      if (found == pixels_.end()) {
        QPoint topLeft;
        const QImage image = label.InkPixels(squeezed, topLeft);
        found = pixels_.emplace(key, PixelsOf(image, topLeft)).first;
      }
      return &found->second;
    }
    return nullptr;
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

  // As a last resort, where names still meet that stand apart in English, one above the
  // other ("毛里求斯" on "路易港•" on Africa in Chinese, the capital held at its bullet),
  // or stand as lines of one name, moves a place's name up or down off the other, as
  // little as parts them and up to a third of a line, where it then comes no closer to any
  // other name, stays in the window and keeps two thirds of what it had on its ground (a
  // small place's name stands half off it already, and a pixel or two up or down takes
  // little more); whether any moved.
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
    if (!label.ShrinksToFit() || dynamic_cast<const StaticTextCity*>(&label)) return false;
    const Ink was = names_[i].ink;
    auto middle = [](const Ink& ink) {
      QRect round;
      for (const QRect& line : ink) round |= line;
      return round.center().y();
    };
    const int away = middle(was) < middle(names_[j].ink) ? -1 : 1;
    const double keeps = std::min(kOnGround, ground_.Share(was, names_[i].ground)) * 2 / 3;
    const int from = label.Lowered();
    const int height = label.window() ? label.window()->Height() : 0;
    for (int by = 1; by <= kMostLowered; ++by) {
      Ink ink = was;
      for (QRect& line : ink) line.translate(0, away * by);
      if (ink.front().top() < 0 || ink.back().bottom() >= height) break;
      if (Meet(i, ink, j, names_[j].ink) || ReadAsOne(i, ink, j, names_[j].ink)) continue;
      if (ground_.Share(ink, names_[i].ground) < keeps) continue;
      bool closer = false;
      for (size_t k = 0; k < names_.size() && !closer; ++k)
        closer = k != i && Excess(i, ink, k, names_[k].ink) > Excess(i, k);
      if (closer) continue;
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
  // it still covers its box's middle, it keeps `onGround` of itself (or as much as it had) on its
  // ground, and it comes no closer to any other name, or only to names that can move
  // off it in turn. A capital's name stays by its bullet.
  bool MoveOff(size_t i, size_t j, double onGround, bool pushing = true) {
    fw::StaticText& label = *names_[i].label;
    if (!label.ShrinksToFit() || dynamic_cast<const StaticTextCity*>(&label)) return false;
    const Ink was = names_[i].ink;
    const int away = was.front().center().x() < names_[j].ink.front().center().x() ? -1 : 1;
    const int from = label.Moved();
    const double keeps = std::min(onGround, ground_.Share(was, names_[i].ground));
    // As far as it goes: till it would leave its box's middle or the window.
    label.SetMoved(from + away * (label.Width() + was.front().width()));
    const int reach = std::abs(label.InkLines().front().x() - was.front().x());
    label.SetMoved(from);
    for (int by = 1; by <= reach; ++by) {
      Ink ink = was;
      for (QRect& line : ink) line.translate(away * by, 0);
      if (Excess(i, ink, j, names_[j].ink) > 0) continue;
      if (ground_.Share(ink, names_[i].ground) < keeps) continue;
      std::vector<size_t> closer;
      const QRect reach = Reach(ink);
      for (size_t k = 0; k < names_.size(); ++k)
        if (k != i && k != j && reach.intersects(Reach(names_[k].ink))) {
          const int excess = Excess(i, ink, k, names_[k].ink);
          if (excess > Excess(i, k) ||
              (excess > 0 && Covered(ink, names_[k].ink) > Covered(was, names_[k].ink)))
            closer.push_back(k);
        }
      label.SetMoved(from + away * by);
      if (label.InkLines() != ink) break;  // a line held at the window's edge
      names_[i].ink = ink;
      if (closer.empty() || (pushing && PushOff(closer, i, onGround))) return true;
      names_[i].ink = was;
      label.SetMoved(from);
    }
    label.SetMoved(from);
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
  mutable std::vector<std::optional<Pixels>> english_;  // by name: its ink in English
  mutable std::vector<int8_t> oneInEnglish_;             // by pair: 1 read as one there
  mutable std::vector<std::optional<Ink>> englishLines_;  // by name: its lines in English
  // Each name's ink pixel by pixel, by name, squeeze, and how far it is moved.
  mutable std::map<std::tuple<size_t, int, int, int>, Pixels> pixels_;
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
void KeepAnew(fw::Window& window, const Texts& english) {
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
    // Only a country's name moves; a capital's stays by its bullet.
    const bool moves = label->ShrinksToFit() && !dynamic_cast<StaticTextCity*>(label);
    const QFont font = label->Font();
    names.push_back({label, design,
                     inEnglish == english.end() ? label->DesignText() : inEnglish->second,
                     label->InkLines() == design, label->ShrinksToFit() && !moves,
                     moves ? ground.Under(design) : 0,
                     moves ? typeid(*label).name() + font.toString() : QString(),
                     QFontMetrics(font).lineSpacing(), {}});
  }
  Names(std::move(names), ground).KeepApart();
}

}  // namespace

void Keep(fw::Window& window, const std::function<Texts()>& english) {
  QByteArray& last = LastSettings()[&window];
  if (!last.isEmpty() && Setting(window) == last) return;
  KeepAnew(window, english());
  last = Setting(window);
}

void Keep(fw::Window& window, const Texts& english) {
  Keep(window, std::function<Texts()>([&english] { return english; }));
}

}  // namespace names_apart
