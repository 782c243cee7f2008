#!/bin/sh
# Keys typed 20 ms apart each move once: eight Rights from Europe go round to Europe
# (then Space opens its physical twin, a map the round never visits, so the end is
# plain); Down Up Up Up from Oceania reach Germany (then Left, France). The map
# switches in between must lose no key.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
for round in 1 2 3; do
  xdotool key --delay 20 Right Right Right Right Right Right Right Right space
  e2e_focused_window "Europe - Physical" >/dev/null
  e2e_shot root round-$round
  e2e_key space
  e2e_focused_window Europe >/dev/null
done
for round in 1 2; do
  e2e_key ctrl+9
  e2e_focused_window Oceania >/dev/null
  xdotool key --delay 20 Down Up Up Up Left
  e2e_focused_window France >/dev/null
done
e2e_quit
