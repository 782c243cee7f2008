#include "map/wally_the_window.h"

#include <algorithm>
#include <optional>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "language/the_constants.h"
#include "keys/the_colors.h"
#include "map/labels.h"
#include "map/map_neighbours.h"
#include "map/the_pointers.h"
#include "map/moris_the_map.h"
#include "map/names_elsewhere.h"
#include "map/the_values.h"
#include "prefs/the_preferences.h"
#include "quiz/tom_the_test.h"

// --- Construction ---

void WallyTheWindow::Layout() {
  // Most maps wait hidden for most of the run; their pixels come back when shown.
  SetReleasesPixelsWhenHidden(true);
  SetBackdrop(fw::Picture::Named(Info().picture));
  SetMenuBar(TheMenuBar());
  ApplyWindowRecord(Info().layout->window);
}

void WallyTheWindow::CreateControls() {
  CreateControlsFrom(Info().layout->controls);
  names_elsewhere::Apply(*this, Info().id);
  // The question label is laid out visible inside its hidden box: it starts hidden with
  // it, and the map controller shows and hides the two together.
  for (const auto& control : Controls()) {
    if (control->InitialParent().isEmpty()) continue;
    if (auto parent = Find(control->InitialParent()); parent && !parent->Visible())
      control->SetVisible(false);
  }
}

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

void WallyTheWindow::CloseBoxClicked() { app().FileQuit_Action(); }

void WallyTheWindow::Event_Close() {
  auto& a = app();
  // A test on the map being closed (its close box, or quitting) ends with it; the world
  // test closes a map only once its test has ended.
  if (a.Tom->IsTesting && a.Moris->Flag(Map())) a.Tom->EndTest();
  a.Moris->Flag(Map()) = false;
}

// --- Placement ---

void WallyTheWindow::Event_Open() {
  const double screenHeight = fw::screen().Height();
  SetLeft(fw::screen().CentredLeft(Width()));
  int top = fw::screen().Top() +
            fw::RealToInt(screenHeight / 2.0 - Height() / 2.0 + TheValues::TwelveInchScreen);
  if (ThePreferences::likeToolbar) top += 25;
  SetTop(top);
  KeepOnScreen();
}

void WallyTheWindow::Event_Resized() {
  if (IsOpened()) KeepOnScreen();
}

void WallyTheWindow::KeepOnScreen() {
  // Here the menu bar stands inside the window, above the map: a window that would fit
  // on the screen but for that offset, or for a toolbar grown taller in another
  // language, is moved up until its bottom edge shows. Not under a taskbar or panel
  // either: the south of the taller maps (Malta) would be out of reach there.
  KeepWithin(fw::screen().AvailableArea());
}

// --- Toolbar ---

fw::Ref<fw::Picture> WallyTheWindow::ToolIcon(const char* iconFile, const char* maskFile) {
  auto icon = fw::Picture::Named(iconFile);
  if (!icon) return nullptr;
  auto picture = std::make_shared<fw::Picture>(icon->Width(), icon->Height());
  picture->DrawPicture(*icon, 0, 0);
  if (auto mask = fw::Picture::Named(maskFile)) picture->Mask().DrawPicture(*mask, 0, 0);
  return fw::Ref<fw::Picture>(picture);
}

namespace {

// The six buttons of the map toolbar: where the window keeps each, its caption's word,
// its name (the command it sends) and its icon with the icon's mask.
struct ToolButtonSpec {
  std::shared_ptr<fw::ToolItem> WallyTheWindow::*button;
  int word;
  const char* name;
  const char* icon;
  const char* mask;
};

constexpr ToolButtonSpec kToolButtons[] = {
    {&WallyTheWindow::BackButton, 9, "Back to World", "back.png", "backMask.png"},
    {&WallyTheWindow::testButton, 10, "Start Test", "test.png", "TestMask.png"},
    {&WallyTheWindow::skipButton, 11, "Skip", "skip.png", "skipMask.png"},
    {&WallyTheWindow::HelpButton, 133, "Hint", "Help.png", "HelpMask.png"},
    {&WallyTheWindow::flagButton, 3, "Flags", "flag.png", "flagMask.png"},
    {&WallyTheWindow::PrefsButton, 115, "Customise Test", "preferences.png", "prefsMask.png"},
};

}  // namespace

void WallyTheWindow::toolbarOpen(fw::Toolbar& toolbar) {
  auto separator1 = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::Separator);
  auto separator2 = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::Separator);
  for (const ToolButtonSpec& spec : kToolButtons) {
    auto item = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::PushButton);
    item->SetName(spec.name);
    item->SetIcon(ToolIcon(spec.icon, spec.mask));
    this->*spec.button = item;
  }
  RelabelToolbar();
  for (const auto& item : {BackButton, separator1, testButton, PrefsButton, skipButton,
                           separator2, flagButton, HelpButton})
    toolbar.Append(item);
  toolbar.SetVisible(ThePreferences::likeToolbar);
  Refresh();
}

void WallyTheWindow::RelabelToolbar() {
  for (const ToolButtonSpec& spec : kToolButtons)
    if (const auto& button = this->*spec.button)
      button->SetCaption(TheConstants::constants[size_t(spec.word)]);
}

// --- Keys ---

bool WallyTheWindow::Event_KeyDown(const QString& key) {
  auto& a = app();
  auto& moris = *a.Moris;
  const auto& keys = fw::keyboard();
  auto switchTo = [&moris](MapId target) {
    moris.HideOtherMaps();
    moris.Flag(target) = true;
  };

  // The arrows are asked in a fixed order and the first one down decides, even where
  // it leads nowhere. Which key raised the event does not matter.
  if (const MapInfo* current = moris.Current()) {
    const MapNeighbours& row = maps::NeighboursOf(current->id);
    std::optional<MapId> target;
    if (keys.IsKeyDown(fw::keycode::Left)) target = row.left;
    else if (keys.IsKeyDown(fw::keycode::Right)) target = row.right;
    else if (keys.IsKeyDown(fw::keycode::Down)) target = row.down;
    else if (keys.IsKeyDown(fw::keycode::Up))
      target = keys.CommandDown() && row.commandUp ? row.commandUp : row.up;
    if (target) {
      switchTo(*target);
      moris.GoInto(true);
    }
  }

  // The hidden island of Central America.
  if (key == "z" && moris.IsCentralAmerica) {
    auto window = maps::Window(MapId::Centralamerica);
    static constexpr const char* kIsland[] = {"TovanCity", "TovanIsland", "TovanText"};
    for (const char* name : kIsland) window->Find(name)->SetEnabled(true);
    for (const char* name : kIsland) window->Find(name)->SetVisible(true);
  }

  if (keys.IsKeyDown(fw::keycode::Space)) {
    if (a.Tom->IsTesting) {
      a.Tom->Skip();
    } else if (const MapInfo* current = moris.Current()) {
      if (const auto twin = maps::NeighboursOf(current->id).space) {
        switchTo(*twin);
        a.PhysicalView = maps::Info(*twin).IsPhysical();
        moris.GoInto(true);
      }
    }
  }
  return false;
}

// --- The map picture: click, drag ---

bool WallyTheWindow::Event_MouseDown(int x, int y) {
  auto& a = app();
  auto& tom = *a.Tom;
  int remembered = NoArea;
  x = std::max(x, 0);
  y = std::max(y, 0);
  // A label or a hot-spot under the pointer has the click.
  if (a.Little) return false;
  if (a.superLittle) return false;
  Dao = false;
  // Outside the picture, or with no picture at all, the colour is black: no place.
  const auto backdrop = Backdrop();
  Click = backdrop ? backdrop->Pixel(x, y) : fw::kBlack;

  if (!tom.IsTesting) {
    if (ThePreferences::LikeFlags) a.Moris->ShowFlag(Click, false, 0, QString());
    const QPoint p = fw::pointer().ScreenPosition();
    offsetX = p.x() - Left();
    offsetY = p.y() - Top();
    return true;
  }

  if (tom.NotStickyOption) tom.NotSticky();
  for (b = 0; b <= a.Moris->CurrentNumber; ++b) {
    if (b >= TheColors::kSlots) break;
    if (Click == fw::kBlack || TheColors::Country[size_t(b)] != Click) continue;
    if (b != tom.MasterNumber) {
      remembered = b;
      continue;
    }
    // The scan ends with the answer: the engine has asked the next question by now, or
    // ended the test and, in a full world test, put up the next map and asked its first;
    // a place further on in the same colour, on this map or the next, is not answered
    // by this click as well.
    Dao = true;
    AnswerOnLand(b);
    break;
  }
  if (!Dao) tom.NotClicked(remembered);
  return false;
}

bool WallyTheWindow::ShowsLandOf(int place, int x, int y) const {
  if (place < 0 || place >= TheColors::kSlots) return false;
  const fw::Color key = TheColors::Country[size_t(place)];
  const auto backdrop = Backdrop();
  return key != fw::kBlack && backdrop && backdrop->Pixel(x, y) == key;
}

void WallyTheWindow::AnswerOnLand(int place) {
  auto& a = app();
  auto& tom = *a.Tom;
  if (tom.CountriesTestCurrent) {
    ThePointers::CountryText[size_t(place)]->SetVisible(true);
  } else if (tom.CitiesTestCurrent) {
    a.Moris->Reveal(place, false);
    if (a.Moris->ISafrica && place == 1) ThePointers::CountryText[1]->SetVisible(true);
    if (a.Moris->ISafrica && place == 9)
      maps::Window(MapId::Africa)->Find<fw::Line>("Line2")->SetVisible(true);
  } else if (tom.FlagsTestCurrent) {
    ThePointers::CountryText[size_t(place)]->SetTextColor(fw::kBlack);
  }
  tom.Clicked(place);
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
