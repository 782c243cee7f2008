#!/bin/sh
# A quit from outside (SIGTERM) says on the error output which file was not saved and
# why, where the run changed something. Three folders the program cannot save to: an
# older version's preferences file ("3.2") beside its scores file, which the user cannot
# read (the start tells so, and the run keeps the preferences file as it is, to take those
# scores over once they can be read); a home folder the user cannot write, in which the
# configuration folder cannot be made; a read-only configuration folder. A run that turns
# Speak Question over ends with exit code 1 and names the preferences file and the reason
# it is not saved: it named the scores file in the first folder, and said "No such file
# or directory" in the second. A run that changes nothing ends with 0 and says nothing:
# in the read-only folder every quit told of a failed save. The folders stay as they were.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin_own_server "$@"
trap 'kill $pid $server 2>/dev/null || true; chmod -R u+rwx "$config"; rm -rf "$config"' EXIT

# Root reads and writes through any permission, a user's program does not: as root the
# program runs without that override.
as_user=
if [ "$(id -u)" = 0 ]; then
  as_user="setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search"
fi

older=$config/older
mkdir "$older"
printf '3.2\n' >"$older/Geomirra Preferences"
for _ in $(seq 1 48); do echo 60; done >"$older/Geomirra Scores"
printf '0\n1\n0\n0\n' >>"$older/Geomirra Scores"
cp "$older/Geomirra Preferences" "$config/older-prefs"
cp "$older/Geomirra Scores" "$config/older-scores"
chmod 000 "$older/Geomirra Scores"
home=$config/home
mkdir -m 555 "$home"
readonly=$config/readonly
mkdir "$readonly"
printf '3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n' >"$readonly/Geomirra Preferences"
for _ in $(seq 1 87); do echo 50; done >>"$readonly/Geomirra Preferences"
cp "$readonly/Geomirra Preferences" "$config/readonly-prefs"
chmod 555 "$readonly"

unsaved="Your settings and best scores could not be saved to"

# Starts the program on a folder: "older", "home" or "readonly". Where the start tells of
# the folder, the message is answered with Return. Waits until the world map has the
# keyboard.
start() {
  : >"$out/stderr.txt"
  case $1 in
    home) set -- env -u XDG_CONFIG_HOME HOME="$home" ;;
    *) set -- env XDG_CONFIG_HOME="$config/$1" ;;
  esac
  # shellcheck disable=SC2086
  "$@" QT_QPA_PLATFORM=xcb $as_user "$binary" 2>>"$out/stderr.txt" &
  pid=$!
}

# The message a start on the older files shows, answered.
answer_the_start() { e2e_answer_the_start "the scores file it cannot read"; }

# The folder as it was laid out.
unchanged() {
  case $1 in
    older)
      cmp -s "$older/Geomirra Preferences" "$config/older-prefs" || e2e_fail "$2: the older preferences file was written over"
      chmod 600 "$older/Geomirra Scores"
      cmp -s "$older/Geomirra Scores" "$config/older-scores" || e2e_fail "$2: the older scores file changed"
      chmod 000 "$older/Geomirra Scores"
      [ "$(ls -A "$older" | wc -l)" -eq 2 ] || e2e_fail "$2: the older folder holds $(ls -A "$older")"
      ;;
    home) [ -z "$(ls -A "$home")" ] || e2e_fail "$2: the home folder holds $(ls -A "$home")" ;;
    readonly)
      cmp -s "$readonly/Geomirra Preferences" "$config/readonly-prefs" || e2e_fail "$2: the file was written over"
      [ "$(ls -A "$readonly" | wc -l)" -eq 1 ] || e2e_fail "$2: the folder holds $(ls -A "$readonly")"
      ;;
  esac
}

for folder in older home readonly; do
  case $folder in
    older)
      file="$older/Geomirra Preferences"
      why="the file is left as it is until the scores file of an older version, “$older/Geomirra Scores”, can be read (Permission denied)"
      ;;
    home)
      file="$home/.config/Geomirra Preferences"
      why="Permission denied"
      ;;
    readonly)
      file="$readonly/Geomirra Preferences"
      why="Permission denied"
      ;;
  esac

  # A run that changes nothing: nothing is lost, nothing is told.
  start $folder
  if [ $folder = older ]; then answer_the_start; fi
  e2e_world_has_the_keyboard $folder
  kill -TERM $pid
  e2e_ends "$folder: the program went on after SIGTERM"
  echo "$folder, nothing changed: exit code $code"
  [ $code -eq 0 ] || e2e_fail "$folder: a run that changed nothing ended with exit code $code"
  ! grep -qF "$unsaved" "$out/stderr.txt" || e2e_fail "$folder: a run that changed nothing told the error output"
  unchanged $folder "$folder, nothing changed"

  # A run that turns Speak Question over.
  start $folder
  if [ $folder = older ]; then answer_the_start; fi
  e2e_world_has_the_keyboard $folder
  e2e_change_then_kill $folder
  echo "$folder, Speak Question turned over: exit code $code"
  [ $code -eq 1 ] || e2e_fail "$folder: the kill after a change ended with exit code $code"
  grep -qxF "$unsaved “$file”: $why." "$out/stderr.txt" ||
    e2e_fail "$folder: the error output does not name “$file” and why it was not saved"
  unchanged $folder "$folder, Speak Question turned over"
done
