#!/bin/sh
# The X server goes away while the speech thread waits on a speech daemon that never
# answers (a daemon stuck on its sound output): the program still saves and ends by
# itself, and the next start on the same preferences folder comes up. It used to hang
# for good after saving, and every later start then ended at once, handing over to the
# copy that hung.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin_own_server "$@"
# A daemon that takes the connection and never says a word.
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(4)
held = []
while True:
    held.append(s.accept()[0])
    open(sys.argv[2], "w").close()
' "$config/speechd.sock" "$config/connected" &
daemon=$!
trap 'kill $pid $server $daemon 2>/dev/null || true; rm -rf "$config"' EXIT
e2e_until "the speech daemon listens" test -S "$config/speechd.sock"
export SPEECHD_ADDRESS="unix_socket:$config/speechd.sock"
: >"$out/stderr.txt"
e2e_start
# Speak Question on, then a test on Europe: its first question goes to the daemon.
e2e_key ctrl+shift+s ctrl+5
europe=$(e2e_focused_window Europe)
e2e_key ctrl+shift+t
e2e_until "the speech thread waits on the daemon" test -e "$config/connected"
kill $server
e2e_ends "the program went on without its X server"
[ $code -lt 128 ] || e2e_fail "the program was ended by signal $((code - 128))"
[ "$(e2e_setting 6)" = 1 ] || e2e_fail "Speak Question was not saved"
[ "$(wc -l <"$config/Geomirra Preferences")" -eq 88 ] || e2e_fail "the file is not whole"

# A new session on the same folder: the program starts and shows its world map.
e2e_own_server
e2e_start
e2e_quit
echo "ended with exit code $code and started again"
