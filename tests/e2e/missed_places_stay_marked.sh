#!/bin/sh
# Under a window manager, the map after a quick test keeps every miss in the wrong-answer
# colour, as the score and the report have it. First a place revealed as missed (wrong
# clicks on Russia until the answer shows) is clicked by mistake on its land for the next
# question: its name stays on screen, and stays red after the test. Then a quick test is
# skipped through with the pointer resting on France's name: after the end-of-test dialog
# has gone France lights as a link, and once the pointer has left it France is red again,
# not black. The colours are read from screenshots of the map window, as ink against the
# map picture.
set -eu
E2E_WM=${E2E_WM:-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

picture=$out/picture.ppm
convert "$(dirname "$0")/../../resources/EuropeMap.png" "$picture"
content=675  # the height of the map picture under the menu bar and the toolbar

# The ink of the names in a box of the map's content (x y width height) in a screenshot:
# the pixels that differ from the map picture, counted as "red dark". With "find", the
# box round every red pixel of the content instead ("x y width height", or nothing).
ink() {
  python3 - "$out/$1.png" "$picture" "$content" "$2" "${3:-0}" "${4:-0}" "${5:-0}" "${6:-0}" <<'PY'
import subprocess, sys
def load(path):
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    return w, h, parts[4]
shot, picture, content = sys.argv[1], sys.argv[2], int(sys.argv[3])
mode, x0, y0, bw, bh = sys.argv[4], *map(int, sys.argv[5:9])
sw, sh, s = load(shot)
pw, ph, p = load(picture)
top = sh - content
def at(data, width, x, y):
    i = 3 * (y * width + x)
    return data[i], data[i + 1], data[i + 2]
def red(c): return c[0] > c[1] + 80 and c[0] > c[2] + 80
def dark(c): return sum(c) < 200
if mode == "find":
    xs, ys = [], []
    for y in range(ph):
        if s[3 * (top + y) * sw:3 * (top + y + 1) * sw] == p[3 * y * pw:3 * (y + 1) * pw]:
            continue
        for x in range(pw):
            c = at(s, sw, x, top + y)
            if red(c) and c != at(p, pw, x, y):
                xs.append(x)
                ys.append(y)
    if xs:
        print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    sys.exit(0)
r = d = 0
for y in range(y0, y0 + bh):
    for x in range(x0, x0 + bw):
        c = at(s, sw, x, top + y)
        if c == at(p, pw, x, y):
            continue
        r += red(c)
        d += dark(c)
print(r, d)
PY
}

# Space once per question, this far apart, until the end-of-test dialog has the keyboard.
skip_to_the_end() {
  for _ in $(seq 1 60); do
    e2e_has_focus "$europe" || break
    xdotool key space
    sleep "$1"
  done
  e2e_until "the end-of-test dialog opens" e2e_has_not_focus "$europe"
}

europe=$(e2e_bring ctrl+5 Europe)

# A missed place clicked by mistake. Land of a few large places, clear of names and
# hot-spots (points of the content), each checked first by the Flags window, whose title
# names the place clicked outside a test and the place asked during one.
e2e_key ctrl+f
flags=$(e2e_window Flags)
xdotool windowmove "$flags" 1180 20
lands="Ukraine:757:393 Poland:580:271 Spain:203:616 France:330:461 Germany:440:296
  Sweden:480:146 Finland:635:121 Turkey:700:616 Belarus:690:256 Norway:382:148"
for land in $lands; do
  name=${land%%:*}
  xy=${land#*:}
  e2e_click "$europe" $content "${xy%:*}" "${xy#*:}"
  e2e_until "the point $xy is $name's" e2e_titled "$flags" "$name"
done
# A test whose first question asks one of those places; Russia's land, far from its
# name, is then clicked until the answer shows in red (the flash of Russia's own name
# has gone by then).
point=
for _ in $(seq 1 30); do
  # Outside a test View > Flags titles the window "Flags": the test started then is seen
  # to ask its first question.
  e2e_key ctrl+f
  e2e_until "the Flags window is titled Flags" e2e_titled "$flags" Flags
  e2e_key ctrl+shift+t
  e2e_until "the test asks its first question" e2e_not_titled "$flags" Flags
  asked=$(e2e_title "$flags")
  for land in $lands; do
    if [ "${land%%:*}" = "$asked" ]; then
      xy=${land#*:}
      point="${xy%:*} ${xy#*:}"
    fi
  done
  if [ -n "$point" ]; then break; fi
  e2e_key ctrl+shift+t  # stops the test
done
[ -n "$point" ] || e2e_fail "no test asked one of the places first"
e2e_shot "$europe" asking
missed=
for _ in $(seq 1 12); do
  e2e_click "$europe" $content 860 120
  sleep 0.5
  e2e_shot "$europe" revealed
  if e2e_same asking revealed; then continue; fi
  missed=$(ink revealed find)
  if [ -n "$missed" ]; then break; fi
done
[ -n "$missed" ] || e2e_fail "$asked was not revealed after wrong clicks"
# shellcheck disable=SC2086
set -- $missed
mx=$1 my=$2 mw=$3 mh=$4
# shellcheck disable=SC2086
set -- $(ink revealed ink $mx $my $mw $mh)
shown=$1
# The next question; a click on the land of the place just missed.
# shellcheck disable=SC2086
e2e_click "$europe" $content $point
sleep 1
e2e_shot "$europe" clicked-again
# shellcheck disable=SC2086
set -- $(ink clicked-again ink $mx $my $mw $mh)
[ "$1" -gt $((shown / 2)) ] || e2e_fail "$asked, missed, went after a wrong click on its land ($1 of $shown red pixels)"
[ "$2" -eq 0 ] || e2e_fail "$asked, missed, turned dark after a wrong click on its land"

skip_to_the_end 0.1
e2e_key Return
e2e_until "the map has the keyboard after the test" e2e_has_focus "$europe"
xdotool mousemove 5 5
sleep 0.5
e2e_settled_shot "$europe" after-first-test
# shellcheck disable=SC2086
set -- $(ink after-first-test ink $mx $my $mw $mh)
[ "$1" -gt $((shown / 2)) ] || e2e_fail "$asked, missed, is not red after the test ($1 of $shown red pixels)"
[ "$2" -eq 0 ] || e2e_fail "$asked, missed, shows dark after the test"

# A quick test skipped through with the pointer resting on France's name.
france="294 402 62 20"  # the box of France's name on the map
height=$(e2e_height "$europe")
xdotool mousemove --window "$europe" 325 $((height - content + 412))
sleep 0.5
e2e_key ctrl+shift+t
skip_to_the_end 0.3
e2e_shot root end-of-test
e2e_key Return
e2e_until "the map has the keyboard after the second test" e2e_has_focus "$europe"
sleep 0.5
e2e_shot "$europe" pointer-on-france
xdotool mousemove 5 5
sleep 0.5
e2e_settled_shot "$europe" after-second-test
# shellcheck disable=SC2086
set -- $(ink after-second-test ink $france)
[ "$1" -gt 50 ] || e2e_fail "France is not red after the quick test ($1 red pixels)"
[ "$2" -eq 0 ] || e2e_fail "France shows dark after the quick test ($2 dark pixels)"
e2e_quit
