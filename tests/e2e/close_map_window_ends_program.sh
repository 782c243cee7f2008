#!/bin/sh
# The map window is the program's main window. With Custom Test open beside the Europe
# map, the map's close box ends the program the normal way: exit code 0, the preferences
# and scores written, no window left behind. (It used to leave Custom Test on screen with
# no menu bar, and its Go then crashed on the closed map's toolbar.)
set -eu
. "$(dirname "$0")/lib.sh"

# What a window manager sends when the user clicks a window's close box (ICCCM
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

e2e_begin "$@"
europe=$(e2e_bring ctrl+5 Europe)
e2e_key ctrl+shift+c
e2e_window "Custom Test" >/dev/null
e2e_shot root before-close

close_box "$europe"
e2e_ends_cleanly "the program went on after its map window was closed"
[ -s "$config/Geomirra Preferences" ] || e2e_fail "the preferences and scores were not written"
