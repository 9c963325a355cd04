#!/bin/bash
# Window figures, side by side with an idle xterm under the same Xvfb:
#   * start-up: from launch to the first mapped window, as the X server
#     reports the map, over 9 starts of each program taking turns (and, as
#     before, by polling with xdotool, which sees windows tens of ms late),
#     and grimewell's own time from main() to its first frame;
#   * idle: CPU share and wake-ups (context switches of every thread) over
#     30 s at the game's prompt, the window's thread on its own, and xterm's;
#     the blinking title screen over 10 s;
#   * full redraws of the 80x50 location screen on Mesa's software
#     renderer at the window's own size, at 1.5x and at 0.926x, and the
#     swap's part of them.
# Prints the figures; judges nothing.
#
#   bench/window_bench.sh build/grimewell [ARTIFACTS-DIR]
set -- "$1" "${2:-$(dirname "$1")/bench/artifacts}"
. "$(dirname "$0")/../tests/window/lib.bash"

EXPOSE="$BUILD_DIR/grimewell-expose"
LOG="$ARTIFACTS/frames.log"
start_xvfb 1700x1700
no_audio_env

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }

# Milliseconds from launch until a window of class NAME is mapped: once as
# the X server reports the map (grimewell-map-timer), and once by polling
# with xdotool as a script outside would (each poll starts a process, so it
# sees the window tens of ms late).
MAP_TIMER="$BUILD_DIR/grimewell-map-timer"
polled_ms() { # NAME COMMAND...
  local name="$1" start end pid
  shift
  start="$(date +%s%N)"
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --classname "^$name\$" >/dev/null 2>&1; do
    # A program that ended, or a window not seen in a minute, gives no figure.
    if ! kill -0 "$pid" 2>/dev/null || [ $(($(date +%s%N) - start)) -gt 60000000000 ]; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      echo "$name: no window seen by polling" >&2
      return 0
    fi
    sleep 0.002
  done
  end="$(date +%s%N)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}
mapped_ms() { "$MAP_TIMER" "$@" 2>/dev/null; } # NAME COMMAND...

echo "== start-up (9 starts of each, taking turns) =="
rm -f "$LOG" "$LOG.first" "$LOG.pairs"
for _ in 1 2 3 4 5 6 7 8 9; do
  x="$(mapped_ms xterm xterm)"
  g="$(GRIMEWELL_TEST_FRAME_LOG="$LOG.start" mapped_ms grimewell "$GRIMEWELL")"
  awk '/^first_frame_ms/ { print $2 }' "$LOG.start" >>"$LOG.first"
  [ -n "$x" ] && [ -n "$g" ] && echo "$x $g" >>"$LOG.pairs"
done
awk '{ print $1 }' "$LOG.pairs" | median | sed 's/^/xterm mapped after ms (median): /'
awk '{ print $2 }' "$LOG.pairs" | median | sed 's/^/grimewell mapped after ms (median): /'
awk '{ printf "%.2f\n", $2 / $1 }' "$LOG.pairs" | median | sed 's/^/grimewell over xterm, median of the pairs: /'
median <"$LOG.first" | sed 's/^/grimewell first frame drawn (from main) ms: /'
for _ in 1 2 3 4 5; do polled_ms xterm xterm; done | median | sed 's/^/xterm seen by polling after ms: /'
for _ in 1 2 3 4 5; do polled_ms grimewell "$GRIMEWELL"; sleep 0.3; done | median |
  sed 's/^/grimewell seen by polling after ms: /'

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
    "$(echo "$frames" | awk '{ print $2 }' | median), of which the swap" \
    "$(echo "$frames" | awk '{ print $13 }' | median)"
}
redraws 880x1050
redraws 1320x1575
redraws 815x972
