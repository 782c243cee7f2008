#pragma once
// What a user sees on a real X display, measured from outside the program: a virtual X
// server of the benchmark's own, programs started on it, keys and clicks sent through
// the XTest extension, and the first paint of a window seen through the Damage
// extension. Times are taken on the benchmark's own clock.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spread.h"

struct xcb_connection_t;

namespace xbench {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t);

// An Xvfb on a free display number, ended with the object.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  // ":N", or empty when no server could be started.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A program started on the display, with a configuration folder of its own, empty but for
// the files given (name and content). Ended (SIGTERM, then SIGKILL) with the object
// unless it was killed before.
class StartedProcess {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;
  StartedProcess(const std::string& display, const std::vector<std::string>& argv,
                 const Files& files = {});
  ~StartedProcess();
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;
  pid_t Pid() const { return pid_; }
  Clock::time_point Started() const { return started_; }
  // Resident memory now, in MB.
  double ResidentMB() const;
  // The shared libraries mapped now.
  int SharedLibraries() const;
  // Kills the program at once and returns the processor time (user and system, its
  // threads and the children it waited for) it had used, in ms.
  double KillForCpuMs();

 private:
  pid_t pid_ = -1;
  std::string config_;
  Clock::time_point started_;
};

// An X keysym: the few the benchmarks type.
namespace key {
inline constexpr uint32_t Control = 0xffe3, Shift = 0xffe1, Left = 0xff51, Up = 0xff52,
                          Right = 0xff53, Down = 0xff54, P = 0x0070, Q = 0x0071;
constexpr uint32_t Digit(int n) { return 0x30 + uint32_t(n); }
}  // namespace key

// One connection to the display that watches every top-level window and types and clicks.
class Probe {
 public:
  explicit Probe(const std::string& display);
  ~Probe();
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  bool Ok() const { return ok_; }

  // Presses the key with the modifiers held, releases all; returns the time of the press.
  Clock::time_point Type(std::initializer_list<uint32_t> modifiers, uint32_t keysym);
  // Moves the pointer to a point of the screen and clicks the first button there.
  Clock::time_point Click(int x, int y);

  // The first paint of a window mapped at or after `since`: the time from `since` until
  // damage to at least half the window was seen; nothing when none came within the time.
  std::optional<double> FirstPaintMs(Clock::time_point since, double timeoutMs = 5000);
  // The window mapped last and still on screen, its place and size.
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  std::optional<Geometry> LastMapped();
  // Waits until that window has the keyboard; false when it never got it.
  bool WaitForFocusOnLastMapped(double timeoutMs = 3000);
  // Handles what the server reported until the time has passed.
  void Pump(Clock::time_point until);
  void PumpFor(double ms) { Pump(Clock::now() + std::chrono::microseconds(int64_t(ms * 1000))); }

 private:
  struct Watched {
    uint32_t damage = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool mapped = false;
    Clock::time_point mappedAt;
    int64_t damagedSinceMap = 0;  // pixels
    std::optional<Clock::time_point> paintedAt;
  };
  void Watch(uint32_t window, int x, int y, int width, int height);
  void Handle(void* event);
  uint8_t KeyCode(uint32_t keysym);

  xcb_connection_t* c_ = nullptr;
  bool ok_ = false;
  uint32_t root_ = 0;
  uint8_t damageEvent_ = 0;
  std::map<uint32_t, Watched> windows_;
  std::vector<uint32_t> mappedOrder_;  // the windows on screen, the last mapped last
  std::map<uint32_t, uint8_t> keycodes_;
};

// The time point so many milliseconds from now.
Clock::time_point After(double ms);

using bench::Spread;
using bench::SpreadOf;

}  // namespace xbench
