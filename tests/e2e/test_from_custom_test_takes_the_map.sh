#!/bin/sh
# A test started from Custom Test (its Start button, then Go) gives the keyboard to the
# map it runs on: Space then skips there, without a click on the map first.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
europe=$(e2e_bring ctrl+5 Europe)
custom=$(e2e_bring ctrl+shift+c "Custom Test")
# Its toolbar's one button, at the top left.
e2e_click_window "$custom" 40 25
e2e_focused_window Test >/dev/null
e2e_key Return
e2e_until "Go gives the keyboard to Europe" e2e_has_focus "$europe"
e2e_shown "Custom Test" || e2e_fail "Custom Test closed"
e2e_quit
