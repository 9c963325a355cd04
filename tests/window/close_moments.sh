#!/bin/bash
# Closing the window at any moment ends the program cleanly (status 0, no
# crash, nothing on standard error) and never leaves a partial saved game:
# at the title's key wait, at a line read, during a delay, while a cue
# plays, at the end message and right after SAVE. Each close goes out once
# the test has seen the game reach its moment.
. "$(dirname "$0")/lib.bash"

CLOSE="$BUILD_DIR/grimewell-close-window"
LOG="$ARTIFACTS/frames.log"
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
start_xvfb
# A sound device that takes the samples and records them, so that cues
# really play and the test sees when one does.
HEARD="$WORK/heard.raw"
recording_audio_env "$HEARD"

# Closes the window the way a window manager does and waits (a bound only a
# hang can reach) for the program to end with status 0 and a clean stderr.
close_now() { # WHAT
  local status=0
  x_client "$CLOSE" "$WID"
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$1: still running 30 s after the close"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  echo "$1: status $status"
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
  if grep -v '^$' "$WORK/game.err"; then fail "$1: the program printed to standard error"; fi
}

start_game
wait_for_screen key-wait title_screen
close_now "key wait on the title screen"

# A new game, past the title, waiting at the sound question.
start_at_sound_question() {
  start_game
  wait_for_screen title title_screen
  keys space
  wait_for_screen sound-question sound_question
}

start_at_sound_question
keys n
wait_for_screen name-question name_question
close_now "line read at the name question"

# The first location's heading is followed by a half-second delay, and the
# game publishes the heading's screen as the delay begins: the close goes
# out once the window has drawn a frame after the key that starts it.
start_at_sound_question
keys n
type_text tester
keys Return
wait_for_screen welcome welcome_screen
before_key="$(log_lines "$LOG")"
keys space
key_line="$(wait_for_log_line "$LOG" "$before_key" '^key 32$')"
wait_for_log_line "$LOG" "$key_line" '^draw_ms' >/dev/null
close_now "delay at the first location"

# The first cue holds the game for about a second and a half; the close
# goes out once its samples reach the sound device.
start_game
open_sound_player
rm -f "$HEARD"
keys 1
wait_until "the cue's samples at the sound device" non_empty "$HEARD"
close_now "a cue playing in the sound player"

start_game
open_sound_player
keys 9
wait_for_screen end-message sound_player_end
close_now "the end message"

# A save that completes, then one closed at once: the saved game is the
# old one or the new one, whole, and no temporary file is left.
start_game
play_to_location y
first_prompt="$(prompt_row "$ARTIFACTS/4-location.png")"
type_text save
keys Return
# The prompt after the save's messages: the save is over, and the game
# takes the next command's keys.
prompt_after_save() { # FILE
  local row
  row="$(prompt_row "$1")"
  [ -n "$row" ] && [ "$row" -gt "$first_prompt" ]
}
wait_for_screen saved prompt_after_save
[ -s "$WORK/TESTER.GRW" ] || fail "the first save wrote nothing"
full_lines="$(wc -l <"$WORK/TESTER.GRW")"
type_text save
keys Return
close_now "right after SAVE"
[ "$(wc -l <"$WORK/TESTER.GRW")" = "$full_lines" ] || fail "the saved game is not whole"
for left in "$WORK"/TESTER.GRW.TMP*; do
  [ ! -e "$left" ] || fail "a partial save was left behind: $left"
done
echo "close at any moment: OK"
