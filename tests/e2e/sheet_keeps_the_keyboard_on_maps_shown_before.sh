#!/bin/sh
# Under a window manager, the test sheet carried along by a map switch keeps the keyboard
# also when the next map was shown before (its window comes back rather than being made):
# the map's own request for the keyboard, granted once its window is back on screen, must
# not take it from the sheet, whether the sheet had the keyboard or Custom Test, open
# beside it, had it. Each round opens the sheet over one map, switches to one already
# seen, and Escape must put the sheet away.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Every map of the rounds shown once first, with no sheet.
for map in 5:Europe 6:Africa 8:Asia "7:The Middle East" "1:North America" "2:Central America" \
  "4:South America"; do
  e2e_bring "ctrl+${map%%:*}" "${map#*:}" >/dev/null
done

# Whether the window $1 keeps the keyboard for a second: the requests for it, answered
# late on a busy machine, may move it away and back again first.
held_a_second() {
  for _ in $(seq 1 10); do
    e2e_has_focus "$1" || return 1
    sleep 0.1
  done
}

# From the map Ctrl+$1 ($4) to the map Ctrl+$2 ($3) with the sheet open, and Custom Test
# too when $6 is "custom".
round() {
  e2e_bring "ctrl+$1" "$4" >/dev/null
  sheet=$(e2e_bring ctrl+t Test)
  if [ "${6:-}" = custom ]; then e2e_bring ctrl+shift+c "Custom Test" >/dev/null; fi
  xdotool key "ctrl+$2"
  e2e_until "\"$3\" is shown" e2e_shown "$3"
  e2e_until "the sheet stands over $3" e2e_above Test "$3"
  e2e_until "the sheet lost the keyboard to $3 (round $5)" held_a_second "$sheet"
  e2e_key Escape
  e2e_until "Escape puts the sheet away over $3" e2e_not_shown Test
  e2e_focused_window "$3" >/dev/null
}
for n in 1 2; do
  round 5 6 Africa Europe "$n"
  round 8 7 "The Middle East" Asia "$n"
  round 1 2 "Central America" "North America" "$n"
  round 5 4 "South America" Europe "$n" custom
  round 8 6 Africa Asia "$n" custom
done
e2e_quit
