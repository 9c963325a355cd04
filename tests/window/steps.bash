# Steps shared by some window tests (sourced after lib.bash, not run).

# Starts an X client of the tests (COMMAND...) in the background, its output
# in OUT, and waits until it prints "ready"; sets CLIENT_PID.
CLIENT_PID=""
start_ready_client() { # OUT COMMAND...
  local out="$1"
  shift
  "$@" >"$out" 2>&1 &
  CLIENT_PID=$!
  for _ in $(seq 600); do
    grep -q '^ready' "$out" && return 0
    sleep 0.05
  done
  fail "$1 did not start: $(cat "$out")"
}

# From the title screen to a first SAVE at the first location (the program
# a copy in the work folder, where the saved game goes); sets SAVED_LINES
# to the saved game's length.
SAVED_LINES=0
first_save() { # SOUND_KEY
  play_to_location "$1"
  # The prompt drops keys typed before it shows (after the arrival's tune).
  command_prompt() { has_ink "$(row_ink "$1" 9 50 "$BLUE")"; }
  wait_for_screen 5-prompt command_prompt
  type_text save
  keys Return
  for _ in $(seq 300); do
    [ -s "$WORK/TESTER.GRW" ] && break
    sleep 0.1
  done
  [ -s "$WORK/TESTER.GRW" ] || fail "the first save wrote nothing"
  SAVED_LINES="$(wc -l <"$WORK/TESTER.GRW")"
}

# Waits (a bound only a hang reaches) for the game to end and checks its
# exit status.
expect_end() { # WHAT STATUS
  local status=0
  wait_for_exit || fail "$1: grimewell still runs after 30 s"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  echo "$1: status $status, standard error: $(cat "$WORK/game.err")"
  [ "$status" -eq "$2" ] || fail "$1: status $status, not $2"
}
