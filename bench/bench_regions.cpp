// Opening a region map from the Window menu, on Africa, the region map with the most
// controls (132): the window built from its design, its labels named, shown and first
// painted. Budgets: 50 ms for the first opening, 16 ms for opening it again.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "framework/picture.h"
#include "map/maps.h"
#include "started_program.h"

namespace {

struct Program : StartedProgram {
  void Choose(const char* menuItem) {
    application->MenuCommand(menuItem);
    QApplication::processEvents();  // the first paint
  }
};

// First opening: no Africa window exists (it was closed). With `coldPicture` the map
// picture is read from disk too, as on the first opening of the run.
void OpenAfricaFirstTime(benchmark::State& state, bool coldPicture) {
  Program program;
  for (auto _ : state) {
    state.PauseTiming();
    if (auto africa = maps::ExistingWindow(MapId::Africa)) africa->Close();
    program.Choose("PoliticalMapsEurope");
    if (coldPicture) fw::Picture::ClearCache();
    state.ResumeTiming();
    program.Choose("PoliticalMapsAfrica");
  }
}

void BM_AfricaFirstOpening(benchmark::State& state) { OpenAfricaFirstTime(state, false); }
BENCHMARK(BM_AfricaFirstOpening)->Unit(benchmark::kMillisecond);

void BM_AfricaFirstOpeningColdPicture(benchmark::State& state) {
  OpenAfricaFirstTime(state, true);
}
BENCHMARK(BM_AfricaFirstOpeningColdPicture)->Unit(benchmark::kMillisecond);

// Opening again: the Africa window was left for another map and waits hidden.
void BM_AfricaOpeningAgain(benchmark::State& state) {
  Program program;
  program.Choose("PoliticalMapsAfrica");
  for (auto _ : state) {
    state.PauseTiming();
    program.Choose("PoliticalMapsEurope");
    state.ResumeTiming();
    program.Choose("PoliticalMapsAfrica");
  }
}
BENCHMARK(BM_AfricaOpeningAgain)->Unit(benchmark::kMillisecond);

}  // namespace
