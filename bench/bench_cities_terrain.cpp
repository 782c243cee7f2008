// What a language switch spends on capitals and feature names: the English base of
// both modules, one overlay of each, and the dot and grammar flags.

#include <benchmark/benchmark.h>

#include "places/the_cities.h"
#include "places/the_terrain.h"

namespace {

void CreateOnce() {
  static const bool created = [] {
    TheCities::CreateArrays();
    TheTerrain::CreateArrays();
    return true;
  }();
  (void)created;
}

void BM_CitiesAndTerrainEnglish(benchmark::State& state) {
  CreateOnce();
  for (auto _ : state) {
    TheTerrain::SetGrammarFlags();
    TheCities::SetAllEnglish();
    TheTerrain::SetAllEnglish();
    TheCities::SetDotFlags();
    benchmark::DoNotOptimize(TheCities::EuropeCities.data());
  }
}
BENCHMARK(BM_CitiesAndTerrainEnglish);

// Japanese overwrites the most cells of both modules.
void BM_CitiesAndTerrainJapanese(benchmark::State& state) {
  CreateOnce();
  for (auto _ : state) {
    TheTerrain::SetGrammarFlags();
    TheCities::SetAllEnglish();
    TheTerrain::SetAllEnglish();
    TheCities::SetAllJapanese();
    TheTerrain::SetAllJapanese();
    TheCities::SetDotFlags();
    benchmark::DoNotOptimize(TheCities::EuropeCities.data());
  }
}
BENCHMARK(BM_CitiesAndTerrainJapanese);

void BM_CitiesChinese(benchmark::State& state) {
  CreateOnce();
  for (auto _ : state) {
    TheCities::SetAllEnglish();
    TheCities::SetAllChinese();
    benchmark::DoNotOptimize(TheCities::SpainCities.data());
  }
}
BENCHMARK(BM_CitiesChinese);

}  // namespace
