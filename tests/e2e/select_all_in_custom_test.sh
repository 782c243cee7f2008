#!/bin/sh
# Custom Test on Asia: a click on a place selects its row; Ctrl+A then selects every row
# of the place list (Edit > Select All has no handler and must not take the key).
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+8 Asia >/dev/null
custom=$(e2e_bring ctrl+shift+c "Custom Test")
xdotool mousemove 0 0
# The place list's rows, right of the category list; the first row is Russia.
rows="152 66 260 238"
e2e_settled_shot "$custom" before-click
e2e_click_window "$custom" 180 72
e2e_until "the click selects a row" e2e_shot_differing "$custom" before-click one-row
e2e_settled_shot "$custom" one-row
selected=$(e2e_pixel one-row 300 72)
one=$(e2e_share one-row $rows "$selected")
e2e_lt "$one" 0.2 || e2e_fail "one click selected more than one row ($one)"
every_row_selected() {
  e2e_shot "$custom" every-row
  e2e_gt "$(e2e_share every-row $rows "$selected")" 0.8
}
e2e_key ctrl+a
e2e_until "Ctrl+A selects every row" every_row_selected
e2e_quit
