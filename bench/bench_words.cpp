#include "language/the_constants.h"

#include <benchmark/benchmark.h>

namespace {

// The word part of a language switch: the English base, then one overlay.
void BM_WordSwitchToRussian(benchmark::State& state) {
  TheConstants::CreateArrays();
  for (auto _ : state) {
    TheConstants::SetConstantsEnglish();
    TheConstants::SetConstantsRussian();
    benchmark::DoNotOptimize(TheConstants::constants.data());
  }
}
BENCHMARK(BM_WordSwitchToRussian);

void BM_WordSwitchToEnglish(benchmark::State& state) {
  TheConstants::CreateArrays();
  for (auto _ : state) {
    TheConstants::SetConstantsEnglish();
    benchmark::DoNotOptimize(TheConstants::constants.data());
  }
}
BENCHMARK(BM_WordSwitchToEnglish);

}  // namespace
