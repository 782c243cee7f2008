// Names kept apart on a small window of their own: two names that run towards each other
// from the window's sides, as Banjul's and Bamako's do from their bullets on Africa in
// Japanese ("•バンジュール市", "バマコ市•"), with nothing else on the map.

#include "map_fixture.h"

#include <QRect>
#include <algorithm>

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

}  // namespace
}  // namespace maptest
