#!/bin/sh
# A test started from Custom Test is answered on its map, which comes to the front with
# the keyboard: Ctrl+Shift+C, Ctrl+T and Return (Go) leave Europe above Custom Test, which
# stays open behind it, and the question in sight. The same with Quick Test.
set -eu
E2E_WM=${E2E_WM:-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

map_in_front() {
  e2e_focused_window Europe >/dev/null
  e2e_until "Europe stands above Custom Test" e2e_above Europe "Custom Test"
  e2e_shown "Custom Test" || e2e_fail "Custom Test closed"
}

e2e_bring ctrl+5 Europe >/dev/null
e2e_bring ctrl+shift+c "Custom Test" >/dev/null
e2e_bring ctrl+t Test >/dev/null
e2e_key Return
map_in_front
e2e_settled_shot root testing

# Ended on the map (the keys are read in turn), the test starts again from Custom Test
# by Quick Test.
e2e_key ctrl+shift+t
e2e_bring ctrl+shift+c "Custom Test" >/dev/null
e2e_key ctrl+shift+t
map_in_front
e2e_quit
