// The services of the real desktop, on Qt.

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTimer>

#include <optional>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "framework/dispatch.h"
#include "framework/save_file.h"
#include "framework/services.h"
#include "framework/speech.h"
#include "framework/sound.h"
#include "framework/window.h"
#include "framework/window_widget.h"
#include "framework/x11.h"

namespace fw {
namespace {

// --- Dialogs ---

// Space is the skip key, typed by habit as a test ends: it pushes none of a message's
// buttons (Return, Enter and Escape do), or the end-of-test dialog would go unread. Nor
// does a Return, Enter or Escape held down: its repeats answer nothing, and a key held
// from before the message came up answers it only when pressed again (Return held on the
// last end-of-test dialog of a full world test put the message that the test was
// complete, which comes up at once, away before it could be read). The X server repeats
// a held key as a release and a press at the same moment, which Qt does not always mark
// as a repeat when the press comes in a little after the release.
class ButtonKeys : public QObject {
 public:
  explicit ButtonKeys(QMessageBox& box) : QObject(&box) {
    box.installEventFilter(this);
    for (QAbstractButton* button : box.buttons()) button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space) return true;
    const bool answers = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         key->key() == Qt::Key_Escape;
    if (!answers) return false;
    if (type == QEvent::KeyRelease) {
      released_ = {key->key(), key->timestamp()};
      return false;
    }
    const bool repeat = key->isAutoRepeat() ||
                        (released_ && released_->first == key->key() &&
                         released_->second == key->timestamp());
    return repeat;
  }

 private:
  std::optional<std::pair<int, quint64>> released_;
};

class QtDialogs : public Dialogs {
 public:
  void MessageBox(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, ParentWidget());
    new ButtonKeys(box);
    box.exec();
    GiveKeyboardBack();
  }

  DialogButton ShowMessageDialog(const MessageDialogSpec& spec) override {
    QMessageBox box(ParentWidget());
    box.setWindowTitle(QCoreApplication::applicationName());
    switch (spec.icon) {
      case DialogIcon::Note: box.setIcon(QMessageBox::Information); break;
      case DialogIcon::Caution: box.setIcon(QMessageBox::Warning); break;
      case DialogIcon::Stop: box.setIcon(QMessageBox::Critical); break;
      case DialogIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setText(spec.message);
    box.setInformativeText(spec.explanation);
    QPushButton* action = box.addButton(spec.actionCaption, QMessageBox::AcceptRole);
    QPushButton* alternate =
        spec.alternateCaption.isEmpty() ? nullptr
                                        : box.addButton(spec.alternateCaption, QMessageBox::DestructiveRole);
    QPushButton* cancel =
        spec.cancelCaption.isEmpty() ? nullptr : box.addButton(spec.cancelCaption, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    if (cancel) box.setEscapeButton(cancel);
    new ButtonKeys(box);
    box.exec();
    GiveKeyboardBack();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == action) return DialogButton::Action;
    if (clicked && clicked == alternate) return DialogButton::Alternate;
    // Cancel, or closed by the window manager.
    return DialogButton::Cancel;
  }

  std::optional<SaveResult> SaveFile(const QString& title, const QString& defaultName,
                                     const std::vector<FileFormat>& formats) override {
    QStringList filters;
    for (const auto& f : formats) filters << QStringLiteral("%1 (*.%2)").arg(f.name, f.suffix);
    // The documents folder, else the home folder: given a folder that is not there, Qt's
    // dialog opens in the working folder, and where that is gone too, on no folder with
    // the name left empty.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString start = QDir(folder).filePath(defaultName);
    QFileDialog dialog(ParentWidget(), title, start, filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop: the one a platform theme brings (GTK's under
    // GNOME) asks before replacing the name as typed, and Qt adds the suffix after it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A name typed without a suffix gets the chosen format's in the dialog, before it asks
    // whether to replace a file of that name: added afterwards, it replaced one unasked.
    auto suffixOf = [&](const QString& filter) {
      const qsizetype i = filters.indexOf(filter);
      return i < 0 ? QString() : formats[size_t(i)].suffix;
    };
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    GiveKeyboardBack();
    const QString path = accepted ? dialog.selectedFiles().value(0) : QString();
    if (path.isEmpty()) return std::nullopt;
    SaveResult r{path, std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())))};
    return r;
  }

  std::optional<int> PopupMenu(const QStringList& items, QPoint screenPos) override {
    QMenu menu;
    QList<QAction*> actions;
    for (const QString& item : items) {
      if (item == "-") {
        actions << menu.addSeparator();
      } else {
        actions << menu.addAction(item);
      }
    }
    QAction* chosen = menu.exec(screenPos);
    if (!chosen) return std::nullopt;
    return int(actions.indexOf(chosen));
  }

  void RunModal(Window& window) override {
    auto* w = qobject_cast<WindowWidget*>(window.widget());
    if (!w || !w->isVisible()) return;
    QEventLoop loop;
    QPointer<WindowWidget> guard(w);
    QObject::connect(w, &WindowWidget::hiddenOrClosed, &loop, &QEventLoop::quit);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
  }

 private:
  static QWidget* ParentWidget() {
    if (auto front = FrontWindow()) return front->widget();
    return QApplication::activeWindow();
  }
};

// --- Desktop, screen, pointer ---

class QtDesktop : public Desktop {
 public:
  void OpenUrl(const QUrl& url, std::function<void(bool)> done) override {
    // xdg-open tells in its exit status whether it found a program for the URL and
    // started it (3: no method available); Qt's own opener starts it and never asks.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
      done(QDesktopServices::openUrl(url));
      return;
    }
    // Owned by the application: a browser that xdg-open keeps in the foreground may
    // outlive the run of the event loop. The application's end then kills the opener,
    // and its end is not told: by then the program, its dialogs included, is gone.
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int code, QProcess::ExitStatus status) {
                       if (QCoreApplication::closingDown()) return;
                       process->deleteLater();
                       Dispatch([&] { done(status == QProcess::NormalExit && code == 0); });
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                       if (error != QProcess::FailedToStart) return;
                       if (QCoreApplication::closingDown()) return;
                       process->deleteLater();
                       Dispatch([&] { done(false); });
                     });
    process->start();
  }
};

class QtScreen : public Screen {
 public:
  int Left() const override { return Primary() ? Primary()->geometry().x() : 0; }
  int Top() const override { return Primary() ? Primary()->geometry().y() : 0; }
  int Width() const override { return Primary() ? Primary()->geometry().width() : 1024; }
  int Height() const override { return Primary() ? Primary()->geometry().height() : 768; }
  // On X, the screen less what the window manager's _NET_WORKAREA leaves out.
  QRect AvailableArea() const override {
    return Primary() ? Primary()->availableGeometry() : QRect(Left(), Top(), Width(), Height());
  }
  int Depth() const override {
    const int d = Primary() ? Primary()->depth() : 32;
    // X11 reports 24 for true colour, which is what 32 bits per pixel meant.
    return d >= 24 ? 32 : d;
  }

 private:
  static QScreen* Primary() { return QGuiApplication::primaryScreen(); }
};

class QtPointer : public Pointer {
 public:
  QPoint ScreenPosition() const override { return QCursor::pos(); }
};

// --- Keyboard: Qt cannot say whether a key is down now, so presses are tracked ---

class QtKeyboard : public QObject, public Keyboard {
 public:
  QtKeyboard() {
    qApp->installEventFilter(this);
    // Only while the application is away can a release go unseen, so only then is the
    // record of held keys dropped. A map switch hides one window and shows another; the
    // keys held across it stay down (an arrow and Space together make two moves).
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
              if (state != Qt::ApplicationActive) {
                down_.clear();
                latest_ = -1;
              }
            });
  }
  bool IsKeyDown(int code) const override {
    auto held = down_.constFind(code);
    if (held == down_.cend()) return false;
    // The key of the latest press is down for as long as that press is being answered,
    // even when the program reads it late (busy, or on a loaded machine) and the server
    // has seen it go up already.
    if (code == latest_) return true;
    // A key tapped while its window was being hidden can have its release sent to no
    // window of ours (the X focus falls back to the root until the next window maps).
    // On X the server knows which keys are down: a key it says is up is up.
    if (held.value() != 0 && !ServerSaysDown(held.value())) {
      down_.erase(held);
      return false;
    }
    return true;
  }
  bool CommandDown() const override {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(event);
      const int code =
          MacKeyCode(k->key(), k->modifiers(), x11::Connection() ? k->nativeScanCode() : 0);
      // An auto-repeated press marks its key down again, should its release have
      // gone missing while the application was away.
      if (code >= 0 && event->type() == QEvent::KeyPress) {
        down_.insert(code, x11::Connection() ? k->nativeScanCode() : 0);
        latest_ = code;
      } else if (code >= 0 && !k->isAutoRepeat()) {
        down_.remove(code);
        if (code == latest_) latest_ = -1;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Asks the X server whether the key with this X key code is down; true where no
  // server can be asked.
  static bool ServerSaysDown(quint32 xKeyCode) {
    xcb_connection_t* connection = x11::Connection();
    if (!connection || xKeyCode > 255) return true;
    xcb_query_keymap_reply_t* reply =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!reply) return true;
    const bool down = reply->keys[xKeyCode / 8] & (1u << (xKeyCode % 8));
    free(reply);
    return down;
  }

  // Each held key with the X key code that pressed it (0 where there is no X server).
  mutable QHash<int, quint32> down_;
  // The key of the latest press while no release of it has come.
  int latest_ = -1;
};

// --- Clock ---

class QtClock : public Clock {
 public:
  QtClock() { elapsed_.start(); }
  TimerId Start(int periodMs, bool repeat, std::function<void()> fire) override {
    const TimerId id = ++next_;
    auto* t = new QTimer(qApp);
    t->setSingleShot(!repeat);
    t->setInterval(periodMs);
    QObject::connect(t, &QTimer::timeout, t, [this, id, repeat, fire] {
      if (!repeat) Stop(id);
      fire();
    });
    timers_.insert(id, t);
    t->start();
    return id;
  }
  void Stop(TimerId id) override {
    if (auto* t = timers_.take(id)) {
      t->stop();
      t->deleteLater();
    }
  }
  qint64 NowMs() const override { return elapsed_.elapsed(); }
  int DoubleClickMs() const override { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

 private:
  QElapsedTimer elapsed_;
  TimerId next_ = 0;
  QHash<TimerId, QTimer*> timers_;
};

// --- Folders ---

class QtFolders : public Folders {
 public:
  QtFolders() { KeepDialogMemoryBesidePreferences(); }
  ~QtFolders() override {
    if (held_ >= 0) ::close(held_);
  }
  QtFolders(const QtFolders&) = delete;
  QtFolders& operator=(const QtFolders&) = delete;

  QByteArray Preferences() const override {
    const QByteArray dir = DesktopPreferencesFolder();
    try {
      MakeFolders(dir);
    } catch (const FileError&) {
      // Told by the save that needs it, which tries again.
    }
    return dir;
  }
  QString Resources() const override {
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("resources");
    return QDir(dir).exists() ? dir : QString();
  }

 private:
  // Qt's save dialog keeps the folder it was last in through QSettings, in
  // QtProject.conf, beside the preferences. QSettings takes a folder only as text: one
  // whose name has none (bytes that are not UTF-8) is reached through a descriptor held
  // for the run, by the name Linux gives it under /proc, which leads to that very folder.
  void KeepDialogMemoryBesidePreferences() {
    const QByteArray folder = Preferences();
    QString text = QFile::decodeName(folder);
    if (QFile::encodeName(text) != folder) {
      held_ = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      // A folder that cannot be reached: a place that holds no file, so that the dialog
      // keeps nothing this run rather than make a folder of the text's name.
      text = held_ >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(held_)
                        : QStringLiteral("/dev/null");
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, text);
  }

  int held_ = -1;
};

}  // namespace

int MacKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xKeyCode) {
  struct Entry {
    int qtKey;
    int code;
  };
  // The keypad's digits have codes of their own; the same Qt keys elsewhere are the
  // main row's.
  static constexpr Entry keypad[] = {
      {Qt::Key_0, 82}, {Qt::Key_1, 83}, {Qt::Key_2, 84}, {Qt::Key_3, 85}, {Qt::Key_4, 86},
      {Qt::Key_5, 87}, {Qt::Key_6, 88}, {Qt::Key_7, 89}, {Qt::Key_8, 91}, {Qt::Key_9, 92},
      {Qt::Key_Enter, 76},
  };
  static constexpr Entry keys[] = {
      {Qt::Key_A, 0},   {Qt::Key_S, 1},   {Qt::Key_D, 2},   {Qt::Key_F, 3},
      {Qt::Key_H, 4},   {Qt::Key_G, 5},   {Qt::Key_Z, keycode::Z}, {Qt::Key_X, 7},
      {Qt::Key_C, 8},   {Qt::Key_V, 9},   {Qt::Key_B, 11},  {Qt::Key_Q, 12},
      {Qt::Key_W, 13},  {Qt::Key_E, 14},  {Qt::Key_R, 15},  {Qt::Key_Y, 16},
      {Qt::Key_T, 17},  {Qt::Key_1, 18},  {Qt::Key_2, 19},  {Qt::Key_3, 20},
      {Qt::Key_4, 21},  {Qt::Key_6, 22},  {Qt::Key_5, 23},  {Qt::Key_9, 25},
      {Qt::Key_7, 26},  {Qt::Key_8, 28},  {Qt::Key_0, 29},  {Qt::Key_O, 31},
      {Qt::Key_U, 32},  {Qt::Key_I, 34},  {Qt::Key_P, 35},  {Qt::Key_L, 37},
      {Qt::Key_J, 38},  {Qt::Key_K, 40},  {Qt::Key_N, 45},  {Qt::Key_M, 46},
      {Qt::Key_Return, keycode::Return}, {Qt::Key_Tab, 48}, {Qt::Key_Space, keycode::Space},
      {Qt::Key_Backspace, 51}, {Qt::Key_Escape, keycode::Escape}, {Qt::Key_Enter, 76},
      {Qt::Key_Left, keycode::Left}, {Qt::Key_Right, keycode::Right},
      {Qt::Key_Down, keycode::Down}, {Qt::Key_Up, keycode::Up},
  };
  // The main row's digit keys 1 to 9 and 0 by their X key codes, 10 to 19.
  static constexpr int mainRow[] = {18, 19, 20, 21, 23, 22, 26, 28, 25, 29};
  if (modifiers & Qt::KeypadModifier)
    for (const auto& e : keypad)
      if (e.qtKey == qtKey) return e.code;
  for (const auto& e : keys)
    if (e.qtKey == qtKey) return e.code;
  if (xKeyCode >= 10 && xKeyCode <= 19) return mainRow[xKeyCode - 10];
  return -1;
}

std::shared_ptr<Keyboard> MakeQtKeyboard() { return std::make_shared<QtKeyboard>(); }

std::shared_ptr<Dialogs> MakeQtDialogs() { return std::make_shared<QtDialogs>(); }

std::shared_ptr<Desktop> MakeQtDesktop() { return std::make_shared<QtDesktop>(); }

std::shared_ptr<Folders> MakeQtFolders() { return std::make_shared<QtFolders>(); }

QByteArray DesktopPreferencesFolder() {
  // Taken as bytes: Qt's QStandardPaths gives the folder as text, in which a name that is
  // not UTF-8 has replacement characters and names a folder that is not there.
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  if (!config.isEmpty()) return config;
  QByteArray home = qgetenv("HOME");
  while (home.endsWith('/')) home.chop(1);
  return home + "/.config";
}

void SettleFolderEnvironment() {
  // Qt takes the root folder for the home of a session without $HOME (a service, env -i,
  // some launchers): the settings would go to /.config, away from the account's own.
  if (qEnvironmentVariableIsEmpty("HOME")) {
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir)
      qputenv("HOME", account->pw_dir);
  }
  // Qt reads a relative $XDG_CONFIG_HOME from the working folder: the settings and best
  // scores would follow whatever folder the program was started from.
  if (!qgetenv("XDG_CONFIG_HOME").startsWith('/')) qunsetenv("XDG_CONFIG_HOME");
}

void InstallQtServices() {
  Services s;
  s.dialogs = MakeQtDialogs();
  s.speech = std::make_shared<ThreadedSpeech>(OpenSpeechDispatcher);
  s.audio = std::make_shared<ThreadedAudio>(OpenSoundServer);
  s.desktop = MakeQtDesktop();
  s.screen = std::make_shared<QtScreen>();
  s.pointer = std::make_shared<QtPointer>();
  s.keyboard = MakeQtKeyboard();
  s.clock = std::make_shared<QtClock>();
  s.folders = MakeQtFolders();
  InstallServices(std::move(s));
}

}  // namespace fw
