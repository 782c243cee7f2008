#!/bin/sh
# Each window goes on screen finished, as a window manager reads it at the moment it
# maps: with its own title, in WM_NAME as well as in _NET_WM_NAME (the About box, which
# has none, with the program's name), and owned by the window it stands over. A window
# the user is not meant to see never maps: not the test sheet as the program starts, nor
# the sheet put away by Go when a full world test starts on the world map (carried over
# North America on its way, it stood there until that map had the keyboard).
set -eu
E2E_WM=map_log
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
log=$out/maps.txt

hex() { printf '0x%x' "$1"; }
# The line of the request to map the window with this id: the first, or ($2) the last.
map_line() { grep "^map $(hex "$1") " "$log" | if [ "${2:-}" = last ]; then tail -n1; else head -n1; fi; }

# The window titled $1 went on screen (the last time, with $4 = last) named $2 in both
# names and owned by the window with id $3 ("none": by no window).
mapped_as() {
  line=$(map_line "$(e2e_window "$1")" "${4:-}")
  owner=none
  [ "$3" = none ] || owner=$(hex "$3")
  want="WM_NAME=\"$2\" _NET_WM_NAME=\"$2\" owner=$owner"
  [ "${line#map * }" = "$want" ] || e2e_fail "\"$1\" went on screen as: ${line#map * }; not $want"
}

# At the start only the world map goes on screen, and nothing leaves it.
sleep 1
others=$(grep -v -e '^ready$' -e "^[a-z]* $(hex "$world") " "$log" || true)
[ -z "$others" ] || e2e_fail "more than the world map went on screen at the start: $others"

# The floating windows over the map in front, and the About box.
map=$(e2e_bring ctrl+5 Europe)
e2e_key ctrl+f ctrl+shift+h ctrl+b
for title in Flags Hint "Best Scores"; do mapped_as "$title" "$title" "$map"; done
e2e_click_window "$map" 150 10
e2e_click_window "$map" 190 32
mapped_as Geomirra Geomirra none
e2e_key ctrl+w
e2e_focused_window Europe >/dev/null

# Back on the world map (Best Scores closed first), a full world test from the sheet.
e2e_key ctrl+w
e2e_until "Best Scores closes" e2e_not_shown "Best Scores"
e2e_key ctrl+w
e2e_until "the world map has the keyboard" e2e_has_focus "$world"
e2e_key ctrl+t
mapped_as Test Test "$world" last
sheet=$(e2e_window Test)
e2e_key 8 Return
america=$(e2e_focused_window "North America")
e2e_until "the sheet goes" e2e_not_shown Test
sleep 0.5
# From the map's last request to go on screen (a frame may be one another map had before).
from=$(grep -n "^map $(hex "$america") " "$log" | tail -n1 | cut -d: -f1)
after=$(tail -n +"$from" "$log" | grep -e "^map $(hex "$sheet") " -e "^raise $(hex "$sheet") " || true)
[ -z "$after" ] || e2e_fail "the sheet was put over North America: $after"
e2e_quit
