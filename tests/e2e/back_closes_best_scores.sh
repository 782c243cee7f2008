#!/bin/sh
# Best Scores over the Asia map: Ctrl+W (Back) closes the scores window and the map
# stays where it is, also after a click on the map beside it (a floating window stands
# in front whichever window was clicked last).
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
asia=$(e2e_bring ctrl+8 Asia)
e2e_key ctrl+b
e2e_window "Best Scores" >/dev/null
# The sea west of the Urals, far from the scores window in the middle of the screen.
e2e_click "$asia" 663 40 60
e2e_key ctrl+w
e2e_until "Back closes Best Scores" e2e_not_shown "Best Scores"
sleep 0.5
e2e_shown Asia || e2e_fail "the Asia map went away"
e2e_not_shown Geomirra || e2e_fail "Back went to the world map"
e2e_quit
