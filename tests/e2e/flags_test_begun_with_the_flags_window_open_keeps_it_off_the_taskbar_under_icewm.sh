#!/bin/sh
# Under IceWM, a flags test begun while the Flags window is open (South America, the
# sheet's "3", Return) leaves that window off the taskbar: it skips the taskbar throughout
# and never calls for the user's attention, which IceWM shows as a taskbar entry. Raised
# outright over the sheet, which had the keyboard, it called for attention, and its entry
# stayed for the whole test.
set -eu
E2E_WM=icewm
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+4 "South America" >/dev/null
e2e_key ctrl+f
flags=$(e2e_window Flags)
e2e_spy_states "$flags"
e2e_bring ctrl+t Test >/dev/null
e2e_key 3 Return
e2e_until "the test asks its first question" e2e_titled "$flags" "Where is?"
e2e_focused_window "South America" >/dev/null
# The window manager handles what it is sent in turn: once it has moved the window, it has
# handled all that the program sent as the test began.
e2e_move "$flags" 600 400
e2e_stay_off_the_taskbar "the flags window calls for attention in the test" "$flags"
e2e_quit
