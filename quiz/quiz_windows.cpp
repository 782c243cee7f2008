/*
 * Gives LucyTheLanguages an accessor for each quiz window code (1, 4, 9) and a relabelling step
 * for code 4.
 */
#include "quiz/quiz_windows.h"

#include "language/lucy_the_languages.h"
#include "quiz/customise_test.h"
#include "quiz/flags_window.h"
#include "quiz/test_sheet.h"

void RegisterQuizWindows() {
  LucyTheLanguages::RegisterWindow(1, [] { return std::shared_ptr<fw::Window>(Test::Instance()); });
  LucyTheLanguages::RegisterWindow(
      4, [] { return std::shared_ptr<fw::Window>(FlagsWindow::Instance()); });
  LucyTheLanguages::RegisterWindow(
      9, [] { return std::shared_ptr<fw::Window>(CustomiseTest::Instance()); });
  // Looks the flags window up by class name instead of calling Instance(), so it relabels only a
  // window that already exists.
  LucyTheLanguages::RegisterOpenWindowWords(4, [] {
    if (auto w = fw::FindInstance(FlagsWindow::StaticClassName())) w.As<FlagsWindow>()->SetWords();
  });
}
