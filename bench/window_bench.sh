#!/bin/bash
# Window figures, side by side with xterm under the same Xvfb:
#   * start-up, over 9 starts of each program taking turns, as a client
#     that watches the X server sees it (grimewell-map-watch): from launch
#     to the map, and to the first visible content (the first screenshot of
#     the window with two colours: grimewell's title text, xterm's prompt),
#     with the median of the pairs' ratios; and grimewell's own time from
#     main() to the window shown with its first frame;
#   * idle: CPU share and wake-ups (context switches of every thread) over
#     30 s at the game's prompt, the window's thread on its own, and an
#     idle xterm's; the blinking title screen over 10 s; resident memory at
#     the prompt beside xterm's;
#   * full redraws of the 80x50 location screen (painted on the CPU and put
#     into the window by X shared memory) at the window's own size, at 1.5x
#     and at 0.926x, and the put's part of them;
#   * resizes from outside, over 20 sizes: from the window's learning of its
#     new size to its frame at that size on screen, and how long the bare
#     background shows, timed from outside (grimewell-resize-watch).
# Prints the figures with their spread (min / median / max); judges nothing.
#
#   bench/window_bench.sh build/grimewell [ARTIFACTS-DIR]
set -- "$1" "${2:-$(dirname "$1")/bench/artifacts}"
. "$(dirname "$0")/../tests/window/lib.bash"

EXPOSE="$BUILD_DIR/grimewell-expose"
LOG="$ARTIFACTS/frames.log"
start_xvfb 1700x1700
no_audio_env

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
# min / median / max of a column of numbers.
spread() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%s / %s / %s\n", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

# What the watching client prints ("KEY VALUE" lines) for one start of
# COMMAND, whose window has the class name NAME.
WATCH="$BUILD_DIR/grimewell-map-watch"
watch_start() { # NAME COMMAND...
  "$WATCH" "$@" 2>/dev/null
}

echo "== start-up (9 starts of each, taking turns; min / median / max) =="
rm -f "$LOG.start" "$LOG.first" "$LOG.pairs"
for _ in 1 2 3 4 5 6 7 8 9; do
  x="$(watch_start xterm xterm)"
  g="$(GRIMEWELL_TEST_FRAME_LOG="$LOG.start" watch_start grimewell "$GRIMEWELL")"
  awk '/^first_frame_ms/ { print $2 }' "$LOG.start" >>"$LOG.first"
  figure() { echo "$1" | awk -v k="$2" '$1 == k { print $2 }'; }
  echo "$(figure "$x" mapped_ms) $(figure "$g" mapped_ms) $(figure "$x" first_content_ms)" \
    "$(figure "$g" first_content_ms)" | awk 'NF == 4' >>"$LOG.pairs"
done
awk '{ print $1 }' "$LOG.pairs" | spread | sed 's/^/xterm mapped after ms: /'
awk '{ print $2 }' "$LOG.pairs" | spread | sed 's/^/grimewell mapped after ms: /'
awk '{ printf "%.2f\n", $2 / $1 }' "$LOG.pairs" | spread | sed 's/^/map, grimewell over xterm (pairs): /'
awk '{ print $3 }' "$LOG.pairs" | spread | sed 's/^/xterm first text after ms: /'
awk '{ print $4 }' "$LOG.pairs" | spread | sed 's/^/grimewell first text after ms: /'
awk '{ printf "%.2f\n", $4 / $3 }' "$LOG.pairs" | spread |
  sed 's/^/first text, grimewell over xterm (pairs): /'
spread <"$LOG.first" | sed 's/^/grimewell shown with its first frame (from main) ms: /'

# CPU ticks and context switches of a process (all threads), or of one thread.
ticks() { awk '{ print $14 + $15 }' "$1/stat"; }
switches() { cat "$1"/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
all_switches() { for t in /proc/"$1"/task/*; do switches "$t"; done | awk '{ s += $1 } END { print s }'; }

# Prints CPU % and wake-ups per second of PID (and of its main thread) over SECONDS.
idle_figures() { # NAME PID SECONDS
  local t0 s0 m0 t1 s1 m1
  t0="$(ticks /proc/"$2")"
  s0="$(all_switches "$2")"
  m0="$(switches /proc/"$2"/task/"$2")"
  sleep "$3"
  t1="$(ticks /proc/"$2")"
  s1="$(all_switches "$2")"
  m1="$(switches /proc/"$2"/task/"$2")"
  awk -v n="$1" -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v m=$((m1 - m0)) -v d="$3" \
    -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%s: %.2f %% of a core, %.1f wake-ups/s (main thread %.1f/s)\n",
                                          n, 100 * t / hz / d, s / d, m / d }'
}

echo "== idle =="
xterm >/dev/null 2>&1 &
XTERM_PID=$!
export GRIMEWELL_TEST_FRAME_LOG="$LOG"
start_game
wait_for_screen title title_screen
sleep 1
idle_figures "grimewell, blinking title, 10 s" "$GAME_PID" 10
awk '/^blink_ms/ { print $2 }' "$LOG" | median | sed 's/^/blink redraw median ms: /'
play_to_location n
sleep 2
idle_figures "grimewell at the prompt, 30 s" "$GAME_PID" 30 &
idle_figures "xterm idle, 30 s" "$XTERM_PID" 30
wait %idle_figures 2>/dev/null || wait
rss_mb() { awk '/^VmRSS/ { printf "%.1f MB\n", $2 / 1024 }' "/proc/$1/status"; }
echo "resident memory at the prompt: grimewell $(rss_mb "$GAME_PID"), xterm $(rss_mb "$XTERM_PID")"
kill "$XTERM_PID"

echo "== full 80x50 redraws (median of 100) =="
redraws() { # WxH
  [ "$1" = "$(window_size)" ] || xdotool windowsize "$WID" "${1%x*}" "${1#*x}"
  sleep 1
  : >"$LOG.mark"
  local before
  before="$(wc -l <"$LOG")"
  "$EXPOSE" "$WID" 100
  sleep 0.5
  local frames
  frames="$(tail -n +$((before + 1)) "$LOG" | awk -v s="$1" '/^draw_ms/ && $7 == s')"
  echo "window $1 (cell $(echo "$frames" | tail -1 | awk '{print $9}')): ms" \
    "$(echo "$frames" | awk '{ print $2 }' | median), of which the put" \
    "$(echo "$frames" | awk '{ print $13 }' | median)"
}
redraws 880x1050
redraws 1320x1575
redraws 815x972

echo "== resizes from outside, 20 sizes (min / median / max) =="
before="$(wc -l <"$LOG")"
"$BUILD_DIR/grimewell-resize-watch" "$WID" 1000x1200 700x900 440x525 1320x1575 881x1051 \
  880x1050 1500x700 600x1000 1100x1100 815x972 960x1200 400x300 1200x1500 1000x1000 880x1050 \
  1320x1050 880x1575 1700x1650 500x600 880x1050 >"$ARTIFACTS/resizes.txt"
tail -n +$((before + 1)) "$LOG" | awk '/^resized_ms/ { print $2 }' | spread |
  sed 's/^/new size to its frame on screen ms: /'
awk '$2 == "blank_ms" { print $3 }' "$ARTIFACTS/resizes.txt" | spread |
  sed 's/^/bare background, from the resize to the frame on screen ms: /'
awk '/^sizes/ { printf "bare background for 5 ms or more (a capture at 200 a second): %d of %d\n", $4, $2 }' \
  "$ARTIFACTS/resizes.txt"
