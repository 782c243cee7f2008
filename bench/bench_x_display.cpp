// The program as a user meets it on a real X display, side by side with the floor (a
// bare-Qt program that shows the same pictures in plain windows, switched by the same
// keys; bench/floor). Each benchmark starts its own Xvfb, runs the two programs in turn
// (interleaved, so that a busy machine weighs on both alike) and types with XTest; a
// window counts as painted once the Damage extension has seen half of it drawn.
//
// BM_XStartup: from the start of the process to the first paint of its first window
// (wall time), the processor time used until then, and the shared libraries loaded by
// then. Goal: at most 1.15 times the floor's median in wall and processor time. With
// GEOMIRRA_XBENCH_SPEECH=1 the program starts with speech on in its settings, and so
// opens the desktop's speech daemon once its world map is on screen.
//
// BM_XMapSwitch: key press to the first paint of the map it brings up, for a map never
// shown ("new"), a map left a second before ("recent") and a map left more than 6 s ago
// ("released", its pixels given back). Goals against the floor's medians: new at most
// 1.5 times, recent and released at most 2 times.
//
// BM_XMemory: resident memory of the program right after the quick run through 18 maps
// (Ctrl+1 to Ctrl+0, and on each continent Ctrl+Shift+P twice, 0.6 s apart; goal at
// most 90 MB), and 3 s after the run on through all 31 (the provincial maps by the arrow
// keys and two link labels, the physical world; goal at most 80 MB). The floor's figure
// after 18 is shown beside it.
//
// Rounds: GEOMIRRA_XBENCH_ROUNDS (default 2) sessions of each program for the switches
// and the memory, five times as many starts. The figures are medians with the 10th to
// 90th percentile in brackets. Run them on their own: --benchmark_filter=BM_X

#include <benchmark/benchmark.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "map/map_neighbours.h"
#include "map/maps.h"
#include "prefs/prefs_file.h"
#include "x_display.h"

namespace {

using namespace xbench;

int Rounds() {
  const char* text = std::getenv("GEOMIRRA_XBENCH_ROUNDS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 2;
}

// The maps of Ctrl+1 to Ctrl+0.
constexpr MapId kRegions[] = {MapId::Northamerica, MapId::Centralamerica, MapId::Caribbean,
                              MapId::SouthAmerica, MapId::Europe, MapId::Africa,
                              MapId::Mideast, MapId::Asia, MapId::Oceania, MapId::Solar};

// The digit key of region map n (0 for the tenth).
uint32_t DigitOf(int n) { return key::Digit((n + 1) % 10); }

// GEOMIRRA_XBENCH_PROGRAM names another build of the program to time (an earlier one, to
// compare); its resources folder must lie beside it.
std::vector<std::string> ProgramCommand() {
  const char* other = std::getenv("GEOMIRRA_XBENCH_PROGRAM");
  return {other && *other ? other : GEOMIRRA_PROGRAM};
}

std::vector<std::string> FloorCommand() {
  std::vector<std::string> argv{GEOMIRRA_FLOOR, GEOMIRRA_RESOURCES_DIR,
                                maps::Info(MapId::World).picture,
                                maps::Info(MapId::WorldPhysical).picture};
  for (MapId id : kRegions) {
    argv.push_back(maps::Info(id).picture);
    const auto twin = maps::NeighboursOf(id).space;
    argv.push_back(twin ? maps::Info(*twin).picture : "-");
  }
  return argv;
}

struct Contender {
  const char* name;
  std::vector<std::string> (*command)();
};
constexpr Contender kProgram{"program", ProgramCommand};
constexpr Contender kFloor{"floor", FloorCommand};

// A started program whose first window is painted and has the keyboard.
struct Session {
  Probe& probe;
  StartedProcess process;
  bool ready = false;

  Session(Probe& p, const std::string& display, const Contender& who)
      : probe(p), process(display, who.command()) {
    ready = probe.FirstPaintMs(process.Started(), 30000).has_value() &&
            probe.WaitForFocusOnLastMapped(5000);
    probe.PumpFor(1500);
  }

  // Types a key and waits for its map's first paint and keyboard; the time to the paint.
  std::optional<double> Switch(std::initializer_list<uint32_t> modifiers, uint32_t keysym,
                               Clock::time_point* pressed = nullptr) {
    const auto t = probe.Type(modifiers, keysym);
    if (pressed) *pressed = t;
    const auto paint = probe.FirstPaintMs(t, 5000);
    if (paint) probe.WaitForFocusOnLastMapped();
    return paint;
  }
};

std::string Figure(const Spread& s, const char* unit) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f %s [%.1f-%.1f] n=%zu", s.median, unit, s.low, s.high,
                s.count);
  return text;
}

// Prints and records a figure of the program against the floor's, with its goal.
void Compare(benchmark::State& state, const std::string& what, const std::vector<double>& ours,
             const std::vector<double>& floor, double goal, const char* unit) {
  const Spread a = SpreadOf(ours), b = SpreadOf(floor);
  const double ratio = b.median > 0 ? a.median / b.median : 0;
  const bool pass = a.count > 0 && b.count > 0 && ratio <= goal;
  std::printf("  %-18s program %-30s floor %-30s ratio %.2f (goal <= %.2f) %s\n", what.c_str(),
              Figure(a, unit).c_str(), Figure(b, unit).c_str(), ratio, goal,
              pass ? "PASS" : "FAIL");
  state.counters[what + "_ms"] = a.median;
  state.counters[what + "_floor_ms"] = b.median;
  state.counters[what + "_ratio"] = ratio;
  state.counters[what + "_pass"] = pass;
}

void Budget(benchmark::State& state, const std::string& what, const std::vector<double>& ours,
            const std::vector<double>& floor, double goal) {
  const Spread a = SpreadOf(ours), b = SpreadOf(floor);
  const bool pass = a.count > 0 && a.median <= goal;
  std::printf("  %-18s program %-30s floor %-30s (goal <= %.0f MB) %s\n", what.c_str(),
              Figure(a, "MB").c_str(), b.count ? Figure(b, "MB").c_str() : "-", goal,
              pass ? "PASS" : "FAIL");
  state.counters[what + "_MB"] = a.median;
  state.counters[what + "_pass"] = pass;
}

// Runs the body for each contender in turn, `rounds` times, alternating who goes first.
void Interleaved(int rounds, const std::vector<Contender>& who,
                 const std::function<void(const Contender&, size_t)>& body) {
  for (int r = 0; r < rounds; ++r)
    for (size_t i = 0; i < who.size(); ++i) {
      const size_t k = (i + size_t(r)) % who.size();
      body(who[k], k);
    }
}

// Whether there is a virtual X display to measure on; the benchmark is skipped, saying
// so, where there is none.
bool CanMeasure(benchmark::State& state, const VirtualDisplay& display, const Probe& probe) {
  if (!display.Name().empty() && probe.Ok()) return true;
  state.SkipWithError("no virtual X display (Xvfb with XTest and Damage)");
  return false;
}

// The files of a start's configuration folder: none, or with GEOMIRRA_XBENCH_SPEECH=1 the
// settings of a user who has speech on.
StartedProcess::Files StartFiles() {
  const char* speech = std::getenv("GEOMIRRA_XBENCH_SPEECH");
  if (!speech || std::string(speech) != "1") return {};
  ThePreferences::Settings settings;
  settings.version = "3.3.1";
  settings.likeSound = true;
  settings.likeSpeech = true;
  return {{ThePreferences::kPrefsFileName,
           ThePreferences::FormatPrefsFile(settings).toStdString()}};
}

void BM_XStartup(benchmark::State& state) {
  VirtualDisplay display;
  Probe probe(display.Name());
  if (!CanMeasure(state, display, probe)) return;
  std::vector<double> wall[2], cpu[2], libraries[2];
  const StartedProcess::Files files = StartFiles();
  for (auto _ : state) {
    Interleaved(5 * Rounds(), {kProgram, kFloor}, [&](const Contender& who, size_t k) {
      StartedProcess process(display.Name(), who.command(), files);
      const auto paint = probe.FirstPaintMs(process.Started(), 30000);
      const int libs = process.SharedLibraries();
      const double used = process.KillForCpuMs();
      probe.PumpFor(300);
      if (!paint) return;
      wall[k].push_back(*paint);
      cpu[k].push_back(used);
      libraries[k].push_back(libs);
    });
  }
  std::printf("X display, start-up to the first paint%s:\n",
              files.empty() ? "" : " (speech on in the settings)");
  Compare(state, "startup_wall", wall[0], wall[1], 1.15, "ms");
  Compare(state, "startup_cpu", cpu[0], cpu[1], 1.15, "ms");
  const Spread ours = SpreadOf(libraries[0]), floor = SpreadOf(libraries[1]);
  std::printf("  %-18s program %.0f, floor %.0f\n", "shared libraries", ours.median,
              floor.median);
  state.counters["libraries"] = ours.median;
  state.counters["libraries_floor"] = floor.median;
}
BENCHMARK(BM_XStartup)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_XMapSwitch(benchmark::State& state) {
  VirtualDisplay display;
  Probe probe(display.Name());
  if (!CanMeasure(state, display, probe)) return;
  std::vector<double> fresh[2], recent[2], released[2];
  int missed = 0;
  for (auto _ : state) {
    Interleaved(Rounds(), {kProgram, kFloor}, [&](const Contender& who, size_t k) {
      Session s(probe, display.Name(), who);
      if (!s.ready) {
        ++missed;
        return;
      }
      auto take = [&](std::vector<double>& into, std::optional<double> ms) {
        if (ms) into.push_back(*ms);
        else ++missed;
      };
      // Each region map new; then back to the one left for it, and on to the new one
      // again, each a second after leaving it.
      for (int n = 0; n < 10; ++n) {
        Clock::time_point t;
        take(fresh[k], s.Switch({key::Control}, DigitOf(n), &t));
        probe.Pump(t + std::chrono::seconds(1));
        if (n == 0) continue;
        for (int back : {n - 1, n}) {
          take(recent[k], s.Switch({key::Control}, DigitOf(back), &t));
          probe.Pump(t + std::chrono::seconds(1));
        }
      }
      // The tenth map is showing; the others were left long enough to give back their
      // pixels.
      probe.PumpFor(7000);
      for (int n = 0; n < 9; ++n) {
        Clock::time_point t;
        take(released[k], s.Switch({key::Control}, DigitOf(n), &t));
        probe.Pump(t + std::chrono::seconds(1));
      }
    });
  }
  std::printf("X display, key press to the first paint of the map it brings up:\n");
  Compare(state, "new", fresh[0], fresh[1], 1.5, "ms");
  Compare(state, "recent", recent[0], recent[1], 2.0, "ms");
  Compare(state, "released", released[0], released[1], 2.0, "ms");
  state.counters["missed"] = missed;
  if (missed) std::printf("  %d switches showed nothing within 5 s\n", missed);
}
BENCHMARK(BM_XMapSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

// Where a label of a map's layout lies in its window's content: its centre.
std::optional<std::pair<int, int>> LabelCentre(const fw::WindowLayout& layout,
                                               std::string_view name, int index) {
  for (const auto& control : layout.controls) {
    if (fw::RecordName(control.record) != name || fw::RecordIndex(control.record) != index)
      continue;
    int left = 0, top = 0, width = 0, height = 0;
    for (const auto& e : control.record) {
      if (e.prop == fw::Prop::Left) left = e.integer;
      if (e.prop == fw::Prop::Top) top = e.integer;
      if (e.prop == fw::Prop::Width) width = e.integer;
      if (e.prop == fw::Prop::Height) height = e.integer;
    }
    return std::pair{left + width / 2, top + height / 2};
  }
  return std::nullopt;
}

int ContentHeight(const fw::WindowLayout& layout) {
  for (const auto& e : layout.window)
    if (e.prop == fw::Prop::Height) return e.integer;
  return 0;
}

void BM_XMemory(benchmark::State& state) {
  VirtualDisplay display;
  Probe probe(display.Name());
  if (!CanMeasure(state, display, probe)) return;
  std::vector<double> after18[2], after31, atStart;
  int missed = 0;
  for (auto _ : state) {
    Interleaved(Rounds(), {kProgram, kFloor}, [&](const Contender& who, size_t k) {
      Session s(probe, display.Name(), who);
      if (!s.ready) {
        ++missed;
        return;
      }
      if (k == 0) atStart.push_back(s.process.ResidentMB());
      Clock::time_point last;
      // A switch every 0.6 s, or as soon as the map is up when it takes longer.
      auto step = [&](std::initializer_list<uint32_t> modifiers, uint32_t keysym) {
        if (!s.Switch(modifiers, keysym, &last)) ++missed;
        probe.Pump(last + std::chrono::milliseconds(600));
      };
      auto click = [&](MapId on, std::string_view label, int index) {
        const fw::WindowLayout& layout = *maps::Info(on).layout;
        const auto window = probe.LastMapped();
        const auto centre = LabelCentre(layout, label, index);
        if (!window || !centre) {
          ++missed;
          return;
        }
        const int top = window->y + window->height - ContentHeight(layout);
        last = probe.Click(window->x + centre->first, top + centre->second);
        if (!probe.FirstPaintMs(last, 5000)) ++missed;
        probe.WaitForFocusOnLastMapped();
        probe.Pump(last + std::chrono::milliseconds(600));
      };
      for (int n = 0; n < 10; ++n) {
        step({key::Control}, DigitOf(n));
        if (!maps::NeighboursOf(kRegions[n]).space) continue;
        step({key::Control, key::Shift}, key::P);
        step({key::Control, key::Shift}, key::P);
      }
      after18[k].push_back(s.process.ResidentMB());
      if (k == 1) return;
      // On through the provincial maps: Oceania, then the arrows from Australia to China.
      step({key::Control}, DigitOf(8));
      for (uint32_t arrow : {key::Down, key::Up, key::Left, key::Up, key::Right, key::Up,
                             key::Up, key::Left, key::Down, key::Left})
        step({}, arrow);
      step({key::Control}, DigitOf(7));
      click(MapId::Asia, "StaticText1", 5);  // Japan
      step({key::Control}, DigitOf(3));
      click(MapId::SouthAmerica, "StaticText1", 0);  // Brazil
      step({key::Control}, DigitOf(9));
      step({key::Control, key::Shift}, key::P);  // the physical world
      step({key::Control, key::Shift}, key::P);  // and back to the world
      probe.Pump(last + std::chrono::seconds(3));
      after31.push_back(s.process.ResidentMB());
    });
  }
  std::printf("X display, resident memory (at start %.1f MB):\n", SpreadOf(atStart).median);
  Budget(state, "rss_after_18", after18[0], after18[1], 90);
  Budget(state, "rss_3s_after_31", after31, {}, 80);
  state.counters["missed"] = missed;
  if (missed) std::printf("  %d switches showed nothing within 5 s\n", missed);
}
BENCHMARK(BM_XMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
