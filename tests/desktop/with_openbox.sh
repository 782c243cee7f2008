#!/bin/sh
# Runs a command on the current X display with openbox managing its windows (its default
# settings, whatever the machine's user set), and ends openbox afterwards.
set -eu
config=$(mktemp -d)
XDG_CONFIG_HOME=$config openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$config"' EXIT
# Up to a minute for openbox to come up on a busy machine: the tests skip where none runs.
for _ in $(seq 1 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then break; fi
  sleep 0.1
done
"$@"
