#include "map/quiz_side.h"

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

void PrepareTestSheet() {
  if (auto w = Existing("Test")) w->Hide();
}

fw::Ref<fw::Window> FlagsWindow() { return Existing("FlagsWindow"); }

fw::Ref<fw::Canvas> FlagCanvas() {
  auto w = FlagsWindow();
  return w ? w->Find<fw::Canvas>("FlagCanvas") : nullptr;
}

}  // namespace QuizSide
