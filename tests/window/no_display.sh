#!/bin/bash
# Without an X server to open (no DISPLAY, or one nobody serves) the
# program ends with status 1 and one line on standard error that says so,
# having ended its game thread.
. "$(dirname "$0")/lib.bash"

no_audio_env
for display in "" ":999"; do
  status=0
  DISPLAY="$display" timeout 30 "$GRIMEWELL" >"$WORK/game.out" 2>"$WORK/game.err" || status=$?
  echo "DISPLAY='$display': status $status, standard error: $(cat "$WORK/game.err")"
  [ "$status" -eq 1 ] || fail "DISPLAY='$display': status $status, not 1"
  [ "$(wc -l <"$WORK/game.err")" -eq 1 ] || fail "wanted one line on standard error"
  grep -q '^grimewell: window: .*[Dd]isplay' "$WORK/game.err" || fail "the line does not name the display"
done
echo "no display: OK"
