#!/bin/sh
# The floating windows come forward with their keys under openbox.
set -eu
E2E_WM=openbox exec sh -eu "$(dirname "$0")/floating_windows_come_forward_with_their_keys.sh" "$@"
