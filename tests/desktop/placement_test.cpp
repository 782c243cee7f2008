// Where the map windows stand on a real X display under a window manager, which frames
// them: every map's bottom edge on the screen, also after a switch to Japanese, whose
// toolbar captions are taller, for the maps already placed in English.

#include <QMainWindow>
#include <QRect>
#include <utility>

#include "app/menubar1.h"
#include "language/lucy_the_languages.h"
#include "framework/menu.h"
#include "framework/x11.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "prefs/preferences_window.h"
#include "quiz_fixture.h"
#include "wait_for.h"

namespace {

xcb_connection_t* X() { return fw::x11::Connection(); }

bool WindowManagerRuns() {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(X())).data;
  const auto atom = xcb_intern_atom_reply(
      X(), xcb_intern_atom(X(), 0, 24, "_NET_SUPPORTING_WM_CHECK"), nullptr);
  if (!atom) return false;
  auto* reply = xcb_get_property_reply(
      X(), xcb_get_property(X(), 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  free(atom);
  const bool runs = reply && xcb_get_property_value_length(reply) > 0;
  free(reply);
  return runs;
}

// The window on the screen with the frame the window manager put round it, as the X
// server has it; empty while it is not on screen in a frame.
QRect Framed(const QWidget& w) {
  xcb_window_t window = xcb_window_t(w.winId());
  auto* attributes =
      xcb_get_window_attributes_reply(X(), xcb_get_window_attributes(X(), window), nullptr);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  free(attributes);
  if (!viewable) return {};
  // The frame is the window's ancestor just below the root.
  for (int depth = 0;; ++depth) {
    auto* tree = xcb_query_tree_reply(X(), xcb_query_tree(X(), window), nullptr);
    if (!tree) return {};
    const xcb_window_t parent = tree->parent, root = tree->root;
    free(tree);
    if (parent == root) {
      if (depth == 0) return {};  // not framed
      break;
    }
    window = parent;
  }
  auto* g = xcb_get_geometry_reply(X(), xcb_get_geometry(X(), window), nullptr);
  if (!g) return {};
  const QRect framed(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  free(g);
  return framed;
}

using UnderAWindowManager = QuizFixture;

TEST_F(UnderAWindowManager, EveryMapKeepsItsBottomEdgeOnTheScreenAfterASwitchToJapanese) {
  if (!WindowManagerRuns()) GTEST_SKIP() << "no window manager runs on this display";
  // Every map item of the Window menu, then the two world maps.
  std::vector<QString> items;
  for (const char* submenu : {"WindowPoliticalMaps", "WindowPhysicalMaps", "WindowProvincialMaps"})
    for (const auto& item : MenuItemNamed(submenu).Children()) items.push_back(item->Name());
  ASSERT_EQ(items.size(), 29u);
  auto visitEveryMap = [&](const char* language) {
    std::vector<QString> seen;
    auto check = [&] {
      auto& w = map();
      QRect framed;
      ASSERT_TRUE(WaitFor([&] { return !(framed = Framed(*w.widget())).isEmpty(); }))
          << w.ClassName().toStdString() << " is never framed";
      // Settled where the program put it: the same twice in a row.
      QRect last;
      WaitFor([&] {
        framed = Framed(*w.widget());
        return std::exchange(last, framed) == framed;
      });
      EXPECT_LE(framed.bottom(), 899) << w.ClassName().toStdString() << " in " << language;
      EXPECT_GE(framed.top(), 0) << w.ClassName().toStdString() << " in " << language;
      seen.push_back(w.ClassName());
    };
    for (const QString& item : items) {
      OpenMap(item);
      ASSERT_NO_FATAL_FAILURE(check());
    }
    application->ToolbarClicked("Back to World");
    check();
    OpenMap("ViewSwitchtoPhysicalMaps");
    check();
    EXPECT_EQ(seen.size(), 31u);
  };
  ASSERT_NO_FATAL_FAILURE(visitEveryMap("English"));
  OpenMap("ApplePerferences");
  auto prefs = PreferencesWindow::Instance();
  prefs->LanguageButton(4)->Click();
  ASSERT_TRUE(application->Lucy->LanguageJapanese);
  prefs->Close();
  visitEveryMap("Japanese");
}

}  // namespace
