#!/bin/sh
# Under a window manager, the flags window showing Mongolia's flag stays above whichever
# map is current and stays in sight: through a menu command (Europe), an arrow key (the
# Middle East), a link label (Asia) and Back (the world map). It never takes the
# keyboard: each map has it in turn.
set -eu
E2E_WM=${E2E_WM:-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
asia=$(e2e_bring ctrl+8 Asia)
e2e_key ctrl+f
flags=$(e2e_window Flags)
e2e_click "$asia" 663 172 276
e2e_until "the flags window shows the flag of Mongolia" e2e_titled "$flags" Mongolia
# In the middle of the screen, where every map of this tour lies.
e2e_move "$flags" 620 420
rect=$(e2e_rect "$flags")
e2e_settled_shot root flag-shown

flag_in_sight() { e2e_shot root "$1" && e2e_same_in flag-shown "$1" $rect; }
flags_above() {
  e2e_focused_window "$1" >/dev/null
  e2e_until "the flags window stands above \"$1\"" e2e_above Mongolia "$1"
  e2e_until "the flag is in sight over \"$1\"" flag_in_sight "$2"
}

e2e_key ctrl+5
flags_above Europe over-europe
e2e_key Right
flags_above "The Middle East" over-mideast
mideast=$(e2e_window "The Middle East")
# The link label to Asia, right of Iran.
e2e_click "$mideast" 689 698 426
flags_above Asia over-asia
e2e_key ctrl+w
flags_above Geomirra over-world
e2e_quit
