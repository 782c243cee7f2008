#!/bin/sh
# The quick arrows of quick_arrows.sh under a window manager, which hands the keyboard
# from map to map in its own time.
E2E_WM=openbox
. "$(dirname "$0")/quick_arrows.sh"
