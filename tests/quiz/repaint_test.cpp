// What a click, a flash, a hover or a new question repaints on a map: only the part that
// changed, once, and what is on screen afterwards is what a whole repaint draws.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPaintEvent>
#include <functional>
#include <map>
#include <sstream>

#include "framework/testing/fakes.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "quiz/hint_window.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "on_screen.h"
#include "real_input.h"

namespace {

// The paint events of the windows' contents, with the region each repaints.
class PaintRecorder : public QObject {
 public:
  // The filter is installed on the whole application, so it sees paint events for every widget. It
  // records only while the recorder exists.
  PaintRecorder() { qApp->installEventFilter(this); }
  ~PaintRecorder() override { qApp->removeEventFilter(this); }
  std::map<const QWidget*, std::vector<QRegion>> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
      painted[static_cast<QWidget*>(watched)].push_back(static_cast<QPaintEvent*>(event)->region());
    // Returning false lets each paint go ahead after it is recorded.
    return false;
  }
};

// Paints are compared on a window's central widget, where its controls are drawn.
QWidget* Content(fw::Window& w) { return w.widget()->centralWidget(); }

// Lets every pending repaint happen.
void Settle() {
  // Several passes let repaints that were scheduled while handling an earlier pass also run.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The area a control may cover: its box and its text as laid out, with room for the
// smoothing of their edges.
QRect AreaOf(const fw::Control& c) {
  QRect area(c.Left(), c.Top(), c.Width(), c.Height());
  // A label's text can reach beyond its box, and a canvas's backdrop is counted from the control's
  // top left at the picture's full size.
  if (const auto* label = dynamic_cast<const fw::StaticText*>(&c)) area |= label->TextBounds();
  if (const auto* canvas = dynamic_cast<const fw::Canvas*>(&c); canvas && canvas->Backdrop())
    area |= QRect(QPoint(c.Left(), c.Top()), canvas->Backdrop()->image().size());
  constexpr int kMargin = 6;
  // For example, a box at 10,10 of size 20x20 with no text or backdrop grows to 4,4 of size 32x32.
  return area.marginsAdded(QMargins(kMargin, kMargin, kMargin, kMargin));
}

std::string Describe(const QRegion& region) {
  std::ostringstream out;
  for (const QRect& r : region) out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << "; ";
  return out.str();
}

int AreaOf(const QRegion& region) {
  int area = 0;
  // The rectangles of a QRegion do not overlap, so the sum is the region's pixel count.
  for (const QRect& r : region) area += r.width() * r.height();
  return area;
}

class Repaint : public QuizFixture {
 protected:
  struct Step {
    const char* what;
    std::function<void()> act;
    // The window and the controls the step changes there; no other window repaints.
    std::function<std::vector<std::pair<fw::Window*, fw::Control*>>()> changes;
  };

  // Runs the step and checks what it repainted, and what it left on screen.
  void Expect(const Step& step) {
    SCOPED_TRACE(step.what);
    // Settling first means paints still pending from earlier steps land before the recorder exists
    // and are not counted.
    Settle();
    std::map<const QWidget*, QRegion> allowed;
    std::vector<fw::Window*> windows;
    auto note = [&] {
      for (auto [window, control] : step.changes()) {
        const QWidget* content = Content(*window);
        // A hidden control adds an empty rectangle, so a control hidden both before and after
        // allows no repaint.
        allowed[content] |= control->Shown() ? AreaOf(*control) : QRect();
        if (std::find(windows.begin(), windows.end(), window) == windows.end())
          windows.push_back(window);
      }
    };
    PaintRecorder recorder;
    // note runs both before and after the act, so the allowed region covers a control's old area
    // and its new one.
    note();
    step.act();
    Settle();
    note();
    for (fw::Window* window : windows)
      EXPECT_EQ(recorder.painted[Content(*window)].size(), 1u)
          << window->Title().toStdString() << " repainted once";
    for (const auto& [content, regions] : recorder.painted) {
      // The static_cast reads each recorded widget's window as a main window. Only central widgets
      // are judged here; other widgets are skipped.
      if (!content->parentWidget() ||
          static_cast<QMainWindow*>(content->window())->centralWidget() != content)
        continue;  // a native control, or the window's frame
      const auto it = allowed.find(content);
      EXPECT_NE(it, allowed.end()) << "a window that did not change repainted: "
                                   << content->window()->windowTitle().toStdString();
      if (it == allowed.end()) continue;
      for (const QRegion& region : regions) {
        // Any part of a painted region outside the allowed area fails the check.
        EXPECT_TRUE((region - it->second).isEmpty())
            << "repainted " << Describe(region) << "(" << AreaOf(region) << " pixels) where only "
            << Describe(it->second) << "changed";
      }
    }
    // After the paint checks, what is on screen must match a whole redraw of each changed window.
    for (fw::Window* window : windows) ExpectOnScreenAsDrawnWhole(*window);
  }

  static void ExpectOnScreenAsDrawnWhole(fw::Window& w) {
    const QRect stale = on_screen::Stale(w);
    EXPECT_TRUE(stale.isEmpty()) << w.Title().toStdString() << ": stale pixels on screen at "
                                 << Describe(stale);
  }

  fw::StaticText* Name(int place) { return ThePointers::CountryText[size_t(place)].get(); }

  // A place of the map other than the asked one, and a point of it on the picture.
  std::pair<int, QPoint> OtherPlace() {
    // Places 0 through 54 are tried, and the first one that is not asked and has a free point on
    // the picture is returned.
    for (int other = 0; other <= 54; ++other)
      if (other != tom().MasterNumber)
        if (auto p = PointOf(other)) return {other, *p};
    ADD_FAILURE() << "no other place to click";
    return {};
  }
};

TEST_F(Repaint, AClickInATestRepaintsOnlyTheNamesItChangesOnce) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("ViewHinter");
  StartTest({.kind = Kind::Countries});
  auto hint = HintWindow::Instance();
  auto& africa = map();
  // Both points are taken before any click, while every name is still in its starting state.
  const auto [wrong, wrongAt] = OtherPlace();
  const int first = tom().MasterNumber;
  const QPoint rightAt = *PointOf(first);
  Expect({"a wrong click flashes the clicked place's name",
          [&] { real_input::Click(africa, wrongAt); },
          [&] { return std::vector<std::pair<fw::Window*, fw::Control*>>{{&africa, Name(wrong)}}; }});
  ASSERT_TRUE(Name(wrong)->Visible());
  Expect({"the flashed name goes again",
          [&] { fakes.clock->Advance(400); },
          [&] { return std::vector<std::pair<fw::Window*, fw::Control*>>{{&africa, Name(wrong)}}; }});
  ASSERT_FALSE(Name(wrong)->Visible());
  Expect({"a right click shows the name, asks the next place and shows its colour",
          [&] { real_input::Click(africa, rightAt); },
          [&] {
            return std::vector<std::pair<fw::Window*, fw::Control*>>{
                {&africa, Name(first)},
                {&africa, ThePointers::TheAskingText.get()},
                {hint.get(), hint->Canvas1().get()}};
          }});
  ASSERT_TRUE(Name(first)->Visible());
  ASSERT_NE(tom().MasterNumber, first);
}

TEST_F(Repaint, APointerOnALinkRepaintsOnlyTheLinkOnce) {
  OpenMap("PoliticalMapsEurope");
  auto& europe = map();
  fw::StaticText* france = Name(6);
  fw::Control* light = ThePointers::RoundRectangleLink[6].get();
  // A point near the bottom left corner of the map. The pointer is moved there first, so the first
  // step starts off the link.
  const QPoint away(5, europe.Height() - 5);
  real_input::Move(europe, away);
  // Both steps allow the same two controls: the name and its link light.
  const auto changes = [&] {
    return std::vector<std::pair<fw::Window*, fw::Control*>>{{&europe, france}, {&europe, light}};
  };
  Expect({"the pointer comes onto the link", [&] { real_input::Move(europe, real_input::Centre(*france)); },
          changes});
  ASSERT_TRUE(light->Visible());
  Expect({"the pointer leaves it", [&] { real_input::Move(europe, away); }, changes});
  ASSERT_FALSE(light->Visible());
}

TEST_F(Repaint, AClickThatNamesAPlaceRepaintsOnlyItsFlag) {
  // The preference is switched on so that a click on a name speaks it. The test checks this
  // through the fake speech.
  ThePreferences::likeSpeech = true;
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("ViewFlags");
  auto flags = FlagsWindow::Instance();
  auto& africa = map();
  fw::StaticText* name = Name(3);
  Expect({"a click on a name speaks it and shows its flag",
          [&] { real_input::Click(africa, real_input::Centre(*name)); },
          [&] {
            return std::vector<std::pair<fw::Window*, fw::Control*>>{
                {flags.get(), flags->FlagCanvas().get()}, {flags.get(), flags->StaticText1().get()}};
          }});
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  ASSERT_TRUE(flags->FlagCanvas()->Backdrop());
}

TEST_F(Repaint, TheIncorrectClicksCounterRepaintsOnlyItsWords) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("FileTest");
  auto sheet = ::Test::Instance();
  auto more = sheet->StaticText2();
  real_input::Click(*sheet, QPoint(more->Left() + 5, more->Top() + 5));
  // Settling after opening More Options keeps the sheet's growth out of the next step's record.
  Settle();
  auto arrows = sheet->UpDownArrows1();
  const int before = sheet->hardClickCount;
  Expect({"the upper arrow counts one click more",
          [&] { real_input::Click(*sheet, QPoint(arrows->Left() + 4, arrows->Top() + 2)); },
          [&] {
            return std::vector<std::pair<fw::Window*, fw::Control*>>{
                {sheet.get(), sheet->ClickCountText().get()}};
          }});
  ASSERT_EQ(sheet->hardClickCount, before + 1);
}

}  // namespace
