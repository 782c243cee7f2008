// Names kept apart on a small window of their own: two names that run towards each other
// from the window's sides, as Banjul's and Bamako's do from their bullets on Africa in
// Japanese ("•バンジュール市", "バマコ市•"), a place's name right on its capital's, as
// Mauritius' stood on Port Louis' on Africa in Chinese, two places' names standing as
// the lines of one, as the Czech Republic's over Slovakia's on Europe in Chinese, or side
// by side a pixel apart, as Ghana's and Togo's on Africa in Chinese, and names that only
// graze each other in English, with nothing else on the map; and a short name on a
// picture of two places, set at the middle of a box that lies across their border, as
// the Czech Republic's did on Europe in Chinese.

#include "map_fixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstdlib>

#include "framework/layout.h"
#include "framework/picture.h"
#include "map/labels.h"
#include "map/names_apart.h"

namespace maptest {
namespace {

class TwoNamesWindow : public fw::Window {
 public:
  static constexpr int kWidth = 96;
  static QString StaticClassName() { return "TwoNamesWindow"; }
  QString ClassName() const override { return StaticClassName(); }

 protected:
  void Layout() override {
    static constexpr fw::LayoutEntry record[] = {fw::I(fw::Prop::Width, kWidth),
                                                 fw::I(fw::Prop::Height, 60),
                                                 fw::B(fw::Prop::Visible, false)};
    ApplyWindowRecord(record);
  }
};

// Clear pixels between two one-line names side by side (negative where they overlap).
int ClearBetween(const fw::StaticText& left, const fw::StaticText& right) {
  return right.InkLines().front().left() - left.InkLines().front().right() - 1;
}

// A name not the design's own keeps a word space, 6 clear pixels, from the name beside it.
// Capitals' names, held at their bullets, can give way only by squeezing: they take the
// last squeeze, narrower still, where it sets them that far apart, and only there. A
// country's name never takes it, even held at the window's side.
TEST_F(MapTest, CapitalsHeldAtTheirBulletsTakeTheLastSqueezeOnlyWhereItSetsThemApart) {
  enum Kind { Capitals, Countries };
  const struct {
    const char* title;
    Kind kind;
    int room;   // from the left name's box to the right one's end (the two bullets)
    bool last;  // whether the two take the last squeeze
  } cases[] = {
      {"capitals apart only at the last squeeze", Capitals, 96, true},
      {"capitals too long for the room even then", Capitals, 86, false},
      {"country names", Countries, 96, false},
  };
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<TwoNamesWindow>();
    auto add = [&](int left, int width, fw::TextAlign align, const char* text) {
      std::shared_ptr<fw::StaticText> label;
      if (c.kind == Capitals) label = std::make_shared<StaticTextCity>();
      else label = std::make_shared<StaticTextCountry>();
      w->AddControl(label);
      label->SetLeft(left);
      label->SetTop(34);
      label->SetWidth(width);
      label->SetHeight(15);
      label->SetTextFont("Lucida Grande");
      label->SetTextSize(11);
      label->SetItalic(c.kind == Capitals);
      label->SetTextAlign(align);
      label->SetText(QString::fromUtf8(text));
      return label;
    };
    // Africa's boxes for Banjul and Bamako (94 pixels from one to the other's end), at the
    // window's sides, the room between them as the case asks.
    auto west = add(0, 46, fw::TextAlign::Left, "•バンジュール市");
    auto east = add(c.room - 55, 55, fw::TextAlign::Right, "バマコ市•");
    names_apart::Keep(*w);
    for (const auto* label : {west.get(), east.get()})
      EXPECT_EQ(label->Squeezed() == fw::StaticText::kLastSqueezed, c.last)
          << c.title << ": " << label->Text().toStdString() << " squeezed "
          << label->Squeezed();
    if (c.kind == Capitals) {
      EXPECT_EQ(ClearBetween(*west, *east) >= 6, c.last)
          << c.title << ": " << ClearBetween(*west, *east) << " px apart";
    }
    w->Close();
  }
}


// Whether two labels' ink meets: a pixel that either's letters cover more than an eighth
// of beside (or corner to corner with) such a pixel of the other.
bool InkMeets(const fw::StaticText& a, const fw::StaticText& b) {
  QPoint at, bt;
  const QImage ai = a.InkPixels(a.Squeezed(), at), bi = b.InkPixels(b.Squeezed(), bt);
  auto inked = [](const QImage& image, QPoint topLeft, int x, int y) {
    const QPoint p(x - topLeft.x(), y - topLeft.y());
    return image.valid(p) && qAlpha(image.pixel(p)) > 32;
  };
  for (int y = bt.y(); y < bt.y() + bi.height(); ++y)
    for (int x = bt.x(); x < bt.x() + bi.width(); ++x)
      if (inked(bi, bt, x, y))
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (inked(ai, at, x + dx, y + dy)) return true;
  return false;
}

// A place's name set right on a capital's below it, at the readable size (no squeeze
// makes either shorter) and inside the capital's span (no move along its box takes it
// off): where the two stand apart in English, the place's name moves up off the capital
// till a clear pixel parts them, and the capital stays at its bullet; where they meet in
// English too, neither moves.
TEST_F(MapTest, APlaceNameMovesUpOffACapitalItStandsApartFromInEnglish) {
  const struct {
    const char* title;
    const char* place;    // the place's name in English
    const char* capital;  // the capital's
    bool apart;           // whether the two end with a clear pixel between them
  } cases[] = {
      {"apart in English", "Mauritius", "Port Louis•", true},
      {"one on the other in English too", "毛里求斯", "路易港路易港路易港•", false},
  };
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<TwoNamesWindow>();
    auto add = [&](std::shared_ptr<fw::StaticText> label, int left, int top, int width,
                   const char* text) {
      w->AddControl(label);
      label->SetLeft(left);
      label->SetTop(top);
      label->SetWidth(width);
      label->SetHeight(12);
      label->SetTextFont("Lucida Grande");
      label->SetTextSize(9);
      label->SetTextAlign(fw::TextAlign::Center);
      label->SetText(QString::fromUtf8(text));
      return label;
    };
    auto place = add(std::make_shared<StaticTextCountry>(), 28, 10, 40, "毛里求斯");
    auto capital = add(std::make_shared<StaticTextCity>(), 0, 30, 96, "路易港路易港路易港•");
    // The capital's letters begin on the row below the place's last.
    capital->SetTop(capital->Top() + place->InkLines().back().bottom() + 1 -
                    capital->InkLines().front().top());
    ASSERT_TRUE(InkMeets(*place, *capital)) << c.title;
    const int bullet = capital->InkLines().front().top();
    names_apart::Keep(*w, {{place.get(), QString::fromUtf8(c.place)},
                           {capital.get(), QString::fromUtf8(c.capital)}});
    EXPECT_EQ(!InkMeets(*place, *capital), c.apart) << c.title;
    EXPECT_EQ(place->Lowered() < 0, c.apart) << c.title << ": lowered " << place->Lowered();
    // A pixel up parts them: the name keeps its size.
    if (c.apart) EXPECT_EQ(place->Squeezed(), 0) << c.title;
    EXPECT_EQ(capital->Lowered(), 0) << c.title;
    EXPECT_EQ(capital->InkLines().front().top(), bullet) << c.title;
    w->Close();
  }
}

// Whether two one-line names, `upper` over `lower`, stand as two lines of one name: the
// lower's letters begin within 2 rows of where a next line of the upper's would, their
// left ends, right ends or middles aligned within 6 pixels.
bool AsLinesOfOne(const fw::StaticText& upper, const fw::StaticText& lower) {
  const QRect a = upper.InkLines().front(), b = lower.InkLines().front();
  const int pitch = QFontMetrics(upper.DrawnFont()).lineSpacing();
  return b.top() - a.top() <= pitch + 2 &&
         std::min({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()),
                   std::abs(a.left() + a.right() - b.left() - b.right()) / 2}) <= 6;
}

// Two places' names, the shorter over the longer with their left ends aligned, a pixel
// further apart than the lines of one name ("捷克" over "斯洛伐克" read "捷克斯洛伐克"):
// where they stand apart in English, one moves along its box till they no longer stand
// as one name's lines; where they stand so in English too, neither moves.
TEST_F(MapTest, TwoNamesStandingAsLinesOfOneArePartedWhereTheyStandApartInEnglish) {
  const struct {
    const char* title;
    const char* upper;  // the upper name in English
    const char* lower;  // the lower's
    bool parted;        // whether they end apart
  } cases[] = {
      {"apart in English", "Czech Republic", "Slovakia", true},
      {"one under the other in English too", "捷克", "斯洛伐克", false},
  };
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<TwoNamesWindow>();
    auto add = [&](int left, int top, int width, fw::TextAlign align, const char* text) {
      auto label = std::make_shared<StaticTextCountry>();
      w->AddControl(label);
      label->SetLeft(left);
      label->SetTop(top);
      label->SetWidth(width);
      label->SetHeight(15);
      label->SetTextFont("Lucida Grande");
      label->SetTextSize(12);
      label->SetTextAlign(align);
      label->SetText(QString::fromUtf8(text));
      return label;
    };
    auto upper = add(30, 10, 40, fw::TextAlign::Right, "捷克");
    auto lower = add(upper->InkLines().front().left(), 30, 64, fw::TextAlign::Left, "斯洛伐克");
    lower->SetTop(lower->Top() + upper->InkLines().front().top() + 1 +
                  QFontMetrics(upper->DrawnFont()).lineSpacing() -
                  lower->InkLines().front().top());
    ASSERT_TRUE(AsLinesOfOne(*upper, *lower)) << c.title;
    names_apart::Keep(*w, {{upper.get(), QString::fromUtf8(c.upper)},
                           {lower.get(), QString::fromUtf8(c.lower)}});
    EXPECT_EQ(!AsLinesOfOne(*upper, *lower), c.parted) << c.title;
    EXPECT_EQ(upper->Moved() != 0 || lower->Moved() != 0, c.parted) << c.title;
    EXPECT_FALSE(InkMeets(*upper, *lower)) << c.title;
    w->Close();
  }
}


// A wider window, over a picture the test paints.
class MapOfTwoWindow : public fw::Window {
 public:
  static constexpr int kWidth = 240, kHeight = 90;
  static QString StaticClassName() { return "MapOfTwoWindow"; }
  QString ClassName() const override { return StaticClassName(); }

 protected:
  void Layout() override {
    static constexpr fw::LayoutEntry record[] = {fw::I(fw::Prop::Width, kWidth),
                                                 fw::I(fw::Prop::Height, kHeight),
                                                 fw::B(fw::Prop::Visible, false)};
    ApplyWindowRecord(record);
  }
};

constexpr fw::Color kOwnLand{200, 120, 120}, kNeighbour{120, 200, 120}, kSea{150, 190, 230};

// How much of a label's lines lies on a colour of its window's picture, from 0 to 1.
double ShareOn(const fw::StaticText& label, fw::Color colour) {
  const auto w = label.window();
  int on = 0, all = 0;
  for (const QRect& line : label.InkLines())
    for (int y = line.top(); y <= line.bottom(); ++y)
      for (int x = line.left(); x <= line.right(); ++x) {
        ++all;
        on += w->Backdrop()->Pixel(x, y) == colour;
      }
  return all ? double(on) / all : 0;
}

// A place's name set where its box puts it, less than half of it on its own place's land:
// a short name at the middle of a box that lies across a border (as "捷克" stood 80% on
// Poland on Europe in Chinese), a name of one line at the top of a box of two, over the
// sea, its land below. Given its land's colour, it moves within its box till three
// quarters of it stand on its land; one already standing there stays, and so does one
// whose land's colour the map does not give.
TEST_F(MapTest, APlaceNameMovesWithinItsBoxOntoItsOwnLand) {
  const struct {
    const char* title;
    const char* design;  // the design's text in the box
    const char* name;    // the name drawn there
    QRect box;
    QRect own;           // the place's land; the rest is a neighbour's, or sea below
    bool seaBelow;       // the rest is the sea
    bool landGiven;
    bool moves;
  } cases[] = {
      {"a short name across a border", "Czech Republic", "捷克", {20, 30, 200, 16},
       {150, 0, 90, 90}, false, true, true},
      {"a line at the top of a box of two, over the sea", "Dominican\rRepublic", "多米尼加",
       {60, 20, 120, 34}, {0, 40, 240, 50}, true, true, true},
      {"a name already on its land", "Czech Republic", "捷克", {20, 30, 200, 16},
       {0, 0, 240, 90}, false, true, false},
      {"a map without its land's colour", "Czech Republic", "捷克", {20, 30, 200, 16},
       {150, 0, 90, 90}, false, false, false},
  };
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<MapOfTwoWindow>();
    auto picture = std::make_shared<fw::Picture>(MapOfTwoWindow::kWidth, MapOfTwoWindow::kHeight);
    picture->FillRect(0, 0, MapOfTwoWindow::kWidth, MapOfTwoWindow::kHeight,
                      c.seaBelow ? kSea : kNeighbour);
    picture->FillRect(c.own.x(), c.own.y(), c.own.width(), c.own.height(), kOwnLand);
    w->SetBackdrop(fw::Ref<fw::Picture>(picture));
    auto label = std::make_shared<StaticTextCountry>();
    w->AddControl(label);
    label->SetLeft(c.box.x());
    label->SetTop(c.box.y());
    label->SetWidth(c.box.width());
    label->SetHeight(c.box.height());
    label->SetTextFont("Lucida Grande");
    label->SetTextSize(12);
    label->SetMultiline(true);
    label->SetTextAlign(fw::TextAlign::Center);
    label->SetProperty(fw::S(fw::Prop::Text, c.design));
    label->SetText(QString::fromUtf8(c.name));
    const double before = ShareOn(*label, kOwnLand);
    names_apart::Lands lands;
    if (c.landGiven) lands[label.get()] = kOwnLand.Rgb();
    names_apart::Keep(*w, names_apart::Texts{}, lands);
    const double after = ShareOn(*label, kOwnLand);
    EXPECT_EQ(label->Moved() != 0 || label->Lowered() != 0, c.moves)
        << c.title << ": moved " << label->Moved() << ", lowered " << label->Lowered();
    if (c.moves) {
      EXPECT_LT(before, 0.5) << c.title << ": the fixture's name stands off its land";
      EXPECT_GE(after, 0.75) << c.title << ": " << after << " of it on its land";
    }
    for (const QRect& line : label->InkLines())
      EXPECT_TRUE(c.box.contains(line)) << c.title << ": the name leaves its box";
    w->Close();
  }
}

// How many pixels of one label's ink, as drawn or as another text would be drawn there,
// meet the other's: lie on or beside a pixel of it that its letters cover more than
// `above` of 255.
int Contact(const QImage& a, QPoint at, const QImage& b, QPoint bt, int above) {
  auto inked = [above](const QImage& image, QPoint topLeft, int x, int y) {
    const QPoint p(x - topLeft.x(), y - topLeft.y());
    return image.valid(p) && qAlpha(image.pixel(p)) > above;
  };
  int contact = 0;
  for (int y = bt.y(); y < bt.y() + b.height(); ++y)
    for (int x = bt.x(); x < bt.x() + b.width(); ++x)
      if (inked(b, bt, x, y)) {
        bool meets = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) meets = meets || inked(a, at, x + dx, y + dy);
        contact += meets;
      }
  return contact;
}

// Two places' names, one over the other, whose names in English meet only as the eye
// barely sees it, by the tips of a few letters ("Ghana" by "Togo" on Africa): in another
// language they keep a clear pixel between them. Where the English names run into each
// other for longer, they may meet there too.
TEST_F(MapTest, NamesThatOnlyGrazeInEnglishStayApart) {
  const struct {
    const char* title;
    int least, most;  // how many pixels of the English names' firm ink meet
    bool parted;
  } cases[] = {
      {"a graze in English", 1, 12, true},
      {"running into each other in English", 40, 1000, false},
  };
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<TwoNamesWindow>();
    auto add = [&](int top, const char* text) {
      auto label = std::make_shared<StaticTextCountry>();
      w->AddControl(label);
      label->SetLeft(4);
      label->SetTop(top);
      label->SetWidth(88);
      label->SetHeight(16);
      label->SetTextFont("Lucida Grande");
      label->SetTextSize(12);
      label->SetText(QString::fromUtf8(text));
      return label;
    };
    auto upper = add(4, "塞浦路斯塞浦");
    auto lower = add(20, "尼科西亚尼科");
    const QString upperInEnglish = "Gypsy yappy", lowerInEnglish = "THE TEN";
    // The lower name where the English names meet as the case asks.
    bool found = false;
    for (int top = 4; top <= 30 && !found; ++top) {
      lower->SetTop(top);
      QPoint at, bt;
      const QImage a = upper->InkPixelsOf(upperInEnglish, at);
      const QImage b = lower->InkPixelsOf(lowerInEnglish, bt);
      const int english = std::max(Contact(a, at, b, bt, 96), Contact(b, bt, a, at, 96));
      found = english >= c.least && english <= c.most;
    }
    ASSERT_TRUE(found) << c.title << ": no spot where the English names meet so";
    ASSERT_TRUE(InkMeets(*upper, *lower)) << c.title << ": the names drawn meet";
    names_apart::Keep(*w, {{upper.get(), upperInEnglish}, {lower.get(), lowerInEnglish}});
    EXPECT_EQ(!InkMeets(*upper, *lower), c.parted) << c.title;
    w->Close();
  }
}

// Two places' names side by side, the right one half a line higher, a pixel apart ("加纳"
// by "多哥" on Africa in Chinese, read as one name "加纳多哥"), as close as the design's own
// texts stand: where their names in English keep a word space between them, row by row,
// one moves till they do too; where they stand as close in English, neither moves.
TEST_F(MapTest, NamesSideBySideKeepTheWordSpaceTheyKeepInEnglish) {
  const struct {
    const char* title;
    const char* left;  // the left name in English
    const char* right;
    bool parted;
  } cases[] = {
      {"a word space apart in English", "Gha", "To", true},
      {"as close in English", "加纳", "多哥", false},
  };
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<TwoNamesWindow>();
    auto add = [&](int left, int top, fw::TextAlign align, const char* text) {
      auto label = std::make_shared<StaticTextCountry>();
      w->AddControl(label);
      label->SetLeft(left);
      label->SetTop(top);
      label->SetWidth(40);
      label->SetHeight(15);
      label->SetTextFont("Lucida Grande");
      label->SetTextSize(12);
      label->SetTextAlign(align);
      label->SetProperty(fw::S(fw::Prop::Text, text));
      return label;
    };
    auto left = add(6, 30, fw::TextAlign::Right, "加纳");
    auto right = add(46, 24, fw::TextAlign::Left, "多哥");
    // A clear pixel between their ink, no more.
    right->SetLeft(right->Left() + left->InkLines().front().right() + 3 -
                   right->InkLines().front().left());
    ASSERT_EQ(right->InkLines(), right->DesignInkLines()) << c.title;
    const int before = ClearBetween(*left, *right);
    ASSERT_LE(before, 3) << c.title;
    names_apart::Keep(*w, {{left.get(), QString::fromUtf8(c.left)},
                           {right.get(), QString::fromUtf8(c.right)}});
    const bool oneAboveTheOther =
        left->InkLines().front().bottom() < right->InkLines().front().top() ||
        right->InkLines().front().bottom() < left->InkLines().front().top();
    EXPECT_EQ(ClearBetween(*left, *right) >= 6 || oneAboveTheOther, c.parted)
        << c.title << ": " << ClearBetween(*left, *right) << " px apart";
    w->Close();
  }
}

// A place's name in another language, shorter than in English, at the middle of its box
// on a neighbour's narrow land, beside its own narrower land: the name in English runs on
// over the sea either side, but this one stands mostly on the neighbour, more than on its
// own land and more than the name in English does ("罗得岛" on Massachusetts, where "Rhode
// Island" runs on over the sea). It moves along its box till it stands on the neighbour no
// more than the name in English does, touching its own land still. A name that stands on
// the neighbour as much in English stays.
TEST_F(MapTest, ANameReadsAsAnotherPlacesNoMoreThanInEnglish) {
  const struct {
    const char* title;
    const char* english;
    bool moves;
  } cases[] = {
      {"a longer name in English, over the sea", "Rhode Island", true},
      {"as short in English", "罗得岛", false},
  };
  const QRect neighbour(72, 0, 24, MapOfTwoWindow::kHeight),
      own(96, 0, 8, MapOfTwoWindow::kHeight);
  for (const auto& c : cases) {
    auto w = fw::SingleInstance<MapOfTwoWindow>();
    auto picture = std::make_shared<fw::Picture>(MapOfTwoWindow::kWidth, MapOfTwoWindow::kHeight);
    picture->FillRect(0, 0, MapOfTwoWindow::kWidth, MapOfTwoWindow::kHeight, kSea);
    picture->FillRect(neighbour.x(), 0, neighbour.width(), neighbour.height(), kNeighbour);
    picture->FillRect(own.x(), 0, own.width(), own.height(), kOwnLand);
    w->SetBackdrop(fw::Ref<fw::Picture>(picture));
    auto add = [&](QRect box, const char* text) {
      auto label = std::make_shared<StaticTextCountry>();
      w->AddControl(label);
      label->SetLeft(box.x());
      label->SetTop(box.y());
      label->SetWidth(box.width());
      label->SetHeight(box.height());
      label->SetTextFont("Lucida Grande");
      label->SetTextSize(12);
      label->SetProperty(fw::S(fw::Prop::Text, "Rhode Island"));
      label->SetText(QString::fromUtf8(text));
      return label;
    };
    auto name = add({40, 30, 100, 18}, "罗得岛");
    // Its middle on the middle of the neighbour's land.
    name->SetLeft(name->Left() + neighbour.center().x() - name->InkLines().front().center().x());
    auto neighbours = add({150, 70, 80, 18}, "Mass.");
    auto share = [&](const std::vector<QRect>& lines, const QRect& land) {
      int on = 0, all = 0;
      for (const QRect& line : lines) {
        all += line.width() * line.height();
        on += (line & land).width() * (line & land).height();
      }
      return double(on) / all;
    };
    const double inEnglish = share(name->InkLinesOf(QString::fromUtf8(c.english)), neighbour);
    ASSERT_GT(share(name->InkLines(), neighbour), share(name->InkLines(), own)) << c.title;
    names_apart::Keep(*w,
                      {{name.get(), QString::fromUtf8(c.english)}, {neighbours.get(), "Mass."}},
                      {{name.get(), kOwnLand.Rgb()}, {neighbours.get(), kNeighbour.Rgb()}});
    EXPECT_EQ(name->Moved() != 0, c.moves) << c.title << ": moved " << name->Moved();
    if (c.moves) {
      EXPECT_LE(share(name->InkLines(), neighbour), inEnglish + 0.05) << c.title;
      EXPECT_LE(name->InkLines().front().left(), own.right() + 3) << c.title << ": it left its land";
    }
    w->Close();
  }
}

}  // namespace
}  // namespace maptest
