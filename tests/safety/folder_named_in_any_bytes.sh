#!/bin/sh
# The real program on a configuration folder whose name is not UTF-8 text (bytes of a
# Latin-1 locale), named by $XDG_CONFIG_HOME, then by $HOME: it reads the preferences
# file there, saves a change and the best scores back into it, keeps the save dialog's
# QtProject.conf beside it, and makes no other folder (Qt's text form of such a name,
# with replacement characters, is another folder).
set -eu
. "$(dirname "$0")/../e2e/lib.sh"
E2E_WM=openbox
latin1=$(printf 'Jos\351-\377\376')
replacement=$(printf '\357\277\275')
# Europe's countries score 77, line 14 of the file.
lay_out() {
  mkdir -p "$1"
  {
    printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n'
    for m in $(seq 0 28); do
      if [ "$m" = 4 ]; then printf '77\n0\n0\n'; else printf '0\n0\n0\n'; fi
    done
  } >"$1/Geomirra Preferences"
}
# The folder's name has no space: the wrapper is split at spaces.
e2e_setup() {
  lay_out "$1/config/cfg-$latin1"
  E2E_WRAPPER="env XDG_CONFIG_HOME=$1/config/cfg-$latin1"
}

# Speak Question on, and the scores exported through the save dialog, which then keeps
# the folder it was in; then quit.
use_and_quit() {
  rm -f "$out/scores"
  e2e_key ctrl+shift+s
  e2e_bring ctrl+shift+e "Save As" >/dev/null
  xdotool key ctrl+a
  xdotool type --delay 20 "$out/scores"
  xdotool key Return
  e2e_until "the save dialog is put away" e2e_not_shown "Save As"
  e2e_quit
}

# The folder $1, inside $2, holds the file read and saved, and the dialog's memory;
# $2 holds nothing else, and nothing anywhere bears a replacement character.
check() {
  prefs="$1/Geomirra Preferences"
  [ "$(sed -n 14p "$prefs")" = 77 ] || e2e_fail "the best score of $1 was not read: $(sed -n 14p "$prefs")"
  [ "$(head -n 1 "$prefs" | cut -d, -f7)" = 1 ] || e2e_fail "the change was not saved in $1"
  [ -s "$1/QtProject.conf" ] || e2e_fail "the save dialog kept no QtProject.conf beside the preferences"
  [ "$(ls -A "$1")" = "$(printf 'Geomirra Preferences\nQtProject.conf')" ] ||
    e2e_fail "the folder holds $(ls -A "$1")"
  [ "$(ls -A "$2")" = "$3" ] || e2e_fail "$2 holds $(ls -Ab "$2")"
  [ -z "$(find "$config" -name "*$replacement*")" ] ||
    e2e_fail "another folder was made: $(find "$config" -name "*$replacement*")"
  [ -s "$out/scores" ] || e2e_fail "the scores were not exported"
}

e2e_begin "$@"
use_and_quit
check "$config/config/cfg-$latin1" "$config/config" "cfg-$latin1"

# $HOME so named, without $XDG_CONFIG_HOME: ~/.config.
lay_out "$config/homes/$latin1/.config"
E2E_WRAPPER="env -u XDG_CONFIG_HOME HOME=$config/homes/$latin1"
e2e_start
use_and_quit
check "$config/homes/$latin1/.config" "$config/homes" "$latin1"
echo "read and saved in the folder named in bytes, by \$XDG_CONFIG_HOME and by \$HOME"
