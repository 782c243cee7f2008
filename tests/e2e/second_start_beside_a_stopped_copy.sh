#!/bin/sh
# A second start while the running copy is stopped (kill -STOP, or hung) runs as a copy
# of its own after a short wait, with a line on its error output: it never ends without
# a word. Both copies save without undoing each other: the change made in the second
# and the best score are both in the file after the first one goes on and quits.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() {
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n85\n' >"$1/Geomirra Preferences"
}
e2e_begin "$@"
first=$pid
kill -STOP $first
trap 'kill -CONT $first 2>/dev/null || true; kill $first ${second:-} 2>/dev/null || true; rm -rf "$config"' EXIT

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" 2>"$out/second-stderr.txt" &
second=$!
own_window() {
  kill -0 $second 2>/dev/null || e2e_fail "the second copy ended beside the stopped one"
  secondWorld=$(xdotool search --all --onlyvisible --pid $second --name '^Geomirra$' 2>/dev/null | head -n1)
  [ -n "$secondWorld" ]
}
e2e_until "the second copy shows its world map" own_window
e2e_until "the second copy's world map has the keyboard" e2e_has_focus "$secondWorld"
e2e_shot root beside-a-stopped-copy
grep -q "running already but does not answer" "$out/second-stderr.txt" ||
  e2e_fail "the second copy did not say why it runs beside the first"

# Speak Question turned over in the second copy, which quits.
e2e_key ctrl+shift+s ctrl+q
e2e_ends "the second copy did not quit on Ctrl+Q" $second
[ $code -eq 0 ] || e2e_fail "the second copy ended with exit code $code"
[ "$(e2e_setting 6)" = 1 ] || e2e_fail "the second copy's change was not saved"

# The first copy goes on and quits: its save keeps the second copy's change.
kill -CONT $first
xdotool windowfocus "$world"
e2e_until "the first copy has the keyboard" e2e_has_focus "$world"
e2e_quit
[ "$(e2e_setting 6)" = 1 ] || e2e_fail "the first copy's save undid the second copy's change"
[ "$(sed -n 2p "$config/Geomirra Preferences")" = 85 ] || e2e_fail "the best score was lost"
