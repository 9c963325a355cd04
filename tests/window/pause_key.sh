#!/bin/bash
# Pause/Break, the keyboard's Break key, ends the program at once with
# status 0, at the title's key wait and at a line read.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

start_xvfb
no_audio_env

start_game
wait_for_screen title title_screen
keys Pause
expect_end "Pause on the title screen" 0

start_game
wait_for_screen title title_screen
keys space
wait_for_screen sound-question sound_question
keys n
wait_for_screen name-question name_question
keys Pause
expect_end "Pause at the name question" 0
echo "pause key: OK"
