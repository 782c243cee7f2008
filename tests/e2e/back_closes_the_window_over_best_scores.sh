#!/bin/sh
# Custom Test opened over Best Scores stands in front of it and has the keyboard: Ctrl+W
# (Back) closes Custom Test, not Best Scores behind it. Then, with the map in front and
# Best Scores floating above it, Ctrl+W closes Best Scores and the map stays.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+b
e2e_window "Best Scores" >/dev/null
e2e_bring ctrl+shift+c "Custom Test" >/dev/null
e2e_until "Custom Test stands above Best Scores" e2e_above "Custom Test" "Best Scores"

e2e_key ctrl+w
e2e_until "Back closes Custom Test" e2e_not_shown "Custom Test"
sleep 0.5
e2e_shown "Best Scores" || e2e_fail "Back closed Best Scores, behind Custom Test"
e2e_shown Europe || e2e_fail "the Europe map went away"

e2e_focused_window Europe >/dev/null
e2e_key ctrl+w
e2e_until "Back closes Best Scores" e2e_not_shown "Best Scores"
sleep 0.5
e2e_shown Europe || e2e_fail "Back left the Europe map"
e2e_quit
