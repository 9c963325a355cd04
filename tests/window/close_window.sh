#!/bin/bash
# Closing the window, or Ctrl+C in it, ends the program, with status 0: the
# close in the middle of a line read, Ctrl+C at the title's key wait. (How
# fast: bench/window_idle.sh.)
. "$(dirname "$0")/lib.bash"

CLOSE="$BUILD_DIR/grimewell-close-window"
start_xvfb
no_audio_env

# Waits for the game to end and checks that it ended with status 0.
check_ends() { # WHAT
  local status=0
  wait_for_exit || fail "$1: grimewell still runs after 30 s"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  echo "$1: ended with status $status"
  [ "$status" -eq 0 ] || fail "$1: status $status"
}

start_game
play_to_location n
x_client "$CLOSE" "$WID"
check_ends "window closed at the prompt"

start_game
wait_for_screen title title_screen
keys ctrl+c
check_ends "Ctrl+C on the title screen"
echo "close window: OK"
