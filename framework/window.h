#pragma once
// Windows: one instance per window class, found by class name, built from layout
// records. The model keeps every property; a Qt window exists only while the window is
// on screen (shown or hidden), and is rebuilt from the model when needed.

#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "framework/control.h"
#include "framework/layout.h"
#include "framework/picture.h"
#include "framework/ref.h"

class QMainWindow;
class QRegion;
class QTimer;
class QWidget;

namespace fw {

class MenuBar;
class Toolbar;
class WindowWidget;

enum class FrameKind { Document = 0, MovableModal = 1, Modal = 2, Floating = 3, Plain = 4,
                       Sheet = 8 };

class Window : public std::enable_shared_from_this<Window> {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The class name under which the window's single instance is kept.
  virtual QString ClassName() const = 0;

  // Construction: Layout, CreateControls, AddMenuHandlers, in that order. The open
  // events follow when the window is first shown (or OpenNow is called).
  void Build();
  // Raises the open events of the controls and then the window's, once per instance.
  void OpenNow();
  bool IsOpened() const { return opened_; }
  // Built visible and not shown yet: before the application's event loop ran, or by a
  // handler that has not finished (see Build).
  bool PendingShow() const { return pendingShow_; }

  // --- Properties ---
  const QString& Title() const { return title_; }
  void SetTitle(const QString& t);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  bool Visible() const { return visible_; }
  // The height of the window on screen from its Top down to its outer bottom edge: menu
  // bar, toolbar, content and the border a window manager draws below.
  int OuterHeight() const;
  // Moves the window, with the frame a window manager draws round it, as little as takes
  // it inside the area (desktop coordinates). Where it is wider or taller than the area,
  // its left or top edge, title bar included, stands on the area's.
  void KeepWithin(const QRect& area);
  FrameKind Frame() const { return frame_; }
  Ref<Picture> Backdrop() const { return backdrop_; }
  void SetBackdrop(Ref<Picture> p);
  void SetMenuBar(std::shared_ptr<MenuBar> bar);
  const std::shared_ptr<MenuBar>& menuBar() const { return menuBar_; }
  Color BackColor() const { return backColor_; }
  bool HasBackColor() const { return hasBackColor_; }
  void SetBackColor(Color c, bool has = true);
  // Whether what is drawn in this box (window coordinates) stands on the desktop theme's
  // own panel colour: the window has no back colour of its own and no backdrop picture
  // reaches into the box.
  bool ShowsThemeUnder(const QRect& box) const;
  bool Resizeable() const { return resizeable_; }
  // The bounds of a resizable window's content size.
  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  int MaxWidth() const { return maxWidth_; }
  int MaxHeight() const { return maxHeight_; }
  bool CloseButton() const { return closeButton_; }
  // Gives the window its close box or takes it away; a window on screen changes at once.
  void SetCloseButton(bool v);

  // --- Show, hide, close ---
  void Show();
  // Shows the window modally (over `parent` as a sheet when it is one) and returns when
  // the window is hidden or closed. Asked for while it waits, it only comes to the front.
  void ShowModal(Window* parent = nullptr);
  // The sheet on screen over this window; nil when there is none.
  Ref<Window> AttachedSheet() const;
  // A sheet on screen moves over another window and comes to the front there; the
  // ShowModal that showed it goes on waiting.
  void CarrySheetTo(Window& owner);
  // A sheet on screen that goes over the next window with a menu bar to come on screen
  // (CarrySheetTo once that window is shown): the window manager learns its new owner
  // before that window maps, as the floating windows do. Until it is carried or hidden.
  void AwaitNextOwner() { awaitingOwner_ = visible_ && frame_ == FrameKind::Sheet; }
  bool AwaitingOwner() const { return awaitingOwner_; }
  // Gives the window the keyboard (a window manager may bring it to the front too).
  void Activate();
  // Hides the window. A moment after this hide its pixels go (see
  // SetReleasesPixelsWhenHidden), and so do those of every loaded picture that no shown
  // window draws, nor a window hidden less than that moment ago; all come back when
  // drawn again. Each hidden window counts its moment from its own hide.
  void Hide();
  // A window left hidden for long, and shown again as it was, gives back the pixels
  // behind it while hidden. Its frame (the platform window with its pixels) goes to a
  // few spare frames kept for such windows: the next one shown takes one up instead of
  // having a platform window and pixels made anew. Off by default.
  void SetReleasesPixelsWhenHidden(bool v) { releasesPixelsWhenHidden_ = v; }
  // Gives them back now, when the window allows it and is hidden.
  void ReleasePixels();
  // Whether the window, when hidden, has kept its pixels the moment it keeps them for.
  bool ReleaseDue() const;
  // Closes the window: Event_Close runs before this returns, the Qt window goes and
  // the single instance is forgotten. Closing a closed window does nothing.
  void Close();
  bool IsClosed() const { return closed_; }
  // The user clicked the window's close box; by default the window closes.
  virtual void CloseBoxClicked() { Close(); }
  // Redraws the whole window, background erased first.
  void Refresh();
  // The window's content drawn into a new picture of the window's size.
  Ref<Picture> Snapshot();

  // --- Controls ---
  void AddControl(std::shared_ptr<Control> control);
  // Finds a control by name (without regard to case), and by index for an array
  // element; nil when there is none.
  Ref<Control> Find(const QString& name, int32_t index = kNoIndex) const;
  template <class T>
  Ref<T> Find(const QString& name, int32_t index = kNoIndex) const {
    return Find(name, index).template As<T>();
  }
  const std::vector<std::shared_ptr<Control>>& Controls() const { return controls_; }
  Toolbar* toolbar() const { return toolbar_; }

  // --- Menus ---
  void BindMenu(const QString& itemName, std::function<bool()> handler);
  bool HasMenuHandler(const QString& itemName) const;
  // Runs the window's handler for a menu item; false when it has none.
  bool HandleMenu(const QString& itemName);

  // --- Events ---
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_KeyDown(const QString& key) { return false; }
  virtual bool Event_MouseDown(int x, int y) { return false; }
  virtual void Event_MouseDrag(int x, int y) {}
  virtual void Event_MouseUp(int x, int y) {}
  virtual void Event_MouseMove(int x, int y) {}
  virtual void Event_Activate() {}
  virtual void Event_Deactivate() {}
  virtual void Event_Moved() {}
  // The window's size on screen changed: its content, menu bar or toolbar took a new
  // size (a toolbar relabelled in another language, say), or a window manager put a new
  // frame round it (as it first comes on screen: a window placed before any other was
  // framed was placed without one).
  virtual void Event_Resized() {}
  virtual void Event_Paint(QPainter& painter) {}

  // --- Input, the one way in for real and simulated input (window coordinates) ---
  // A press: the topmost visible, enabled control under the point that takes the mouse
  // gets it; only a MouseDown that returns true receives the drag and release of that
  // press. Anywhere else, the window's own MouseDown.
  void DeliverMousePress(int x, int y, bool contextual = false);
  void DeliverMouseMove(int x, int y);
  void DeliverMouseRelease(int x, int y);
  void DeliverMouseLeave();
  // A typed key: its text ("a", " ", or the arrow characters 28 to 31). Return (13) or
  // Enter (3) that Event_KeyDown does not handle pushes the enabled default button.
  bool DeliverKey(const QString& key);
  // Gives the keyboard focus to the window itself, away from its controls, so that typed
  // keys reach Event_KeyDown.
  void TakeFocus();
  // The drawn control under a point, as the mouse tracking sees it; nil when none.
  Ref<Control> ControlAt(int x, int y) const;

  QMainWindow* widget() const;

 protected:
  // The three construction hooks.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}

  // Applies the window's own record.
  void ApplyWindowRecord(LayoutRecord record);
  // Creates controls from their records in order: make the control (MakeControl, given
  // the record's name and index), add it, set a label's text size, apply its record,
  // then let the window bind its handlers (BindControl).
  void CreateControlsFrom(std::span<const ControlRecord> records);
  virtual std::shared_ptr<Control> MakeControl(const ControlRecord& record,
                                               const QString& name, int32_t index);
  virtual void BindControl(Control& control) {}

 private:
  friend class Control;
  friend class WindowWidget;
  friend class ContentWidget;
  friend class Application;
  void EnsureWidget();
  // Shown as a sheet over the owner, which takes no clicks meanwhile; and no more.
  void AttachTo(Window& owner);
  void LeaveOwner();
  void AttachControl(Control& control);
  void DestroyWidget();
  void ScheduleRelease();
  // A window shown without its pixels takes up a spare frame that has some.
  void TakeSpareFrame();
  // What the window shows goes from one frame to another, both hidden.
  void MoveInnards(WindowWidget& from, WindowWidget& to);
  // Repaints what the control covered and what it covers now.
  void ControlChanged(Control& c, bool geometry);
  // The control was shown or hidden: so were the controls inside it.
  void ContainerShownOrHidden(const Control& container, int depth = 0);
  // The part of the content a control's painting is kept within.
  static QRect DrawnArea(const Control& c);
  // Forgets the press and the hovered control; the hovered control hears the exit.
  void EndMouseTracking();
  // Draws the part of the content in `dirty`; `onScreen` when it goes to the screen, and
  // so tells what each control now covers there.
  void PaintContent(QPainter& painter, const QRegion& dirty, bool onScreen = false);
  void ApplyGeometry();
  // The frame a window manager draws round the window: title bar above, borders on the
  // sides and below. Not framed yet (a manager frames a window once it maps), the frame
  // of a window of the same kind that is.
  QMargins FrameMargins() const;
  // A window manager told the window's frame: one other than the frame last seen round
  // the window raises Event_Resized.
  void Reframed();
  void SetPropertyFromRecord(const LayoutEntry& e);
  void WidgetMoved(int left, int top);
  // The content of a resizable window took a new size, by the user's hand or the
  // program's: the controls move and stretch by their lock flags.
  void ContentResized(int width, int height);
  // The content of a window of fixed size takes a new size, from the program.
  void FixedSizeChanged(int width, int height);

  QString title_;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 100;
  bool placed_ = false;  // Left or Top set: the window is not left to the platform
  bool visible_ = false;
  bool visibleOnBuild_ = true;
  bool pendingShow_ = false;
  FrameKind frame_ = FrameKind::Document;
  // The frame last seen round the window on screen; none until it is framed.
  QMargins framed_;
  Ref<Picture> backdrop_;
  Color backColor_{255, 255, 255};
  bool hasBackColor_ = false;
  bool resizeable_ = false;
  int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
  bool closeButton_ = true;
  bool minimizeButton_ = true;
  bool releasesPixelsWhenHidden_ = false;
  std::unique_ptr<QTimer> releaseTimer_;  // runs while a hidden window keeps its pixels
  std::shared_ptr<MenuBar> menuBar_;
  std::vector<std::shared_ptr<Control>> controls_;
  std::multimap<QString, Control*> byName_;  // lower-cased name
  Toolbar* toolbar_ = nullptr;
  std::map<QString, std::function<bool()>> menuHandlers_;
  bool built_ = false;
  bool opened_ = false;
  bool closed_ = false;
  WindowWidget* widget_ = nullptr;
  // The sheet shown over this window; the window this sheet is shown over.
  std::weak_ptr<Window> sheet_;
  std::weak_ptr<Window> sheetOwner_;
  bool awaitingOwner_ = false;  // see AwaitNextOwner
  int modalRuns_ = 0;  // ShowModal waiting
  // Mouse tracking.
  std::shared_ptr<Control> pressed_;
  bool pressTracked_ = false;
  bool windowTracking_ = false;
  std::shared_ptr<Control> hovered_;
};

// Gives back now the pixels of every hidden window that allows it and of the loaded
// pictures that no shown window draws, whatever their moment (see Window::Hide).
void ReleaseHiddenPixels();

// A window of ours that held the keyboard went away (a dialog closed): unless another
// window asks for the keyboard before the event loop comes round, the front window gets
// it, also where no window manager would hand it on.
void GiveKeyboardBack();

// --- Single instances ---
// The window of a class if one exists; nil otherwise.
Ref<Window> FindInstance(const QString& className);
// All existing windows, in the order they were made.
std::vector<std::shared_ptr<Window>> AllWindows();
// The front window: the most recently shown, activated or pressed visible window that is
// not floating. Nil when there is none.
Ref<Window> FrontWindow();
// The window that a menu command goes to: a floating window on screen that binds the
// command (floating windows stand in front of all others), else the front window or a
// sheet in front of it that binds the command. Nil when there is none.
Ref<Window> CommandWindow(const QString& itemName);

// The width a window's title bar needs to show `title` whole: the text in the bold face
// window managers draw titles in, and beside it the icon and the buttons, each about a
// square of the bar's height.
int TitleBarWidth(const QString& title);

namespace detail {
void Register(const QString& className, std::shared_ptr<Window> w);
void Unregister(const QString& className, const Window* w);
// A window that goes is no longer in the order of the windows brought to the front.
void Forget(const Window* w);
void BroughtToFront(Window* w);
// Keeps every floating window on screen in front of the front window, raising them too
// when asked (after the front window was raised) where no window manager keeps them there.
void FloatAboveFront(bool raise);
// Brings a floating window on screen above the program's windows that stand over it.
void BringForward(Window& floating);
// The floating windows, and a sheet awaiting its next owner, learn that owner, a window
// with a menu bar about to come on screen, before it maps (FloatAboveFront and
// CarrySheetTo tell them again once it has).
void AnnounceNextOwner(QWidget& owner);
// Takes a window that the window manager minimised (by the user's hand, or with the
// window it stands over) out of that state: it is shown normal again, or comes on screen
// so when it is shown next.
void Unminimise(QWidget& widget);
}  // namespace detail

// The single instance of window class W: the existing one, or a new one built from its
// layout. W names its class with a static StaticClassName().
template <class W>
std::shared_ptr<W> SingleInstance() {
  const QString name = W::StaticClassName();
  if (auto existing = FindInstance(name)) return existing.template As<W>().shared();
  auto w = std::make_shared<W>();
  detail::Register(name, w);
  try {
    w->Build();
  } catch (...) {
    detail::Unregister(name, w.get());
    throw;
  }
  return w;
}

}  // namespace fw
