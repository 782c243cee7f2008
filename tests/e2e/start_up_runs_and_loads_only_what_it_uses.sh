#!/bin/sh
# Start-up runs no other program and loads no image plugin. Without a session bus (no
# address set, none in the runtime folder) libdbus would look for dbus-launch in every
# PATH folder, for the menu bar and for the accessibility bridge, and both would wait for
# it; and Qt, left to guess a picture's format, loads every image plugin it has. The first
# photograph (the physical world, a JPEG) loads the one plugin that reads it.
set -eu
. "$(dirname "$0")/lib.sh"
runtime=$(mktemp -d)
E2E_WRAPPER="env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR=$runtime strace -f -e trace=execve -o $2/trace"
e2e_begin "$@"
program=$(head -n1 "$out/trace" | cut -d' ' -f1)
plugins() { grep -o '/imageformats/[^/]*\.so' "/proc/$program/maps" | sort -u | tr '\n' ' '; }
[ -z "$(plugins)" ] || e2e_fail "image plugins loaded at start-up: $(plugins)"
e2e_bring ctrl+shift+p "World - Physical" >/dev/null
[ "$(plugins)" = "/imageformats/libqjpeg.so " ] || e2e_fail "the first photograph loads $(plugins)"
e2e_quit
rm -rf "$runtime"
runs=$(grep -c 'execve(' "$out/trace")
[ "$runs" -eq 1 ] || e2e_fail "programs run besides the atlas: $(grep 'execve(' "$out/trace" | sed -n '2,$p' | cut -c1-100)"
