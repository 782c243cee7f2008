#!/bin/sh
# A countries test on Asia with the flags window wanted: each question shows the asked
# place's flag, titled with its name, in the floating flags window. Space, typed while
# that window is in front, skips to the next question.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+8 Asia >/dev/null
e2e_key ctrl+f
flags=$(e2e_window Flags)
e2e_key ctrl+shift+t
e2e_until "the test asks a place" e2e_not_titled "$flags" Flags
asked=$(e2e_title "$flags")
e2e_shot root asked
e2e_key space
e2e_until "Space skips \"$asked\"" e2e_not_titled "$flags" "$asked"
e2e_quit
