// The map toolbar on screen: every button laid out where the user can click it, on every
// map and in every language.

#include <QApplication>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "app_fixture.h"
#include "framework/controls.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"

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

}  // namespace
