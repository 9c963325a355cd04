#!/bin/bash
# Closing the window at any moment ends the program cleanly (status 0, no
# crash, nothing from the window's libraries on standard error) and never leaves a partial
# saved game: at the title's key wait, at a line read, during a delay, while
# a cue plays, at the end message and right after SAVE.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

CLOSE="$BUILD_DIR/grimewell-close-window"
start_xvfb
export HOME="$WORK"
# A sound device that takes the samples (ALSA's null device), so that cues
# really play.
cat >"$HOME/.asoundrc" <<'ALSA'
pcm.!default { type null }
ctl.!default { type hw card 99 }
ALSA
# Saved games go next to the program: a copy of it in the work folder.
cp "$GRIMEWELL" "$WORK/grimewell"
GRIMEWELL="$WORK/grimewell"

# Closes the window the way a window manager does and waits (a bound only a
# hang can reach) for the program to end with status 0 and a clean stderr.
close_now() { # WHAT
  local status=0
  "$CLOSE" "$WID"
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

start_at_sound_question
keys n
type_text tester
keys Return
wait_for_screen welcome welcome_screen
keys space  # the first location's heading is followed by a delay
close_now "delay at the first location"

start_at_sound_question
keys x
sleep 0.5
keys 1
close_now "a cue playing in the sound player"

start_at_sound_question
keys x
sleep 0.5
keys 9
end_message() { has_ink "$(row_ink "$1" 13 50 "$BLUE")"; }
wait_for_screen end-message end_message
close_now "the end message"

# A save that completes, then one closed at once: the saved game is the
# old one or the new one, whole, and no temporary file is left.
start_game
first_save y
sleep 1
full_lines="$SAVED_LINES"
type_text save
keys Return
close_now "right after SAVE"
[ "$(wc -l <"$WORK/TESTER.GRW")" = "$full_lines" ] || fail "the saved game is not whole"
for left in "$WORK"/TESTER.GRW.TMP*; do
  [ ! -e "$left" ] || fail "a partial save was left behind: $left"
done
echo "close at any moment: OK"
