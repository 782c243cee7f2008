#include "framework/x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace fw::x11 {

xcb_connection_t* Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t FocusedWindow() {
  xcb_connection_t* connection = Connection();
  if (!connection) return 0;
  auto* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t focus = reply ? reply->focus : 0;
  free(reply);
  return focus;
}

void SetTransientFor(QWidget& window, const QWidget* owner) {
  QWindow* handle = window.windowHandle();
  QWindow* ownerHandle = owner ? owner->windowHandle() : nullptr;
  if (!handle || handle->transientParent() == ownerHandle) return;
  // Qt writes the hint when it maps the window; a window on screen is told here.
  handle->setTransientParent(ownerHandle);
  xcb_connection_t* connection = Connection();
  if (!connection || !handle->handle()) return;
  const auto id = xcb_window_t(handle->winId());
  if (ownerHandle && ownerHandle->handle()) {
    const auto ownerId = xcb_window_t(ownerHandle->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
  } else {
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  xcb_flush(connection);
}

}  // namespace fw::x11
