#include "app/app.h"

#include <QCoreApplication>
#include <csignal>

#include "app/about_window.h"
#include "app/contact.h"
#include "app/menubar1.h"
#include "framework/dispatch.h"
#include "framework/one_copy.h"
#include "framework/qt_app.h"
#include "framework/save_file.h"
#include "framework/services.h"
#include "framework/text_lines.h"
#include "keys/the_colors.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/the_sounds.h"
#include "map/the_values.h"
#include "places/the_cities.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "places/word_breaks.h"
#include "prefs/the_preferences.h"
#include "prefs/preferences_window.h"
#include "quiz/hint_window.h"
#include "quiz/quiz_windows.h"
#include "quiz/tom_the_test.h"
#include "scores/new_scores_window.h"
#include "scores/sophie_the_scores.h"
#include "windows/world.h"

namespace {
App* theApp = nullptr;

}  // namespace

App& app() {
  if (!theApp) throw fw::NilObjectError("no application object");
  return *theApp;
}

bool HasApp() { return theApp != nullptr; }

App::App() {
  theApp = this;
  Constructor();
}

App::~App() {
  if (theApp == this) theApp = nullptr;
}

// --- Events ---

void App::Event_Open() {
  version = QStringLiteral(GEOMIRRA_VERSION);
  CheckForSmallScreen();
  TheValues::Assign();
  Tom = std::make_shared<TomTheTest>();
  Lucy = std::make_shared<LucyTheLanguages>();
  Sophie = std::make_shared<SophieTheScores>();
  Moris = std::make_shared<MorisTheMap>();
  TheSounds::Initialize();
  Moris->CountriesVisible = true;
  Moris->CitiesVisible = true;
  Moris->OceansVisible = true;
  ThePreferences::ReadPrefs();
  CheckForGoodColor();
}

void App::Event_Close() { ThePreferences::WritePrefs(); }

// The speech engine takes seconds to open (speech-dispatcher lists every voice of its
// synthesisers first): with speech on, it opens now that the world map is on screen,
// rather than at the first name clicked, which was heard only those seconds later. Not
// sooner: start-up does not share the machine with it.
void App::Event_FirstWindowDrawn() {
  if (ThePreferences::likeSpeech) fw::speech().OpenAhead();
}

void App::Event_Activate() {
  // The hint window shows the asked place's key colour again.
  if (Tom && Tom->IsTesting && hintVisible)
    HintWindow::Instance()->SetColor(TheColors::Country[size_t(Tom->MasterNumber)]);
}

bool App::Event_UnhandledException(const std::exception&) {
  if (QuitNow) {
    Quit();
    return false;
  }
  fw::MessageDialogSpec spec;
  spec.icon = fw::DialogIcon::Caution;
  spec.message = "Ouch, Geomirra has encountered a bug.";
  spec.explanation = QStringLiteral("Please let us know about it at %1 Thanks a lot.")
                         .arg(QString::fromUtf8(contact::kFeedbackAddress.data(),
                                                qsizetype(contact::kFeedbackAddress.size())));
  spec.actionCaption = "Quit";
  // Its one button quits; closing it some other way offers no way to go on either.
  fw::dialogs().ShowMessageDialog(spec);
  Quit();
  return false;
}

void App::CheckForSmallScreen() { SmallScreen = fw::screen().Height() < 820; }

void App::CheckForGoodColor() {
  if (fw::screen().Depth() >= 32) return;
  fw::MessageDialogSpec spec;
  spec.icon = fw::DialogIcon::Caution;
  spec.message = TheConstants::constants[79];
  spec.explanation = TheConstants::constants[80];
  spec.actionCaption = "Quit";
  if (fw::dialogs().ShowMessageDialog(spec) == fw::DialogButton::Action) Quit();
}

// --- Quit ---

bool App::FileQuit_Action() {
  QuitNow = true;
  Quit();
  return false;
}

void App::Event_EndRequested() { FileQuit_Action(); }

// --- Map commands ---

bool App::OpenMap(int mapId, bool physical) {
  PhysicalView = physical;
  Moris->HideOtherMaps();
  Moris->Flag(static_cast<MapId>(mapId)) = true;
  Moris->GoInto(true);
  return false;
}

#define MAP_COMMAND(item, map, physical) \
  bool App::item##_Action() { return OpenMap(int(MapId::map), physical); }
MAP_COMMAND(PoliticalMapsNorthAmerica, Northamerica, false)
MAP_COMMAND(PoliticalMapsCentralAmerica, Centralamerica, false)
MAP_COMMAND(PoliticalMapsCaribbean, Caribbean, false)
MAP_COMMAND(PoliticalMapsSouthAmerica, SouthAmerica, false)
MAP_COMMAND(PoliticalMapsEurope, Europe, false)
MAP_COMMAND(PoliticalMapsAfrica, Africa, false)
MAP_COMMAND(PoliticalMapsMiddleEast, Mideast, false)
MAP_COMMAND(PoliticalMapsAsia, Asia, false)
MAP_COMMAND(PoliticalMapsOceania, Oceania, false)
MAP_COMMAND(PoliticalMapsSolarSystem, Solar, false)
MAP_COMMAND(PhysicalMapsNorthAmerica, NorthAmericaGeoWindow, true)
MAP_COMMAND(PhysicalMapsSouthAmerica, SouthGeoWindow, true)
MAP_COMMAND(PhysicalMapsEurope, EuropeGeoWindow, true)
MAP_COMMAND(PhysicalMapsAfrica, AfricaGeoWindow, true)
MAP_COMMAND(PhysicalMapsTheMiddleEast, MidEastGeoWindow, true)
MAP_COMMAND(PhysicalMapsAsia, AsiaGeoWindow, true)
MAP_COMMAND(PhysicalMapsOceania, OceaniaGeoWindow, true)
MAP_COMMAND(ProvincialMapsUnitedStatesofAmerica, USA, false)
MAP_COMMAND(ProvincialMapsCanada, Canada, false)
MAP_COMMAND(ProvincialMapsGermany, GermanyWindow, false)
MAP_COMMAND(ProvincialMapsFrance, FranceWindow, false)
MAP_COMMAND(ProvincialMapsSwitzerland, SwitzerlandWindow, false)
MAP_COMMAND(ProvincialMapsItaly, ItalyWindow, false)
MAP_COMMAND(ProvincialMapsSpain, SpainWindow, false)
MAP_COMMAND(ProvincialNorway, NorwayWindow, false)
MAP_COMMAND(ProvincialChina, ChinaWindow, false)
MAP_COMMAND(ProvincialMapsJapan, JapanWindow, false)
MAP_COMMAND(ProvincialMapsAustralia, AustraliaWindow, false)
MAP_COMMAND(ProvincialMapsBrazil, BrazilWindow, false)
#undef MAP_COMMAND

// Switch to Physical Maps: the twin of the current map, or the other world map.
bool App::ViewSwitchtoPhysicalMaps_Action() {
  static constexpr std::pair<MapId, MapId> kTwins[] = {
      {MapId::World, MapId::WorldPhysical},
      {MapId::WorldPhysical, MapId::World},
      {MapId::Northamerica, MapId::NorthAmericaGeoWindow},
      {MapId::NorthAmericaGeoWindow, MapId::Northamerica},
      {MapId::SouthAmerica, MapId::SouthGeoWindow},
      {MapId::SouthGeoWindow, MapId::SouthAmerica},
      {MapId::Europe, MapId::EuropeGeoWindow},
      {MapId::EuropeGeoWindow, MapId::Europe},
      {MapId::Africa, MapId::AfricaGeoWindow},
      {MapId::AfricaGeoWindow, MapId::Africa},
      {MapId::Mideast, MapId::MidEastGeoWindow},
      {MapId::MidEastGeoWindow, MapId::Mideast},
      {MapId::Asia, MapId::AsiaGeoWindow},
      {MapId::AsiaGeoWindow, MapId::Asia},
      {MapId::Oceania, MapId::OceaniaGeoWindow},
      {MapId::OceaniaGeoWindow, MapId::Oceania},
  };
  for (auto [from, to] : kTwins) {
    if (!Moris->Flag(from)) continue;
    Moris->HideOtherMaps();
    Moris->Flag(to) = true;
    PhysicalView = maps::Info(to).IsPhysical();
    Moris->GoInto(true);
    return false;
  }
  Moris->HideOtherMaps();
  if (!PhysicalView) {
    Moris->IsPhysicalWorld = true;
    PhysicalView = true;
  } else {
    Moris->JustWorld = true;
    PhysicalView = false;
  }
  Moris->GoInto(true);
  return false;
}

// --- Start-up ---

namespace {

using Handler = bool (App::*)();
struct Binding {
  const char* item;
  Handler handler;
};

// One handler per menu item, bound by the item's name.
constexpr Binding kHandlers[] = {
    {"AppleAboutGeomirra", &App::AppleAboutGeomirra_Action},
    {"ViewShowCountries", &App::ViewShowCountries_Action},
    {"FileTest", &App::FileTest_Action},
    {"ViewShowCities", &App::ViewShowCities_Action},
    {"PoliticalMapsNorthAmerica", &App::PoliticalMapsNorthAmerica_Action},
    {"PoliticalMapsSouthAmerica", &App::PoliticalMapsSouthAmerica_Action},
    {"PoliticalMapsCentralAmerica", &App::PoliticalMapsCentralAmerica_Action},
    {"PoliticalMapsAfrica", &App::PoliticalMapsAfrica_Action},
    {"PoliticalMapsMiddleEast", &App::PoliticalMapsMiddleEast_Action},
    {"PoliticalMapsAsia", &App::PoliticalMapsAsia_Action},
    {"PoliticalMapsEurope", &App::PoliticalMapsEurope_Action},
    {"PoliticalMapsOceania", &App::PoliticalMapsOceania_Action},
    {"PoliticalMapsSolarSystem", &App::PoliticalMapsSolarSystem_Action},
    {"FileSkip", &App::FileSkip_Action},
    {"ProvincialMapsUnitedStatesofAmerica", &App::ProvincialMapsUnitedStatesofAmerica_Action},
    {"FileExportPicture", &App::FileExportPicture_Action},
    {"ViewFlags", &App::ViewFlags_Action},
    {"ApplePerferences", &App::ApplePerferences_Action},
    {"ProvincialMapsCanada", &App::ProvincialMapsCanada_Action},
    {"ProvincialMapsAustralia", &App::ProvincialMapsAustralia_Action},
    {"ProvincialMapsFrance", &App::ProvincialMapsFrance_Action},
    {"ProvincialMapsGermany", &App::ProvincialMapsGermany_Action},
    {"ProvincialMapsItaly", &App::ProvincialMapsItaly_Action},
    {"FileSkipContinent", &App::FileSkipContinent_Action},
    {"FileSpeakQuestion", &App::FileSpeakQuestion_Action},
    {"PoliticalMapsCaribbean", &App::PoliticalMapsCaribbean_Action},
    {"HelpGeomirraHelp", &App::HelpGeomirraHelp_Action},
    {"ScoresResetScores", &App::ScoresResetScores_Action},
    {"ScoresSaveScoresasTextFile", &App::ScoresSaveScoresasTextFile_Action},
    {"ScoresScoresWindow", &App::ScoresScoresWindow_Action},
    {"RestoreTextColorCountries", &App::RestoreTextColorCountries_Action},
    {"RestoreTextColorCities", &App::RestoreTextColorCities_Action},
    {"ProvincialMapsSpain", &App::ProvincialMapsSpain_Action},
    {"ViewCustomiseTest", &App::ViewCustomiseTest_Action},
    {"ViewSwitchtoPhysicalMaps", &App::ViewSwitchtoPhysicalMaps_Action},
    {"PhysicalMapsNorthAmerica", &App::PhysicalMapsNorthAmerica_Action},
    {"PhysicalMapsAfrica", &App::PhysicalMapsAfrica_Action},
    {"PhysicalMapsOceania", &App::PhysicalMapsOceania_Action},
    {"PhysicalMapsEurope", &App::PhysicalMapsEurope_Action},
    {"PhysicalMapsAsia", &App::PhysicalMapsAsia_Action},
    {"PhysicalMapsSouthAmerica", &App::PhysicalMapsSouthAmerica_Action},
    {"PhysicalMapsTheMiddleEast", &App::PhysicalMapsTheMiddleEast_Action},
    {"ViewHinter", &App::ViewHinter_Action},
    {"FileQuit", &App::FileQuit_Action},
    {"ProvincialNorway", &App::ProvincialNorway_Action},
    {"ProvincialChina", &App::ProvincialChina_Action},
    {"ProvincialMapsSwitzerland", &App::ProvincialMapsSwitzerland_Action},
    {"TestQuickTest", &App::TestQuickTest_Action},
    {"AppleSendFeedback", &App::AppleSendFeedback_Action},
    {"ProvincialMapsJapan", &App::ProvincialMapsJapan_Action},
    {"ProvincialMapsBrazil", &App::ProvincialMapsBrazil_Action},
};

}  // namespace

int App::MenuHandlerCount() { return int(std::size(kHandlers)); }

void App::BindMenuHandlers() {
  for (const auto& b : kHandlers) {
    const Handler h = b.handler;
    BindMenu(b.item, [this, h] { return (this->*h)(); });
  }
}

namespace startup {

void CreateModuleArrays() {
  TheConstants::CreateArrays();
  TheCountries::CreateArrays();
  TheCities::CreateArrays();
  TheTerrain::CreateArrays();
  TheValues::CreateArrays();
  ThePointers::CreateArrays();
  TheColors::CreateArrays();
}

// The windows that are not maps take their words by code from the language object.
void RegisterWindowsForWords() {
  RegisterQuizWindows();
  LucyTheLanguages::RegisterWindow(5, [] { return std::shared_ptr<fw::Window>(NewScoresWindow::Instance()); });
  LucyTheLanguages::RegisterWindow(6, [] { return std::shared_ptr<fw::Window>(About::Instance()); });
  LucyTheLanguages::RegisterWindow(8, [] { return std::shared_ptr<fw::Window>(PreferencesWindow::Instance()); });
  // Those that may stay open through a language switch take its words at once (the
  // Preferences window relabels itself after its switch).
  LucyTheLanguages::RegisterOpenWindowWords(5, [] {
    if (!fw::FindInstance(NewScoresWindow::StaticClassName())) return;
    app().Lucy->SetWordsForWindow(5);
    app().Sophie->NamesInLanguage();
  });
  LucyTheLanguages::RegisterOpenWindowWords(6, [] {
    if (fw::FindInstance(About::StaticClassName())) app().Lucy->SetWordsForWindow(6);
  });
}

// A file-size limit (ulimit -f) refuses a write that would pass it; ignoring the signal
// turns that into a failed write, told like any other, instead of the end of the program.
void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::unique_ptr<App> MakeApplication() {
  IgnoreFileSizeLimitSignal();
  CreateModuleArrays();
  fw::SetWordBreaks(WordBreaks::Marked());
  auto application = std::make_unique<App>();
  application->SetMenuBar(TheMenuBar());
  application->BindMenuHandlers();
  RegisterWindowsForWords();
  return application;
}

int Main(int argc, char** argv) {
  // Before anything is written: Qt's first warning (no $XDG_RUNTIME_DIR, say) to an
  // error output that is a file would pass a limit of 0 bytes.
  IgnoreFileSizeLimitSignal();
  fw::SettleFolderEnvironment();
  QCoreApplication::setApplicationName("Geomirra");
  QCoreApplication::setApplicationVersion(GEOMIRRA_VERSION);
  fw::QtApp qt(argc, argv);
  // Two copies on one preferences folder would each save over the other's best scores:
  // a second start brings the first copy forward and ends.
  const QByteArray folder = fw::DesktopPreferencesFolder();
  try {
    fw::MakeFolders(folder);
  } catch (const fw::FileError&) {
    // The run goes on without it: no file is read, and a save that has something to keep
    // tries again and tells why it cannot.
  }
  const auto oneCopy = fw::OneCopy::Claim(fw::CanonicalPath(folder));
  if (!oneCopy) return 0;
  fw::InstallQtServices();
  auto application = MakeApplication();
  return application->Run([] { World::Instance(); });
}

}  // namespace startup
