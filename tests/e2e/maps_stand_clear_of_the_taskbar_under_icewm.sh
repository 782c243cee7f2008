#!/bin/sh
# Under IceWM, whose taskbar stands at the foot of the screen: every one of the 31 maps
# opens whole in the part of the screen the taskbar leaves free, title bar and frame
# included, and Malta, at the foot of Europe, takes its click. Placed by the screen's whole
# height, the taller maps ended under the taskbar, and Malta and Valletta with them.
set -eu
E2E_WM=icewm
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

area=$(e2e_work_area)
set -- $area
[ $# -eq 4 ] || e2e_fail "the window manager tells no work area"
free_left=$1 free_top=$2 free_right=$(($1 + $3)) free_bottom=$(($2 + $4))

# Whether the window with the keyboard is the one titled $1, framed, and stands with its
# frame in the work area; where it stands goes to $where.
inside() {
  where=
  id=$(xdotool getwindowfocus 2>/dev/null || true)
  [ -n "$id" ] && e2e_titled "$id" "$1" && e2e_framed "$id" || return 1
  where=$(e2e_framed_rect "$id")
  set -- $where
  [ "$1" -ge "$free_left" ] && [ "$2" -ge "$free_top" ] &&
    [ $(($1 + $3)) -le "$free_right" ] && [ $(($2 + $4)) -le "$free_bottom" ]
}

# Checks the map titled $1, just brought up. The program may move it in as it sees the
# frame the window manager put round it: it is waited for.
seen=0
check() {
  for _ in $(seq 1 100); do
    if inside "$1"; then
      seen=$((seen + 1))
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "\"$1\" stands at ${where:-no place} (x y width height), not in the work area, $area"
}

# A key that brings up the map titled $2, which is then checked.
to() {
  e2e_key "$1"
  check "$2"
}

# A click on the bold label of a country (window content height, x, y) that opens its
# map, titled $4.
through() {
  e2e_click "$(xdotool getwindowfocus)" "$1" "$2" "$3"
  check "$4"
}

check Geomirra
to space "World - Physical"
# The physical continents, over their arrows.
to ctrl+1 "North America"
to space "North America - Physical"
to Right "Europe - Physical"
to Right "Middle East - Physical"
to Right "Asia - Physical"
to Down "Oceania - Physical"
to Left "Africa - Physical"
to Left "South America - Physical"
to space "South America"
through 688 330 227 Brazil
to ctrl+2 "Central America"
to ctrl+3 Caribbean
to ctrl+5 Europe
to ctrl+6 Africa
to ctrl+7 "The Middle East"
to ctrl+8 Asia
through 663 594 324 Japan
to ctrl+0 "The Solar System"
to ctrl+9 Oceania
# The provinces, over their arrows.
to Down Australia
to Up Italy
to Left Spain
to Up France
to Up Germany
to Up Norway
to Left Canada
to Down USA
to Left China
to Left Switzerland
[ "$seen" -eq 31 ] || e2e_fail "$seen maps seen, not 31"

# Malta's click area, at the foot of Europe, shows its flag in the flags window.
europe=$(e2e_bring ctrl+5 Europe)
e2e_key ctrl+f
e2e_window Flags >/dev/null
e2e_click "$europe" 675 495 659
e2e_until "Malta's flag shows" e2e_shown Malta
e2e_quit
