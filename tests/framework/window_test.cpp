#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>

#include "framework/application.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/menu.h"
#include "framework/qt_app.h"
#include "framework/testing/fakes.h"
#include "framework/text_lines.h"
#include "framework/window.h"
#include "on_screen.h"
#include "tests/framework/page_faults.h"
#include "theme_palette.h"

using namespace fw;

namespace {

// A label that records what reaches it and claims presses when told to.
class ProbeLabel : public StaticText {
 public:
  bool claim = false;
  std::vector<std::string> events;
  bool Event_MouseDown(int x, int y) override {
    events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return claim;
  }
  void Event_MouseUp(int, int) override { events.push_back("up"); }
  void Event_MouseDrag(int, int) override { events.push_back("drag"); }
  void Event_MouseEnter() override { events.push_back("enter"); }
  void Event_MouseExit() override { events.push_back("exit"); }
};

constexpr LayoutEntry kWindowRecord[] = {I(Prop::Width, 300), I(Prop::Height, 200),
                                         S(Prop::Title, "Probe"), B(Prop::Visible, false)};
constexpr LayoutEntry kLower[] = {S(Prop::Name, "Labels"), I(Prop::Index, 0), I(Prop::Left, 10),
                                  I(Prop::Top, 10), I(Prop::Width, 100), I(Prop::Height, 50)};
constexpr LayoutEntry kUpper[] = {S(Prop::Name, "labels"), I(Prop::Index, 1), I(Prop::Left, 60),
                                  I(Prop::Top, 30), I(Prop::Width, 100), I(Prop::Height, 50)};
constexpr LayoutEntry kSingle[] = {S(Prop::Name, "Caption"), I(Prop::Index, kNoIndex),
                                   I(Prop::Left, 200), I(Prop::Top, 150), I(Prop::Width, 50),
                                   I(Prop::Height, 20)};
constexpr ControlRecord kControls[] = {
    {ControlKind::StaticText, "StaticText", 12, kLower},
    {ControlKind::StaticText, "StaticText", 12, kUpper},
    {ControlKind::StaticText, "StaticText", 0, kSingle},
};

class ProbeWindow : public Window {
 public:
  static QString StaticClassName() { return "ProbeWindow"; }
  QString ClassName() const override { return StaticClassName(); }
  std::vector<std::string> events;
  int closes = 0;
  bool claim = false;

  bool Event_MouseDown(int x, int y) override {
    events.push_back("window down " + std::to_string(x) + "," + std::to_string(y));
    return claim;
  }
  void Event_MouseDrag(int, int) override { events.push_back("window drag"); }
  void Event_MouseUp(int, int) override { events.push_back("window up"); }
  void Event_Close() override { ++closes; }
  std::vector<std::string> keys;
  bool Event_KeyDown(const QString& key) override {
    keys.push_back(key.toStdString());
    return false;
  }

  ProbeLabel& label(int i) { return *Find<ProbeLabel>("LABELS", i); }

 protected:
  void Layout() override { ApplyWindowRecord(kWindowRecord); }
  void CreateControls() override { CreateControlsFrom(kControls); }
  std::shared_ptr<Control> MakeControl(const ControlRecord& r, const QString& name,
                                       int32_t index) override {
    if (name.compare("Labels", Qt::CaseInsensitive) == 0) return std::make_shared<ProbeLabel>();
    return Window::MakeControl(r, name, index);
  }
};

// A floating window that never chooses its place, as the flags window.
constexpr LayoutEntry kFloatingRecord[] = {I(Prop::Width, 120), I(Prop::Height, 80),
                                           S(Prop::Title, "Floating"), I(Prop::Frame, 3),
                                           B(Prop::Visible, false)};
class FloatingWindow : public Window {
 public:
  static QString StaticClassName() { return "FloatingWindow"; }
  QString ClassName() const override { return StaticClassName(); }

 protected:
  void Layout() override { ApplyWindowRecord(kFloatingRecord); }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { fakes = test::InstallFakes(); }
  void TearDown() override {
    for (auto& w : AllWindows()) w->Close();
  }
  test::Fakes fakes;
};

TEST_F(WindowTest, LookUpIgnoresCaseAndMissesGiveNil) {
  auto w = SingleInstance<ProbeWindow>();
  EXPECT_TRUE(w->Find("labels", 0));
  EXPECT_TRUE(w->Find("LaBeLs", 1));
  EXPECT_TRUE(w->Find("caption"));
  EXPECT_FALSE(w->Find("labels", 2));
  EXPECT_FALSE(w->Find("caption", 0)) << "a single control has no index 0";
  EXPECT_THROW(w->Find<StaticText>("nothing")->SetText("x"), NilObjectError);
}

TEST_F(WindowTest, SingleInstanceUntilClosed) {
  auto first = SingleInstance<ProbeWindow>();
  EXPECT_EQ(first, SingleInstance<ProbeWindow>());
  first->label(0).SetText("changed");
  first->Close();
  EXPECT_EQ(first->closes, 1);
  first->Close();
  EXPECT_EQ(first->closes, 1) << "closing twice raises the close event once";
  auto second = SingleInstance<ProbeWindow>();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->label(0).Text(), "") << "a rebuilt window has its design values";
}

TEST_F(WindowTest, ControlHeldAfterCloseStaysUsable) {
  auto w = SingleInstance<ProbeWindow>();
  Ref<StaticText> label = w->Find<StaticText>("labels", 0);
  w->Show();
  w->Close();
  w.reset();
  label->SetText("still fine");
  label->SetVisible(false);
  EXPECT_EQ(label->Text(), "still fine");
  EXPECT_FALSE(label->window()) << "the closed window is gone";
}

TEST_F(WindowTest, ToolbarOfAClosedWindowStaysSafeToActOn) {
  auto w = SingleInstance<ProbeWindow>();
  auto toolbar = std::make_shared<Toolbar>();
  auto item = std::make_shared<ToolItem>();
  item->SetName("Start");
  toolbar->Append(item);
  w->AddControl(toolbar);
  w->Show();
  ASSERT_TRUE(item->action()) << "on screen, the item has its Qt action";
  w->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(item->action()) << "the action went with the closed window's toolbar";
  item->SetCaption("End Test");  // as the test engine does when a test starts
  item->SetEnabled(false);
  EXPECT_EQ(item->Caption(), "End Test");
}

struct PressCase {
  const char* title;
  int x, y;
  bool lowerClaims, upperClaims, windowClaims;
  bool lowerHidden, upperDisabled;
  std::vector<std::string> lower, upper, window;
};

class MouseClaiming : public WindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MouseClaiming, PressDragRelease) {
  const auto& c = GetParam();
  auto w = SingleInstance<ProbeWindow>();
  w->label(0).claim = c.lowerClaims;
  w->label(1).claim = c.upperClaims;
  w->claim = c.windowClaims;
  w->label(0).SetVisible(!c.lowerHidden);
  w->label(1).SetEnabled(!c.upperDisabled);
  w->DeliverMouseMove(c.x, c.y);  // the pointer arrives before it presses
  w->DeliverMousePress(c.x, c.y);
  w->DeliverMouseMove(c.x + 1, c.y + 1);
  w->DeliverMouseRelease(c.x + 1, c.y + 1);
  EXPECT_EQ(w->label(0).events, c.lower);
  EXPECT_EQ(w->label(1).events, c.upper);
  EXPECT_EQ(w->events, c.window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseClaiming,
    ::testing::Values(
        PressCase{"TopmostTakesOverlap", 70, 40, true, true, false, false, false,
                  {}, {"enter", "down 10,10", "drag", "up"}, {}},
        PressCase{"NoClaimNoDragNoRelease", 70, 40, false, false, false, false, false,
                  {}, {"enter", "down 10,10"}, {}},
        PressCase{"LowerWhereUpperIsNot", 20, 20, true, false, false, false, false,
                  {"enter", "down 10,10", "drag", "up"}, {}, {}},
        PressCase{"DisabledFallsThrough", 70, 40, false, false, false, false, true,
                  {"enter", "down 60,30"}, {}, {}},
        PressCase{"HiddenGoesToWindow", 20, 20, true, false, true, true, false,
                  {}, {}, {"window down 20,20", "window drag", "window up"}},
        PressCase{"EmptyAreaToWindow", 5, 190, false, false, false, false, false,
                  {}, {}, {"window down 5,190"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(WindowTest, HoverEntersAndLeavesTheTopmostControl) {
  auto w = SingleInstance<ProbeWindow>();
  w->DeliverMouseMove(20, 20);  // lower only
  w->DeliverMouseMove(70, 40);  // both: the upper one is hovered
  w->DeliverMouseMove(290, 5);  // none
  EXPECT_EQ(w->label(0).events, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(w->label(1).events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WindowTest, OpenEventsWaitForFirstShowAndRunOnce) {
  int opens = 0;
  auto w = SingleInstance<ProbeWindow>();  // designed hidden
  w->label(0).handlers.open = [&](Control&) { ++opens; };
  EXPECT_FALSE(w->IsOpened());
  w->Show();
  w->Hide();
  w->Show();
  EXPECT_EQ(opens, 1);
}

// A press through the window system, at window content coordinates.
void ClickThroughWindowSystem(Window& w, QPoint p) {
  QWidget* content = w.widget()->centralWidget();
  QTest::mouseClick(w.widget()->windowHandle(), Qt::LeftButton, {}, content->mapTo(w.widget(), p));
}

// Whether the window's own pixels (its backing store) are there at its size.
bool HoldsWindowPixels(const Window& w) {
  QBackingStore* store = w.widget()->backingStore();
  const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  return image && image->size() == w.widget()->size();
}

TEST_F(WindowTest, HiddenWindowGivesBackItsPixelsAMomentLaterAndComesBackTheSame) {
  auto w = SingleInstance<ProbeWindow>();
  w->SetReleasesPixelsWhenHidden(true);
  w->label(0).SetText("Lower");
  w->Show();
  QApplication::processEvents();
  ASSERT_TRUE(HoldsWindowPixels(*w));
  const QWindow* platformWindow = w->widget()->windowHandle();
  ASSERT_TRUE(platformWindow);
  const QImage before = w->widget()->grab().toImage();
  w->Hide();
  EXPECT_TRUE(HoldsWindowPixels(*w)) << "kept while the handler that hid it runs";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !HoldsWindowPixels(*w); }, 20000))
      << "the pixels go by themselves a moment later";
  EXPECT_EQ(w->label(0).Text(), "Lower") << "the controls stay";
  w->Show();
  QApplication::processEvents();
  EXPECT_EQ(w->widget()->windowHandle(), platformWindow)
      << "its frame was kept spare, and it takes it up again rather than one made anew";
  EXPECT_TRUE(HoldsWindowPixels(*w));
  EXPECT_TRUE(w->widget()->isVisible());
  EXPECT_EQ(w->widget()->grab().toImage(), before);
  w->label(0).claim = true;
  ClickThroughWindowSystem(*w, QPoint(20, 20));
  EXPECT_EQ(w->label(0).events, (std::vector<std::string>{"enter", "down 10,10", "up"}));
}

TEST_F(WindowTest, AWindowShownAgainDrawsIntoPixelsPutInPlaceAtOnce) {
  auto w = SingleInstance<ProbeWindow>();
  w->SetWidth(1000);
  w->SetHeight(700);
  w->SetReleasesPixelsWhenHidden(true);
  w->Show();
  QApplication::processEvents();
  w->Hide();
  ReleaseHiddenPixels();
  ASSERT_FALSE(HoldsWindowPixels(*w));
  PageFaultTraps traps;
  if (!traps.Available()) GTEST_SKIP() << "the system does not count page faults here";
  w->Show();
  QApplication::processEvents();
  const long long faults = traps.Count();
  ASSERT_TRUE(HoldsWindowPixels(*w));
  const qsizetype pages = w->widget()->width() * w->widget()->height() * 4 / 4096;
  EXPECT_LT(faults, pages / 10) << "a fault for each page of " << pages;
}

// A second window class, for what passes between two windows.
class OtherProbeWindow : public ProbeWindow {
 public:
  static QString StaticClassName() { return "OtherProbeWindow"; }
  QString ClassName() const override { return StaticClassName(); }
};

// A window as a map is: a menu bar, a toolbar and labels, giving back its pixels.
template <class W>
std::shared_ptr<W> MapLike(const QString& text, const QString& tool) {
  auto w = SingleInstance<W>();
  auto bar = std::make_shared<MenuBar>();
  auto menu = std::make_shared<MenuItem>(tool + "Menu");
  menu->SetText(tool);
  bar->Append(menu);
  w->SetMenuBar(bar);
  auto toolbar = std::make_shared<Toolbar>();
  auto item = std::make_shared<ToolItem>();
  item->SetName(tool);
  item->SetCaption(tool);
  toolbar->Append(item);
  w->AddControl(toolbar);
  w->label(0).SetText(text);
  w->SetReleasesPixelsWhenHidden(true);
  return w;
}

TEST_F(WindowTest, AFrameGivenUpServesTheNextWindowShownAndEachStillShowsItsOwn) {
  auto first = MapLike<ProbeWindow>("First", "Start");
  auto other = MapLike<OtherProbeWindow>("Other", "Quiz");
  other->SetWidth(340);  // another size: its pixels are cut from the first one's
  first->Show();
  QApplication::processEvents();
  const QImage firstLooks = first->widget()->grab().toImage();
  const QWindow* firstFrame = first->widget()->windowHandle();
  first->Hide();
  ReleaseHiddenPixels();
  ASSERT_FALSE(HoldsWindowPixels(*first));

  other->Show();
  QApplication::processEvents();
  EXPECT_EQ(other->widget()->windowHandle(), firstFrame) << "the frame given up is taken up";
  EXPECT_TRUE(HoldsWindowPixels(*other));
  EXPECT_EQ(other->widget()->windowTitle(), "Probe");
  auto* bar = other->widget()->menuBar();
  ASSERT_TRUE(bar && !bar->actions().isEmpty());
  EXPECT_EQ(bar->actions().first()->text(), "Quiz") << "its own menu bar";
  auto toolbars = other->widget()->findChildren<QToolBar*>();
  ASSERT_EQ(toolbars.size(), 1);
  EXPECT_TRUE(toolbars.first()->isVisible());
  ASSERT_FALSE(toolbars.first()->actions().isEmpty());
  EXPECT_EQ(toolbars.first()->actions().first()->text(), "Quiz") << "its own toolbar";
  other->label(0).claim = true;
  ClickThroughWindowSystem(*other, QPoint(20, 20));
  EXPECT_EQ(other->label(0).events, (std::vector<std::string>{"enter", "down 10,10", "up"}));

  other->Hide();
  ReleaseHiddenPixels();
  first->Show();
  QApplication::processEvents();
  EXPECT_EQ(first->widget()->grab().toImage(), firstLooks)
      << "back in a frame, the first window looks as it did, menu bar and toolbar included";
  first->label(0).claim = true;
  first->label(0).events.clear();
  ClickThroughWindowSystem(*first, QPoint(20, 20));
  // (The pointer never left the platform window here, so no enter need come first.)
  const auto& events = first->label(0).events;
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
            (std::vector<std::string>{"down 10,10", "up"}));
}

// On a busy machine the program reads the keys typed at a window well after they were
// typed: by then that window may have been left, and its frame given up for the next
// window to take. The keys are still meant for the window in front.
TEST_F(WindowTest, AKeyReadLateFromAFrameGivenUpGoesToTheWindowInFront) {
  auto first = MapLike<ProbeWindow>("First", "Start");
  auto other = MapLike<OtherProbeWindow>("Other", "Quiz");
  first->Show();
  QApplication::processEvents();
  QWindow* const typedAt = first->widget()->windowHandle();
  other->Show();
  first->Hide();
  ReleaseHiddenPixels();
  ASSERT_NE(first->widget()->windowHandle(), typedAt) << "the frame typed at was given up";

  QTest::keyClick(typedAt, Qt::Key_A);
  QTest::keyClick(typedAt, Qt::Key_B);
  EXPECT_EQ(other->keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(first->keys.empty());
}

// Two windows on screen that give back their pixels when hidden, each with a picture.
struct TwoMaps {
  std::shared_ptr<ProbeWindow> first = SingleInstance<ProbeWindow>();
  std::shared_ptr<OtherProbeWindow> other = SingleInstance<OtherProbeWindow>();
  TwoMaps() {
    first->SetBackdrop(Picture::Named("AfricaMap.png"));
    other->SetBackdrop(Picture::Named("EuropeMap.png"));
    for (Window* w : {static_cast<Window*>(first.get()), static_cast<Window*>(other.get())}) {
      w->SetReleasesPixelsWhenHidden(true);
      w->Show();
    }
    QApplication::processEvents();
  }
  static bool Holds(Window& w) { return HoldsWindowPixels(w) && w.Backdrop()->HoldsPixels(); }
};

TEST_F(WindowTest, SwitchingOnBetweenWindowsDoesNotPutOffTheReleaseOfOneLeftBefore) {
  TwoMaps maps;
  maps.first->Hide();
  // The user goes on switching, a window hidden and shown every tenth of a second.
  QElapsedTimer switching;
  switching.start();
  while (TwoMaps::Holds(*maps.first) && switching.elapsed() < 20000) {
    QTest::qWait(100);
    maps.other->Hide();
    maps.other->Show();
  }
  EXPECT_FALSE(HoldsWindowPixels(*maps.first));
  EXPECT_FALSE(maps.first->Backdrop()->HoldsPixels());
  EXPECT_TRUE(TwoMaps::Holds(*maps.other)) << "the window on screen keeps its pixels";
}

TEST_F(WindowTest, AWindowLeftAMomentAgoKeepsItsPixelsWhenOneLeftEarlierGivesItsBack) {
  TwoMaps maps;
  maps.first->Hide();
  QTest::qWait(700);
  maps.other->Hide();
  // Looked at the moment the first one gives back its pixels.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !HoldsWindowPixels(*maps.first); }, 20000));
  EXPECT_TRUE(TwoMaps::Holds(*maps.other));
  EXPECT_FALSE(maps.first->Backdrop()->HoldsPixels());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !HoldsWindowPixels(*maps.other); }, 20000))
      << "its own moment comes";
  EXPECT_FALSE(maps.other->Backdrop()->HoldsPixels());
}

TEST_F(WindowTest, HiddenWindowKeepsItsPixelsUnlessItAllowsGivingThemBack) {
  auto w = SingleInstance<ProbeWindow>();
  w->Show();
  QApplication::processEvents();
  w->Hide();
  ReleaseHiddenPixels();
  EXPECT_TRUE(HoldsWindowPixels(*w));
  w->SetReleasesPixelsWhenHidden(true);
  w->Show();
  ReleaseHiddenPixels();
  EXPECT_TRUE(HoldsWindowPixels(*w)) << "a shown window keeps them";
}

TEST_F(WindowTest, DispatchHandsAThrowToTheSink) {
  std::vector<std::string> caught;
  auto previous = SetExceptionSink([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      caught.push_back(ex.what());
    }
  });
  auto w = SingleInstance<ProbeWindow>();
  w->label(1).handlers.open = [](Control&) { throw std::runtime_error("from a handler"); };
  Dispatch([&] { w->label(1).handlers.open(w->label(1)); });
  SetExceptionSink(previous);
  EXPECT_EQ(caught, std::vector<std::string>{"from a handler"});
}

TEST_F(WindowTest, TimerFiresWhenTheClockAdvances) {
  auto timer = std::make_shared<Timer>();
  int fired = 0;
  timer->onAction = [&](Timer&) { ++fired; };
  timer->SetPeriod(400);
  timer->SetMode(1);
  fakes.clock->Advance(399);
  EXPECT_EQ(fired, 0);
  fakes.clock->Advance(1);
  EXPECT_EQ(fired, 1);
  fakes.clock->Advance(1000);
  EXPECT_EQ(fired, 1) << "a one-shot timer fires once";
  EXPECT_EQ(timer->Mode(), 0);
  timer->SetMode(2);
  fakes.clock->Advance(1200);
  EXPECT_EQ(fired, 4);
  timer->SetMode(0);
  fakes.clock->Advance(1200);
  EXPECT_EQ(fired, 4);
}

class ProbeApp : public Application {
 public:
  std::vector<std::string> errors;
  bool Event_UnhandledException(const std::exception& e) override {
    errors.push_back(e.what());
    return false;
  }
};

TEST_F(WindowTest, AWindowWithNoPlaceOfItsOwnIsLeftWhereThePlatformPutsIt) {
  auto w = SingleInstance<FloatingWindow>();
  w->Show();
  // Qt marks a window moved once the program sets its position; a window manager then
  // keeps it there, title bar above the screen included at 0,0.
  EXPECT_FALSE(w->widget()->testAttribute(Qt::WA_Moved));
  w->SetLeft(40);
  w->SetTop(30);
  EXPECT_TRUE(w->widget()->testAttribute(Qt::WA_Moved));
  EXPECT_EQ(w->widget()->geometry().topLeft(), QPoint(40, 30));
}

TEST_F(WindowTest, MenuCommandGoesToTheFrontWindowFirst) {
  ProbeApp app;
  std::vector<std::string> ran;
  app.BindMenu("ViewBack", [&] { ran.push_back("app back"); return false; });
  app.BindMenu("FileQuit", [&] { ran.push_back("app quit"); return false; });
  auto w = SingleInstance<ProbeWindow>();
  w->BindMenu("ViewBack", [&] { ran.push_back("window back"); return false; });
  w->Show();
  app.MenuCommand("ViewBack");
  app.MenuCommand("FileQuit");
  app.MenuCommand("NoSuchItem");
  w->Hide();
  app.MenuCommand("ViewBack");
  EXPECT_EQ(ran, (std::vector<std::string>{"window back", "app quit", "app back"}));
}

TEST_F(WindowTest, MenuHandlerThrowReachesTheApplication) {
  ProbeApp app;
  app.BindMenu("FileTest", []() -> bool { throw NilObjectError("nil object"); });
  app.MenuCommand("FileTest");
  EXPECT_EQ(app.errors, std::vector<std::string>{"nil object"});
}

// Fusion, noting how wide the pictures are that it draws panels on.
class WatchedFusion : public QProxyStyle {
 public:
  WatchedFusion() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  mutable std::vector<int> panelWidths;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ToolBar || element == CE_MenuBarEmptyArea)
      panelWidths.push_back(painter->device()->width());
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// A main window with a menu bar and a toolbar, in the given style.
struct BarsWindow {
  QMainWindow window;
  explicit BarsWindow(QStyle* style) {
    window.setStyle(style);
    window.menuBar()->addMenu("File");
    window.menuBar()->setStyle(style);
    auto* bar = window.addToolBar("Tools");
    bar->setStyle(style);
    bar->addAction("One");
    window.setCentralWidget(new QWidget);
    window.resize(401, 200);
  }
  QImage Look() { return window.grab().toImage(); }
};

TEST(PanelStripsStyle, DrawsToolbarAndMenuBarPanelsInNarrowStripsThatLookAsFusionDrawsThem) {
  WatchedFusion plain;
  const QImage fusion = BarsWindow(&plain).Look();
  ASSERT_FALSE(plain.panelWidths.empty());
  auto* watched = new WatchedFusion;
  PanelStripsStyle strips(watched);
  EXPECT_EQ(BarsWindow(&strips).Look(), fusion);
  ASSERT_FALSE(watched->panelWidths.empty());
  for (int width : watched->panelWidths) EXPECT_LE(width, PanelStripsStyle::kStripWidth);
}

TEST(MenuShortcut, CommandBecomesControl) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"Cmd+T", "Ctrl+T"},          {"Cmd+Shift+C", "Ctrl+Shift+C"},
               {"Cmd+shift E", "Ctrl+Shift+E"}, {"Cmd+[", "Ctrl+["},
               {"Cmd+?", "Ctrl+?"},          {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ShortcutToPortable(c.in), QString(c.out)) << c.in;
}

}  // namespace

namespace {

class PaintWindow : public Window {
 public:
  static QString StaticClassName() { return "PaintWindow"; }
  QString ClassName() const override { return StaticClassName(); }

 protected:
  void Layout() override {
    static constexpr LayoutEntry record[] = {I(Prop::Width, 200), I(Prop::Height, 80),
                                             B(Prop::HasBackColor, true),
                                             C(Prop::BackColor, 255, 255, 255),
                                             B(Prop::Visible, false)};
    ApplyWindowRecord(record);
  }
};

// Columns of the snapshot that hold dark (text) pixels.
std::pair<int, int> InkColumns(const Picture& p) {
  int first = -1, last = -1;
  for (int x = 0; x < p.Width(); ++x)
    for (int y = 0; y < p.Height(); ++y)
      if (p.Pixel(x, y).r < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST_F(WindowTest, LongSingleLineTextStaysInsideTheWindowButParkedLabelsStayOut) {
  const struct {
    const char* title;
    int left, width;
    TextAlign align;
    bool inked;
  } cases[] = {
      {"overflowing the right edge", 170, 20, TextAlign::Left, true},
      {"overflowing the left edge", 2, 20, TextAlign::Right, true},
      {"in a box reaching past the left edge", -40, 150, TextAlign::Left, true},
      {"in a box reaching past the right edge", 100, 150, TextAlign::Right, true},
      {"parked left of the window", -100, 50, TextAlign::Left, false},
      {"parked right of the window", 260, 50, TextAlign::Left, false},
  };
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w->AddControl(label);
    label->SetLeft(c.left);
    label->SetTop(5);
    label->SetWidth(c.width);
    label->SetHeight(20);
    label->SetTextSize(14);
    label->SetTextAlign(c.align);
    label->SetText("Mmmmmmmmmm");
    auto [first, last] = InkColumns(*w->Snapshot());
    if (c.inked) {
      EXPECT_GE(first, 0) << c.title;
      EXPECT_LT(last, 199) << c.title << ": the text runs up to the window's edge, not past it";
      EXPECT_GT(first, 0) << c.title;
      EXPECT_GT(last - first, 60) << c.title << ": the whole text shows";
      ASSERT_EQ(label->InkLines().size(), 1u) << c.title;
      EXPECT_GE(last - first + 1, label->InkLines()[0].width() - 2)
          << c.title << ": no letter is cut at the window's edge";
    } else {
      EXPECT_EQ(first, -1) << c.title;
    }
    w->Close();
  }
}

// A name whose box ends at the window's edge, its text as wide as the box, may still run
// past the edge where its last letter's stroke reaches beyond the letter's advance (an
// italic f, the last stroke of 市): such a line moves in rather than being cut, by those
// pixels and a clear pixel more, so that it does not end on the window's last column and
// look cut off there ("イスラマバード市" on the Middle East in Japanese). Where the design
// sets the box running past the edge, the line moves in by the overhang alone, as close to
// the edge as its ink allows (Massachusetts on the USA map). Away from the edges the line
// stays where its alignment puts it.
TEST_F(WindowTest, ALetterReachingPastTheWindowsEdgeMovesTheLineInByThatMuch) {
  const struct {
    const char* title;
    int pastTheEdge;  // how far the box runs past the window's right edge
    int clear;        // the clear pixels between the ink and the edge
  } cases[] = {
      {"a box that ends at the edge", 0, 1},
      {"a box that runs past the edge", 10, 0},
  };
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w->AddControl(label);
    label->SetTop(5);
    label->SetHeight(20);
    label->SetTextSize(14);
    label->SetItalic(true);
    label->SetText("Staff");
    const int advance = QFontMetrics(label->DrawnFont()).horizontalAdvance(label->Text());
    label->SetWidth(advance);
    label->SetLeft(20);
    ASSERT_EQ(label->InkLines().size(), 1u);
    const QRect away = label->InkLines()[0];
    ASSERT_GT(away.right(), 20 + advance - 1) << "the fixture's f reaches past its advance";
    label->SetWidth(advance + c.pastTheEdge);
    label->SetLeft(w->Width() - advance);
    // The text painted: its ink, every pixel its letters shade more than an eighth of.
    QImage painted(w->Width() + 20, 40, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
      QPainter painter(&painted);
      painter.translate(label->Left(), label->Top());
      label->Paint(painter);
    }
    int inked = -1, shaded = -1;
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x) {
        if (qAlpha(painted.pixel(x, y)) > 32) inked = std::max(inked, x);
        if (qAlpha(painted.pixel(x, y)) > 0) shaded = std::max(shaded, x);
      }
    EXPECT_LT(shaded, w->Width()) << c.title << ": nothing shaded past the edge";
    EXPECT_LE(inked, w->Width() - 1 - c.clear) << c.title << ": moved in";
    EXPECT_GE(inked, w->Width() - 2 - c.clear) << c.title << ": and no further";
    w->Close();
  }
}

// The runs of rows of the snapshot that hold text pixels (any darker than light grey, so
// that thin strokes count), each with the width its ink spans: one run per line of text.
struct InkLine {
  int top, bottom, left, right;
};
std::vector<InkLine> InkLines(const Picture& p) {
  std::vector<InkLine> lines;
  bool inLine = false;
  for (int y = 0; y < p.Height(); ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < p.Width(); ++x)
      if (p.Pixel(x, y).r < 192) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 0) {
      inLine = false;
      continue;
    }
    if (!inLine) lines.push_back({y, y, left, right});
    auto& line = lines.back();
    line.bottom = y;
    line.left = std::min(line.left, left);
    line.right = std::max(line.right, right);
    inLine = true;
  }
  return lines;
}

// A multiline label of the paint window, 12 px text centred in a box of that width.
std::shared_ptr<StaticText> WrappingLabel(Window& w, int width, const char* text) {
  auto label = std::make_shared<StaticText>();
  label->SetName("Label");
  w.AddControl(label);
  label->SetLeft(100 - width / 2);
  label->SetTop(5);
  label->SetWidth(width);
  label->SetHeight(29);
  label->SetTextSize(12);
  label->SetTextAlign(TextAlign::Center);
  label->SetMultiline(true);
  label->SetText(QString::fromUtf8(text));
  return label;
}

// Chinese and Japanese are written without spaces and Qt breaks them between any two
// characters: 翻 / 訳, 波斯尼亚和黑 / 塞哥维那. A name parts only between its words.
TEST_F(WindowTest, LabelsBreakOnlyBetweenWords) {
  constexpr std::u16string_view marked[] = {u"波斯尼亚和|黑塞哥维那", u"Elfenbens|kysten"};
  SetWordBreaks(marked);
  const struct {
    const char* title;
    const char* text;
    int width;
    size_t lines;
    const char* firstLine;  // the first line, when there are several
  } cases[] = {
      {"one Japanese word wider than its box stays whole", "ブルキナファソ", 47, 1, nullptr},
      {"Japanese words joined by a middle dot part after it", "シャンパーニュ・アルデンヌ", 130,
       2, "シャンパーニュ・"},
      {"Latin words part at the space", "Burkina Faso", 47, 2, "Burkina"},
      {"one Chinese word wider than its box stays whole", "几内亚比绍", 40, 1, nullptr},
      {"a Chinese name parts at its 和, where its words meet", "波斯尼亚和黑塞哥维那", 80, 2,
       "波斯尼亚和"},
      {"a compound parts where its word list marks it, with a hyphen", "Elfenbenskysten", 70,
       2, "Elfenbens-"},
  };
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();
    auto label = WrappingLabel(*w, c.width, c.text);
    const auto lines = InkLines(*w->Snapshot());
    EXPECT_EQ(lines.size(), c.lines) << c.title;
    if (c.lines == 1 && !lines.empty()) {
      EXPECT_GT(lines[0].right - lines[0].left, c.width) << c.title << ": it runs past its box";
    }
    if (c.firstLine && !lines.empty()) {
      const QString firstLine = QString::fromUtf8(c.firstLine);
      const int first = QFontMetrics(label->Font()).tightBoundingRect(firstLine).width();
      EXPECT_NEAR(lines[0].right - lines[0].left, first, 3) << c.title;
    }
    w->Close();
  }
  SetWordBreaks({});
}

// The design set "Democratic", "Republic", "of the Congo" on three lines by hand; the name
// without those breaks takes three lines as even as they can be, not a long middle line
// that runs into the capital beside it.
TEST_F(WindowTest, ANameTakesAsManyLinesAsTheDesignGaveItsOwnTextEvenedOut) {
  auto w = SingleInstance<PaintWindow>();
  auto label = WrappingLabel(*w, 92, "");
  label->SetTextSize(11);
  label->SetHeight(46);
  label->SetProperty(S(Prop::Text, "Democratic\rRepublic\rof the Congo"));
  label->SetText("Democratic Republic of the Congo");
  const auto lines = InkLines(*w->Snapshot());
  ASSERT_EQ(lines.size(), 3u);
  const QFontMetrics metrics(label->Font());
  EXPECT_NEAR(lines[1].right - lines[1].left, metrics.horizontalAdvance("Republic of"), 3);
  EXPECT_LE(lines[2].right - lines[2].left, metrics.horizontalAdvance("the Congo") + 3);
}

// A name too wide for its box is drawn in a narrower face, then a size or two smaller,
// further when asked (one that runs into another name), narrower still at the last step
// (for a name that can give way no other way), never below the readable size; one up to
// a tenth wider than its box keeps the design's face and size. Chinese and Japanese,
// whose fonts have no narrower face, are drawn narrower.
TEST_F(WindowTest, ANameTooWideForItsBoxIsDrawnNarrowerThenASizeOrTwoSmaller) {
  const struct {
    const char* title;
    const char* text;
    int size;
    int boxFor;  // the size whose text the box holds with a tenth to spare; 0: a tiny box
    int asked;   // squeezes asked for
    int drawn, width;  // the size drawn, and the face's width in percent
  } cases[] = {
      {"a name a tenth wider than its box keeps its size", "Mmmmm", 12, 12, 0, 12, 100},
      {"a wider one takes the narrower face, then the largest size that fits", "Mmmmm", 12, 10,
       0, 11, 87},
      {"two sizes smaller at most for its box", "Mmmmmmmmmmmm", 14, 0, 0, 12, 87},
      {"three when asked", "Mmmmmmmmmmmm", 14, 0, 4, 11, 87},
      {"at the last step narrower still, and four smaller", "Mmmmmmmmmmmm", 14, 0, 5, 10, 80},
      {"asked, even when it fits its box", "Mmmmm", 14, 14, 1, 14, 87},
      {"never below the readable size", "Mmmmmmmmmmmm", 10, 0, 4, 9, 87},
  };
  auto advance = [](const QFont& font, int size, int width, const QString& text) {
    QFont f = font;
    f.setPixelSize(size);
    f.setStretch(width);
    return QFontMetrics(f).horizontalAdvance(text);
  };
  auto labelIn = [](Window& w, int size, const QString& text) {
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w.AddControl(label);
    label->SetShrinksToFit(true);
    label->SetLeft(5);
    label->SetTop(5);
    label->SetHeight(20);
    label->SetTextSize(size);
    label->SetText(text);
    return label;
  };
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();
    auto label = labelIn(*w, c.size, c.text);
    label->SetSqueezed(c.asked);
    label->SetWidth(c.boxFor ? (advance(label->Font(), c.boxFor, 100, c.text) * 10 + 10) / 11 + 1
                             : 5);
    const auto [first, last] = InkColumns(*w->Snapshot());
    EXPECT_NEAR(last - first, advance(label->Font(), c.drawn, c.width, c.text), 3) << c.title;
    w->Close();
  }
  // Japanese: the same letters, a step squeezed, drawn narrower at the same size.
  auto w = SingleInstance<PaintWindow>();
  auto label = labelIn(*w, 12, QString::fromUtf8("\u30A2\u30A4\u30A6\u30A8\u30AA"));
  label->SetWidth(200);
  const auto [first, last] = InkColumns(*w->Snapshot());
  label->SetSqueezed(1);
  const auto [narrowFirst, narrowLast] = InkColumns(*w->Snapshot());
  EXPECT_NEAR(narrowLast - narrowFirst, (last - first) * 0.87, 2);
  EXPECT_EQ(label->DrawnFont().pixelSize(), 12);
  // At the last step a 13-pixel name is drawn 4 pixels smaller, at the readable size, and
  // narrower still: 80% of that size's width.
  label->SetTextSize(9);
  label->SetSqueezed(0);
  const auto [readableFirst, readableLast] = InkColumns(*w->Snapshot());
  label->SetTextSize(13);
  label->SetSqueezed(StaticText::kLastSqueezed);
  const auto [lastFirst, lastLast] = InkColumns(*w->Snapshot());
  EXPECT_EQ(label->DrawnFont().pixelSize(), 9);
  EXPECT_NEAR(lastLast - lastFirst, (readableLast - readableFirst) * 0.80, 2);
  w->Close();
}

// A label kept to its box (the question in the grey box that cuts off what runs past
// it) gives way as a name does, but within its own width: a line a tenth too wide, or a
// text that needs one line more than the box holds, comes out whole inside the box.
TEST_F(WindowTest, ALabelKeptToItsBoxGivesWayWithinIt) {
  const struct {
    const char* title;
    bool multiline;
    int height;
    const char* text;
    int tenths;  // the text's width at the design's size, in tenths of the box's
  } cases[] = {
      {"one line a tenth too wide", false, 20, "Mmmmm", 11},
      {"three lines' worth in a box of two", true, 40, "Mmm mmm mmm mmm mmm mmm mmm mmm", 24},
      {"one line half as wide again", false, 20, "Mmmmm", 15},
  };
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w->AddControl(label);
    label->SetKeepsToItsBox(true);
    label->SetMultiline(c.multiline);
    label->SetLeft(5);
    label->SetTop(5);
    label->SetHeight(c.height);
    label->SetTextSize(16);
    label->SetText(c.text);
    const int wide = QFontMetrics(label->Font()).horizontalAdvance(c.text);
    label->SetWidth(wide * 10 / c.tenths);
    const QRect box(label->Left(), label->Top(), label->Width(), label->Height());
    EXPECT_TRUE(box.contains(label->TextBounds())) << c.title;
    const auto [first, last] = InkColumns(*w->Snapshot());
    EXPECT_GE(first, box.left()) << c.title;
    EXPECT_LE(last, box.right()) << c.title;
    w->Close();
  }
}

// A name moved along its box (off another name, or onto its place's land) moves as far
// as asked, as long as it stays within its box or, where it is wider than half its box,
// still covers the middle of its box, where the design put it, and never past the
// window's edges.
TEST_F(WindowTest, ANameMovesAlongItsBoxButKeepsItsMiddle) {
  enum Ends { Shifted, LeftAtMiddle, RightAtMiddle, LeftAtBox, RightAtBox, AtWindowEdge };
  const struct {
    const char* title;
    int left, width, moved;
    Ends ends;
  } cases[] = {
      {"right", 20, 120, 10, Shifted},
      {"left", 20, 120, -10, Shifted},
      {"a text as wide as its box too", 20, 0, 10, Shifted},
      {"no further right than its box's right end", 20, 160, 500, RightAtBox},
      {"no further left than its box's left end", 20, 160, -500, LeftAtBox},
      {"wider than its box, no further right than its left end at the box's middle", 60, 30,
       500, LeftAtMiddle},
      {"wider than its box, no further left than its right end at the box's middle", 60, 30,
       -500, RightAtMiddle},
      {"never past the window's edge", 140, 50, 40, AtWindowEdge},
  };
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();  // 200 wide
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w->AddControl(label);
    label->SetShrinksToFit(true);
    label->SetTextAlign(TextAlign::Center);
    label->SetLeft(c.left);
    label->SetTop(5);
    label->SetHeight(20);
    label->SetTextSize(12);
    label->SetText("Mmmmm");
    label->SetWidth(c.width ? c.width : QFontMetrics(label->Font()).horizontalAdvance("Mmmmm"));
    const auto [first, last] = InkColumns(*w->Snapshot());
    label->SetMoved(c.moved);
    const auto [movedFirst, movedLast] = InkColumns(*w->Snapshot());
    const int middle = c.left + label->Width() / 2;
    switch (c.ends) {
      case Shifted: EXPECT_EQ(movedFirst - first, c.moved) << c.title; break;
      case LeftAtMiddle: EXPECT_NEAR(movedFirst, middle, 2) << c.title; break;
      case RightAtMiddle: EXPECT_NEAR(movedLast, middle, 2) << c.title; break;
      case LeftAtBox: EXPECT_NEAR(movedFirst, c.left, 2) << c.title; break;
      case RightAtBox: EXPECT_NEAR(movedLast, c.left + c.width - 1, 2) << c.title; break;
      case AtWindowEdge:
        EXPECT_LE(movedLast, w->Width() - 1) << c.title;
        EXPECT_GE(movedLast, w->Width() - 3) << c.title;
        break;
    }
    EXPECT_EQ(movedLast - movedFirst, last - first) << c.title;
    w->Close();
  }
}

// Names kept apart are tried at many spots before one is taken: a name tells where its
// lines would stand in another squeeze and moved so, and stays where it is. Its lines
// stand there once it is squeezed and moved so, as they do for a name set so before its
// text was ever laid out, its letters measured then rather than carried from where it
// stood.
TEST_F(WindowTest, ANameTellsWhereItsLinesWouldStandElsewhereAndStaysWhereItIs) {
  const struct {
    const char* title;
    int squeezed, moved, lowered;
  } cases[] = {
      {"moved along its box", 0, 12, 0},
      {"lowered", 0, 0, 3},
      {"raised", 0, 0, -2},
      {"squeezed, moved back and lowered", 2, -8, 1},
      {"squeezed as far as a name held at its place is", StaticText::kLastSqueezed, 0, 0},
      {"held at the window's edge", 0, 500, 0},
  };
  auto nameIn = [](Window& w) {
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w.AddControl(label);
    label->SetShrinksToFit(true);
    label->SetMultiline(true);
    label->SetTextAlign(TextAlign::Center);
    label->SetLeft(120);
    label->SetTop(10);
    label->SetWidth(60);
    label->SetHeight(40);
    label->SetTextSize(12);
    return label;
  };
  const QString text = "Mmmm\rMmmmmmm";
  for (const auto& c : cases) {
    auto w = SingleInstance<PaintWindow>();  // 200 wide
    auto name = nameIn(*w);
    name->SetText(text);
    const auto where = name->InkLines();
    ASSERT_EQ(where.size(), 2u) << c.title;
    const auto there = name->InkLines(c.squeezed, c.moved, c.lowered);
    EXPECT_EQ(name->InkLines(), where) << c.title << ": left where it stood";
    EXPECT_EQ(name->Squeezed(), 0) << c.title;
    EXPECT_EQ(name->Moved(), 0) << c.title;
    EXPECT_EQ(name->Lowered(), 0) << c.title;
    auto setSo = nameIn(*w);
    setSo->SetSqueezed(c.squeezed);
    setSo->SetMoved(c.moved);
    setSo->SetLowered(c.lowered);
    setSo->SetText(text);
    EXPECT_EQ(setSo->InkLines(), there) << c.title << ": as set so from the start";
    name->SetSqueezed(c.squeezed);
    name->SetMoved(c.moved);
    name->SetLowered(c.lowered);
    EXPECT_EQ(name->InkLines(), there) << c.title << ": once squeezed and moved so";
    EXPECT_LE(there.back().right(), w->Width() - 1) << c.title;
    w->Close();
  }
}

}  // namespace

// A highlight grows round a longer text, never past the window's edges, and comes back
// to its laid-out box for a text that fits it again (a language switch back).
TEST_F(WindowTest, AHighlightGrowsRoundItsTextAndBackToItsLaidOutBox) {
  auto w = SingleInstance<PaintWindow>();  // 200 wide
  auto pill = std::make_shared<RoundRectangle>();
  pill->SetName("Pill");
  w->AddControl(pill);
  pill->SetLeft(60);
  pill->SetTop(40);
  pill->SetWidth(80);
  pill->SetHeight(30);
  const QMargins margins(6, 2, 6, 2);
  const auto box = [&] { return QRect(pill->Left(), pill->Top(), pill->Width(), pill->Height()); };
  const struct {
    const char* what;
    QRect text, expected;
  } cases[] = {
      {"wider both ways", QRect(40, 45, 120, 20), QRect(34, 40, 132, 30)},
      {"taller", QRect(70, 35, 60, 40), QRect(60, 33, 80, 44)},
      {"running off the window", QRect(-20, 45, 250, 20), QRect(0, 40, 200, 30)},
      {"fitting again", QRect(70, 45, 60, 20), QRect(60, 40, 80, 30)},
      {"no text", QRect(), QRect(60, 40, 80, 30)},
  };
  for (const auto& c : cases) {
    pill->GrowToCover(c.text, margins);
    EXPECT_EQ(box(), c.expected) << c.what;
  }
  w->Close();
}

namespace {

constexpr LayoutEntry kInTheBox[] = {S(Prop::Name, "Question"), I(Prop::Left, 16),
                                     I(Prop::Top, 48), I(Prop::Width, 100), I(Prop::Height, 16),
                                     S(Prop::InitialParent, "Box"), S(Prop::Text, "Where is?")};

}  // namespace

// A change repaints only where the control was and is: what shows afterwards is what
// drawing the window whole gives, through every kind of change, a container's that takes
// what lies in it along, and changes made while the window was off screen.
TEST_F(WindowTest, RepaintingWhatChangedLeavesNothingBehind) {
  auto w = SingleInstance<PaintWindow>();  // 200 x 80
  w->SetBackdrop(Picture::Named("AfricaMap.png"));
  auto box = std::make_shared<RoundRectangle>();
  box->SetName("Box");
  auto question = std::make_shared<StaticText>();
  auto name = std::make_shared<StaticText>();
  for (const auto& c : std::initializer_list<std::shared_ptr<Control>>{box, question, name})
    w->AddControl(c);
  box->SetLeft(10);
  box->SetTop(44);
  box->SetWidth(120);
  box->SetHeight(26);
  box->SetFillColor(Color(250, 240, 200));
  question->ApplyRecord(kInTheBox);
  name->SetLeft(20);
  name->SetTop(10);
  name->SetWidth(60);
  name->SetHeight(16);
  name->SetText("Chad");
  w->Show();
  QApplication::processEvents();
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"a name longer than its box", [&] { name->SetText("Central African Republic"); }},
      {"a shorter one", [&] { name->SetText("Chad"); }},
      {"in another colour", [&] { name->SetTextColor(Color(200, 0, 0)); }},
      {"in bold", [&] { name->SetBold(true); }},
      {"hidden", [&] { name->SetVisible(false); }},
      {"shown", [&] { name->SetVisible(true); }},
      {"moved", [&] { name->SetLeft(110); }},
      {"a question running past its box", [&] { question->SetText("Where is Burkina Faso?"); }},
      {"the box hidden with what is in it", [&] { box->SetVisible(false); }},
      {"and shown again", [&] { box->SetVisible(true); }},
      {"the box grown", [&] { box->GrowToCover(QRect(4, 40, 180, 30), QMargins(2, 2, 2, 2)); }},
      {"changes off screen",
       [&] {
         w->Hide();
         QApplication::processEvents();
         question->SetText("Where is the Central African Republic?");
         name->SetLeft(20);
         w->Show();
       }},
      {"and on screen after them",
       [&] {
         question->SetText("Where?");
         name->SetText("Mali");
       }},
      {"the box hidden at last", [&] { box->SetVisible(false); }},
  };
  for (const auto& step : steps) {
    step.change();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect stale = on_screen::Stale(*w);
    EXPECT_TRUE(stale.isEmpty()) << step.what << ": stale at " << stale.x() << "," << stale.y()
                                 << " " << stale.width() << "x" << stale.height();
  }
  w->Close();
}

// Everything a window's content was drawn with since it was shown.
class PaintedArea : public QObject {
 public:
  explicit PaintedArea(QWidget* content) { content->installEventFilter(this); }
  QRegion area;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) area |= static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

std::string Describe(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
         std::to_string(r.x()) + "," + std::to_string(r.y());
}

// Shown again, a window whose pixels still show its content as it stands draws only what
// Qt's own widgets show; whatever made the pixels out of date (a change while it was
// hidden, one asked for just before the hide and not drawn yet, a button moved or hidden
// meanwhile, a new size) has the content drawn again, and the screen shows what drawing
// it whole gives. So too for a window that gave back its pixels while hidden and puts
// back the drawing it kept of its content, without its picture; a change made since it
// was kept, or just after the show, is drawn.
// A label that counts the times it is drawn.
class CountedText : public StaticText {
 public:
  int paints = 0;
  void Paint(QPainter& painter) override {
    ++paints;
    StaticText::Paint(painter);
  }
};

TEST_F(WindowTest, AWindowShownAgainDrawsItsContentAgainOnlyWhereItsPixelsAreOutOfDate) {
  struct Scene {
    std::shared_ptr<PaintWindow> w = SingleInstance<PaintWindow>();  // 200 x 80
    std::shared_ptr<CountedText> name = std::make_shared<CountedText>();
    std::shared_ptr<PushButton> button = std::make_shared<PushButton>();
    Scene() {
      w->SetBackdrop(Picture::Named("AfricaMap.png"));
      w->AddControl(name);
      name->SetLeft(20);
      name->SetTop(10);
      name->SetWidth(60);
      name->SetHeight(16);
      name->SetText("Chad");
      w->AddControl(button);
      button->SetCaption("Go");
      button->SetLeft(120);
      button->SetTop(40);
      button->SetWidth(60);
      button->SetHeight(24);
    }
    QRect ButtonArea() const { return button->widget()->geometry(); }
  };
  const struct {
    const char* what;
    std::function<void(Scene&)> beforeHide, whileHidden, afterShow;
  } cases[] = {
      {"nothing changed", {}, {}, {}},
      {"a name changed while hidden", {}, [](Scene& s) { s.name->SetText("Mali"); }, {}},
      {"the backdrop taken away while hidden", {}, [](Scene& s) { s.w->SetBackdrop(nullptr); }, {}},
      {"another back colour while hidden", {},
       [](Scene& s) {
         s.w->SetBackdrop(nullptr);  // shows the colour
         s.w->SetBackColor(Color(250, 240, 200), true);
       }, {}},
      {"a name changed just before the hide", [](Scene& s) { s.name->SetText("Niger"); }, {}, {}},
      {"a button moved while hidden", {}, [](Scene& s) { s.button->SetLeft(20); }, {}},
      {"a button hidden while hidden", {}, [](Scene& s) { s.button->SetVisible(false); }, {}},
      {"a button moved just before the hide", [](Scene& s) { s.button->SetTop(50); }, {}, {}},
      {"the window made wider while hidden", {}, [](Scene& s) { s.w->SetWidth(240); }, {}},
      {"a name changed just after the show", {}, {}, [](Scene& s) { s.name->SetText("Togo"); }},
  };
  for (const bool released : {false, true})
    for (const auto& c : cases) {
      const std::string what = std::string(c.what) + (released ? ", pixels given back" : "");
      Scene s;
      s.w->SetReleasesPixelsWhenHidden(released);
      s.w->Show();
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      const QRect buttonBefore = s.ButtonArea();
      if (c.beforeHide) c.beforeHide(s);
      s.w->Hide();
      QApplication::processEvents();
      if (released) {
        ReleaseHiddenPixels();
        ASSERT_FALSE(HoldsWindowPixels(*s.w)) << what;
      }
      if (c.whileHidden) c.whileHidden(s);
      PaintedArea painted(s.w->widget()->centralWidget());
      s.name->paints = 0;
      s.w->Show();
      if (c.afterShow) c.afterShow(s);
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      if (!c.beforeHide && !c.whileHidden && !c.afterShow) {
        const QRect drawn = (painted.area - buttonBefore).boundingRect();
        if (!released) {
          EXPECT_TRUE(drawn.isEmpty()) << what << ": drawn again, " << Describe(drawn);
        } else {
          EXPECT_EQ(s.name->paints, 0) << what << ": the name drawn again";
        }
      }
      const QRect stale = on_screen::Stale(*s.w);
      EXPECT_TRUE(stale.isEmpty()) << what << ": stale, " << Describe(stale);
      s.w->Close();
    }
}

// A frame given up, of the same size as the window that takes it up, still holds the pixels
// of the window it was: they are drawn over.
TEST_F(WindowTest, AFrameOfTheSameSizeTakenUpShowsTheWindowThatTookItUp) {
  auto first = MapLike<ProbeWindow>("First", "Start");
  auto other = MapLike<OtherProbeWindow>("Other", "Quiz");
  first->SetBackdrop(Picture::Named("AfricaMap.png"));
  other->SetBackdrop(Picture::Named("EuropeMap.png"));
  first->Show();
  QApplication::processEvents();
  const QWindow* firstFrame = first->widget()->windowHandle();
  first->Hide();
  ReleaseHiddenPixels();
  other->Show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_EQ(other->widget()->windowHandle(), firstFrame);
  const QRect stale = on_screen::Stale(*other);
  EXPECT_TRUE(stale.isEmpty()) << "stale, " << Describe(stale);
}

namespace {
class CountedButton : public PushButton {
 public:
  int pushes = 0;
  std::function<void()> then;
  void Event_Action() override {
    ++pushes;
    if (then) then();
  }
};

class WindowAbove : public Window {
 public:
  static QString StaticClassName() { return "WindowAbove"; }
  QString ClassName() const override { return StaticClassName(); }

 protected:
  void Layout() override {
    static constexpr LayoutEntry record[] = {I(Prop::Width, 160), I(Prop::Height, 60),
                                             B(Prop::Visible, false)};
    ApplyWindowRecord(record);
  }
};

std::shared_ptr<CountedButton> ButtonOn(Window& w) {
  auto button = std::make_shared<CountedButton>();
  w.AddControl(button);
  button->SetCaption("OK");
  button->SetLeft(40);
  button->SetTop(20);
  button->SetWidth(80);
  button->SetHeight(24);
  return button;
}

// A press and a release through the window system at a point of the window's content.
void ClickOn(Window& w, QPoint p, bool secondOfADoubleClick) {
  QWindow* handle = w.widget()->windowHandle();
  const QPoint at = w.widget()->centralWidget()->mapTo(w.widget(), p);
  if (secondOfADoubleClick) QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
  QTest::mousePress(handle, Qt::LeftButton, {}, at, secondOfADoubleClick ? 100 : -1);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
  QApplication::processEvents();
}
}  // namespace

// A button double-clicked that puts its window away, as OK of a message: Qt makes a
// double click of the second press, which lands on the button of the window beneath.
// That button is not pushed; a double click on one button pushes it twice.
TEST_F(WindowTest, TheSecondClickOfADoubleClickPushesOnlyTheButtonTheFirstPressed) {
  auto beneath = SingleInstance<PaintWindow>();
  auto below = ButtonOn(*beneath);
  auto above = SingleInstance<WindowAbove>();
  auto ok = ButtonOn(*above);
  ok->then = [above] { above->Hide(); };
  beneath->Show();
  above->Show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  // The two buttons one over the other on the screen.
  const QPoint spot(80, 32);
  auto onScreen = [&spot](Window& w) { return w.widget()->centralWidget()->mapToGlobal(spot); };
  above->widget()->move(above->widget()->pos() + (onScreen(*beneath) - onScreen(*above)));
  QApplication::processEvents();
  ASSERT_EQ(onScreen(*above), onScreen(*beneath));

  ClickOn(*above, spot, false);
  ASSERT_EQ(ok->pushes, 1);
  ASSERT_FALSE(above->Visible());
  ClickOn(*beneath, spot, true);
  EXPECT_EQ(below->pushes, 0) << "the second click pushed the button beneath";

  ClickOn(*beneath, spot, false);
  ClickOn(*beneath, spot, true);
  EXPECT_EQ(below->pushes, 2);
}

namespace {

class ThemedWindow : public Window {
 public:
  static QString StaticClassName() { return "ThemedWindow"; }
  QString ClassName() const override { return StaticClassName(); }

 protected:
  void Layout() override {
    // As the program's dialogs have it: no back colour, the theme's panel shows.
    static constexpr LayoutEntry record[] = {I(Prop::Width, 200), I(Prop::Height, 80),
                                             B(Prop::HasBackColor, false),
                                             C(Prop::BackColor, 255, 255, 255),
                                             B(Prop::Visible, false)};
    ApplyWindowRecord(record);
  }
};

// Of the pixels in the box, the one farthest from the colour under the text: the ink.
QColor InkIn(const QImage& shot, const QRect& box, QColor under) {
  QColor ink = under;
  int farthest = -1;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      const int d = std::abs(c.red() - under.red()) + std::abs(c.green() - under.green()) +
                    std::abs(c.blue() - under.blue());
      if (d > farthest) farthest = d, ink = c;
    }
  return ink;
}

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <= 24;
}

TEST_F(WindowTest, LabelsOnTheThemesPanelStayReadableUnderADarkTheme) {
  const QColor darkPanel = theme::kDarkPanel, lightText = theme::kLightText;
  const QColor lightPanel(246, 245, 244), darkText(46, 52, 54);
  const QColor mapBlue(166, 206, 227);
  const struct {
    const char* title;
    QColor panel, themeText;
    Color own;
    bool backColor, backdrop;
    QColor expected;
  } cases[] = {
      {"black on a dark theme's panel takes the theme's text colour", darkPanel, lightText,
       kBlack, false, false, lightText},
      {"grey on a dark theme's panel takes the theme's text colour", darkPanel, lightText,
       Color(104, 104, 104), false, false, lightText},
      {"white on a dark theme's panel keeps its colour", darkPanel, lightText, kWhite, false,
       false, QColor(255, 255, 255)},
      {"black on a light theme's panel keeps its colour", lightPanel, darkText, kBlack, false,
       false, QColor(0, 0, 0)},
      {"black on the window's own white keeps its colour", darkPanel, lightText, kBlack, true,
       false, QColor(0, 0, 0)},
      {"black on the backdrop picture keeps its colour", darkPanel, lightText, kBlack, false,
       true, QColor(0, 0, 0)},
  };
  for (const auto& c : cases) {
    theme::Palette palette(c.panel, c.themeText, c.panel, c.themeText);
    auto w = SingleInstance<ThemedWindow>();
    if (c.backColor) w->SetBackColor(kWhite);
    QColor under = c.backColor ? QColor(255, 255, 255) : c.panel;
    if (c.backdrop) {
      QImage map(200, 80, QImage::Format_RGB32);
      map.fill(mapBlue);
      w->SetBackdrop(std::make_shared<Picture>(map));
      under = mapBlue;
    }
    auto label = std::make_shared<StaticText>();
    label->SetName("Label");
    w->AddControl(label);
    label->SetLeft(10);
    label->SetTop(10);
    label->SetWidth(180);
    label->SetHeight(40);
    label->SetTextSize(24);
    label->SetBold(true);
    label->SetTextColor(c.own);
    label->SetText("Good Luck!");
    const QImage shot = w->Snapshot()->image();
    const QColor ink = InkIn(shot, QRect(10, 10, 180, 40), under);
    EXPECT_TRUE(Near(ink, c.expected))
        << c.title << ": drawn in " << ink.name().toStdString() << ", not "
        << c.expected.name().toStdString();
    w->Close();
  }
}

}  // namespace
