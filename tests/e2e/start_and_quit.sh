#!/bin/sh
# Starts the program under a virtual X server, waits for its "Geomirra" window to take
# the keyboard, keeps a screenshot and quits with Ctrl+Q; the program must end with
# exit code 0.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_shot root start
e2e_quit
