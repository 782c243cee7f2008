// The map side's budgets: a whole GoInto (the political world map, and Africa with its
// 132 controls), sampling the key colours of a Europe-sized picture with 45 probes, and
// one key-colour hit test over the 55 places of Africa.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/app.h"
#include "framework/picture.h"
#include "framework/testing/fakes.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "quiz/tom_the_test.h"

namespace {

// A test engine that judges nothing, so the hit test alone is measured.
class SilentTom : public TomTheTest {
 public:
  void Clicked(int) override {}
  void NotClicked(int) override {}
  void EndTest() override { IsTesting = false; }
};

struct Program {
  Program() {
    fakes = fw::test::InstallFakes();
    application = startup::MakeApplication();
    application->Event_Open();
  }
  ~Program() {
    for (auto& w : fw::AllWindows()) w->Close();
  }
  void Open(MapId id) {
    auto& moris = *application->Moris;
    moris.HideOtherMaps();
    moris.Flag(id) = true;
    moris.GoInto(false);
  }
  fw::test::Fakes fakes;
  std::unique_ptr<App> application;
};

void BM_GoIntoWorld(benchmark::State& state) {
  Program program;
  for (auto _ : state) program.application->Moris->GoInto(false);
}
BENCHMARK(BM_GoIntoWorld)->Unit(benchmark::kMillisecond);

void BM_GoIntoAfrica(benchmark::State& state) {
  Program program;
  program.Open(MapId::Africa);
  for (auto _ : state) program.application->Moris->GoInto(false);
}
BENCHMARK(BM_GoIntoAfrica)->Unit(benchmark::kMillisecond);

void BM_SampleKeyColours(benchmark::State& state) {
  TheColors::CreateArrays();
  auto picture = std::make_shared<fw::Picture>(920, 675);
  std::vector<TheColors::Probe> probes;
  for (int i = 0; i < 45; ++i) {
    const int x = 20 * i, y = 15 * i;
    picture->FillRect(x, y, 20, 15, fw::Color(uint8_t(i * 5), 100, 200));
    probes.push_back({i, x + 10, y + 7});
  }
  for (auto _ : state) {
    TheColors::SampleKeyColors(fw::Ref<fw::Picture>(picture), probes);
    benchmark::DoNotOptimize(TheColors::Country.data());
  }
}
BENCHMARK(BM_SampleKeyColours)->Unit(benchmark::kMicrosecond);

void BM_KeyColourHitTest(benchmark::State& state) {
  Program program;
  program.Open(MapId::Africa);
  auto tom = std::make_shared<SilentTom>();
  program.application->Tom = tom;
  tom->IsTesting = true;
  tom->CountriesTestCurrent = true;
  tom->MasterNumber = 54;
  auto africa = maps::ExistingWindow(MapId::Africa);
  for (auto _ : state) benchmark::DoNotOptimize(africa->Event_MouseDown(177, 59));
}
BENCHMARK(BM_KeyColourHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
