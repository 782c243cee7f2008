#pragma once
// Everything that waits on a person or on the machine sits behind one of these small
// interfaces. The program runs on the Qt implementations (qt_services.cpp); tests
// install the recording fakes of framework/testing/fakes.h, which never block.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtCore/qnamespace.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/color.h"

namespace fw {

class Window;
class Picture;
class Sound;

enum class DialogIcon { None, Note, Caution, Stop };

// Which button closed a message dialog. A dialog closed by the window manager instead of
// a button counts as its cancel.
enum class DialogButton { Action, Alternate, Cancel };

struct MessageDialogSpec {
  DialogIcon icon = DialogIcon::Note;
  QString message;
  QString explanation;
  QString actionCaption = "OK";
  QString alternateCaption;  // empty: no alternate button
  QString cancelCaption;     // empty: no cancel button
};

// A format offered by a save dialog: what the user reads and the file suffix it stands for.
struct FileFormat {
  QString name;
  QString suffix;
};

struct SaveResult {
  QString path;
  int format = 0;  // index into the formats offered
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A plain message box with one OK button.
  virtual void MessageBox(const QString& text) = 0;
  virtual DialogButton ShowMessageDialog(const MessageDialogSpec& spec) = 0;
  // A save-file dialog; nothing when the user cancels.
  virtual std::optional<SaveResult> SaveFile(const QString& title, const QString& defaultName,
                                             const std::vector<FileFormat>& formats) = 0;
  // A contextual pop-up menu at a screen position; the chosen item's index, or nothing.
  virtual std::optional<int> PopupMenu(const QStringList& items, QPoint screenPos) = 0;
  // Shows a window modally (a sheet over its parent, or a modal dialog) and returns when
  // it is hidden or closed. The fake returns at once; the test then drives the window.
  virtual void RunModal(Window& window) = 0;
};

class Speech {
 public:
  virtual ~Speech() = default;
  // Speaks a text. With interrupt, what is being spoken stops first; without it the
  // text waits for what is being spoken to finish.
  virtual void Speak(const QString& text, bool interrupt) = 0;
  virtual void SetLanguage(const QString& bcp47) = 0;
  // Opens the speech engine ahead of the first text, without waiting for it, so that the
  // first text is heard at once.
  virtual void OpenAhead() = 0;
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Plays a decoded sound at a volume from 0 to 100; never blocks, does nothing when the
  // machine has no audio output.
  virtual void Play(const Sound& sound, int volume) = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a URL (web page, mail link, local document) with the user's default handler,
  // and tells `done`, on the event loop, whether it was handed over: false when the
  // desktop has no handler, or its opener says it found none or could not start it.
  // The answer may come later, once the opener has ended.
  virtual void OpenUrl(const QUrl& url, std::function<void(bool opened)> done) = 0;
};

// The main screen: the monitor the desktop names its primary one.
class Screen {
 public:
  virtual ~Screen() = default;
  // Its top-left corner on the desktop: (0, 0) unless another monitor stands to its left
  // or above it, as a projector set as the primary monitor beside a laptop's.
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The part of it that windows may take, on the desktop: the whole screen less the
  // panels and taskbars a window manager keeps clear of them; with no window manager, the
  // whole screen.
  virtual QRect AvailableArea() const = 0;
  // Bits per pixel; a true-colour screen reports 32.
  virtual int Depth() const = 0;
  // Where a window of this width or height stands centred on the screen, on the desktop.
  int CentredLeft(int width) const;
  int CentredTop(int height) const;
};

class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual QPoint ScreenPosition() const = 0;
};

// Mac virtual key codes, the numbers the program asks about.
namespace keycode {
inline constexpr int Left = 123;
inline constexpr int Right = 124;
inline constexpr int Down = 125;
inline constexpr int Up = 126;
inline constexpr int Space = 49;
inline constexpr int Return = 36;
inline constexpr int Escape = 53;
inline constexpr int Z = 6;
}  // namespace keycode

// The Mac virtual key code of a Qt key: the letters, the main-row and keypad digits
// (the keypad's come with Qt::KeypadModifier), the arrows, Space, Return, Enter, Tab,
// Delete and Escape; -1 for any other key. A Mac key code names a place on the
// keyboard, whatever the layout types there: a main-row digit key that types no digit
// (French & é " ' ( - è _ ç à) is known by its X key code, where there is one.
int MacKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xKeyCode = 0);

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool IsKeyDown(int virtualKeyCode) const = 0;
  // The Command key; Control on this platform.
  virtual bool CommandDown() const = 0;
};

// One-shot and repeating timers. The Qt clock runs on the event loop; the fake clock
// fires only when a test advances it.
class Clock {
 public:
  virtual ~Clock() = default;
  using TimerId = int;
  virtual TimerId Start(int periodMs, bool repeat, std::function<void()> fire) = 0;
  virtual void Stop(TimerId id) = 0;
  virtual qint64 NowMs() const = 0;
  // The interval within which two clicks make a double click.
  virtual int DoubleClickMs() const = 0;
};

class Folders {
 public:
  virtual ~Folders() = default;
  // The user's preferences folder, by the bytes the system names it with (its name need
  // not be UTF-8 text; see save_file.h); created when missing.
  virtual QByteArray Preferences() const = 0;
  // The folder the program's pictures and sounds ship in.
  virtual QString Resources() const = 0;
};

struct Services {
  std::shared_ptr<Dialogs> dialogs;
  std::shared_ptr<Speech> speech;
  std::shared_ptr<AudioOut> audio;
  std::shared_ptr<Desktop> desktop;
  std::shared_ptr<Screen> screen;
  std::shared_ptr<Pointer> pointer;
  std::shared_ptr<Keyboard> keyboard;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Folders> folders;
};

// The services in use. Throws NilObjectError for a service that is not installed.
Services& services();
Dialogs& dialogs();
Speech& speech();
AudioOut& audio();
Desktop& desktop();
Screen& screen();
Pointer& pointer();
Keyboard& keyboard();
Clock& clock();
Folders& folders();

// The dialogs of the real desktop, Qt's own (needs a QApplication).
std::shared_ptr<Dialogs> MakeQtDialogs();

// The opener of the real desktop: xdg-open, whose exit status says whether it opened
// the URL, else whatever Qt finds (needs a QApplication).
std::shared_ptr<Desktop> MakeQtDesktop();

// The preferences folder of the real desktop: $XDG_CONFIG_HOME, or ~/.config, byte for
// byte as the environment names it.
QByteArray DesktopPreferencesFolder();

// The folders of the real desktop: the preferences folder above, which Qt's save dialog
// keeps its QtProject.conf in too, and the resources beside the program.
std::shared_ptr<Folders> MakeQtFolders();

// Reads the home and configuration folders as the shell and the XDG rules do, before Qt
// or anything else looks them up: without $HOME, the home folder is the account's; a
// relative $XDG_CONFIG_HOME is no setting at all. Call first thing in main().
void SettleFolderEnvironment();

// The keyboard of the real desktop: which keys are down, followed from the key events
// that reach the application (needs a QApplication).
std::shared_ptr<Keyboard> MakeQtKeyboard();

// Installs the services of the real desktop (needs a QApplication).
void InstallQtServices();
void InstallServices(Services s);

}  // namespace fw
