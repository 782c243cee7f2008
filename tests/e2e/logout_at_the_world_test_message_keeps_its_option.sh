#!/bin/sh
# A logout (SIGTERM, then SIGHUP) while the end-of-test message of a full world test is
# up ends the program with "Full World Test" still ticked in the preferences file: the
# message put away by the quit is no answer, and its Cancel Test, which turns the world
# test off, was taken for one. The best score of the map is saved all the same.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() {
  # Full World Test on (field 20), Europe's best countries score 7.
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,0,3,0,1,0,\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n7\n' \
    >"$1/Geomirra Preferences"
}
e2e_begin "$@"
for signal in TERM HUP; do
  [ "$signal" = TERM ] || e2e_start
  central=$(e2e_bring ctrl+2 "Central America")
  e2e_skip_to_the_end "$central"
  e2e_shot root "message-before-SIG$signal"
  kill -$signal $pid
  e2e_ends "the program went on after SIG$signal"
  [ $code -eq 0 ] || e2e_fail "SIG$signal ended the program with exit code $code"
  [ "$(e2e_setting 20)" = 1 ] || e2e_fail "after SIG$signal Full World Test reads $(e2e_setting 20)"
  [ "$(sed -n 14p "$config/Geomirra Preferences")" = 7 ] || e2e_fail "after SIG$signal Europe's best score is gone"
  [ "$(wc -l <"$config/Geomirra Preferences")" -eq 88 ] || e2e_fail "after SIG$signal the file is not whole"
done
