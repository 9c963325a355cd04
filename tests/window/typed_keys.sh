#!/bin/bash
# Letters typed outside ASCII reach the key ring in the screen's code page:
# é 130, ñ 164, £ 156; ¤, which the code page lacks, is dropped. Typed
# through the X server, as a player's keyboard would.
. "$(dirname "$0")/lib.bash"

LOG="$ARTIFACTS/frames.log"
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
no_audio_env
start_xvfb
start_game
wait_for_screen title title_screen
# The title waits for space or Enter; other keys still pass through the key
# ring, which is what is checked. The "a" last marks the end of the typing.
keys eacute ntilde sterling currency a
wait_for_log_line "$LOG" 0 '^key 97$' >/dev/null
typed="$(awk '/^key / { sub(/^key /, ""); printf "%s%s", sep, $0; sep = "," }' "$LOG")"
echo "keys in the ring: $typed"
[ "$typed" = "130,164,156,97" ] || fail "typed é ñ £ ¤ a, the key ring got $typed"
kill -0 "$GAME_PID" || fail "the game ended"
echo "typed keys: OK"
