#!/bin/sh
# The flags window's tour of the maps under IceWM, which reads a window's owner only
# while that owner is not yet on screen: the flag stays above each map the user goes to.
set -eu
E2E_WM=icewm exec sh -eu "$(dirname "$0")/flags_window_stays_above_maps.sh" "$@"
