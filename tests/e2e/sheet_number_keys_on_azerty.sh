#!/bin/sh
# On a French (AZERTY) keyboard the main row types & é " ' ( - è _ ç à without Shift: the
# test sheet's number keys are those keys all the same. "é" (the 2 key) ticks Cities and
# "&" (the 1 key) Countries again; an arrow opens More Options, where "_" (the 8 key)
# toggles Full World Test on and off again.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() { setxkbmap -layout fr; }
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+t
sheet=$(e2e_window Test)
xdotool mousemove 0 0
e2e_settled_shot "$sheet" countries
e2e_key eacute
e2e_until "\"é\" (the 2 key) changes the sheet" e2e_shot_differing "$sheet" countries cities
e2e_key ampersand
e2e_until "\"&\" (the 1 key) ticks Countries again" \
  e2e_shot_matching "$sheet" countries countries-again
small=$(e2e_height "$sheet")
e2e_key Down
e2e_until "an arrow opens More Options" e2e_not_height "$sheet" "$small"
e2e_settled_shot "$sheet" options
e2e_key underscore
e2e_until "\"_\" (the 8 key) changes the sheet" e2e_shot_differing "$sheet" options full-world
e2e_key underscore
e2e_until "a second \"_\" unticks Full World Test" \
  e2e_shot_matching "$sheet" options options-again
e2e_key Escape
e2e_until "Escape puts the sheet away" e2e_not_shown Test
e2e_quit
