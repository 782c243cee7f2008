#!/bin/sh
# Asia with the flags window wanted: a click on Mongolia shows its flag in the floating
# flags window, which must leave the keyboard with the map: Right then opens North
# America.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
asia=$(e2e_bring ctrl+8 Asia)
e2e_key ctrl+f
flags=$(e2e_window Flags)
e2e_click "$asia" 663 172 276
e2e_until "the flags window shows the flag of Mongolia" e2e_titled "$flags" Mongolia
e2e_shot root flag-shown
e2e_key Right
e2e_window "North America" >/dev/null
e2e_until "Asia is put away" e2e_not_shown Asia
e2e_quit
