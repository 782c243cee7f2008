#!/bin/sh
# Export Map offers the map's name without a suffix ("Europe"); the picture is saved as
# "Europe.png". When a file of that name is there already, the save dialog asks before
# it is replaced, as it does for a name typed whole: No keeps the user's file, Yes puts
# the picture in its place. (The suffix used to be added after the dialog had checked
# the bare name, and the user's file was replaced unasked.)
set -eu
. "$(dirname "$0")/lib.sh"
E2E_WM=openbox
e2e_begin "$@"
pictures=$out/pictures
rm -rf "$pictures"
mkdir -p "$pictures"
echo "a picture of my own" >"$pictures/Europe.png"
cp "$pictures/Europe.png" "$out/own.png"

europe=$(e2e_bring ctrl+5 Europe)
dialogs() { xdotool search --onlyvisible --name '^Export Map\.\.\.$' 2>/dev/null | wc -l; }
asked() { [ "$(dialogs)" -eq 2 ]; }
# Counted again at every try: the dialogs go in the program's time.
open_dialogs() { [ "$(dialogs)" -eq "$1" ]; }
saved_as_png() { [ "$(identify -format %m "$pictures/Europe.png" 2>/dev/null)" = PNG ]; }
# Types the map's name into the save dialog's name field, in the pictures folder, and
# saves: the dialog must ask before it replaces Europe.png.
save_over() {
  e2e_bring ctrl+e "Export Map..." >/dev/null
  xdotool key ctrl+a
  xdotool type --delay 20 "$pictures/Europe"
  xdotool key Return
  e2e_until "the dialog asks before it replaces Europe.png" asked
  e2e_shot root asked
}

# No: back in the save dialog, then Cancel. The user's file is as it was.
save_over
e2e_key n
e2e_until "the question is put away" open_dialogs 1
e2e_key Escape
e2e_until "the save dialog is put away" open_dialogs 0
cmp -s "$pictures/Europe.png" "$out/own.png" || e2e_fail "Europe.png was replaced after No"
[ "$(ls -A "$pictures")" = Europe.png ] || e2e_fail "the folder holds $(ls -A "$pictures")"

# Yes: the map's picture replaces it, whole.
save_over
e2e_key y
e2e_until "the save dialog is put away" open_dialogs 0
e2e_until "the picture is saved" saved_as_png
[ "$(ls -A "$pictures")" = Europe.png ] || e2e_fail "the folder holds $(ls -A "$pictures")"
width=$(identify -format %w "$pictures/Europe.png")
[ "$width" = "$(e2e_rect "$europe" | cut -d' ' -f3)" ] || e2e_fail "the picture is $width wide, not the map's width"
e2e_quit
