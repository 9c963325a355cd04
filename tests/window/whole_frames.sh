#!/bin/bash
# The window shows only whole frames: a client reads the window's pixels
# from its map on as fast as the X server gives them (grimewell-frame-grabber)
# while the game shows its title, switches to the larger game grid and is
# resized from outside 20 times (larger, smaller, odd shapes, back to its
# own size). No frame may be black-banded, a frame of the size before,
# partial, or blank (bare background is allowed only for the moment after a
# resize from outside, while the program paints the new size: the grabber
# counts those, and bench/window_bench.sh times them).
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

LOG="$ARTIFACTS/frames.log"
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
rm -f "$LOG" "$ARTIFACTS"/fault-*.ppm
start_xvfb 1700x1700
no_audio_env
CONTROL="$WORK/grabber"
mkdir -p "$CONTROL"
start_ready_client "$WORK/grabber.out" "$BUILD_DIR/grimewell-frame-grabber" grimewell "$CONTROL" "$ARTIFACTS"
GRABBER_PID="$CLIENT_PID"

# Waits until the grabber has read the window after a frame at WxH was put
# on screen after the first SKIP lines of the frame log (each line is
# written once the X server has the frame).
read_after_frame_in() { # WxH SKIP
  wait_for_log_line "$LOG" "$2" "^draw_ms .* window $1 " >/dev/null
  touch "$CONTROL/mark"
  wait_until "the grabber reading the window at $1" eval '[ ! -e "$CONTROL/mark" ]'
}

start_game
wait_for_screen title title_screen
keys space
wait_for_screen switched sound_question
read_after_frame_in "$(window_size)" 0
for size in 1000x1200 700x900 440x525 1320x1575 881x1051 880x1050 1500x700 600x1000 \
  1100x1100 815x972 960x1200 400x300 1200x1500 1000x1000 880x1050 1320x1050 880x1575 \
  1700x1650 500x600 880x1050; do
  before="$(log_lines "$LOG")"
  x_client xdotool windowsize "$WID" "${size%x*}" "${size#*x}"
  read_after_frame_in "$size" "$before"
done
touch "$CONTROL/stop"
status=0
for _ in $(seq 600); do
  kill -0 "$GRABBER_PID" 2>/dev/null || break
  sleep 0.05
done
wait "$GRABBER_PID" || status=$?
cat "$WORK/grabber.out"
[ "$status" -eq 0 ] || fail "the grabber saw frames that are not whole (above; the frames in $ARTIFACTS), status $status"
grep -q '^readings .* sizes 22 ' "$WORK/grabber.out" || fail "the grabber did not see the 22 sizes"
kill -0 "$GAME_PID" || fail "the game ended"
echo "whole frames: OK"
