#!/bin/sh
# Quits the real program under strace on a folder that holds a preferences file, and
# checks that the new file's data reaches the disk (fsync of its descriptor) before the
# rename puts it in place of the old one, and that the folder is synced after the
# rename: a power cut must find the old file or the new one, never a name pointing at
# nothing.
set -eu
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n42\n' >"$work/config/Geomirra Preferences"
xvfb-run -a -s "-screen 0 1440x900x24" sh -eu -c '
  binary=$1; work=$2
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config strace -f -o "$work/trace" \
    -e trace=openat,fsync,fdatasync,close,rename,renameat,renameat2 "$binary" &
  pid=$!
  window=""
  for i in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name "^Geomirra\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no Geomirra window appeared"; kill $pid; exit 1; }
  sleep 1
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" 200 200 click 1 2>/dev/null || true
  xdotool key ctrl+q
  for i in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then echo "the program did not quit"; kill $pid; exit 1; fi
  wait $pid
' sh "$binary" "$work"

# The temporary file beside the preferences file, and the descriptor it was opened on.
open=$(grep -n 'openat(.*Geomirra Preferences\.[A-Za-z0-9]\{6\}".*O_CREAT.*= [0-9]' "$work/trace" | tail -n1)
[ -n "$open" ] || { echo "no new preferences file was written"; exit 1; }
openLine=${open%%:*}
fd=$(echo "$open" | sed 's/.*= \([0-9]*\)$/\1/')
temporary=$(echo "$open" | sed 's/.*openat([^"]*"\([^"]*\)".*/\1/')
syncLine=$(awk -v from="$openLine" -v fd="$fd" 'NR > from && ($0 ~ "fsync\\(" fd "[ )]" || $0 ~ "fdatasync\\(" fd "[ )]") { print NR; exit }' "$work/trace")
closeLine=$(awk -v from="$openLine" -v fd="$fd" 'NR > from && $0 ~ " close\\(" fd "[ )]" { print NR; exit }' "$work/trace")
renameLine=$(grep -n "rename.*\"$temporary\"" "$work/trace" | head -n1 | cut -d: -f1)
echo "temporary $temporary on descriptor $fd: opened at line $openLine, synced at ${syncLine:-never}, closed at ${closeLine:-never}, renamed at ${renameLine:-never}"
[ -n "$renameLine" ] || { echo "the new file was never put in place"; exit 1; }
[ -n "$syncLine" ] && [ "$syncLine" -lt "$renameLine" ] || { echo "renamed before its data was synced"; exit 1; }
[ -n "$closeLine" ] && [ "$syncLine" -lt "$closeLine" ] || { echo "synced after its descriptor was closed"; exit 1; }
# The rename lives in the folder: the folder is synced after it, or a power cut can
# bring back the old name.
folder=$(awk -v from="$renameLine" -v dir="$work/config" 'NR > from && index($0, "openat(AT_FDCWD, \"" dir "\"") && /O_DIRECTORY/ { sub(/.*= /, ""); print NR ":" $0; exit }' "$work/trace")
[ -n "$folder" ] || { echo "the folder was not opened after the rename"; exit 1; }
awk -v from="${folder%%:*}" -v fd="${folder#*:}" 'NR > from && $0 ~ "fsync\\(" fd "[ )]" { found = 1; exit } END { exit !found }' "$work/trace" ||
  { echo "the folder was not synced after the rename"; exit 1; }

# The old file held one score record; the new one holds all 29, the old score kept.
[ "$(wc -l <"$work/config/Geomirra Preferences")" -eq 88 ] || { echo "the new file is not in place"; exit 1; }
[ "$(sed -n 2p "$work/config/Geomirra Preferences")" = 42 ] || { echo "the old score was lost"; exit 1; }
echo "synced before the rename, the folder synced after it"
