/*
 * Runs a headless X server and measures programs on it from outside. Spawn and End start and stop
 * children, VirtualDisplay starts Xvfb and learns its display number, and StartedProcess runs a
 * program with its own configuration folder and reads its memory and libraries from /proc. Probe
 * keeps one xcb connection that follows top-level windows through root substructure events and
 * Damage, and sends input through XTest; it learns of changes only while Pump runs, directly or
 * through the methods that call it.
 */
#include "x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace xbench {

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

Clock::time_point After(double ms) {
  return Clock::now() + std::chrono::microseconds(int64_t(ms * 1000));
}

namespace {

// The parent gets the pid, or -1 when fork fails; the child becomes the program or exits with 127.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            int keepFd = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // strdup is used because putenv keeps the given pointer as part of the environment.
  for (const auto& e : env) putenv(strdup(e.c_str()));
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  // Only keepFd survives among descriptors 3 to 1023, so the child inherits no other pipe or
  // connection.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keepFd) close(fd);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Up to 100 polls 20 ms apart, about two seconds, after SIGTERM, then SIGKILL and a blocking wait;
// a pid of 0 or less is skipped.
void End(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

// --- The display ---

VirtualDisplay::VirtualDisplay() {
  // With -displayfd, Xvfb picks a free display and writes its number and a newline to the pipe end
  // kept open in the child.
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1440x900x24",
                "-nolisten", "tcp"},
               {}, fds[1]);
  // With the parent's write end closed, a dying Xvfb shows as end of file.
  close(fds[1]);
  std::string number;
  // Each byte must come within 10 s; a timeout, end of file or newline ends the number.
  pollfd p{fds[0], POLLIN, 0};
  char ch;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() { End(pid_); }

// --- Started programs ---

StartedProcess::StartedProcess(const std::string& display, const std::vector<std::string>& argv,
                               const Files& files) {
  // On failure config_ stays empty and the destructor removes nothing.
  char folder[] = "/tmp/geomirra-xbench-XXXXXX";
  if (mkdtemp(folder)) config_ = folder;
  for (const auto& [name, content] : files)
    std::ofstream(std::filesystem::path(config_) / name, std::ios::binary) << content;
  started_ = Clock::now();
  // XDG_CONFIG_HOME makes the new folder, with only the given files, the program's configuration.
  pid_ = Spawn(argv, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "XDG_CONFIG_HOME=" + config_});
}

StartedProcess::~StartedProcess() {
  End(pid_);
  if (!config_.empty()) std::filesystem::remove_all(config_);
}

// A line like "VmRSS:   20480 kB": stod skips the spaces and stops at " kB", giving 20480 / 1024 =
// 20 MB; no such line gives 0.
double StartedProcess::ResidentMB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Paths start at a line's first slash; the set counts a library once however many segments it
// maps.
int StartedProcess::SharedLibraries() const {
  std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.find(".so") != std::string::npos) libraries.insert(path);
  }
  return int(libraries.size());
}

// wait4 reaps the child and fills in its resource use; pid_ -1 makes the destructor's End do
// nothing.
double StartedProcess::KillForCpuMs() {
  kill(pid_, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid_, &status, 0, &usage);
  pid_ = -1;
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// --- The probe ---

Probe::Probe(const std::string& display) {
  c_ = xcb_connect(display.c_str(), nullptr);
  if (!c_ || xcb_connection_has_error(c_)) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  const auto* damage = xcb_get_extension_data(c_, &xcb_damage_id);
  const auto* test = xcb_get_extension_data(c_, &xcb_test_id);
  if (!damage || !damage->present || !test || !test->present) return;
  // Extension event numbers are assigned by the server, so Damage notifies are this base plus
  // their offset.
  damageEvent_ = damage->first_event;
  free(xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 5, 0), nullptr));
  free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
  // Substructure notifies on the root report creation, configuration, mapping, unmapping and
  // destruction of top-level windows.
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &events);
  // Windows that exist already are watched too.
  if (auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
      if (auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, children[i]), nullptr)) {
        Watch(children[i], g->x, g->y, g->width, g->height);
        free(g);
      }
    free(tree);
  }
  xcb_flush(c_);
  ok_ = true;
}

Probe::~Probe() {
  if (c_) xcb_disconnect(c_);
}

// operator[] adds a window once; seen again, it only has its geometry updated and keeps its damage
// object.
void Probe::Watch(uint32_t window, int x, int y, int width, int height) {
  Watched& w = windows_[window];
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  if (!w.damage) {
    w.damage = xcb_generate_id(c_);
    xcb_damage_create(c_, w.damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  }
}

void Probe::Handle(void* raw) {
  auto* event = static_cast<xcb_generic_event_t*>(raw);
  // Clearing the top bit treats events sent by other clients alike.
  const uint8_t type = event->response_type & 0x7f;
  if (type == 0) return;  // an error: a window gone before it was watched
  if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
    auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(event);
    auto it = windows_.find(d->drawable);
    if (it == windows_.end() || !it->second.mapped) return;
    Watched& w = it->second;
    // Areas add up without removing overlap: an 800×600 window counts as painted once rectangles
    // totalling 240000 pixels have come while mapped.
    w.damagedSinceMap += int64_t(d->area.width) * d->area.height;
    if (!w.paintedAt && w.damagedSinceMap * 2 >= int64_t(w.width) * w.height)
      w.paintedAt = Clock::now();
    return;
  }
  switch (type) {
    case XCB_CREATE_NOTIFY: {
      auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
      // The flush sends the new window's damage object to the server now.
      if (e->parent == root_) Watch(e->window, e->x, e->y, e->width, e->height);
      xcb_flush(c_);
      break;
    }
    case XCB_CONFIGURE_NOTIFY: {
      auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
      if (auto it = windows_.find(e->window); it != windows_.end()) {
        it->second.x = e->x;
        it->second.y = e->y;
        it->second.width = e->width;
        it->second.height = e->height;
      }
      break;
    }
    case XCB_MAP_NOTIFY: {
      auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
      auto it = windows_.find(e->window);
      // Override-redirect windows such as menus are left out; a map restarts the window's paint
      // count and puts it last in mappedOrder_.
      if (it == windows_.end() || e->override_redirect) break;
      it->second.mapped = true;
      it->second.mappedAt = Clock::now();
      it->second.damagedSinceMap = 0;
      it->second.paintedAt.reset();
      std::erase(mappedOrder_, e->window);
      mappedOrder_.push_back(e->window);
      break;
    }
    case XCB_UNMAP_NOTIFY: {
      auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
      if (auto it = windows_.find(e->window); it != windows_.end()) it->second.mapped = false;
      std::erase(mappedOrder_, e->window);
      break;
    }
    case XCB_DESTROY_NOTIFY: {
      auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
      windows_.erase(e->window);
      std::erase(mappedOrder_, e->window);
      break;
    }
    default: break;
  }
}

// Drains queued events, then sleeps on the socket at most 50 ms at a time; the +1 rounds truncated
// milliseconds up, so 3.7 ms left polls 4 ms.
void Probe::Pump(Clock::time_point until) {
  for (;;) {
    while (auto* event = xcb_poll_for_event(c_)) {
      Handle(event);
      free(event);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0 || xcb_connection_has_error(c_)) return;
    pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
    poll(&p, 1, int(std::min<int64_t>(left.count() + 1, 50)));
  }
}

// The earliest paint among windows mapped since `since` is counted from `since`, not from the map;
// between checks events are pumped for 1 ms.
std::optional<double> Probe::FirstPaintMs(Clock::time_point since, double timeoutMs) {
  const auto deadline = since + std::chrono::microseconds(int64_t(timeoutMs * 1000));
  for (;;) {
    std::optional<Clock::time_point> first;
    for (const auto& [id, w] : windows_)
      if (w.mapped && w.mappedAt >= since && w.paintedAt && (!first || *w.paintedAt < *first))
        first = w.paintedAt;
    if (first) return std::chrono::duration<double, std::milli>(*first - since).count();
    if (Clock::now() >= deadline || xcb_connection_has_error(c_)) return std::nullopt;
    Pump(std::min(deadline, Clock::now() + std::chrono::milliseconds(1)));
  }
}

std::optional<Probe::Geometry> Probe::LastMapped() {
  if (mappedOrder_.empty()) return std::nullopt;
  auto it = windows_.find(mappedOrder_.back());
  if (it == windows_.end()) return std::nullopt;
  return Geometry{it->second.x, it->second.y, it->second.width, it->second.height};
}

// Rechecks the server's input focus about every 5 ms; only that exact window id counts.
bool Probe::WaitForFocusOnLastMapped(double timeoutMs) {
  const auto deadline = After(timeoutMs);
  while (Clock::now() < deadline) {
    Pump(Clock::now());
    if (auto* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)) {
      const bool has = !mappedOrder_.empty() && focus->focus == mappedOrder_.back();
      free(focus);
      if (has) return true;
    }
    PumpFor(5);
  }
  return false;
}

// The first keycode with the keysym in any column is cached, 0 when none has it, so each keysym's
// mapping is fetched once; keycodes 8 to 255 give a count of 248.
uint8_t Probe::KeyCode(uint32_t keysym) {
  if (auto it = keycodes_.find(keysym); it != keycodes_.end()) return it->second;
  const xcb_setup_t* setup = xcb_get_setup(c_);
  const uint8_t first = setup->min_keycode, count = uint8_t(setup->max_keycode - first + 1);
  uint8_t found = 0;
  if (auto* map = xcb_get_keyboard_mapping_reply(
          c_, xcb_get_keyboard_mapping(c_, first, count), nullptr)) {
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    for (int k = 0; k < count && !found; ++k)
      for (int s = 0; s < map->keysyms_per_keycode; ++s)
        if (syms[k * map->keysyms_per_keycode + s] == keysym) {
          found = uint8_t(first + k);
          break;
        }
    free(map);
  }
  keycodes_[keysym] = found;
  return found;
}

// Modifiers down, 15 ms, key down with its time taken, 15 ms, key up, then modifiers up in reverse
// order.
Clock::time_point Probe::Type(std::initializer_list<uint32_t> modifiers, uint32_t keysym) {
  auto send = [&](uint8_t type, uint32_t sym) {
    xcb_test_fake_input(c_, type, KeyCode(sym), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  };
  for (uint32_t m : modifiers) send(XCB_KEY_PRESS, m);
  xcb_flush(c_);
  // The modifiers are down before the key, as a hand presses them.
  PumpFor(15);
  const auto pressed = Clock::now();
  send(XCB_KEY_PRESS, keysym);
  xcb_flush(c_);
  PumpFor(15);
  send(XCB_KEY_RELEASE, keysym);
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
    send(XCB_KEY_RELEASE, *it);
  xcb_flush(c_);
  return pressed;
}

// The pointer moves in root coordinates 30 ms before button 1 goes down; the time returned is that
// of the press.
Clock::time_point Probe::Click(int x, int y) {
  xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x),
                      int16_t(y), 0);
  xcb_flush(c_);
  PumpFor(30);
  const auto pressed = Clock::now();
  xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c_);
  PumpFor(15);
  xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c_);
  return pressed;
}

}  // namespace xbench
