# The steps the end-to-end scenarios share. A scenario runs the real program on a virtual
# X display and drives it with real input through xdotool. The display has no window
# manager, unless the scenario sets E2E_WM=openbox (or xfwm4, icewm, fluxbox, mutter,
# kwin) before e2e_begin: then that manager runs beside the program, as on a desktop, and
# stacks, frames and focuses its windows. E2E_WM=map_log runs the scenarios' own, which
# only writes down what each window is as it maps (see map_log.cpp). KWin (Debian's
# kwin-x11) is not among the packages the setup installs: no scenario needs it, and one
# may run under it with E2E_WM=kwin.
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_begin "$@"          # binary and output folder; starts the program, sets $world
#   ...                     # e2e_window, e2e_key, e2e_click, e2e_shot, e2e_fail
#   e2e_quit                # Ctrl+Q; the program must end with exit code 0
#
# Screenshots and the program's error output go to the output folder.

# The virtual display's server, as a desktop's runs: an X server resets itself whenever
# its last client leaves, and a client connecting meanwhile (the program starting while
# xdotool has just looked for its window) may be refused.
E2E_SERVER="-screen 0 1440x900x24 -noreset"

# Restarts the scenario inside xvfb-run the first time it is called.
e2e_begin() {
  if [ -z "${E2E_ON_DISPLAY:-}" ]; then
    exec env E2E_ON_DISPLAY=1 xvfb-run -a -s "$E2E_SERVER" sh -eu "$0" "$@"
  fi
  binary=$1
  out=$2
  mkdir -p "$out"
  : >"$out/stderr.txt"
  config=$(mktemp -d)
  # A scenario may lay files in the configuration folder first (e2e_setup FOLDER) and
  # start the program under another command ($E2E_WRAPPER, e.g. strace).
  if command -v e2e_setup >/dev/null 2>&1; then e2e_setup "$config"; fi
  wm=
  if [ "${E2E_WM:-}" = openbox ]; then
    # Its own empty configuration folder: the defaults, whatever the machine's user set.
    XDG_CONFIG_HOME=$config/wm openbox >"$out/openbox.txt" 2>&1 &
    wm=$!
    e2e_until "the window manager runs" e2e_wm_running
  elif [ "${E2E_WM:-}" = xfwm4 ]; then
    # Xfce's, which turns down a program's request for the keyboard that it deems focus
    # stealing. Its settings come through a session bus of its own, in its own folders.
    mkdir -p "$config/wm"
    dbus-daemon --session --nofork --address="unix:path=$config/wm/bus" >/dev/null 2>&1 &
    bus=$!
    bus_up() { [ -S "$config/wm/bus" ]; }
    e2e_until "the session bus runs" bus_up
    HOME=$config/wm XDG_CONFIG_HOME=$config/wm DBUS_SESSION_BUS_ADDRESS="unix:path=$config/wm/bus" \
      xfwm4 >"$out/xfwm4.txt" 2>&1 &
    wm="$! $bus"
    e2e_until "the window manager runs" e2e_wm_running
  elif [ "${E2E_WM:-}" = kwin ] || [ "${E2E_WM:-}" = mutter ]; then
    # KDE's and GNOME's, each with its settings in its own folders and a session bus of
    # its own (KWin's shortcuts and Mutter's settings go through it). Both turn down a
    # program's request to be raised or to take the keyboard that they deem focus stealing.
    mkdir -p "$config/wm"
    mkdir -m 700 "$config/wm/run"
    dbus-daemon --session --nofork --address="unix:path=$config/wm/bus" >/dev/null 2>&1 &
    bus=$!
    bus_up() { [ -S "$config/wm/bus" ]; }
    e2e_until "the session bus runs" bus_up
    if [ "$E2E_WM" = kwin ]; then
      set -- kwin_x11 --replace
    else
      set -- mutter --x11 --replace --sm-disable
    fi
    HOME=$config/wm XDG_CONFIG_HOME=$config/wm XDG_RUNTIME_DIR=$config/wm/run \
      DBUS_SESSION_BUS_ADDRESS="unix:path=$config/wm/bus" QT_QPA_PLATFORM=xcb \
      "$@" >"$out/$E2E_WM.txt" 2>&1 &
    wm="$! $bus"
    e2e_until "the window manager runs" e2e_wm_running
  elif [ "${E2E_WM:-}" = map_log ]; then
    # The scenarios' own (map_log.cpp): it writes down, in $out/maps.txt, each window's
    # names and owner as the window maps, and draws no frames.
    "$E2E_MAP_LOG" "$out/maps.txt" 2>"$out/map_log.txt" &
    wm=$!
    map_log_ready() { [ "$(head -n1 "$out/maps.txt" 2>/dev/null)" = ready ]; }
    e2e_until "the window manager runs" map_log_ready
  elif [ "${E2E_WM:-}" = icewm ]; then
    # IceWM, which reads a window's owner only while that owner is not yet on screen. Its
    # taskbar without a clock or meters: a screenshot of a changing screen never settles.
    mkdir -p "$config/wm/.icewm"
    printf '%s=0\n' TaskBarShowClock TaskBarShowCPUStatus TaskBarShowNetStatus \
      TaskBarShowMEMStatus TaskBarShowMailboxStatus TaskBarShowApm >"$config/wm/.icewm/preferences"
    HOME=$config/wm XDG_CONFIG_HOME=$config/wm icewm >"$out/icewm.txt" 2>&1 &
    wm=$!
    e2e_until "the window manager runs" e2e_wm_running
    # Its taskbar takes its room at the foot of the screen a moment later.
    e2e_until "the taskbar takes its room" e2e_work_area_cut
  elif [ "${E2E_WM:-}" = fluxbox ]; then
    # Fluxbox, in a home of its own, where it writes its defaults as it starts. Its toolbar
    # holds only the list of windows (without its clock: a screenshot of a changing screen
    # never settles), and it leaves the screen's background alone: its style's wallpaper is
    # set by a helper that, where it fails, puts up a message window of its own.
    mkdir -p "$config/wm/.fluxbox"
    printf 'session.screen0.toolbar.tools: iconbar\n' >"$config/wm/.fluxbox/init"
    printf 'background: unset\n' >"$config/wm/.fluxbox/overlay"
    HOME=$config/wm fluxbox >"$out/fluxbox.txt" 2>&1 &
    wm=$!
    e2e_until "the window manager runs" e2e_wm_running
  fi
  # The window manager may write to its folder as it ends (fluxbox does): the folder goes
  # once it has ended, or the removal fails and with it the scenario.
  trap 'kill $pid $wm ${spies:-} 2>/dev/null || true; e2e_gone $wm; rm -rf "$config"' EXIT
  e2e_start
}

# Waits up to five seconds for each of the processes given to end.
e2e_gone() {
  for p in "$@"; do
    for _ in $(seq 1 50); do
      kill -0 "$p" 2>/dev/null || break
      sleep 0.1
    done
  done
}

# In place of e2e_begin, for a scenario on an X server of its own: takes the program and
# the output folder, makes $config and starts the server (e2e_own_server). The scenario
# sets its own trap and starts the program.
e2e_begin_own_server() {
  binary=$1
  out=$2
  mkdir -p "$out"
  config=$(mktemp -d)
  e2e_own_server
}

# Starts an X server of the scenario's own, as $server, which the scenario may kill (a
# session that ends under the program), and points DISPLAY at it; $config and $out are
# made first. Called again after a kill, it starts a new one.
e2e_own_server() {
  : >"$config/display"
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 $E2E_SERVER 3>"$config/display" 2>>"$out/xvfb.txt" &
  server=$!
  e2e_until "the X server is up" test -s "$config/display"
  DISPLAY=:$(cat "$config/display")
  export DISPLAY
}

# Starts the program (again) on the configuration folder, as $pid, and waits until its
# world map, $world, has the keyboard.
e2e_start() {
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config ${E2E_WRAPPER:-} "$binary" 2>>"$out/stderr.txt" &
  pid=$!
  e2e_world_has_the_keyboard
}

# Fails the scenario, with what the program wrote on its error output last.
e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -s "$out/stderr.txt" ]; then
    echo "the program's error output ends with:" >&2
    tail -n 20 "$out/stderr.txt" >&2
  fi
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}

# Runs a check up to 300 times a tenth of a second apart; fails with the description
# when it never passes, and with what the check saw last where it sets $e2e_seen. The
# limits here only end a failing run: a machine busy with other work (a parallel build,
# strace) may take seconds where a user's takes a frame.
e2e_until() {
  what=$1
  shift
  e2e_seen=
  for _ in $(seq 1 300); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "$what${e2e_seen:+ ($e2e_seen)}"
}

# The id of the visible window with exactly this title (waited for).
e2e_window() {
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no window titled \"$1\""
}

# The id of the visible window with this title once it has the keyboard: a key typed
# while a map is still being put away and its successor not yet focused reaches no window
# of the program, as it would for a user who types on before the new map shows.
e2e_focused_window() {
  id=$(e2e_window "$1")
  e2e_until "\"$1\" has the keyboard" e2e_has_focus "$id"
  echo "$id"
}

# Types a key that brings up a window with this title and waits until the window has the
# keyboard; prints its id.
e2e_bring() {
  e2e_key "$1"
  e2e_focused_window "$2"
}

e2e_shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ]; }
e2e_not_shown() { ! e2e_shown "$1"; }
e2e_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }
e2e_title() { xdotool getwindowname "$1" 2>/dev/null || true; }
e2e_height() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p'; }
e2e_has_not_focus() { ! e2e_has_focus "$1"; }

# A test started on the map with the keyboard ($1) and skipped question by question
# with Space until the end-of-test dialog takes the keyboard.
e2e_skip_to_the_end() {
  e2e_key ctrl+shift+t
  for _ in $(seq 1 20); do
    e2e_has_focus "$1" || break
    e2e_key space
  done
  e2e_until "the end-of-test dialog opens" e2e_has_not_focus "$1"
}

# Keys as xdotool names them ("Right", "space", "ctrl+w", "KP_8"), typed into whatever
# window has the keyboard, one by one.
e2e_key() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.2
  done
}

# A click at a point of a window's content: window, content height, x, y. The content
# lies below the menu bar and the toolbar, at the bottom of the window.
e2e_click() {
  height=$(e2e_height "$1")
  xdotool mousemove --window "$1" "$3" $((height - $2 + $4)) click 1
  sleep 0.3
}

# A screenshot of one window (or of the whole screen for "root"), kept as NAME.png.
e2e_shot() {
  import -window "$1" "$out/$2.png"
}

# Whether two screenshots of the output folder show the same pixels.
e2e_same() { [ "$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true)" = 0 ]; }

# Screenshots of a window, taken until one differs from (or, for e2e_shot_matching, shows
# the same pixels as) an earlier one; a loaded machine may repaint a moment late.
e2e_shot_differing() { e2e_shot "$1" "$3" && ! e2e_same "$2" "$3"; }
e2e_shot_matching() { e2e_shot "$1" "$3" && e2e_same "$2" "$3"; }

# A screenshot taken once the window has stopped changing: two in a row the same.
e2e_settled_shot() {
  e2e_shot "$1" "$2"
  for _ in $(seq 1 300); do
    sleep 0.1
    e2e_shot "$1" "$2-next"
    if e2e_same "$2" "$2-next"; then return 0; fi
    mv "$out/$2-next.png" "$out/$2.png"
  done
  e2e_fail "\"$2\" never settled"
}

# Waits until the world map of the program just started, $world, has the keyboard, which
# the first map window takes as it opens; $1, if given, says which start.
e2e_world_has_the_keyboard() {
  world=$(e2e_window Geomirra)
  e2e_until "${1:+$1: }the world map has the keyboard" e2e_has_focus "$world"
}

# Turns Speak Question over, a change only a save would keep, and ends the program with
# SIGTERM once Europe comes up (the keys have been handled then); $code holds its exit
# code. $1 says which run.
e2e_change_then_kill() {
  e2e_key ctrl+shift+s ctrl+5
  e2e_window Europe >/dev/null
  kill -TERM $pid
  e2e_ends "$1: the program went on after SIGTERM"
}

# The message the start shows about the file it read (a second window titled
# "Geomirra"), answered with Return: waits for it, keeps a screenshot of it as
# told-at-the-start and waits until it has gone. $1 says what it tells of.
e2e_answer_the_start() {
  two() { [ "$(xdotool search --onlyvisible --name '^Geomirra$' 2>/dev/null | wc -l)" -eq 2 ]; }
  e2e_until "the start told nothing of $1" two
  e2e_shot root told-at-the-start
  e2e_key Return
  one() { [ "$(xdotool search --onlyvisible --name '^Geomirra$' 2>/dev/null | wc -l)" -eq 1 ]; }
  e2e_until "the message about $1 stayed up" one
}

e2e_quit() {
  import -window root "$out/end.png" 2>/dev/null || true
  xdotool key ctrl+q
  e2e_ends_cleanly "the program did not quit on Ctrl+Q"
}

# Waits up to a minute for the program to end, which it must do with exit code 0; fails
# with the description when it goes on.
e2e_ends_cleanly() {
  e2e_ends "$1"
  [ $code -eq 0 ] || e2e_fail "the program ended with exit code $code"
}

# Waits up to a minute for the program ($pid, or the one given second) to end and sets
# $code to its exit code; fails with the description when it goes on.
e2e_ends() {
  ending=${2:-$pid}
  for _ in $(seq 1 600); do
    kill -0 "$ending" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$ending" 2>/dev/null; then e2e_fail "$1"; fi
  code=0
  wait "$ending" || code=$?
}

# Field N (from 0) of the settings line of the preferences file.
e2e_setting() { sed -n 1p "$config/Geomirra Preferences" | cut -d, -f$(($1 + 1)); }

# A click at a point of a whole window, its menu bar and toolbar included.
e2e_click_window() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

e2e_titled() { [ "$(e2e_title "$1")" = "$2" ]; }
e2e_not_titled() { [ "$(e2e_title "$1")" != "$2" ]; }
e2e_not_height() { [ "$(e2e_height "$1")" != "$2" ]; }

# The share (0 to 1) of a screenshot's pixels within a rectangle (x, y, width, height)
# that show a colour.
e2e_share() {
  convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white \
    -opaque "$6" -format '%[fx:mean]' info:
}

# The colour of one pixel of a screenshot, as ImageMagick writes it.
e2e_pixel() { convert "$out/$1.png" -format "%[pixel:p{$2,$3}]" info:; }

# Whether a number is above (gt) or below (lt) another, for shares.
e2e_gt() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
e2e_lt() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# --- Under a window manager ---

e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# The titles of the windows on screen, bottom to top, as the server stacks them: under a
# window manager, as it stacks the frames it put them in. The manager's own list
# (_NET_CLIENT_LIST_STACKING) may not follow: IceWM keeps it in the order the windows were
# mapped, and fluxbox leaves it as it was when it restacks a window as asked.
e2e_stacking() {
  if [ -z "${E2E_WM:-}" ] || [ "$E2E_WM" = none ] || [ "$E2E_WM" = map_log ]; then
    # The top-level windows themselves (xwininfo lists the top first).
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | tac); do
      if xwininfo -id "$id" | grep -q IsViewable; then e2e_title "$id"; fi
    done
    return
  fi
  # The windows it manages, each where its frame stands: xwininfo lists the frames top
  # first, each followed by the windows in it.
  managed=$(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g')
  for id in $(xwininfo -root -tree | awk '{ print $1 }' | grep '^0x' | tac); do
    for m in $managed; do
      if [ $((m)) = $((id)) ] && xwininfo -id "$id" | grep -q IsViewable; then e2e_title "$id"; fi
    done
  done
}

# Whether the window titled $1 stands above the window titled $2.
e2e_above() {
  e2e_stacking | awk -v a="$1" -v b="$2" '$0 == a { pa = NR } $0 == b { pb = NR }
    END { exit !(pa && pb && pa > pb) }'
}

# Whether every window on screen stands above the window titled $1 (it is the bottom one).
e2e_bottom() { [ "$(e2e_stacking | head -n1)" = "$1" ]; }

# The part of the screen the window manager leaves to windows, clear of its panels and
# taskbars: "x y width height"; nothing where no window manager tells it.
e2e_work_area() {
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | cut -d, -f1-4 | tr -d ','
}

# The states the window manager gives a window ($1) from now on (_NET_WM_STATE), written
# down by xprop in $out/states-$1.txt as they change; $spies holds the writers, for the
# scenario's trap.
e2e_spy_states() {
  xprop -id "$1" -spy _NET_WM_STATE >"$out/states-$1.txt" &
  spies="${spies:-} $!"
  e2e_until "the states of window $1 are written down" test -s "$out/states-$1.txt"
}

# Whether a window ($1) has kept off the taskbar since its states were first written down:
# it skips the taskbar now, and never called for the user's attention, which a taskbar
# shows (IceWM's with an entry of the window's own, also for one that skips it).
e2e_kept_off_the_taskbar() {
  ! grep -q _NET_WM_STATE_DEMANDS_ATTENTION "$out/states-$1.txt" &&
    tail -n1 "$out/states-$1.txt" | grep -q _NET_WM_STATE_SKIP_TASKBAR
}

# Looks at the windows given ($2 ...) for two seconds, and fails with $1 as soon as one
# has not kept off the taskbar.
e2e_stay_off_the_taskbar() {
  what=$1
  shift
  for _ in $(seq 1 20); do
    for id in "$@"; do
      e2e_kept_off_the_taskbar "$id" ||
        e2e_fail "$what: $(e2e_title "$id"), $(tail -n1 "$out/states-$id.txt")"
    done
    sleep 0.1
  done
}

# Whether a panel or taskbar takes a strip of the screen.
e2e_work_area_cut() {
  set -- $(e2e_work_area) $(xwininfo -root | awk '/^ *Width/ { w = $NF } /^ *Height/ { h = $NF }
    END { print w, h }')
  [ $# -eq 6 ] && [ $(($3 * $4)) -lt $(($5 * $6)) ]
}

# A window with the frame the window manager draws round it: "x y width height".
e2e_framed_rect() {
  set -- "$1" $(e2e_rect "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  l=$(echo "${extents:-0,0,0,0}" | cut -d, -f1)
  r=$(echo "${extents:-0,0,0,0}" | cut -d, -f2)
  t=$(echo "${extents:-0,0,0,0}" | cut -d, -f3)
  b=$(echo "${extents:-0,0,0,0}" | cut -d, -f4)
  echo $(($2 - l)) $(($3 - t)) $(($4 + l + r)) $(($5 + t + b))
}

# Whether the window manager has put its frame round a window.
e2e_framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }

# A window's content on the screen: "x y width height", frame not included.
e2e_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}

# Moves a window to a point of the screen and waits until it stands there.
e2e_move() {
  before=$(e2e_rect "$1")
  xdotool windowmove "$1" "$2" "$3"
  moved() { [ "$(e2e_rect "$1")" != "$before" ]; }
  e2e_until "the window is moved" moved "$1"
}

# Whether two screenshots show the same pixels within a rectangle (x y width height).
e2e_same_in() {
  a=$1
  b=$2
  shift 2
  crop="$3x$4+$1+$2"
  [ "$(compare -metric AE "$out/$a.png[$crop]" "$out/$b.png[$crop]" null: 2>&1 || true)" = 0 ]
}

# The title of a window ($1: the Flags window, which names the place asked), written down
# by xprop in $out/titles.txt as it changes: a scenario that waits on many questions reads
# it without starting a program for each look. $spy is the writer, for the scenario's trap.
e2e_spy_title() {
  titles=$out/titles.txt
  : >"$titles"
  xprop -id "$1" -spy _NET_WM_NAME >>"$titles" &
  spy=$!
}

# Sets $title to the title written down last.
e2e_read_title() {
  title=
  while IFS= read -r line; do
    title=${line#*= \"}
    title=${title%\"}
  done <"$titles"
}

# Waits until the title is written down as $3 ($2 "is") or as anything but $3 ("is_not"),
# or, with a window as $4, until that window has lost the keyboard; fails with $1. (Not
# e2e_title, which reads a window's title for e2e_titled and e2e_stacking.)
e2e_until_title() {
  for _ in $(seq 1 600); do
    e2e_read_title
    if [ -n "$title" ]; then
      if [ "$2" = is ] && [ "$title" = "$3" ]; then return 0; fi
      if [ "$2" = is_not ] && [ "$title" != "$3" ]; then return 0; fi
    fi
    if [ -n "${4:-}" ] && e2e_has_not_focus "$4"; then return 0; fi
    sleep 0.05
  done
  e2e_fail "$1"
}
