#!/bin/sh
# Under IceWM, which reads a window's owner only while that owner is not yet on screen,
# the test sheet open over Europe stands above each map Ctrl+digit carries it to, with
# the keyboard, and nothing of ours is left under that map: a map built anew (Africa,
# Asia) and one shown before (Europe). Put away, it leaves the map its keys.
set -eu
E2E_WM=icewm
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
sheet=$(e2e_bring ctrl+t Test)

# Ctrl+$1 carries the sheet to the map titled $2.
carried_to() {
  e2e_key "ctrl+$1"
  e2e_window "$2" >/dev/null
  e2e_until "the sheet stands over $2" e2e_above Test "$2"
  e2e_until "nothing of ours is left under $2" e2e_bottom "$2"
  e2e_until "the sheet keeps the keyboard over $2" e2e_has_focus "$sheet"
}
carried_to 6 Africa
carried_to 5 Europe
carried_to 8 Asia
e2e_shot root sheet-over-asia
e2e_key Escape
e2e_until "Escape puts the sheet away" e2e_not_shown Test
e2e_focused_window Asia >/dev/null
e2e_bring Left "The Middle East" >/dev/null
e2e_quit
