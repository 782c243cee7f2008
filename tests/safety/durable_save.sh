#!/bin/sh
# Quits the real program under strace on a folder that holds a preferences file, and
# checks that the new file's data reaches the disk (fsync of its descriptor) before the
# rename puts it in place of the old one, and that the folder is synced after the
# rename: a power cut must find the old file or the new one, never a name pointing at
# nothing.
set -eu
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup() {
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n42\n' >"$1/Geomirra Preferences"
}
E2E_WRAPPER="strace -f -o $2/trace -e trace=openat,fsync,fdatasync,close,rename,renameat,renameat2"
e2e_begin "$@"
e2e_quit
trace=$out/trace

# The temporary file beside the preferences file, and the descriptor it was opened on.
open=$(grep -n 'openat(.*Geomirra Preferences\.[A-Za-z0-9]\{6\}".*O_CREAT.*= [0-9]' "$trace" | tail -n1)
[ -n "$open" ] || { echo "no new preferences file was written"; exit 1; }
openLine=${open%%:*}
fd=$(echo "$open" | sed 's/.*= \([0-9]*\)$/\1/')
temporary=$(echo "$open" | sed 's/.*openat([^"]*"\([^"]*\)".*/\1/')
syncLine=$(awk -v from="$openLine" -v fd="$fd" 'NR > from && ($0 ~ "fsync\\(" fd "[ )]" || $0 ~ "fdatasync\\(" fd "[ )]") { print NR; exit }' "$trace")
closeLine=$(awk -v from="$openLine" -v fd="$fd" 'NR > from && $0 ~ " close\\(" fd "[ )]" { print NR; exit }' "$trace")
renameLine=$(grep -n "rename.*\"$temporary\"" "$trace" | head -n1 | cut -d: -f1)
echo "temporary $temporary on descriptor $fd: opened at line $openLine, synced at ${syncLine:-never}, closed at ${closeLine:-never}, renamed at ${renameLine:-never}"
[ -n "$renameLine" ] || { echo "the new file was never put in place"; exit 1; }
[ -n "$syncLine" ] && [ "$syncLine" -lt "$renameLine" ] || { echo "renamed before its data was synced"; exit 1; }
[ -n "$closeLine" ] && [ "$syncLine" -lt "$closeLine" ] || { echo "synced after its descriptor was closed"; exit 1; }
# The rename lives in the folder: the folder is synced after it, or a power cut can
# bring back the old name.
folder=$(awk -v from="$renameLine" -v dir="$config" 'NR > from && index($0, "openat(AT_FDCWD, \"" dir "\"") && /O_DIRECTORY/ { sub(/.*= /, ""); print NR ":" $0; exit }' "$trace")
[ -n "$folder" ] || { echo "the folder was not opened after the rename"; exit 1; }
awk -v from="${folder%%:*}" -v fd="${folder#*:}" 'NR > from && $0 ~ "fsync\\(" fd "[ )]" { found = 1; exit } END { exit !found }' "$trace" ||
  { echo "the folder was not synced after the rename"; exit 1; }

# The old file held one score record; the new one holds all 29, the old score kept.
[ "$(wc -l <"$config/Geomirra Preferences")" -eq 88 ] || { echo "the new file is not in place"; exit 1; }
[ "$(sed -n 2p "$config/Geomirra Preferences")" = 42 ] || { echo "the old score was lost"; exit 1; }
echo "synced before the rename, the folder synced after it"
