#!/bin/sh
# Export Scores opens its save dialog in the documents folder with the name filled in;
# where there is no documents folder it opens in the home folder, with the name still
# there, even when the program was started from a folder that has since been deleted.
# (It used to open in the working folder, and with that gone on the dialog's "Computer"
# view with an empty name, so Return saved nothing.)
set -eu
. "$(dirname "$0")/lib.sh"
E2E_WM=openbox
e2e_setup() {
  mkdir -p "$1/home" "$1/gone"
  cd "$1/gone"
  rmdir "$1/gone"
  E2E_WRAPPER="env HOME=$1/home"
}
e2e_begin "$@"
e2e_bring ctrl+shift+e "Save As" >/dev/null
e2e_shot root dialog
xdotool key Return
saved() { [ -s "$config/home/Geomirra Best Scores" ]; }
e2e_until "the scores are saved in the home folder under the name offered" saved
grep -q "^Geomirra Best Scores" "$config/home/Geomirra Best Scores" || e2e_fail "the file holds no scores"
e2e_quit
