#include <benchmark/benchmark.h>

#include "app/app.h"
#include "framework/dispatch.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"
#include "language/lucy_the_languages.h"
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

}  // namespace
