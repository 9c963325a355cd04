#!/bin/bash
# A saved game that cannot be read at start-up ends the game ("File I/O
# error 75 - aborting", here a folder where TESTER.GRW should be), and the
# program with status 1 and one line on standard error once the end
# message's key is pressed.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

start_xvfb
no_audio_env
mkdir "$WORK/TESTER.GRW"
start_game
enter_as_tester n
# The error and the end message below the name.
end_message() { has_ink "$(row_ink "$1" 8 50 "$BLUE")"; }
wait_for_screen end-message end_message
keys space
expect_end "after the file error" 1
[ "$(wc -l <"$WORK/game.err")" -eq 1 ] || fail "wanted one line on standard error"
grep -q '^grimewell: .*file I/O error 75' "$WORK/game.err" || fail "the line does not name the error"
echo "file error end: OK"
