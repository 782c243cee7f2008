#!/bin/sh
# The test sheet answers the number keys: "2" ticks Cities and "1" Countries again; an
# arrow opens More Options, where "8" toggles Full World Test on and off again.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_key ctrl+5
e2e_window Europe >/dev/null
e2e_key ctrl+t
sheet=$(e2e_window Test)
xdotool mousemove 0 0
e2e_shot "$sheet" countries
e2e_key 2
e2e_shot "$sheet" cities
! e2e_same countries cities || e2e_fail "\"2\" changed nothing on the sheet"
e2e_key 1
e2e_shot "$sheet" countries-again
e2e_same countries countries-again || e2e_fail "\"1\" did not tick Countries again"
small=$(e2e_height "$sheet")
e2e_key Down
e2e_until "an arrow opens More Options" e2e_not_height "$sheet" "$small"
sleep 0.5
e2e_shot "$sheet" options
e2e_key 8
e2e_shot "$sheet" full-world
! e2e_same options full-world || e2e_fail "\"8\" changed nothing on the sheet"
e2e_key 8
e2e_shot "$sheet" options-again
e2e_same options options-again || e2e_fail "a second \"8\" did not untick Full World Test"
e2e_key Escape
e2e_until "Escape puts the sheet away" e2e_not_shown Test
e2e_quit
