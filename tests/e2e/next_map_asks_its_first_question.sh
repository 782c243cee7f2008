#!/bin/sh
# Under a window manager, a full world test goes on from North America to Central America
# with the click that answered North America's last question answering nothing there.
# The United States, Canada and Greenland have the key colours of Guatemala, Honduras and
# El Salvador. North America is tested again and again, its first three questions skipped
# with Space and the fourth answered by a click on the place's land (Bermuda's on its
# hot-spot), until Central America has come up after each of the three with the place of
# the same colour asked first. Every time Central America comes up, its map shows no name
# (read from a screenshot, as ink against the map picture) and its first question is
# asked: the Flags window, whose title names the place asked, names it. The order of the
# questions is the program's own random one: about one test in fourteen asks the place
# of the same colour first.
set -eu
E2E_WM=${E2E_WM:-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

north_content=595  # the heights of the map pictures under the menu bar and the toolbar
central_content=528
# Central America's picture as the map shows it during a test, the question's box blacked
# out; and the same of a screenshot of the map: the pixels they differ in are names.
blank="rectangle 684,57 977,119"
picture=$out/picture.ppm
convert "$(dirname "$0")/../../resources/CentralAmericaMap.png" -fill black -draw "$blank" "$picture"
ink() {
  convert "$out/$1.png" -gravity SouthWest -crop "1024x$central_content+0+0" +repage \
    -fill black -draw "$blank" "$out/$1.ppm"
  compare -metric AE "$out/$1.ppm" "$picture" null: 2>&1 || true
}

north=$(e2e_bring ctrl+1 "North America")
e2e_key ctrl+f
flags=$(e2e_window Flags)
# Out of the way of both maps, which stand in the middle of the screen.
xdotool windowmove "$flags" 0 0

# The Flags window's title, written down as it changes.
e2e_spy_title "$flags"

# A full world test of countries, as the sheet sets it up: Full World Test is its key 8.
e2e_key ctrl+t
e2e_until "the test sheet takes the keyboard" e2e_has_not_focus "$north"
e2e_key 8 Return
e2e_until "North America has the keyboard" e2e_has_focus "$north"
e2e_until_title "North America asks a question" is_not Flags
xdotool key ctrl+shift+t  # stops it

guatemala='' honduras='' salvador='' bermuda=''
runs=0
while [ -z "$guatemala" ] || [ -z "$honduras" ] || [ -z "$salvador" ]; do
  runs=$((runs + 1))
  [ $runs -le 500 ] || e2e_fail "in 500 tests of North America not every pair came up"
  # Outside a test View > Flags titles the window "Flags": the test started then is seen
  # to ask its first question, and each Space the next.
  xdotool key ctrl+f
  e2e_until_title "the Flags window is titled Flags" is Flags
  xdotool key ctrl+shift+t
  e2e_until_title "North America asks its first question" is_not Flags
  for _ in 1 2 3; do
    skipped=$title
    xdotool key space
    e2e_until_title "the next question follows $skipped" is_not "$skipped"
  done
  last=$title
  case $last in
    "United States of America") at="370 375" next=Guatemala done=$guatemala ;;
    Canada) at="402 297" next=Honduras done=$honduras ;;
    Greenland) at="992 160" next="El Salvador" done=$salvador ;;
    Bermuda) at="745 515" next='' done=$bermuda ;;
    *) e2e_fail "North America asks \"$last\"" ;;
  esac
  if [ -n "$done" ]; then
    xdotool key ctrl+shift+t  # seen already: the test stops
    continue
  fi
  # shellcheck disable=SC2086
  set -- $at
  xdotool mousemove --window "$north" "$1" $(($(e2e_height "$north") - north_content + $2)) click 1
  e2e_until "the end-of-test dialog opens after $last" e2e_has_not_focus "$north"
  xdotool key Return  # Continue to Next Map...
  central=$(e2e_focused_window "Central America")
  e2e_until_title "Central America asks a question" is_not "$last"
  asked=$title
  # The map as it comes up; drawn a moment late on a loaded machine, it is looked at again
  # once it has settled.
  e2e_shot "$central" central
  ink=$(ink central)
  if [ "$ink" -ne 0 ]; then
    e2e_settled_shot "$central" central
    ink=$(ink central)
  fi
  if [ "$ink" -ne 0 ]; then
    cp "$out/central.png" "$out/central-after-$last.png"
    e2e_fail "Central America came up after $last with a name shown ($ink pixels), asking $asked"
  fi
  case $last in
    Bermuda) bermuda=$runs ;;
    *) if [ "$asked" = "$next" ]; then
         cp "$out/central.png" "$out/central-after-$last.png"
         case $next in
           Guatemala) guatemala=$runs ;;
           Honduras) honduras=$runs ;;
           *) salvador=$runs ;;
         esac
       fi ;;
  esac
  # Back to North America for the next test.
  xdotool key ctrl+shift+t ctrl+1
  north=$(e2e_focused_window "North America")
done
echo "Guatemala asked first in test $guatemala, Honduras in $honduras, El Salvador in $salvador, of $runs"
kill "$spy"
e2e_quit
