#!/bin/sh
# The X server goes away under the program (a logout, a closed remote session): the
# program ends by itself, without a crash, and what was changed is saved. It runs on an
# X server of its own, which the scenario kills.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin_own_server "$@"
trap 'kill $pid $server 2>/dev/null || true; rm -rf "$config"' EXIT
: >"$out/stderr.txt"
e2e_start
e2e_key ctrl+shift+s ctrl+5
e2e_window Europe >/dev/null
kill $server
e2e_ends "the program went on without its X server"
[ $code -lt 128 ] || e2e_fail "the program was ended by signal $((code - 128))"
[ "$(e2e_setting 6)" = 1 ] || e2e_fail "Speak Question was not saved"
[ "$(wc -l <"$config/Geomirra Preferences")" -eq 88 ] || e2e_fail "the file is not whole"
echo "ended with exit code $code, Speak Question saved"
