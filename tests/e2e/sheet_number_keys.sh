#!/bin/sh
# The test sheet answers the number keys: "2" ticks Cities and "1" Countries again; an
# arrow opens More Options, where "8" toggles Full World Test on and off again. A
# scenario for another keyboard layout sets the keysyms its main row types there
# ($one, $two, $eight) and the layout (e2e_setup) before it includes this one.
set -eu
. "$(dirname "$0")/lib.sh"
one=${one:-1}
two=${two:-2}
eight=${eight:-8}
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+t
sheet=$(e2e_window Test)
xdotool mousemove 0 0
e2e_settled_shot "$sheet" countries
e2e_key "$two"
e2e_until "\"$two\" (the 2 key) changes the sheet" e2e_shot_differing "$sheet" countries cities
e2e_key "$one"
e2e_until "\"$one\" (the 1 key) ticks Countries again" \
  e2e_shot_matching "$sheet" countries countries-again
small=$(e2e_height "$sheet")
e2e_key Down
e2e_until "an arrow opens More Options" e2e_not_height "$sheet" "$small"
e2e_settled_shot "$sheet" options
e2e_key "$eight"
e2e_until "\"$eight\" (the 8 key) changes the sheet" \
  e2e_shot_differing "$sheet" options full-world
e2e_key "$eight"
e2e_until "a second \"$eight\" unticks Full World Test" \
  e2e_shot_matching "$sheet" options options-again
e2e_key Escape
e2e_until "Escape puts the sheet away" e2e_not_shown Test
e2e_quit
