#!/bin/sh
# Space typed on the test sheet (by habit: it skips questions) starts no test, also when
# Go kept the keyboard focus from a click on it the time before: only Return and Enter
# push Go. "2" after the Space still reaches the open sheet.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
sheet=$(e2e_bring ctrl+t Test)
# Go, in the middle of the sheet, with the mouse; Ctrl+T then ends that test.
set -- $(e2e_rect "$sheet")
e2e_click_window "$sheet" $(($3 / 2)) 122
e2e_until "a click on Go starts a test" e2e_not_shown Test
e2e_focused_window Europe >/dev/null
e2e_key ctrl+t
e2e_bring ctrl+t Test >/dev/null
xdotool mousemove 0 0
e2e_settled_shot "$sheet" countries
e2e_key space 2
e2e_until "\"2\" after Space still ticks Cities on the sheet" e2e_shot_differing "$sheet" countries cities
e2e_shown Test || e2e_fail "Space put the sheet away"
e2e_key Return
e2e_until "Return pushes Go" e2e_not_shown Test
e2e_quit
