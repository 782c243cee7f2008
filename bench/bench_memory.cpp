// What a visited map costs once it is hidden, and what showing it again costs.
//
// BM_ResidentAfterEachMap visits every map once through the map controller, the way the
// menus and keys do (hide the other maps, flag the map, GoInto, first paint), and reports
// the process's resident memory after each one: the counters "rss_NN_<window>" (MB) in
// visiting order, with the ten political region maps and their eight physical twins
// first, then the twelve provincial maps and last the world map again. Budgets: at most
// 90 MB after the first eighteen ("rss_after_18"), at most 110 MB after all 31 and back
// on the world map ("rss_after_31"), for the real program under X (the benchmark runs
// headless, without a window manager, so read its figures as the growth per map).
//
// BM_ShowVisitedMap shows maps that were all visited and hidden, one after another,
// each with its first paint, after a pause in which the hidden maps gave back their
// pixels. Budget: one 16 ms frame ("slowest_ms" is the slowest showing).
//
// BM_ResidentAfterLanguageRounds is a user who leaves the program open all day: round
// after round, each of the twelve languages chosen in the Preferences window, then every
// map visited in it, the world map left by a click on a region's name and a region by a
// click on its neighbour's (which close the map left, to be built anew). It reports the
// resident memory after each round ("rss_round_N", MB), the bytes the program holds in
// the heap then ("heap_round_N", MB, whatever pages the allocator keeps), and how much the
// last round added to the first ("rss_growth", "heap_growth"). Budget: the rounds after the
// first add nothing that stays but what Qt's pixmap cache keeps, up to its 10 MB, of the
// toolbar icons of the windows built anew (about 1 MB a round till then; with that cache
// emptied before each measure the heap stays within a megabyte of round 2 over 10 rounds).
// Run each on its own (--benchmark_filter) so that no other benchmark's windows count.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <unistd.h>

#include "framework/dispatch.h"
#include "language/lucy_the_languages.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "prefs/preferences_window.h"
#include "started_program.h"
#include "windows/world.h"

namespace {

double ResidentMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return 0;
  return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The bytes the program holds in the heap, in MB: what it keeps, whatever pages the
// allocator has yet to give back.
double HeapMegabytes() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The order the figures were taken in: regions, physical twins, provinces, world.
constexpr MapId kVisits[] = {
    MapId::Northamerica, MapId::Centralamerica, MapId::Caribbean, MapId::SouthAmerica,
    MapId::Europe, MapId::Africa, MapId::Mideast, MapId::Asia, MapId::Oceania, MapId::Solar,
    MapId::WorldPhysical, MapId::NorthAmericaGeoWindow, MapId::SouthGeoWindow,
    MapId::EuropeGeoWindow, MapId::AfricaGeoWindow, MapId::MidEastGeoWindow,
    MapId::AsiaGeoWindow, MapId::OceaniaGeoWindow,
    MapId::Canada, MapId::USA, MapId::FranceWindow, MapId::GermanyWindow, MapId::ItalyWindow,
    MapId::AustraliaWindow, MapId::SpainWindow, MapId::ChinaWindow, MapId::NorwayWindow,
    MapId::SwitzerlandWindow, MapId::JapanWindow, MapId::BrazilWindow,
    MapId::World,
};
constexpr int kRegionsAndTwins = 18;

struct Program : StartedProgram {
  // Leaves the current map for another, as the menus do, and paints it.
  void Visit(MapId id) {
    auto& moris = *application->Moris;
    moris.HideOtherMaps();
    application->PhysicalView = maps::Info(id).IsPhysical();
    moris.Flag(id) = true;
    moris.GoInto(false);
    if (auto* widget = maps::Window(id)->widget()) widget->repaint();
    QApplication::processEvents();
  }
  // What a moment's pause after a switch does: the hidden maps give back their pixels,
  // and the windows closed are gone.
  static void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::ReleaseHiddenPixels();
  }
  // Chooses a language in the Preferences window, as a click on its button does.
  void ChooseLanguage(int code) {
    fw::Dispatch([&] { application->ApplePerferences_Action(); });
    auto prefs = PreferencesWindow::Instance();
    fw::Dispatch([&] { prefs->LanguageButton(code)->Click(); });
    fw::Dispatch([&] { prefs->Close(); });
    QApplication::processEvents();
  }
  // A click on a label of the current map that leads to another (closing the one left).
  void Follow(MapId from, const char* label, int index = fw::kNoIndex) {
    const auto window = maps::Window(from);
    const auto link = index == fw::kNoIndex ? window->Find<fw::StaticText>(label)
                                            : window->Find<fw::StaticText>(label, index);
    fw::Dispatch([&] {
      link->Event_MouseDown(1, 1);
      link->Event_MouseUp(1, 1);
    });
    QApplication::processEvents();
  }
};

void BM_ResidentAfterEachMap(benchmark::State& state) {
  for (auto _ : state) {
    Program program;
    state.counters["rss_start"] = ResidentMegabytes();
    int n = 0;
    for (MapId id : kVisits) {
      program.Visit(id);
      Program::Settle();
      ++n;
      const double rss = ResidentMegabytes();
      state.counters[QStringLiteral("rss_%1_%2")
                         .arg(n, 2, 10, QChar('0'))
                         .arg(QString::fromUtf8(maps::Info(id).window))
                         .toStdString()] = rss;
      if (n == kRegionsAndTwins) state.counters["rss_after_18"] = rss;
    }
    state.counters["rss_after_31"] = ResidentMegabytes();
  }
}
BENCHMARK(BM_ResidentAfterEachMap)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ShowVisitedMap(benchmark::State& state) {
  Program program;
  for (MapId id : kVisits) program.Visit(id);
  double slowest = 0;
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Program::Settle();
    state.ResumeTiming();
    const MapId id = kVisits[next++ % std::size(kVisits)];
    const auto start = std::chrono::steady_clock::now();
    program.Visit(id);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ShowVisitedMap)->Unit(benchmark::kMillisecond);

void BM_ResidentAfterLanguageRounds(benchmark::State& state) {
  const int rounds = int(state.range(0));
  for (auto _ : state) {
    Program program;
    double first = 0, last = 0, firstHeap = 0, lastHeap = 0;
    for (int round = 1; round <= rounds; ++round) {
      for (int code = 0; code < 12; ++code) {
        program.ChooseLanguage(code);
        if (program.application->Lucy->LanguageChoice != code) {
          state.SkipWithError("the Preferences window's language button chose no language");
          return;
        }
        for (MapId id : kVisits) {
          program.Visit(id);
          Program::Settle();
        }
        program.Follow(MapId::World, "StaticText1", 5);  // Africa
        program.Follow(MapId::Africa, "LinkToMidEast");
        Program::Settle();
      }
      last = ResidentMegabytes();
      lastHeap = HeapMegabytes();
      if (round == 1) {
        first = last;
        firstHeap = lastHeap;
      }
      state.counters[QStringLiteral("rss_round_%1").arg(round).toStdString()] = last;
      state.counters[QStringLiteral("heap_round_%1").arg(round).toStdString()] = lastHeap;
    }
    state.counters["rss_growth"] = last - first;
    state.counters["heap_growth"] = lastHeap - firstHeap;
  }
}
BENCHMARK(BM_ResidentAfterLanguageRounds)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
