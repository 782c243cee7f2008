#!/bin/sh
# The same as custom_test_map_comes_to_the_front, with no window manager: nothing but
# the program raises the map, and a click on it would not.
set -eu
E2E_WM=none exec sh -eu "$(dirname "$0")/custom_test_map_comes_to_the_front.sh" "$@"
