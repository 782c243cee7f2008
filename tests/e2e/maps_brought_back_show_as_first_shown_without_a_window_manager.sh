#!/bin/sh
# The same as maps_brought_back_show_as_first_shown, with no window manager: the program
# draws a window shown again before the server reports it on screen, and the server may
# map it before or after that drawing reaches it.
set -eu
E2E_WM=none
. "$(dirname "$0")/maps_brought_back_show_as_first_shown.sh"
