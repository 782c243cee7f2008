#!/bin/sh
# Without a window manager nothing hands the keyboard on when a window closes: the map
# takes it back itself after Preferences, About, Custom Test, a message box, the save
# dialog and the end-of-test dialog, so the next shortcut (Ctrl+digit) switches maps.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# The map $1 has the keyboard again after $2, and Ctrl+$3 opens the map titled $4.
back_on() {
  e2e_until "the map has the keyboard again after $2" e2e_has_focus "$1"
  e2e_key "ctrl+$3"
  map=$(e2e_focused_window "$4")
}
# Window > the item at $2 pixels from the window's top.
window_menu() {
  e2e_click_window "$1" 150 10
  e2e_click_window "$1" 190 "$2"
}

map=$(e2e_bring ctrl+5 Europe)
window_menu "$map" 78
e2e_focused_window Preferences >/dev/null
e2e_key ctrl+w
back_on "$map" Preferences 2 "Central America"

window_menu "$map" 32
e2e_until "About opens" e2e_has_not_focus "$map"
e2e_key ctrl+w
back_on "$map" About 3 Caribbean

e2e_bring ctrl+shift+c "Custom Test" >/dev/null
e2e_key ctrl+w
back_on "$map" "Custom Test" 4 "South America"

# Skip Question with no test running says so in a message box.
e2e_key ctrl+s
e2e_until "the message box opens" e2e_has_not_focus "$map"
e2e_key Return
back_on "$map" "the message box" 5 Europe

e2e_bring ctrl+e "Export Map..." >/dev/null
e2e_key Escape
back_on "$map" "the save dialog" 0 "The Solar System"

e2e_skip_to_the_end "$map"
e2e_shot root end-of-test
e2e_key Return
back_on "$map" "the end-of-test dialog" 7 "The Middle East"
e2e_quit
