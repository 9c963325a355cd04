#!/bin/bash
# With no audio device at all the program starts, drops its sounds without
# waiting for them, and idles at the prompt without spinning. Only a fault
# fails here, however busy the machine: a program that spins takes about all
# the CPU time the wall clock gives it, an idle one a small fraction. (The
# figures themselves: bench/window_idle.sh.)
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env

# Sound on: the "on." beep has nowhere to go and must not hold the game.
start_game
play_to_location y
sleep 1
share="$(cpu_share_over 5)"
echo "CPU at the prompt: $share CPU seconds per second"
awk -v s="$share" 'BEGIN { exit !(s < 0.5) }' || fail "busy at the prompt: $share CPU seconds per second"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# The hidden sound player's eight cues, then quit: without audio they pass
# and the end message comes (that a dropped sound holds nothing at all is
# checked by desktop_platform_test).
start_game
open_sound_player
keys 1 2 3 4 5 6 7 8 9
wait_for_screen end-message sound_player_end 60
keys space
wait_for_exit || fail "no exit after the end message's key"
wait "$GAME_PID" || fail "exit status $?"
GAME_PID=""
grep -v '^$' "$WORK/game.err" && fail "the program printed to standard error"
echo "idle without audio: OK"
