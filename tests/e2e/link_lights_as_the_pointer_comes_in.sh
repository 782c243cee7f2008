#!/bin/sh
# The pointer coming onto Asia's link to the Middle East straight from outside the window
# lights the link at once, before it moves again inside: also when it comes back to the
# very point it left the window from (which Qt reports as no move).
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
asia=$(e2e_bring ctrl+8 Asia)
xdotool mousemove 0 0
e2e_settled_shot root at-rest
# The link label's box on the screen (content below the menu bar and toolbar).
set -- $(e2e_rect "$asia")
left=$(($1 + 5))
top=$(($2 + $4 - 663 + 230))
link_lit() { e2e_shot root lit && ! e2e_same_in at-rest lit $left $top 80 41; }
link_at_rest() { e2e_shot root rest && e2e_same_in at-rest rest $left $top 80 41; }
for round in 1 2 3; do
  xdotool mousemove $((left + 40)) $((top + 20))
  e2e_until "the link lights as the pointer comes in ($round)" link_lit
  xdotool mousemove 0 0
  e2e_until "the link goes back to rest as the pointer leaves ($round)" link_at_rest
done
e2e_quit
