#!/bin/sh
# Quits the real program under strace on a folder that holds a preferences file, and
# checks that the new file's data reaches the disk (fsync of its descriptor) before the
# rename puts it in place of the old one, and that the folder is synced after the
# rename: a power cut must find the old file or the new one, never a name pointing at
# nothing. Then the same where the preferences file is a link into another folder (a
# dotfiles folder): the file it points to is replaced, in its own folder, and the link
# stays.
set -eu
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup() {
  printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n42\n' >"$1/Geomirra Preferences"
}
strace="strace -f -e trace=openat,fsync,fdatasync,close,rename,renameat,renameat2 -o"
E2E_WRAPPER="$strace $2/trace"
e2e_begin "$@"
e2e_quit

# Checks the trace $1 for a durable save of the file $3 in the folder $2.
durable() {
  trace=$1
  folder=$2
  name=$3
  # The temporary file beside the file, and the descriptor it was opened on.
  open=$(grep -n "openat(.*\"$folder/\\.$name\\.unfinished-[A-Za-z0-9]\\{6\\}\".*O_CREAT.*= [0-9]" "$trace" | tail -n1)
  [ -n "$open" ] || { echo "no new file was written in $folder"; exit 1; }
  openLine=${open%%:*}
  fd=$(echo "$open" | sed 's/.*= \([0-9]*\)$/\1/')
  temporary=$(echo "$open" | sed 's/.*openat([^"]*"\([^"]*\)".*/\1/')
  syncLine=$(awk -v from="$openLine" -v fd="$fd" 'NR > from && ($0 ~ "fsync\\(" fd "[ )]" || $0 ~ "fdatasync\\(" fd "[ )]") { print NR; exit }' "$trace")
  closeLine=$(awk -v from="$openLine" -v fd="$fd" 'NR > from && $0 ~ " close\\(" fd "[ )]" { print NR; exit }' "$trace")
  rename=$(grep -n "rename.*\"$temporary\", .*\"$folder/$name\"" "$trace" | head -n1)
  renameLine=${rename%%:*}
  echo "temporary $temporary on descriptor $fd: opened at line $openLine, synced at ${syncLine:-never}, closed at ${closeLine:-never}, renamed at ${renameLine:-never}"
  [ -n "$renameLine" ] || { echo "the new file was never put in place of $folder/$name"; exit 1; }
  [ -n "$syncLine" ] && [ "$syncLine" -lt "$renameLine" ] || { echo "renamed before its data was synced"; exit 1; }
  [ -n "$closeLine" ] && [ "$syncLine" -lt "$closeLine" ] || { echo "synced after its descriptor was closed"; exit 1; }
  # The rename lives in the folder: the folder is synced after it, or a power cut can
  # bring back the old name.
  opened=$(awk -v from="$renameLine" -v dir="$folder" 'NR > from && index($0, "openat(AT_FDCWD, \"" dir "\"") && /O_DIRECTORY/ { sub(/.*= /, ""); print NR ":" $0; exit }' "$trace")
  [ -n "$opened" ] || { echo "the folder was not opened after the rename"; exit 1; }
  awk -v from="${opened%%:*}" -v fd="${opened#*:}" 'NR > from && $0 ~ "fsync\\(" fd "[ )]" { found = 1; exit } END { exit !found }' "$trace" ||
    { echo "the folder was not synced after the rename"; exit 1; }
}

durable "$out/trace" "$config" "Geomirra Preferences"
# The old file held one score record; the new one holds all 29, the old score kept.
[ "$(wc -l <"$config/Geomirra Preferences")" -eq 88 ] || { echo "the new file is not in place"; exit 1; }
[ "$(sed -n 2p "$config/Geomirra Preferences")" = 42 ] || { echo "the old score was lost"; exit 1; }

# The preferences file as a link into a dotfiles folder, by a relative path.
mkdir "$config/dotfiles"
mv "$config/Geomirra Preferences" "$config/dotfiles/geomirra"
ln -s "dotfiles/geomirra" "$config/Geomirra Preferences"
E2E_WRAPPER="$strace $out/trace-link"
e2e_start
e2e_quit
durable "$out/trace-link" "$config/dotfiles" "geomirra"
[ "$(readlink "$config/Geomirra Preferences")" = dotfiles/geomirra ] || { echo "the link was replaced"; exit 1; }
[ "$(wc -l <"$config/dotfiles/geomirra")" -eq 88 ] || { echo "the file the link points to is not whole"; exit 1; }
[ "$(ls -A "$config")" = "$(printf 'Geomirra Preferences\ndotfiles')" ] || { echo "the folder holds $(ls -A "$config")"; exit 1; }
echo "synced before the rename, the folder synced after it; through the link, in the dotfiles folder"
