#!/bin/bash
# Prints what sound costs the desktop program while it waits, with ALSA's
# null device as the default output (it takes samples as fast as they come):
# time from main() to the first frame, threads and resident memory on the
# title screen, and CPU at the prompt over 10 s with sound off and on.
# Measures only; nothing here passes or fails.
#
# Usage: bench/desktop_sound_idle.sh BUILD_DIR
set -eu
BUILD_DIR="$(cd "$1" && pwd)"
ARTIFACTS="$(mktemp -d)"
. "$(dirname "$0")/../tests/window/lib.bash" "$BUILD_DIR/grimewell" "$ARTIFACTS"
trap 'cleanup; rm -rf "$ARTIFACTS"' EXIT

start_xvfb
export HOME="$WORK"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
export GRIMEWELL_TEST_FRAME_LOG="$WORK/frames.log"

stop_game() {
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

for run in 1 2 3 4 5; do
  rm -f "$GRIMEWELL_TEST_FRAME_LOG"
  start_game
  wait_for_screen title title_screen
  sleep 0.5
  awk -v run="$run" '/^first_frame_ms/ { printf "run %d: main() to first frame %.1f ms", run, $2 }' \
    "$GRIMEWELL_TEST_FRAME_LOG"
  echo ", $(ls "/proc/$GAME_PID/task" | wc -l) threads, $(awk '/VmRSS/ { print $2 }' \
    "/proc/$GAME_PID/status") kB resident on the title screen"
  stop_game
done

for answer in n y; do
  start_game
  play_to_location "$answer"
  sleep 1
  before="$(cpu_seconds)"
  sleep 10
  after="$(cpu_seconds)"
  awk -v a="$before" -v b="$after" -v s="$answer" \
    'BEGIN { printf "sound %s: %.2f%% of one core at the prompt over 10 s", (s == "y" ? "on" : "off"), (b - a) * 10 }'
  echo ", $(ls "/proc/$GAME_PID/task" | wc -l) threads"
  stop_game
done
