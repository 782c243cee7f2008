#include "map/labels.h"

#include <algorithm>

#include "app/app.h"
#include "framework/picture.h"
#include "framework/services.h"
#include "framework/window.h"
#include "keys/the_colors.h"
#include "language/the_constants.h"
#include "map/map_dressing.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/tom_the_test.h"

namespace {

constexpr fw::Color kLinkIdle{166, 166, 166};
constexpr fw::Color kLinkPressed{137, 137, 137};
constexpr fw::Color kHereOnWhite{210, 210, 210};
constexpr fw::Color kHereOnDark{50, 50, 50};

// A place of the current map. Labels outside any label array (the island city of
// Central America, a lone label of the physical Middle East) have none, and never
// reach the per-place arrays.
bool IsPlace(int place) {
  return place >= 0 && place <= std::min(app().Moris->CurrentNumber, ThePointers::kSlots - 1);
}

// The link country at that place of the current map, if it is one.
const LinkCountry* LinkAt(int place) {
  const auto& moris = *app().Moris;
  for (MapId id : {MapId::Northamerica, MapId::Europe, MapId::Asia, MapId::Oceania,
                   MapId::SouthAmerica}) {
    if (!moris.Flag(id)) continue;
    for (const LinkCountry& link : maps::DressingOf(id).linkCountries)
      if (link.place == place) return &link;
    return nullptr;
  }
  return nullptr;
}

void Speak(const QString& text) { fw::speech().Speak(text, false); }

void OpenContextMenu(fw::Control& control) {
  ThePointers::ContextualClickedText = fw::Ref<fw::Control>(control.shared_from_this());
  ThePointers::ShowContextualMenu();
}

void ShowFlagOf(int place, const QString& title) {
  if (IsPlace(place))
    app().Moris->ShowFlag(TheValues::VoidUselessClick, true, place, title);
}

const QString& Here() { return TheConstants::constants.at(131); }

}  // namespace

// --- Place labels ---

bool StaticTextCountry::Event_MouseDown(int, int) {
  auto& a = app();
  auto& tom = *a.Tom;
  const int place = Index();
  if (!tom.IsTesting) {
    // A contextual click only opens the menu: no speech, no flag, no link.
    if (fw::IsContextualClick()) {
      OpenContextMenu(*this);
      return false;
    }
    if (ThePreferences::likeSpeech) Speak(Text());
    if (ThePreferences::LikeFlags) ShowFlagOf(place, Text());
    if (LinkAt(place)) {
      ThePointers::RoundRectangleLink[size_t(place)]->SetFillColor(kLinkPressed);
      return true;  // the release opens the provincial map
    }
    return false;
  }
  // During a test the place labels answer only a flags test, and not while a hot-spot
  // has the click.
  if (a.superLittle || !tom.FlagsTestCurrent || !IsPlace(place)) return false;
  a.Little = true;
  if (tom.NotStickyOption) tom.NotSticky();
  if (tom.MasterNumber == place) {
    ThePointers::CountryText[size_t(place)]->SetTextColor(TheColors::CorrectColor);
    tom.Clicked(place);
  } else {
    tom.NotClicked(place);
  }
  return false;
}

void StaticTextCountry::Event_MouseUp(int, int) { Linkage(Index(), 4); }

void StaticTextCountry::Event_MouseEnter() {
  auto& a = app();
  if (!a.Tom->IsTesting) Linkage(Index(), 2);
  if (Visible() && a.Tom->IsTesting && a.Tom->FlagsTestCurrent) a.Little = true;
}

void StaticTextCountry::Event_MouseExit() {
  auto& a = app();
  if (!a.Tom->IsTesting) Linkage(Index(), 3);
  if (Visible() && a.Tom->IsTesting) a.Little = false;
}

bool StaticTextCountry::Hits(int x, int y) const {
  if (!app().Tom->IsTesting && LinkAt(Index())) return true;
  return OnText(x, y);
}

void StaticTextCountry::Linkage(int place, int action) {
  const LinkCountry* link = LinkAt(place);
  if (!link || action < 2 || action > 4) return;
  auto& rect = ThePointers::RoundRectangleLink[size_t(place)];
  auto& label = ThePointers::CountryText[size_t(place)];
  rect->SetFillColor(kLinkIdle);
  if (action == 2) rect->GrowToCover(label->TextBounds(), kPillMargins);
  rect->SetVisible(action == 2);
  if (auto name = label.As<StaticTextCountry>()) {
    if (action != 2) {
      name->GoOut();
    } else {
      if (!name->unlit_) name->unlit_ = name->TextColor();
      name->SetTextColor(fw::kWhite);
    }
  }
  if (action != 4) return;
  const MapId target = link->opens;
  auto& moris = *app().Moris;
  moris.HideOtherMaps();
  moris.Flag(target) = true;
  moris.GoInto(true);
}

void StaticTextCountry::GoOut() {
  if (!unlit_) return;
  if (TextColor() == fw::kWhite) SetTextColor(*unlit_);
  unlit_.reset();
}

// --- Capital labels ---

bool StaticTextCity::Event_MouseDown(int, int) {
  if (app().Tom->IsTesting) return false;
  if (fw::IsContextualClick()) {
    OpenContextMenu(*this);
    return false;
  }
  // The flag is the country's, titled with the country's name; the name spoken is the
  // capital's, as shown.
  const int place = Index();
  if (ThePreferences::LikeFlags && IsPlace(place))
    ShowFlagOf(place, ThePointers::CountryText[size_t(place)]->Text());
  if (ThePreferences::likeSpeech) Speak(Text());
  return false;
}

// --- Feature labels ---

void TerrainText::Event_Open() {
  SetBold(true);
  fw::StaticText::Event_Open();
}

void TerrainText::Event_MouseEnter() {
  auto& a = app();
  if (!Visible() || !a.Tom->IsTesting) return;
  a.Little = true;
  if (TextColor() != TheColors::IncorrectColor && Text() == Here()) SetTextColor(fw::kWhite);
}

void TerrainText::Event_MouseExit() {
  auto& a = app();
  if (!Visible() || !a.Tom->IsTesting) return;
  a.Little = false;
  if (Text() == Here() && TextColor() != TheColors::IncorrectColor && IsPlace(Index()))
    SetTextColor(ThePointers::CurrentTerrainColor[size_t(Index())] == fw::kWhite ? kHereOnWhite
                                                                                 : kHereOnDark);
}

bool TerrainText::Event_MouseDown(int, int) {
  auto& a = app();
  auto& tom = *a.Tom;
  const int place = Index();
  if (tom.IsTesting) {
    if (a.superLittle || !IsPlace(place)) return false;
    a.Little = true;
    if (tom.NotStickyOption) tom.NotSticky();
    if (place == tom.MasterNumber) {
      SetTextColor(ThePointers::CurrentTerrainColor[size_t(place)]);
      SetText(ThePointers::TerrainName[size_t(place)]);
      tom.Clicked(place);
    } else {
      tom.NotClicked(place);
    }
    return false;
  }
  if (fw::IsContextualClick()) OpenContextMenu(*this);
  else if (ThePreferences::likeSpeech) Speak(Text());
  return false;
}

// --- Hot-spots ---

bool HotSpot::Hits(int x, int y) const {
  const auto w = window();
  const MapInfo* map = w ? maps::ByWindow(w->ClassName()) : nullptr;
  if (!map || !map->noPlaceLand) return true;
  const auto land = fw::Picture::Named(QString::fromLatin1(map->noPlaceLand));
  return !land || land->Pixel(Left() + x, Top() + y) != fw::kBlack;
}

void HotSpot::Event_MouseEnter() { app().superLittle = true; }

void HotSpot::Event_MouseExit() { app().superLittle = false; }

bool HotSpot::Event_MouseDown(int x, int y) {
  auto& a = app();
  auto& tom = *a.Tom;
  const int place = Index();
  if (tom.IsTesting) {
    // A hot-spot judges every click it gets, whatever a label under it claims.
    a.superLittle = true;
    if (!IsPlace(place)) return false;
    if (tom.NotStickyOption) tom.NotSticky();
    auto map = std::dynamic_pointer_cast<WallyTheWindow>(window().shared());
    if (place == tom.MasterNumber) {
      ShowAnswer(place);
      tom.Clicked(place);
    } else if (map && map->ShowsLandOf(tom.MasterNumber, Left() + x, Top() + y)) {
      // The area is a rectangle and lies over its neighbours' land as drawn: a click on
      // the asked place's own land in it is a right answer, not a click on this place.
      map->AnswerOnLand(tom.MasterNumber);
    } else {
      tom.NotClicked(place);
    }
    return false;
  }
  if (fw::IsContextualClick()) {
    // The menu works on the place label: it has the place's name, and Hide Name hides
    // the name rather than the invisible click area.
    if (IsPlace(place) && ThePointers::CountryText[size_t(place)]) {
      ThePointers::ContextualClickedText = ThePointers::CountryText[size_t(place)];
      ThePointers::ShowContextualMenu();
    } else {
      OpenContextMenu(*this);
    }
    return false;
  }
  if (ThePreferences::LikeFlags && IsPlace(place))
    ShowFlagOf(place, ThePointers::CountryText[size_t(place)]->Text());
  return false;
}

void TinyCountry::ShowAnswer(int place) {
  const auto& tom = *app().Tom;
  auto& label = ThePointers::CountryText[size_t(place)];
  if (tom.CountriesTestCurrent) label->SetVisible(true);
  else if (tom.CitiesTestCurrent) ThePointers::CityText[size_t(place)]->SetVisible(true);
  else if (tom.FlagsTestCurrent) label->SetTextColor(TheColors::CorrectColor);
}

void KingTinyCountry::ShowAnswer(int place) {
  auto& label = ThePointers::CountryText[size_t(place)];
  label->SetVisible(true);
  label->SetTextColor(TheColors::CorrectColor);
}
