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
HEARD="$WORK/heard.raw"
recording_audio_env "$HEARD"

# Fails when the game used more than half a core over the next 5 s.
check_not_spinning() { # WHAT
  local share
  share="$(cpu_share_over 5)"
  echo "$1: $share CPU seconds per second"
  awk -v s="$share" 'BEGIN { exit !(s < 0.5) }' || fail "$1: busy, $share CPU seconds per second"
}

audio_thread() { grep -lx 'grimewell-audio' /proc/"$GAME_PID"/task/*/comm 2>/dev/null || true; }
device_open() { ls -l /proc/"$GAME_PID"/fd 2>/dev/null | grep -qF "$HEARD"; }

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
sleep 1
check_not_spinning "sound off, at the prompt"
[ -z "$(audio_thread)" ] || fail "sound off, yet an audio thread runs"
[ -e "$HEARD" ] && fail "sound off, yet the sound device was opened"
end_game

# ---- Sound on ---------------------------------------------------------------
start_game
play_to_location y
wait_until "sound on, the beep at the sound device" non_empty "$HEARD"
[ -n "$(audio_thread)" ] || fail "sound on, yet no audio thread"
sleep 1
check_not_spinning "sound on, at the prompt"
device_closed() { ! device_open; }
wait_until "the sound device closed once the beep has played" device_closed
end_game

# The cues of the hidden sound player, then its end: the foreground cues
# before the fanfare's switch to the background sound for about 8.6 s, and
# the game waits until a quarter of a second before each ends. A device
# that drains at once would let the game through in a moment (checked as a
# lower bound, so a slow machine cannot fail it).
start_game
open_sound_player
cues_start="$(now_ns)"
cues_cpu="$(cpu_seconds)"
keys 1 2 3 4 5 6 7 8 9
wait_for_screen end-message sound_player_end 60
held_s="$(seconds_between "$cues_start" "$(now_ns)")"
share="$(awk -v a="$cues_cpu" -v b="$(cpu_seconds)" -v s="$held_s" 'BEGIN { printf "%.4f", (b - a) / s }')"
echo "the cues held the game for $held_s s, using $share CPU seconds per second"
awk -v s="$share" 'BEGIN { exit !(s < 0.5) }' || fail "busy while the cues played"
awk -v s="$held_s" 'BEGIN { exit !(s > 6) }' || fail "the cues passed in $held_s s: not played in real time"
keys space
wait_for_exit || fail "no exit after the end message's key"
wait "$GAME_PID" || fail "exit status $? after the end message"
GAME_PID=""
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
