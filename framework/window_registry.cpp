#include "framework/window.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "framework/x11.h"

// The window registry: the single instances by class name, and the order in which the
// windows came to the front, which the menu commands and the floating windows follow.

namespace fw {
namespace {

struct Registry {
  // In the order the windows were made.
  std::vector<std::pair<QString, std::shared_ptr<Window>>> windows;
  // Most recently brought to front last.
  std::vector<Window*> zorder;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Ref<Window> FindInstance(const QString& className) {
  for (auto& [name, w] : registry().windows)
    if (name == className) return Ref<Window>(w);
  return nullptr;
}

std::vector<std::shared_ptr<Window>> AllWindows() {
  std::vector<std::shared_ptr<Window>> out;
  for (auto& [name, w] : registry().windows) out.push_back(w);
  return out;
}

Ref<Window> CommandWindow(const QString& itemName) {
  auto& z = registry().zorder;
  auto floatingThatBinds = [&]() -> Window* {
    for (auto it = z.rbegin(); it != z.rend(); ++it)
      if ((*it)->Visible() && (*it)->Frame() == FrameKind::Floating && (*it)->HasMenuHandler(itemName))
        return *it;
    return nullptr;
  };
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    Window* w = *it;
    if (!w->Visible()) continue;
    if (w->Frame() == FrameKind::Floating) {
      if (w->HasMenuHandler(itemName)) return Ref<Window>(w->shared_from_this());
      continue;
    }
    // The floating windows stand above the windows with a menu bar of their own,
    // whichever was pressed last: one on screen that binds the command gets it. A window
    // without one, shown over the floating windows, keeps its commands: Back closes the
    // window in front, not one behind it.
    if (w->menuBar()) {
      if (Window* floating = floatingThatBinds()) return Ref<Window>(floating->shared_from_this());
      return Ref<Window>(w->shared_from_this());
    }
    // A sheet in front answers only the commands it binds; the others go on to the
    // window behind it.
    if (w->Frame() != FrameKind::Sheet || w->HasMenuHandler(itemName))
      return Ref<Window>(w->shared_from_this());
  }
  return nullptr;
}

Ref<Window> FrontWindow() {
  auto& z = registry().zorder;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    Window* w = *it;
    if (w->Visible() && w->Frame() != FrameKind::Floating) return Ref<Window>(w->shared_from_this());
  }
  return nullptr;
}

namespace detail {
void Register(const QString& className, std::shared_ptr<Window> w) {
  registry().windows.emplace_back(className, std::move(w));
}
void Forget(const Window* w) {
  auto& z = registry().zorder;
  z.erase(std::remove(z.begin(), z.end(), w), z.end());
}
void Unregister(const QString& className, const Window* w) {
  auto& ws = registry().windows;
  ws.erase(std::remove_if(ws.begin(), ws.end(),
                          [&](const auto& p) { return p.first == className && p.second.get() == w; }),
           ws.end());
  Forget(w);
}
void BroughtToFront(Window* w) {
  auto& z = registry().zorder;
  auto toFront = [&z](Window* x) {
    z.erase(std::remove(z.begin(), z.end(), x), z.end());
    z.push_back(x);
  };
  toFront(w);
  // A sheet stays in front of the window it is shown over.
  if (auto sheet = w->AttachedSheet()) toFront(sheet.get());
  if (w->Frame() != FrameKind::Floating) FloatAboveFront(false);
}

// The window the floating windows float above: the front one of those with a menu bar of
// their own, the windows the commands act on. A window shown over it without one (a
// sheet, a dialog) is one the user has just asked for: it stands above them.
static Ref<Window> FloatOwner() {
  auto& z = registry().zorder;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    Window* w = *it;
    if (w->Visible() && w->Frame() != FrameKind::Floating && w->menuBar())
      return Ref<Window>(w->shared_from_this());
  }
  return FrontWindow();
}

void FloatAboveFront(bool raise) {
  auto front = FloatOwner();
  const QWidget* owner = front ? front->widget() : nullptr;
  const bool onScreen = QGuiApplication::platformName() != QLatin1String("offscreen");
  // Asked of the server once, and only where a floating window is up: this runs at every
  // map switch.
  std::optional<bool> managed;
  for (const auto& [name, w] : registry().windows) {
    if (w->Frame() != FrameKind::Floating || !w->Visible() || !w->widget()) continue;
    // Owned by the window in front, a floating window stays above it under a window
    // manager, through every switch of the window in front; without one, only raising
    // it again keeps it there.
    x11::SetTransientFor(*w->widget(), owner);
    if (!raise || !onScreen) continue;
    // Minimised with the window it stood over (a window manager minimises a window's
    // family together), it comes back with the window shown in front.
    Unminimise(*w->widget());
    if (!managed) managed = x11::WindowManagerRuns();
  }
  // Under a window manager their owner keeps them there, and a raise could only call for
  // the user's attention (x11::RaiseOver). Without one they are raised in the order they
  // came to the front, as they stood: the one brought forward last (the Flags window as
  // a flags test begins) stays above the others.
  if (!managed || *managed) return;
  for (Window* w : registry().zorder)
    if (w->Frame() == FrameKind::Floating && w->Visible() && w->widget()) w->widget()->raise();
}
void BringForward(Window& floating) {
  std::vector<const QWidget*> others;
  for (const auto& [name, w] : registry().windows)
    if (w.get() != &floating && w->Visible() && w->widget()) others.push_back(w->widget());
  x11::RaiseOver(*floating.widget(), others);
}
void AnnounceNextOwner(QWidget& owner) {
  for (const auto& [name, w] : registry().windows)
    if ((w->Frame() == FrameKind::Floating || w->AwaitingOwner()) && w->Visible() && w->widget())
      x11::AnnounceOwner(*w->widget(), owner);
}
}  // namespace detail

}  // namespace fw
