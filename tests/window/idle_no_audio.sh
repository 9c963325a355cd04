#!/bin/bash
# With no audio device at all the program starts, drops its sounds without
# waiting for them, and idles at the prompt without spinning. Also reports
# (does not judge) the performance numbers: CPU at the prompt over 10 s, the
# time from start to the first frame, and full 80x50 redraw times.
. "$(dirname "$0")/lib.bash"

start_xvfb
no_audio_env
export GRIMEWELL_TEST_FRAME_LOG="$ARTIFACTS/frames.log"

# Sound on: the "on." beep has nowhere to go and must not hold the game.
start_game
play_to_location y
sleep 1
before="$(cpu_seconds)"
sleep 10
after="$(cpu_seconds)"
cpu_percent="$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", (b - a) * 10 }')"
echo "CPU at the prompt: ${cpu_percent}% of one core over 10 s"
# A program that spins without a sound system uses a whole core; idling
# costs a small fraction of one percent.
awk -v p="$cpu_percent" 'BEGIN { exit !(p < 5) }' || fail "busy at the prompt: ${cpu_percent}%"

keys space  # a full redraw or two of the 80x50 screen for the frame log
sleep 0.5
awk '/^first_frame_ms/ { printf "start to first frame: %.1f ms\n", $2 }' "$ARTIFACTS/frames.log"
awk '/^draw_ms .* 80x50/ { print $2 }' "$ARTIFACTS/frames.log" | sort -n |
  awk '{ v[NR] = $1 } END { if (NR > 0) printf "80x50 redraw: median %.2f ms, best %.2f ms over %d frames\n",
                                                  v[int((NR + 1) / 2)], v[1], NR }'
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# The hidden sound player's eight cues, then quit: without audio they pass
# in a moment (only the fanfare keeps its quarter second), where played they
# would take many seconds.
start_game
wait_for_screen title title_screen
keys space
wait_for_screen sound-question sound_question
keys x
sleep 0.5
start="$(date +%s%N)"
keys 1 2 3 4 5 6 7 8 9
end_message() { has_ink "$(row_ink "$1" 13 50 "$BLUE")"; }
wait_for_screen end-message end_message 10
seconds="$(awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.2f", ns / 1e9 }')"
echo "eight cues without audio: end message after $seconds s"
awk -v s="$seconds" 'BEGIN { exit !(s < 4) }' || fail "the cues held the game for $seconds s"
keys space
for _ in $(seq 100); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.02
done
kill -0 "$GAME_PID" 2>/dev/null && fail "no exit after the end message's key"
wait "$GAME_PID" || fail "exit status $?"
GAME_PID=""
grep -v '^$' "$WORK/game.err" && fail "the program printed to standard error"
echo "idle without audio: OK"
