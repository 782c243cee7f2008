#include "framework/application.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "framework/dispatch.h"
#include "framework/menu.h"
#include "framework/services.h"
#include "framework/window.h"

namespace fw {
namespace {
Application* current = nullptr;
}

namespace {
class Watcher : public QObject {
 public:
  // `onQuitEvent` is asked whether a Quit event sent to the application is taken.
  Watcher(Application* app, std::function<bool()> onQuitEvent)
      : app_(app), onQuitEvent_(std::move(onQuitEvent)) {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) {
                       if (state == Qt::ApplicationActive) Dispatch([this] { app_->Event_Activate(); });
                     });
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt asks the focused object whether it wants a key before it looks the key up
    // among the shortcuts: the items' enabled state is brought up to date then.
    if (event->type() == QEvent::ShortcutOverride) Dispatch([this] { app_->UpdateMenuItems(); });
    if (event->type() == QEvent::Quit && watched == qApp) return onQuitEvent_();
    return false;
  }

 private:
  Application* app_;
  std::function<bool()> onQuitEvent_;
};

// --- Signals that ask the program to end ---

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The pipe from the signal handler to the event loop: a handler may do next to nothing,
// so it only writes a byte, and the loop does the rest.
int signalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

// While it lives, SIGTERM, SIGINT and SIGHUP reach the event loop as a call of `onEnd`;
// afterwards they do what they did before.
class EndSignals : public QObject {
 public:
  explicit EndSignals(std::function<void()> onEnd) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [onEnd = std::move(onEnd)] {
      char bytes[64];
      while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
      }
      Dispatch(onEnd);
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kEndSignals); ++i)
      ::sigaction(kEndSignals[i], &action, &before_[i]);
  }
  ~EndSignals() override {
    if (!notifier_) return;
    for (size_t i = 0; i < std::size(kEndSignals); ++i) ::sigaction(kEndSignals[i], &before_[i], nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
  }

 private:
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction before_[std::size(kEndSignals)] {};
};

// Once the display has gone, or the system has asked the program to end, nothing is
// shown: every message goes to stderr, and a question is answered as if cancelled.
class StderrDialogs : public Dialogs {
 public:
  void MessageBox(const QString& text) override { Print(text); }
  DialogButton ShowMessageDialog(const MessageDialogSpec& spec) override {
    Print(spec.message + "\n" + spec.explanation);
    return DialogButton::Cancel;
  }
  std::optional<SaveResult> SaveFile(const QString&, const QString&, const std::vector<FileFormat>&) override {
    return std::nullopt;
  }
  std::optional<int> PopupMenu(const QStringList&, QPoint) override { return std::nullopt; }
  void RunModal(Window&) override {}

 private:
  static void Print(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
};

}  // namespace

Application::Application() {
  current = this;
  SetExceptionSink([this](std::exception_ptr e) { HandleException(e); });
  if (qApp) watcher_ = std::make_unique<Watcher>(this, [this] { return QuitEventFromOutside(); });
}

Application::~Application() {
  if (current == this) {
    current = nullptr;
    SetExceptionSink(nullptr);
    SetAfterDispatchHook(nullptr);
  }
}

Application* Application::Current() { return current; }

void Application::ContentDrawn() {
  if (firstDrawn_ || !watcher_) return;
  firstDrawn_ = true;
  // Queued: Qt puts the drawing on screen when the paint event has returned.
  QMetaObject::invokeMethod(
      watcher_.get(), [this] { Dispatch([this] { Event_FirstWindowDrawn(); }); },
      Qt::QueuedConnection);
}

QString Application::LongVersion() {
  const QString v = QCoreApplication::applicationVersion();
  return v.isEmpty() ? QStringLiteral("0") : v;
}

bool Application::Event_UnhandledException(const std::exception& error) {
  std::fprintf(stderr, "unhandled exception: %s\n", error.what());
  Quit();
  return false;
}

void Application::HandleException(std::exception_ptr error) {
  // An exception raised while the last one is being reported ends the program quietly.
  if (inExceptionHandler_) {
    Quit();
    return;
  }
  inExceptionHandler_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inExceptionHandler_};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Event_UnhandledException(e);
  } catch (...) {
    Event_UnhandledException(std::runtime_error("unknown error"));
  }
}

void Application::BindMenu(const QString& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

bool Application::HasMenuHandler(const QString& itemName) const {
  return menuHandlers_.count(itemName) != 0;
}

bool Application::Answers(const QString& itemName) const {
  if (HasMenuHandler(itemName)) return true;
  auto target = CommandWindow(itemName);
  return target && target->HasMenuHandler(itemName);
}

void Application::UpdateMenuItems() {
  if (!menuBar_) return;
  std::function<void(MenuItem&)> update = [&](MenuItem& item) {
    if (item.HasChildren()) {
      for (auto& child : item.Children()) update(*child);
    } else if (!item.IsSeparator()) {
      item.SetAnswered(Answers(item.Name()));
    }
  };
  for (auto& menu : menuBar_->Menus()) update(*menu);
}

void Application::MenuCommand(const QString& itemName) {
  Dispatch([&] {
    if (auto target = CommandWindow(itemName); target && target->HandleMenu(itemName)) return;
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end()) return;
    auto handler = it->second;
    handler();
  });
}

// Qt's X11 support ends the process with exit() when the X server goes away (a logout, a
// closed remote session), from inside the event loop. exit() would then destroy static
// objects that still hold windows, whose widgets cannot be torn down without their
// display; and nothing would be saved.
void Application::EndedFromInsideRun(int status, void*) {
  const bool onTheInterfaceThread = qApp && QThread::currentThread() == qApp->thread();
  if (current && current->insideRun_ && onTheInterfaceThread) current->EndWithoutDisplay(status);
}

void Application::EndAskedFromOutside() {
  if (!endedFromOutside_) {
    endedFromOutside_ = true;
    screenDialogs_ = std::exchange(services().dialogs, std::make_shared<StderrDialogs>());
  }
  Event_EndRequested();
}

// The program quits through Quit, which sends no Quit event; Qt sends one when the last
// window has closed, which the program has met with Quit already. One that comes first
// is the session manager's (its Die at the end of the session), and ends the program as
// an end signal does rather than closing its windows under it.
bool Application::QuitEventFromOutside() {
  if (!running_ || quitRequested_) return false;
  Dispatch([this] { EndAskedFromOutside(); });
  return true;
}

void Application::EndWithoutDisplay(int status) {
  SetAfterDispatchHook(nullptr);
  endedFromOutside_ = true;
  services().dialogs = std::make_shared<StderrDialogs>();
  if (!closing_) {
    closing_ = true;
    Dispatch([&] { Event_Close(); });
  }
  // Only the program's own output: flushing every stream waits on each one's lock, and a
  // library's thread may hold one for good (a speech daemon that never answers its
  // reader), which left the program hanging here, its settings saved but never ending.
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(exitCode_ != 0 ? exitCode_ : status);
}

int Application::Run(const std::function<void()>& makeDefaultWindow) {
  insideRun_ = true;
  endSignals_ = std::make_unique<EndSignals>([this] { EndAskedFromOutside(); });
  Dispatch([&] {
    if (makeDefaultWindow) makeDefaultWindow();
  });
  running_ = true;
  Dispatch([&] {
    Event_Open();
    // A window designed visible that waited for the open event goes on screen now.
    for (auto& w : AllWindows())
      if (!w->IsClosed() && w->PendingShow()) w->Show();
  });
  // Linux keeps no application alive without windows: once an event has been handled
  // and no document window is left on screen, the program quits the normal way.
  SetAfterDispatchHook([this] {
    if (quitRequested_) return;
    for (auto& w : AllWindows())
      if (w->Visible() && w->Frame() == FrameKind::Document) return;
    Quit();
  });
  // Registered last, so that it runs before exit() destroys anything made so far.
  static bool endGuarded = false;
  if (!endGuarded) endGuarded = ::on_exit(EndedFromInsideRun, nullptr) == 0;
  if (!quitRequested_) QApplication::exec();
  SetAfterDispatchHook(nullptr);
  running_ = false;
  closing_ = true;
  Dispatch([&] { Event_Close(); });
  // Every window closes with the application.
  for (auto& w : AllWindows()) Dispatch([&] { w->Close(); });
  endSignals_.reset();
  if (screenDialogs_) services().dialogs = std::move(screenDialogs_);
  insideRun_ = false;
  return exitCode_;
}

void Application::Quit() {
  quitRequested_ = true;
  // Leaves the event loop and every modal loop inside it.
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

}  // namespace fw
