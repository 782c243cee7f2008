#!/bin/sh
# Arrow keys tapped one after another walk the neighbour table: a tap whose release
# reached no window while its map was being put away must not count as still held.
# Asia, Down to Oceania, Up back to Asia, Down, Down to Australia, Up to Italy.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+8 Asia >/dev/null
e2e_bring Down Oceania >/dev/null
e2e_bring Up Asia >/dev/null
e2e_until "Oceania is put away" e2e_not_shown Oceania
e2e_bring Down Oceania >/dev/null
e2e_bring Down Australia >/dev/null
e2e_bring Up Italy >/dev/null
e2e_until "Australia is put away" e2e_not_shown Australia
e2e_quit
