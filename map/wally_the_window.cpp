#include "map/wally_the_window.h"

#include <cmath>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/services.h"
#include "language/the_constants.h"
#include "map/labels.h"
#include "map/moris_the_map.h"
#include "map/the_values.h"
#include "prefs/the_preferences.h"
#include "quiz/tom_the_test.h"

namespace {

// The one conversion of a real coordinate to whole pixels used for every placement.
int ToPixels(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

// --- Construction ---

void WallyTheWindow::Layout() {
  SetBackdrop(fw::Picture::Named(Info().picture));
  SetMenuBar(TheMenuBar());
  ApplyWindowRecord(Info().layout->window);
}

void WallyTheWindow::CreateControls() { CreateControlsFrom(Info().layout->controls); }

void WallyTheWindow::AddMenuHandlers() {
  BindMenu("ViewBack", [this] { return ViewBack_Action(); });
}

std::shared_ptr<fw::Control> WallyTheWindow::MakeControl(const fw::ControlRecord& record,
                                                         const QString& name, int32_t index) {
  const std::string_view cls = record.className;
  if (cls == "StaticTextCountry") return std::make_shared<StaticTextCountry>();
  if (cls == "StaticTextCity") return std::make_shared<StaticTextCity>();
  if (cls == "TerrainText") return std::make_shared<TerrainText>();
  if (cls == "TinyCountry") return std::make_shared<TinyCountry>();
  if (cls == "KingTinyCountry") return std::make_shared<KingTinyCountry>();
  return fw::Window::MakeControl(record, name, index);
}

void WallyTheWindow::BindControl(fw::Control& control) {
  if (auto* toolbar = dynamic_cast<fw::Toolbar*>(&control)) {
    toolbar->onItemAction = [this](fw::Toolbar& t, fw::ToolItem& item) {
      MainToolbar1_Action(t, item);
    };
    toolbar->handlers.open = [this](fw::Control& c) {
      MainToolbar1_Open(static_cast<fw::Toolbar&>(c));
    };
  }
}

void WallyTheWindow::MainToolbar1_Action(fw::Toolbar&, fw::ToolItem& item) {
  app().ToolbarClicked(item.Name());
}

void WallyTheWindow::MainToolbar1_Open(fw::Toolbar& toolbar) { toolbarOpen(toolbar); }

void WallyTheWindow::Event_Close() { app().Moris->Flag(Map()) = false; }

// --- Placement ---

void WallyTheWindow::Event_Open() {
  const double screenWidth = fw::screen().Width();
  const double screenHeight = fw::screen().Height();
  SetLeft(ToPixels(screenWidth / 2.0 - Width() / 2.0));
  int top = ToPixels(screenHeight / 2.0 - Height() / 2.0 + TheValues::TwelveInchScreen);
  if (ThePreferences::likeToolbar) top += 25;
  SetTop(top);
}

// --- Toolbar ---

namespace {

// A toolbar icon: the icon file drawn into a new picture, limited by its mask file.
// A missing file gives a button without an icon.
fw::Ref<fw::Picture> ToolIcon(const char* iconFile, const char* maskFile) {
  auto icon = fw::Picture::Named(iconFile);
  if (!icon) return nullptr;
  auto picture = std::make_shared<fw::Picture>(icon->Width(), icon->Height());
  picture->DrawPicture(*icon, 0, 0);
  if (auto mask = fw::Picture::Named(maskFile)) picture->Mask().DrawPicture(*mask, 0, 0);
  return fw::Ref<fw::Picture>(picture);
}

std::shared_ptr<fw::ToolItem> ToolButton(int word, const char* name, const char* icon,
                                         const char* mask) {
  auto item = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::PushButton);
  item->SetCaption(TheConstants::constants[size_t(word)]);
  item->SetName(name);
  item->SetIcon(ToolIcon(icon, mask));
  return item;
}

}  // namespace

void WallyTheWindow::toolbarOpen(fw::Toolbar& toolbar) {
  auto separator1 = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::Separator);
  auto separator2 = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::Separator);
  BackButton = ToolButton(9, "Back to World", "back.png", "backMask.png");
  testButton = ToolButton(10, "Start Test", "test.png", "TestMask.png");
  skipButton = ToolButton(11, "Skip", "skip.png", "skipMask.png");
  HelpButton = ToolButton(133, "Hint", "Help.png", "HelpMask.png");
  flagButton = ToolButton(3, "Flags", "flag.png", "flagMask.png");
  PrefsButton = ToolButton(115, "Customise Test", "preferences.png", "prefsMask.png");
  for (const auto& item : {BackButton, separator1, testButton, PrefsButton, skipButton,
                           separator2, flagButton, HelpButton})
    toolbar.Append(item);
  toolbar.SetVisible(ThePreferences::likeToolbar);
  Refresh();
}

// --- Keys, clicks, dragging and Back ---

bool WallyTheWindow::Event_KeyDown(const QString&) { return false; }

bool WallyTheWindow::Event_MouseDown(int, int) {
  if (app().Little || app().superLittle) return false;
  if (app().Tom->IsTesting) return false;
  const QPoint p = fw::pointer().ScreenPosition();
  offsetX = p.x() - Left();
  offsetY = p.y() - Top();
  return true;
}

void WallyTheWindow::Event_MouseDrag(int, int) {
  if (app().Tom->IsTesting) return;
  const QPoint p = fw::pointer().ScreenPosition();
  SetLeft(p.x() - offsetX);
  SetTop(p.y() - offsetY);
}

bool WallyTheWindow::ViewBack_Action() {
  auto& a = app();
  auto& moris = *a.Moris;
  if (a.Tom->IsTesting) a.Tom->EndTest();
  static constexpr std::pair<MapId, MapId> kParents[] = {
      {MapId::Canada, MapId::Northamerica},       {MapId::USA, MapId::Northamerica},
      {MapId::NorwayWindow, MapId::Europe},       {MapId::GermanyWindow, MapId::Europe},
      {MapId::ItalyWindow, MapId::Europe},        {MapId::FranceWindow, MapId::Europe},
      {MapId::SpainWindow, MapId::Europe},        {MapId::SwitzerlandWindow, MapId::Europe},
      {MapId::ChinaWindow, MapId::Asia},          {MapId::JapanWindow, MapId::Asia},
      {MapId::AustraliaWindow, MapId::Oceania},   {MapId::BrazilWindow, MapId::SouthAmerica},
  };
  std::optional<MapId> parent;
  for (auto [child, p] : kParents)
    if (moris.Flag(child)) {
      parent = p;
      break;
    }
  moris.HideOtherMaps();
  if (parent) moris.Flag(*parent) = true;
  else if (a.PhysicalView) moris.IsPhysicalWorld = true;
  else moris.JustWorld = true;
  moris.GoInto(false);
  return false;
}
