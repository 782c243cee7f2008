#!/bin/sh
# The map window is the program's main window. With Custom Test open beside the Europe
# map, the map's close box ends the program the normal way: exit code 0, the preferences
# and scores written, no window left behind. (It used to leave Custom Test on screen with
# no menu bar, and its Go then crashed on the closed map's toolbar.)
set -eu
binary=$1
out=$2
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
xvfb-run -a -s "-screen 0 1440x900x24" sh -eu -c '
  binary=$1; out=$2; config=$3
  fail() { echo "FAIL: $*"; import -window root "$out/failure.png" 2>/dev/null || true; kill $pid 2>/dev/null || true; exit 1; }
  window() {
    for i in $(seq 1 100); do
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
      [ -n "$id" ] && { echo "$id"; return 0; }
      sleep 0.1
    done
    return 1
  }
  # What a window manager sends when the user clicks a window'"'"'s close box (ICCCM
  # WM_DELETE_WINDOW); no window manager runs here.
  close_box() {
    python3 - "$1" <<PY
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
window = int(sys.argv[1], 0)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XCloseDisplay(display)
PY
  }

  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$binary" 2>"$out/stderr.txt" &
  pid=$!
  world=$(window Geomirra) || fail "no Geomirra window appeared"
  sleep 1
  xdotool windowfocus --sync "$world" 2>/dev/null || true
  xdotool mousemove --window "$world" 200 200 click 1 2>/dev/null || true
  xdotool key ctrl+5
  europe=$(window Europe) || fail "Ctrl+5 opened no Europe map"
  sleep 0.5
  xdotool key ctrl+shift+c
  window "Custom Test" >/dev/null || fail "Ctrl+Shift+C opened no Custom Test window"
  sleep 0.5
  import -window root "$out/before-close.png" || true

  close_box "$europe"
  for i in $(seq 1 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $pid 2>/dev/null && fail "the program went on after its map window was closed"
  code=0
  wait $pid || code=$?
  echo "exit code $code"
  [ $code -eq 0 ] || fail "the program ended with exit code $code"
  [ -s "$config/Geomirra Preferences" ] || fail "the preferences and scores were not written"
' sh "$binary" "$out" "$config"
