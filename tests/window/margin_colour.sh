#!/bin/bash
# A window larger than its grid shows the grid centred on the frame's clear
# colour, and when that colour changes (the rat turns the screen red), the
# room around the grid changes with it: the window ends red from edge to
# edge around the text, not red in the middle of a blue frame.
. "$(dirname "$0")/lib.bash"

RED="#AA0000"
LOG="$ARTIFACTS/frames.log"
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
rm -f "$LOG"
start_xvfb 1700x1700
no_audio_env

# A saved game, made by the replay driver, whose rat comes at the first turn
# after it is restored (its countdown, the fifth field of the second line,
# edited to 1).
printf ' ntester\n save\nquit\ny\n ' |
  "$BUILD_DIR/grimewell-replay" --seed 1 --dir "$WORK" >"$WORK/replay.out" ||
  fail "the replay driver failed: $(tail -3 "$WORK/replay.out")"
sed -i '2s/^\("TESTER",[^,]*,[^,]*,[^,]*,\)[^,]*,/\11,/' "$WORK/TESTER.GRW"
grep -q '^"TESTER",[^,]*,[^,]*,[^,]*,1,' "$WORK/TESTER.GRW" ||
  fail "the saved game's rat countdown was not set: $(sed -n 2p "$WORK/TESTER.GRW")"

start_game
enter_as_tester n
# The question alone on a cleared screen: rows 1 and 2, nothing below.
restore_question() { has_ink "$(row_ink "$1" 2 50 "$BLUE")" && ! has_ink "$(row_ink "$1" 3 50 "$BLUE")"; }
wait_for_screen restore-question restore_question
# Room around the grid: 1000x1200 takes 12x23 cells at most, and the grid
# is smaller than the window in both directions whatever cells the font gives.
x_client xdotool windowsize "$WID" 1000 1200
wait_for_frame_in "$LOG" 1000x1200 >/dev/null
blue_around() { [ "$(pixel "$1" 1 1)" = "$BLUE" ] && [ "$(pixel "$1" 998 1198)" = "$BLUE" ]; }
wait_for_screen resized blue_around
keys y
# The welcome screen (its text reaches the lower half), then the room.
long_text() { has_ink "$(row_ink "$1" 20 50 "$BLUE")"; }
wait_for_screen welcome long_text
keys space
red_around() { [ "$(pixel "$1" 1 1)" = "$RED" ] && [ "$(pixel "$1" 998 1198)" = "$RED" ]; }
wait_for_screen rat red_around
# The grid itself is red too (its middle, below the text).
grid_red() { [ "$(pixel "$1" 500 600)" = "$RED" ]; }
wait_for_screen rat grid_red 5
kill -0 "$GAME_PID" || fail "the game ended"
echo "margin colour: OK"
