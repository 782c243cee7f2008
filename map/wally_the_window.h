#pragma once
// The base of all 31 map windows: placement on the main screen, the arrow keys, Space
// and "z", the key-colour click on the map picture, dragging, Back, and the map
// toolbar. A map window adds its design (layout), its map and its own handlers.

#include <memory>

#include "framework/controls.h"
#include "framework/window.h"
#include "map/maps.h"

class WallyTheWindow : public fw::Window {
 public:
  // The map this window shows.
  virtual MapId Map() const = 0;
  const MapInfo& Info() const { return maps::Info(Map()); }
  QString ClassName() const override { return Info().window; }

  int offsetX = 0;
  int offsetY = 0;
  std::shared_ptr<fw::ToolItem> BackButton;
  std::shared_ptr<fw::ToolItem> HelpButton;
  std::shared_ptr<fw::ToolItem> PrefsButton;
  std::shared_ptr<fw::ToolItem> skipButton;
  std::shared_ptr<fw::ToolItem> testButton;
  std::shared_ptr<fw::ToolItem> flagButton;
  std::shared_ptr<fw::ToolItem> StarButton;

  bool Event_KeyDown(const QString& key) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseMove(int x, int y) override {}
  void Event_Open() override;
  void Event_Resized() override;
  void Event_Close() override;
  // A map window is the program's main window: its close box ends the program as Quit
  // does, taking the other windows with it, so no window is ever left on screen with no
  // menu bar and no command in reach.
  void CloseBoxClicked() override;
  bool ViewBack_Action();
  void toolbarOpen(fw::Toolbar& toolbar);
  // Captions the toolbar's buttons with their words in the current language; the test
  // button reads Start Test.
  void RelabelToolbar();

  // The toolbar control of every map window.
  fw::Ref<fw::Toolbar> MainToolbar1() const { return Find<fw::Toolbar>("MainToolbar1"); }

  // A toolbar icon: the icon file drawn into a new 32-bit picture, limited by its mask
  // file. Nil when the icon file is missing (the button then shows its caption only).
  static fw::Ref<fw::Picture> ToolIcon(const char* iconFile, const char* maskFile);

  // Whether the map picture shows the place's key colour at (x, y); black, the colour of
  // places that have none, names no place.
  bool ShowsLandOf(int place, int x, int y) const;
  // A right answer given on the place's land: shows it as the test kind asks, then hands
  // it to the test engine.
  void AnswerOnLand(int place);

  // The place index that stands for no place.
  static constexpr int NoArea = ::NoArea;

 protected:
  // The last press on the map picture: the asked place was hit; the colour under the
  // pointer; the place index the hit test examined last.
  bool Dao = false;
  fw::Color Click;
  int b = 0;

  // Backdrop, menu bar and the window's record.
  void Layout() override;
  // The controls of the design, in order.
  void CreateControls() override;
  // Back.
  void AddMenuHandlers() override;
  // Makes each control of the design with its class (place, capital, feature labels,
  // hot-spots, the toolbar); a window with labels of its own overrides this.
  std::shared_ptr<fw::Control> MakeControl(const fw::ControlRecord& record, const QString& name,
                                           int32_t index) override;
  // Binds the toolbar's events; a window that handles events of its own controls adds
  // its bindings and calls this.
  void BindControl(fw::Control& control) override;
  void MainToolbar1_Action(fw::Toolbar& toolbar, fw::ToolItem& item);
  void MainToolbar1_Open(fw::Toolbar& toolbar);

 private:
  void KeepOnScreen();
};

// A map window class bound to its map: the single instance accessor and the class name.
template <MapId Id>
class MapWindowOf : public WallyTheWindow {
 public:
  static constexpr MapId kMap = Id;
  static QString StaticClassName() { return QString::fromLatin1(maps::Info(Id).window); }
  MapId Map() const override { return Id; }
};
