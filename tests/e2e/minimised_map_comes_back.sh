#!/bin/sh
# Under a window manager, a map the user minimised comes back in its normal state, in
# front, when the program shows it again, and the floating windows come back with the
# map they stand over; the program never leaves itself with no map on screen. Europe is
# minimised with the Flags window over it while Custom Test has the keyboard: Ctrl+6
# shows Africa with Flags over it, Ctrl+5 Europe again. Then Europe, minimised while
# Preferences has the keyboard, comes back on Ctrl+5 (the map that is already current).
set -eu
E2E_WM=${E2E_WM:-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^.*window state: //p'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Whether a window titled $1 is on screen in its normal state (a window that is put
# away keeps its title, so every window of that title is looked at).
normal_on_screen() {
  for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
    if viewable "$id" && [ "$(wm_state "$id")" = Normal ]; then return 0; fi
  done
  return 1
}
minimised() { [ "$(wm_state "$1")" = Iconic ] && ! viewable "$1"; }
# Watches for $1 tenths of a second that Europe or Africa is on screen all the while.
a_map_all_along() {
  for _ in $(seq 1 "$1"); do
    e2e_shown Europe || e2e_shown Africa || e2e_fail "no map on screen"
    sleep 0.1
  done
}

europe=$(e2e_bring ctrl+5 Europe)
e2e_key ctrl+f
e2e_window Flags >/dev/null
e2e_bring ctrl+shift+c "Custom Test" >/dev/null
xdotool windowminimize "$europe"
e2e_until "Europe is minimised" minimised "$europe"
e2e_settled_shot root minimised

e2e_key ctrl+6
e2e_focused_window Africa >/dev/null
e2e_until "Africa is on screen in its normal state" normal_on_screen Africa
e2e_until "the Flags window is on screen over Africa" normal_on_screen Flags
e2e_until "the Flags window stands above Africa" e2e_above Flags Africa
e2e_settled_shot root africa

e2e_key ctrl+5
a_map_all_along 30
e2e_focused_window Europe >/dev/null
e2e_until "Europe is on screen in its normal state" normal_on_screen Europe
e2e_until "the Flags window is on screen over Europe" normal_on_screen Flags
e2e_settled_shot root europe-again

# Window > Preferences...
europe=$(e2e_window Europe)
e2e_click_window "$europe" 150 10
e2e_click_window "$europe" 190 78
e2e_focused_window Preferences >/dev/null
xdotool windowminimize "$europe"
e2e_until "Europe is minimised again" minimised "$europe"
e2e_key ctrl+5
e2e_focused_window Europe >/dev/null
e2e_until "Europe is on screen in its normal state again" normal_on_screen Europe
e2e_until "the Flags window is on screen over Europe again" normal_on_screen Flags
e2e_until "Europe stands above Preferences" e2e_above Europe Preferences
e2e_quit
