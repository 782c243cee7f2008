#include "framework/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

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
  explicit Watcher(Application* app) : app_(app) {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) {
                       if (state == Qt::ApplicationActive) Dispatch([this] { app_->Event_Activate(); });
                     });
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt asks the focused object whether it wants a key before it looks the key up
    // among the shortcuts: the items' enabled state is brought up to date then.
    if (event->type() == QEvent::ShortcutOverride) Dispatch([this] { app_->UpdateMenuItems(); });
    return false;
  }

 private:
  Application* app_;
};
}  // namespace

Application::Application() {
  current = this;
  SetExceptionSink([this](std::exception_ptr e) { HandleException(e); });
  if (qApp) watcher_ = std::make_unique<Watcher>(this);
}

Application::~Application() {
  if (current == this) {
    current = nullptr;
    SetExceptionSink(nullptr);
    SetAfterDispatchHook(nullptr);
  }
}

Application* Application::Current() { return current; }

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

int Application::Run(const std::function<void()>& makeDefaultWindow) {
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
  if (!quitRequested_) QApplication::exec();
  SetAfterDispatchHook(nullptr);
  running_ = false;
  Dispatch([&] { Event_Close(); });
  // Every window closes with the application.
  for (auto& w : AllWindows()) Dispatch([&] { w->Close(); });
  return 0;
}

void Application::Quit() {
  quitRequested_ = true;
  // Leaves the event loop and every modal loop inside it.
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

}  // namespace fw
