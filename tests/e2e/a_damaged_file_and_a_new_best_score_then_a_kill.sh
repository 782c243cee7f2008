#!/bin/sh
# The preferences file is damaged (a blank line after line 10): the start tells so in a
# message, and the run leaves the file as it is. A quick test of North America then
# gives a new best score, which cannot be saved there, and a kill (SIGTERM) ends the
# program: it ends with exit code 1 and says on its error output why the score was not
# saved, though the start told of the file on screen; the file stays byte for byte. It
# ended with 0 and said nothing. A run that changed nothing ends with 0, silent.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin_own_server "$@"
spy=
trap 'kill $pid $server $spy 2>/dev/null || true; rm -rf "$config"' EXIT
file="$config/Geomirra Preferences"
{
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n'
  for _ in $(seq 2 10); do echo 0; done
  echo
  for _ in $(seq 11 88); do echo 0; done
} >"$file"
cp "$file" "$config/as-laid-out"
told="Your settings and best scores could not be saved to “$file”: the file is damaged, or it is not a Geomirra preferences file, and is left as it is."
north_content=595  # North America's picture under the menu bar and the toolbar

# Starts the program, answers the start's message about the damaged file with Return,
# and waits until the world map has the keyboard.
start() {
  : >"$out/stderr.txt"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" 2>>"$out/stderr.txt" &
  pid=$!
  e2e_answer_the_start "the damaged file"
  e2e_world_has_the_keyboard
}

kept() {
  cmp -s "$file" "$config/as-laid-out" || e2e_fail "$1: the damaged file was written over"
}

# A run that changes nothing: nothing to tell at the kill.
start
kill -TERM $pid
e2e_ends "the program went on after SIGTERM"
[ $code -eq 0 ] || e2e_fail "a run that changed nothing ended with exit code $code"
! grep -qF "could not be saved" "$out/stderr.txt" || e2e_fail "a run that changed nothing told the error output"
kept "a run that changed nothing"

# A run with a new best score. The Flags window's title names the place asked.
start
north=$(e2e_bring ctrl+1 "North America")
e2e_key ctrl+f
flags=$(e2e_window Flags)
xdotool windowmove "$flags" 0 0
e2e_spy_title "$flags"
# Quick tests, their questions skipped with Space but for the places whose land lies at
# a known point, which are clicked, until a test has had one of them.
right=0
tests=0
while [ $right = 0 ]; do
  tests=$((tests + 1))
  [ $tests -le 30 ] || e2e_fail "in 30 quick tests of North America none asked a place clicked here"
  # Outside a test View > Flags titles the window "Flags".
  [ $tests = 1 ] || xdotool key ctrl+f
  e2e_until_title "the Flags window is titled Flags" is Flags
  xdotool key ctrl+shift+t
  e2e_until_title "North America asks its first question" is_not Flags "$north"
  while e2e_has_focus "$north"; do
    asked=$title
    case $asked in
      "United States of America") at="370 375" ;;
      Canada) at="402 297" ;;
      Greenland) at="992 160" ;;
      *) at= ;;
    esac
    if [ -n "$at" ]; then
      # shellcheck disable=SC2086
      set -- $at
      xdotool mousemove --window "$north" "$1" $(($(e2e_height "$north") - north_content + $2)) click 1
      right=$((right + 1))
    else
      xdotool key space
    fi
    e2e_until_title "the next question follows $asked" is_not "$asked" "$north"
  done
  e2e_shot root "end-of-test-$tests"
  xdotool key Return
  e2e_until "the end-of-test dialog goes" e2e_has_focus "$north"
done
echo "a new best score after $tests quick tests, $right answered right"
kill -TERM $pid
e2e_ends "the program went on after SIGTERM"
echo "SIGTERM: exit code $code"
[ $code -eq 1 ] || e2e_fail "the kill after a new best score ended with exit code $code"
grep -qxF "$told" "$out/stderr.txt" || e2e_fail "the error output does not say why the best score was not saved"
kept "the kill after a new best score"
