#!/bin/bash
# Closing the window, or Ctrl+Break, ends the program within a second, in
# the middle of a line read.
. "$(dirname "$0")/lib.bash"

CLOSE="$BUILD_DIR/grimewell-close-window"
start_xvfb
no_audio_env

# Waits for the game to end and checks that it took under a second and
# ended with status 0.
check_ends_at_once() { # WHAT START_NS
  local status=0 end seconds
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.01
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$1: grimewell still runs after 3 s"
  end="$(date +%s%N)"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  seconds="$(awk -v ns=$((end - $2)) 'BEGIN { printf "%.3f", ns / 1e9 }')"
  echo "$1: ended after $seconds s with status $status"
  [ "$status" -eq 0 ] || fail "$1: status $status"
  awk -v s="$seconds" 'BEGIN { exit !(s < 1.0) }' || fail "$1 took $seconds s"
}

start_game
play_to_location n
start="$(date +%s%N)"
"$CLOSE" "$WID"
check_ends_at_once "window closed at the prompt" "$start"

start_game
wait_for_screen title title_screen
start="$(date +%s%N)"
keys ctrl+c
check_ends_at_once "Ctrl+Break on the title screen" "$start"
echo "close window: OK"
