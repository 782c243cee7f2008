#!/bin/sh
# A second start on the same preferences folder brings the running copy forward and
# ends with exit code 0, touching nothing: two copies would each save over the other's
# best scores. The first copy goes on and saves as before.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() {
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n85\n' >"$1/Geomirra Preferences"
}
e2e_begin "$@"
first=$pid
cp "$config/Geomirra Preferences" "$out/before"
# Another program takes the keyboard, as a user would move on to something else.
xmessage -title other -geometry +600+400 "another program" &
other=$!
trap 'kill $first $other 2>/dev/null || true; rm -rf "$config"' EXIT
otherWindow=$(e2e_window other)
xdotool windowfocus "$otherWindow"
e2e_until "the other program has the keyboard" e2e_has_focus "$otherWindow"

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" 2>>"$out/stderr.txt" &
second=$!
e2e_ends "the second copy went on" $second
[ $code -eq 0 ] || e2e_fail "the second copy ended with exit code $code"
e2e_until "the first copy comes forward with the keyboard" e2e_has_focus "$world"
kill -0 $first 2>/dev/null || e2e_fail "the first copy ended"
cmp -s "$config/Geomirra Preferences" "$out/before" || e2e_fail "the second copy changed the file"
[ "$(ls -A "$config")" = "Geomirra Preferences" ] || e2e_fail "the folder holds $(ls -A "$config")"

# The first copy goes on: a change made now is what its quit saves, with the score kept.
e2e_key ctrl+shift+s
e2e_quit
[ "$(e2e_setting 6)" = 1 ] || e2e_fail "the first copy's change was not saved"
[ "$(sed -n 2p "$config/Geomirra Preferences")" = 85 ] || e2e_fail "the best score was lost"
