#!/bin/sh
# Under a window manager, a flags test started with the flags window not yet open shows
# its question (the flag) in a window that stands whole on the screen, title bar
# included, where the window manager put it: taking away its close box for the test
# does not throw it into the corner with its title bar above the screen.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
sheet=$(e2e_bring ctrl+t Test)
# The sheet's Flags button (its layout's place), then Go.
e2e_click_window "$sheet" 120 27
e2e_key Return
# The title asks "Where is?" (a pattern to xdotool, hence the backslash).
flags=$(e2e_window "Where is\\?")
# The frame's top edge: the content's top less the title bar the window manager added.
frame_top() {
  top=$(e2e_rect "$1" | cut -d' ' -f2)
  bar=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
  echo $((top - ${bar:-0}))
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }
e2e_until "the window manager frames the flags window" framed "$flags"
# Where it settles: the same place on two looks a tenth of a second apart.
settled() {
  first=$(e2e_rect "$1")
  sleep 0.1
  [ "$(e2e_rect "$1")" = "$first" ]
}
e2e_until "the flags window settles" settled "$flags"
e2e_shot root flag-asked
[ "$(frame_top "$flags")" -ge 0 ] || e2e_fail "the flags window's title bar is above the screen"
e2e_quit
