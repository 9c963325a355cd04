#!/bin/bash
# With the TrueType font hidden, the built-in bitmap font draws the same
# screens: title, sound question, welcome and first location, each grid at
# the font's own cell size.
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env
export GRIMEWELL_TEST_NO_FONT=1
start_game

title_cell="$(font_cell 40 25)"
game_cell="$(font_cell 80 50)"
echo "built-in font's cells: title ${title_cell}, game ${game_cell}"
wait_for_screen 1-title title_screen
[ "$(pixel "$ARTIFACTS/1-title.png" 2 2)" = "$BLUE" ] || fail "background is not blue"
[ "$(window_size)" = "$((40 * ${title_cell%x*}))x$((25 * ${title_cell#*x}))" ] ||
  fail "title window $(window_size), not 40x25 cells of $title_cell"
play_to_location n
[ "$(window_size)" = "$((80 * ${game_cell%x*}))x$((50 * ${game_cell#*x}))" ] ||
  fail "game window $(window_size), not 80x50 cells of $game_cell"
echo "built-in font: OK"
