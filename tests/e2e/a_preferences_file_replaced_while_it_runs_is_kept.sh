#!/bin/sh
# While the program runs, its preferences file is replaced by one it does not know: a
# sync or a pull of a dotfiles repository brings merge-conflict markers around two
# versions, a comment goes on top, or the file grows past 1 MiB. Quitting by Ctrl+Q or by
# SIGTERM keeps that file byte for byte and tells that nothing was saved: in a message on
# screen for Ctrl+Q, on the error output with exit code 1 for the kill. The quit wrote
# this run's file over it, without a word and with exit code 0, and the other version's
# best scores were gone. Each start turns Speak Question over, a change that only the
# save at quit would keep.
set -eu
. "$(dirname "$0")/lib.sh"
settings='3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,'
# A file of the current layout whose countries scores are all $1.
scores() {
  printf '%s\n' "$settings"
  for _ in $(seq 0 28); do printf '%s\n0\n0\n' "$1"; done
}
e2e_setup() { scores 40 >"$1/Geomirra Preferences"; }
e2e_begin "$@"
trap 'kill $pid 2>/dev/null || true; rm -rf "$config" "$config.incoming" "$config.replaced"' EXIT
file="$config/Geomirra Preferences"
damaged="Your settings and best scores could not be saved to “$file”: the file is damaged, or it is not a Geomirra preferences file, and is left as it is."
tooLarge="Your settings and best scores could not be saved to “$file”: File too large."

# Puts the replacement named $1 in place of the file as a sync or git does, by a rename,
# and keeps a copy of it to compare.
replace() {
  case $1 in
    conflict) { echo '<<<<<<< HEAD'; scores 40; echo '======='; scores 95; echo '>>>>>>> desktop'; } ;;
    comment) { echo '# synced from the desktop'; scores 95; } ;;
    large) { scores 95; head -c 1100000 /dev/zero | tr '\0' x; echo; } ;;
  esac >"$config.incoming"
  cp "$config.incoming" "$config.replaced"
  mv "$config.incoming" "$file"
}

first=1
for kind in conflict comment large; do
  told=$damaged
  [ $kind != large ] || told=$tooLarge
  for quit in ctrl+q TERM; do
    : >"$out/stderr.txt"
    if [ $first = 1 ]; then first=0; else scores 40 >"$file"; e2e_start; fi
    e2e_key ctrl+shift+s
    replace $kind
    if [ $quit = ctrl+q ]; then
      e2e_key ctrl+q
      e2e_until "$kind, Ctrl+Q: no message" e2e_has_not_focus "$world"
      [ "$(xdotool search --onlyvisible --name '^Geomirra$' | wc -l)" -eq 2 ] ||
        e2e_fail "$kind, Ctrl+Q: no message beside the world map"
      e2e_shot root "$kind-ctrl-q"
      e2e_key Return
      e2e_ends "$kind, Ctrl+Q: the program did not end once the message was answered"
      [ $code -eq 0 ] || e2e_fail "$kind, Ctrl+Q: exit code $code"
      ! grep -qF "could not be saved" "$out/stderr.txt" || e2e_fail "$kind, Ctrl+Q: told the error output"
    else
      kill -TERM $pid
      e2e_ends "$kind, SIGTERM: the program did not end"
      [ $code -eq 1 ] || e2e_fail "$kind, SIGTERM: exit code $code"
      grep -qxF "$told" "$out/stderr.txt" || e2e_fail "$kind, SIGTERM: the error output does not say why nothing was saved"
    fi
    cmp -s "$file" "$config.replaced" || e2e_fail "$kind, $quit: the replaced file was written over"
    echo "$kind, $quit: kept, told, exit code $code"
  done
done
