// A window manager of the scenarios' own, as small as one can be: it takes over the
// mapping and stacking of the top-level windows, and before it grants each request it
// writes down what the window asked for and what it was at that moment, as a real
// manager would read it then. One line a request, in the file given:
//
//   map <id> WM_NAME="..." _NET_WM_NAME="..." owner=<id>   (owner: the window that
//        WM_TRANSIENT_FOR points at, or none)
//   raise <id> "<name>"      a window asked to be stacked above others
//   unmap <id> "<name>"      a window left the screen
//
// The first line is "ready", once it manages the screen. It draws no frames and moves no
// keyboard: the program gives itself the keyboard as it does without a window manager.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

xcb_connection_t* connection;

// The bytes of a window's property, whatever its type; empty when it has none.
std::string Property(xcb_window_t window, xcb_atom_t property) {
  auto* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
      nullptr);
  std::string value;
  if (reply && reply->format == 8)
    value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                 size_t(xcb_get_property_value_length(reply)));
  std::free(reply);
  return value;
}

xcb_window_t Owner(xcb_window_t window) {
  auto* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  xcb_window_t owner = 0;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    owner = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return owner;
}

xcb_atom_t netName;

// The name a manager shows: _NET_WM_NAME, else WM_NAME.
std::string Name(xcb_window_t window) {
  std::string name = Property(window, netName);
  return name.empty() ? Property(window, XCB_ATOM_WM_NAME) : name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LOG\n", argv[0]);
    return 2;
  }
  FILE* log = std::fopen(argv[1], "w");
  if (!log) return 1;
  int screenNumber = 0;
  connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) return 1;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_generic_error_t* error = xcb_request_check(
          connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
    std::fprintf(stderr, "another window manager runs\n");
    std::free(error);
    return 1;
  }
  const char kNetName[] = "_NET_WM_NAME";
  auto* named = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kNetName - 1, kNetName), nullptr);
  netName = named ? named->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(named);
  std::fprintf(log, "ready\n");
  std::fflush(log);
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    switch (event->response_type & ~0x80) {
      case XCB_MAP_REQUEST: {
        const xcb_window_t window = reinterpret_cast<xcb_map_request_event_t*>(event)->window;
        const xcb_window_t owner = Owner(window);
        char ownerId[16] = "none";
        if (owner) std::snprintf(ownerId, sizeof ownerId, "0x%x", owner);
        std::fprintf(log, "map 0x%x WM_NAME=\"%s\" _NET_WM_NAME=\"%s\" owner=%s\n", window,
                     Property(window, XCB_ATOM_WM_NAME).c_str(), Property(window, netName).c_str(),
                     ownerId);
        xcb_map_window(connection, window);
        break;
      }
      case XCB_CONFIGURE_REQUEST: {
        const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
        // Granted as asked, field by field in the order of the mask's bits.
        uint32_t values[7];
        int n = 0;
        const uint16_t asked = request->value_mask;
        if (asked & XCB_CONFIG_WINDOW_X) values[n++] = uint32_t(request->x);
        if (asked & XCB_CONFIG_WINDOW_Y) values[n++] = uint32_t(request->y);
        if (asked & XCB_CONFIG_WINDOW_WIDTH) values[n++] = request->width;
        if (asked & XCB_CONFIG_WINDOW_HEIGHT) values[n++] = request->height;
        if (asked & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[n++] = request->border_width;
        if (asked & XCB_CONFIG_WINDOW_SIBLING) values[n++] = request->sibling;
        if (asked & XCB_CONFIG_WINDOW_STACK_MODE) values[n++] = request->stack_mode;
        if ((asked & XCB_CONFIG_WINDOW_STACK_MODE) && request->stack_mode == XCB_STACK_MODE_ABOVE)
          std::fprintf(log, "raise 0x%x \"%s\"\n", request->window, Name(request->window).c_str());
        xcb_configure_window(connection, request->window, asked, values);
        break;
      }
      case XCB_UNMAP_NOTIFY: {
        const auto* notice = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        // Heard once from the window and once, sent by its client, as a withdrawal.
        if (notice->event == root && !(event->response_type & 0x80))
          std::fprintf(log, "unmap 0x%x \"%s\"\n", notice->window, Name(notice->window).c_str());
        break;
      }
      default: break;
    }
    std::fflush(log);
    std::free(event);
    xcb_flush(connection);
  }
  return 0;
}
