#include <benchmark/benchmark.h>

#include "app/app.h"
#include "framework/dispatch.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"
#include "language/lucy_the_languages.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "windows/world.h"

namespace {

// A whole language switch with the world map current: every table rebuilt over
// English, the menus relabelled and the map named and shown again.
void BM_LanguageSwitchOnWorld(benchmark::State& state) {
  auto fakes = fw::test::InstallFakes();
  auto application = startup::MakeApplication();
  World::Instance();
  application->Event_Open();
  int code = 0;
  for (auto _ : state) {
    code = code == 10 ? 1 : 10;  // Russian and French: a full overlay each time
    application->Lucy->CheckLanguage(code);
  }
  for (auto& w : fw::AllWindows()) w->Close();
}
BENCHMARK(BM_LanguageSwitchOnWorld)->Unit(benchmark::kMillisecond);

// A language switch with a crowded region map current, between Japanese and Chinese: its
// names set anew in each, and kept apart, on their places and inside the window.
// Argument: the map's MapId (6 Europe, 7 Africa, 8 the Middle East).
void BM_LanguageSwitchOnRegion(benchmark::State& state) {
  auto fakes = fw::test::InstallFakes();
  auto application = startup::MakeApplication();
  World::Instance();
  application->Event_Open();
  auto& moris = *application->Moris;
  moris.HideOtherMaps();
  moris.Flag(MapId(state.range(0))) = true;
  moris.GoInto(false);
  int code = 0;
  for (auto _ : state) {
    code = code == 4 ? 9 : 4;
    application->Lucy->CheckLanguage(code);
  }
  for (auto& w : fw::AllWindows()) w->Close();
}
BENCHMARK(BM_LanguageSwitchOnRegion)->ArgName("map")->DenseRange(6, 8)->Unit(benchmark::kMillisecond);

}  // namespace
