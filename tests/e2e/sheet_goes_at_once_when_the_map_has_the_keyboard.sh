#!/bin/sh
# Under xfwm4, which may turn down the program's request for the keyboard: with the test
# sheet open over Europe, Preferences opened from the map's menu bar and closed again
# leaves the keyboard with the sheet or, as xfwm4 decides, with the map. Either way
# Escape puts the sheet away at once, round after round: it does not wait on screen for
# a keyboard that the map has already.
set -eu
E2E_WM=xfwm4
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
europe=$(e2e_bring ctrl+5 Europe)

# Fails unless the sheet goes within a second of Escape.
gone_at_once() {
  for _ in $(seq 1 10); do
    if e2e_not_shown Test; then return 0; fi
    sleep 0.1
  done
  e2e_fail "the sheet still on screen a second after Escape (round $1)"
}

for round in $(seq 1 6); do
  e2e_bring ctrl+t Test >/dev/null
  # Window > Preferences... on the map's menu bar.
  e2e_click_window "$europe" 150 10
  e2e_click_window "$europe" 190 78
  e2e_focused_window Preferences >/dev/null
  e2e_key ctrl+w
  e2e_until "Back closes Preferences" e2e_not_shown Preferences
  # Until xfwm4 has settled where the keyboard goes.
  sleep 1
  xdotool key Escape
  gone_at_once "$round"
  e2e_focused_window Europe >/dev/null
done
e2e_quit
