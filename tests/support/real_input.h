#pragma once
// The pointer and the keyboard as a user's reach the program: events handed to the
// window's QWindow go through Qt's window-system path (QWindowSystemInterface), so Qt's
// own mouse grab, enter and leave, shortcut map and focus take part. Points are given in
// the window's content coordinates, as the controls' own Left and Top are.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include "framework/control.h"
#include "framework/window.h"

namespace real_input {

inline QWindow* HandleOf(fw::Window& w) {
  QMainWindow* widget = w.widget();
  return widget ? widget->windowHandle() : nullptr;
}

// A point of the window's content in its QWindow's coordinates.
inline QPoint OnWindow(fw::Window& w, QPoint content) {
  QMainWindow* widget = w.widget();
  return widget->centralWidget()->mapTo(widget, content);
}

inline QPoint Centre(const fw::Control& c) {
  return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2};
}

inline void Move(fw::Window& w, QPoint p) { QTest::mouseMove(HandleOf(w), OnWindow(w, p)); }
inline void Press(fw::Window& w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(HandleOf(w), button, {}, OnWindow(w, p));
}
inline void Release(fw::Window& w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseRelease(HandleOf(w), button, {}, OnWindow(w, p));
}
// Points at p first, as a hand does before it clicks.
inline void Click(fw::Window& w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
  Move(w, p);
  QTest::mouseClick(HandleOf(w), button, {}, OnWindow(w, p));
}

// Makes the window the active one, as a click on its title bar would, so that its
// shortcuts and keys reach it.
inline bool Activate(fw::Window& w) {
  QMainWindow* widget = w.widget();
  if (!widget) return false;
  widget->activateWindow();
  return QTest::qWaitForWindowActive(widget->windowHandle(), 20000);
}

inline void Key(fw::Window& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(HandleOf(w), key, modifiers);
}

// The window manager's close request, as a click on the window's close box sends it:
// the close event Qt's window-system layer hands to the QWindow.
inline void CloseBox(fw::Window& w) {
  QCloseEvent event;
  QCoreApplication::sendEvent(HandleOf(w), &event);
}

}  // namespace real_input
