#include "input.h"

#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "framework/window.h"
#include "real_input.h"

namespace input {
namespace {

// The text an X keyboard gives a key.
QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const int letter = key - Qt::Key_A;
    if (modifiers & Qt::ControlModifier) return QString(QChar(char16_t(1 + letter)));
    return QString(QChar(char16_t(((modifiers & Qt::ShiftModifier) ? u'A' : u'a') + letter)));
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(char16_t(u'0' + (key - Qt::Key_0))));
  switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return: case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
  }
}

QWindow* OnScreen(fw::Window& window) {
  QWindow* handle = real_input::HandleOf(window);
  if (!handle) throw std::logic_error("input for a window that is not on screen");
  return handle;
}

// Qt takes shortcuts only while one of the application's windows is active. The
// headless platform activates every window it shows, and none once the active one has
// gone: then the window typed into takes the keyboard, as a click on it would.
void TakeKeyboard(QWindow* window) {
  if (QGuiApplication::focusWindow()) return;
  window->requestActivate();
  QCoreApplication::processEvents();
}

}  // namespace

void Type(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* handle = OnScreen(window);
  TakeKeyboard(handle);
  QTest::sendKeyEvent(QTest::Click, handle, key, TextOf(key, modifiers), modifiers);
}

void Press(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  TakeKeyboard(window);
  QTest::sendKeyEvent(QTest::Press, window, key, TextOf(key, modifiers), modifiers);
}

void Release(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Release, window, key, TextOf(key, modifiers), modifiers);
}

void Press(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Press(OnScreen(window), key, modifiers);
}

void Release(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Release(OnScreen(window), key, modifiers);
}

}  // namespace input
