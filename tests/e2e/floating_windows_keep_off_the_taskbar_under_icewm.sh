#!/bin/sh
# The same as floating_windows_keep_off_the_taskbar under IceWM, whose taskbar showed a
# button for each floating window.
set -eu
E2E_WM=icewm exec sh -eu "$(dirname "$0")/floating_windows_keep_off_the_taskbar.sh" "$@"
