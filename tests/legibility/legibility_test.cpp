// Every map in every language, drawn offscreen as a user sees it with country and capital
// names shown: no name's drawn text covers another's more than the design's own names
// (the English texts of the layout) cover each other on that map, no two names side by
// side come closer than 6 clear pixels (nearer, they read as one name) or than the
// design's own names stand, names apart in English keep a clear pixel between their ink,
// every place's name stands on its own place (or beside it where the design sets it
// beside), a name moved off another still stands on its place, no name is cut at the
// window's edges, and names break between lines only between words.
//
// With GEOMIRRA_LEGIBILITY_REPORT set to a folder, the test also writes every map as
// drawn there and prints how many names cover another on each map in each language.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/app.h"
#include "app_fixture.h"
#include "framework/control.h"
#include "framework/layout.h"
#include "framework/window.h"
#include "language/lucy_the_languages.h"
#include "keys/the_colors.h"
#include "map/labels.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "places/word_breaks.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "real_input.h"

namespace {

enum Language {
  English, French, German, Italian, Japanese, Danish, Dutch, Spanish, Norwegian, Chinese,
  Russian, Swedish
};
const char* const kLanguageNames[] = {"English",   "French",  "German",  "Italian",
                                      "Japanese",  "Danish",  "Dutch",   "Spanish",
                                      "Norwegian", "Chinese", "Russian", "Swedish"};

// Lines whose letters overlap by no more than their anti-aliased fringe only touch.
constexpr int kTouch = 2;

// Two names side by side read as one where fewer clear pixels than this, a word space's
// width, lie between their letters: a kana name's own letters stand 3 apart ("レオネ"
// ran on into "リベリア" 3 pixels further).
constexpr int kApart = 6;

// Where a label's text leaves ink, pixel by pixel, in window coordinates: every pixel
// that is not clear.
struct InkMask {
  QRect box;                   // round every pixel of ink
  std::vector<uint8_t> inked;  // row by row across the box
  bool At(int x, int y) const {
    return box.contains(x, y) && inked[size_t((y - box.top()) * box.width() + x - box.left())];
  }
};

// A name as drawn: the label's name in the window and its text, the boxes of its text's
// lines, each as tight as the ink, and the ink itself; the style it is drawn in (its kind
// and font) and the spacing of its lines in that font; its ink as the eye reads it; and
// where it stands against the window's edges: its label's box, the box round its ink
// painted past the edges as well, and how many pixels it shades past them.
struct DrawnName {
  std::string id;
  std::string text;
  std::vector<QRect> lines;
  InkMask ink;
  std::string style;
  int pitch = 0;
  InkMask strong;
  QRect box;
  QRect whole;
  int cut = 0;
};

// A pixel of ink: one whose letters cover more than this of it (of 255), as the labels
// measure their own ink; the ink the eye reads.
constexpr int kInked = 96;
// A clear pixel: one that letters cover no more than an eighth of; their faintest fringe
// barely shades the map.
constexpr int kFaint = 32;

// The label painted alone, as the window paints it, where the window shows it, or with
// what it paints past the window's edges (which cut that off) as well.
QImage PaintedAlone(const fw::Window& w, fw::StaticText& label, QRect& around,
                    bool pastTheEdges = false) {
  around = label.TextBounds().adjusted(-6, -6, 6, 6);
  for (const QRect& line : label.InkLines()) around |= line.adjusted(-6, -6, 6, 6);
  if (!pastTheEdges) around &= QRect(0, 0, w.Width(), w.Height());
  if (around.isEmpty()) return {};
  QImage ink(around.size(), QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  QPainter painter(&ink);
  painter.translate(label.Left() - around.left(), label.Top() - around.top());
  label.Paint(painter);
  return ink;
}

// The ink of a label's text as painted: every pixel its letters cover more than `above`,
// every pixel it inks unless asked for its ink as the eye reads it.
InkMask MaskOf(const QImage& ink, const QRect& around, int above = kFaint) {
  QRect box;
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(ink.pixel(x, y)) > above) box |= QRect(x, y, 1, 1);
  InkMask mask{box.translated(around.topLeft()),
               std::vector<uint8_t>(size_t(box.width()) * size_t(box.height()))};
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      mask.inked[size_t((y - box.top()) * box.width() + x - box.left())] =
          qAlpha(ink.pixel(x, y)) > above;
  return mask;
}

// The lines of a label's text: the label painted alone, its ink cut into runs of rows,
// and where the lines touch, at the line pitch of the font it is drawn in.
std::vector<QRect> InkLines(const fw::StaticText& label, const QImage& ink, const QRect& around) {
  const int pitch = QFontMetrics(label.DrawnFont()).lineSpacing();
  const int top = label.TextBounds().top() - around.top();
  std::vector<QRect> lines;
  QRect line;
  for (int y = 0; y < ink.height(); ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(ink.pixel(x, y)) > kInked) {
        if (first < 0) first = x;
        last = x;
      }
    if (!line.isEmpty() && y > top && (y - top) % pitch == 0) {
      lines.push_back(line.translated(around.topLeft()));
      line = {};
    }
    if (first >= 0) {
      line |= QRect(first, y, last - first + 1, 1);
    } else if (!line.isEmpty()) {
      lines.push_back(line.translated(around.topLeft()));
      line = {};
    }
  }
  if (!line.isEmpty()) lines.push_back(line.translated(around.topLeft()));
  return lines;
}

std::vector<QRect> InkLines(const fw::Window& w, fw::StaticText& label) {
  QRect around;
  const QImage ink = PaintedAlone(w, label, around);
  return ink.isNull() ? std::vector<QRect>{} : InkLines(label, ink, around);
}

std::string IdOf(const fw::StaticText& label) {
  QString id = label.Name();
  if (label.Index() != fw::kNoIndex) id += QString("(%1)").arg(label.Index());
  return id.toStdString();
}

std::vector<DrawnName> Drawn(fw::Window& w) {
  std::vector<DrawnName> drawn;
  for (const auto& c : w.Controls()) {
    auto* label = dynamic_cast<fw::StaticText*>(c.get());
    if (!label || !label->Visible() || label->Text().trimmed().isEmpty()) continue;
    // Painted whole, past the window's edges too; as the window shows it, cut to them.
    QRect unclipped;
    const QImage whole = PaintedAlone(w, *label, unclipped, true);
    const QRect inside(0, 0, w.Width(), w.Height());
    const QRect around = unclipped & inside;
    if (whole.isNull() || around.isEmpty()) continue;
    const QImage ink = whole.copy(around.translated(-unclipped.topLeft()));
    auto lines = InkLines(*label, ink, around);
    if (lines.empty()) continue;
    int cut = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x)
        cut += qAlpha(whole.pixel(x, y)) > 0 &&
               !inside.contains(unclipped.topLeft() + QPoint(x, y));
    drawn.push_back({IdOf(*label), label->Text().toStdString(), std::move(lines),
                     MaskOf(ink, around),
                     typeid(*label).name() + label->Font().toString().toStdString(),
                     QFontMetrics(label->DrawnFont()).lineSpacing(), MaskOf(ink, around, kInked),
                     QRect(label->Left(), label->Top(), label->Width(), label->Height()),
                     MaskOf(whole, unclipped).box, cut});
  }
  return drawn;
}

// How deep one name reaches into another: of the parts where a line of one crosses a
// line of the other, the deepest, by the lesser of its width and height.
int Depth(const DrawnName& a, const DrawnName& b) {
  int depth = 0;
  for (const QRect& p : a.lines)
    for (const QRect& q : b.lines) {
      const QRect both = p.intersected(q);
      if (!both.isEmpty()) depth = std::max(depth, std::min(both.width(), both.height()));
    }
  return depth > kTouch ? depth : 0;
}

// The pairs of names that cover each other, with how deep.
using Pair = std::pair<std::string, std::string>;
using Covers = std::map<Pair, int>;

Pair PairOf(const std::string& a, const std::string& b) { return a < b ? Pair{a, b} : Pair{b, a}; }

Covers CoversOf(const std::vector<DrawnName>& drawn) {
  Covers covers;
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j)
      if (const int depth = Depth(drawn[i], drawn[j]); depth > 0)
        covers[PairOf(drawn[i].id, drawn[j].id)] = depth;
  return covers;
}

// How many clear pixels lie between two names side by side: between the nearest of
// their lines that share more rows than touching lines do, up to kApart; 0 where they
// touch or cover each other. Names one above the other are kept apart by their lines'
// spacing, as the design sets them, and by how little they may cover each other.
int Gap(const DrawnName& a, const DrawnName& b) {
  int gap = kApart;
  for (const QRect& p : a.lines)
    for (const QRect& q : b.lines)
      if (std::min(p.bottom(), q.bottom()) - std::max(p.top(), q.top()) + 1 > kTouch)
        gap = std::min(gap, std::max({0, p.left() - q.right() - 1, q.left() - p.right() - 1}));
  return gap;
}

// The pairs of names whose letters come closer than kApart, with their gap.
using Gaps = std::map<Pair, int>;

Gaps GapsOf(const std::vector<DrawnName>& drawn) {
  Gaps gaps;
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j)
      if (const int gap = Gap(drawn[i], drawn[j]); gap < kApart)
        gaps[PairOf(drawn[i].id, drawn[j].id)] = gap;
  return gaps;
}

// How many pixels of one ink meet the other: lie on a pixel of it or beside one, above,
// below, to a side or corner to corner.
int Contact(const InkMask& a, const InkMask& b) {
  int contact = 0;
  const QRect both = a.box.adjusted(-1, -1, 1, 1) & b.box;
  for (int y = both.top(); y <= both.bottom(); ++y)
    for (int x = both.left(); x <= both.right(); ++x)
      if (b.At(x, y)) {
        bool meets = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) meets = meets || a.At(x + dx, y + dy);
        contact += meets;
      }
  return contact;
}

// Whether two names' ink meets, with no clear pixel between them.
bool Touch(const DrawnName& a, const DrawnName& b) { return Contact(a.ink, b.ink) > 0; }

// Two names meet to the eye where the ink of each, as the eye reads it, runs into the
// other's for more than a stroke's end or two: a descender, a bullet or a corner that
// touches the other name ("Ghana" beside "Togo" on Africa in English, 1 to 10 pixels) leaves two names the eye reads apart.
constexpr int kGraze = 12;
bool MeetToTheEye(const DrawnName& a, const DrawnName& b) {
  return std::max(Contact(a.strong, b.strong), Contact(b.strong, a.strong)) > kGraze;
}

// How many clear pixels lie between two inks side by side, row by row: in the rows both
// ink, the fewest between a pixel of one and the nearest of the other to its side, up to
// kApart. Inks that share no more than kTouch rows stand one above the other: kApart.
int RowsApart(const InkMask& a, const InkMask& b) {
  const int top = std::max(a.box.top(), b.box.top());
  const int bottom = std::min(a.box.bottom(), b.box.bottom());
  if (bottom - top + 1 <= kTouch) return kApart;
  int apart = kApart;
  for (int y = top; y <= bottom; ++y)
    for (int x = a.box.left(); x <= a.box.right(); ++x)
      if (a.At(x, y))
        for (int d = 0; d <= apart; ++d)
          if (b.At(x + d, y) || b.At(x - d, y)) {
            apart = std::max(0, d - 1);
            break;
          }
  return apart;
}

// Lines of one name stand a line's spacing apart, their left ends, right ends or middles
// aligned. Two names of one style, one under the other, read as one name of two lines
// where they stand so ("捷克" over "斯洛伐克" read "捷克斯洛伐克" on Europe in Chinese): the
// lower begins no more than 2 rows further down than a next line of the upper would (no
// more than 2 clear rows more between them than between its lines), and the two lines
// that face each other have ends or middles within 6 pixels (half a Chinese letter: set
// off by less, they still look aligned). A capital's name is marked by its own bullet as
// a place of its own, wherever it stands.
bool ReadAsOne(const DrawnName& a, const DrawnName& b) {
  if (a.style != b.style || a.text.find("\u2022") != std::string::npos ||
      b.text.find("\u2022") != std::string::npos)
    return false;
  const bool aAbove = a.lines.back().bottom() < b.lines.front().top();
  if (!aAbove && b.lines.back().bottom() >= a.lines.front().top()) return false;
  const DrawnName& upper = aAbove ? a : b;
  const QRect& last = upper.lines.back();
  const QRect& next = (aAbove ? b : a).lines.front();
  if (next.top() - last.top() > upper.pitch + 2) return false;
  return std::min({std::abs(last.left() - next.left()), std::abs(last.right() - next.right()),
                   std::abs(last.left() + last.right() - next.left() - next.right()) / 2}) <= 6;
}

class Legibility : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }
  void TearDown() override {
    for (auto& w : fw::AllWindows()) w->Close();
    Gone();
    AppFixture::TearDown();
  }
  // The windows closed go with their pixels, as the program's event loop takes them
  // after a close; kept, every map built anew in every language would stay in memory.
  static void Gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // A map brought up as the menus bring it up.
  std::shared_ptr<WallyTheWindow> Show(const MapInfo& m) { return ShowMap(m); }
  // Every label of every map in every language, each map brought up as above.
  template <typename Visit>
  void ForEachLabel(Visit visit) {
    for (int language = English; language <= Swedish; ++language) {
      application->Lucy->CheckLanguage(language);
      for (const MapInfo& m : maps::All()) {
        auto w = Show(m);
        for (const auto& c : w->Controls())
          if (auto* label = dynamic_cast<fw::StaticText*>(c.get())) visit(language, m, *w, *label);
      }
    }
  }
  // Every map's names as the design draws them: every label with its layout record's
  // text, at the design's size.
  std::map<MapId, std::vector<DrawnName>> Design() {
    std::map<MapId, std::vector<DrawnName>> design;
    for (const MapInfo& m : maps::All()) {
      auto w = Show(m);
      EXPECT_TRUE(w) << m.window;
      if (!w) continue;
      const auto& records = m.layout->controls;
      EXPECT_EQ(records.size(), w->Controls().size()) << m.window;
      if (records.size() != w->Controls().size()) continue;
      for (size_t i = 0; i < records.size(); ++i)
        if (auto* label = dynamic_cast<fw::StaticText*>(w->Controls()[i].get())) {
          label->SetSqueezed(0);
          label->SetMoved(0);
          label->SetLowered(0);
          for (const auto& e : records[i].record)
            if (e.prop == fw::Prop::Text)
              label->SetText(QString::fromUtf8(e.text.data(), qsizetype(e.text.size())));
        }
      design[m.id] = Drawn(*w);
      if (Report())
        w->Snapshot()->image().save(QString("%1/%2-design.png").arg(Report(), m.window));
    }
    return design;
  }
  // Each language on maps built anew in it, as a user who starts in it sees them, and on
  // maps shown in the languages before it: a map keeps what a language changed in it
  // (German widens two of Europe's boxes for good).
  template <typename Visit>
  void ForEachMapShown(Visit visit) {
    for (const bool anew : {true, false})
      for (int language = English; language <= Swedish; ++language) {
        application->Lucy->CheckLanguage(language);
        if (anew) {
          for (const MapInfo& m : maps::All())
            if (auto w = maps::ExistingWindow(m.id)) w->Close();
          Gone();
        }
        const char* const shown = anew ? "built anew" : "after the languages before";
        for (const MapInfo& m : maps::All()) {
          auto w = Show(m);
          visit(language, m, shown, *w, Drawn(*w));
          if (Report())
            w->Snapshot()->image().save(QString("%1/%2-%3%4.png")
                                            .arg(Report(), m.window, kLanguageNames[language],
                                                 anew ? "" : "-switched"));
        }
      }
  }
  static const char* Report() { return std::getenv("GEOMIRRA_LEGIBILITY_REPORT"); }
};

TEST_F(Legibility, NoNameCoversAnotherMoreThanTheDesignsOwnNamesDo) {
  std::map<MapId, Covers> design;
  for (const auto& [id, drawn] : Design()) design[id] = CoversOf(drawn);
  ForEachMapShown([&](int language, const MapInfo& m, const char* shown, WallyTheWindow&,
                      const std::vector<DrawnName>& drawn) {
    const Covers covers = CoversOf(drawn);
    int worse = 0;
    for (const auto& [pair, depth] : covers) {
      const auto found = design[m.id].find(pair);
      const int allowed = found == design[m.id].end() ? 0 : found->second;
      if (depth <= allowed) continue;
      ++worse;
      ADD_FAILURE() << kLanguageNames[language] << " " << m.window << " (" << shown
                    << "): " << pair.first << " and " << pair.second << " cover each other "
                    << depth << " px deep, the design's " << allowed;
    }
    if (Report())
      std::printf("covers %s %s (%s): %zu (design %zu), more than the design %d\n", m.window,
                  kLanguageNames[language], shown, covers.size(), design[m.id].size(), worse);
  });
}

// Names that the design keeps apart stay apart: no two names side by side come closer
// than kApart clear pixels, or than the design's own names where it sets them closer.
TEST_F(Legibility, NoTwoNamesRunTogetherThatTheDesignKeepsApart) {
  std::map<MapId, Gaps> design;
  for (const auto& [id, drawn] : Design()) design[id] = GapsOf(drawn);
  ForEachMapShown([&](int language, const MapInfo& m, const char* shown, WallyTheWindow&,
                      const std::vector<DrawnName>& drawn) {
    for (const auto& [pair, gap] : GapsOf(drawn)) {
      const auto found = design[m.id].find(pair);
      const int allowed = found == design[m.id].end() ? kApart : found->second;
      EXPECT_GE(gap, allowed) << kLanguageNames[language] << " " << m.window << " (" << shown
                              << "): " << pair.first << " and " << pair.second << " are "
                              << gap << " px apart, the design's " << allowed;
    }
  });
}

// Names that stand apart in English, as the program draws them there and as the eye reads
// them, stay apart in every language. They keep at least one clear pixel between their
// ink: side by side, one above the other, and line by line where a name takes several
// lines ("…シャンパーニュ市" ran into "ロレーヌ地域圏" beside and below it on France in
// Japanese, "毛里求斯", "路易港•" and "圣但尼•" stood one on the next on Africa in Chinese).
// English is judged by what the eye reads there, not by the letters' faintest fringe:
// "Ghana" and "Togo" meet there by a corner and still read as two names, where "ガーナ"
// ran into "トーゴ" on Africa in Japanese and "塞浦路斯" stood on "尼科西亚•" on the Middle
// East in Chinese. Nor does one place's name stand under another's as the next line of
// one name, or beside it with fewer clear pixels between them, row by row, than the word
// space they keep in English ("加纳" a pixel from "多哥", half a line higher, read
// "加纳多哥" on Africa in Chinese). Two names drawn just as in English, same texts in the
// same places, read as they do there.
TEST_F(Legibility, NamesApartInEnglishStayApartInEveryLanguage) {
  std::map<MapId, std::vector<DrawnName>> english;
  ForEachMapShown([&](int language, const MapInfo& m, const char* shown, WallyTheWindow&,
                      const std::vector<DrawnName>& drawn) {
    if (language == English) {
      if (!english.contains(m.id)) english[m.id] = drawn;
      return;
    }
    auto inEnglish = [&](const DrawnName& d) -> const DrawnName* {
      for (const DrawnName& e : english[m.id])
        if (e.id == d.id) return &e;
      return nullptr;
    };
    for (size_t i = 0; i < drawn.size(); ++i)
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        const DrawnName &a = drawn[i], &b = drawn[j];
        if (!a.ink.box.adjusted(-kApart - 1, -8, kApart + 1, 8).intersects(b.ink.box)) continue;
        const DrawnName *ea = inEnglish(a), *eb = inEnglish(b);
        if (!ea || !eb) continue;
        if (ea->text == a.text && eb->text == b.text && ea->lines == a.lines &&
            eb->lines == b.lines)
          continue;
        auto fail = [&](const std::string& how) {
          ADD_FAILURE() << kLanguageNames[language] << " " << m.window << " (" << shown
                        << "): " << a.id << " \"" << a.text << "\" and " << b.id << " \""
                        << b.text << "\" " << how << ", apart in English";
        };
        if (Touch(a, b) && !MeetToTheEye(*ea, *eb))
          fail("meet with no clear pixel between them");
        if (a.style != b.style || a.text.find("\u2022") != std::string::npos ||
            b.text.find("\u2022") != std::string::npos)
          continue;
        if (ReadAsOne(a, b) && !ReadAsOne(*ea, *eb)) fail("stand as two lines of one name");
        const int apart = RowsApart(a.ink, b.ink), there = RowsApart(ea->strong, eb->strong);
        if (apart < there)
          fail("stand side by side " + std::to_string(apart) + " px apart, " +
               std::to_string(there) + " in English");
      }
  });
}

// The colour of the map under most of a text's lines, and how much of them lies on a
// colour (0 to 1).
QRgb MostUnder(const QImage& map, const std::vector<QRect>& lines) {
  std::map<QRgb, int> counts;
  for (const QRect& line : lines)
    for (int y = line.top(); y <= line.bottom(); ++y)
      for (int x = line.left(); x <= line.right(); ++x)
        if (map.valid(x, y)) ++counts[map.pixel(x, y) & 0xFFFFFF];
  const auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
    return a.second < b.second;
  });
  return most == counts.end() ? 0 : most->first;
}

double ShareOn(const QImage& map, const std::vector<QRect>& lines, QRgb colour,
               int* count = nullptr) {
  int on = 0, all = 0;
  for (const QRect& line : lines) {
    const QRect r = line & map.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        ++all;
        on += (map.pixel(x, y) & 0xFFFFFF) == colour;
      }
  }
  if (count) *count = on;
  return all ? double(on) / all : 1;
}

// A name moved along its place, off a name it ran into, still stands on its place: at
// least half of it on the colour under the design's text, or as much as it has unmoved;
// a name moved up or down, a pixel or two, two thirds of that. A place with a key colour
// has its own land to stand on, which EveryNameStandsOnItsOwnPlace measures: the colour
// under the design's text may be the sea beside it, and a name moved onto its land
// leaves that.
TEST_F(Legibility, ANameMovedOffAnotherStaysOnItsPlace) {
  int moved = 0;
  for (int language = English; language <= Swedish; ++language) {
    application->Lucy->CheckLanguage(language);
    for (const MapInfo& m : maps::All()) {
      auto w = Show(m);
      if (!w->Backdrop()) continue;
      const QImage& map = w->Backdrop()->image();
      for (const auto& c : w->Controls()) {
        auto* label = dynamic_cast<fw::StaticText*>(c.get());
        if (!label || !label->Visible() || (label->Moved() == 0 && label->Lowered() == 0))
          continue;
        ++moved;
        if (dynamic_cast<StaticTextCountry*>(label) && label->Index() >= 0 &&
            label->Index() < int(TheColors::Country.size()) &&
            TheColors::Country[size_t(label->Index())] != fw::kBlack)
          continue;
        const QRgb ground = MostUnder(map, label->DesignInkLines());
        const double share = ShareOn(map, InkLines(*w, *label), ground);
        const int by = label->Moved(), down = label->Lowered();
        label->SetMoved(0);
        label->SetLowered(0);
        const double unmoved = ShareOn(map, InkLines(*w, *label), ground);
        label->SetMoved(by);
        label->SetLowered(down);
        EXPECT_GE(share, std::min(0.5, unmoved) * (down == 0 ? 1.0 : 2.0 / 3))
            << kLanguageNames[language] << " " << m.window << " " << IdOf(*label) << " moved "
            << by << " along, " << down << " down: " << share << " of it on its place, unmoved "
            << unmoved;
      }
    }
  }
  EXPECT_GT(moved, 0) << "no name was moved: the check saw nothing";
}

// A name whose box lies partly inside the window shows whole there: none of its lines
// runs past the window's left or right edge, where it would be cut (Bergen's box on the
// Norway map begins left of the window, room enough for the design's narrower letters).
// A name parked wholly outside the window is never drawn.
TEST_F(Legibility, NoNameIsCutAtTheWindowsSides) {
  ForEachLabel([](int language, const MapInfo& m, WallyTheWindow& w, fw::StaticText& label) {
    if (!label.Visible() || label.Text().trimmed().isEmpty()) return;
    if (label.Left() >= w.Width() || label.Left() + label.Width() <= 0) return;
    for (const QRect& line : label.InkLines()) {
      if (line.width() > w.Width()) continue;
      EXPECT_TRUE(line.left() >= 0 && line.right() < w.Width())
          << kLanguageNames[language] << " " << m.window << " " << IdOf(label) << " \""
          << label.Text().toStdString() << "\": drawn from " << line.left() << " to "
          << line.right() << " in a window " << w.Width() << " wide";
    }
  });
}

// Every name stands whole inside its window, in every language: none of its ink is cut
// off by the window's edges, and it keeps a clear pixel from them ("イスラマバード市" on the
// Middle East and "ストラスブール市" on France in Japanese, "Род-Айленд" on the USA in Russian
// ended on the window's last column and read as cut off). A name whose box the design sets
// running past an edge (Massachusetts' on the USA, Bergen's on Norway) may stand against
// that edge, its ink all inside.
TEST_F(Legibility, EveryNameStandsWholeInsideItsWindow) {
  ForEachMapShown([&](int language, const MapInfo& m, const char* shown, WallyTheWindow& w,
                      const std::vector<DrawnName>& drawn) {
    for (const DrawnName& d : drawn) {
      const std::string where = std::string(kLanguageNames[language]) + " " + m.window +
                                " (" + shown + "): " + d.id + " \"" + d.text + "\"";
      EXPECT_EQ(d.cut, 0) << where << ": " << d.cut << " px of its ink cut off";
      const struct {
        const char* edge;
        bool past;  // the design's box runs past it
        int clear;  // pixels between the ink and the edge
      } edges[] = {
          {"left", d.box.left() < 0, d.whole.left()},
          {"right", d.box.right() >= w.Width(), w.Width() - 1 - d.whole.right()},
          {"top", d.box.top() < 0, d.whole.top()},
          {"bottom", d.box.bottom() >= w.Height(), w.Height() - 1 - d.whole.bottom()},
      };
      for (const auto& e : edges)
        EXPECT_TRUE(e.past || e.clear >= 1)
            << where << " ends on the window's " << e.edge << " edge, " << e.clear
            << " px from it, in a window " << w.Width() << " by " << w.Height();
    }
  });
}

// How far a text's lines stand from the nearest pixel of a colour: 0 where they lie on
// it, up to `most`.
int DistanceTo(const QImage& map, const std::vector<QRect>& lines, QRgb colour, int most) {
  for (int d = 0; d < most; ++d)
    for (const QRect& line : lines) {
      const QRect r = line.adjusted(-d, -d, d, d);
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if ((y == r.top() || y == r.bottom() || x == r.left() || x == r.right()) &&
              map.valid(x, y) && (map.pixel(x, y) & 0xFFFFFF) == colour)
            return d;
    }
  return most;
}

// A place's name stands mostly on its own place's land, as its key colour on the map tells
// it, wherever the design sets its own text there ("捷克" stood 80% on Poland, at the middle
// of a box that lies across the Czech-Polish border, on Europe in Chinese); a name longer
// than the design's may spill further over the sea or a neighbour, as long as it covers as
// much of its place as the design's text does. Where the design sets its text beside the
// place, mostly off it (a place too small for its name, a name set over the sea or a
// neighbour), the name stands beside it too: on it as much as the design's text, or no
// more than a third of a line (4 pixels) further from it.
TEST_F(Legibility, EveryNameStandsOnItsOwnPlace) {
  int checked = 0;
  ForEachMapShown([&](int language, const MapInfo& m, const char* shown, WallyTheWindow& w,
                      const std::vector<DrawnName>& drawn) {
    if (!w.Backdrop()) return;
    const QImage map = w.Backdrop()->image().convertToFormat(QImage::Format_RGB32);
    for (const auto& c : w.Controls()) {
      auto* label = dynamic_cast<StaticTextCountry*>(c.get());
      if (!label || !label->Visible() || label->Text().trimmed().isEmpty()) continue;
      const int i = label->Index();
      if (i < 0 || i >= int(TheColors::Country.size())) continue;
      const QRgb land = TheColors::Country[size_t(i)].Rgb();
      if (land == fw::kBlack.Rgb()) continue;
      const auto name = std::find_if(drawn.begin(), drawn.end(),
                                     [&](const DrawnName& d) { return d.id == IdOf(*label); });
      if (name == drawn.end()) continue;
      ++checked;
      int designCount = 0, count = 0;
      const auto& lines = name->lines;
      const double design = ShareOn(map, label->DesignInkLines(), land, &designCount);
      const double share = ShareOn(map, lines, land, &count);
      const bool beside = design < 0.5;
      const int far = beside ? DistanceTo(map, lines, land, 100) : 0;
      const int designFar = beside ? DistanceTo(map, label->DesignInkLines(), land, 100) : 0;
      EXPECT_TRUE(share >= std::min(0.5, design) || count >= designCount ||
                  (beside && far <= designFar + 4))
          << kLanguageNames[language] << " " << m.window << " (" << shown << "): "
          << IdOf(*label) << " \"" << label->Text().toStdString() << "\" stands "
          << int(100 * share) << "% on its place (" << count << " px) and " << far
          << " px from it, the design's text " << int(100 * design) << "% (" << designCount
          << " px) and " << designFar << " px";
    }
  });
  EXPECT_GT(checked, 0) << "no place with a key colour: the check saw nothing";
}

// Where a line of a label may end: at a space, after a hyphen or a middle dot, before
// an opening bracket, or at a word boundary that the name tables mark inside a name
// written as one word (波斯尼亚和|黑塞哥维那, Elfenbens|kysten); nowhere else.
bool BetweenWords(const QString& text, qsizetype at) {
  const QChar before = text[at - 1], after = text[at];
  if (before == ' ' || after == ' ') return true;
  if (before == '-' || before == QChar(0x30FB) || before == QChar(0xFF65) ||
      after == QChar(0xFF08) || after == '(')
    return true;
  for (std::u16string_view marked : WordBreaks::Marked()) {
    QString plain;
    std::vector<qsizetype> marks;
    for (char16_t c : marked) {
      if (c == '|') marks.push_back(plain.size());
      else plain += QChar(c);
    }
    for (qsizetype from = text.indexOf(plain); from >= 0; from = text.indexOf(plain, from + 1))
      for (qsizetype mark : marks)
        if (from + mark == at) return true;
  }
  return false;
}

TEST_F(Legibility, NamesBreakOnlyBetweenWords) {
  ForEachLabel([](int language, const MapInfo& m, WallyTheWindow&, fw::StaticText& label) {
    if (!label.Multiline() || label.Text().isEmpty()) return;
    QString text = label.Text();
    text.replace(QChar('\r'), QChar('\n'));
    // Walk the text along the lines as drawn: each line is the next stretch of the
    // text (less the spaces where it parts, plus a hyphen where a compound parts).
    const QStringList lines = label.Lines();
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QString line = lines[i];
      while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
      if (!text.mid(at).startsWith(line) && line.endsWith('-')) line.chop(1);
      ASSERT_TRUE(text.mid(at).startsWith(line))
          << kLanguageNames[language] << " " << m.window << " " << IdOf(label) << ": line \""
          << line.toStdString() << "\" is not the text's \"" << text.mid(at).toStdString()
          << "\"";
      at += line.size();
      if (i + 1 < lines.size() && at < text.size() && text[at] != '\n') {
        EXPECT_TRUE(BetweenWords(text, at))
            << kLanguageNames[language] << " " << m.window << " " << IdOf(label) << ": \""
            << text.left(at).toStdString() << "\" / \"" << text.mid(at).toStdString() << "\"";
      }
    }
  });
}


// Where a place's name stands: how much of its ink as the eye reads it stands on its own
// place's land and on each other place's, read from the key picture, and on which other
// place most stands.
struct Reading {
  std::string english;  // the name in English
  double own = 0;
  std::map<int, double> others;  // by place
  int most = -1;
};

// The map's places by the key colour of their land: those of its place labels.
std::map<QRgb, int> PlacesByColour(WallyTheWindow& w) {
  std::map<QRgb, int> places;
  for (const auto& c : w.Controls())
    if (auto* label = dynamic_cast<StaticTextCountry*>(c.get())) {
      const int i = label->Index();
      if (i >= 0 && i < int(TheColors::Country.size()) &&
          TheColors::Country[size_t(i)] != fw::kBlack)
        places[TheColors::Country[size_t(i)].Rgb() & 0xFFFFFF] = i;
    }
  return places;
}

Reading ReadingOf(const QImage& map, const std::map<QRgb, int>& places, int place,
                  const InkMask& ink) {
  Reading r;
  int all = 0, own = 0;
  std::map<int, int> on;
  for (int y = ink.box.top(); y <= ink.box.bottom(); ++y)
    for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
      if (!ink.At(x, y)) continue;
      ++all;
      if (!map.valid(x, y)) continue;
      const auto found = places.find(map.pixel(x, y) & 0xFFFFFF);
      if (found == places.end()) continue;
      if (found->second == place) ++own;
      else ++on[found->second];
    }
  if (all == 0) return r;
  r.own = double(own) / all;
  for (const auto& [other, count] : on) {
    r.others[other] = double(count) / all;
    if (r.most < 0 || count > on[r.most]) r.most = other;
  }
  return r;
}

// A name reads as another place's where more of it stands on that place's land than on
// its own, a quarter of it or more, and 5 pixels in a hundred more than on its own (a name
// across a border, as much on either side, reads as its own).
bool ReadsAsAnothers(const Reading& r) {
  return r.most >= 0 && r.others.at(r.most) >= 0.25 && r.others.at(r.most) > r.own + 0.05;
}

// Whether a spot within `reach` pixels of where a text's lines stand, clear of the other
// names' lines, sets three quarters of them on a colour: a place with room for its name.
bool CanHold(const QImage& map, QRgb colour, const std::vector<QRect>& lines, int reach,
             const std::vector<QRect>& otherNames) {
  QRect around;
  for (const QRect& line : lines) around |= line.adjusted(-reach, -reach, reach, reach);
  around &= map.rect();
  // The colour's pixels summed over the rectangles from `around`'s top left corner.
  const int w = around.width(), h = around.height();
  std::vector<int> sums(size_t(w + 1) * size_t(h + 1), 0);
  auto sum = [&](int x, int y) -> int& { return sums[size_t(y) * size_t(w + 1) + size_t(x)]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) +
                          ((map.pixel(around.left() + x, around.top() + y) & 0xFFFFFF) == colour);
  int all = 0;
  for (const QRect& line : lines) all += line.width() * line.height();
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      bool clear = true;
      for (const QRect& line : lines)
        for (const QRect& other : otherNames)
          clear = clear && !line.translated(dx, dy).adjusted(-1, -1, 1, 1).intersects(other);
      if (!clear) continue;
      int on = 0;
      for (const QRect& line : lines) {
        const QRect r = line.translated(dx, dy) & around;
        if (r.isEmpty()) continue;
        const int x0 = r.left() - around.left(), y0 = r.top() - around.top();
        on += sum(x0 + r.width(), y0 + r.height()) - sum(x0, y0 + r.height()) -
              sum(x0 + r.width(), y0) + sum(x0, y0);
      }
      if (4 * on >= 3 * all) return true;
    }
  return false;
}

// The names that read as a neighbour's by need, in every language, by map and English
// name: small places with a neighbour's land all round, or on every side with room for
// the name. Each stands on its own land at least as much as given.
struct Need {
  double onItsLand;
  const char* why;
};
const std::map<std::pair<std::string, std::string>, Need> kByNeed = {
    {{"Africa", "Burundi"},
     {0, "some 12 px across between Rwanda and Tanzania: set over the Congo beside it"}},
    {{"Africa", "Rwanda"}, {0, "some 12 px across: set over the Congo beside it"}},
    {{"Africa", "Togo"},
     {0, "a strip some 8 px wide between Ghana and Benin: its name is set across it"}},
    {{"Africa", "Malawi"},
     {0, "a strip some 10 px wide along its lake: set across it and over Mozambique"}},
    {{"Africa", "Lesotho"}, {0, "some 15 px across, South Africa all round: set beside it"}},
    {{"Europe", "Montenegro"},
     {0, "some 20 px across between Serbia, Bosnia and Albania: set across it and over Serbia"}},
    {{"Europe", "Moldova"},
     {0, "some 25 px across between Ukraine and Romania: set across it, as much over Ukraine"}},
    {{"Mideast", "Armenia"},
     {0.1, "some 25 px across, Yerevan's name over its west: set across its south-west, under "
           "the capital, over Turkey and Nakhchivan"}},
    {{"Asia", "Bhutan"},
     {0, "some 15 px across, Thimphu's name on it, between China and India: set over China"}},
    {{"Asia", "North Korea"},
     {0, "its name, longer than the country is wide, is set across it and over China"}},
    {{"Asia", "Bangladesh"},
     {0, "its name, twice as long as the country is wide, is set across it and over India"}},
    {{"GermanyWindow", "Berlin"},
     {0, "a city in Brandenburg, Potsdam's name under it: set across it and over Brandenburg"}},
    {{"GermanyWindow", "Hamburg"},
     {0, "a city between Schleswig-Holstein and Lower Saxony: set across it"}},
    {{"GermanyWindow", "Bremen"}, {0, "a city some 10 px across in Lower Saxony: set beside it"}},
    {{"AustraliaWindow", "Australian Capital Territory"},
     {0, "some 8 px across in New South Wales: set beside it"}},
    {{"ChinaWindow", "Beijing"},
     {0, "a city in Hebei, Tianjin beside it: set across it and over Hebei"}},
    {{"NorwayWindow", "Vestfold"},
     {0, "a strip of coast some 12 px wide: set across it and over Telemark"}},
    {{"SwitzerlandWindow", "Outer Rhodes"},
     {0, "some 40 px across, Inner Rhodes' name beside it: set over its west and St. Gall"}},
};

// The names that stand on a neighbour more than in English, where more of them stands
// there than on their own land, by map, English name and language.
const std::map<std::tuple<std::string, std::string, std::string>, const char*> kUnlikeEnglish = {
    {{"SpainWindow", "Madrid", "French"},
     "\"Communauté de Madrid\", three times as long as \"Madrid\", stands on the region as much "
     "as the design's text does, and over Castile-Leon and Castile-La Mancha on either side"},
    {{"USA", "Rhode Island", "Chinese"},
     "\"罗得岛\", on a state some 10 px across, stands on its shore where it keeps clear of "
     "Connecticut's name, a few pixels more on Massachusetts' coast than \"Rhode Island\""},
};

// Every place's name reads as its own place's, in every language, as the key picture and
// the ink the eye reads tell it:
// - A name reads as another place's only by need, as the tables above say: "La Rioja"
//   stood 70% on Navarre, "Armenia" wholly on Turkey west of the country, "Cyprus" on
//   Turkey's coast, "Azerbaijan" more on Dagestan than on itself.
// - Where its place has room for three quarters of it within 40 pixels of where it stands,
//   clear of the other names, it does not read as another place's (La Rioja, Azerbaijan).
// - No name stands on another place's land more than the same name does in English, by
//   more than 5 pixels in a hundred, where more of it stands there than on its own land:
//   "多哥" stood 56% on Benin and 17% on Togo, where "Togo" stands 48% and 30%.
TEST_F(Legibility, EveryNameReadsAsItsOwnPlaces) {
  std::map<std::pair<std::string, int>, Reading> inEnglish;  // by map and place
  int checked = 0;
  ForEachMapShown([&](int language, const MapInfo& m, const char* shown, WallyTheWindow& w,
                      const std::vector<DrawnName>& drawn) {
    if (!w.Backdrop()) return;
    const QImage map = w.Backdrop()->image().convertToFormat(QImage::Format_RGB32);
    const auto places = PlacesByColour(w);
    std::map<int, std::string> names;
    struct Placed {
      const DrawnName* name;
      QRgb land;
      Reading reading;
    };
    std::map<int, Placed> placed;
    for (const auto& c : w.Controls()) {
      auto* label = dynamic_cast<StaticTextCountry*>(c.get());
      if (!label) continue;
      const int i = label->Index();
      names[i] = label->Text().toStdString();
      if (!label->Visible() || label->Text().trimmed().isEmpty()) continue;
      const auto name = std::find_if(drawn.begin(), drawn.end(),
                                     [&](const DrawnName& d) { return d.id == IdOf(*label); });
      const auto land = std::find_if(places.begin(), places.end(),
                                     [&](const auto& p) { return p.second == i; });
      if (name == drawn.end() || land == places.end()) continue;
      placed[i] = {&*name, land->first, ReadingOf(map, places, i, name->strong)};
      if (language == English) {
        placed[i].reading.english = name->text;
        inEnglish[{m.window, i}] = placed[i].reading;
      }
    }
    auto english = [&](int place) -> const Reading& { return inEnglish.at({m.window, place}); };
    for (const auto& [i, p] : placed) {
      ++checked;
      const Reading& r = p.reading;
      const std::string where = std::string(kLanguageNames[language]) + " " + m.window + " (" +
                                shown + "): \"" + p.name->text + "\" stands " +
                                std::to_string(int(100 * r.own)) + "% on " + english(i).english;
      const bool unlikeEnglish =
          kUnlikeEnglish.count({m.window, english(i).english, kLanguageNames[language]}) > 0;
      if (ReadsAsAnothers(r)) {
        const std::string on = std::to_string(int(100 * r.others.at(r.most))) + "% on " +
                               english(r.most).english;
        const auto need = kByNeed.find({m.window, english(i).english});
        EXPECT_TRUE(need != kByNeed.end() || unlikeEnglish)
            << where << " and " << on << ": it reads as " << names[r.most] << "'s";
        if (need != kByNeed.end())
          EXPECT_GE(r.own, need->second.onItsLand) << where << " and " << on;
        std::vector<QRect> otherNames;
        for (const DrawnName& other : drawn)
          if (&other != p.name)
            otherNames.insert(otherNames.end(), other.lines.begin(), other.lines.end());
        EXPECT_FALSE(CanHold(map, p.land, p.name->lines, 40, otherNames))
            << where << " and " << on << ", where its land has room for three quarters of it";
      }
      for (const auto& [other, share] : r.others) {
        const auto there = english(i).others.find(other);
        const double inEnglishThere = there == english(i).others.end() ? 0 : there->second;
        EXPECT_TRUE(share <= r.own || share <= inEnglishThere + 0.05 || unlikeEnglish)
            << where << " and " << int(100 * share) << "% on " << english(other).english
            << ", where \"" << english(i).english << "\" stands " << int(100 * english(i).own)
            << "% and " << int(100 * inEnglishThere) << "%";
      }
    }
  });
  EXPECT_GT(checked, 0) << "no place with a key colour: the check saw nothing";
}

// A name that meets another above or below it moves a pixel or two off it before it is
// drawn smaller: "克罗地亚" between "•萨格勒布" and Bosnia's name on Europe in Chinese was
// squeezed to 9 pixels, where two pixels down part it at 12.
TEST_F(Legibility, ANameMovesUpOrDownBeforeItIsDrawnSmaller) {
  const struct {
    int language;
    const char* window;
    const char* name;  // in English
    int size;          // pixels, at least
  } cases[] = {{Chinese, "Europe", "Croatia", 12}};
  for (const auto& c : cases) {
    application->Lucy->CheckLanguage(c.language);
    const MapInfo* m = maps::ByWindow(c.window);
    ASSERT_TRUE(m) << c.window;
    auto w = Show(*m);
    bool found = false;
    for (const auto& control : w->Controls()) {
      auto* label = dynamic_cast<StaticTextCountry*>(control.get());
      if (!label || label->DesignText() != c.name) continue;
      found = true;
      EXPECT_GE(label->DrawnFont().pixelSize(), c.size)
          << kLanguageNames[c.language] << " " << c.window << " \""
          << label->Text().toStdString() << "\", squeezed " << label->Squeezed();
    }
    EXPECT_TRUE(found) << c.window << " has no name " << c.name;
  }
}

// The middle of a place's land: the pixel of its colour that lies deepest inside it, the
// most pixels from any other colour (steps to a side or corner to corner).
QPoint MiddleOf(const QImage& map, QRgb colour) {
  const int w = map.width(), h = map.height();
  // Steps from the nearest pixel of another colour, or from outside the picture; filled
  // breadth first from those.
  std::vector<int> depth(size_t(w) * size_t(h), -1);
  auto at = [&](QPoint p) -> int& { return depth[size_t(p.y()) * size_t(w) + size_t(p.x())]; };
  std::vector<QPoint> next;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((map.pixel(x, y) & 0xFFFFFF) != colour) {
        at({x, y}) = 0;
        next.push_back({x, y});
      }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && at({x, y}) < 0) {
        at({x, y}) = 1;
        next.push_back({x, y});
      }
  QPoint deepest(-1, -1);
  int most = 0;
  for (size_t k = 0; k < next.size(); ++k) {
    const QPoint p = next[k];
    if (at(p) > most) {
      most = at(p);
      deepest = p;
    }
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint q(p.x() + dx, p.y() + dy);
        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || at(q) >= 0) continue;
        at(q) = at(p) + 1;
        next.push_back(q);
      }
  }
  return deepest;
}

// The least distance, in pixels, from a name's ink as the eye reads it to a pixel of a
// colour on the map, or to another name's ink.
double DistanceTo(const InkMask& ink, const std::vector<QPoint>& points) {
  double least = 1e9;
  for (int y = ink.box.top(); y <= ink.box.bottom(); ++y)
    for (int x = ink.box.left(); x <= ink.box.right(); ++x)
      if (ink.At(x, y))
        for (const QPoint& p : points) least = std::min(least, std::hypot(p.x() - x, p.y() - y));
  return least;
}
std::vector<QPoint> PixelsOf(const QImage& map, QRgb colour) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x)
      if ((map.pixel(x, y) & 0xFFFFFF) == colour) pixels.emplace_back(x, y);
  return pixels;
}
std::vector<QPoint> PixelsOf(const InkMask& ink) {
  std::vector<QPoint> pixels;
  for (int y = ink.box.top(); y <= ink.box.bottom(); ++y)
    for (int x = ink.box.left(); x <= ink.box.right(); ++x)
      if (ink.At(x, y)) pixels.emplace_back(x, y);
  return pixels;
}

// Two places facing each other across a narrow sea, an island and a coast, whose names
// stand between them, with the names round them (each a label's id).
struct Facing {
  MapId map;
  int island, coast;  // place indexes
  std::vector<std::string> around;
};
const Facing kFacing[] = {
    // Cyprus and Lebanon, Nicosia's, Beirut's and Israel's names round them.
    {MapId::Mideast, 5, 7, {"StaticText2(5)", "StaticText2(7)", "StaticText1(8)"}},
};

// In every language, each of two facing places' names stands nearer its own land than the
// other's, and nearer it than the other's name does: "Lebanon", set right under Cyprus,
// stood 1 px from the island, the name nearest it, where "Кипр" stood 30 px west of it.
// Both keep clear of the names round them, and a click on either name, or on the hot-spot
// over either place, shows that place's flag.
TEST_F(Legibility, NamesOfFacingPlacesStandNearestTheirOwnLand) {
  ThePreferences::LikeFlags = true;
  for (const Facing& f : kFacing)
    for (int language = English; language <= Swedish; ++language) {
      application->Lucy->CheckLanguage(language);
      auto w = Show(maps::Info(f.map));
      ASSERT_TRUE(w && w->Backdrop());
      const QImage map = w->Backdrop()->image().convertToFormat(QImage::Format_RGB32);
      const std::vector<DrawnName> drawn = Drawn(*w);
      auto named = [&](const std::string& id) -> const DrawnName* {
        const auto found = std::find_if(drawn.begin(), drawn.end(),
                                        [&](const DrawnName& d) { return d.id == id; });
        return found == drawn.end() ? nullptr : &*found;
      };
      const int places[] = {f.island, f.coast};
      const DrawnName* names[2];
      std::vector<QPoint> lands[2];
      for (int k = 0; k < 2; ++k) {
        names[k] = named("StaticText1(" + std::to_string(places[k]) + ")");
        ASSERT_TRUE(names[k]) << kLanguageNames[language] << ": place " << places[k] << " unnamed";
        lands[k] = PixelsOf(map, TheColors::Country[size_t(places[k])].Rgb() & 0xFFFFFF);
        ASSERT_FALSE(lands[k].empty());
      }
      for (int k = 0; k < 2; ++k) {
        const int other = 1 - k;
        const double own = DistanceTo(names[k]->strong, lands[k]);
        const std::string where = std::string(kLanguageNames[language]) + " " +
                                  maps::Info(f.map).window + ": \"" + names[k]->text + "\" stands " +
                                  std::to_string(int(own)) + " px from its land";
        EXPECT_LT(own, DistanceTo(names[k]->strong, lands[other]))
            << where << ", nearer \"" << names[other]->text << "\"'s";
        EXPECT_LT(own, DistanceTo(names[other]->strong, lands[k]))
            << where << ", further than \"" << names[other]->text << "\"";
        for (const std::string& id : f.around) {
          const DrawnName* near = named(id);
          ASSERT_TRUE(near) << id;
          EXPECT_GE(DistanceTo(names[k]->strong, PixelsOf(near->strong)), 2)
              << where << ", touching \"" << near->text << "\"";
        }
        EXPECT_GE(DistanceTo(names[k]->strong, PixelsOf(names[other]->strong)), 2)
            << where << ", touching \"" << names[other]->text << "\"";
      }
      // The clicks, on the name's middle and on the hot-spot's.
      for (int k = 0; k < 2; ++k) {
        const auto flags = FlagsWindow::Instance();
        std::vector<QPoint> points = {names[k]->strong.box.center()};
        if (auto spot = w->Find("SmallCountry", places[k])) points.push_back(real_input::Centre(*spot));
        for (const QPoint& p : points) {
          w = Show(maps::Info(f.map));
          real_input::Click(*w, p);
          EXPECT_EQ(flags->Visible() ? flags->Title().toStdString() : "no flag", names[k]->text)
              << kLanguageNames[language] << ": a click at (" << p.x() << ", " << p.y() << ")";
        }
      }
    }
  ThePreferences::LikeFlags = false;
}

// Places whose middle lies under a neighbour's capital's name, set by its bullet, by map
// and English name, and why.
const std::map<std::pair<std::string, std::string>, const char*> kMiddleUnderAName = {
    {{"Centralamerica", "Nicaragua"},
     "\"•San Salvador\" runs east from its bullet across Honduras and Nicaragua's west, where "
     "Nicaragua, drawn at its true size, has its middle"},
    {{"SouthAmerica", "Venezuela"}, "\"Georgetown•\" runs west from its bullet over Venezuela"},
    {{"Africa", "Democratic Republic of the Congo"},
     "\"Burundi\", set over the Congo beside the small country"},
    {{"Africa", "Ghana"}, "\"Lome•\" runs west from its bullet over Ghana's east"},
    {{"USA", "Georgia"}, "\"•Montgomery\" runs east from its bullet to Georgia's middle"},
    {{"ItalyWindow", "Apulia"}, "\"•Campobasso\" runs east from its bullet over Apulia"},
    {{"NorwayWindow", "Østfold"}, "\"•Tønsberg\" runs east from its bullet across the fjord"},
    {{"BrazilWindow", "Maranhão"}, "\"Teresina•\" runs west from its bullet over Maranhão"},
};

// A click at the middle of every keyed place's land (the point deepest inside it) shows
// that place's flag, in English, with the Flags window wanted: no other place's name lies
// over it and takes the click, but where the table above says why.
TEST_F(Legibility, AClickAtThePlacesMiddleShowsItsFlag) {
  ThePreferences::LikeFlags = true;
  int clicked = 0;
  for (const MapInfo& m : maps::All()) {
    auto w = Show(m);
    if (!w->Backdrop() || m.IsPhysical()) continue;
    const QImage map = w->Backdrop()->image().convertToFormat(QImage::Format_RGB32);
    const auto places = PlacesByColour(*w);
    std::map<int, std::string> names;
    for (const auto& c : w->Controls())
      if (auto* label = dynamic_cast<StaticTextCountry*>(c.get()))
        names[label->Index()] = label->Text().toStdString();
    for (const auto& [colour, place] : places) {
      const QPoint middle = MiddleOf(map, colour);
      if (middle.x() < 0) continue;
      ++clicked;
      // A click on a link country's name has opened its own map: back to this one.
      w = Show(m);
      real_input::Click(*w, middle);
      const auto flags = FlagsWindow::Instance();
      const std::string shown = flags->Visible() ? flags->Title().toStdString() : "no flag";
      if (kMiddleUnderAName.count({m.window, names[place]})) continue;
      std::string over;
      for (const auto& c : w->Controls())
        if (auto* label = dynamic_cast<fw::StaticText*>(c.get());
            label && label->Visible() && label->Under(middle.x(), middle.y()))
          over += " \"" + label->Text().toStdString() + "\" (" +
                  std::to_string(label->TextBounds().left()) + "-" +
                  std::to_string(label->TextBounds().right()) + ", " +
                  std::to_string(label->TextBounds().top()) + "-" +
                  std::to_string(label->TextBounds().bottom()) + ")";
      EXPECT_EQ(shown, names[place]) << m.window << ": a click at (" << middle.x() << ", "
                                     << middle.y() << "), the middle of " << names[place]
                                     << ", under" << over;
    }
  }
  ThePreferences::LikeFlags = false;
  EXPECT_GT(clicked, 0) << "no keyed place: the check saw nothing";
}

}  // namespace
