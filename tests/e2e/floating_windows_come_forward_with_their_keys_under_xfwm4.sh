#!/bin/sh
# The floating windows come forward with their keys under xfwm4, which takes no request to
# restack a window (_NET_RESTACK_WINDOW).
set -eu
E2E_WM=xfwm4 exec sh -eu "$(dirname "$0")/floating_windows_come_forward_with_their_keys.sh" "$@"
