#!/bin/bash
# The window as a player sees it, in the TrueType font: title, colours,
# blinking, and the road from the title screen to the first location.
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env
start_game

for _ in $(seq 600); do
  [ "$(xdotool getwindowname "$WID")" = "Grimewell V3.82" ] && break
  sleep 0.05
done
[ "$(xdotool getwindowname "$WID")" = "Grimewell V3.82" ] ||
  fail "window title is '$(xdotool getwindowname "$WID")'"
xprop -id "$WID" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "window has no 32x32 icon"
xprop -id "$WID" WM_CLASS | grep -q '= "grimewell", "Grimewell"$' ||
  fail "window class is $(xprop -id "$WID" WM_CLASS)"
xprop -id "$WID" _NET_WM_NAME | grep -q '= "Grimewell V3.82"$' ||
  fail "window's UTF-8 name is $(xprop -id "$WID" _NET_WM_NAME)"

wait_for_screen 1-title title_screen
[ "$(pixel "$ARTIFACTS/1-title.png" 2 2)" = "$BLUE" ] || fail "background is not blue"
size="$(window_size)"
cell_w=$((${size%x*} / 40))
cell_h=$((${size#*x} / 25))
[ $((cell_w * 40))x$((cell_h * 25)) = "$size" ] || fail "window $size is no 40x25 grid"
if [ "$cell_h" -lt 18 ] || [ "$cell_w" -eq 9 ]; then
  fail "cells of ${cell_w}x${cell_h}: not the TrueType font"
fi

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
[ "$size" = "$((cell_w * 80))x$((cell_h * 50))" ] || fail "game window $size does not fit 80x50 cells"
echo "game screens: OK (cells ${cell_w}x${cell_h})"
