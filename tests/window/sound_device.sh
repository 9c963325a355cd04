#!/bin/bash
# The sound device is opened only for sound, and never spins. ALSA's default
# device is its null device behind a recorder (the file plugin), so it takes
# samples as fast as they come and leaves a file once it has been opened:
#  * sound off: the device is never opened, no audio thread exists, and the
#    game idles at the prompt;
#  * sound on: the beep opens the device, which is closed again once the
#    queue has played out; the hidden sound player's cues hold the game for
#    as long as they sound, without keeping a core busy;
#  * an ALSA configuration without a default device leaves the game silent
#    with one line on standard error, instead of stopping it.
# CPU checks fail only when CPU time comes near wall time, never on a slow
# machine: a spinning writer uses a whole core, a paced one a few percent.
. "$(dirname "$0")/lib.bash"

start_xvfb
export HOME="$WORK"
HEARD="$WORK/heard.raw"
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default {
  type file
  slave.pcm "null"
  file "$HEARD"
  format "raw"
}
ALSA

# Fails when the game used more than half a core between CPU_BEFORE (taken
# at START_NS) and now.
check_not_spinning() { # WHAT CPU_BEFORE START_NS
  local cpu wall percent
  cpu="$(awk -v a="$2" -v b="$(cpu_seconds)" 'BEGIN { print b - a }')"
  wall="$(awk -v ns=$(($(date +%s%N) - $3)) 'BEGIN { print ns / 1e9 }')"
  percent="$(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "%.1f", 100 * c / w }')"
  echo "$1: ${percent}% of one core over ${wall} s"
  awk -v p="$percent" 'BEGIN { exit !(p < 50) }' || fail "$1: busy, ${percent}% of one core"
}

idle_at_prompt() { # WHAT
  local before start
  sleep 1
  start="$(date +%s%N)"
  before="$(cpu_seconds)"
  sleep 5
  check_not_spinning "$1" "$before" "$start"
}

audio_thread() { grep -lx 'grimewell-audio' /proc/"$GAME_PID"/task/*/comm 2>/dev/null || true; }
device_open() { ls -l /proc/"$GAME_PID"/fd 2>/dev/null | grep -qF "$HEARD"; }

# Waits (up to 30 s) for the game to end, which must be with status 0.
wait_for_exit() { # WHAT
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# Ends a game this script is done with (closing the window is tested in
# close_window.sh).
end_game() {
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

# ---- Sound off ------------------------------------------------------------
start_game
play_to_location n
idle_at_prompt "sound off, at the prompt"
[ -z "$(audio_thread)" ] || fail "sound off, yet an audio thread runs"
[ -e "$HEARD" ] && fail "sound off, yet the sound device was opened"
end_game

# ---- Sound on ---------------------------------------------------------------
start_game
play_to_location y
[ -s "$HEARD" ] || fail "sound on, yet the beep never reached the sound device"
[ -n "$(audio_thread)" ] || fail "sound on, yet no audio thread"
idle_at_prompt "sound on, at the prompt"
device_open && fail "the sound device stays open after the beep has played"
end_game

# The cues of the hidden sound player, then its end: the foreground cues
# before the fanfare's switch to the background sound for about 8.6 s, and
# the game waits until a quarter of a second before each ends. A device
# that drains at once would let the game through in a moment (checked as a
# lower bound, so a slow machine cannot fail it).
start_game
wait_for_screen title title_screen
keys space
wait_for_screen sound-question sound_question
keys x
sleep 0.5
cues_start="$(date +%s%N)"
cues_cpu="$(cpu_seconds)"
keys 1 2 3 4 5 6 7 8 9
player_ended() { has_ink "$(row_ink "$1" 13 50 "$BLUE")"; }
wait_for_screen end-message player_ended 60
check_not_spinning "the sound player's cues" "$cues_cpu" "$cues_start"
held_s="$(awk -v ns=$(($(date +%s%N) - cues_start)) 'BEGIN { printf "%.2f", ns / 1e9 }')"
echo "the cues held the game for $held_s s"
awk -v s="$held_s" 'BEGIN { exit !(s > 6) }' || fail "the cues passed in $held_s s: not played in real time"
keys space
wait_for_exit "the end message"
[ -s "$WORK/game.err" ] && fail "the program printed to standard error: $(cat "$WORK/game.err")"

# ---- ALSA's configuration without a default device -------------------------
: >"$WORK/empty.conf"
export ALSA_CONFIG_PATH="$WORK/empty.conf"
status=0
"$BUILD_DIR/grimewell-tone" 440 5 2>"$WORK/tone.err" || status=$?
[ "$status" -eq 3 ] || fail "grimewell-tone without an ALSA configuration: status $status, wanted 3"
start_game
play_to_location y
kill -0 "$GAME_PID" 2>/dev/null || fail "the game stopped without an ALSA configuration"
echo "without an ALSA configuration: $(cat "$WORK/game.err")"
for err in "$WORK/tone.err" "$WORK/game.err"; do
  [ "$(wc -l <"$err")" -eq 1 ] || fail "wanted one line on standard error, got: $(cat "$err")"
  grep -q "^grimewell: .*ALSA" "$err" || fail "the line does not name ALSA: $(cat "$err")"
done
end_game
echo "sound device: OK"
