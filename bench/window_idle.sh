#!/bin/bash
# Figures of the desktop program with no audio device, printed and not
# judged: CPU at the prompt, the time from start to the first frame, full
# 80x50 redraw times, how long the sound player's eight cues hold the game,
# and how soon the program ends after its window is closed or Ctrl+C is
# pressed.
#
# Run after a build with the desktop program (Xvfb, xdotool and ImageMagick
# as for the window tests):
#   bench/window_idle.sh build/grimewell [ARTIFACTS-DIR]
# Screenshots and the frame log go to ARTIFACTS-DIR/window_idle (default:
# bench-artifacts next to the program). On a busy machine every figure grows.
set -- "$1" "${2:-$(dirname "$1")/bench-artifacts}"
. "$(dirname "$0")/../tests/window/lib.bash"

CLOSE="$BUILD_DIR/grimewell-close-window"
start_xvfb
no_audio_env
export GRIMEWELL_TEST_FRAME_LOG="$ARTIFACTS/frames.log"
rm -f "$GRIMEWELL_TEST_FRAME_LOG"

# Waits (up to 30 s) for the game to end and prints the seconds since
# START_NS (to the 20 ms at which the end is looked for).
report_exit() { # WHAT START_NS
  wait_for_exit || fail "$1: grimewell still runs after 30 s"
  local end
  end="$(now_ns)"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  echo "$1: ended after $(seconds_between "$2" "$end") s"
}

start_game
play_to_location y
sleep 1
share="$(cpu_share_over 10)"
awk -v s="$share" 'BEGIN { printf "CPU at the prompt: %.2f%% of one core over 10 s\n", s * 100 }'
keys space  # a full redraw or two of the 80x50 screen for the frame log
sleep 0.5
awk '/^first_frame_ms/ { printf "start to first frame: %.1f ms\n", $2 }' "$GRIMEWELL_TEST_FRAME_LOG"
awk '/^draw_ms .* 80x50/ { print $2 }' "$GRIMEWELL_TEST_FRAME_LOG" | sort -n |
  awk '{ v[NR] = $1 } END { if (NR > 0) printf "80x50 redraw: median %.2f ms, best %.2f ms over %d frames\n",
                                                  v[int((NR + 1) / 2)], v[1], NR }'
start="$(now_ns)"
"$CLOSE" "$WID"
report_exit "window closed at the prompt" "$start"

start_game
wait_for_screen title title_screen
start="$(now_ns)"
keys ctrl+c
report_exit "Ctrl+C on the title screen" "$start"

# Without audio the cues pass in a moment (only the fanfare keeps its
# quarter second); played they would take about ten seconds. The figure
# includes the screenshots that watch for the end message.
start_game
open_sound_player
start="$(now_ns)"
keys 1 2 3 4 5 6 7 8 9
wait_for_screen end-message sound_player_end 60
echo "eight cues without audio: end message after $(seconds_between "$start" "$(now_ns)") s"
