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

start_xvfb 1700x1700  # room for the window at 1.5 times its size
start_game
wait_for_screen 1-first-frame title_screen
first="$(first_frame_matching "$LOG" .)"
echo "first frame: $first"
echo "$first" | grep -q ' 40x25 .* window 440x525 cell 11x21 font [1-9]' ||
  fail "the first frame is not the title in its font at its own size"
[ "$(window_size)" = 440x525 ] || fail "title window $(window_size)"

keys space
wait_for_screen 2-after-switch sound_question
switch="$(first_frame_matching "$LOG" ' 80x50 ')"
echo "first frame after the switch: $switch"
echo "$switch" | grep -q ' window 880x1050 cell 11x21 font [1-9]' ||
  fail "the first 80x50 frame is not the game screen in its font at its size"
[ "$(window_size)" = 880x1050 ] || fail "game window $(window_size)"
keys n
type_text tester
keys Return
wait_for_screen 3-welcome welcome_screen
keys space
grid_of "$(wait_for_frame_in "$LOG" 880x1050)"
wait_for_screen 4-location separator_whole
every_frame_fits_its_window "$LOG"

# Resized by hand: the grid keeps its shape, centred; the spare space is the
# background; glyphs are drawn at the new cell size.
check_resized() { # NAME WxH
  local line
  xdotool windowsize "$WID" "${2%x*}" "${2#*x}"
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
check_resized 5-one-and-a-half 1320x1575
check_resized 6-odd-shape 1500x700
# Extreme sizes keep the program working, and it draws again when resized back.
xdotool windowsize "$WID" 1 1
wait_for_frame_in "$LOG" 1x1 >/dev/null
xdotool windowsize "$WID" 10000 10000
wait_for_frame_in "$LOG" 10000x10000 >/dev/null
check_resized 7-back-to-its-size 880x1050
kill -0 "$GAME_PID" || fail "the game ended while resized"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# A 1920x1080 screen: the 80x50 grid of 11x21 cells is too tall, so the
# window opens with smaller whole-pixel cells (at most 19 high, 90 % of the
# screen) and the grid fills it exactly.
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
rm -f "$WORK/display" "$LOG"
start_xvfb 1920x1080
start_game
wait_for_screen 8-full-hd-title title_screen
play_to_location n
line="$(first_frame_matching "$LOG" ' 80x50 ')"
echo "1920x1080: $line"
cell="$(echo "$line" | awk '{print $9}')"
[ "${cell#*x}" -le 19 ] && [ "${cell#*x}" -ge 17 ] || fail "1920x1080: cells of $cell"
every_frame_fits_its_window "$LOG"
grid_of "$line"
wait_for_screen 9-full-hd separator_whole
echo "window sizes: OK"
