#!/bin/bash
# The X server going away (killed) ends the program with status 1 and one
# clear line on standard error, even right after a SAVE, whose saved game
# is then whole: the old one or the new one.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

start_xvfb
no_audio_env
start_game
first_save n
type_text save
keys Return
kill -9 "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
expect_end "after the X server went" 1
[ "$(wc -l <"$WORK/game.err")" -eq 1 ] || fail "wanted one line on standard error"
grep -q '^grimewell: .*X server' "$WORK/game.err" || fail "the line does not say the X server went"
[ "$(wc -l <"$WORK/TESTER.GRW")" = "$SAVED_LINES" ] || fail "the saved game is not whole"
echo "display lost: OK"
