#!/bin/sh
# The floating windows come forward with their keys under IceWM, which takes a plain raise
# of a window without the keyboard for a call for the user's attention.
set -eu
E2E_WM=icewm exec sh -eu "$(dirname "$0")/floating_windows_come_forward_with_their_keys.sh" "$@"
