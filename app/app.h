#pragma once
// The application object: owns the four engines, starts the program in a fixed order,
// carries the menu bar and every menu command, dispatches the map toolbars, reports
// unhandled errors and quits.

#include <QString>
#include <memory>

#include "framework/application.h"

class TomTheTest;
class MorisTheMap;
class LucyTheLanguages;
class SophieTheScores;

class App : public fw::Application {
 public:
  App();
  ~App() override;

  std::shared_ptr<TomTheTest> Tom;
  std::shared_ptr<MorisTheMap> Moris;
  std::shared_ptr<LucyTheLanguages> Lucy;
  bool Little = false;
  std::shared_ptr<SophieTheScores> Sophie;
  bool SmallScreen = false;
  bool superLittle = false;
  QString version;
  bool preferencesVisible = false;
  bool customiseVisible = false;
  bool PhysicalView = false;
  bool hintVisible = false;
  bool QuitNow = false;

  bool Event_UnhandledException(const std::exception& error) override;
  void Event_Activate() override;
  void Event_FirstWindowDrawn() override;
  void Event_Close() override;
  void Event_Open() override;
  // A logout, a kill or a Ctrl+C in the terminal quits as the Quit command does.
  void Event_EndRequested() override;

  // --- Menu handlers, one per menu item; each returns false ---
  bool AppleAboutGeomirra_Action();
  bool ViewShowCountries_Action();
  bool FileTest_Action();
  bool ViewShowCities_Action();
  bool PoliticalMapsNorthAmerica_Action();
  bool PoliticalMapsSouthAmerica_Action();
  bool PoliticalMapsCentralAmerica_Action();
  bool PoliticalMapsAfrica_Action();
  bool PoliticalMapsMiddleEast_Action();
  bool PoliticalMapsAsia_Action();
  bool PoliticalMapsEurope_Action();
  bool PoliticalMapsOceania_Action();
  bool PoliticalMapsSolarSystem_Action();
  bool FileSkip_Action();
  bool ProvincialMapsUnitedStatesofAmerica_Action();
  bool FileExportPicture_Action();
  bool ViewFlags_Action();
  bool ApplePerferences_Action();
  bool ProvincialMapsCanada_Action();
  bool ProvincialMapsAustralia_Action();
  bool ProvincialMapsFrance_Action();
  bool ProvincialMapsGermany_Action();
  bool ProvincialMapsItaly_Action();
  bool FileSkipContinent_Action();
  bool FileSpeakQuestion_Action();
  bool PoliticalMapsCaribbean_Action();
  bool HelpGeomirraHelp_Action();
  bool ScoresResetScores_Action();
  bool ScoresSaveScoresasTextFile_Action();
  bool ScoresScoresWindow_Action();
  bool RestoreTextColorCountries_Action();
  bool RestoreTextColorCities_Action();
  bool ProvincialMapsSpain_Action();
  bool ViewCustomiseTest_Action();
  bool ViewSwitchtoPhysicalMaps_Action();
  bool PhysicalMapsNorthAmerica_Action();
  bool PhysicalMapsAfrica_Action();
  bool PhysicalMapsOceania_Action();
  bool PhysicalMapsEurope_Action();
  bool PhysicalMapsAsia_Action();
  bool PhysicalMapsSouthAmerica_Action();
  bool PhysicalMapsTheMiddleEast_Action();
  bool ViewHinter_Action();
  bool FileQuit_Action();
  bool ProvincialNorway_Action();
  bool ProvincialChina_Action();
  bool ProvincialMapsSwitzerland_Action();
  bool TestQuickTest_Action();
  bool AppleSendFeedback_Action();
  bool ProvincialMapsJapan_Action();
  bool ProvincialMapsBrazil_Action();

  void CheckForGoodColor();
  void CheckForSmallScreen();
  void ToolbarClicked(const QString& itemName);
  void Constructor() {}

  // Binds every menu handler to the menu item of its name.
  void BindMenuHandlers();
  // The number of menu handlers bound.
  static int MenuHandlerCount();

 private:
  // The map commands: view, hide the other maps, the map's flag, GoInto with sound.
  bool OpenMap(int mapId, bool physical);
};

// The application object.
App& app();
bool HasApp();

namespace startup {
// Creates the module arrays, the application and its menu bar, the default window, and
// runs the program. Returns the exit code.
int Main(int argc, char** argv);
// The start-up steps before the event loop, for tests: module arrays, App with its menu
// bar and handlers. Returns the application object.
std::unique_ptr<App> MakeApplication();
void CreateModuleArrays();
}  // namespace startup
