// The test and quiz commands of the menus and the map toolbar.

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/customise_test.h"
#include "quiz/flags_window.h"
#include "quiz/hint_window.h"
#include "quiz/test_procedures.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"

namespace {

// Test and Quick Test need a map to test on.
bool RefuseWithoutMap() {
  if (app().Moris->WindowVisible()) return false;
  fw::dialogs().MessageBox(TheConstants::constants[149]);
  return true;
}

}  // namespace

bool App::FileTest_Action() {
  if (RefuseWithoutMap()) return false;
  if (Tom->IsTesting) TestProcedures::EndTestOnRequest();
  else TestProcedures::ShowTestSheet();
  return false;
}

bool App::TestQuickTest_Action() {
  if (RefuseWithoutMap()) return false;
  if (Tom->IsTesting) TestProcedures::EndTestOnRequest();
  else Test::Instance()->PushButton1()->Push();
  return false;
}

bool App::FileSkip_Action() {
  // The same English words in every language.
  if (Tom->IsTesting) Tom->Skip();
  else fw::dialogs().MessageBox(QStringLiteral("No test in progress."));
  return false;
}

bool App::FileSkipContinent_Action() {
  if (Tom->IsTesting) Tom->SkipContinent();
  return false;
}

bool App::FileSpeakQuestion_Action() {
  auto& item = MenuItemNamed("FileSpeakQuestion");
  if (item.Checked()) {
    item.SetChecked(false);
    ThePreferences::likeSpeech = false;
  } else {
    item.SetChecked(true);
    ThePreferences::likeSpeech = true;
    if (Tom->IsTesting) Tom->Speaker();
  }
  return false;
}

bool App::ViewFlags_Action() {
  TestProcedures::OpenFlagsWindow();
  return false;
}

bool App::ViewHinter_Action() {
  TestProcedures::OpenHintWindow();
  return false;
}

bool App::ViewCustomiseTest_Action() {
  Lucy->SetWordsForWindow(9);
  CustomiseTest::Instance()->Show();
  return false;
}

void App::ToolbarClicked(const QString& itemName) {
  if (itemName == "Back to World") {
    if (Tom->IsTesting) Tom->EndTest();
    Moris->HideOtherMaps();
    if (PhysicalView) Moris->IsPhysicalWorld = true;
    else Moris->JustWorld = true;
    Moris->GoInto(false);
  } else if (itemName == "Start Test") {
    // Unlike the Test menu item, the button does not ask for a map first.
    if (Tom->IsTesting) TestProcedures::EndTestOnRequest();
    else TestProcedures::ShowTestSheet();
  } else if (itemName == "Skip") {
    if (Tom->IsTesting) Tom->Skip();
  } else if (itemName == "Hint") {
    if (hintVisible) HintWindow::Instance()->Close();
    else TestProcedures::OpenHintWindow();
  } else if (itemName == "Flags") {
    // The button puts the viewer away, but never the question of a flags test.
    if (ThePreferences::LikeFlags && !TestProcedures::FlagsTestRunning())
      FlagsWindow::Instance()->Close();
    else TestProcedures::OpenFlagsWindow();
  } else if (itemName == "Customise Test") {
    CustomiseTest::Instance()->Show();
  }
}
