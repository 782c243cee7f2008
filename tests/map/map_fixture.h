#pragma once
// The running program for the map tests: the recording fakes, the application after
// its start-up (the political world map shown), a test engine that records what the
// map side asks of it, a flags window, and a small Japan window built from its own
// layout records over a picture whose key colours the test chooses.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "app/app.h"
#include "framework/controls.h"
#include "framework/testing/fakes.h"
#include "map/moris_the_map.h"
#include "real_input.h"
#include "quiz/flags_window.h"
#include "windows/provincial/provincial_windows.h"
#include "map/wally_the_window.h"
#include "quiz/flags_window.h"
#include "windows/provincial/provincial_windows.h"
#include "quiz/tom_the_test.h"

namespace maptest {

// Records the calls the map side makes into the test engine.
class RecordingTom : public TomTheTest {
 public:
  void EndTest() override {
    ++ended;
    TomTheTest::EndTest();
  }
  void Skip() override { ++skipped; }
  void Clicked(int place) override { clicked.push_back(place); }
  void NotClicked(int place) override { notClicked.push_back(place); }
  int ended = 0;
  int skipped = 0;
  std::vector<int> clicked;
  std::vector<int> notClicked;
};

// A Japan window of nine places (Japan's map window is the plain member of its family):
// place labels along the top, capital labels below them, a hot-spot for place 8 (which
// has no probe point), the question box, the watermark and the toolbar.
class TinyJapan : public JapanWindow {
 public:
  // Where the controls stand (window coordinates), for clicks.
  static QRect PlaceLabel(int i) { return QRect(10 + 110 * i, 10, 100, 20); }
  static QRect CapitalLabel(int i) { return QRect(10 + 110 * i, 40, 100, 20); }
  static QRect HotSpot8() { return QRect(700, 500, 40, 40); }

 protected:
  void Layout() override;
  void CreateControls() override;
};

// The key colours painted on the tiny map's picture around the probe points of places
// 0, 1 and 2; places 3 to 7 get small blocks of colours of their own.
inline const fw::Color kPlaceColour[] = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}};
// The picture: white sea, a black border line, a block per probed place. With `shared`,
// places 0 and 1 are painted in the same colour.
QImage TinyJapanPicture(bool shared = false);

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the resources folder with an empty one of the test's own.
  QString UseOwnResources();
  // Copies a file of the shipped resources into the test's own folder.
  void CopyResource(const QString& name);
  // Puts the tiny Japan window and its picture in place of the real one.
  std::shared_ptr<TinyJapan> InstallTinyJapan(bool sharedColour = false);
  std::shared_ptr<::FlagsWindow> MakeFlagsWindow();

  // A menu command as the user chooses it.
  void Menu(const QString& item) { application->MenuCommand(item); }
  // The window of the current map.
  std::shared_ptr<WallyTheWindow> Current();
  // A click as the user gives it, through the window's QWindow; contextual is the right
  // button.
  void Click(fw::Window& w, QPoint p, bool contextual = false) {
    real_input::Click(w, p, contextual ? Qt::RightButton : Qt::LeftButton);
  }
  MorisTheMap& Moris() { return *application->Moris; }

  fw::test::Fakes fakes;
  std::unique_ptr<App> application;
  std::shared_ptr<RecordingTom> tom;
  QString ownResources;
};

}  // namespace maptest
