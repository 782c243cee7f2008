#!/bin/sh
# Under a window manager, the colour hint window and Best Scores stay above the map and
# in sight when an arrow key leaves Europe for the Middle East during a test (the move
# ends the test, which blanks the hint as it was before the test).
set -eu
E2E_WM=openbox
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_bring ctrl+5 Europe >/dev/null
e2e_key ctrl+shift+h
hint=$(e2e_window Hint)
e2e_key ctrl+b
scores=$(e2e_window "Best Scores")
e2e_focused_window Europe >/dev/null
# Both over the middle of the screen, where the two maps lie.
e2e_move "$hint" 800 600
e2e_move "$scores" 420 300
hint_rect=$(e2e_rect "$hint")
scores_rect=$(e2e_rect "$scores")
e2e_settled_shot root before-test

e2e_key ctrl+shift+t
hint_coloured() { e2e_shot root testing && ! e2e_same_in before-test testing $hint_rect; }
e2e_until "the hint shows the asked place's colour" hint_coloured

e2e_bring Right "The Middle East" >/dev/null
e2e_until "the hint window stands above the Middle East" e2e_above Hint "The Middle East"
e2e_until "Best Scores stands above the Middle East" e2e_above "Best Scores" "The Middle East"
both_in_sight() {
  e2e_shot root over-mideast && e2e_same_in before-test over-mideast $hint_rect &&
    e2e_same_in before-test over-mideast $scores_rect
}
e2e_until "the blank hint and Best Scores are in sight over the Middle East" both_in_sight
e2e_quit
