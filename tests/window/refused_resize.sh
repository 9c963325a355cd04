#!/bin/bash
# Under a window manager that refuses every resize, the switch to the game's
# larger grid keeps the title's window size: the game screen is drawn into
# that window (smaller cells, centred) and the game goes on.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

LOG="$ARTIFACTS/frames.log"
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
rm -f "$LOG"
start_xvfb
no_audio_env
start_ready_client "$WORK/wm.out" "$BUILD_DIR/grimewell-refusing-wm"
start_game
wait_for_screen title title_screen
title_size="$(window_size)"
keys space
line=""
for _ in $(seq 300); do
  line="$(awk -v s="$title_size" '/^draw_ms/ && $3 == "80x50" && $7 == s { print; exit }' "$LOG")"
  [ -n "$line" ] && break
  sleep 0.1
done
echo "the window manager: $(tr '\n' ' ' <"$WORK/wm.out")"
echo "first 80x50 frame: $line"
grep -q '^refused ' "$WORK/wm.out" || fail "the game asked for no new size"
[ -n "$line" ] || fail "no 80x50 frame in the window of $title_size"
[ "$(window_size)" = "$title_size" ] || fail "the window is $(window_size), not $title_size"
shot sound-question
has_ink "$(row_ink "$ARTIFACTS/sound-question.png" 2 50 "$BLUE")" || fail "nothing drawn of the game screen"
keys n
type_text tester
keys Return
kill -0 "$GAME_PID" || fail "the game ended"
echo "refused resize: OK"
