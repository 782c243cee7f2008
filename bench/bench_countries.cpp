// The place-name share of a language switch: the English base, the grammar
// flags and one overlay. Argument: the language code (0 English, 1 French ...
// 11 Swedish).

#include "places/the_countries.h"

#include <benchmark/benchmark.h>

namespace {

void NoOverlay() {}

void (*const kOverlays[])() = {
    NoOverlay,
    TheCountries::SetAllFrench,
    TheCountries::SetAllGerman,
    TheCountries::SetAllItalian,
    TheCountries::SetAllJapanese,
    TheCountries::SetAllDanish,
    TheCountries::SetAllDutch,
    TheCountries::SetAllSpanish,
    TheCountries::SetAllNorway,
    TheCountries::SetAllChinese,
    TheCountries::SetAllRussian,
    TheCountries::SetAllSwedish,
};

void BM_CountriesLanguageSwitch(benchmark::State& state) {
    TheCountries::CreateArrays();
    const auto overlay = kOverlays[state.range(0)];
    for (auto _ : state) {
        TheCountries::SetAllEnglish();
        TheCountries::SetGrammarFlags();
        overlay();
        benchmark::DoNotOptimize(TheCountries::Continents.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_CountriesLanguageSwitch)->ArgName("language")->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
