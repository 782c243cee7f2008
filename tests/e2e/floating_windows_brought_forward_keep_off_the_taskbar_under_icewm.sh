#!/bin/sh
# Under IceWM, the floating windows (Flags, the colour hint, Best Scores) stay off the
# taskbar as they are brought forward: each, asked for again with its key while the others
# cover it, comes above them, the map keeping the keyboard, and all three stay above the
# map the menu brings up next; none ever calls for the user's attention, which IceWM shows
# as a taskbar entry. Raised outright while the map had the keyboard, each one that stood
# under another called for attention, and kept its entry until the program ended.
set -eu
E2E_WM=icewm
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+f ctrl+shift+h ctrl+b
flags=$(e2e_window Flags)
hint=$(e2e_window Hint)
scores=$(e2e_window "Best Scores")
# Over one another in the middle of the screen, Best Scores on top.
e2e_move "$flags" 600 380
e2e_move "$hint" 640 420
e2e_move "$scores" 560 340
for id in "$flags" "$hint" "$scores"; do e2e_spy_states "$id"; done

on_top() { e2e_above "$1" "$2" && e2e_above "$1" "$3"; }
e2e_key ctrl+f
e2e_until "Ctrl+F brings Flags above the others" on_top Flags Hint "Best Scores"
e2e_key ctrl+shift+h
e2e_until "Ctrl+Shift+H brings the hint above the others" on_top Hint Flags "Best Scores"
e2e_key ctrl+b
e2e_until "Ctrl+B brings Best Scores above the others" on_top "Best Scores" Flags Hint
e2e_focused_window Europe >/dev/null
e2e_bring ctrl+7 "The Middle East" >/dev/null
for title in Flags Hint "Best Scores"; do
  e2e_until "$title stands above the Middle East" e2e_above "$title" "The Middle East"
done
# The window manager handles what it is sent in turn: once it has moved a window, it has
# handled all that the program sent before.
e2e_move "$flags" 620 400
e2e_stay_off_the_taskbar "a floating window calls for attention" "$flags" "$hint" "$scores"
e2e_quit
