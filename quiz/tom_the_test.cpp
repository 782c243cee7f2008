#include "quiz/tom_the_test.h"

#include <QMainWindow>
#include <algorithm>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/services.h"
#include "keys/the_colors.h"
#include "keys/the_flags.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/the_sounds.h"
#include "map/the_values.h"
#include "map/wally_the_window.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "prefs/the_preferences.h"
#include "quiz/asker_timer.h"
#include "quiz/customise_test.h"
#include "quiz/flags_window.h"
#include "quiz/hint_window.h"
#include "quiz/world_test_chain.h"
#include "scores/detailed_report.h"
#include "scores/sophie_the_scores.h"

namespace {

const QString& Word(int n) { return TheConstants::constants[size_t(n)]; }

// The maps whose English questions take a grammar opening, in the order they are tested.
struct GrammarSource {
  bool MorisTheMap::*flag;
  const std::vector<int>* flags;
};
constexpr GrammarSource kGrammar[] = {
    {&MorisTheMap::IsSouthAmerica, &TheCountries::SouthGrammarFlag},
    {&MorisTheMap::ISNorthAmerica, &TheCountries::NorthGrammarFlag},
    {&MorisTheMap::IsCentralAmerica, &TheCountries::CentralGrammarFlag},
    {&MorisTheMap::IsCaribbean, &TheCountries::CaribGrammarFlag},
    {&MorisTheMap::IsEurope, &TheCountries::EuropeGrammarFlag},
    {&MorisTheMap::IsMidEast, &TheCountries::MidEastGrammarFlag},
    {&MorisTheMap::ISafrica, &TheCountries::AfricaGrammarFlag},
    {&MorisTheMap::ISAsia, &TheCountries::AsiaGrammarFlag},
    {&MorisTheMap::IsOceania, &TheCountries::OceaniaGrammarFlag},
    {&MorisTheMap::IsAustralia, &TheCountries::AustraliaGrammarFlag},
    {&MorisTheMap::IsGeoAfrica, &TheTerrain::GeoAfricaGrammarFlag},
    {&MorisTheMap::IsGeoAsia, &TheTerrain::GeoAsiaGrammarFlag},
    {&MorisTheMap::IsGeoNorthAmerica, &TheTerrain::GeoNorthGrammarFlag},
    {&MorisTheMap::IsGeoSouthAmerica, &TheTerrain::GeoSouthGrammarFlag},
    {&MorisTheMap::IsGeoEurope, &TheTerrain::GeoEuropeGrammarFlag},
    {&MorisTheMap::IsGeoMidEast, &TheTerrain::GeoMidEastGrammarFlag},
    {&MorisTheMap::IsGeoOceania, &TheTerrain::GeoOceaniaGrammarFlag},
};

// A share of whole percent, truncated exactly: 29 of 50 is 58, and any miss keeps a test
// below 100 (a floating-point quotient gives 57 for 29 of 50).
int Percent(int right, int of) { return of > 0 ? right * 100 / of : 0; }

// The label's text, or nothing where the map has no such label.
QString TextOf(const fw::Ref<fw::StaticText>& label) { return label ? label->Text() : QString(); }

void SetTestMenuCaption(int word) { MenuItemNamed("FileTest").SetText(Word(word)); }

// The detailed report belongs to the scores; it lists the last test's right and missed
// places and offers to repeat them.
void ShowDetailedReport(const std::vector<int>& correct, const std::vector<int>& incorrect) {
  auto report = DetailedReport::Instance();
  report->Results(correct, incorrect);
  report->Show();
  // Measured once the lists are on screen, in their own font.
  report->FitColumns();
}

}  // namespace

TomTheTest::TomTheTest() : random_(std::random_device{}()) {}

fw::Ref<fw::StaticText> TomTheTest::FlashedLabel(int place) const {
  if (place < 0 || place > app().Moris->CurrentNumber || place >= ThePointers::kSlots) return {};
  return CitiesTestCurrent ? ThePointers::CityText[size_t(place)]
                           : ThePointers::CountryText[size_t(place)];
}

TomTheTest::~TomTheTest() = default;

// --- Start ---

void TomTheTest::OriginalRun(std::vector<int> areas) {
  if (areas.empty()) return;
  auto& a = app();
  auto& moris = *a.Moris;
  for (int i = 0; i <= moris.CurrentNumber; ++i) {
    if (CountriesTestCurrent || TerrainTestCurrent)
      QuestionList.push_back(TextOf(ThePointers::CountryText[size_t(i)]));
    else if (CitiesTestCurrent)
      QuestionList.push_back(WithoutDot(TextOf(ThePointers::CityText[size_t(i)])));
  }
  if (areas.front() == WholeMapArea) {
    areas.erase(areas.begin());
    for (int i = 0; i <= moris.CurrentNumber; ++i) areas.push_back(i);
  }
  SetTestMenuCaption(104);
  moris.ResetColorsCountries();
  if (a.PhysicalView) moris.CountriesShow();
  else moris.ResetColorsCities();
  PleaseFinishFlag = false;
  CompletedTest = false;
  a.Little = false;
  a.superLittle = false;
  IsTesting = true;
  IncorrectClickCount = 0;
  NumberOfPlaces = int(areas.size());
  Areas = std::move(areas);
  ResetCorrectAndIncorrectArrays();
  CorrectArray = Areas;
  PersistentAreas = Areas;
  std::shuffle(Areas.begin(), Areas.end(), random_);
  if (FlagsTestCurrent) {
    ThePreferences::LikeFlags = true;
    FlagsWindow::Instance()->Show();
  }
  moris.TestObjectsShow();
  Go();
}

int TomTheTest::NextNumber() {
  if (Areas.empty()) {
    CompletedTest = true;
    return 0;
  }
  const int place = Areas.back();
  Areas.pop_back();
  return place;
}

QString TomTheTest::CountriesOrCities() {
  MasterNumber = NextNumber();
  SoftModePercentage = 1;
  if (CompletedTest) return QString();
  return size_t(MasterNumber) < QuestionList.size() ? QuestionList[size_t(MasterNumber)] : QString();
}

void TomTheTest::AddNumberToIncorrectArray(int place) {
  if (place == lastValue) return;
  IncorrectArray.push_back(place);
  lastValue = place;
}

void TomTheTest::ResetCorrectAndIncorrectArrays() {
  IncorrectArray.clear();
  CorrectArray.clear();
  PersistentAreas.clear();
}

// --- Question cycle ---

void TomTheTest::Go() {
  if (!IsTesting) return;
  auto& a = app();
  ChanceCounter = 0;
  if (FlagsTestCurrent) {
    FlagsTest();
  } else {
    Questioner = CountriesOrCities();
    if ((CountriesTestCurrent || TerrainTestCurrent) && a.Lucy->LanguageEnglish)
      AskWithGrammar(Questioner);
    else
      AskWithoutGrammar(Questioner);
    if (!CompletedTest && ThePreferences::likeSpeech) Speaker();
    if (a.hintVisible) HintWindow::Instance()->SetColor(TheColors::Country[size_t(MasterNumber)]);
    if (CountriesTestCurrent && ThePreferences::LikeFlags)
      a.Moris->ShowFlag(TheValues::VoidUselessClick, true, MasterNumber, Questioner);
  }
  if (CompletedTest) Finished();
}

void TomTheTest::Speaker() {
  fw::speech().Speak(TextOf(ThePointers::TheAskingText), true);
}

void TomTheTest::EndTest() {
  auto& a = app();
  // The end of the test shows every name, each as the test left it; a name that a wrong
  // click flashed a moment ago shows as that of a place not missed, and the flash's timer,
  // of a question over now, takes none of them away again.
  for (int place : FlashedNames)
    if (const auto label = FlashedLabel(place)) label->SetTextColor(TheColors::CorrectColor);
  FlashedNames.clear();
  a.Moris->TestObjectsHide();
  a.Little = false;
  CompletedTest = true;
  IsTesting = false;
  lastValue = NoArea;
  if (FlagsTestCurrent) {
    FlagsWindow::Instance()->Hide();
    ThePreferences::LikeFlags = false;
  }
  if (a.hintVisible) HintWindow::Instance()->ResetHinter();
  QuestionList.clear();
  Areas.clear();
  FilterArray(IncorrectArray, CorrectArray);
  SetTestMenuCaption(10);
}

void TomTheTest::FlagsTest() {
  if (!IsTesting) return;
  SoftModePercentage = 1;
  MasterNumber = NextNumber();
  if (app().hintVisible)
    HintWindow::Instance()->SetColor(TheColors::Country[size_t(MasterNumber)]);
  // The window takes the flag's size.
  FlagsWindow::Instance()->SetFlag(TheFlags::FlagShown(MasterNumber));
}

// --- Wording ---

void TomTheTest::AskWithGrammar(const QString& name) {
  const auto& moris = *app().Moris;
  for (const auto& source : kGrammar) {
    if (!(moris.*source.flag)) continue;
    const auto& flags = *source.flags;
    const int g = size_t(MasterNumber) < flags.size() ? flags[size_t(MasterNumber)] : 0;
    const auto& openings = TheCountries::EnglishAsk;
    const QString opening = size_t(g) < openings.size() ? openings[size_t(g)] : openings.at(0);
    ThePointers::TheAskingText->SetText(opening + name + "?");
    return;
  }
  AskWithoutGrammar(name);
}

void TomTheTest::AskWithoutGrammar(const QString& name) {
  ThePointers::TheAskingText->SetText(Word(92) + " " + name + "?");
}

QString TomTheTest::WithoutDot(const QString& text) {
  QString out = text;
  const qsizetype at = out.indexOf(QChar(0x2022));
  if (at >= 0) out.remove(at, 1);
  return out;
}

// --- Judging ---

void TomTheTest::Clicked(int place) {
  TheSounds::PlaySound(TheSounds::Correct);
  // A name flashed by a wrong click a moment ago is the right answer now: it shows as one,
  // and the flash's timer leaves it on the map.
  if (std::erase(FlashedNames, place) > 0)
    if (const auto label = FlashedLabel(place)) label->SetTextColor(TheColors::CorrectColor);
  if (app().customiseVisible && TickAfterClick) CustomiseTest::Instance()->TickArrayBox(place);
  Go();
}

void TomTheTest::NotClicked(int place) {
  if (place == NoArea) {
    TheSounds::PlaySound(TheSounds::Wrong);
    return;
  }
  if (!FlagsTestCurrent) {
    auto flash = [this, place](const fw::Ref<fw::StaticText>& label) {
      if (label && !label->Visible() && label->TextColor() != TheColors::IncorrectColor) {
        label->SetVisible(true);
        label->SetTextColor(TheColors::IncorrectColor);
        FlashedNames.push_back(place);
      }
    };
    if (place >= 0 && place < ThePointers::kSlots) {
      if (CitiesTestCurrent) flash(ThePointers::CityText[size_t(place)]);
      else if (CountriesTestCurrent) flash(ThePointers::CountryText[size_t(place)]);
    }
    // The new timer replaces the pending one, so names flashed by quick wrong clicks
    // are hidden together, 400 ms after the last of them.
    asker = std::make_shared<AskerTimer>();
    asker->SetPeriod(400);
    AreasToHide.push_back(place);
    asker->SetMode(1);
  }
  AddNumberToIncorrectArray(MasterNumber);
  auto countMiss = [this] {
    if (SoftModePercentage != 1) return;
    ++IncorrectClickCount;
    SoftModePercentage = 0;
  };
  if (SoftMode) {
    TheSounds::PlaySound(TheSounds::Wrong);
    countMiss();
  } else if (HardMode) {
    if (ChanceCounter == ChanceAmount) {
      TheSounds::PlaySound(TheSounds::Skipped);
      RevealMissed();
      Go();
    } else {
      TheSounds::PlaySound(TheSounds::Wrong);
      countMiss();
      ++ChanceCounter;
    }
  }
}

void TomTheTest::Skip() {
  TheSounds::PlaySound(TheSounds::Skipped);
  AddNumberToIncorrectArray(MasterNumber);
  if (SoftModePercentage == 1) {
    ++IncorrectClickCount;
    SoftModePercentage = 0;
  }
  if (NotStickyOption) NotSticky();
  RevealMissed();
  Go();
}

void TomTheTest::RevealMissed() {
  // A name flashed by a wrong click a moment ago is the answer now: the flash's timer
  // leaves it shown as missed.
  std::erase(FlashedNames, MasterNumber);
  app().Moris->Reveal(MasterNumber, true);
}

void TomTheTest::NotSticky() {
  auto& moris = *app().Moris;
  if (CountriesTestCurrent) {
    moris.CountriesHide();
  } else if (CitiesTestCurrent) {
    moris.CitiesHide();
    moris.CountriesHide();
  } else if (FlagsTestCurrent) {
    moris.ResetColorsCountries();
  } else if (TerrainTestCurrent) {
    moris.MakeAllReadHere();
  }
}

// --- End of a test ---

void TomTheTest::Finished() {
  auto& a = app();
  const int right = NumberOfPlaces - IncorrectClickCount;
  const int testPercent = Percent(right, NumberOfPlaces);
  const int mapPercent = Percent(right, a.Moris->CurrentNumber + 1);
  TheSounds::PlaySound(TheSounds::Finished);
  if (CountriesTestCurrent || TerrainTestCurrent) a.Sophie->NewCountryScore(mapPercent);
  else if (CitiesTestCurrent) a.Sophie->NewCityScore(mapPercent);
  else if (FlagsTestCurrent) a.Sophie->NewFlagScore(mapPercent);
  if (a.Sophie->ScoresVisible) a.Sophie->AssignArray();
  EndTest();
  a.Sophie->SaveNewBest();
  DetailedMsgbox(mapPercent, testPercent);
  // A quit (a logout) took the message away: nothing more is asked or opened.
  if (a.QuitNow) return;
  if (TestUntil100 && testPercent < 100) {
    RepeatTestWithIncorrectPlaces();
  } else if (WorldTest && !PleaseFinishFlag) {
    const bool physical = a.PhysicalView;
    FullWorldTest();
    if (!physical && ThePointers::CurrentWindow)
      if (auto* w = ThePointers::CurrentWindow->widget()) w->activateWindow();
  }
}

void TomTheTest::DetailedMsgbox(int mapPercent, int testPercent) {
  fw::MessageDialogSpec d;
  d.icon = fw::DialogIcon::Note;
  d.actionCaption = "OK";
  d.cancelCaption = Word(143);
  d.message = Word(95);
  if (WorldTest) {
    d.actionCaption = Word(147);
    d.cancelCaption = Word(148);
  }
  const QString map = ThePointers::CurrentWindow ? ThePointers::CurrentWindow->Title() : QString();
  if (mapPercent == testPercent)
    d.explanation = QStringLiteral("%1 %2% of %3 %4.")
                        .arg(Word(140), QString::number(testPercent), map, Word(144).toLower());
  else
    d.explanation = QStringLiteral("%1 %2% of the questions asked correct.\nThat is %3% of %4.")
                        .arg(Word(140), QString::number(testPercent), QString::number(mapPercent), map);
  // Without an alternate caption the dialog has no alternate button.
  if (!WorldTest && !TestUntil100) d.alternateCaption = Word(146);
  const fw::DialogButton answer = fw::dialogs().ShowMessageDialog(d);
  // The message put away by a quit was not answered: its Cancel Test would turn the world
  // test off in the preferences the quit saves.
  if (app().QuitNow) return;
  switch (answer) {
    case fw::DialogButton::Cancel:
      if (WorldTest) {
        WorldTest = false;
        WorldTestCount = 0;
      } else {
        ShowDetailedReport(CorrectArray, IncorrectArray);
      }
      break;
    case fw::DialogButton::Alternate: RepeatTestWithSamePlaces(); break;
    case fw::DialogButton::Action: break;
  }
}

std::vector<int>& TomTheTest::FilterArray(std::vector<int>& first, std::vector<int>& second) {
  std::sort(first.begin(), first.end());
  for (auto n = first.rbegin(); n != first.rend(); ++n) {
    // After a removal the index moves on all the same, so an equal entry that slides into
    // the removed place is not looked at in this scan; the lists hold each place once.
    for (size_t i = 0; i < second.size(); ++i)
      if (second[i] == *n) second.erase(second.begin() + std::ptrdiff_t(i));
  }
  return second;
}

// Each repeat copies its list first: OriginalRun empties the engine's lists before it
// fills them again.
void TomTheTest::RepeatTestWithCorrectPlaces() { OriginalRun(std::vector<int>(CorrectArray)); }
void TomTheTest::RepeatTestWithIncorrectPlaces() { OriginalRun(std::vector<int>(IncorrectArray)); }
void TomTheTest::RepeatTestWithSamePlaces() { OriginalRun(std::vector<int>(PersistentAreas)); }

// --- Full world test ---

void TomTheTest::FullWorldTest() {
  auto& a = app();
  auto& moris = *a.Moris;
  auto& skipContinent = MenuItemNamed("FileSkipContinent");
  skipContinent.SetEnabled(true);
  ++WorldTestCount;
  const int last = CountriesTestCurrent ? world_test::kCountriesLast
                   : CitiesTestCurrent  ? world_test::kCitiesLast
                   : FlagsTestCurrent   ? world_test::kFlagsLast
                                        : world_test::kTerrainLast;
  if (WorldTestCount > last) {
    TheSounds::PlaySound(TheSounds::Finished);
    fw::dialogs().MessageBox(Word(94));
    skipContinent.SetEnabled(false);
    WorldTestCount = 0;
    return;
  }
  if (auto step = world_test::StepFrom(moris)) {
    maps::Window(step->map)->Close();
    const MapId next = CitiesTestCurrent  ? step->nextCitiesTest
                       : FlagsTestCurrent ? step->nextFlagsTest
                                          : step->next;
    moris.Flag(next) = true;
  }
  moris.CurrentNumber = -1;
  moris.GoInto(true);
  OriginalRun({WholeMapArea});
}

void TomTheTest::SkipContinent() {
  EndTest();
  FullWorldTest();
}
