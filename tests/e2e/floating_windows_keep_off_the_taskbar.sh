#!/bin/sh
# Under a window manager the floating windows (Flags, the colour hint, Best Scores) are
# the program's utility windows, and the test sheet a dialog of its map, none with a
# taskbar entry of its own, also when opened again; the sheet asks for no minimise and no
# maximise button.
set -eu
E2E_WM=${E2E_WM:-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# The window manager's hints of the window titled $1, as xprop writes them.
hints() { xprop -id "$(e2e_window "$1")" "$2"; }
# The window titled $1 is of the kind $2 (UTILITY, DIALOG) and off the taskbar.
off_the_taskbar() {
  hints "$1" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_$2" &&
    hints "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR
}
floating_windows() {
  for title in Flags Hint "Best Scores"; do
    e2e_until "$title is a utility window off the taskbar" off_the_taskbar "$title" UTILITY
  done
}
the_sheet() { e2e_until "the sheet is a dialog off the taskbar" off_the_taskbar Test DIALOG; }

e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+f ctrl+shift+h ctrl+b
floating_windows
e2e_bring ctrl+t Test >/dev/null
the_sheet
# Motif's hints: flags, functions, decorations. Asked for, the functions and the
# decorations leave out all, minimise and maximise (1, 8, 16 and 1, 32, 64).
set -- $(hints Test _MOTIF_WM_HINTS | sed 's/^.*= //; s/,/ /g')
[ $(($1 & 3)) = 3 ] || e2e_fail "the sheet does not ask for its functions and decorations"
[ $(($2 & 25)) = 0 ] || e2e_fail "the sheet asks to be minimised or maximised: functions $2"
[ $(($3 & 97)) = 0 ] || e2e_fail "the sheet asks for a minimise or maximise button: decorations $3"
e2e_settled_shot root with-the-sheet

# Closed and opened again, they stay off the taskbar.
e2e_key Escape
e2e_focused_window Europe >/dev/null
e2e_key ctrl+w
e2e_until "Best Scores closes" e2e_not_shown "Best Scores"
e2e_key ctrl+b
floating_windows
e2e_bring ctrl+t Test >/dev/null
the_sheet
e2e_quit
