#!/bin/sh
# Start-up loads neither the sound server's client nor the speech daemon's: their modules
# come in when first needed, and with them their libraries. The first map switch plays a
# sound, so it loads the sound module; with no sound server to play to (as here) the
# program says so once on stderr and goes on.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_loaded() { grep -q "/$1" "/proc/$pid/maps"; }
for library in geoframework-sound geoframework-speech libpulse libspeechd libsndfile \
  libQt6Multimedia libQt6Network; do
  if e2e_loaded $library; then e2e_fail "$library is loaded at start-up"; fi
done
e2e_bring ctrl+6 Africa >/dev/null
e2e_until "the first sound loads the sound module" e2e_loaded geoframework-sound
e2e_bring ctrl+5 Europe >/dev/null
e2e_bring ctrl+6 Africa >/dev/null
if e2e_loaded geoframework-speech; then e2e_fail "speech is loaded with nothing spoken"; fi
told=$(grep -c "sound server" "$out/stderr.txt" || true)
[ "$told" -le 1 ] || e2e_fail "the missing sound server is told $told times"
e2e_quit
