#!/bin/sh
# A map brought back shows what it showed when first shown, pixel for pixel: a second
# after it was left (its pixels kept), and long after, when it gave its pixels back and
# comes back drawn anew into the frame of another map of another size. Under openbox, as
# on a desktop; E2E_WM=none before this file runs it without a window manager.
set -eu
E2E_WM=${E2E_WM-openbox}
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# The maps, by the digit that brings each up with Control; each of another size.
keys="1 2 5 6 8"
title_of() {
  case $1 in
    1) echo "North America" ;;
    2) echo "Central America" ;;
    5) echo Europe ;;
    6) echo Africa ;;
    8) echo Asia ;;
  esac
}

# Brings up map N and takes a settled screenshot of it as $2-N.
bring_and_shoot() {
  e2e_settled_shot "$(e2e_bring "ctrl+$1" "$(title_of "$1")")" "$2-$1"
}

for n in $keys; do bring_and_shoot "$n" first; done
# Back to the one left a second ago, then on again.
bring_and_shoot 6 recent
e2e_same first-6 recent-6 || e2e_fail "Africa brought back a second after it was left is not as first shown"
bring_and_shoot 8 recent
# Long enough for every map left to give its pixels back.
sleep 8
for n in 1 2 5 6; do
  bring_and_shoot "$n" back
  e2e_same "first-$n" "back-$n" ||
    e2e_fail "$(title_of "$n") brought back after it gave its pixels back is not as first shown"
done
e2e_quit
