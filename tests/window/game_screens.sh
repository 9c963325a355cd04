#!/bin/bash
# The window as a player sees it, in the TrueType font: title, colours,
# blinking, and the road from the title screen to the first location.
. "$(dirname "$0")/lib.bash"

# The program's version, which the title bar shows: given by ctest from the
# project's version.
title="Grimewell ${GRIMEWELL_PROGRAM_VERSION:?the program version, e.g. V3.82}"

start_xvfb
no_audio_env
start_game

for _ in $(seq 600); do
  [ "$(x_client xdotool getwindowname "$WID")" = "$title" ] && break
  sleep 0.05
done
[ "$(x_client xdotool getwindowname "$WID")" = "$title" ] ||
  fail "window title is '$(x_client xdotool getwindowname "$WID")'"
icon="$(x_client xprop -id "$WID" _NET_WM_ICON)"
grep -q "Icon (32 x 32)" <<<"$icon" || fail "window has no 32x32 icon"
class="$(x_client xprop -id "$WID" WM_CLASS)"
grep -q '= "grimewell", "Grimewell"$' <<<"$class" || fail "window class is $class"
name="$(x_client xprop -id "$WID" _NET_WM_NAME)"
[[ "$name" == *"= \"$title\"" ]] || fail "window's UTF-8 name is $name"

# The cells of the TrueType font as the program picks them, which must
# differ from the built-in font's for the check to tell the fonts apart.
title_cell="$(font_cell 40 25)"
game_cell="$(font_cell 80 50)"
builtin_cell="$(GRIMEWELL_TEST_NO_FONT=1 font_cell 40 25)"
echo "cells: title $title_cell, game $game_cell (built-in font: $builtin_cell)"
[ "$title_cell" != "$builtin_cell" ] || fail "the TrueType font's cells are the built-in font's"

wait_for_screen 1-title title_screen
[ "$(pixel "$ARTIFACTS/1-title.png" 2 2)" = "$BLUE" ] || fail "background is not blue"
size="$(window_size)"
[ "$size" = "$((40 * ${title_cell%x*}))x$((25 * ${title_cell#*x}))" ] ||
  fail "title window $size, not 40x25 cells of $title_cell: not the TrueType font"

# Row 19 blinks: seen with and without ink (within a second or so; the
# bound of 300 screenshots is only against a row that never changes).
lit=0
dark=0
for i in $(seq 300); do
  shot "blink-$i"
  if has_ink "$(row_ink "$ARTIFACTS/blink-$i.png" 19 25 "$BLUE")"; then lit=1; else dark=1; fi
  [ "$lit$dark" = 11 ] && break
  sleep 0.1
done
[ "$lit$dark" = 11 ] || fail "row 19 does not blink (lit=$lit dark=$dark)"

play_to_location n
size="$(window_size)"
[ "$size" = "$((80 * ${game_cell%x*}))x$((50 * ${game_cell#*x}))" ] ||
  fail "game window $size, not 80x50 cells of $game_cell"
echo "game screens: OK"
