#include "map/moris_the_map.h"

#include "app/app.h"
#include "app/menubar1.h"
#include "keys/the_colors.h"
#include "keys/the_flags.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/the_pointers.h"
#include "map/the_sounds.h"
#include "map/wally_the_window.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "quiz/tom_the_test.h"

namespace {

// The order in which HideOtherMaps tests the flags (after JustWorld).
constexpr MapId kHideOrder[] = {
    MapId::WorldPhysical, MapId::Asia, MapId::Africa, MapId::AustraliaWindow, MapId::Caribbean,
    MapId::Canada, MapId::Centralamerica, MapId::Europe, MapId::FranceWindow,
    MapId::GermanyWindow, MapId::ItalyWindow, MapId::Northamerica, MapId::Oceania,
    MapId::SouthAmerica, MapId::Mideast, MapId::Solar, MapId::USA, MapId::SpainWindow,
    MapId::AfricaGeoWindow, MapId::AsiaGeoWindow, MapId::NorthAmericaGeoWindow,
    MapId::SouthGeoWindow, MapId::EuropeGeoWindow, MapId::MidEastGeoWindow,
    MapId::OceaniaGeoWindow, MapId::ChinaWindow, MapId::NorwayWindow, MapId::SwitzerlandWindow,
    MapId::JapanWindow, MapId::BrazilWindow};

}  // namespace

const MapInfo* MorisTheMap::Current() const {
  for (const auto& m : maps::All())
    if (this->*m.flag) return &m;
  return nullptr;
}

bool MorisTheMap::WindowVisible() const { return Current() != nullptr; }

void MorisTheMap::HideOtherMaps() {
  auto hide = [this](MapId id) {
    if (!Flag(id)) return;
    maps::Window(id)->Hide();
    Flag(id) = false;
  };
  hide(MapId::World);
  ResetLinks();
  for (MapId id : kHideOrder) hide(id);
}

void MorisTheMap::GoInto(bool withSound) {
  auto& a = app();
  if (withSound) TheSounds::PlaySound(TheSounds::Into);
  // The customise-test and report windows come with the quiz and the scores.
  a.Little = false;
  a.superLittle = false;
  TheColors::IncorrectColor = a.PhysicalView ? fw::Color(255, 1, 27) : fw::Color(195, 1, 21);
  if (a.Tom->IsTesting) a.Tom->EndTest();
  a.Lucy->SetTextsOnWorld();
  SetNumbers();
  NameCountries();
  if (a.PhysicalView) {
    // The feature label colours come with the physical maps.
  } else {
    NameCities();
  }
  TheFlags::SetFlagsOnMorisConditioning();
  TheColors::SetColorsOnMorisConditioning();
  if (!CountriesVisible) {
    CountriesHide();
    LinksHide();
  } else {
    CountriesShow();
    LinksShow();
  }
  EradicateHelpBubbles();
  if (a.PhysicalView) {
    ResetColorsCountries();
  } else if (!CitiesVisible) {
    CitiesHide();
  } else {
    CitiesShow();
  }
  UpdateSwitchMenu();
  ShowWindow();
  // The test sheet comes with the quiz.
  if (auto w = ThePointers::CurrentWindow) {
    const bool world = JustWorld || IsPhysicalWorld;
    if (w->BackButton) w->BackButton->SetEnabled(!world);
    if (w->PrefsButton) w->PrefsButton->SetEnabled(!world);
    if (!a.Tom->IsTesting) {
      if (w->HelpButton) w->HelpButton->SetEnabled(false);
      if (w->skipButton) w->skipButton->SetEnabled(false);
    }
  }
}

void MorisTheMap::SetNumbers() {
  if (const MapInfo* m = Current()) CurrentNumber = *m->count;
}

void MorisTheMap::NameCountries() {
  const MapInfo* m = Current();
  ThePointers::TestCategoryNames = QStringList{" All"};
  ThePointers::TestCategoryNumbers = QStringList{""};
  if (!m) return;
  auto window = maps::Window(m->id);
  ThePointers::CurrentWindow = fw::Ref<WallyTheWindow>(window);
  window->SetBackdrop(fw::Picture::Named(m->picture));
  if (m->IsWorld()) {
    for (int i = 0; i <= CurrentNumber; ++i) {
      auto label = window->Find<fw::StaticText>("StaticText1", i);
      if (i < int(TheCountries::Continents.size())) label->SetText(TheCountries::Continents[size_t(i)]);
      ThePointers::CountryText[size_t(i)] = label;
    }
    if (m->kind == MapKind::PoliticalWorld)
      window->Find<fw::StaticText>("StaticText1", 10)->SetText(TheConstants::constants[113] + "...");
    CurrentMapType = TheConstants::constants[m->kind == MapKind::PoliticalWorld ? 4 : 125];
    return;
  }
  for (int i = 0; i <= CurrentNumber; ++i) {
    auto label = window->Find<fw::StaticText>(m->IsPhysical() ? "StaticTextGeo" : "StaticText1", i);
    ThePointers::CountryText[size_t(i)] = label;
  }
  window->SetTitle(TheCountries::Continents[size_t(m->mapNumber)]);
  ThePointers::TheAskingText = window->Find<fw::StaticText>("AlexTheAsker");
  ThePointers::TheRoundRectangle = window->Find<fw::RoundRectangle>("RoundRectangle1");
  ThePointers::Watermark = window->Find<fw::StaticText>("Watermark");
  CurrentMapType = TheConstants::constants[m->IsPhysical()            ? 125
                                           : m->id == MapId::Solar    ? 7
                                           : m->kind == MapKind::Provincial ? 6
                                                                            : 4];
}

void MorisTheMap::NameCities() {
  const MapInfo* m = Current();
  if (!m || m->IsPhysical()) return;
  auto window = maps::Window(m->id);
  for (int i = 0; i <= CurrentNumber; ++i) {
    auto label = window->Find<fw::StaticText>("StaticText2", i);
    if (m->kind == MapKind::PoliticalWorld && label) label->SetText("");
    ThePointers::CityText[size_t(i)] = label;
  }
}

void MorisTheMap::ShowWindow() {
  TheColors::CorrectColor = IsSolar ? fw::kWhite : fw::kBlack;
  if (const MapInfo* m = Current()) maps::Window(m->id)->Show();
}

void MorisTheMap::UpdateSwitchMenu() {
  MenuItemNamed("ViewSwitchtoPhysicalMaps")
      .SetText(TheConstants::constants[app().PhysicalView ? 114 : 113]);
}

void MorisTheMap::CountriesHide() {
  for (int i = 0; i <= CurrentNumber; ++i)
    if (auto& label = ThePointers::CountryText[size_t(i)]) label->SetVisible(false);
}

void MorisTheMap::CountriesShow() {
  for (int i = 0; i <= CurrentNumber; ++i)
    if (auto& label = ThePointers::CountryText[size_t(i)]) label->SetVisible(true);
}

void MorisTheMap::CitiesHide() {
  for (int i = 0; i <= CurrentNumber; ++i)
    if (auto& label = ThePointers::CityText[size_t(i)]) label->SetVisible(false);
}

void MorisTheMap::CitiesShow() {
  for (int i = 0; i <= CurrentNumber; ++i)
    if (auto& label = ThePointers::CityText[size_t(i)]) label->SetVisible(true);
}

void MorisTheMap::EradicateHelpBubbles() {
  for (int i = 0; i <= CurrentNumber; ++i)
    if (auto& label = ThePointers::CountryText[size_t(i)]) label->SetHelpTag("");
}

// The rest of the controller's work on labels, links and tests.
void MorisTheMap::TestObjectsHide() {}
void MorisTheMap::TestObjectsShow() {}
QString MorisTheMap::AddDot(const QString& name, int) { return name; }
void MorisTheMap::ResetColorsCountries() {}
void MorisTheMap::AddressToolbar(bool) {}
void MorisTheMap::Reveal(int, bool) {}
void MorisTheMap::ShowFlag(fw::Color, bool, int, const QString&) {}
void MorisTheMap::ResetColorsCities() {}
void MorisTheMap::LinksHide() {}
void MorisTheMap::LinksShow() {}
void MorisTheMap::MakeAllReadHere() {}
void MorisTheMap::ResetLinks() {}
