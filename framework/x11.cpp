#include "framework/x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw::x11 {

xcb_connection_t* Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
  static xcb_connection_t* askedOf = nullptr;
  static std::map<std::string, xcb_atom_t, std::less<>> atoms;
  if (askedOf != connection) {
    atoms.clear();
    askedOf = connection;
  }
  if (const auto known = atoms.find(std::string_view(name)); known != atoms.end())
    return known->second;
  auto* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(reply);
  atoms.emplace(name, atom);
  return atom;
}

namespace {

// Hands each event of one kind from the server to `heard` before Qt handles it as ever,
// for as long as the application lasts.
void Watch(uint8_t kind, std::function<void(const xcb_generic_event_t&)> heard) {
  class Filter : public QAbstractNativeEventFilter {
   public:
    Filter(uint8_t kind, std::function<void(const xcb_generic_event_t&)> heard)
        : kind_(kind), heard_(std::move(heard)) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
      if (type != "xcb_generic_event_t") return false;
      const auto* event = static_cast<const xcb_generic_event_t*>(message);
      if ((event->response_type & ~0x80) == kind_) heard_(*event);
      return false;
    }

   private:
    uint8_t kind_;
    std::function<void(const xcb_generic_event_t&)> heard_;
  };
  auto* filter = new Filter(kind, std::move(heard));
  qApp->installNativeEventFilter(filter);
  QObject::connect(qApp, &QObject::destroyed, [filter] { delete filter; });
}

// Withdraws a window as the conventions between X clients ask: unmapped, and the window
// manager told so by an UnmapNotify sent to the root window, which it hears even for a
// window that never came on screen.
void Withdraw(xcb_connection_t* connection, xcb_window_t id) {
  xcb_unmap_window(connection, id);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen) {
    xcb_unmap_notify_event_t notice{};
    notice.response_type = XCB_UNMAP_NOTIFY;
    notice.event = screen->root;
    notice.window = id;
    notice.from_configure = 0;
    char event[32] = {};
    static_assert(sizeof notice <= sizeof event);
    std::memcpy(event, &notice, sizeof notice);
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, event);
  }
  xcb_flush(connection);
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  const auto id = xcb_window_t(window.internalWinId());
  if (!connection || !id) return std::nullopt;
  const xcb_atom_t extents = AtomNamed(connection, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  auto* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<QMargins> frame;
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_CARDINAL &&
      xcb_get_property_value_length(reply) == 4 * sizeof(uint32_t)) {
    // Left, right, top, bottom.
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
  }
  free(reply);
  return frame;
}

void OnFrameExtents(std::function<void(xcb_window_t)> told) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const xcb_atom_t extents = AtomNamed(connection, "_NET_FRAME_EXTENTS");
  Watch(XCB_PROPERTY_NOTIFY, [extents, told = std::move(told)](const xcb_generic_event_t& event) {
    const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (notify.atom == extents && notify.state == XCB_PROPERTY_NEW_VALUE) told(notify.window);
  });
}

void OnFocusIn(std::function<void(xcb_window_t)> focused) {
  if (!Connection()) return;
  Watch(XCB_FOCUS_IN, [focused = std::move(focused)](const xcb_generic_event_t& event) {
    const auto& focusIn = reinterpret_cast<const xcb_focus_in_event_t&>(event);
    // Not the keyboard's coming back to a window at the end of a grab.
    if (focusIn.mode != XCB_NOTIFY_MODE_UNGRAB) focused(focusIn.event);
  });
}

void KeepPutAwayWindowsOff() {
  static const QCoreApplication* watching = nullptr;
  if (watching == qApp || !Connection()) return;
  watching = qApp;
  Watch(XCB_MAP_NOTIFY, [](const xcb_generic_event_t& event) {
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    if (map.event != map.window) return;  // a notice about a child window
    const QWidget* widget = QWidget::find(WId(map.window));
    if (widget && widget->isWindow() && !widget->isVisible()) Withdraw(Connection(), map.window);
  });
}

xcb_window_t FocusedWindow() {
  xcb_connection_t* connection = Connection();
  if (!connection) return 0;
  auto* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t focus = reply ? reply->focus : 0;
  free(reply);
  return focus;
}

void KeepOffTaskbar(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = xcb_window_t(window.winId());
  const xcb_atom_t state = AtomNamed(connection, "_NET_WM_STATE");
  const xcb_atom_t skip = AtomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  // Added to the states the window has: Qt adds its own to them as it maps the window.
  std::vector<xcb_atom_t> states;
  auto* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    states.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
  }
  free(reply);
  if (std::find(states.begin(), states.end(), skip) != states.end()) return;
  states.push_back(skip);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      uint32_t(states.size()), states.data());
  xcb_flush(connection);
}

namespace {

xcb_window_t RootOf(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The window a top-level window stands in among the root's children: the frame a window
// manager put it in, or the window itself; none when the server knows no such window.
xcb_window_t FrameOf(xcb_connection_t* connection, xcb_window_t window) {
  while (window) {
    auto* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    const xcb_window_t parent = tree->parent;
    const bool top = parent == tree->root;
    free(tree);
    if (top) return window;
    window = parent;
  }
  return XCB_WINDOW_NONE;
}

// The root's children, bottom to top: each window on screen, in its frame.
std::vector<xcb_window_t> Stacking(xcb_connection_t* connection) {
  auto* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, RootOf(connection)), nullptr);
  std::vector<xcb_window_t> children;
  if (tree) {
    const xcb_window_t* first = xcb_query_tree_children(tree);
    children.assign(first, first + xcb_query_tree_children_length(tree));
  }
  free(tree);
  return children;
}

}  // namespace

bool WindowManagerRuns() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  auto* reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, RootOf(connection),
                       AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  const bool runs = reply && xcb_get_property_value_length(reply) > 0;
  free(reply);
  return runs;
}

void RaiseOver(QWidget& window, const std::vector<const QWidget*>& others) {
  xcb_connection_t* connection = Connection();
  if (!connection || !WindowManagerRuns()) {
    window.raise();
    return;
  }
  const std::vector<xcb_window_t> stacking = Stacking(connection);
  // Where a window stands among them; below them all when the server has it nowhere.
  auto height = [&](const QWidget& w) -> std::ptrdiff_t {
    const xcb_window_t frame = FrameOf(connection, xcb_window_t(w.internalWinId()));
    const auto at = std::find(stacking.begin(), stacking.end(), frame);
    return at == stacking.end() ? -1 : at - stacking.begin();
  };
  std::ptrdiff_t top = height(window);
  const QWidget* over = nullptr;
  for (const QWidget* other : others) {
    if (!other || other == &window || !other->isVisible() || !other->internalWinId()) continue;
    if (const std::ptrdiff_t h = height(*other); h > top) {
      top = h;
      over = other;
    }
  }
  if (!over) return;
  // A window in a frame is no sibling of another one: the server refuses to stack it
  // beside one. It asks as the conventions between X clients have it, with the request
  // the server would have handed the window manager, sent to the root window.
  xcb_configure_request_event_t request{};
  request.response_type = XCB_CONFIGURE_REQUEST;
  request.parent = RootOf(connection);
  request.window = xcb_window_t(window.winId());
  request.sibling = xcb_window_t(over->internalWinId());
  request.stack_mode = XCB_STACK_MODE_ABOVE;
  request.value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
  xcb_send_event(connection, 0, RootOf(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
}

namespace {
// Writes the owner the window manager reads for a window (none: 0) and sends it at once.
void WriteTransientFor(xcb_connection_t* connection, xcb_window_t id, xcb_window_t ownerId) {
  if (ownerId)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
  else
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
  xcb_flush(connection);
}
}  // namespace

void SetTransientFor(QWidget& window, const QWidget* owner) {
  QWindow* handle = window.windowHandle();
  QWindow* ownerHandle = owner ? owner->windowHandle() : nullptr;
  if (!handle || handle->transientParent() == ownerHandle) return;
  // Qt writes the hint when it maps the window; a window on screen is told here.
  handle->setTransientParent(ownerHandle);
  xcb_connection_t* connection = Connection();
  if (!connection || !handle->handle()) return;
  WriteTransientFor(connection, xcb_window_t(handle->winId()),
                    ownerHandle && ownerHandle->handle() ? xcb_window_t(ownerHandle->winId()) : 0);
}

void AnnounceOwner(QWidget& window, QWidget& owner) {
  xcb_connection_t* connection = Connection();
  QWindow* handle = window.windowHandle();
  if (!connection || !handle || !handle->handle()) return;
  WriteTransientFor(connection, xcb_window_t(handle->winId()), xcb_window_t(owner.winId()));
}

}  // namespace fw::x11
