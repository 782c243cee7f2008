#!/bin/sh
# Starts the program under a virtual X server, waits for its "Geomirra" window, keeps
# a screenshot and quits with Ctrl+Q; the program must end with exit code 0.
set -eu
binary=$1
out=$2
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
exec xvfb-run -a -s "-screen 0 1440x900x24" sh -eu -c '
  binary=$1; out=$2; config=$3
  # A real X window, whatever platform the other tests run on.
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" &
  pid=$!
  window=""
  for i in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name "^Geomirra\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "no Geomirra window appeared"; kill $pid; exit 1
  fi
  sleep 1
  import -window root "$out/start.png" || true
  # No window manager runs here: give the window the focus, then type into it.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" 200 200 click 1 2>/dev/null || true
  xdotool key ctrl+q
  for i in $(seq 1 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    echo "the program did not quit on Ctrl+Q"; kill $pid; exit 1
  fi
  wait $pid
  code=$?
  echo "exit code $code"
  [ $code -eq 0 ]
' sh "$binary" "$out" "$config"
