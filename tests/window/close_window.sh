#!/bin/bash
# Closing the window, or Ctrl+Break, ends the program within a second, in
# the middle of a line read.
. "$(dirname "$0")/lib.bash"

CLOSE="$BUILD_DIR/grimewell-close-window"
start_xvfb
no_audio_env

# Waits for the game to end; prints the seconds it took.
time_exit() { # START_NS
  local status=0 end
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.01
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "grimewell still runs after 3 s"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  end="$(date +%s%N)"
  awk -v ns=$((end - $1)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
  [ "$status" -eq 0 ] || fail "grimewell ended with status $status"
}

check_under_a_second() { # WHAT SECONDS
  echo "$1: ended after $2 s"
  awk -v s="$2" 'BEGIN { exit !(s < 1.0) }' || fail "$1 took $2 s"
}

start_game
play_to_location n
start="$(date +%s%N)"
"$CLOSE" "$WID"
check_under_a_second "window closed at the prompt" "$(time_exit "$start")"

start_game
wait_for_screen title title_screen
start="$(date +%s%N)"
keys ctrl+c
check_under_a_second "Ctrl+Break on the title screen" "$(time_exit "$start")"
echo "close window: OK"
