#!/bin/sh
# A logout (SIGHUP, then SIGTERM) or a Ctrl+C in the terminal (SIGINT) quits as the
# Quit command does: what was changed since the start is in the preferences file and
# the program ends with exit code 0. Each start turns Speak Question over (Ctrl+Shift+S),
# a setting that is saved at quit only, then opens Europe: keys are handled in order,
# so once Europe shows, the change is made.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
speech=0
for signal in TERM INT HUP; do
  [ "$signal" = TERM ] || e2e_start
  e2e_key ctrl+shift+s ctrl+5
  e2e_window Europe >/dev/null
  speech=$((1 - speech))
  kill -$signal $pid
  e2e_ends "the program went on after SIG$signal"
  [ $code -eq 0 ] || e2e_fail "SIG$signal ended the program with exit code $code"
  [ "$(e2e_setting 6)" = $speech ] || e2e_fail "after SIG$signal Speak Question reads $(e2e_setting 6), not $speech"
  [ "$(wc -l <"$config/Geomirra Preferences")" -eq 88 ] || e2e_fail "after SIG$signal the file is not whole"
done
