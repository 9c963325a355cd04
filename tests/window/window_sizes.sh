#!/bin/bash
# The window at every size: the first frame is the title screen at its own
# size, the switch to the game screen shows no frame of the old size, a
# window resized by hand (1.5x, an odd shape, 1x1, huge) keeps the grid's
# shape centred on the background with the separator line drawn whole, and
# on a 1920x1080 screen the window opens with whole-pixel cells that fit.
. "$(dirname "$0")/lib.bash"

LOG="$ARTIFACTS/frames.log"
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
no_audio_env

# The location screen, drawn to its separator: the grid's left edge and
# width come from the frame drawn last.
GRID_LEFT=0
GRID_TOP=0
GRID_W=0
GRID_H=0
separator_whole() { # FILE
  [ "$(full_ink_rows "$1" "$GRID_LEFT" "$GRID_W" "$BLUE")" -ge 1 ]
}
# Sets GRID_LEFT and GRID_W from a frame line of the log.
grid_of() { # FRAME_LINE
  local grid window cell
  grid="$(echo "$1" | awk '{print $3}')"
  window="$(echo "$1" | awk '{print $7}')"
  cell="$(echo "$1" | awk '{print $9}')"
  GRID_W=$((${grid%x*} * ${cell%x*}))
  GRID_H=$((${grid#*x} * ${cell#*x}))
  GRID_LEFT=$(((${window%x*} - GRID_W) / 2))
  GRID_TOP=$(((${window#*x} - GRID_H) / 2))
}

# The size of a grid of COLS x ROWS cells of CELL (WxH).
grid_size() { # COLS ROWS CELL
  echo "$(($1 * ${3%x*}))x$(($2 * ${3#*x}))"
}

start_xvfb 1700x1700  # room for the window at 1.5 times its size
# The cells of the game's TrueType font at its own size, as the program
# picks them from the installed font.
title_cell="$(font_cell 40 25)"
game_cell="$(font_cell 80 50)"
title_window="$(grid_size 40 25 "$title_cell")"
game_window="$(grid_size 80 50 "$game_cell")"
echo "cells: title $title_cell, game $game_cell"
start_game
wait_for_screen 1-first-frame title_screen
first="$(first_frame_matching "$LOG" .)"
echo "first frame: $first"
echo "$first" | grep -q " 40x25 .* window $title_window cell $title_cell font [1-9]" ||
  fail "the first frame is not the title in its font at its own size"
[ "$(window_size)" = "$title_window" ] || fail "title window $(window_size)"

keys space
wait_for_screen 2-after-switch sound_question
switch="$(first_frame_matching "$LOG" ' 80x50 ')"
echo "first frame after the switch: $switch"
echo "$switch" | grep -q " window $game_window cell $game_cell font [1-9]" ||
  fail "the first 80x50 frame is not the game screen in its font at its size"
[ "$(window_size)" = "$game_window" ] || fail "game window $(window_size)"
keys n
type_text tester
keys Return
wait_for_screen 3-welcome welcome_screen
keys space
grid_of "$(wait_for_frame_in "$LOG" "$game_window")"
wait_for_screen 4-location separator_whole
every_frame_fits_its_window "$LOG"

# Resized by hand: the grid keeps its shape, centred; the spare space is the
# background; glyphs are drawn at the new cell size.
check_resized() { # NAME WxH
  local line
  x_client xdotool windowsize "$WID" "${2%x*}" "${2#*x}"
  line="$(wait_for_frame_in "$LOG" "$2")"
  echo "$1: $line"
  grid_of "$line"
  wait_for_screen "$1" separator_whole
  convert "$ARTIFACTS/$1.png" -crop "${GRID_W}x${GRID_H}+${GRID_LEFT}+${GRID_TOP}" +repage \
    "$ARTIFACTS/$1-grid.png"
  has_ink "$(row_ink "$ARTIFACTS/$1-grid.png" 1 50 "$BLUE")" || fail "$1: no heading on row 1"
  ! has_ink "$(row_ink "$ARTIFACTS/$1-grid.png" 45 50 "$BLUE")" || fail "$1: ink on row 45"
  # The spare space around the grid is the background, on every side.
  local w="${2%x*}" h="${2#*x}"
  convert "$ARTIFACTS/$1.png" -fill white -draw \
    "rectangle $GRID_LEFT,$GRID_TOP $((GRID_LEFT + GRID_W - 1)),$((GRID_TOP + GRID_H - 1))" \
    "$ARTIFACTS/$1-margins.png"
  [ "$(convert "$ARTIFACTS/$1-margins.png" -fill white -opaque "$BLUE" -format '%[fx:minima.r]' info:)" = 1 ] ||
    fail "$1: the space around the grid is not all background"
  [ "$w" -gt 0 ] && [ "$h" -gt 0 ]
  echo "$line" | grep -q ' font [1-9]' || fail "$1: not the TrueType font"
}
check_resized 5-one-and-a-half "$(grid_size 120 75 "$game_cell")"
check_resized 6-odd-shape 1500x700
# Extreme sizes keep the program working, and it draws again when resized back.
x_client xdotool windowsize "$WID" 1 1
wait_for_frame_in "$LOG" 1x1 >/dev/null
x_client xdotool windowsize "$WID" 10000 10000
wait_for_frame_in "$LOG" 10000x10000 >/dev/null
check_resized 7-back-to-its-size "$game_window"
kill -0 "$GAME_PID" || fail "the game ended while resized"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# A 1920x1080 screen: the 80x50 grid at the font's own size is too tall
# for the usable part of it, so the window opens with smaller whole-pixel
# cells that fit on the screen, and the grid fills the window exactly.
stop_xvfb
rm -f "$LOG"
start_xvfb 1920x1080
small_cell="$(font_cell 80 50)"
echo "1920x1080: cells of $small_cell"
[ "${small_cell#*x}" -lt "${game_cell#*x}" ] ||
  fail "cells of $small_cell on 1920x1080 are no smaller than the font's own $game_cell"
start_game
wait_for_screen 8-full-hd-title title_screen
play_to_location n
line="$(first_frame_matching "$LOG" ' 80x50 ')"
echo "1920x1080: $line"
echo "$line" | grep -q " window $(grid_size 80 50 "$small_cell") cell $small_cell " ||
  fail "1920x1080: the game screen is not drawn in cells of $small_cell"
window="$(window_size)"
[ "${window%x*}" -le 1920 ] && [ "${window#*x}" -le 1080 ] || fail "1920x1080: a window of $window"
every_frame_fits_its_window "$LOG"
grid_of "$line"
wait_for_screen 9-full-hd separator_whole
echo "window sizes: OK"
