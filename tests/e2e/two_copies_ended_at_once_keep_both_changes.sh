#!/bin/sh
# Two copies on one configuration folder (the second started beside a first that did
# not answer), each with a change not yet saved, ended by one signal to both, as a
# logout ends them: both changes are in the file, and the best score, every time. The
# first turns Speak Question on, the second turns "Reveal answer after" off on the test
# sheet and starts a test; both are saved at quit only. Their saves, at the same moment,
# take turns: neither puts its file over what the other has just saved.
set -eu
. "$(dirname "$0")/lib.sh"
lay_out() {
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n85\n' >"$1/Geomirra Preferences"
}
e2e_setup() { lay_out "$1"; }
# The visible window titled $2 of the copy $1, if any.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n1; }
shows() { [ -n "$(window_of "$1" "$2")" ]; }
shows_not() { ! shows "$1" "$2"; }
e2e_begin "$@"
trap 'kill -CONT ${first:-} 2>/dev/null || true; kill ${first:-} ${second:-} 2>/dev/null || true; rm -rf "$config"' EXIT

for round in 1 2 3 4 5; do
  if [ $round != 1 ]; then
    lay_out "$config"
    e2e_start
  fi
  first=$pid
  firstWorld=$world
  kill -STOP $first
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" 2>>"$out/stderr.txt" &
  second=$!
  beside() {
    kill -0 $second 2>/dev/null || e2e_fail "round $round: the second copy ended beside the stopped one"
    shows $second Geomirra
  }
  e2e_until "round $round: the second copy shows its world map" beside
  kill -CONT $first
  e2e_until "round $round: the second copy has the keyboard" e2e_has_focus "$(window_of $second Geomirra)"

  # The second: Europe, the test sheet, "5" unticks Reveal answer after, Return is Go.
  e2e_key ctrl+5
  e2e_until "round $round: the second copy shows Europe" shows $second Europe
  e2e_until "round $round: Europe has the keyboard" e2e_has_focus "$(window_of $second Europe)"
  e2e_key ctrl+t
  e2e_until "round $round: the test sheet opens" shows $second Test
  e2e_until "round $round: the sheet has the keyboard" e2e_has_focus "$(window_of $second Test)"
  e2e_key 5 Return
  e2e_until "round $round: Go starts the test" shows_not $second Test

  # The first: Speak Question, then Europe; keys are handled in order, so once Europe
  # shows, the change is made.
  xdotool windowfocus "$firstWorld"
  e2e_until "round $round: the first copy has the keyboard" e2e_has_focus "$firstWorld"
  e2e_key ctrl+shift+s ctrl+5
  e2e_until "round $round: the first copy shows Europe" shows $first Europe

  kill -TERM $first $second
  e2e_ends "round $round: the first copy went on after SIGTERM" $first
  [ $code -eq 0 ] || e2e_fail "round $round: the first copy ended with exit code $code"
  e2e_ends "round $round: the second copy went on after SIGTERM" $second
  [ $code -eq 0 ] || e2e_fail "round $round: the second copy ended with exit code $code"
  [ "$(e2e_setting 6)" = 1 ] || e2e_fail "round $round: the first copy's Speak Question was lost"
  [ "$(e2e_setting 17)" = 0 ] || e2e_fail "round $round: the second copy's Reveal answer after was lost"
  [ "$(sed -n 2p "$config/Geomirra Preferences")" = 85 ] || e2e_fail "round $round: the best score was lost"
  # (The sound client keeps a folder of its own there.)
  [ "$(ls -A "$config" | grep Geomirra)" = "Geomirra Preferences" ] ||
    e2e_fail "round $round: the folder holds $(ls -A "$config")"
  echo "round $round: both changes kept"
done
