#!/bin/sh
# The floating windows come forward with their keys with no window manager: the program
# alone stacks its windows, and raises them again over each map that comes to the front.
set -eu
E2E_WM=none exec sh -eu "$(dirname "$0")/floating_windows_come_forward_with_their_keys.sh" "$@"
