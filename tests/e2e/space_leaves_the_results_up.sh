#!/bin/sh
# A test skipped to its end with Space, by a quick hand: the Spaces typed after the last
# question reach the end-of-test dialog, which stays up until Return answers it; the
# message box of Skip Question with no test running takes no Space either.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
map=$(e2e_bring ctrl+4 "South America")

e2e_key ctrl+s
e2e_until "the message box opens" e2e_has_not_focus "$map"
box=$(xdotool getwindowfocus)
e2e_key space space
sleep 0.5
e2e_has_focus "$box" || e2e_fail "Space put the message box away"
e2e_key Return
e2e_until "Return answers the message box" e2e_has_focus "$map"

e2e_skip_to_the_end "$map"
results=$(xdotool getwindowfocus)
e2e_key space space space
sleep 0.5
e2e_shot root after-spaces
e2e_has_focus "$results" || e2e_fail "Space put the end-of-test dialog away"
e2e_key Return
e2e_until "Return answers the end-of-test dialog" e2e_has_focus "$map"
e2e_quit
