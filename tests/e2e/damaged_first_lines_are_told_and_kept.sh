#!/bin/sh
# A preferences file whose first line was damaged, with other lines among its scores, is
# told at the start and kept byte for byte, however the program ends: Ctrl+Q after a run
# that changed nothing, and SIGTERM after Speak Question was turned over, which ends with
# exit code 1 and says why on the error output. Five such files: the settings line
# replaced by two lines of text, or by bytes holding a line end; the first 8 bytes
# written over, a line end among them; "xyz" over the scores with a blank line among
# them; "3.5" over the scores with a line "garbage" after them. Each was taken for an
# older version's file: no message, exit code 0, and every best score written over with 0.
# An older version's file with three number lines under it, beside that version's scores
# file, is still taken over: its scores saved in the current layout, the scores file gone.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin_own_server "$@"
trap 'kill $pid $server 2>/dev/null || true; rm -rf "$config"' EXIT
file="$config/Geomirra Preferences"
told="Your settings and best scores could not be saved to “$file”: the file is damaged, or it is not a Geomirra preferences file, and is left as it is."

# The 87 score lines of a good file, most of them above 0.
scores() { for n in $(seq 1 87); do echo $((n * 37 % 101)); done; }
settings='3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,'

# Writes damaged file number $1 and says what it is.
damaged() {
  case $1 in
    1)
      damage="the settings line replaced by two lines of text"
      { printf '# my settings\n# do not edit\n'; scores; } >"$file"
      ;;
    2)
      damage="the settings line replaced by bytes holding a line end"
      { printf '\234\341q\007\n\263\177,\322\n'; scores; } >"$file"
      ;;
    3)
      damage="the first 8 bytes written over, a line end among them"
      { printf '\376\200\324\n\243\235\373\222'; printf '%s\n' "$settings" | cut -c9-; scores; } >"$file"
      ;;
    4)
      damage="\"xyz\" over the scores, a blank line among them"
      { echo xyz; scores | sed 10G; } >"$file"
      ;;
    5)
      damage="\"3.5\" over the scores, a line \"garbage\" after them"
      { echo 3.5; scores; echo garbage; } >"$file"
      ;;
  esac
  cp "$file" "$config/as-laid-out"
}

start() {
  : >"$out/stderr.txt"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" 2>>"$out/stderr.txt" &
  pid=$!
}

# Only the world map, and no message, is up.
alone() { [ "$(xdotool search --onlyvisible --name '^Geomirra$' 2>/dev/null | wc -l)" -eq 1 ]; }

kept() {
  cmp -s "$file" "$config/as-laid-out" || e2e_fail "$damage, $1: the file was written over"
}

for n in 1 2 3 4 5; do
  damaged $n

  start
  e2e_answer_the_start "$damage"
  e2e_world_has_the_keyboard "$damage"
  xdotool key ctrl+q
  e2e_ends "$damage: the program did not quit on Ctrl+Q"
  [ $code -eq 0 ] || e2e_fail "$damage: Ctrl+Q after a run that changed nothing ended with exit code $code"
  kept "Ctrl+Q"

  start
  e2e_answer_the_start "$damage"
  e2e_world_has_the_keyboard "$damage"
  e2e_change_then_kill "$damage"
  [ $code -eq 1 ] || e2e_fail "$damage: SIGTERM after a change ended with exit code $code"
  grep -qxF "$told" "$out/stderr.txt" || e2e_fail "$damage: the error output does not say why the change was not saved"
  kept "SIGTERM after a change"
  echo "$damage: told at the start, kept, SIGTERM after a change told and ended with 1"
done

# The control: a real older file, taken over without a word.
printf '3.2\n1\n0\n2\n' >"$file"
{ for _ in $(seq 1 48); do echo 60; done; printf '2\n1\n0\n0\n'; } >"$config/Geomirra Scores"
start
e2e_world_has_the_keyboard "the older files"
sleep 1
alone || e2e_fail "the start told something of an older version's files"
xdotool key ctrl+q
e2e_ends "the older files: the program did not quit on Ctrl+Q"
[ $code -eq 0 ] || e2e_fail "the older files: Ctrl+Q ended with exit code $code"
[ ! -e "$config/Geomirra Scores" ] || e2e_fail "the older scores file was not taken over"
[ "$(sed -n 1p "$file" | cut -d, -f8)" = 2 ] || e2e_fail "the older language was not taken over: $(sed -n 1p "$file")"
[ "$(sed -n 2,49p "$file" | sort -u)" = 60 ] || e2e_fail "the older scores were not taken over"
[ "$(sed -n 50,88p "$file" | sort -u)" = 0 ] || e2e_fail "scores beyond the older ones are not 0"
echo "the older files: taken over"
