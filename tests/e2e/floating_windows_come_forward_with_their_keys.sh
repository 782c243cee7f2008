#!/bin/sh
# The floating windows (Flags, the colour hint, Best Scores), stacked on one spot over
# South America, each come above the other two with their key (Ctrl+F, Ctrl+Shift+H,
# Ctrl+B) as the server stacks them, whichever covers them: first Flags from under Best
# Scores, opened last. A flags test begun under Best Scores brings the Flags window,
# which asks its questions, above it. The map keeps the keyboard throughout, and none of
# them ever calls for the user's attention (which a taskbar shows) or stops skipping the
# taskbar.
#
# Under fluxbox, unless E2E_WM names another manager: the scenarios beside this one run it
# under IceWM, openbox and xfwm4, and with no window manager. Asked to restack a window
# right above another (_NET_RESTACK_WINDOW), fluxbox puts it right below that one, where
# it already stood; IceWM takes a plain raise of a window without the keyboard for a call
# for attention.
set -eu
E2E_WM=${E2E_WM:-fluxbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
map=$(e2e_bring ctrl+4 "South America")
e2e_key ctrl+f ctrl+shift+h ctrl+b
flags=$(e2e_window Flags)
hint=$(e2e_window Hint)
scores=$(e2e_window "Best Scores")
for id in "$flags" "$hint" "$scores"; do e2e_spy_states "$id"; done
e2e_move "$flags" 600 380
e2e_move "$hint" 640 420
e2e_move "$scores" 560 340

# Whether the window titled $1 is the top one of the three (Flags asks "Where is?" in a
# flags test).
on_top() {
  order=$(e2e_stacking | grep -F -x -e Flags -e "Where is?" -e Hint -e "Best Scores" |
    paste -s -d, -)
  e2e_seen="bottom to top: $order"
  [ "${order##*,}" = "$1" ]
}
e2e_until "Best Scores, opened last, stands above the others" on_top "Best Scores"

# Each key and the window it brings forward: each comes up from under both others, the
# hint also from between them.
step=0
while read -r key title <&3; do
  step=$((step + 1))
  e2e_key "$key"
  e2e_until "$key brings $title above the others" on_top "$title"
  e2e_has_focus "$map" || e2e_fail "$key takes the keyboard from the map"
  e2e_shot root "$step-$key"
done 3<<EOF
ctrl+f Flags
ctrl+shift+h Hint
ctrl+b Best Scores
ctrl+shift+h Hint
ctrl+f Flags
ctrl+b Best Scores
EOF

# A flags test begun from the test sheet (its "3", Return) brings the Flags window, which
# asks the questions, above Best Scores, while the sheet has the keyboard.
e2e_bring ctrl+t Test >/dev/null
e2e_key 3 Return
e2e_until "the test asks its first question" e2e_titled "$flags" "Where is?"
e2e_focused_window "South America" >/dev/null
e2e_until "the flags test brings its window above the others" on_top "Where is?"

# The window manager handles what it is sent in turn: once it has moved a window, it has
# handled all that the program sent before.
e2e_move "$flags" 620 400
e2e_has_focus "$map" || e2e_fail "the map has lost the keyboard"
e2e_stay_off_the_taskbar "a floating window calls for attention" "$flags" "$hint" "$scores"
e2e_quit
