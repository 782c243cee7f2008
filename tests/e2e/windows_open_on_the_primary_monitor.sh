#!/bin/sh
# A laptop with a projector beside it, the projector the primary monitor, right of the
# laptop's screen: the maps, the test sheet and Best Scores open whole on the projector,
# title bars included, not across the gap between the two monitors.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
# One X screen that the two monitors share, as a desktop's extended display is.
E2E_SERVER="-screen 0 3200x1200x24 -noreset"
e2e_setup() {
  command -v xrandr >/dev/null || e2e_fail "xrandr (x11-xserver-utils) is not installed"
  xrandr --setmonitor LAPTOP 1280/338x1024/270+0+0 screen >/dev/null
  xrandr --setmonitor '*PROJECTOR' 1920/508x1080/286+1280+0 none >/dev/null
}
e2e_begin "$@"

on_the_projector() {
  set -- $(e2e_framed_rect "$1")
  [ "$1" -ge 1280 ] && [ $(($1 + $3)) -le 3200 ] && [ "$2" -ge 0 ] && [ $(($2 + $4)) -le 1080 ]
}
check() {
  e2e_until "the window manager frames \"$2\"" e2e_framed "$1"
  e2e_shot root "$3"
  on_the_projector "$1" ||
    e2e_fail "\"$2\" stands at $(e2e_framed_rect "$1") (x y width height), not whole on the projector"
}

check "$world" Geomirra world
europe=$(e2e_bring ctrl+5 Europe)
check "$europe" Europe europe
sheet=$(e2e_bring ctrl+t Test)
check "$sheet" Test sheet
e2e_key Escape
e2e_until "the sheet goes" e2e_not_shown Test
e2e_key ctrl+b
scores=$(e2e_window "Best Scores")
check "$scores" "Best Scores" scores
e2e_quit
