#!/bin/bash
# What sound costs the desktop program, printed and not judged, with ALSA's
# null device as the default output (it takes samples as fast as they come):
# the time from start to the first frame, threads and resident memory on the
# title screen, and CPU and threads at the prompt with sound off and on.
# (bench/window_idle.sh gives the same kind of figures with no device.)
#
# Run after a build with the desktop program (Xvfb, xdotool and ImageMagick
# as for the window tests):
#   bench/sound_idle.sh build/grimewell [ARTIFACTS-DIR]
# On a busy machine every figure grows.
set -- "$1" "${2:-$(dirname "$1")/bench-artifacts}"
. "$(dirname "$0")/../tests/window/lib.bash"

start_xvfb
export HOME="$WORK"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
export GRIMEWELL_TEST_FRAME_LOG="$ARTIFACTS/frames.log"

stop_game() {
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}
threads() { ls "/proc/$GAME_PID/task" | wc -l; }

for run in 1 2 3 4 5; do
  rm -f "$GRIMEWELL_TEST_FRAME_LOG"
  start_game
  wait_for_screen title title_screen
  awk -v run="$run" '/^first_frame_ms/ { printf "run %d: start to first frame %.1f ms", run, $2 }' \
    "$GRIMEWELL_TEST_FRAME_LOG"
  echo ", $(threads) threads and $(awk '/VmRSS/ { print $2 }' "/proc/$GAME_PID/status") kB" \
    "resident on the title screen"
  stop_game
done

for answer in n y; do
  start_game
  play_to_location "$answer"
  sleep 1
  share="$(cpu_share_over 10)"
  awk -v s="$share" -v a="$answer" -v t="$(threads)" 'BEGIN {
    printf "sound %s: %.2f%% of one core at the prompt over 10 s, %d threads\n",
           (a == "y" ? "on" : "off"), s * 100, t }'
  stop_game
done
