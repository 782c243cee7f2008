#include "framework/window.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleHints>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <chrono>
#include <utility>
#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "framework/application.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/memory.h"
#include "framework/menu.h"
#include "framework/services.h"
#include "framework/window_widget.h"
#include "framework/x11.h"

namespace fw {
namespace {

// How long a hidden window keeps its pixels, counted from its own hide: long enough that
// coming straight back to a map never waits for them, short enough that switching on
// through the maps at a steady pace gives each one's back while the others are shown.
constexpr int kReleaseDelayMs = 1500;

// Big freed buffers go back to the system at once, and what freeing the pixels left in
// the heap's middle is handed back after each release.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// The X server hears of a window given back only when the requests are sent; without
// this it would keep it until the next event happened to flush them.
void FlushWindowSystem() {
  if (xcb_connection_t* connection = x11::Connection()) xcb_flush(connection);
}

// The frames of windows that gave back their pixels. A frame keeps its platform window
// and the pixels behind it, for the next such window shown to take up: on X new pixels
// are a new shared-memory store written into page by page, most of the time a map takes
// to come back. At most this many are kept; a window released while they are all there
// gives back its pixels outright.
constexpr size_t kSpareFrames = 2;

// A part of a window in its pixels' own units, on a screen that scales it.
QRect PixelArea(const QRect& area, qreal ratio) {
  return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

// How many bytes of pixels a window of that size takes.
qsizetype PixelBytesOf(QSize size) { return qsizetype(size.width()) * size.height() * 4; }

// Whether the platform cuts a window's new pixels from those it has: as many or more,
// fewer than twice as many; otherwise it makes new ones.
bool CutFrom(qsizetype have, qsizetype needed) { return have >= needed && have < 2 * needed; }

std::vector<QPointer<WindowWidget>>& SpareFrames() {
  static std::vector<QPointer<WindowWidget>> frames;
  std::erase_if(frames, [](const QPointer<WindowWidget>& f) { return !f; });
  return frames;
}

// Gives back the pixels of the windows hidden for long enough, and of the pictures that
// no window on screen or still within its grace draws.
void ReleaseDuePixels(bool all) {
  std::unordered_set<const Picture*> drawn;
  for (const auto& w : AllWindows()) {
    if (!w->Visible() && (all || w->ReleaseDue())) continue;
    if (auto b = w->Backdrop()) drawn.insert(b.get());
    for (const auto& c : w->Controls())
      if (const auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->Backdrop())
        drawn.insert(canvas->Backdrop().get());
  }
  Picture::ReleaseUnused(drawn);
  for (const auto& w : AllWindows())
    if (!w->Visible() && (all || w->ReleaseDue())) w->ReleasePixels();
  GiveBackFreedMemory();
  FlushWindowSystem();
}

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// --- The keyboard between windows ---
// On X the keyboard goes from window to window through the server: between the moment
// one window leaves the screen and the moment the next one has the keyboard, keys reach
// no window of ours and are lost (quick arrows across map switches). So a window put
// away while it holds the keyboard stays on screen, under the window shown after it,
// until another window of ours has the keyboard; the keys it still gets go on to the
// window in front (WindowWidget::keyPressEvent).

// How long a window put away waits for another to take the keyboard before it goes all
// the same (a window manager may refuse the next one the keyboard, or be slow on a busy
// machine).
constexpr int kKeyboardHandOverMs = 2000;
// How many times a window of ours has asked for the keyboard.
unsigned keyboardRequests = 0;
// The window that asked for it last, until it has it. Under a window manager a window
// shown and put away again before the manager got round to it may still be given the
// keyboard: it too stays on screen until the keyboard is with a window shown now.
QPointer<WindowWidget> awaitingKeyboard;
// The window that holds the keyboard, and the number of the request it was granted by
// (0 when it was given the keyboard unasked). Qt asks for the keyboard of a window brought back
// only once the server has it on screen again: by then a window asked for after it (the
// test sheet carried over the map) may have the keyboard already, and it keeps it.
QPointer<WindowWidget> keyboardHolder;
unsigned keyboardHeldSince = 0;

std::vector<QPointer<WindowWidget>>& Leaving() {
  static std::vector<QPointer<WindowWidget>> leaving;
  return leaving;
}

void HideNow(WindowWidget& widget) {
  widget.programmatic = true;
  widget.hide();
  widget.programmatic = false;
}

void ActivateFront();
void WaitForKeyboardToMove();
void LookAgainAt(qint64 due);

// How long a window put away may still be given the keyboard after it asked for it: a
// window manager answers in its own time (some turn a request down and never answer).
constexpr qint64 kKeyboardAnswerMs = 500;

qint64 Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Counts each answer the server gives to a window of ours, as it gives the keyboard.
void WatchKeyboardAnswers() {
  static const QCoreApplication* watching = nullptr;
  if (watching == qApp || !x11::Connection()) return;
  watching = qApp;
  x11::OnFocusIn([](xcb_window_t window) {
    if (auto* widget = qobject_cast<WindowWidget*>(QWidget::find(WId(window))))
      if (widget->keyboardUnanswered) --widget->keyboardUnanswered;
  });
}

// Tells each window of ours the frame a window manager puts round it, once Qt has heard of
// it too.
void WatchFrames() {
  static const QCoreApplication* watching = nullptr;
  if (watching == qApp || !x11::Connection()) return;
  watching = qApp;
  x11::OnFrameExtents([](xcb_window_t window) {
    auto* widget = qobject_cast<WindowWidget*>(QWidget::find(WId(window)));
    if (!widget) return;
    QTimer::singleShot(0, widget, [widget] { widget->Reframed(); });
  });
}

// Whether a window manager may still give the keyboard to this window, put away, when the
// server has given it to the window with the id `focus`: it has it, or it asked for it a
// moment ago and has not been answered (quick arrows: a map shown and left again at once,
// before a busy manager got to it, or asked for twice and answered once).
bool MayYetGetKeyboard(const WindowWidget& widget, xcb_window_t focus, qint64* until) {
  if (focus && widget.internalWinId() == focus) return true;
  if (!focus || !widget.keyboardUnanswered) return false;
  const qint64 end = widget.keyboardAskedAt + kKeyboardAnswerMs;
  if (end <= Now()) return false;
  *until = *until ? std::min(*until, end) : end;
  return true;
}

// Takes the windows put away off the screen, but those a window manager may still give
// the keyboard to: the one the server says has it (the manager may hand it on late, to a
// window shown and put away again since), and those whose request it has yet to answer.
// Taken off the screen, such a window would be given the keyboard as it goes, and the keys
// typed then would reach no window of ours. They wait; when one of them has the keyboard,
// the front window asks for it again.
void FinishLeaving(bool evenWithKeyboard = false) {
  const xcb_window_t focus = evenWithKeyboard ? 0 : x11::FocusedWindow();
  std::vector<QPointer<WindowWidget>> waiting;
  qint64 answerDue = 0;
  bool holdsKeyboard = false;
  for (auto& widget : std::exchange(Leaving(), {})) {
    if (!widget) continue;
    if (MayYetGetKeyboard(*widget, focus, &answerDue)) {
      waiting.push_back(widget);
      holdsKeyboard = holdsKeyboard || widget->internalWinId() == focus;
    } else {
      HideNow(*widget);
    }
  }
  if (waiting.empty()) return;
  Leaving() = std::move(waiting);
  if (answerDue) LookAgainAt(answerDue);
  WaitForKeyboardToMove();
  if (holdsKeyboard) ActivateFront();
}

// Looks again when the first of the requests waited on has had its time: one not
// answered then is taken as turned down. One look at a time, at the earliest time due.
void LookAgainAt(qint64 due) {
  static QPointer<QTimer> timer;
  if (!timer) {
    timer = new QTimer(qApp);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [] {
      if (!Leaving().empty()) FinishLeaving();
    });
  }
  const int wait = int(std::max<qint64>(0, due - Now())) + 1;
  if (!timer->isActive() || timer->remainingTime() > wait) timer->start(wait);
}

// Leaves the windows put away on screen a while longer, but not for ever.
void WaitForKeyboardToMove() {
  static QPointer<QTimer> timer;
  if (!timer) {
    timer = new QTimer(qApp);
    timer->setSingleShot(true);
    timer->setInterval(kKeyboardHandOverMs);
    QObject::connect(timer, &QTimer::timeout, [] { FinishLeaving(true); });
    // The keyboard reached a window that stays (the server may move it after Qt made
    // that window active, when a window put away was found still holding it): the
    // windows put away go then, not at the end of the wait.
    x11::OnFocusIn([](xcb_window_t window) {
      if (Leaving().empty()) return;
      for (const auto& w : Leaving())
        if (w && w->internalWinId() == window) return;
      QTimer::singleShot(0, qApp, [] {
        if (!Leaving().empty()) FinishLeaving();
      });
    });
  }
  timer->start();
}

void HideWhenKeyboardMoves(WindowWidget& widget) {
  Leaving().emplace_back(&widget);
  WaitForKeyboardToMove();
}

// Once the program is idle after a window was put away, whether the server has given the
// keyboard to another window of ours that stays on screen already: the windows put away
// then have nothing to wait for. Qt may still count the one put away as the active one,
// when the window manager turned down its request for the keyboard (a manager that
// prevents focus stealing) and focused the other itself. Not asked when the keyboard is
// on its way to a window shown since (the next map), so a switch waits on no answer.
void LeaveAtOnceIfKeyboardIsElsewhere() {
  QTimer::singleShot(0, qApp, [] {
    auto& leaving = Leaving();
    auto isLeaving = [&leaving](const QWidget* widget) {
      return std::find(leaving.begin(), leaving.end(), widget) != leaving.end();
    };
    if (leaving.empty() ||
        (awaitingKeyboard && awaitingKeyboard->isVisible() && !isLeaving(awaitingKeyboard)))
      return;
    const xcb_window_t focus = x11::FocusedWindow();
    if (!focus) return;
    for (const auto& w : AllWindows()) {
      const QWidget* widget = w->widget();
      if (w->Visible() && widget && !isLeaving(widget) && widget->internalWinId() == focus) {
        FinishLeaving();
        return;
      }
    }
  });
}

void StayOnScreen(WindowWidget& widget) {
  auto& leaving = Leaving();
  leaving.erase(std::remove(leaving.begin(), leaving.end(), &widget), leaving.end());
}

void ActivateFront() {
  if (auto front = FrontWindow()) front->Activate();
}

}  // namespace

void GiveKeyboardBack() {
  if (!x11::Connection()) {
    ActivateFront();
    return;
  }
  // Not when a window shown after it asks for the keyboard first (the next map).
  const unsigned seen = keyboardRequests;
  QTimer::singleShot(0, qApp, [seen] {
    if (keyboardRequests == seen) ActivateFront();
  });
}

void ReleaseHiddenPixels() { ReleaseDuePixels(true); }

void detail::Unminimise(QWidget& widget) {
  // Qt keeps a window's minimised state through a hide, and would show the window
  // minimised again (on X it tells the window manager so as the window maps); on screen,
  // the window asks to be shown, which brings it back (X: mapped again).
  const Qt::WindowStates state = widget.windowState();
  if (state & Qt::WindowMinimized) widget.setWindowState(state & ~Qt::WindowMinimized);
}

// --- Window ---

Window::Window() = default;

Window::~Window() {
  detail::Forget(this);
  DestroyWidget();
}

void Window::Build() {
  if (built_) return;
  built_ = true;
  Layout();
  CreateControls();
  AddMenuHandlers();
  if (!visibleOnBuild_) return;
  // A window designed visible waits for the application's open event when the event loop
  // has not started yet (the default window, unless it is shown first).
  auto* app = Application::Current();
  if (app && !app->Running()) {
    pendingShow_ = true;
    return;
  }
  if (!Dispatching() || !qApp) {
    Show();
    return;
  }
  // Built by a handler, it is made and opened now, and goes on screen once that handler
  // is done: by then it has the title, the texts and the owner the handler gives it, or
  // it was put away without ever being seen (the test sheet, built to be hidden). Put on
  // screen at once, it would show the design's title and be renamed a moment later.
  EnsureWidget();
  OpenNow();
  if (closed_) return;
  pendingShow_ = true;
  QTimer::singleShot(0, qApp, [self = weak_from_this()] {
    if (auto w = self.lock(); w && w->pendingShow_) Dispatch([&] { w->Show(); });
  });
}

void Window::OpenNow() {
  if (opened_) return;
  opened_ = true;
  auto self = shared_from_this();
  for (size_t i = 0; i < controls_.size(); ++i) {
    auto c = controls_[i];
    c->Event_Open();
  }
  Event_Open();
}

namespace {
// The name a window goes by on screen: its title, or the program's name when it has none
// (the About box). Qt writes that name to _NET_WM_NAME but the empty title itself to
// WM_NAME, which window managers and taskbars that read only WM_NAME would show blank.
QString NameOnScreen(const QString& title) {
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}
}  // namespace

void Window::SetTitle(const QString& t) {
  title_ = t;
  if (widget_) widget_->setWindowTitle(NameOnScreen(t));
}

void Window::SetLeft(int v) {
  left_ = v;
  placed_ = true;
  ApplyGeometry();
}
void Window::SetTop(int v) {
  top_ = v;
  placed_ = true;
  ApplyGeometry();
}
void Window::SetWidth(int v) {
  if (resizeable_) {
    ContentResized(v, height_);
    ApplyGeometry();
  } else {
    FixedSizeChanged(std::max(1, v), height_);
  }
}
void Window::SetHeight(int v) {
  if (resizeable_) {
    ContentResized(width_, v);
    ApplyGeometry();
  } else {
    FixedSizeChanged(width_, std::max(1, v));
  }
}

void Window::FixedSizeChanged(int width, int height) {
  const QRegion before(0, 0, width_, height_);
  width_ = width;
  height_ = height;
  if (widget_) widget_->content()->setFixedSize(width_, height_);
  ApplyGeometry();
  // What the content asked to be drawn while it was smaller was cut to the old size, and
  // Qt leaves the room the window gains to its content: it is drawn here, or the screen
  // shows there what it showed before (the right part of a flag wider than the last).
  if (widget_) widget_->UpdateContent(QRegion(0, 0, width_, height_) - before);
}

void Window::ContentResized(int width, int height) {
  width = std::clamp(width, std::max(1, minWidth_), std::max(minWidth_, maxWidth_));
  height = std::clamp(height, std::max(1, minHeight_), std::max(minHeight_, maxHeight_));
  const int dw = width - width_, dh = height - height_;
  if (dw == 0 && dh == 0) return;
  width_ = width;
  height_ = height;
  for (auto& c : std::vector<std::shared_ptr<Control>>(controls_)) c->FollowWindowResize(dw, dh);
  Refresh();
}

void Window::SetBackdrop(Ref<Picture> p) {
  if (p.get() == backdrop_.get()) return;
  backdrop_ = std::move(p);
  if (widget_) widget_->UpdateContent(widget_->content()->rect());
}

bool Window::ShowsThemeUnder(const QRect& box) const {
  if (hasBackColor_) return false;
  // The picture's size from its header: a released picture is not decoded for it.
  return !backdrop_ || !QRect(0, 0, backdrop_->Width(), backdrop_->Height()).intersects(box);
}

void Window::SetBackColor(Color c, bool has) {
  if (has == hasBackColor_ && c == backColor_) return;
  backColor_ = c;
  hasBackColor_ = has;
  if (widget_) widget_->UpdateContent(widget_->content()->rect());
}

void Window::SetMenuBar(std::shared_ptr<MenuBar> bar) {
  menuBar_ = std::move(bar);
  if (widget_ && menuBar_) widget_->setMenuBar(menuBar_->BuildQMenuBar(widget_));
}

void Window::ApplyGeometry() {
  if (!widget_) return;
  widget_->programmatic = true;
  if (auto* l = widget_->layout()) l->activate();
  if (resizeable_) {
    // The window takes the size that gives its content the window's own size, whatever
    // its menu bar and toolbar take: also when the toolbar came after the last time.
    const QSize missing = QSize(width_, height_) - widget_->content()->size();
    if (!missing.isNull()) {
      widget_->resize(widget_->size() + missing);
      // Laid out now: a hidden window would wait for its resize event to be shown.
      widget_->layout()->setGeometry(widget_->rect());
    }
  }
  const QSize size = widget_->size();
  // A window that never chose its place is left where the platform puts new windows:
  // the window manager places it whole on screen, title bar included.
  if (placed_) widget_->setGeometry(QRect(QPoint(left_, top_), size));
  else widget_->resize(size);
  widget_->programmatic = false;
}

void Window::WidgetMoved(int left, int top) {
  if (left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  Event_Moved();
}

void Window::EnsureWidget() {
  if (widget_ || closed_) return;
  x11::KeepPutAwayWindowsOff();
  WatchKeyboardAnswers();
  WatchFrames();
  Qt::WindowFlags flags = Qt::Window;
  switch (frame_) {
    case FrameKind::Floating: flags = Qt::Tool; break;
    case FrameKind::Sheet: case FrameKind::Modal: case FrameKind::MovableModal:
      flags = Qt::Dialog;
      break;
    default: break;
  }
  flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_ && frame_ == FrameKind::Document) flags |= Qt::WindowMinimizeButtonHint;
  // A floating window never takes the keyboard: typed keys stay with the window behind
  // it, as clicks on it do not move them.
  if (frame_ == FrameKind::Floating) flags |= Qt::WindowDoesNotAcceptFocus;
  widget_ = new WindowWidget(weak_from_this(), flags);
  if (frame_ == FrameKind::Floating) widget_->setAttribute(Qt::WA_ShowWithoutActivating);
  widget_->setWindowTitle(NameOnScreen(title_));
  if (resizeable_) {
    // Opens at its designed content size; the user may resize it within its bounds.
    constexpr int kLargest = QWIDGETSIZE_MAX;
    widget_->content()->setMinimumSize(minWidth_, minHeight_);
    widget_->content()->setMaximumSize(std::min(maxWidth_, kLargest), std::min(maxHeight_, kLargest));
  } else {
    widget_->content()->setFixedSize(width_, height_);
    widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
  if (menuBar_) {
    widget_->setMenuBar(menuBar_->BuildQMenuBar(widget_));
  } else if (auto* app = Application::Current(); app && app->menuBar()) {
    // Without a menu bar of its own the window still answers the menus' shortcuts: Qt
    // takes a shortcut only in a window that holds its action, and a modal sheet blocks
    // the map windows whose menu bars hold them.
    widget_->addActions(app->menuBar()->Actions());
  }
  for (auto& c : controls_) AttachControl(*c);
  ApplyGeometry();
}

void Window::DestroyWidget() {
  if (!widget_) return;
  WindowWidget* w = widget_;
  widget_ = nullptr;
  for (auto& c : controls_) c->Detach();
  w->programmatic = true;
  w->hide();
  w->deleteLater();
}

QMainWindow* Window::widget() const { return widget_; }

namespace {
// The frame round a window on screen, as the window manager tells it or else as Qt finds it.
QMargins FrameAround(const QWidget& w) {
  if (auto told = x11::FrameExtents(w)) return *told;
  const QRect frame = w.frameGeometry(), inside = w.geometry();
  return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                  frame.right() - inside.right(), frame.bottom() - inside.bottom());
}
}  // namespace

QMargins Window::FrameMargins() const {
  if (!widget_) return {};
  QMargins frame = FrameAround(*widget_);
  // Not framed yet (a window manager frames a window once it is on screen): a window
  // framed before shows what its frame will be.
  for (const auto& other : AllWindows())
    if (frame.isNull() && other.get() != this && other->widget_ && other->frame_ == frame_)
      frame = FrameAround(*other->widget_);
  return frame;
}

int Window::OuterHeight() const {
  if (!widget_) return height_;
  if (auto* l = widget_->layout()) l->activate();
  return widget_->sizeHint().height() + std::max(0, FrameMargins().bottom());
}

void Window::KeepWithin(const QRect& area) {
  QSize size(width_, height_);
  if (widget_) {
    if (auto* l = widget_->layout()) l->activate();
    size = widget_->sizeHint();
  }
  const QRect outer = QRect(QPoint(left_, top_), size).marginsAdded(FrameMargins());
  // In over the right and bottom edges first, then over the left and top ones, which
  // win where the window is the larger: its title bar stays in reach.
  const int dx = std::max(std::min(0, area.right() - outer.right()), area.left() - outer.left());
  const int dy = std::max(std::min(0, area.bottom() - outer.bottom()), area.top() - outer.top());
  if (dx != 0) SetLeft(left_ + dx);
  if (dy != 0) SetTop(top_ + dy);
}

void Window::Reframed() {
  if (!widget_ || !widget_->isVisible()) return;
  const QMargins frame = FrameAround(*widget_);
  if (frame == framed_) return;
  framed_ = frame;
  Dispatch([&] { Event_Resized(); });
}

int TitleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int square = metrics.height() + 4;
  return metrics.horizontalAdvance(title) + 4 * square + 16;
}

void Window::SetCloseButton(bool v) {
  if (closeButton_ == v) return;
  closeButton_ = v;
  if (!widget_) return;
  Qt::WindowFlags flags = widget_->windowFlags();
  flags.setFlag(Qt::WindowCloseButtonHint, v);
  if (QWindow* handle = widget_->windowHandle()) {
    // The platform window takes the new hints where it stands. Made anew, as the
    // widget's own change of flags does, it would go back to the place the widget last
    // knew, the screen's corner while the window manager has not yet placed it.
    widget_->overrideWindowFlags(flags);
    handle->setFlags(flags);
    return;
  }
  // New window flags take the widget off screen; it goes back as it was.
  const bool shown = widget_->isVisible();
  widget_->programmatic = true;
  widget_->setWindowFlag(Qt::WindowCloseButtonHint, v);
  if (shown) widget_->show();
  widget_->programmatic = false;
}

void Window::Show() {
  if (closed_) return;
  EnsureWidget();
  if (!opened_) OpenNow();
  if (closed_ || !widget_) return;  // the open event may have closed it
  visible_ = true;
  pendingShow_ = false;
  if (releaseTimer_) releaseTimer_->stop();
  TakeSpareFrame();
  // A window shown again while on screen (a map redrawn after a language switch, its
  // toolbar taller or shorter) leaves its pixels to Qt: Qt draws the window whole when
  // they no longer match its size, which pixels resized here ahead of it would hide, and
  // only the parts that changed would be drawn on pixels that hold nothing.
  const bool onScreen = widget_->isVisible();
  if (!onScreen && frame_ != FrameKind::Floating && menuBar_) detail::AnnounceNextOwner(*widget_);
  ApplyGeometry();
  StayOnScreen(*widget_);
  // A floating window is one of the program's tool windows, and a sheet belongs to its
  // window: no taskbar entry of their own.
  if (!onScreen && (frame_ == FrameKind::Floating || frame_ == FrameKind::Sheet))
    x11::KeepOffTaskbar(*widget_);
  // A floating window maps owned by the window it floats above: mapped with no owner, Qt
  // names the program's hidden leader window as its owner, and a window manager may take
  // it as a window of its own (fluxbox: left on screen when its map is minimised).
  if (!onScreen && frame_ == FrameKind::Floating) detail::FloatAboveFront(false);
  // Shown by the program, a window is on screen whatever the user left it in.
  detail::Unminimise(*widget_);
  widget_->ShowKeepingContent();
  if (!onScreen) widget_->PreparePixels(releasesPixelsWhenHidden_);
  // The server maps the window while the program goes on with what follows the show.
  FlushWindowSystem();
  widget_->DrawBeforeExposed();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    // A floating window on screen already comes forward without a bare raise
    // (x11::RaiseOver); one just mapped stands on top, where a raise finds nothing to go
    // over.
    if (frame_ == FrameKind::Floating && onScreen) {
      detail::BringForward(*this);
    } else {
      widget_->raise();
      if (frame_ != FrameKind::Floating) Activate();
    }
  }
  detail::BroughtToFront(this);
  // Raised again over a window that they float above, not over one shown over it.
  detail::FloatAboveFront(frame_ != FrameKind::Floating && menuBar_);
}

void Window::Activate() {
  if (!widget_ || !visible_) return;
  ++keyboardRequests;
  awaitingKeyboard = widget_;
  ++widget_->keyboardUnanswered;
  widget_->keyboardAskedAt = Now();
  if (widget_->isActiveWindow()) {
    // Granted as asked.
    widget_->keyboardRequest = 0;
    keyboardHolder = widget_;
    keyboardHeldSince = keyboardRequests;
  } else {
    widget_->keyboardRequest = keyboardRequests;
  }
  widget_->activateWindow();
}

void Window::ShowModal(Window* parent) {
  if (closed_) return;
  auto self = shared_from_this();
  EnsureWidget();
  // A sheet is owned by its window, which takes no clicks but on its menu bar while the
  // sheet is up (its commands stay in reach); other modal windows block every window.
  if (frame_ == FrameKind::Sheet && parent) AttachTo(*parent);
  else if (widget_) widget_->setWindowModality(Qt::ApplicationModal);
  Show();
  // Asked for again while it waits, it only comes to the front: one wait at a time.
  if (modalRuns_ > 0) return;
  ++modalRuns_;
  struct Done {
    int& runs;
    ~Done() { --runs; }
  } done{modalRuns_};
  dialogs().RunModal(*this);
}

void Window::AttachTo(Window& owner) {
  if (auto old = sheetOwner_.lock(); old && old.get() != &owner) old->sheet_.reset();
  sheetOwner_ = owner.weak_from_this();
  owner.sheet_ = weak_from_this();
  if (widget_ && owner.widget_) {
    widget_->winId();  // the platform window that the owner's window keeps in front
    x11::SetTransientFor(*widget_, owner.widget_);
  }
}

void Window::LeaveOwner() {
  if (auto owner = sheetOwner_.lock(); owner && owner->sheet_.lock().get() == this)
    owner->sheet_.reset();
  sheetOwner_.reset();
}

Ref<Window> Window::AttachedSheet() const {
  auto sheet = sheet_.lock();
  return sheet && sheet->Visible() ? Ref<Window>(sheet) : nullptr;
}

void Window::CarrySheetTo(Window& owner) {
  awaitingOwner_ = false;
  if (!visible_ || frame_ != FrameKind::Sheet || sheetOwner_.lock().get() == &owner) return;
  AttachTo(owner);
  Show();
}

void Window::Hide() {
  visible_ = false;
  pendingShow_ = false;
  awaitingOwner_ = false;
  LeaveOwner();
  if (widget_) {
    const bool hadKeyboard = widget_->isActiveWindow();
    if ((hadKeyboard || awaitingKeyboard == widget_) && x11::Connection()) {
      HideWhenKeyboardMoves(*widget_);
      LeaveAtOnceIfKeyboardIsElsewhere();
    } else
      HideNow(*widget_);
    // The keyboard goes back to the window in front, also where no window manager
    // would hand it on (a sheet put away over its map).
    if (hadKeyboard) GiveKeyboardBack();
  }
  if (frame_ != FrameKind::Floating) detail::FloatAboveFront(false);
  // The pointer is over nothing of a hidden window: what it lit goes back to rest, and
  // the release of a press begun here never reaches it.
  auto self = weak_from_this().lock();
  EndMouseTracking();
  ScheduleRelease();
}

void Window::ScheduleRelease() {
  if (!qApp) return;
  if (!releaseTimer_) {
    releaseTimer_ = std::make_unique<QTimer>();
    releaseTimer_->setSingleShot(true);
    releaseTimer_->setInterval(kReleaseDelayMs);
    QObject::connect(releaseTimer_.get(), &QTimer::timeout, [] { ReleaseDuePixels(false); });
  }
  // Counted from this window's own hide: the hides of the maps switched to after it
  // do not put its release off.
  releaseTimer_->start();
}

bool Window::ReleaseDue() const { return !releaseTimer_ || !releaseTimer_->isActive(); }

void Window::ReleasePixels() {
  if (!releasesPixelsWhenHidden_ || !widget_ || visible_ || widget_->isVisible() ||
      !widget_->HoldsPixels())
    return;
  widget_->SettlePixels();
  widget_->KeepDrawing();
  auto& spares = SpareFrames();
  if (spares.size() >= kSpareFrames) {
    widget_->ReleasePixels();
    return;
  }
  // The frame goes to the spares with its pixels; what the window shows waits in a
  // frame that has none, not yet on the platform.
  auto* holder = new WindowWidget(weak_from_this(), widget_->windowFlags(), false);
  WindowWidget* frame = std::exchange(widget_, holder);
  MoveInnards(*frame, *holder);
  frame->setWindowTitle(QString());
  spares.emplace_back(frame);
}

void Window::TakeSpareFrame() {
  if (!releasesPixelsWhenHidden_ || !widget_ || widget_->isVisible() || widget_->HoldsPixels())
    return;
  auto& spares = SpareFrames();
  const Qt::WindowFlags flags = widget_->windowFlags();
  // Best a frame of the same size (its own, given up a while ago), which is neither
  // resized on the screen nor given new pixels on the server; next one whose pixels this
  // window's are cut from.
  const QSize size = widget_->sizeHint();
  auto rank = [&](const WindowWidget& f) {
    if (f.size() == size) return 2;
    return CutFrom(f.PixelBytes(), PixelBytesOf(size)) ? 1 : 0;
  };
  auto match = spares.end();
  for (auto it = spares.begin(); it != spares.end(); ++it) {
    if ((*it)->windowFlags() != flags) continue;
    if (match == spares.end() || rank(**it) > rank(**match)) match = it;
  }
  if (match == spares.end()) return;
  WindowWidget* frame = *match;
  spares.erase(match);
  WindowWidget* holder = std::exchange(widget_, frame);
  MoveInnards(*holder, *frame);
  holder->programmatic = true;
  holder->deleteLater();
}

void Window::MoveInnards(WindowWidget& from, WindowWidget& to) {
  to.TakeInnardsOf(from);
  // The window's buttons hand their arrow keys to the frame they are in.
  for (auto& c : controls_)
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget())) {
      button->removeEventFilter(&from);
      button->installEventFilter(&to);
    }
  to.update();
}

void Window::Close() {
  if (closed_) return;
  closed_ = true;
  visible_ = false;
  LeaveOwner();
  auto self = shared_from_this();  // the registry lets go below
  struct Finish {
    Window* w;
    ~Finish() {
      const bool hadKeyboard = w->widget_ && w->widget_->isActiveWindow();
      detail::Unregister(w->ClassName(), w);
      w->DestroyWidget();
      // Where no window manager hands the keyboard on, it would stay with nothing.
      if (hadKeyboard) GiveKeyboardBack();
      for (auto& c : w->controls_)
        if (auto* t = dynamic_cast<Timer*>(c.get())) t->SetMode(0);
      w->pressed_.reset();
      w->hovered_.reset();
      w->releaseTimer_.reset();
      if (w->frame_ != FrameKind::Floating) detail::FloatAboveFront(false);
      // What only the closed window drew goes a moment later, as for a hidden one.
      if (qApp) QTimer::singleShot(kReleaseDelayMs, qApp, [] { ReleaseDuePixels(false); });
    }
  } finish{this};
  Event_Close();
  for (auto& c : std::vector<std::shared_ptr<Control>>(controls_)) c->Event_Close();
}

void Window::Refresh() {
  if (widget_) {
    widget_->UpdateContent(widget_->content()->rect());
    widget_->update();
  }
}

Ref<Picture> Window::Snapshot() {
  auto picture = std::make_shared<Picture>(width_, height_);
  QPainter painter(&picture->EditImage());
  PaintContent(painter, QRect(0, 0, width_, height_));
  // Native widgets are drawn over the content where they are on screen.
  if (widget_) {
    for (auto& c : controls_)
      if (c->widget() && c->Shown() && c->Kind() != ControlKind::Toolbar)
        c->widget()->render(&painter, QPoint(c->Left(), c->Top()));
  }
  return Ref<Picture>(picture);
}

// --- Controls ---

void Window::AddControl(std::shared_ptr<Control> control) {
  control->SetOwner(shared_from_this());
  byName_.emplace(control->Name().toLower(), control.get());
  if (auto* t = dynamic_cast<Toolbar*>(control.get())) toolbar_ = t;
  controls_.push_back(control);
  if (widget_) AttachControl(*control);
}

void Window::AttachControl(Control& control) {
  control.Attach(*this, widget_->content());
  // Buttons take no arrow keys here: Qt would move the focus or the tick along a radio
  // group, while the arrows are the window's own (the test sheet's More Options).
  if (auto* button = qobject_cast<QAbstractButton*>(control.widget()))
    button->installEventFilter(widget_);
}

Ref<Control> Window::Find(const QString& name, int32_t index) const {
  const auto [first, last] = byName_.equal_range(name.toLower());
  for (auto it = first; it != last; ++it) {
    Control* c = it->second;
    if (c->Index() == index) return Ref<Control>(c->shared_from_this());
  }
  return nullptr;
}

void Window::ApplyWindowRecord(LayoutRecord record) {
  for (const auto& e : record) {
    if (e.type != TypeOf(e.prop, ControlKind::Window))
      throw LayoutError("layout record: wrong value type for " + std::string(PropName(e.prop)));
    SetPropertyFromRecord(e);
  }
}

void Window::SetPropertyFromRecord(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Width: SetWidth(e.integer); break;
    case Prop::Height: SetHeight(e.integer); break;
    case Prop::Title: SetTitle(FromUtf8(e.text)); break;
    case Prop::Visible: visibleOnBuild_ = e.boolean(); break;
    case Prop::Frame: frame_ = static_cast<FrameKind>(e.integer); break;
    case Prop::BackColor: backColor_ = e.colour; break;
    case Prop::HasBackColor: hasBackColor_ = e.boolean(); break;
    case Prop::Resizeable: resizeable_ = e.boolean(); break;
    case Prop::CloseButton: closeButton_ = e.boolean(); break;
    case Prop::MinimizeButton: minimizeButton_ = e.boolean(); break;
    // Placement is the window's own business (it places itself when it opens); the
    // rest has no meaning on this platform.
    case Prop::MinWidth: minWidth_ = e.integer; break;
    case Prop::MinHeight: minHeight_ = e.integer; break;
    case Prop::MaxWidth: maxWidth_ = e.integer; break;
    case Prop::MaxHeight: maxHeight_ = e.integer; break;
    case Prop::Placement: case Prop::Composite: case Prop::FullScreen:
    case Prop::MenuBarVisible: case Prop::LiveResize: case Prop::MaximizeButton:
    case Prop::MacProcID:
      break;
    default:
      throw LayoutError("layout record: property " + std::string(PropName(e.prop)) +
                        " does not apply to a window");
  }
}

std::shared_ptr<Control> Window::MakeControl(const ControlRecord& record, const QString&,
                                             int32_t) {
  return MakeStandardControl(record.kind);
}

void Window::CreateControlsFrom(std::span<const ControlRecord> records) {
  for (const auto& r : records) {
    const QString name = FromUtf8(RecordName(r.record));
    const int32_t index = RecordIndex(r.record);
    auto control = MakeControl(r, name, index);
    if (!control) throw LayoutError("no control made for " + name.toStdString());
    control->SetIndex(index);
    control->SetName(name);
    AddControl(control);
    if (auto* label = dynamic_cast<StaticText*>(control.get()); label && r.textSize > 0)
      label->SetTextSize(r.textSize);
    if (auto* captioned = dynamic_cast<CaptionedControl*>(control.get());
        captioned && r.textSize > 0)
      captioned->SetTextSize(r.textSize);
    control->ApplyRecord(r.record);
    BindControl(*control);
  }
}

void Window::ControlChanged(Control& c, bool) {
  if (widget_ && widget_->content()->isVisible()) {
    QWidget* content = widget_->content();
    const QRect now = c.Shown() ? DrawnArea(c) : QRect();
    // Where it was is unknown after a change off screen: the whole content then.
    widget_->UpdateContent(c.onScreen_ ? QRegion(now) | *c.onScreen_ : QRegion(content->rect()));
    c.onScreen_ = now;
  } else {
    // Off screen: the window is drawn whole when it is shown again.
    c.onScreen_.reset();
    if (widget_) widget_->UpdateContent(QRegion());
  }
  // A control hidden under the pointer is left by it: its highlight goes with it.
  if (hovered_ && !hovered_->Shown()) {
    auto previous = hovered_;
    hovered_.reset();
    previous->Event_MouseExit();
  }
}

void Window::ContainerShownOrHidden(const Control& container, int depth) {
  // As deep as Shown looks; the bound only guards records that name each other.
  if (depth >= 8 || !widget_ || !widget_->content()->isVisible()) return;
  for (const auto& c : std::vector<std::shared_ptr<Control>>(controls_)) {
    if (c.get() == &container || c->InitialParent().isEmpty() ||
        c->InitialParent().compare(container.Name(), Qt::CaseInsensitive) != 0 ||
        Find(c->InitialParent()).get() != &container)
      continue;
    ControlChanged(*c, false);
    ContainerShownOrHidden(*c, depth + 1);
  }
}

QRect Window::DrawnArea(const Control& c) {
  // Smoothed edges and glyphs may spill a pixel or two past the bounds a control states.
  constexpr int kSpill = 2;
  return c.DrawnBounds().marginsAdded(QMargins(kSpill, kSpill, kSpill, kSpill));
}

void Window::PaintContent(QPainter& painter, const QRegion& dirty, bool onScreen) {
  // What each control covers on screen is known again once the whole content is drawn.
  const bool whole = onScreen && dirty.contains(QRect(0, 0, width_, height_));
  // The background shows only where no opaque backdrop covers it, and of the backdrop
  // only the part to be drawn again is drawn.
  const QImage* backdrop = backdrop_ ? &backdrop_->image() : nullptr;
  QRegion background(dirty);
  if (backdrop && !backdrop->hasAlphaChannel())
    background -= QRect(QPoint(0, 0), backdrop->size());
  const QBrush brush = hasBackColor_ ? QBrush(QColor(backColor_.r, backColor_.g, backColor_.b))
                                     : QApplication::palette().window();
  for (const QRect& r : background) painter.fillRect(r, brush);
  if (backdrop) {
    for (const QRect& r : dirty & QRect(QPoint(0, 0), backdrop->size()))
      painter.drawImage(r.topLeft(), *backdrop, r);
  }
  Event_Paint(painter);
  const QRect bounds = dirty.boundingRect();
  for (auto& c : controls_) {
    if (!c->IsDrawn()) continue;
    if (!c->Shown()) {
      if (whole) c->onScreen_ = QRect();
      continue;
    }
    // Kept within what it says it covers, so that repainting that alone never leaves
    // some of it behind.
    const QRect area = DrawnArea(*c);
    if (whole) c->onScreen_ = area;
    if (!area.intersects(bounds)) continue;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(c->Left(), c->Top());
    c->Paint(painter);
    painter.restore();
  }
}

// --- Menus ---

void Window::BindMenu(const QString& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const QString& itemName) const {
  return menuHandlers_.count(itemName) != 0;
}

bool Window::HandleMenu(const QString& itemName) {
  auto it = menuHandlers_.find(itemName);
  if (it == menuHandlers_.end()) return false;
  auto handler = it->second;  // the handler may close the window
  handler();
  return true;
}

// --- Input ---

Ref<Control> Window::ControlAt(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const auto& c = *it;
    if (c->TakesMouse() && c->Shown() && c->Enabled() && c->Under(x, y))
      return Ref<Control>(c);
  }
  return nullptr;
}

namespace {
bool contextualClick = false;
}
bool IsContextualClick() { return contextualClick; }
void detail::SetContextualClick(bool contextual) { contextualClick = contextual; }

void Window::DeliverMousePress(int x, int y, bool contextual) {
  auto self = shared_from_this();
  contextualClick = contextual;
  pressed_.reset();
  pressTracked_ = false;
  windowTracking_ = false;
  if (auto c = ControlAt(x, y)) {
    pressed_ = c.shared();
    pressTracked_ = pressed_->Event_MouseDown(x - c->Left(), y - c->Top());
    if (!pressTracked_) pressed_.reset();
  } else {
    windowTracking_ = Event_MouseDown(x, y);
  }
  contextualClick = false;
}

void Window::DeliverMouseMove(int x, int y) {
  auto self = shared_from_this();
  if (pressed_ && pressTracked_) {
    // The pressed control alone hears the pointer leave and come back while the button
    // is held, so its pressed look can go back to rest and light up again.
    auto c = pressed_;
    const bool over = c->Shown() && c->Under(x, y);
    if (over != (hovered_ == c)) {
      auto previous = hovered_;
      hovered_ = over ? c : nullptr;
      if (previous) previous->Event_MouseExit();
      if (over) c->Event_MouseEnter();
    }
    if (pressed_ == c && pressTracked_) c->Event_MouseDrag(x - c->Left(), y - c->Top());
    return;
  }
  if (windowTracking_) {
    Event_MouseDrag(x, y);
    return;
  }
  auto under = ControlAt(x, y).shared();
  if (under != hovered_) {
    auto previous = hovered_;
    hovered_ = under;
    if (previous) previous->Event_MouseExit();
    if (under) under->Event_MouseEnter();
  }
  if (under) under->Event_MouseMove(x - under->Left(), y - under->Top());
  Event_MouseMove(x, y);
}

void Window::DeliverMouseRelease(int x, int y) {
  auto self = shared_from_this();
  if (pressed_ && pressTracked_) {
    auto c = pressed_;
    pressed_.reset();
    pressTracked_ = false;
    c->Event_MouseUp(x - c->Left(), y - c->Top());
    return;
  }
  if (windowTracking_) {
    windowTracking_ = false;
    Event_MouseUp(x, y);
  }
}

void Window::EndMouseTracking() {
  pressed_.reset();
  pressTracked_ = false;
  windowTracking_ = false;
  if (auto previous = hovered_) {
    hovered_.reset();
    previous->Event_MouseExit();
  }
}

void Window::DeliverMouseLeave() {
  auto self = shared_from_this();
  if (pressTracked_ || windowTracking_) return;
  if (auto previous = hovered_) {
    hovered_.reset();
    previous->Event_MouseExit();
  }
}

bool Window::DeliverKey(const QString& key) {
  auto self = shared_from_this();
  if (Event_KeyDown(key)) return true;
  // Return or Enter that the window leaves alone pushes its default button.
  if (key == QString(QChar(13)) || key == QString(QChar(3))) {
    for (auto& c : std::vector<std::shared_ptr<Control>>(controls_))
      if (auto* b = dynamic_cast<PushButton*>(c.get());
          b && b->IsDefault() && b->Shown() && b->Enabled()) {
        b->Push();
        return true;
      }
  }
  return false;
}

void Window::TakeFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

// --- Qt side ---

QString KeyText(int qtKey, const QString& text) {
  const bool control = text.size() == 1 && text[0].unicode() < 0x20;
  switch (qtKey) {
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Delete: return QString(QChar(127));
    default:
      // With Control held a letter types a control character (Ctrl+A gives 1, Ctrl+M
      // gives 13): the handlers read the letter, and Return or Enter only from their keys.
      if (control && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return QString(QChar(char16_t(u'a' + (qtKey - Qt::Key_A))));
      return control ? QString() : text;
  }
}

namespace {
// A press anywhere in a window, on its controls too, puts it in front of the others for
// the menu commands: a floating window takes no activation, so a press is how the user
// brings it forward.
//
// The second click of a double click counts only on the control the first one pressed.
// Qt pairs two quick presses whatever they land on, and a control hears the second as a
// double click, which a button takes as a click: a first click that puts its window away,
// opens another over the pointer or moves the buttons of a toolbar had the second push
// whatever came under the pointer (Customize Test double-clicked pushed Start Custom Test,
// which its caption had just become, and the test sheet opened).
class PressWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: case QEvent::Wheel:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress)
      NotePress(widget, static_cast<QMouseEvent*>(event)->timestamp());
    else if (event->type() == QEvent::MouseButtonDblClick &&
             !SecondPressOnTheFirst(widget, static_cast<QMouseEvent*>(event)->timestamp()))
      return true;
    auto* top = qobject_cast<WindowWidget*>(widget->window());
    auto w = top ? top->model() : nullptr;
    if (!w) return false;
    // A window with a sheet over it takes no clicks, but on its menu bar.
    if (w->AttachedSheet() && !InMenuBar(widget)) return true;
    if (event->type() == QEvent::MouseButtonPress) detail::BroughtToFront(w.get());
    return false;
  }

 private:
  // A press a control leaves goes on to its parents: the control it reached first keeps it.
  void NotePress(QWidget* widget, quint64 time) {
    if (pressed_ && time == pressTime_ && widget->isAncestorOf(pressed_)) return;
    pressed_ = widget;
    pressTime_ = time;
  }

  // Asked first of the control under the pointer; a double click let through that the
  // control leaves goes on to its parents. An open menu has every press while it is up,
  // its title's second click too, which shuts it as a click does.
  bool SecondPressOnTheFirst(QWidget* widget, quint64 time) {
    if (widget->window()->windowType() == Qt::Popup) return true;
    if (pressed_ && time == secondTime_ && widget->isAncestorOf(pressed_)) return true;
    secondTime_ = time;
    return pressed_ == widget &&
           time - pressTime_ <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  }

  QPointer<QWidget> pressed_;
  quint64 pressTime_ = 0;
  quint64 secondTime_ = 0;

  static bool InMenuBar(const QWidget* widget) {
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
      if (qobject_cast<const QMenuBar*>(widget)) return true;
    return false;
  }
};

void WatchPresses() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  auto* watcher = new PressWatcher;
  watcher->setParent(qApp);
  qApp->installEventFilter(watcher);
}
}  // namespace

ContentWidget::ContentWidget(std::weak_ptr<Window> window, QWidget* parent)
    : QWidget(parent), window_(std::move(window)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ContentWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  auto w = window_.lock();
  // The program's own sizing ends with the content at the window's size.
  auto* frame = qobject_cast<WindowWidget*>(window());
  if (!w || !w->Resizeable() || !frame || frame->programmatic) return;
  const QSize size = event->size();
  Dispatch([&] { w->ContentResized(size.width(), size.height()); });
}

void ContentWidget::paintEvent(QPaintEvent* event) {
  auto w = window_.lock();
  if (!w) return;
  auto* frame = qobject_cast<WindowWidget*>(window());
  bool intoPixels = false;
  Dispatch([&] {
    QPainter painter(this);
    // Not so when the content is drawn into a picture of it (QWidget::grab).
    QBackingStore* store = frame ? frame->backingStore() : nullptr;
    intoPixels = store && painter.paintEngine() &&
                 painter.paintEngine()->paintDevice() == store->paintDevice();
    QRegion region = event->region();
    if (auto* pixels = intoPixels ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr) {
      region = frame->PutBackDrawing(*pixels, region);
      // Qt clips the painter to what it asked for, the whole content at a show: a control
      // drawn whole over the kept drawing, its text unchanged, would be drawn over itself
      // and its letters' soft edges darkened, as if bold.
      if (region != event->region()) painter.setClipRegion(region);
    }
    if (!region.isEmpty()) w->PaintContent(painter, region, true);
  });
  if (!intoPixels) return;
  frame->ContentPainted(event->region());
  if (Application* app = Application::Current()) app->ContentDrawn();
}

namespace {
// The content pixel shown where the pointer is. On a scaled screen (a scale factor, or a
// larger font DPI) a pixel of the content covers more than one of the screen's. Drawn
// under the pointer is the content pixel that holds the middle of the screen pixel there,
// as Qt's scaled drawing samples it (a middle exactly on the line between two goes to
// the first). Qt rounds the pointer's place in the window to a whole pixel before it
// hands it to the widget: the next pixel over for a third to a half of the screen's
// pixels, and a click on the edge of a small area of a picture went to the area beside
// it. The fraction it dropped is taken back from the place in the window.
QPoint ContentPixel(const QSinglePointEvent& event, qreal ratio) {
  const QPointF inWindow = event.scenePosition();
  const QPointF at = event.position() + (inWindow - QPointF(inWindow.toPoint()));
  constexpr qreal kBeforeTheLine = 1e-4;
  const qreal toMiddle = 0.5 / ratio - kBeforeTheLine;
  return QPoint(qFloor(at.x() + toMiddle), qFloor(at.y() + toMiddle));
}
}  // namespace

void ContentWidget::mousePressEvent(QMouseEvent* event) {
  auto w = window_.lock();
  if (!w) return;
  const QPoint p = ContentPixel(*event, devicePixelRatio());
  const bool contextual = event->button() == Qt::RightButton;
  Dispatch([&] { w->DeliverMousePress(p.x(), p.y(), contextual); });
}

void ContentWidget::mouseMoveEvent(QMouseEvent* event) {
  auto w = window_.lock();
  if (!w) return;
  const QPoint p = ContentPixel(*event, devicePixelRatio());
  Dispatch([&] { w->DeliverMouseMove(p.x(), p.y()); });
}

void ContentWidget::mouseReleaseEvent(QMouseEvent* event) {
  auto w = window_.lock();
  if (!w) return;
  const QPoint p = ContentPixel(*event, devicePixelRatio());
  Dispatch([&] { w->DeliverMouseRelease(p.x(), p.y()); });
}

void ContentWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // A second click is a click like the first (one whose first press went elsewhere never
  // comes here: see PressWatcher).
  mousePressEvent(event);
}

void ContentWidget::enterEvent(QEnterEvent* event) {
  // The pointer may come in without moving after that (straight from outside onto a
  // link); what it lies over hears it now.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  auto w = window_.lock();
  if (!w) return;
  const QPoint p = ContentPixel(*event, devicePixelRatio());
  Dispatch([&] { w->DeliverMouseMove(p.x(), p.y()); });
}

void ContentWidget::leaveEvent(QEvent*) {
  auto w = window_.lock();
  if (!w) return;
  Dispatch([&] { w->DeliverMouseLeave(); });
}

bool ContentWidget::event(QEvent* event) {
  if (event->type() == QEvent::UpdateLater)
    if (auto* frame = qobject_cast<WindowWidget*>(window());
        frame && frame->SparesContentShowUpdate())
      return true;
  if (event->type() == QEvent::ToolTip) {
    auto w = window_.lock();
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    if (w)
      if (auto c = w->ControlAt(help->pos().x(), help->pos().y()))
        tip = c->HelpTag().trimmed().isEmpty() ? QString() : c->HelpTag();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      tip.replace(QChar('\r'), QChar('\n'));
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

WindowWidget::WindowWidget(std::weak_ptr<Window> window, Qt::WindowFlags flags,
                           bool withContent)
    : QMainWindow(nullptr, flags), window_(std::move(window)), content_(nullptr) {
  WatchPresses();
  setAttribute(Qt::WA_DeleteOnClose, false);
  if (withContent) {
    content_ = new ContentWidget(window_, this);
    setCentralWidget(content_);
  }
  setFocusPolicy(Qt::StrongFocus);
}

void WindowWidget::TakeInnardsOf(WindowWidget& from) {
  programmatic = true;
  delete takeCentralWidget();
  content_ = static_cast<ContentWidget*>(from.takeCentralWidget());
  from.content_ = nullptr;
  setCentralWidget(content_);
  if (QWidget* bar = from.menuWidget()) {
    from.layout()->setMenuBar(nullptr);  // let go of, not deleted
    setMenuWidget(bar);
  }
  for (QToolBar* toolbar : from.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
    const bool shown = !toolbar->isHidden();
    const Qt::ToolBarArea area = from.toolBarArea(toolbar);
    from.removeToolBar(toolbar);
    addToolBar(area, toolbar);
    toolbar->setVisible(shown);
  }
  const QList<QAction*> shortcuts = from.actions();
  for (QAction* action : shortcuts) from.removeAction(action);
  addActions(shortcuts);
  layout()->setSizeConstraint(from.layout()->sizeConstraint());
  setWindowTitle(from.windowTitle());
  setWindowModality(from.windowModality());
  window_ = std::exchange(from.window_, {});
  kept_ = std::exchange(from.kept_, std::nullopt);
  // The pixels show what this frame showed before, if anything.
  contentStale_ = true;
  programmatic = false;
}

bool WindowWidget::HoldsPixels() const {
  if (!testAttribute(Qt::WA_WState_Created)) return false;
  const QBackingStore* store = backingStore();
  return store && store->size() == size();
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (press || event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        if (!press) break;
        keyPressEvent(key);
        return true;
      case Qt::Key_Space:
        // Return and Enter push a window's default button, never Space (the skip key,
        // typed by habit on a window just opened): the window reads it.
        if (!qobject_cast<QPushButton*>(watched)) break;
        if (press) keyPressEvent(key);
        return true;
      default: break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void WindowWidget::ReleasePixels() {
  if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
  // The smallest store there is: the big one goes back to the system, and the next show
  // sizes it again and draws it whole.
  if (QBackingStore* store = backingStore(); store && store->size() != QSize(1, 1)) {
    store->resize(QSize(1, 1));
    pixelBytes_ = 0;
    contentStale_ = true;
  }
}

void WindowWidget::KeepDrawing() {
  // Pixels that do not show the content as it stands leave what was kept, if anything:
  // any change since would have let go of it.
  if (!content_ || contentStale_ || !contentPending_.isEmpty() || !HoldsPixels()) return;
  kept_.reset();
  // Read once the platform is done with them (SettlePixels).
  const auto* pixels = dynamic_cast<const QImage*>(backingStore()->paintDevice());
  if (!pixels) return;
  const QRect area = PixelArea(content_->geometry(), pixels->devicePixelRatio());
  // As for pictures: kept when it takes a tenth of the pixels' bytes or less. A packed
  // run takes two bytes or more.
  const size_t most = size_t(area.width()) * size_t(area.height()) * sizeof(QRgb) / 10;
  const std::vector<Run> runs = RunsOf(*pixels, area, most / 2);
  if (runs.empty()) return;
  if (auto packed = PackedRuns::Of(runs, most))
    kept_ = KeptDrawing{area, placesPainted_, std::move(*packed)};
}

QRegion WindowWidget::PutBackDrawing(QImage& pixels, const QRegion& region) {
  if (!std::exchange(putBack_, false) || !content_) return region;
  const std::optional<KeptDrawing> kept = std::exchange(kept_, std::nullopt);
  const QRegion spoilt = std::exchange(putBackSpoilt_, QRegion());
  if (!kept || kept->area != PixelArea(content_->geometry(), pixels.devicePixelRatio()) ||
      !kept->runs.PutInto(pixels, kept->area))
    return region;
  // Under Qt's widgets the content is drawn as ever: they draw over it, blending their
  // edges with it, and over the kept drawing they would blend with themselves.
  QRegion toDraw = spoilt;
  for (const Place& p : kept->places)
    if (p.widget != content_ && p.shown) toDraw |= p.geometry;
  return region & toDraw;
}

void WindowWidget::UpdateContent(const QRegion& area) {
  if (!content_) return;
  if (!content_->isVisible()) {
    contentStale_ = true;
    kept_.reset();
    return;
  }
  const QRegion inside = area & content_->rect();
  if (inside.isEmpty()) return;
  if (putBack_) putBackSpoilt_ |= inside;
  contentPending_ |= inside;
  content_->update(inside);
}

std::vector<WindowWidget::Place> WindowWidget::Places() const {
  std::vector<Place> places;
  if (!content_) return places;
  places.push_back({content_, content_->geometry(), true});
  for (QWidget* w : content_->findChildren<QWidget*>()) {
    if (w->window() != this) continue;  // a popup of its own
    places.push_back({w, QRect(w->mapTo(content_, QPoint()), w->size()), w->isVisibleTo(content_)});
  }
  return places;
}

void WindowWidget::ContentPainted(const QRegion& area) {
  contentPending_ -= area;
  placesPainted_ = Places();
}

void WindowWidget::ShowKeepingContent() {
  // Qt draws a window whole at every show: on its own when it marks the frame for it,
  // and through the updates it posts to the frame and to each widget in it. The mark is
  // kept off here (showEvent lets it through after all when the pixels are not as kept).
  keepContentAsked_ = !isVisible() && updatesEnabled();
  if (keepContentAsked_) setAttribute(Qt::WA_UpdatesDisabled, true);
  show();
  if (std::exchange(keepContentAsked_, false)) setAttribute(Qt::WA_UpdatesDisabled, false);
}

void WindowWidget::DrawBeforeExposed() {
  // Qt draws a window only once the platform reports it exposed: on X, when the server
  // has mapped it, some milliseconds after the show, most of them spent by the server on
  // pixels of a new size. Marked mapped ahead of that (as Qt marks a window shown off
  // screen), the window is drawn as soon as the program is done with the command that
  // showed it, while the server is still at work, and the exposure finds it drawn. Not so
  // a window whose content is kept: only Qt's own widgets are drawn there, and at once
  // they would be put on the screen twice.
  if (std::exchange(drawAhead_, false) && x11::Connection() && isVisible())
    setAttribute(Qt::WA_Mapped, true);
}

void WindowWidget::SettlePixels() {
  // Before drawing into pixels that the server may still be reading, Qt waits until it
  // has read them. Waited for here, while the window is hidden and the server idle, the
  // first drawing of the window shown again starts at once.
  QBackingStore* store = backingStore();
  if (!store || !store->handle() || isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
  store->beginPaint(QRect(QPoint(), store->size()));
  store->endPaint();
}

void WindowWidget::Reframed() {
  if (auto w = window_.lock()) w->Reframed();
}

bool WindowWidget::SparesContentShowUpdate() { return std::exchange(contentShowUpdateSpares_, false); }

void WindowWidget::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  // The layout has placed the content and its widgets by now. What Qt's widgets cover
  // they draw again anyway.
  bool keep = keepContentAsked_ && content_ && !contentStale_ && HoldsPixels();
  if (keep) {
    const std::vector<Place> places = Places();
    QRegion undrawn = contentPending_;
    for (const Place& p : places)
      if (p.widget != content_ && p.shown) undrawn -= p.geometry;
    keep = undrawn.isEmpty() && places == placesPainted_;
  }
  // Pixels given back: the content is drawn whole, from the drawing kept of it where it
  // still stands as drawn there (PutBackDrawing).
  putBack_ = !keep && keepContentAsked_ && content_ && kept_ && kept_->places == Places() &&
             kept_->area == PixelArea(content_->geometry(), devicePixelRatio());
  putBackSpoilt_ = QRegion();
  if (!putBack_) kept_.reset();
  if (keepContentAsked_ && !keep) {
    setAttribute(Qt::WA_UpdatesDisabled, false);
    keepContentAsked_ = false;
  }
  frameShowUpdateSpares_ = contentShowUpdateSpares_ = keep;
  drawAhead_ = !keep;
  if (!keep) {
    // Drawn whole now.
    contentStale_ = false;
    contentPending_ = content_ ? QRegion(content_->rect()) : QRegion();
  }
}

bool WindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::UpdateLater && content_ && std::exchange(frameShowUpdateSpares_, false)) {
    // What lies round the content is drawn again; the content is as kept.
    update(QRegion(rect()) - QRegion(content_->geometry()));
    return true;
  }
  return QMainWindow::event(event);
}

void WindowWidget::PreparePixels(bool roomToSpare) {
  QBackingStore* store = backingStore();
  if (!store || store->size() == size()) return;  // those kept are in place
  // Pixels cut from those the store has are in place already.
  const qsizetype needed = PixelBytesOf(size());
  const bool cut = store->size() != QSize(1, 1) && CutFrom(pixelBytes_, needed);
  if (!cut && roomToSpare) {
    // New ones are made as big as the biggest window's that they can stand for, so that
    // the windows of other sizes that take this frame up later are cut from them too;
    // room never drawn into takes no memory.
    static qsizetype biggest = 0;
    biggest = std::max(biggest, needed);
    const qsizetype perRow = qsizetype(std::max(1, width())) * 4;
    const int rows = int(std::min(biggest, 2 * needed - 1) / perRow);
    if (rows > height()) store->resize(QSize(width(), rows));
    pixelBytes_ = std::max(rows, height()) * perRow;
  } else if (!cut) {
    pixelBytes_ = needed;
  }
  store->resize(size());
  if (cut) return;
  if (auto* image = dynamic_cast<QImage*>(store->paintDevice()))
    PutInPlace(image->bits(), size_t(image->sizeInBytes()));
}

namespace {
// Whether any of the widget lies inside the window, its parents' bounds cutting it.
bool InsideWindow(const QWidget* widget, const QWidget* window) {
  QRect r = widget->rect();
  for (const QWidget* w = widget; w != window; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return false;
    r = r.translated(w->pos()) & parent->rect();
    if (r.isEmpty()) return false;
  }
  return true;
}
}  // namespace

bool WindowWidget::focusNextPrevChild(bool next) {
  // Controls placed below a window's fold (the options of a sheet not opened out) are
  // there all the time, out of sight: given the keyboard there, a Space would change a
  // setting the user cannot see. Qt's own step is taken until it reaches one in sight,
  // or has gone all the way round.
  QWidget* const start = focusWidget();
  const qsizetype steps = findChildren<QWidget*>().size() + 1;
  for (qsizetype i = 0; i < steps; ++i) {
    if (!QMainWindow::focusNextPrevChild(next)) return false;
    QWidget* now = focusWidget();
    if (!now || now == start || now == this || InsideWindow(now, this)) return true;
  }
  return true;
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  std::shared_ptr<Window> w = window_.lock();
  const QString key = KeyText(event->key(), event->text());
  if (key.isEmpty()) {
    if (w) QMainWindow::keyPressEvent(event);
    return;
  }
  // A key that reaches a window already put away (the keyboard on its way to the next
  // one) is the front window's; one typed on a window under a sheet is the sheet's. So
  // is a key that reaches a frame with no window: one given up by a window put away
  // while the keys typed at it waited to be read (a busy machine reads them late).
  std::shared_ptr<Window> target = w;
  if (!target || !target->Visible())
    if (auto front = FrontWindow()) target = front.shared();
  if (!target) return;
  if (auto sheet = target->AttachedSheet()) target = sheet.shared();
  Dispatch([&] { target->DeliverKey(key); });
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  auto w = window_.lock();
  if (programmatic || !w) {
    event->accept();
    return;
  }
  // A window manager may draw a close box on a window that has none (openbox always
  // does), and a user may close any window by a key of the window manager's: a window
  // without its close box stays.
  if (!w->CloseButton()) {
    event->ignore();
    return;
  }
  event->accept();
  Dispatch([&] { w->CloseBoxClicked(); });
  emit hiddenOrClosed();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  auto w = window_.lock();
  // No user moves a window off screen. A window manager that lets a window go lays it
  // where it likes (Mutter, where the frame stood, a title bar higher), and Qt tells of
  // that place at once or as the window shows again: the window keeps its own.
  if (programmatic || !w || !isVisible()) return;
  const QPoint p = geometry().topLeft();
  Dispatch([&] { w->WidgetMoved(p.x(), p.y()); });
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Shrunk over the control that has the keyboard (More Options closed again), the window
  // gives the keyboard on to one in sight.
  if (QWidget* focus = focusWidget(); focus && focus != this && !InsideWindow(focus, this))
    focusNextPrevChild(true);
  auto w = window_.lock();
  if (!w || event->size().height() == event->oldSize().height()) return;
  Dispatch([&] { w->Event_Resized(); });
}

void WindowWidget::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (!event->spontaneous()) emit hiddenOrClosed();
}

void WindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  auto w = window_.lock();
  if (!w) return;
  // A window shown now has the keyboard: the windows put away before it can go. One
  // put away already got it late (from the window manager, or from Qt's own activation
  // on mapping): the front window asks for it again.
  if (w->Visible()) {
    if (awaitingKeyboard == this) awaitingKeyboard = nullptr;
    FinishLeaving();
  } else {
    ActivateFront();
  }
  Dispatch([&] {
    detail::BroughtToFront(w.get());
    w->Event_Activate();
  });
  // Granted a request older than the one the keyboard is held by: it goes back there.
  const unsigned request = std::exchange(keyboardRequest, 0);
  if (!w->Visible()) return;
  if (request && request < keyboardHeldSince && keyboardHolder && keyboardHolder != this)
    if (auto holder = keyboardHolder->model(); holder && holder->Visible()) {
      holder->Activate();
      return;
    }
  keyboardHolder = this;
  // Given without a request of the program's (a click, or the window manager's choice
  // when the window that had it went), the window is what the user has until a request
  // is granted: one still on its way takes the keyboard as it would have.
  keyboardHeldSince = request;
}

}  // namespace fw
