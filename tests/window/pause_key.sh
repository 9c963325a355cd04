#!/bin/bash
# Pause/Break, the keyboard's Break key, ends the program at once with
# status 0, at the title's key wait and at a line read.
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env

# Presses Pause and waits for the program to end with status 0.
pause_ends() { # WHAT
  local status=0
  keys Pause
  wait_for_exit || fail "$1: grimewell still runs 30 s after Pause"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  echo "$1: ended with status $status"
  [ "$status" -eq 0 ] || fail "$1: status $status"
}

start_game
wait_for_screen title title_screen
pause_ends "Pause on the title screen"

start_game
wait_for_screen title title_screen
keys space
wait_for_screen sound-question sound_question
keys n
wait_for_screen name-question name_question
pause_ends "Pause at the name question"
echo "pause key: OK"
