// The quiz's budget: a click on the map picture judged and the next question asked, on
// Africa's 55 places, well under 2 ms.

#include <benchmark/benchmark.h>

#include <QPoint>
#include <vector>

#include "app/app.h"
#include "framework/dispatch.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/quiz_windows.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "windows/world.h"

namespace {

// Where to click each place: a pixel of its key colour that no control covers, or its
// hot-spot when it is too small for the picture.
std::vector<QPoint> ClickPoints(WallyTheWindow& map, int last) {
  std::vector<QPoint> points(size_t(last + 1), QPoint(-1, -1));
  const auto& picture = *map.Backdrop();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const fw::Color c = picture.Pixel(x, y);
      if (c == fw::kBlack) continue;
      for (int p = 0; p <= last; ++p)
        if (points[size_t(p)].x() < 0 && TheColors::Country[size_t(p)] == c && !map.ControlAt(x, y))
          points[size_t(p)] = QPoint(x, y);
    }
  for (int p = 0; p <= last; ++p) {
    if (points[size_t(p)].x() >= 0) continue;
    for (const char* name : {"SmallCountry", "KingSmallCountry"})
      if (auto spot = map.Find(name, p))
        points[size_t(p)] = QPoint(spot->Left() + spot->Width() / 2, spot->Top() + spot->Height() / 2);
  }
  return points;
}

struct Program {
  fw::test::Fakes fakes = fw::test::InstallFakes();
  std::unique_ptr<App> application = startup::MakeApplication();
  Program() {
    RegisterQuizWindows();
    World::Instance();
    application->Event_Open();
    application->MenuCommand("PoliticalMapsAfrica");
  }
  ~Program() {
    for (auto& w : fw::AllWindows()) w->Close();
  }
  void StartCountriesTest() {
    auto sheet = Test::Instance();
    sheet->RadioButton1()->SetValue(true);
    sheet->CheckBox2()->SetValue(false);  // soft mode: wrong clicks never move on
    sheet->PushButton1()->Push();
  }
};

// A right answer: judged, the next question drawn, worded and put on the map.
void BM_RightClickAndNextQuestion(benchmark::State& state) {
  Program program;
  auto& tom = *program.application->Tom;
  auto& map = *ThePointers::CurrentWindow;
  const auto points = ClickPoints(map, program.application->Moris->CurrentNumber);
  program.StartCountriesTest();
  for (auto _ : state) {
    if (!tom.IsTesting) {
      state.PauseTiming();
      program.StartCountriesTest();
      state.ResumeTiming();
    }
    // The last answer of a test ends it; its dialog is answered at once.
    if (tom.Areas.empty()) program.fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
    const QPoint p = points[size_t(tom.MasterNumber)];
    // The pointer gets there first: hot-spots claim the click as it enters them.
    map.DeliverMouseMove(p.x(), p.y());
    map.DeliverMousePress(p.x(), p.y());
    map.DeliverMouseRelease(p.x(), p.y());
  }
  state.counters["tests"] = double(program.fakes.dialogs->dialogs.size());

}
BENCHMARK(BM_RightClickAndNextQuestion)->Unit(benchmark::kMicrosecond);

// A wrong click on another place: the chosen name flashed and the flash timer set.
void BM_WrongClick(benchmark::State& state) {
  Program program;
  auto& tom = *program.application->Tom;
  auto& map = *ThePointers::CurrentWindow;
  const auto points = ClickPoints(map, program.application->Moris->CurrentNumber);
  program.StartCountriesTest();
  int other = 0;
  for (auto _ : state) {
    other = (other + 1) % 55;
    if (other == tom.MasterNumber) other = (other + 1) % 55;
    const QPoint p = points[size_t(other)];
    // The pointer gets there first: hot-spots claim the click as it enters them.
    map.DeliverMouseMove(p.x(), p.y());
    map.DeliverMousePress(p.x(), p.y());
    map.DeliverMouseRelease(p.x(), p.y());
    program.fakes.clock->Advance(400);
  }
  state.counters["misses"] = tom.IncorrectClickCount;
}
BENCHMARK(BM_WrongClick)->Unit(benchmark::kMicrosecond);

}  // namespace
