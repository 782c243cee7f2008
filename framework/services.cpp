/*
 * Holds the installed services in one function-local static, reached through services(), and hands
 * each service out by reference. InstallServices replaces the whole set, so a service that the new
 * set leaves empty is no longer installed, and its accessor then throws NilObjectError naming it.
 */
#include "framework/services.h"

#include "framework/carbon.h"
#include "framework/ref.h"

namespace fw {
namespace {

Services& installed() {
  static Services s;
  return s;
}

template <class T>
T& Need(const std::shared_ptr<T>& p, const char* what) {
  if (!p) throw NilObjectError(std::string("service not installed: ") + what);
  return *p;
}

}  // namespace

Services& services() { return installed(); }
void InstallServices(Services s) { installed() = std::move(s); }

Dialogs& dialogs() { return Need(installed().dialogs, "dialogs"); }
Speech& speech() { return Need(installed().speech, "speech"); }
AudioOut& audio() { return Need(installed().audio, "audio"); }
Desktop& desktop() { return Need(installed().desktop, "desktop"); }
Screen& screen() { return Need(installed().screen, "screen"); }
Pointer& pointer() { return Need(installed().pointer, "pointer"); }
Keyboard& keyboard() { return Need(installed().keyboard, "keyboard"); }
Clock& clock() { return Need(installed().clock, "clock"); }
Folders& folders() { return Need(installed().folders, "folders"); }

}  // namespace fw

namespace fw {

// A window 300 wide on a screen at Left 0 that is 1024 wide stands at 0 + 512 - 150 = 362.
int Screen::CentredLeft(int width) const { return Left() + RealToInt(Width() / 2.0 - width / 2.0); }
int Screen::CentredTop(int height) const { return Top() + RealToInt(Height() / 2.0 - height / 2.0); }

}  // namespace fw
