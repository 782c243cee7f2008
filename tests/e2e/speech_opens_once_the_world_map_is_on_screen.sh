#!/bin/sh
# With speech on in the saved settings, speech opens as soon as the world map is on
# screen, before anything is clicked: speech-dispatcher takes seconds to open (it lists
# thousands of voices first), and opened at the first text it made the first name heard
# that long after its click. The daemon here is a stand-in on a socket of the scenario's
# own that takes 3 s to list its voices and writes down the texts it is given; it ends by
# itself after a minute.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() {
  printf '3.3.1,,,,1,1,1,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n' >"$1/Geomirra Preferences"
  python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(4)
s.settimeout(60)
client = s.accept()[0]
client.settimeout(60)
open(sys.argv[2], "w").close()
pending, text = b"", None
while True:
    data = client.recv(4096)
    if not data:
        break
    pending += data
    while b"\r\n" in pending:
        line, pending = pending.split(b"\r\n", 1)
        if text is not None:
            if line != b".":
                text.append(line.decode())
                continue
            with open(sys.argv[3], "a") as said:
                said.write("\n".join(text) + "\n")
            text = None
            client.sendall(b"225-1\r\n225 OK MESSAGE QUEUED\r\n")
        elif line.upper() == b"SPEAK":
            text = []
            client.sendall(b"230 OK RECEIVING DATA\r\n")
        elif line.upper().startswith(b"LIST SYNTHESIS_VOICES"):
            time.sleep(3)
            client.sendall(b"249-English (Great Britain)\ten-GB\tnone\r\n249 OK VOICE LIST SENT\r\n")
        else:
            client.sendall(b"200 OK\r\n")
' "$1/speechd.sock" "$1/connected" "$1/said" &
  daemon=$!
  e2e_until "the speech daemon listens" test -S "$1/speechd.sock"
  export SPEECHD_ADDRESS="unix_socket:$1/speechd.sock"
}
e2e_begin "$@"
trap 'kill $pid $daemon 2>/dev/null || true; rm -rf "$config"' EXIT
e2e_until "speech opened with nothing clicked" test -e "$config/connected"
sleep 3.5
# A test on Europe: its first question is spoken, whichever place comes first ("Where are
# the Netherlands?" as well as "Where is Malta?").
e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+shift+t
e2e_until "the question is spoken" test -s "$config/said"
grep -Eq '^Where (is|are) .+[?]$' "$config/said" ||
  e2e_fail "what was spoken is not the question: $(cat "$config/said")"
e2e_quit
