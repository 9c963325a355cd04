#!/bin/bash
# Ctrl with a letter is the letter the keyboard's layout gives the key, not
# the key's place on a US keyboard: with a Dvorak layout, Ctrl+C (the key
# where a US keyboard has I) still ends the program.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

start_xvfb
no_audio_env
setxkbmap -layout us -variant dvorak || fail "setxkbmap could not set a Dvorak layout"
start_game
wait_for_screen title title_screen
keys ctrl+c
expect_end "Ctrl+C on a Dvorak layout" 0
echo "layout keys: OK"
