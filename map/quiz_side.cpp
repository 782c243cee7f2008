/*
 * Thin calls from the map side into the quiz windows. Each call finds a window by its class name
 * or through that window's own Instance accessor, and acts only on what it finds. CarryTestSheet
 * also reads ThePointers::CurrentWindow, so it needs a map window to be current there.
 */
#include "map/quiz_side.h"

#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/flags_window.h"
#include "quiz/test_sheet.h"

namespace QuizSide {

fw::Ref<fw::Window> Existing(const char* className) {
  return fw::FindInstance(QString::fromLatin1(className));
}

void CloseCustomiseTest() {
  if (auto w = Existing("CustomiseTest")) w->Close();
}

void CloseDetailedReport() {
  if (auto w = Existing("DetailedReport")) w->Close();
}

void PrepareTestSheet() { Test::Instance()->Hide(); }

void TestSheetAwaitsTheMap() {
  if (auto sheet = Existing("Test")) sheet->AwaitNextOwner();
}

void CarryTestSheet() {
  auto sheet = Existing("Test").As<::Test>();
  auto map = ThePointers::CurrentWindow;
  // Returns quietly when the sheet is missing or hidden, or when no map is current. Otherwise the
  // sheet is fitted to its words before it is carried, so it reaches the map at its fitted size.
  if (!sheet || !sheet->Visible() || !map) return;
  sheet->FitToWords();
  sheet->CarrySheetTo(*map);
}

fw::Ref<fw::Window> FlagsWindow() { return fw::Ref<fw::Window>(::FlagsWindow::Instance()); }

void SetFlag(fw::Ref<fw::Picture> picture) { ::FlagsWindow::Instance()->SetFlag(std::move(picture)); }

void TitleFlag(MapId map, int place, const QString& name) {
  ::FlagsWindow::Instance()->TitleWithPlace(map, place, name);
}

}  // namespace QuizSide
