#!/bin/sh
# Under a window manager a map left for another stays on screen, under it, until the
# next one has the keyboard, and goes then: at a user's pace back and forth between two
# maps, the one left is gone within a second of the other's taking the keyboard, never
# held up to the hand-over's limit (the window manager may move the keyboard only after
# Qt has made the next map the active window).
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Fails unless the window titled $1 goes within a second.
gone_within_a_second() {
  for _ in $(seq 1 10); do
    if e2e_not_shown "$1"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "\"$1\" still on screen a second after \"$2\" took the keyboard (switch $3)"
}

e2e_bring ctrl+1 "North America" >/dev/null
gone_within_a_second Geomirra "North America" 0
for switch in $(seq 1 30); do
  xdotool key ctrl+2
  e2e_focused_window "Central America" >/dev/null
  gone_within_a_second "North America" "Central America" "$switch"
  xdotool key ctrl+1
  e2e_focused_window "North America" >/dev/null
  gone_within_a_second "Central America" "North America" "$switch"
done
e2e_quit
