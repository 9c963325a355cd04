#!/bin/bash
# SIGTERM, SIGINT and SIGHUP end the program as closing the window does:
# status 0, nothing on standard error, and a SAVE under way finished first.
# Each save is held just before its new file replaces the old one until the
# signal has arrived (GRIMEWELL_TEST_HOLD_SAVE), so the signal always comes
# in the middle of it.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

start_xvfb
no_audio_env
HELD="$WORK/save-held"
export GRIMEWELL_TEST_HOLD_SAVE="$HELD"

# Waits (a bound only a hang reaches) for the program to end with status 0
# and a clean standard error.
expect_clean_end() { # WHAT
  expect_end "$1" 0
  if grep -v '^$' "$WORK/game.err"; then fail "$1: the program printed to standard error"; fi
}

start_game
wait_for_screen title title_screen
kill -TERM "$GAME_PID"
expect_clean_end "SIGTERM on the title screen"

for signal in TERM INT HUP; do
  rm -f "$HELD" "$WORK/TESTER.GRW"
  start_game
  play_to_location n
  command_prompt() { has_ink "$(row_ink "$1" 9 50 "$BLUE")"; }
  wait_for_screen "$signal-prompt" command_prompt
  type_text save
  keys Return
  wait_until "the save held before its file is put in place" test -e "$HELD"
  [ ! -e "$WORK/TESTER.GRW" ] || fail "SIG$signal: the saved game was there before the save ended"
  kill "-$signal" "$GAME_PID"
  expect_clean_end "SIG$signal during a SAVE"
  [ "$(wc -l <"$WORK/TESTER.GRW")" -eq 60 ] || fail "SIG$signal: the saved game is not whole"
  for left in "$WORK"/TESTER.GRW.*; do
    [ ! -e "$left" ] || fail "SIG$signal: a temporary was left behind: $left"
  done
done
echo "end signals: OK"
