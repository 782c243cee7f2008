#!/bin/sh
# A map left in one language and shown again after the user has switched away and back
# (the switches made on another map, this one hidden) shows what it showed at first,
# pixel for pixel: the names that read alike in both languages ("Iran", "Montenegro") are
# not drawn over themselves, which would set them in bold as the links are. Under
# openbox, as on a desktop.
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Window > Preferences... from the keyboard: the menu bar's fourth menu in every
# language, its third item.
preferences() {
  e2e_key alt Right Right Right Down Down Down Return
  e2e_focused_window Preferences
}

# The language's button on the Preferences window's Language page.
pick() {
  case $1 in
    English) e2e_click_window "$2" 42 64 ;;
    French) e2e_click_window "$2" 42 127 ;;
    Chinese) e2e_click_window "$2" 382 127 ;;
  esac
}

# Shows map ($1 its key, $2 its title in English), switches to language $3 there, shows
# map $4 ($5 its title in that language), switches back to English there and shows the
# first map again: the same as its first showing.
round_trip() {
  e2e_settled_shot "$(e2e_bring "ctrl+$1" "$2")" "$1-first"
  pick "$3" "$(preferences)"
  e2e_bring "ctrl+$4" "$5" >/dev/null
  pick English "$(preferences)"
  e2e_settled_shot "$(e2e_bring "ctrl+$1" "$2")" "$1-again"
  e2e_same "$1-first" "$1-again" ||
    e2e_fail "$2 shown again after a switch to $3 and back differs from its first showing"
}

round_trip 7 "The Middle East" French 5 Europe
round_trip 5 Europe Chinese 7 "中东（行政）"
e2e_quit
