// The map toolbar on screen: every button laid out where the user can click it, on every
// map and in every language.

#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app_fixture.h"
#include "framework/controls.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"

namespace {

using MapToolbar = AppFixture;

// Brings a map up as the Window menu does.
void OpenMap(App& a, const MapInfo& m) {
  a.Moris->HideOtherMaps();
  a.Moris->Flag(m.id) = true;
  a.PhysicalView = m.IsPhysical();
  a.Moris->GoInto(false);
}

// What keeps a button from the user: empty when it stands whole inside the toolbar, not
// behind the toolbar's extension button, with its caption drawn whole inside it.
QString WhyNotReachable(QToolBar& bar, const fw::ToolItem& item) {
  auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(item.action()));
  if (!button) return "no button";
  if (!button->isVisibleTo(&bar)) return "behind the extension button";
  if (!bar.rect().contains(button->geometry())) return "outside the toolbar";
  const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  const int caption = button->fontMetrics().horizontalAdvance(button->text());
  if (caption > button->width() - 2 * frame) return "caption cut";
  return {};
}

// The test button reads Start Test, End Test while a test runs and Start Custom Test
// while the Custom Test window is open: each must fit, and none may change the height of
// the toolbar, which would move the map under the pointer.
TEST_F(MapToolbar, EveryButtonIsReachableOnEveryMapInEveryLanguage) {
  ThePreferences::likeToolbar = true;
  Start();
  auto& a = *application;
  const char* states[] = {"Start Test", "End Test", "Start Custom Test"};
  for (int language = 0; language < 12; ++language) {
    a.Lucy->CheckLanguage(language);
    const QString captions[] = {TheConstants::constants[10], TheConstants::constants[104],
                                QStringLiteral("Start Custom Test")};
    for (const MapInfo& m : maps::All()) {
      OpenMap(a, m);
      auto window = maps::Window(m.id);
      auto* bar = qobject_cast<QToolBar*>(window->MainToolbar1()->widget());
      ASSERT_TRUE(bar && bar->isVisible()) << m.window;
      const int height = window->OuterHeight();
      for (int state = 0; state < 3; ++state) {
        window->testButton->SetCaption(captions[state]);
        QApplication::processEvents();
        const std::string where = std::string(m.window) + " (" + std::to_string(window->Width()) +
                                  " px) in language " + std::to_string(language) +
                                  ", the test button reading " + states[state];
        EXPECT_EQ(window->OuterHeight(), height) << where;
        for (const auto& item : window->MainToolbar1()->Items()) {
          if (item->style() != fw::ToolItem::Style::PushButton) continue;
          const QString why = WhyNotReachable(*bar, *item);
          EXPECT_TRUE(why.isEmpty()) << where << ": " << item->Caption().toStdString() << " "
                                     << why.toStdString();
        }
      }
      window->testButton->SetCaption(captions[0]);
    }
  }
}

// A click of the user's on a toolbar button, through the window system: the press and
// the release at a point of the button. A second press within the double-click time
// after the last click makes a double click of the two, as a quick hand does.
class Clicks {
 public:
  Clicks(WallyTheWindow& window, QToolBar& bar) : window_(window), bar_(bar) {}

  QToolButton* Button(const fw::ToolItem& item) const {
    return qobject_cast<QToolButton*>(bar_.widgetForAction(item.action()));
  }
  // A point of the toolbar in its window's coordinates.
  QPoint OnWindow(QPoint inBar) const { return bar_.mapTo(window_.widget(), inBar); }

  void Click(QPoint inBar, bool secondOfADoubleClick) {
    QWindow* handle = window_.widget()->windowHandle();
    if (secondOfADoubleClick) QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(handle, Qt::LeftButton, {}, OnWindow(inBar), secondOfADoubleClick ? 100 : -1);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, OnWindow(inBar));
    QApplication::processEvents();
  }

 private:
  WallyTheWindow& window_;
  QToolBar& bar_;
};

}  // namespace

// A double click on one button is two clicks on it: Flags shows the flag and puts it away.
// Customize Test double-clicked: the first click opens the Custom Test window and makes
// Start Test, just left of it, read Start Custom Test, wider, so that it comes under the
// pointer. The second click of the pair pushes nothing there: the test sheet stays shut.
TEST_F(MapToolbar, TheSecondClickOfADoubleClickPushesOnlyTheButtonItBeganOn) {
  ThePreferences::likeToolbar = true;
  Start();
  auto& a = *application;
  OpenMap(a, maps::Info(MapId::Europe));
  auto window = maps::Window(MapId::Europe);
  auto* bar = qobject_cast<QToolBar*>(window->MainToolbar1()->widget());
  ASSERT_TRUE(bar && bar->isVisible());
  Clicks clicks(*window, *bar);
  QToolButton* flags = clicks.Button(*window->flagButton);
  ASSERT_TRUE(flags);
  const QPoint onFlags = flags->geometry().center();
  clicks.Click(onFlags, false);
  ASSERT_TRUE(ThePreferences::LikeFlags);
  clicks.Click(onFlags, true);
  EXPECT_FALSE(ThePreferences::LikeFlags) << "the second click on Flags was lost";

  QToolButton* customise = clicks.Button(*window->PrefsButton);
  QToolButton* test = clicks.Button(*window->testButton);
  ASSERT_TRUE(customise && test);
  // Near the left edge of Customize Test, where Start Custom Test will reach.
  const QRect before = customise->geometry();
  const QPoint spot(before.left() + 4, before.center().y());

  clicks.Click(spot, false);
  ASSERT_TRUE(a.customiseVisible);
  ASSERT_EQ(window->testButton->Caption(), "Start Custom Test");
  ASSERT_TRUE(test->geometry().contains(spot)) << "Start Custom Test did not come under the pointer";
  clicks.Click(spot, true);
  EXPECT_FALSE(::Test::Instance()->Visible()) << "the second click pushed Start Custom Test";
  EXPECT_FALSE(a.Tom->IsTesting);
  EXPECT_TRUE(a.customiseVisible);
}
