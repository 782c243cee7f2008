#!/bin/sh
# On a scaled screen (QT_SCALE_FACTOR 2 and 1.5, as a desktop's 200% and 150% or an
# Xft.dpi of 192 and 144 give) a pixel of the map covers more than one of the screen's.
# A click on any screen pixel of a place as drawn, its thinnest sliver included, picks
# that place, and a click on the border drawn beside it does not: checked with the
# flags window's title on Europe, on a sliver of Finland a few screen pixels wide.
set -eu
. "$(dirname "$0")/lib.sh"
E2E_SERVER="-screen 0 2560x1600x24 -noreset"
export QT_SCALE_FACTOR=2
e2e_begin "$@"

sea="#A8CFE9"
border="#626262"

# The runs of one colour along a screen row of the last screenshot, from x to x + w:
# "start end colour" a line.
runs() {
  convert "$out/$shot.png" -crop "${3}x1+$1+$2" +repage txt:- |
    awk -v x0="$1" 'NR > 1 {
      split($1, at, ","); x = at[1] + x0; c = $3
      if (c != colour) { if (NR > 2) print start, x - 1, colour; start = x; colour = c }
    } END { print start, x, colour }'
}

# The flags window's title after a click at a screen point.
title_after_click() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
  e2e_title "$flags"
}

# A sliver of a place a few screen pixels wide between two border pixels, in a row that
# also crosses the place and another one broadly (no label's letters, then): sets $y,
# $first and $last (its screen pixels) and $elsewhere (a point well inside the other).
find_sliver() {
  eval "$(xdotool getwindowgeometry --shell "$europe")"
  # The east of Finland and the Russian border, clear of names.
  from=$((X + WIDTH * 70 / 100))
  wide=$((WIDTH * 15 / 100))
  for y in $(seq $((Y + HEIGHT * 13 / 100)) $((Y + HEIGHT * 19 / 100))); do
    found=$(runs "$from" "$y" "$wide" | awk -v sea="$sea" -v border="$border" '
      { start[NR] = $1; end[NR] = $2; colour[NR] = $3; n = NR
        if ($3 != sea && $3 != border && $2 - $1 >= 9) broad[$3] = int(($1 + $2) / 2) }
      END {
        for (i = 2; i < n; ++i) {
          c = colour[i]
          if (colour[i - 1] != border || colour[i + 1] != border || end[i] - start[i] > 4) continue
          if (!(c in broad)) continue
          for (o in broad) if (o != c) { print start[i], end[i], broad[o]; exit }
        }
      }')
    if [ -n "$found" ]; then
      set -- $found
      first=$1 last=$2 elsewhere=$3
      return 0
    fi
  done
  return 1
}

check_scale() {
  europe=$(e2e_bring ctrl+5 Europe)
  e2e_key ctrl+f
  flags=$(e2e_window Flags)
  sleep 0.5
  shot=europe-at-$QT_SCALE_FACTOR
  e2e_shot root "$shot"
  find_sliver || e2e_fail "no sliver of a place found at scale $QT_SCALE_FACTOR"
  other=$(title_after_click "$elsewhere" "$y")
  place=$(title_after_click "$first" "$y")
  [ "$place" != "$other" ] && [ "$place" != Flags ] ||
    e2e_fail "scale $QT_SCALE_FACTOR: the sliver at $first,$y names no place of its own"
  for x in $(seq "$first" "$last"); do
    title_after_click "$elsewhere" "$y" >/dev/null
    got=$(title_after_click "$x" "$y")
    [ "$got" = "$place" ] ||
      e2e_fail "scale $QT_SCALE_FACTOR: a click on $place at $x,$y picked \"$got\""
  done
  for x in $((first - 1)) $((last + 1)); do
    title_after_click "$elsewhere" "$y" >/dev/null
    got=$(title_after_click "$x" "$y")
    [ "$got" = "$other" ] ||
      e2e_fail "scale $QT_SCALE_FACTOR: a click on the border at $x,$y picked \"$got\""
  done
}

check_scale
e2e_quit
export QT_SCALE_FACTOR=1.5
e2e_start
check_scale
e2e_quit
