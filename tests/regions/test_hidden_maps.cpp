// A map left for another gives back its pixels a moment later, and coming back to it
// shows exactly what coming back shows when it kept them: the same picture on screen,
// the same labels, names and flags, and clicks on the picture finding the same places.

#include <QApplication>
#include <QBackingStore>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <optional>
#include <tuple>
#include <vector>

#include "keys/the_colors.h"
#include "map/the_pointers.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "regions.h"

namespace regions {
namespace {

// What the window's platform window holds on screen, once painted.
QImage OnScreen(fw::Window& w) {
  QApplication::processEvents();
  QWidget* widget = w.widget();
  return widget->screen()->grabWindow(widget->winId()).toImage();
}

// A press and release through the window system, at window content coordinates.
void ClickThroughWindowSystem(fw::Window& w, QPoint p, Qt::MouseButton button) {
  QWidget* content = w.widget()->centralWidget();
  QTest::mouseClick(w.widget()->windowHandle(), button, {}, content->mapTo(w.widget(), p));
  QApplication::processEvents();
}

// Whether the window's own pixels (its backing store) are there at its size.
bool HoldsWindowPixels(const fw::Window& w) {
  QBackingStore* store = w.widget()->backingStore();
  const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  return image && image->size() == w.widget()->size();
}

// Every control's text, visibility and colour, as the user would read them.
using Looks = std::vector<std::tuple<QString, int, QString, bool, fw::Color>>;
Looks LooksOf(const fw::Window& w) {
  Looks looks;
  for (const auto& c : w.Controls()) {
    const auto* label = dynamic_cast<const fw::StaticText*>(c.get());
    looks.emplace_back(c->Name(), c->Index(), label ? label->Text() : QString(), c->Visible(),
                       label ? label->TextColor() : fw::kBlack);
  }
  return looks;
}

// A point of the picture in the key colour of a place that no control covers.
std::optional<std::pair<int, QPoint>> KeyColourPoint(const fw::Window& w, int count) {
  const auto picture = w.Backdrop();
  for (int i = 0; i <= count; ++i) {
    const fw::Color key = TheColors::Country[size_t(i)];
    if (key == fw::kBlack) continue;
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x)
        if (picture->Pixel(x, y) == key && !w.ControlAt(x, y)) return std::pair{i, QPoint(x, y)};
  }
  return std::nullopt;
}

struct HiddenCase {
  MapId map;
  MapId other;
  const char* otherMenuItem;
};

void PrintTo(const HiddenCase& c, std::ostream* os) { *os << maps::Info(c.map).window; }

class HiddenMap : public RegionTest, public ::testing::WithParamInterface<HiddenCase> {
 protected:
  void SetUp() override {
    RegionTest::SetUp();
    Start();
    application->MenuCommand("ViewFlags");
  }
  void TearDown() override {
    ThePreferences::LikeFlags = false;
    RegionTest::TearDown();
  }
};

// What the user finds on coming back to the map, and what a click on its picture does.
struct Return {
  QImage screen;
  Looks looks;
  std::vector<fw::Picture*> flags;
  QString clickedTitle;
};

TEST_P(HiddenMap, ComingBackAfterItsPixelsWereGivenShowsTheSame) {
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(info.id);
  OnScreen(*w);
  const auto keyPoint = info.colourKeyed ? KeyColourPoint(*w, *info.count) : std::nullopt;
  ASSERT_EQ(keyPoint.has_value(), info.colourKeyed);

  // Leaves for the other map and comes back, the pixels given back meanwhile or not.
  auto leaveAndReturn = [&](bool waitForRelease) {
    application->MenuCommand(GetParam().otherMenuItem);
    OnScreen(*maps::ExistingWindow(GetParam().other));
    EXPECT_FALSE(w->Visible());
    if (waitForRelease)
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return !HoldsWindowPixels(*w) && !w->Backdrop()->HoldsPixels(); }, 20000))
          << "the hidden map gives back its pixels a moment after it was left";
    else
      EXPECT_TRUE(HoldsWindowPixels(*w) && w->Backdrop()->HoldsPixels());
    EXPECT_EQ(Open(info.id), w) << "the same window comes back";
    Return seen{OnScreen(*w), LooksOf(*w), {}, {}};
    for (int i = 0; i <= *info.count; ++i)
      seen.flags.push_back(ThePointers::CurrentFlags[size_t(i)].get());
    if (keyPoint) {
      FlagsWindow::Instance()->SetTitle("");
      ClickThroughWindowSystem(*w, keyPoint->second, Qt::LeftButton);
      seen.clickedTitle = FlagsWindow::Instance()->Title();
    }
    return seen;
  };

  const Return kept = leaveAndReturn(false);
  const Return given = leaveAndReturn(true);
  EXPECT_EQ(given.screen, kept.screen);
  EXPECT_EQ(given.looks, kept.looks);
  EXPECT_EQ(given.flags, kept.flags);
  EXPECT_EQ(given.clickedTitle, kept.clickedTitle);
  if (keyPoint) {
    EXPECT_EQ(given.clickedTitle, ThePointers::CountryText[size_t(keyPoint->first)]->Text())
        << "a click on the picture finds place " << keyPoint->first;
  }
}

// A flat-coloured, colour-keyed map and a photograph.
INSTANTIATE_TEST_SUITE_P(
    Maps, HiddenMap,
    ::testing::Values(HiddenCase{MapId::Europe, MapId::Africa, "PoliticalMapsAfrica"},
                      HiddenCase{MapId::Solar, MapId::Asia, "PoliticalMapsAsia"}));

}  // namespace
}  // namespace regions
