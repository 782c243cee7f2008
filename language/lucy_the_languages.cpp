/*
 * Switches the interface language and relabels the program to match it. CheckLanguage lays the
 * English base of every name and word table, keeps that base for english_names, then overlays the
 * chosen language through its row of four fillers. It then sets the locale, speech and Qt dialog
 * language, and relabels the disputed names, world prompt, menus, map toolbars, the current map
 * and each window registered as open. Windows other than maps are reached only through accessors
 * and word callbacks registered by window code. The labellers find controls by name and write
 * words by their number in TheConstants::constants.
 */
#include "language/lucy_the_languages.h"

#include <QLocale>
#include <map>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/controls.h"
#include "framework/qt_words.h"
#include "framework/services.h"
#include "language/the_constants.h"
#include "map/english_names.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "places/the_cities.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "prefs/the_preferences.h"
#include "windows/world.h"

namespace {

// Word n as the last switch left it, returned by reference into the table; n must be below
// TheConstants::kWordCount.
const QString& Word(int n) { return TheConstants::constants[size_t(n)]; }

// The fillers of one language: country names, capitals, words, features.
struct Fillers {
  // Each filler takes no arguments and writes its table in place; row 0 of kFillers leaves all
  // four null, and CheckLanguage only calls the fillers of rows 1 to 11.
  void (*countries)();
  void (*cities)();
  void (*words)();
  void (*features)();
};

// By language code 1 to 11. Chinese keeps the English words and features; Russian and
// Swedish keep the English features.
constexpr Fillers kFillers[] = {
    {},
    {TheCountries::SetAllFrench, TheCities::SetAllFrench, TheConstants::SetConstantsFrench,
     TheTerrain::SetAllFrench},
    {TheCountries::SetAllGerman, TheCities::SetAllGerman, TheConstants::SetConstantsGerman,
     TheTerrain::SetAllGerman},
    {TheCountries::SetAllItalian, TheCities::SetAllItalian, TheConstants::SetConstantsItalian,
     TheTerrain::SetAllItalian},
    {TheCountries::SetAllJapanese, TheCities::SetAllJapanese, TheConstants::SetConstantsJapanese,
     TheTerrain::SetAllJapanese},
    {TheCountries::SetAllDanish, TheCities::SetAllDanish, TheConstants::SetConstantsDanish,
     TheTerrain::SetAllDanish},
    {TheCountries::SetAllDutch, TheCities::SetAllDutch, TheConstants::SetConstantsDutch,
     TheTerrain::SetAllDutch},
    {TheCountries::SetAllSpanish, TheCities::SetAllSpanish, TheConstants::SetConstantsSpanish,
     TheTerrain::SetAllSpanish},
    {TheCountries::SetAllNorway, TheCities::SetAllNorway, TheConstants::SetConstantsNorway,
     TheTerrain::SetAllNorway},
    {TheCountries::SetAllChinese, TheCities::SetAllChinese, TheConstants::SetConstantsEnglish,
     TheTerrain::SetAllEnglish},
    {TheCountries::SetAllRussian, TheCities::SetAllRussian, TheConstants::SetConstantsRussian,
     TheTerrain::SetAllEnglish},
    {TheCountries::SetAllSwedish, TheCities::SetAllSwedish, TheConstants::SetConstantsSwedish,
     TheTerrain::SetAllEnglish},
};

// A function-local static, so the map exists at the first registration whatever order start-up
// code runs in.
std::map<int, LucyTheLanguages::WindowAccessor>& accessors() {
  static std::map<int, LucyTheLanguages::WindowAccessor> a;
  return a;
}

// Built the same way; CheckLanguage runs these callbacks after every switch, in ascending code
// order.
std::map<int, std::function<void()>>& openWindowWords() {
  static std::map<int, std::function<void()>> words;
  return words;
}

// A caption: the word, or the word followed by "...", or a map name.
struct Caption {
  const char* item;
  int word;           // -1: a map name instead
  // Index into TheCountries::Continents, read only when word is negative; {"ProvincialChina", -1,
  // 24} shows Continents[24].
  int mapName = -1;
  // Only ViewFlags and ScoresScoresWindow set it here.
  bool ellipsis = false;
};

// The physical and political items of one continent share a Continents index, so both menus show
// the same name.
constexpr Caption kMenuCaptions[] = {
    {"FileMenu", 14},
    {"EditMenu", 15},
    {"WindowMenu", 17},
    {"ViewMenu", 16},
    {"AppleAboutGeomirra", 30},
    {"AppleSendFeedback", 34},
    {"ApplePerferences", 31},
    {"FileTest", 10},
    {"FileSkip", 11},
    {"FileSkipContinent", 19},
    {"FileSpeakQuestion", 20},
    {"FileExportPicture", 22},
    {"FileQuit", 13},
    {"ViewBack", 23},
    {"ViewFlags", 3, -1, true},
    {"ViewScores", 24},
    {"ScoresScoresWindow", 24, -1, true},
    {"ScoresResetScores", 25},
    {"ScoresSaveScoresasTextFile", 26},
    {"ViewShowCountries", 98},
    {"ViewShowCities", 100},
    {"ViewResetColours", 27},
    {"RestoreTextColorCountries", 4},
    {"RestoreTextColorCities", 5},
    {"ViewSwitchtoPhysicalMaps", 113},
    {"ViewCustomiseTest", 115},
    {"ViewHinter", 133},
    {"HelpGeomirraHelp", 35},
    {"WindowPhysicalMaps", 111},
    {"WindowPoliticalMaps", 110},
    {"WindowProvincialMaps", 112},
    {"PoliticalMapsNorthAmerica", -1, 0},
    {"PoliticalMapsCentralAmerica", -1, 1},
    {"PoliticalMapsCaribbean", -1, 2},
    {"PoliticalMapsSouthAmerica", -1, 3},
    {"PoliticalMapsEurope", -1, 4},
    {"PoliticalMapsAfrica", -1, 5},
    {"PoliticalMapsMiddleEast", -1, 6},
    {"PoliticalMapsAsia", -1, 7},
    {"PoliticalMapsOceania", -1, 8},
    {"PoliticalMapsSolarSystem", -1, 9},
    {"PhysicalMapsNorthAmerica", -1, 0},
    {"PhysicalMapsSouthAmerica", -1, 3},
    {"PhysicalMapsEurope", -1, 4},
    {"PhysicalMapsAfrica", -1, 5},
    {"PhysicalMapsTheMiddleEast", -1, 6},
    {"PhysicalMapsAsia", -1, 7},
    {"PhysicalMapsOceania", -1, 8},
    {"ProvincialMapsCanada", -1, 10},
    {"ProvincialMapsUnitedStatesofAmerica", -1, 11},
    {"ProvincialMapsFrance", -1, 12},
    {"ProvincialMapsGermany", -1, 13},
    {"ProvincialMapsItaly", -1, 14},
    {"ProvincialMapsAustralia", -1, 15},
    {"ProvincialMapsSpain", -1, 16},
    {"ProvincialChina", -1, 24},
    {"ProvincialNorway", -1, 25},
    {"ProvincialMapsSwitzerland", -1, 26},
    {"ProvincialMapsJapan", -1, 27},
    {"ProvincialMapsBrazil", -1, 28},
};

template <class T>
fw::Ref<T> Named(const std::shared_ptr<fw::Window>& w, const char* name) {
  // The labellers call through the result at once, so each name they pass must exist in that
  // window as that kind.
  return w->Find<T>(name);
}

// The three control kinds are tried in this order; a name that finds none of them throws
// fw::NilObjectError naming the control, which ends the labelling at that control.
void SetCaption(const std::shared_ptr<fw::Window>& w, const char* name, const QString& text) {
  auto c = w->Find(name);
  if (auto b = c.As<fw::CaptionedControl>()) b->SetCaption(text);
  else if (auto l = c.As<fw::StaticText>()) l->SetText(text);
  else if (auto e = c.As<fw::EditField>()) e->SetText(text);
  else throw fw::NilObjectError(std::string("no control ") + name);
}

// The test sheet: captions, and which kinds the current map offers.
void TestSheetWords(const std::shared_ptr<fw::Window>& w) {
  SetCaption(w, "RadioButton1", Word(4));
  SetCaption(w, "RadioButton2", Word(5));
  SetCaption(w, "RadioButtonFlags", Word(3));
  SetCaption(w, "RadioButtonTerrain", Word(125));
  SetCaption(w, "CheckBox2", Word(36));
  SetCaption(w, "CheckBox3", Word(37));
  SetCaption(w, "CheckBox4", Word(38));
  SetCaption(w, "StaticText1", Word(39));
  SetCaption(w, "PushButton1", Word(40));
  SetCaption(w, "CheckBox5", Word(124));
  SetCaption(w, "StaticText2", Word(132) + "...");

  auto first = Named<fw::RadioButton>(w, "RadioButton1");
  auto cities = Named<fw::RadioButton>(w, "RadioButton2");
  auto flags = Named<fw::RadioButton>(w, "RadioButtonFlags");
  auto terrain = Named<fw::RadioButton>(w, "RadioButtonTerrain");
  // The sheet is enabled in full before the map kind below turns buttons off, so a button disabled
  // for the previous map does not stay disabled.
  first->SetEnabled(true);
  cities->SetEnabled(true);
  flags->SetEnabled(true);
  terrain->SetEnabled(false);

  const auto& moris = *app().Moris;
  // Provincial maps are checked first, then the solar system, the Caribbean and the physical view,
  // so a map setting several of these flags takes the earliest branch.
  if (moris.ISUSA || moris.ISCanada || moris.IsItaly || moris.IsGermany || moris.ISFrance ||
      moris.IsAustralia || moris.IsSpain || moris.IsNorway || moris.IsChina || moris.IsJapan ||
      moris.IsBrazil) {
    first->SetCaption(Word(6));
    // These three maps give every province the blank flag (see
    // TheFlags::SetFlagsOnMorisConditioning), so their flags button is turned off.
    if (moris.IsChina || moris.IsJapan || moris.IsBrazil) flags->SetEnabled(false);
  } else if (moris.IsSolar) {
    first->SetCaption(Word(7));
    // The cities button is unticked as well as greyed, so a choice left from an earlier map does
    // not stay selected.
    cities->SetEnabled(false);
    cities->SetValue(false);
  } else if (moris.IsCaribbean) {
    cities->SetEnabled(false);
    cities->SetValue(false);
  } else if (app().PhysicalView) {
    // Only the feature test remains on a physical map, and it is ticked; the other three are
    // unticked as well as greyed.
    for (const auto& b : {first, cities, flags}) {
      b->SetEnabled(false);
      b->SetValue(false);
    }
    terrain->SetEnabled(true);
    terrain->SetValue(true);
  } else {
    first->SetCaption(Word(4));
    first->SetValue(true);
  }
  // Nothing here unticks CheckBox4 on other maps, so it keeps whatever value it last held.
  if (moris.JustWorld) Named<fw::CheckBox>(w, "CheckBox4")->SetValue(true);
}

void FlagsWindowWords(const std::shared_ptr<fw::Window>& w) {
  w->SetTitle(Word(3));
  SetCaption(w, "StaticText1", Word(93));
}

void ScoresWindowWords(const std::shared_ptr<fw::Window>& w) {
  w->SetTitle(Word(12));
  auto list = Named<fw::ListBox>(w, "ListofScores");
  // Columns 0 to 3 take words 2, 4, 5 and 3, the same words the test sheet's country, city and
  // flags buttons show.
  list->SetHeading(0, Word(2));
  list->SetHeading(1, Word(4));
  list->SetHeading(2, Word(5));
  list->SetHeading(3, Word(3));
  SetCaption(w, "StaticText1", Word(83));
  SetCaption(w, "TotalAverage", Word(84));
  SetCaption(w, "FullCountries", Word(85));
  SetCaption(w, "FullCities", Word(86));
  SetCaption(w, "FullStates", Word(87));
  SetCaption(w, "FullStateCapitals", Word(88));
  SetCaption(w, "FullFlags", Word(89));
}

void AboutWords(const std::shared_ptr<fw::Window>& w) {
  SetCaption(w, "StaticText3", Word(63));
  // Both words go into one edit field, with a blank line between them.
  SetCaption(w, "EditField1", Word(64) + "\n\n" + Word(65));
}

void PreferencesWords(const std::shared_ptr<fw::Window>& w) {
  SetCaption(w, "CheckBox1", Word(78));
  SetCaption(w, "CheckBox2", Word(77));
  SetCaption(w, "StaticText14", Word(150));
  SetCaption(w, "StaticText15", Word(151));
}

void CustomiseWords(const std::shared_ptr<fw::Window>& w) {
  const QString type = app().Moris->CurrentMapType;
  // The map type sits lowercased between words 135 and 136 here, and unchanged as the
  // CountriesButton caption below.
  SetCaption(w, "StaticText2", Word(135) + " " + type.toLower() + " " + Word(136));
  SetCaption(w, "CorrectTick", Word(123));
  Named<fw::ListBox>(w, "ListBox1")->SetHeading(0, Word(116));
  SetCaption(w, "CountriesButton", type);
  SetCaption(w, "CitiesButton", Word(5));
}

}  // namespace

void LucyTheLanguages::RegisterWindow(int code, WindowAccessor accessor) {
  // A later registration under the same code replaces the earlier one.
  accessors()[code] = std::move(accessor);
}

void LucyTheLanguages::RegisterOpenWindowWords(int code, std::function<void()> words) {
  openWindowWords()[code] = std::move(words);
}

std::shared_ptr<fw::Window> LucyTheLanguages::WindowFor(int code) {
  auto it = accessors().find(code);
  // Gives nullptr for an unregistered code or an empty accessor; otherwise whatever the accessor
  // returns, which can itself be null.
  if (it == accessors().end() || !it->second) return nullptr;
  return it->second();
}

QString LucyTheLanguages::LanguageTag(int code) {
  // Indexed by language code, in the order of kFillers and CheckLanguage's flags: code 8 gives
  // "nb", code 9 "zh", and any code outside 0 to 11 gives "en".
  static const char* kTags[] = {"en", "fr", "de", "it", "ja", "da", "nl", "es", "nb", "zh", "ru", "sv"};
  return code >= 0 && code < 12 ? QString(kTags[code]) : QStringLiteral("en");
}

void LucyTheLanguages::CheckLanguage(int code) {
  // Every flag is cleared first, so exactly one is true after the switch, whatever the previous
  // language was.
  LanguageGerman = LanguageFrench = LanguageItalian = LanguageEnglish = LanguageJapanese =
      LanguageDanish = LanguageDutch = LanguageSpanish = LanguageNorway = LanguageChinese =
          LanguageRussian = LanguageSwedish = false;
  LanguageChoice = 0;

  // The English base goes into every table before any overlay, so a name or word the chosen
  // language's filler leaves out shows in English.
  TheCountries::SetAllEnglish();
  TheCountries::SetGrammarFlags();
  TheTerrain::SetGrammarFlags();
  TheCities::SetAllEnglish();
  TheTerrain::SetAllEnglish();
  TheConstants::SetConstantsEnglish();
  // Taken after the base and before the overlay, so english_names holds the English names whatever
  // language is chosen.
  english_names::Take();

  if (code >= 1 && code <= 11) {
    // Slot 0 is never used, since code is at least 1 here.
    bool* flags[] = {nullptr,          &LanguageFrench,  &LanguageGerman, &LanguageItalian,
                     &LanguageJapanese, &LanguageDanish, &LanguageDutch,  &LanguageSpanish,
                     &LanguageNorway,   &LanguageChinese, &LanguageRussian, &LanguageSwedish};
    *flags[code] = true;
    LanguageChoice = code;
    // For Chinese, the words and features fillers write the English base a second time.
    const Fillers& f = kFillers[code];
    f.countries();
    f.cities();
    f.words();
    f.features();
  } else {
    LanguageEnglish = true;
  }

  // Fonts pick their script's shapes by it, and names are spoken in its voice.
  QLocale::setDefault(QLocale(LanguageTag(LanguageChoice)));
  fw::speech().SetLanguage(LanguageTag(LanguageChoice));
  // Qt's own dialogs (the save dialog, its question before replacing a file) speak the
  // language of the program's words, so that no screen mixes two: Chinese keeps the
  // English words, and so do they.
  const bool englishWords = LanguageChoice == 0 ||
                            kFillers[LanguageChoice].words == TheConstants::SetConstantsEnglish;
  fw::UseQtWords(englishWords ? QStringLiteral("en") : LanguageTag(LanguageChoice));

  // The new language's own disputed names are saved before Controvertials can overwrite those
  // cells; these indices must match the ones Controvertials writes.
  Israel = TheCountries::MidEastCountries[8];
  Burma = TheCountries::AsiaCountries[11];
  JapanSea = TheTerrain::AsiaTerrain[11];
  Controvertials();
  TheCities::SetDotFlags();
  SetTextsOnWorld();
  TheMenus();
  // The map windows already built speak the new language too, not the one their
  // toolbars were built in.
  for (const auto& w : fw::AllWindows())
    if (auto* map = dynamic_cast<WallyTheWindow*>(w.get())) map->RelabelToolbar();
  app().Moris->GoInto(false);
  // So do the windows left open beside the map, titles included.
  for (const auto& [code, words] : openWindowWords())
    if (words) words();
}

void LucyTheLanguages::Controvertials() {
  // Each preference picks the name the current language gave, saved at the last switch, or a fixed
  // English name that does not follow the language.
  TheCountries::MidEastCountries[8] = ThePreferences::preferIsrael ? Israel : QStringLiteral("Israel");
  TheCountries::AsiaCountries[11] = ThePreferences::preferBurma ? Burma : QStringLiteral("Myanmar");
  TheTerrain::AsiaTerrain[11] =
      ThePreferences::preferJapanSea ? JapanSea : QStringLiteral("East Sea");
}

void LucyTheLanguages::TheMenus() {
  for (const auto& c : kMenuCaptions) {
    // {"ViewFlags", 3, -1, true} becomes Word(3) followed by "...", and {"PoliticalMapsEurope",
    // -1, 4} becomes Continents[4].
    QString text = c.word >= 0 ? Word(c.word) : TheCountries::Continents[size_t(c.mapName)];
    if (c.ellipsis) text += "...";
    MenuItemNamed(c.item).SetText(text);
  }
}

void LucyTheLanguages::SetTextsOnWorld() {
  const auto& moris = *app().Moris;
  // JustWorld is tested first, so the political prompt wins when both flags are set; any other map
  // leaves both prompts alone.
  if (moris.JustWorld) World();
  else if (moris.IsPhysicalWorld) PhysicalWorld();
}

void LucyTheLanguages::World() {
  auto w = ::World::Instance();
  w->StaticText12()->SetText(Word(75));
  w->StaticText1(4)->SetBold(false);
}

void LucyTheLanguages::PhysicalWorld() {
  auto w = maps::Window(MapId::WorldPhysical);
  w->Find<fw::StaticText>("StaticText12")->SetText(Word(75));
}

void LucyTheLanguages::SetWordsForWindow(int code) {
  using Labeller = void (*)(const std::shared_ptr<fw::Window>&);
  Labeller labeller = nullptr;
  // Codes without a case here, such as 2, 3 and 7, return before any window is looked up.
  switch (code) {
    case 1: labeller = TestSheetWords; break;
    case 4: labeller = FlagsWindowWords; break;
    case 5: labeller = ScoresWindowWords; break;
    case 6: labeller = AboutWords; break;
    case 8:
      // Set before the window lookup, so code 8 sets it even when no Preferences window is
      // registered.
      app().preferencesVisible = true;
      labeller = PreferencesWords;
      break;
    case 9: labeller = CustomiseWords; break;
    default: return;
  }
  // A window whose part of the program is not there yet takes no words.
  if (auto w = WindowFor(code)) labeller(w);
}
