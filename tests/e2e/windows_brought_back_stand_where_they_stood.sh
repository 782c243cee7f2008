#!/bin/sh
# Under a window manager, a window put away and brought back stands where it stood: the
# test sheet over Europe and Europe itself, each brought back twice. GNOME's manager
# (E2E_WM=mutter) lays a window it lets go at the place of its frame, a title bar higher
# than the window stood; a window that took that for a move by the user came back higher
# each time, until its title bar went off the top of the screen.
set -eu
E2E_WM=${E2E_WM:-mutter}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Brings a window up with a key and puts it away with another, three times; it stands at
# the same place each time.
same_place_each_time() {
  title=$1
  bring=$2
  away=$3
  first=
  for _ in 1 2 3; do
    id=$(e2e_bring "$bring" "$title")
    framed() { xprop -id "$id" _NET_FRAME_EXTENTS | grep -q =; }
    e2e_until "the window manager frames \"$title\"" framed
    rect=$(e2e_rect "$id")
    [ -n "$first" ] || first=$rect
    [ "$rect" = "$first" ] ||
      e2e_fail "\"$title\" brought back stands at $rect (x y width height), not at $first"
    e2e_key "$away"
    e2e_until "\"$title\" goes" e2e_not_shown "$title"
  done
}

e2e_bring ctrl+5 Europe >/dev/null
same_place_each_time Test ctrl+t Escape
e2e_bring ctrl+w Geomirra >/dev/null
same_place_each_time Europe ctrl+5 ctrl+w
e2e_quit
