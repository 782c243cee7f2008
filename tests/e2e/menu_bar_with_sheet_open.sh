#!/bin/sh
# Under a window manager, with the test sheet open over Europe, the map window's menu bar
# still answers the mouse: Window > Preferences... opens Preferences. Back closes it, the
# sheet has the keyboard again and Escape puts it away.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
europe=$(e2e_bring ctrl+5 Europe)
sheet=$(e2e_bring ctrl+t Test)
# The Window menu's title in the menu bar, then its third item.
e2e_click_window "$europe" 150 10
e2e_shot root window-menu
e2e_click_window "$europe" 190 78
e2e_focused_window Preferences >/dev/null
e2e_key ctrl+w
e2e_until "Back closes Preferences" e2e_not_shown Preferences
e2e_until "the sheet has the keyboard again" e2e_has_focus "$sheet"
e2e_key Escape
e2e_until "Escape puts the sheet away" e2e_not_shown Test
e2e_focused_window Europe >/dev/null
e2e_quit
