#!/bin/sh
# Under a file-size limit of 0 bytes (ulimit -f 0) with the error output going to a file,
# the program starts and quits with exit code 0: without $XDG_RUNTIME_DIR Qt warns at
# once, and the limit's signal ended the program at that first write. The save at quit
# is refused by the limit, which the program tells, and leaves the preferences file as
# it was.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() {
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n85\n' >"$1/Geomirra Preferences"
  cp "$1/Geomirra Preferences" "$1.before"
  printf 'ulimit -f 0\nunset XDG_RUNTIME_DIR\nexec "$@"\n' >"$1.limited"
  E2E_WRAPPER="sh $1.limited"
}
e2e_begin "$@"
trap 'kill $pid 2>/dev/null || true; rm -rf "$config" "$config.before" "$config.limited"' EXIT
e2e_key ctrl+shift+s ctrl+q
e2e_until "the program tells that it could not save" e2e_has_not_focus "$world"
e2e_shot root not-saved
e2e_key Return
e2e_ends_cleanly "the program did not quit once told"
cmp -s "$config/Geomirra Preferences" "$config.before" || e2e_fail "the preferences file changed"
