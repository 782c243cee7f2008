#!/bin/sh
# A relative $XDG_CONFIG_HOME is no setting at all (the XDG rules): the program keeps its
# settings and best scores in ~/.config, as without one, and writes nothing under the
# folder it was started from, which changes from one start to the next.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_setup() {
  mkdir -p "$1/home/.config" "$1/started here"
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n85\n' >"$1/home/.config/Geomirra Preferences"
  cd "$1/started here"
  E2E_WRAPPER="env HOME=$1/home XDG_CONFIG_HOME=config"
}
e2e_begin "$@"
e2e_key ctrl+shift+s
e2e_quit
prefs="$config/home/.config/Geomirra Preferences"
[ -z "$(ls -A "$config/started here")" ] ||
  e2e_fail "the program wrote in the folder it was started from: $(find "$config/started here")"
[ "$(head -n 1 "$prefs" | cut -d, -f7)" = 1 ] || e2e_fail "the change was not saved in ~/.config"
[ "$(sed -n 2p "$prefs")" = 85 ] || e2e_fail "the best score in ~/.config was lost"
