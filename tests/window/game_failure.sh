#!/bin/bash
# A game thread that fails ends the program with a non-zero status and one
# line on standard error (the normal ends, the end message's key and closing
# the window, keep status 0: see idle_no_audio.sh and close_window.sh).
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env
status=0
GRIMEWELL_TEST_FAIL_GAME=1 timeout 30 "$GRIMEWELL" >"$WORK/game.out" 2>"$WORK/game.err" || status=$?
[ "$status" -ne 124 ] || fail "the program did not end after its game failed"
echo "failed game: status $status, standard error: $(cat "$WORK/game.err")"
[ "$status" -ne 0 ] || fail "a failed game ended with status 0"
[ "$(wc -l <"$WORK/game.err")" -eq 1 ] || fail "wanted one line on standard error"
grep -q '^grimewell: .*failure requested' "$WORK/game.err" || fail "the line does not say what failed"
echo "game failure: OK"
