#!/bin/sh
# Under a window manager, the program starts with its world map alone on screen: the
# test sheet, made and put away at once as the world map opens, is not left standing
# over it. GNOME's manager (E2E_WM=mutter) took up the sheet's request to go on screen
# after the sheet had been put away, and an empty "Test" frame stood over the world map
# for good.
set -eu
E2E_WM=${E2E_WM:-mutter}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
# Longer than a window put away waits for the keyboard to move on; on a busy machine it
# may go later, and is waited for.
sleep 3
alone() { [ "$(e2e_stacking)" = Geomirra ]; }
alone || e2e_until "the windows on screen at start are: $(e2e_stacking | tr '\n' ',')" alone
e2e_shot root start
e2e_quit
