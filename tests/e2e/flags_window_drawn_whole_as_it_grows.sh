#!/bin/sh
# Under a window manager, the flags window grows from Austria's flag (216 pixels wide) to
# Ireland's (288): the flag is drawn whole, its orange stripe reaching the window's right
# edge, with nothing left of the narrower flag or of the screen behind.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
europe=$(e2e_bring ctrl+5 Europe)
e2e_key ctrl+f
flags=$(e2e_window Flags)
# Austria and Ireland on the map, by their place in the whole window.
e2e_click_window "$europe" 490 499
e2e_until "the flags window shows the flag of Austria" e2e_titled "$flags" Austria
e2e_click_window "$europe" 170 375
e2e_until "the flags window shows the flag of Ireland" e2e_titled "$flags" Ireland
width() { xwininfo -id "$flags" | awk '/^ *Width/ { print $NF }'; }
wide() { [ "$(width)" = 288 ]; }
e2e_until "the flags window takes the width of Ireland's flag" wide
e2e_settled_shot "$flags" ireland
# The orange third, from 192 to 288, down the whole height.
orange=$(e2e_share ireland 196 4 88 136 "srgb(255,136,62)")
e2e_gt "$orange" 0.99 || e2e_fail "the orange third of Ireland's flag shows in $orange of its place"
e2e_quit
