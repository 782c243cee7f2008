#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "framework/dispatch.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"
#include "language/lucy_the_languages.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "spread.h"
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
// names set anew in each, and kept apart, on their places and inside the window. The time
// reported is the switch's alone. Argument: the map's MapId (6 Europe, 7 Africa, 8 the
// Middle East).
//
// Goal: the switch takes at most kRegionGoal times its floor, the same map switched into
// English, timed in the same run between the switches (the median of each). A switch into
// English does all that a switch does, every table rebuilt, the menus relabelled, the
// map's names laid out anew and weighed against each other and the map, but move or
// squeeze a name: English names are the design's own and stand where it sets them. What a
// switch into Chinese or Japanese takes beyond that is the keeping apart, and the ratio
// grows when that grows slow. A time in milliseconds would hold only for the machine it
// was set on, and on a busy machine, which slows both alike, would fail for nothing.
// Medians of six runs side by side on an 8-core development machine, Europe, Africa and
// the Middle East: ratios 1.8, 1.8 and 1.7; 2.2, 2.7 and 2.0 in the build before names
// were kept off their neighbours' land; 2.2, 3.3 and 1.8 once they were, before that was
// made quicker. A run's ratio strays by a tenth either way.
constexpr double kRegionGoal = 2.2;
constexpr int kRegionSwitches = 24;  // half into Japanese, half into Chinese

void BM_LanguageSwitchOnRegion(benchmark::State& state) {
  auto fakes = fw::test::InstallFakes();
  auto application = startup::MakeApplication();
  World::Instance();
  application->Event_Open();
  auto& moris = *application->Moris;
  const MapId map = MapId(state.range(0));
  moris.HideOtherMaps();
  moris.Flag(map) = true;
  moris.GoInto(false);
  auto& lucy = *application->Lucy;
  auto timed = [](const auto& what) {
    const auto start = std::chrono::steady_clock::now();
    what();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  std::vector<double> switches, floor;
  int code = 0;
  for (auto _ : state) {
    code = code == 4 ? 9 : 4;
    switches.push_back(timed([&] { lucy.CheckLanguage(code); }));
    state.SetIterationTime(switches.back() / 1000);
    floor.push_back(timed([&] { lucy.CheckLanguage(0); }));
    lucy.CheckLanguage(code);  // back, for the next switch between the two
  }
  for (auto& w : fw::AllWindows()) w->Close();
  const bench::Spread ours = bench::SpreadOf(switches), english = bench::SpreadOf(floor);
  const double ratio = english.median > 0 ? ours.median / english.median : 0;
  const bool pass = ours.count > 0 && ratio <= kRegionGoal;
  std::printf("  %-8s switch %.1f ms [%.1f-%.1f], into English %.1f ms [%.1f-%.1f], n=%zu: "
              "ratio %.2f (goal <= %.2f) %s\n",
              maps::Info(map).window, ours.median, ours.low, ours.high, english.median,
              english.low, english.high, ours.count, ratio, kRegionGoal, pass ? "PASS" : "FAIL");
  state.counters["english_ms"] = english.median;
  state.counters["ratio"] = ratio;
  state.counters["pass"] = pass;
}
BENCHMARK(BM_LanguageSwitchOnRegion)
    ->ArgName("map")
    ->DenseRange(6, 8)
    ->Iterations(kRegionSwitches)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
