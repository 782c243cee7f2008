#pragma once
// Keys as a user types them, beside the pointer of real_input.h: they go to the window's
// QWindow through Qt's window-system path (QTest) with the text an X keyboard gives them,
// so the shortcut map, focus, the key mapping and the key state that the program asks
// about all take part.

#include <QString>
#include <QtCore/qnamespace.h>

class QWindow;

namespace fw {
class Window;
}

namespace input {

// A key typed into a window, with the text an X keyboard gives it: Control with a letter
// types a control character (Ctrl+A gives 1); keypad keys carry Qt::KeypadModifier.
void Type(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed and held, and its release.
void Press(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same on any window, a window of Qt's own included.
void Press(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace input
