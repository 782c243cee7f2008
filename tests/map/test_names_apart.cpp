// Names kept apart on a small window of their own: two names that run towards each other
// from the window's sides, as Banjul's and Bamako's do from their bullets on Africa in
// Japanese ("•バンジュール市", "バマコ市•"), a place's name right on its capital's, as
// Mauritius' stood on Port Louis' on Africa in Chinese, and two places' names standing as
// the lines of one, as the Czech Republic's over Slovakia's on Europe in Chinese, with
// nothing else on the map.

#include "map_fixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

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

}  // namespace
}  // namespace maptest
