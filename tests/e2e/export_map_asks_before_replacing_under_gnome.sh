#!/bin/sh
# Under GNOME, Qt takes GTK's platform theme, and with it GTK's own save dialog, which
# adds no suffix: offered "Europe", it saved the map as "Europe.png" over the user's
# picture of that name without asking, the question coming before the suffix was added.
# The save dialog must ask there as it does on any other desktop.
set -eu
. "$(dirname "$0")/lib.sh"
E2E_WM=openbox
e2e_begin_gnome() {
  pictures=$2/pictures
  rm -rf "$pictures"
  mkdir -p "$pictures"
  # The home folder is the pictures folder, so that the dialog opens on it; GTK's
  # settings stay in memory, with no session bus to keep them.
  E2E_WRAPPER="env HOME=$pictures XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=memory"
  e2e_begin "$@"
}
e2e_begin_gnome "$@"
pictures=$out/pictures
echo "a picture of my own" >"$pictures/Europe.png"
cp "$pictures/Europe.png" "$out/own.png"

e2e_bring ctrl+5 Europe >/dev/null
dialogs() { xdotool search --onlyvisible --name '^Export Map\.\.\.$' 2>/dev/null | wc -l; }
asked() { [ "$(dialogs)" -eq 2 ]; }
# Counted again at every try: the dialogs go in the program's time.
open_dialogs() { [ "$(dialogs)" -eq "$1" ]; }
replaced() { ! cmp -s "$pictures/Europe.png" "$out/own.png"; }
# The name the dialog offers, saved as it stands.
e2e_bring ctrl+e "Export Map..." >/dev/null
e2e_shot root offered
xdotool key Return
for _ in $(seq 1 50); do
  if asked; then break; fi
  if replaced; then e2e_fail "Europe.png was replaced without a question"; fi
  sleep 0.1
done
asked || e2e_fail "the dialog does not ask before it replaces Europe.png"
e2e_shot root asked
e2e_key n
e2e_until "the question is put away" open_dialogs 1
e2e_key Escape
e2e_until "the save dialog is put away" open_dialogs 0
cmp -s "$pictures/Europe.png" "$out/own.png" || e2e_fail "Europe.png was replaced after No"
e2e_quit
