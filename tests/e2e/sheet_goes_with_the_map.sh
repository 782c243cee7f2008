#!/bin/sh
# Under a window manager, the test sheet open over Europe goes with the user to Africa
# (Ctrl+6): it stands over Africa, relabelled, with the keyboard, and nothing of ours is
# left under Africa. Put away, it leaves every map free: Africa and Europe take their
# keys. Asked for twice on the world map it waits once: Escape puts it away, and the
# world map shows it once more, as it always does there, for a second Escape.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
sheet=$(e2e_bring ctrl+t Test)
e2e_key ctrl+6
e2e_window Africa >/dev/null
e2e_until "the sheet stands over Africa" e2e_above Test Africa
e2e_until "nothing of ours is left under Africa" e2e_bottom Africa
e2e_until "the sheet keeps the keyboard" e2e_has_focus "$sheet"
e2e_shot root sheet-over-africa
e2e_key Escape
e2e_until "Escape puts the sheet away" e2e_not_shown Test
e2e_focused_window Africa >/dev/null
e2e_bring Left Caribbean >/dev/null
e2e_bring ctrl+5 Europe >/dev/null
e2e_bring Right "The Middle East" >/dev/null

e2e_bring ctrl+w Geomirra >/dev/null
e2e_key ctrl+t ctrl+t
e2e_focused_window Test >/dev/null
e2e_bring Escape Test >/dev/null
e2e_key Escape
e2e_until "two Escapes put the sheet away on the world map" e2e_not_shown Test
e2e_focused_window Geomirra >/dev/null
e2e_bring space "World - Physical" >/dev/null
e2e_quit
