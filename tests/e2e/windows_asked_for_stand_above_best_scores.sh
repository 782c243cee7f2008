#!/bin/sh
# Under a window manager, Best Scores floats above the map, but not above a window the
# user asks for after it: the test sheet, and then Custom Test, open in front of it and
# can be seen and used where Best Scores covers the middle of the screen. A click on the
# map brings Best Scores back above the map.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
europe=$(e2e_bring ctrl+5 Europe)
e2e_key ctrl+b
e2e_window "Best Scores" >/dev/null
e2e_focused_window Europe >/dev/null

e2e_bring ctrl+t Test >/dev/null
e2e_until "the test sheet stands above Best Scores" e2e_above Test "Best Scores"
e2e_shot root sheet-over-scores
e2e_bring Escape Europe >/dev/null
e2e_until "Best Scores stands above Europe again" e2e_above "Best Scores" Europe

e2e_bring ctrl+shift+c "Custom Test" >/dev/null
e2e_until "Custom Test stands above Best Scores" e2e_above "Custom Test" "Best Scores"
e2e_shot root custom-over-scores

# The map, clicked beside both, comes to the front with Best Scores above it.
e2e_click_window "$europe" 40 300
e2e_until "Best Scores stands above Europe" e2e_above "Best Scores" Europe
e2e_until "Europe stands above Custom Test" e2e_above Europe "Custom Test"
e2e_quit
