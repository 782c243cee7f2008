#!/bin/sh
# The number keys of sheet_number_keys.sh on a French (AZERTY) keyboard, whose main row
# types & é " ' ( - è _ ç à without Shift: the test sheet's number keys are those keys
# all the same.
e2e_setup() { setxkbmap -layout fr; }
one=ampersand two=eacute eight=underscore
. "$(dirname "$0")/sheet_number_keys.sh"
