#!/bin/sh
# xdg-open stays while the browser it started runs in the foreground (as it does for a
# browser that was not running yet). Quitting the program then ends it cleanly: exit
# code 0, the preferences saved, and no word that the help could not be opened. (The
# opener's end, as the program went, used to be told after the application was gone:
# a message box with no application aborted the program.)
set -eu
. "$(dirname "$0")/lib.sh"
standIn=$2/bin
mkdir -p "$standIn"
printf '#!/bin/sh\necho $$ >"%s/opener.pid"\nexec sleep 600\n' "$2" >"$standIn/xdg-open"
chmod +x "$standIn/xdg-open"
rm -f "$2/opener.pid"
E2E_WRAPPER="env PATH=$standIn:$PATH"
e2e_begin "$@"
trap 'kill $pid $(cat "$out/opener.pid" 2>/dev/null) 2>/dev/null || true; rm -rf "$config"' EXIT
# Speak Question turned over: a setting saved at quit only.
e2e_key ctrl+shift+s ctrl+question
e2e_until "the opener runs" test -s "$out/opener.pid"
e2e_shown Geomirra || e2e_fail "the world map went away"
[ "$(xdotool search --onlyvisible --name '^Geomirra$' | wc -l)" -eq 1 ] ||
  e2e_fail "a message came while the opener runs"
e2e_quit
[ "$(e2e_setting 6)" = 1 ] || e2e_fail "the change was not saved at quit"
if grep -q "QApplication" "$out/stderr.txt"; then e2e_fail "a window was made after the application ended"; fi
