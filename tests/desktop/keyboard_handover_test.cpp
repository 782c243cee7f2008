// Quick arrows under a window manager that answers the program's requests for the
// keyboard late, as a busy one does: it answers them in the order they were asked, so a
// map shown and left again at once may still be given the keyboard after the next map
// has asked for it. Such a map stays on screen until the manager has answered it (or has
// had half a second to); taken off before, it would be given the keyboard as it goes, and
// the keys typed then would reach no window of the program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/window.h"
#include "quiz_fixture.h"
#include "wait_for.h"

namespace {

// Stands in for the window manager's handling of the keyboard on the test's display,
// which has none: it tells the clients that it takes requests for the keyboard, and
// gives the keyboard to the windows that asked only when told. Everything else (mapping,
// stacking) the server does at once, as without a window manager.
class LateWindowManager {
 public:
  LateWindowManager() {
    connection_ = xcb_connect(nullptr, nullptr);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    activeWindow_ = Atom("_NET_ACTIVE_WINDOW");
    supported_ = Atom("_NET_SUPPORTED");
    // The requests come as messages sent to the root window.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, supported_, XCB_ATOM_ATOM, 32,
                        1, &activeWindow_);
    Sync();
  }
  ~LateWindowManager() {
    xcb_delete_property(connection_, root_, supported_);
    Sync();
    xcb_disconnect(connection_);
  }
  LateWindowManager(const LateWindowManager&) = delete;
  LateWindowManager& operator=(const LateWindowManager&) = delete;

  // The windows that have asked for the keyboard and are not answered yet, oldest first.
  const std::vector<xcb_window_t>& Asked() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE && message->type == activeWindow_)
        asked_.push_back(message->window);
      std::free(event);
    }
    return asked_;
  }

  // Answers the oldest request: its window gets the keyboard where the server can give it
  // (it is on screen).
  void AnswerOne() {
    if (Asked().empty()) return;
    const xcb_window_t window = asked_.front();
    asked_.erase(asked_.begin());
    if (xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT, window,
                                                     XCB_CURRENT_TIME)))
      std::free(error);  // no longer on screen
  }

  bool OnScreen(xcb_window_t window) {
    auto* reply = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
  }

  xcb_window_t Focus() {
    auto* reply = xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const xcb_window_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }
  void Sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t activeWindow_ = 0;
  xcb_atom_t supported_ = 0;
  std::vector<xcb_window_t> asked_;
};

QString TitleOf(xcb_window_t id) {
  for (const auto& w : fw::AllWindows())
    if (w->widget() && w->widget()->internalWinId() == id) return w->Title();
  return {};
}

xcb_window_t IdOf(const QString& title) {
  for (const auto& w : fw::AllWindows())
    if (w->Visible() && w->Title() == title && w->widget())
      return xcb_window_t(w->widget()->winId());
  return 0;
}

void Type(const QStringList& keys) {
  // xdotool runs to its end while the program's event loop waits: the server holds the
  // keys until the program reads them all at once, as a busy one does.
  QProcess::execute("xdotool", QStringList{"key", "--delay", "0"} + keys);
}

// Lets the program finish what it put off while handling what it was sent: events posted
// are handled in order, so once one posted now is handled, so are those before it.
bool HandlePosted() {
  auto handled = std::make_shared<bool>(false);
  QMetaObject::invokeMethod(qApp, [handled] { *handled = true; }, Qt::QueuedConnection);
  return WaitFor([&] { return *handled; });
}

// How long a map put away waits for the manager's answer to its request for the keyboard.
constexpr qint64 kAnswerWaitMs = 500;

// How long the program kept each of its windows on screen, by their titles: from its
// first show to its first hide while watched.
class Stays : public QObject {
 public:
  Stays() {
    clock_.start();
    qApp->installEventFilter(this);
  }
  std::optional<qint64> Of(const QString& title) const {
    const auto shown = shown_.find(title), hidden = hidden_.find(title);
    if (shown == shown_.end() || hidden == hidden_.end()) return std::nullopt;
    return hidden->second - shown->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool show = event->type() == QEvent::Show, hide = event->type() == QEvent::Hide;
    if ((show || hide) && watched->isWidgetType()) {
      const auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow())
        (show ? shown_ : hidden_).try_emplace(widget->windowTitle(), clock_.elapsed());
    }
    return false;
  }

 private:
  QElapsedTimer clock_;
  std::map<QString, qint64> shown_, hidden_;
};

using LateKeyboard = QuizFixture;

TEST_F(LateKeyboard, AMapLeftBeforeTheWindowManagerAnsweredItStaysUntilItHas) {
  OpenMap("PoliticalMapsEurope");
  ASSERT_TRUE(WaitFor([&] { return fw::FrontWindow()->widget()->isActiveWindow(); }));
  LateWindowManager manager;
  // Qt asks the window manager for the keyboard once it has read that there is one.
  ASSERT_TRUE(WaitFor([&] {
    fw::FrontWindow()->widget()->activateWindow();
    return !manager.Asked().empty();
  }));
  while (!manager.Asked().empty()) manager.AnswerOne();

  // Right from Europe: the Middle East asks for the keyboard, and gets it.
  Type({"Right"});
  ASSERT_TRUE(WaitFor([&] { return IdOf("The Middle East") && !manager.Asked().empty(); }));
  const xcb_window_t middleEast = IdOf("The Middle East");
  while (!manager.Asked().empty()) manager.AnswerOne();
  ASSERT_EQ(manager.Focus(), middleEast);

  // Two more read at once with the keyboard's coming: Asia is shown and left again, North
  // America asks after it.
  Stays stays;
  Type({"Right", "Right"});
  ASSERT_TRUE(WaitFor([&] { return IdOf("North America") != 0; }));
  const xcb_window_t northAmerica = IdOf("North America");
  // The program heard that the Middle East has the keyboard before the keys came, and
  // looks at what it may take off once it has handled them.
  ASSERT_TRUE(HandlePosted());
  // Its request reaches the manager through a server as busy as the machine.
  xcb_window_t asia = 0;
  ASSERT_TRUE(WaitFor([&] {
    for (xcb_window_t id : manager.Asked())
      if (TitleOf(id) == "Asia") asia = id;
    return asia != 0;
  })) << "Asia never asked for the keyboard";
  // Asia asked as it came on screen; on a busy machine its half second may run out before
  // the test looks, and then it goes, but no sooner.
  EXPECT_TRUE(manager.OnScreen(asia) || stays.Of("Asia") >= kAnswerWaitMs)
      << "Asia went after " << stays.Of("Asia").value_or(-1)
      << " ms on screen, before the window manager gave it the keyboard";

  // The manager answers, in order; a key typed while Asia has the keyboard counts.
  while (!manager.Asked().empty() && manager.Focus() != asia) manager.AnswerOne();
  Type({"Right"});
  ASSERT_TRUE(WaitFor([&] { return IdOf("Europe") != 0; })) << "the last Right was lost";
  // The manager answers what the program asks until Europe has the keyboard and the maps
  // left have gone (North America once its own half second is up), then whatever the
  // program asked on the way there.
  WaitFor([&] {
    while (!manager.Asked().empty()) manager.AnswerOne();
    return TitleOf(manager.Focus()) == "Europe" && !manager.OnScreen(northAmerica) &&
           !manager.OnScreen(asia);
  });
  ASSERT_TRUE(HandlePosted());
  while (!manager.Asked().empty()) manager.AnswerOne();
  EXPECT_EQ(TitleOf(manager.Focus()), "Europe");
  EXPECT_FALSE(manager.OnScreen(northAmerica));
  EXPECT_FALSE(manager.OnScreen(asia));
}

}  // namespace
