#include "map/moris_the_map.h"

#include <QDir>
#include <algorithm>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/services.h"
#include "keys/the_colors.h"
#include "keys/the_flags.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/english_names.h"
#include "map/labels.h"
#include "map/map_dressing.h"
#include "map/names_apart.h"
#include "map/quiz_side.h"
#include "map/the_pointers.h"
#include "map/the_sounds.h"
#include "map/the_values.h"
#include "map/wally_the_window.h"
#include "places/the_cities.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "prefs/the_preferences.h"
#include "quiz/tom_the_test.h"

namespace {

using enum MapId;

// The order in which HideOtherMaps tests the flags after the political world map.
constexpr MapId kHideOrder[] = {
    WorldPhysical, Asia, Africa, AustraliaWindow, Caribbean, Canada, Centralamerica, Europe,
    FranceWindow, GermanyWindow, ItalyWindow, Northamerica, Oceania, SouthAmerica, Mideast,
    Solar, USA, SpainWindow, AfricaGeoWindow, AsiaGeoWindow, NorthAmericaGeoWindow,
    SouthGeoWindow, EuropeGeoWindow, MidEastGeoWindow, OceaniaGeoWindow, ChinaWindow,
    NorwayWindow, SwitzerlandWindow, JapanWindow, BrazilWindow};

// The order in which SetNumbers tests the flags; a later set flag would win.
constexpr MapId kCountOrder[] = {
    World, Asia, Africa, AustraliaWindow, Canada, Centralamerica, Europe, FranceWindow,
    GermanyWindow, ItalyWindow, Northamerica, Oceania, SouthAmerica, Mideast, Solar, Caribbean,
    USA, SpainWindow, AfricaGeoWindow, AsiaGeoWindow, NorthAmericaGeoWindow, SouthGeoWindow,
    EuropeGeoWindow, MidEastGeoWindow, OceaniaGeoWindow, WorldPhysical, ChinaWindow,
    NorwayWindow, SwitzerlandWindow, JapanWindow, BrazilWindow};

// The maps whose capitals carry a dot, in the order AddDot asks their flags.
constexpr MapId kDottedMaps[] = {
    Northamerica, Centralamerica, SouthAmerica, Europe, Africa, Mideast, Asia, Oceania, Canada,
    USA, FranceWindow, GermanyWindow, ItalyWindow, AustraliaWindow, SpainWindow, ChinaWindow,
    NorwayWindow, SwitzerlandWindow, JapanWindow};

// The maps with link countries, in the order ResetLinks asks their flags.
constexpr MapId kLinkCountryMaps[] = {Europe, Northamerica, Asia, Oceania, SouthAmerica};

// The maps with link labels, in the order LinksHide and LinksShow ask their flags.
constexpr MapId kLinkLabelMaps[] = {Northamerica, Caribbean, Centralamerica, Africa, Mideast,
                                    Asia, Oceania};

constexpr fw::Color kLinkIdle{166, 166, 166};
constexpr fw::Color kHereOnWhite{210, 210, 210};
constexpr fw::Color kHereOnDark{50, 50, 50};

// The grey of a place label still to be answered in a flags test.
fw::Color FlagsTestGrey() {
  const auto g = uint8_t(TheValues::GreyNumber);
  return fw::Color(g, g, g);
}

const QString& Word(int n) { return TheConstants::constants.at(size_t(n)); }

// The labels loops walk: 0 to CurrentNumber, never past the per-place arrays.
int LastPlace(int currentNumber) { return std::min(currentNumber, ThePointers::kSlots - 1); }

QString NameAt(const std::vector<QString>& names, int i) {
  return i >= 0 && i < int(names.size()) ? names[size_t(i)] : QString();
}

fw::Color HereColour(int i) {
  return ThePointers::CurrentTerrainColor[size_t(i)] == fw::kWhite ? kHereOnWhite : kHereOnDark;
}

}  // namespace

const MapInfo* MorisTheMap::Current() const {
  for (const auto& m : maps::All())
    if (this->*m.flag) return &m;
  return nullptr;
}

bool MorisTheMap::WindowVisible() const { return Current() != nullptr; }

// --- Map switching ---

void MorisTheMap::HideOtherMaps() {
  auto hide = [this](MapId id) {
    if (!Flag(id)) return;
    maps::Window(id)->Hide();
    Flag(id) = false;
  };
  hide(World);
  // The highlights of the map being left go back to rest while its flag still says
  // which map that is.
  ResetLinks();
  for (MapId id : kHideOrder) hide(id);
}

void MorisTheMap::GoInto(bool withSound) {
  auto& a = app();
  if (withSound) TheSounds::PlaySound(TheSounds::Into);
  if (a.customiseVisible) QuizSide::CloseCustomiseTest();
  QuizSide::CloseDetailedReport();
  a.Little = false;
  a.superLittle = false;
  TheColors::IncorrectColor = a.PhysicalView ? fw::Color(255, 1, 27) : fw::Color(195, 1, 21);
  // Ended before the count and the naming, so the test is ended against the map left.
  if (a.Tom->IsTesting) a.Tom->EndTest();
  // A sheet open over the map left goes with the user (below). The map comes on screen
  // before then, shown before or built: some window managers (icewm) keep the sheet above
  // it only when told its next owner before it maps.
  if (IsTestWindow) QuizSide::TestSheetAwaitsTheMap();
  // A map shown before goes on screen at once: the window system maps it while its names
  // and colours are set below, and it is painted once they are.
  const auto& all = maps::All();
  const bool shownBefore = std::any_of(all.begin(), all.end(), [this](const auto& m) {
    const auto w = this->*m.flag ? maps::ExistingWindow(m.id) : nullptr;
    return w && w->IsOpened() && !w->Visible();
  });
  if (shownBefore) ShowWindow();
  a.Lucy->SetTextsOnWorld();
  SetNumbers();
  NameCountries();
  if (a.PhysicalView) {
    const auto colours = TheTerrain::LabelColors(IsGeoAfrica, IsGeoMidEast, CurrentNumber);
    for (int i = 0; i < int(colours.size()) && i < ThePointers::kSlots; ++i)
      ThePointers::CurrentTerrainColor[size_t(i)] =
          fw::Color::FromRgb(colours[size_t(i)] & 0xffffff);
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
  if (a.PhysicalView) ResetColorsCountries();
  else if (!CitiesVisible) CitiesHide();
  else CitiesShow();
  if (auto w = ThePointers::CurrentWindow)
    names_apart::Keep(*w, [this] { return EnglishNames(); }, PlaceLands());
  UpdateSwitchMenu();
  if (!shownBefore) ShowWindow();
  if (IsTestWindow) {
    a.Lucy->SetWordsForWindow(1);
    // A sheet open over the map left goes with the user: it is never left behind a map,
    // nor the map it was over blocked by it.
    QuizSide::CarryTestSheet();
  } else {
    QuizSide::PrepareTestSheet();
  }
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
  for (MapId id : kCountOrder)
    if (Flag(id)) CurrentNumber = *maps::Info(id).count;
}

// --- Naming ---

void MorisTheMap::NameCountries() {
  QStringList names{" All"};
  QStringList numbers{QString()};
  CurrentMapType = Word(4);
  ThePointers::TestCategoryNames.clear();
  ThePointers::TestCategoryNumbers.clear();
  for (const auto& m : maps::All())
    if (this->*m.flag) NameMap(m, names, numbers);
  ThePointers::TestCategoryNames = names;
  ThePointers::TestCategoryNumbers = numbers;
}

void MorisTheMap::SetMapPicture(WallyTheWindow& window, const QString& fileName) {
  const auto picture = fw::Picture::Named(fileName);
  window.SetBackdrop(picture);
  if (picture || unreadablePictures_.contains(fileName)) return;
  // The map still works by its labels; the user should know why it looks empty.
  unreadablePictures_.insert(fileName);
  fw::dialogs().MessageBox(
      TheConstants::constants.at(TheConstants::Message::MapPictureNotRead)
          .arg(QDir::toNativeSeparators(QDir(fw::folders().Resources()).filePath(fileName))));
}

void MorisTheMap::NameMap(const MapInfo& m, QStringList& names, QStringList& numbers) {
  using ThePointers::CountryText;
  const auto window = maps::Window(m.id);
  const MapDressing& d = maps::DressingOf(m.id);
  const int last = std::min(*m.count, ThePointers::kSlots - 1);
  const QString array = m.kind == MapKind::Physical ? "StaticTextGeo" : "StaticText1";

  for (int i = 0; i <= last; ++i) {
    auto label = window->Find<fw::StaticText>(array, i);
    if (d.names) label->SetText(NameAt(*d.names, i));
    CountryText[size_t(i)] = label;
    if (m.kind == MapKind::Physical) ThePointers::TerrainName[size_t(i)] = NameAt(*d.names, i);
  }
  ThePointers::CurrentWindow = fw::Ref<WallyTheWindow>(window);
  SetMapPicture(*window, m.picture);

  if (m.kind == MapKind::PoliticalWorld) {
    // The last region label switches to the physical world; the window keeps the title
    // of its design and has no question box.
    window->Find<fw::StaticText>("StaticText1", 10)->SetText(Word(113) + "...");
    return;
  }
  ThePointers::Watermark = window->Find<fw::StaticText>("Watermark");
  CurrentMapType = Word(d.word);
  if (m.kind == MapKind::PhysicalWorld) {
    window->Find<fw::StaticText>("StaticText1", 9)->SetText(Word(114) + "...");
    return;
  }

  for (const LinkCountry& link : d.linkCountries)
    ThePointers::RoundRectangleLink[size_t(link.place)] =
        d.singleLinkRectangle ? window->Find<fw::RoundRectangle>("RoundRectangleLink")
                              : window->Find<fw::RoundRectangle>("RoundRectangleLink", link.place);
  ThePointers::TheAskingText = window->Find<fw::StaticText>("AlexTheAsker");
  // The grey box cuts off what runs past it: a long question (a long name, in Japanese
  // above all) is drawn narrower and smaller rather than lose its last line.
  if (ThePointers::TheAskingText) ThePointers::TheAskingText->SetKeepsToItsBox(true);
  ThePointers::TheRoundRectangle = window->Find<fw::RoundRectangle>("RoundRectangle1");
  for (const TestCategory& c : d.categories) {
    names.append(QString::fromUtf8(c.name));
    numbers.append(QString::fromUtf8(c.numbers));
  }
  if (m.id == Europe && app().Lucy->LanguageGerman) {
    // The German names of Austria and the United Kingdom need the room.
    CountryText[13]->SetWidth(83);
    CountryText[2]->SetWidth(90);
  }
  window->SetTitle(NameAt(TheCountries::Continents, m.mapNumber));
  for (const LinkLabel& link : d.linkLabels)
    window->Find<fw::StaticText>(link.name)->SetText(
        NameAt(TheCountries::Continents, link.mapNumber));
}

void MorisTheMap::NameCities() {
  for (const auto& m : maps::All()) {
    if (!(this->*m.flag) || m.IsPhysical() || m.kind == MapKind::PhysicalWorld) continue;
    const auto window = maps::Window(m.id);
    const int last = std::min(*m.count, ThePointers::kSlots - 1);
    const std::vector<QString>* cities = TheCities::CitiesOfMap(m.mapNumber);
    for (int i = 0; i <= last; ++i) {
      auto label = window->Find<fw::StaticText>("StaticText2", i);
      // The world map's capitals are unseen placeholders; the Caribbean, the Solar
      // System and Brazil keep the texts of their design.
      if (m.kind == MapKind::PoliticalWorld) label->SetText(QString());
      else if (cities) label->SetText(AddDot(NameAt(*cities, i), i));
      ThePointers::CityText[size_t(i)] = label;
      }
  }
}

names_apart::Texts MorisTheMap::EnglishNames() {
  names_apart::Texts english;
  for (const auto& m : maps::All()) {
    if (!(this->*m.flag)) continue;
    const auto window = maps::ExistingWindow(m.id);
    if (!window) continue;
    const int last = std::min(*m.count, ThePointers::kSlots - 1);
    const QString array = m.kind == MapKind::Physical ? "StaticTextGeo" : "StaticText1";
    const std::vector<QString>* places = english_names::Places(m.id);
    const std::vector<QString>* capitals = english_names::Capitals(m.id);
    const bool named = !m.IsPhysical() && m.kind != MapKind::PhysicalWorld &&
                       m.kind != MapKind::PoliticalWorld;
    for (int i = 0; i <= last; ++i) {
      if (places)
        if (auto label = window->Find<fw::StaticText>(array, i))
          english[label.get()] = NameAt(*places, i);
      if (capitals && named)
        if (auto label = window->Find<fw::StaticText>("StaticText2", i))
          english[label.get()] = AddDot(NameAt(*capitals, i), i);
    }
  }
  return english;
}

names_apart::Lands MorisTheMap::PlaceLands() const {
  names_apart::Lands lands;
  for (int i = 0; i <= CurrentNumber && i < ThePointers::kSlots; ++i)
    if (const auto& label = ThePointers::CountryText[size_t(i)];
        label && TheColors::Country[size_t(i)] != fw::kBlack)
      lands[label.get()] = TheColors::Country[size_t(i)].Rgb();
  return lands;
}

QString MorisTheMap::AddDot(const QString& name, int place) {
  for (MapId id : kDottedMaps) {
    if (!Flag(id)) continue;
    const std::vector<int>* dots = TheCities::DotsOfMap(maps::Info(id).mapNumber);
    if (!dots || place < 0 || place >= int(dots->size())) return QString();
    return TheCities::AddDot(name, (*dots)[size_t(place)]);
  }
  return QString();
}

// --- Names shown and hidden ---

void MorisTheMap::CountriesHide() {
  CountriesVisible = false;
  ResetLinks();
  MenuItemNamed("ViewShowCountries").SetText(Word(97));
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
    ThePointers::CountryText[size_t(i)]->SetVisible(false);
}

void MorisTheMap::CountriesShow() {
  CountriesVisible = true;
  MenuItemNamed("ViewShowCountries").SetText(Word(98));
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
    ThePointers::CountryText[size_t(i)]->SetVisible(true);
}

void MorisTheMap::CitiesHide() {
  CitiesVisible = false;
  MenuItemNamed("ViewShowCities").SetText(Word(99));
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
    if (auto& label = ThePointers::CityText[size_t(i)]) label->SetVisible(false);
  if (ISafrica) maps::Window(Africa)->Find<fw::Line>("Line2")->SetVisible(false);
}

void MorisTheMap::CitiesShow() {
  CitiesVisible = true;
  MenuItemNamed("ViewShowCities").SetText(Word(100));
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
    if (auto& label = ThePointers::CityText[size_t(i)]) label->SetVisible(true);
  if (ISafrica) maps::Window(Africa)->Find<fw::Line>("Line2")->SetVisible(true);
}

void MorisTheMap::EradicateHelpBubbles() {
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
    ThePointers::CountryText[size_t(i)]->SetHelpTag(QString());
}

// --- Test objects ---

void MorisTheMap::TestObjectsShow() {
  auto& tom = *app().Tom;
  if (ThePreferences::likeToolbar) AddressToolbar(true);
  ResetLinks();
  if (tom.CountriesTestCurrent || tom.CitiesTestCurrent) {
    CountriesHide();
    CitiesHide();
    LinksHide();
    ThePointers::TheAskingText->SetVisible(true);
    ThePointers::TheRoundRectangle->SetVisible(true);
  } else if (tom.FlagsTestCurrent) {
    CitiesHide();
    LinksHide();
    // The place labels are what the user clicks in a flags test.
    if (!CountriesVisible) CountriesShow();
    ResetColorsCountries();
    if (auto flags = QuizSide::FlagsWindow()) {
      flags->SetTitle(Word(92) + "?");
      flags->SetCloseButton(false);
    }
  } else if (tom.TerrainTestCurrent) {
    ThePointers::TheAskingText->SetVisible(true);
    ThePointers::TheRoundRectangle->SetVisible(true);
    MakeAllReadHere();
  }
}

void MorisTheMap::TestObjectsHide() {
  auto& a = app();
  auto& tom = *a.Tom;
  if (ThePreferences::likeToolbar) AddressToolbar(false);
  const int last = LastPlace(CurrentNumber);
  if (tom.CountriesTestCurrent || tom.CitiesTestCurrent) {
    CountriesShow();
    CitiesShow();
    LinksShow();
    ThePointers::TheAskingText->SetVisible(false);
    ThePointers::TheRoundRectangle->SetVisible(false);
  } else if (tom.FlagsTestCurrent) {
    CitiesShow();
    LinksShow();
    const fw::Color unanswered = FlagsTestGrey();
    for (int i = 0; i <= last; ++i) {
      auto& label = ThePointers::CountryText[size_t(i)];
      if (label->TextColor() == unanswered) label->SetTextColor(IsSolar ? fw::kWhite : fw::kBlack);
    }
    a.Lucy->SetWordsForWindow(4);
    QuizSide::SetFlag(nullptr);
    if (auto flags = QuizSide::FlagsWindow()) flags->SetCloseButton(true);
  } else if (tom.TerrainTestCurrent) {
    for (int i = 0; i <= last; ++i) {
      auto& label = ThePointers::CountryText[size_t(i)];
      label->SetText(ThePointers::TerrainName[size_t(i)]);
      // A feature revealed as missed keeps the wrong-answer colour.
      if (label->TextColor() != TheColors::IncorrectColor)
        label->SetTextColor(ThePointers::CurrentTerrainColor[size_t(i)]);
    }
    ThePointers::TheAskingText->SetVisible(false);
    ThePointers::TheRoundRectangle->SetVisible(false);
  }
}

// --- Colours ---

void MorisTheMap::ResetColorsCountries() {
  auto& a = app();
  const auto& tom = *a.Tom;
  const fw::Color base = tom.IsTesting && tom.FlagsTestCurrent ? FlagsTestGrey()
                         : IsSolar                               ? fw::kWhite
                                                                 : fw::kBlack;
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i) {
    auto& label = ThePointers::CountryText[size_t(i)];
    fw::Color colour = base;
    if (a.PhysicalView) {
      colour = tom.IsTesting && label->Text() == Word(131)
                   ? HereColour(i)
                   : ThePointers::CurrentTerrainColor[size_t(i)];
    }
    label->SetTextColor(colour);
  }
}

void MorisTheMap::ResetColorsCities() {
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
    if (auto& label = ThePointers::CityText[size_t(i)]) label->SetTextColor(fw::kBlack);
}

void MorisTheMap::MakeAllReadHere() {
  for (int i = 0; i <= LastPlace(CurrentNumber); ++i) {
    auto& label = ThePointers::CountryText[size_t(i)];
    label->SetText(Word(131));
    label->SetTextColor(HereColour(i));
  }
}

void MorisTheMap::Reveal(int place, bool missed) {
  if (place < 0 || place >= ThePointers::kSlots) return;
  const auto& tom = *app().Tom;
  const fw::Color colour = missed ? TheColors::IncorrectColor : TheColors::CorrectColor;
  auto& placeLabel = ThePointers::CountryText[size_t(place)];
  if (tom.CountriesTestCurrent || tom.FlagsTestCurrent) {
    placeLabel->SetVisible(true);
    placeLabel->SetTextColor(colour);
  } else if (tom.TerrainTestCurrent) {
    placeLabel->SetTextColor(colour);
    placeLabel->SetText(ThePointers::TerrainName[size_t(place)]);
  } else if (tom.CitiesTestCurrent) {
    fw::Ref<fw::StaticText> answer = ThePointers::CityText[size_t(place)];
    // The first of these maps whose flag is set decides.
    for (MapId id : {Africa, AustraliaWindow, Europe, GermanyWindow, Oceania, Mideast,
                     ChinaWindow, NorwayWindow}) {
      if (!Flag(id)) continue;
      const auto places = maps::DressingOf(id).capitalsOnPlaceLabel;
      if (std::find(places.begin(), places.end(), place) != places.end()) answer = placeLabel;
      break;
    }
    if (ISafrica && place == 9) maps::Window(Africa)->Find<fw::Line>("Line2")->SetVisible(true);
    answer->SetVisible(true);
    answer->SetTextColor(colour);
  }
}

// --- Links ---

void MorisTheMap::LinksHide() {
  for (MapId id : kLinkLabelMaps) {
    if (!Flag(id)) continue;
    const auto window = maps::Window(id);
    for (const LinkLabel& link : maps::DressingOf(id).linkLabels)
      window->Find<fw::StaticText>(link.name)->SetVisible(false);
  }
}

void MorisTheMap::LinksShow() {
  for (MapId id : kLinkLabelMaps) {
    if (!Flag(id)) continue;
    const auto window = maps::Window(id);
    for (const LinkLabel& link : maps::DressingOf(id).linkLabels)
      window->Find<fw::StaticText>(link.name)->SetVisible(true);
  }
}

void MorisTheMap::ResetLinks() {
  for (MapId id : kLinkCountryMaps) {
    if (!Flag(id)) continue;
    for (const LinkCountry& link : maps::DressingOf(id).linkCountries) {
      auto& rect = ThePointers::RoundRectangleLink[size_t(link.place)];
      rect->SetFillColor(kLinkIdle);
      rect->SetVisible(false);
      // A name missed in a test keeps the wrong-answer colour when names are hidden.
      if (auto name = ThePointers::CountryText[size_t(link.place)].As<StaticTextCountry>())
        name->GoOut();
    }
    return;
  }
}

// --- Window, menu, toolbar and flags ---

void MorisTheMap::ShowWindow() {
  TheColors::CorrectColor = IsSolar ? fw::kWhite : fw::kBlack;
  for (const auto& m : maps::All())
    if (this->*m.flag) maps::Window(m.id)->Show();
}

void MorisTheMap::UpdateSwitchMenu() {
  MenuItemNamed("ViewSwitchtoPhysicalMaps").SetText(Word(app().PhysicalView ? 114 : 113));
}

void MorisTheMap::AddressToolbar(bool testing) {
  auto& w = *ThePointers::CurrentWindow;
  const QString caption = Word(testing ? 104 : 10);
  // A new icon each time, as the toolbar builds its own.
  auto icon = testing ? WallyTheWindow::ToolIcon("Stop.tiff", "StopMask.png")
                      : WallyTheWindow::ToolIcon("test.png", "TestMask.png");
  if (w.HelpButton) w.HelpButton->SetEnabled(testing);
  if (w.skipButton) w.skipButton->SetEnabled(testing);
  if (w.PrefsButton) w.PrefsButton->SetEnabled(!testing);
  if (w.testButton) {
    w.testButton->SetCaption(caption);
    w.testButton->SetIcon(icon);
  }
}

void MorisTheMap::ShowFlag(fw::Color clicked, bool direct, int place, const QString&) {
  auto window = QuizSide::FlagsWindow();
  if (!window) return;
  auto show = [&](int i) {
    // The window takes the flag's size, and then its title's width if that is wider.
    QuizSide::SetFlag(TheFlags::FlagShown(i));
    if (const auto& label = ThePointers::CountryText[size_t(i)]; label && Current())
      QuizSide::TitleFlag(Current()->id, i, label->Text());
  };
  if (direct) {
    if (place >= 0 && place < ThePointers::kSlots) show(place);
  } else if (clicked != fw::kBlack) {
    for (int i = 0; i <= LastPlace(CurrentNumber); ++i)
      if (TheColors::Country[size_t(i)] == clicked) show(i);
  }
  window->Show();
}
