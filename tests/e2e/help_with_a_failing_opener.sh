#!/bin/sh
# xdg-open is there but finds no program for the help document: it says so in its exit
# status (3, "no method available"). The program tells the user as it does when there
# is no opener at all, in a message box over its window.
set -eu
. "$(dirname "$0")/lib.sh"
standIn=$2/bin
mkdir -p "$standIn"
printf '#!/bin/sh\necho "xdg-open: no method available for opening $1" >&2\nexit 3\n' >"$standIn/xdg-open"
chmod +x "$standIn/xdg-open"
E2E_WRAPPER="env PATH=$standIn:$PATH"
e2e_begin "$@"
# Counted again at every try: the message box comes and goes in the program's time.
shown() { [ "$(xdotool search --onlyvisible --name '^Geomirra$' | wc -l)" -eq "$1" ]; }
e2e_key ctrl+question
e2e_until "a message box shows" shown 2
e2e_shot root told
e2e_key Return
e2e_until "the message box is put away" shown 1
xdotool windowfocus "$world"
e2e_until "the world map has the keyboard" e2e_has_focus "$world"
e2e_quit
