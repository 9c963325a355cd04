#!/bin/bash
# With the TrueType font hidden, the built-in bitmap font (9x18 cells) draws
# the same screens: title, sound question, welcome and first location.
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env
export GRIMEWELL_TEST_NO_FONT=1
start_game

wait_for_screen 1-title title_screen
[ "$(pixel "$ARTIFACTS/1-title.png" 2 2)" = "$BLUE" ] || fail "background is not blue"
[ "$(window_size)" = 360x450 ] || fail "title window $(window_size), not 40x25 cells of 9x18"
play_to_location n
[ "$(window_size)" = 720x900 ] || fail "game window $(window_size), not 80x50 cells of 9x18"
echo "built-in font: OK"
