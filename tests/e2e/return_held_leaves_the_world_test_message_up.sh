#!/bin/sh
# Return held down on the last end-of-test dialog of a full world test: its press answers
# the dialog (Continue to Next Map), and the message that the world test is complete,
# which comes up at once, stays until Return is pressed again. The held key's repeats,
# which reach that message, do not put it away unread.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+shift+p "World - Physical" >/dev/null
e2e_bring ctrl+t Test >/dev/null
# "8" ticks Full world test on the sheet; Return pushes Go.
e2e_key 8 Return
map=$(e2e_focused_window "North America - Physical")
for next in "South America" Europe Africa "Middle East" Asia Oceania; do
  e2e_key ctrl+shift+u
  map=$(e2e_focused_window "$next - Physical")
done
for _ in $(seq 1 100); do
  e2e_has_focus "$map" || break
  e2e_key space
done
e2e_until "the end-of-test dialog opens" e2e_has_not_focus "$map"
results=$(xdotool getwindowfocus)

xdotool keydown Return
sleep 1.5
xdotool keyup Return
e2e_until "Return answers the end-of-test dialog" e2e_has_not_focus "$results"
# The repeats are handled by then; the message, made late on a busy machine, is waited for.
sleep 0.5
message_up() {
  message=$(xdotool search --onlyvisible --name "^Geomirra\$" 2>/dev/null | head -n1 || true)
  [ -n "$message" ] && e2e_has_focus "$message"
}
e2e_until "the held Return put the world test's message away, or left it without the keyboard" \
  message_up
e2e_shot root after-return-held
e2e_key Return
e2e_until "Return answers the message" e2e_has_focus "$map"
e2e_quit
