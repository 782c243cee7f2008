#!/bin/sh
# The preferences file cannot be saved (a link into a folder that is not there). A quit
# from outside, a logout's or kill's SIGTERM, a Ctrl+C's SIGINT, a closed terminal's
# SIGHUP, the session manager ending the session or the display going away, waits on no
# window: the program ends by itself at once, says on its error output why nothing was
# saved (also where the screen told it before), and ends with exit code 1, not 0. It
# showed the message and went on until OK was pressed or a second signal came, then
# ended with 0. Ctrl+Q still tells it in a message and waits for OK; a kill while that
# message is up tells it on the error output too, with exit code 1. Each start turns
# Speak Question over, a change that only the save at quit would keep.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_begin_own_server "$@"
sm=
trap 'kill $pid $server $sm 2>/dev/null || true; rm -rf "$config"' EXIT
target="$config/gone/Geomirra Preferences"
ln -s "$target" "$config/Geomirra Preferences"
unsaved="Your settings and best scores could not be saved to “$config/Geomirra Preferences”: No such file or directory."

# Nothing made: the link as it was, no folder where it leads.
untouched() {
  [ "$(readlink "$config/Geomirra Preferences")" = "$target" ] || e2e_fail "after $1 the link is $(ls -l "$config")"
  [ ! -e "$config/gone" ] || e2e_fail "after $1 the folder the link leads into was made"
}

# Asks the program to end from outside in the way $1 names (a signal, "session" or
# "display") and checks that it ends by itself at once, telling why on its error output.
quit_from_outside() {
  asked=$(date +%s%N)
  case $1 in
    display) kill $server ;;
    session) kill -USR1 $sm ;;
    *) kill -"$1" $pid ;;
  esac
  e2e_ends "the program waited after the quit from outside ($1)"
  took=$((($(date +%s%N) - asked) / 1000000))
  echo "$1: ended after $took ms with exit code $code"
  # Two seconds: one for the quit, one for a machine busy with other work.
  [ $took -lt 2000 ] || e2e_fail "$1: the program took $took ms to end"
  [ $code -eq 1 ] || e2e_fail "$1: the program ended with exit code $code"
  grep -qxF "$unsaved" "$out/stderr.txt" || e2e_fail "$1: the error output does not say why nothing was saved"
  untouched "$1"
}

for way in TERM INT HUP session display; do
  : >"$out/stderr.txt"
  E2E_WRAPPER=
  if [ $way = session ]; then
    # The program runs in a session, as on a desktop, whose manager ends it as a logout does.
    "$E2E_SESSION_MANAGER" "$config/session" &
    sm=$!
    e2e_until "the session manager is up" test -s "$config/session"
    E2E_WRAPPER="env SESSION_MANAGER=$(cat "$config/session")"
  fi
  e2e_start
  e2e_key ctrl+shift+s ctrl+5
  e2e_window Europe >/dev/null
  quit_from_outside $way
  if [ $way = display ]; then e2e_own_server; fi
done
E2E_WRAPPER=

# A save that failed earlier, after Reset Scores, was told on screen, where whatever reads
# why the program ended does not look: the error output tells it all the same.
: >"$out/stderr.txt"
e2e_start
e2e_click_window "$world" 20 8
e2e_key Up Up Right Down Return
e2e_until "Reset Scores asked nothing" e2e_has_not_focus "$world"
asking=$(xdotool getwindowfocus)
e2e_key Return
told() { focus=$(xdotool getwindowfocus); [ "$focus" != "$world" ] && [ "$focus" != "$asking" ]; }
e2e_until "the failed save after Reset Scores was not told" told
e2e_key Return
e2e_until "the message was not put away" e2e_has_focus "$world"
quit_from_outside TERM

# Ctrl+Q: the message on screen, waiting for OK; nothing on the error output.
: >"$out/stderr.txt"
e2e_start
e2e_key ctrl+shift+s ctrl+q
e2e_until "Ctrl+Q showed no message" e2e_has_not_focus "$world"
sleep 1
kill -0 $pid 2>/dev/null || e2e_fail "Ctrl+Q ended the program without waiting for the message"
[ "$(xdotool search --onlyvisible --name '^Geomirra$' | wc -l)" -eq 2 ] ||
  e2e_fail "Ctrl+Q showed no message beside the world map"
e2e_shot root ctrl-q-message
! grep -qF "could not be saved" "$out/stderr.txt" || e2e_fail "Ctrl+Q told the error output, not the user"
e2e_key Return
e2e_ends "the program did not end once the message was answered"
[ $code -eq 0 ] || e2e_fail "Ctrl+Q ended the program with exit code $code"
untouched "Ctrl+Q"

# Ctrl+Q's message on screen, and then a kill (SIGTERM) before OK: the message goes
# unanswered, maybe unread, so the error output says why nothing was saved, once, and the
# exit code is 1, as for any quit from outside after a failed save. It ended with 0 and
# said nothing.
: >"$out/stderr.txt"
e2e_start
e2e_key ctrl+shift+s ctrl+q
e2e_until "Ctrl+Q showed no message" e2e_has_not_focus "$world"
[ "$(xdotool search --onlyvisible --name '^Geomirra$' | wc -l)" -eq 2 ] ||
  e2e_fail "Ctrl+Q showed no message beside the world map"
! grep -qF "could not be saved" "$out/stderr.txt" || e2e_fail "Ctrl+Q told the error output, not the user"
quit_from_outside TERM
[ "$(grep -cxF "$unsaved" "$out/stderr.txt")" -eq 1 ] || e2e_fail "the error output told it more than once"
