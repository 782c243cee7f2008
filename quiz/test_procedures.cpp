#include "quiz/test_procedures.h"

#include "app/app.h"
#include "keys/the_colors.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "quiz/hint_window.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"

namespace TestProcedures {

void EndTestOnRequest() {
  auto& tom = *app().Tom;
  tom.WorldTestCount = 0;
  tom.PleaseFinishFlag = true;
  tom.EndTest();
  if (auto w = ThePointers::CurrentWindow) w->Refresh();
}

void ShowTestSheet() {
  auto& a = app();
  a.Lucy->SetWordsForWindow(1);
  auto sheet = Test::Instance();
  sheet->FitToWords();
  sheet->ShowModal(ThePointers::CurrentWindow.get());
  // Go on a world map first brings up another map; still on the world map, the sheet
  // was put away without a test.
  if (a.Moris->JustWorld) sheet->ShowModal(maps::Window(MapId::World).get());
  sheet->Refresh();
}

bool FlagsTestRunning() {
  const auto& tom = *app().Tom;
  return tom.IsTesting && tom.FlagsTestCurrent;
}

void OpenFlagsWindow() {
  auto& a = app();
  // In a flags test the window is the question: it comes forward as it is, not
  // relabelled and not titled with the answer.
  if (FlagsTestRunning()) {
    FlagsWindow::Instance()->Show();
    return;
  }
  ThePreferences::LikeFlags = true;
  a.Lucy->SetWordsForWindow(4);
  auto flags = FlagsWindow::Instance();
  if (a.Tom->IsTesting) {
    a.Moris->ShowFlag(TheValues::VoidUselessClick, true, a.Tom->MasterNumber, a.Tom->Questioner);
  } else {
    flags->SetWidth(236);
    flags->SetHeight(135);
    flags->SetFlag(nullptr);
  }
  flags->Show();
}

void OpenHintWindow() {
  auto& a = app();
  auto hint = HintWindow::Instance();
  hint->Show();
  if (a.Tom->IsTesting) hint->SetColor(TheColors::Country[size_t(a.Tom->MasterNumber)]);
}

}  // namespace TestProcedures
