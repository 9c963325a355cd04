# Shared by the window tests (sourced, not run): a private X server, the
# game's window, screenshots and their checks.
#
# Every test script is run as: SCRIPT PATH-OF-GRIMEWELL ARTIFACTS-DIR
#
# The machine may be busy: every wait here is for something the test can
# see (a screen, a line of the frame log, a file), bounded only against a
# hang (tens of seconds), never a measure of speed. Speed is reported by
# bench/window_idle.sh. Nothing is tried again blindly: an X client that
# fails, above all one whose connection is refused, fails the test with its
# message and the X server's log.

set -eu

# Where the test tools (grimewell-tone, grimewell-close-window,
# grimewell-cell-size) are built.
export BUILD_DIR="$(dirname "$1")"
ARTIFACTS="$2/$(basename "$0" .sh)"
mkdir -p "$ARTIFACTS"
WORK="$(mktemp -d)"
XVFB_PID=""
GAME_PID=""
WID=""
SCREEN_SIZE=""

# Colours of the screen as drawn.
BLUE="#0000AA"

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  # Waited for: a server still shutting down when the next test starts its
  # own on the same display number removes the new server's socket as it
  # exits, and the next game then cannot open its display.
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
# A failure inside $(...) or a pipeline stops the test itself (see fail).
trap 'exit 1' USR1

# The game runs as a copy in the work folder. Its saved games go next to the
# program, so none left anywhere else (a build/TESTER.GRW from playing)
# changes what a test sees, and a test's own saves stay in its folder.
cp "$1" "$WORK/grimewell"
GRIMEWELL="$WORK/grimewell"

fail() {
  echo "FAIL: $*" >&2
  # What the X server saw, for failures that come from it rather than the game.
  if [ -n "$XVFB_PID" ]; then
    echo "X server ${DISPLAY:-}: $(kill -0 "$XVFB_PID" 2>/dev/null && echo running || echo gone)" >&2
    ls -l /tmp/.X11-unix >&2 2>/dev/null || true
    cat "$WORK/xvfb.log" >&2 2>/dev/null || true
  fi
  # In a subshell ($(...), a pipeline) exit ends only the subshell.
  if [ "$BASHPID" != "$$" ]; then kill -s USR1 "$$"; fi
  exit 1
}

# Runs an X client (xdotool, xwininfo, xprop, import, the test tools). Its
# failure fails the test, with the client's message.
x_client() { # COMMAND...
  local status=0
  "$@" 2>"$WORK/x_client.err" || status=$?
  [ "$status" -eq 0 ] || fail "$1 ended with status $status: $(cat "$WORK/x_client.err")"
  cat "$WORK/x_client.err" >&2
}

# A private X server on a display number it picks itself, with a screen of
# SCREEN_SIZE: 1280x1200 unless told otherwise. It never resets: a server
# resets when its last client disconnects and refuses a client that
# connects meanwhile, as the game does right after an xdotool call.
start_xvfb() { # [WIDTHxHEIGHT]
  SCREEN_SIZE="${1:-1280x1200}"
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp -noreset \
    3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  # The display number is written once the server takes connections.
  for _ in $(seq 600); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended at start-up"
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(cat "$WORK/display")"
  export DISPLAY
}

# Ends the X server and waits until it is gone: one still shutting down
# would remove the socket of a new server on the same display number.
stop_xvfb() {
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# No sound device at all: ALSA's default device points at a card that does
# not exist (an empty ALSA configuration is another case, which the program
# reports: sound_device.sh), and there is no JACK server to find.
no_audio_env() {
  export HOME="$WORK"
  cat >"$HOME/.asoundrc" <<'ALSA'
pcm.!default { type hw card 99 }
ctl.!default { type hw card 99 }
ALSA
}

# A sound device that records what it is given to FILE (raw 16-bit stereo):
# ALSA's default device is its file plugin over its null device, which
# takes samples as fast as they come. The file appears once the device is
# opened.
recording_audio_env() { # FILE
  export HOME="$WORK"
  cat >"$HOME/.asoundrc" <<ALSA
pcm.!default {
  type file
  slave.pcm "null"
  file "$1"
  format "raw"
}
ALSA
}

# Starts the game (its output in the work folder) and waits for its window.
start_game() {
  local found
  "$GRIMEWELL" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  for _ in $(seq 600); do
    # No window yet: status 1 and not a word. Anything said is a fault.
    found="$(xdotool search --name '^Grimewell' 2>"$WORK/x_client.err" || true)"
    [ -s "$WORK/x_client.err" ] && fail "xdotool search: $(cat "$WORK/x_client.err")"
    WID="$(echo "$found" | head -1)"
    [ -n "$WID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "grimewell exited early: $(cat "$WORK/game.err")"
    sleep 0.05
  done
  [ -n "$WID" ] || fail "no window appeared"
  # Without a window manager the window stays where it asked to be put,
  # one pixel off the screen's corner; move it fully onto the screen.
  x_client xdotool windowmove "$WID" 0 0
  x_client xdotool windowfocus --sync "$WID"
}

# Sends keys to the game window through the X server's input (XTEST).
keys() {
  x_client xdotool windowfocus --sync "$WID"
  x_client xdotool key --delay 40 "$@"
}
type_text() {
  x_client xdotool windowfocus --sync "$WID"
  x_client xdotool type --delay 40 "$1"
}

window_size() {
  x_client xwininfo -id "$WID" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Saves a screenshot of the game window as ARTIFACTS/NAME.png: the window's
# area of the whole screen, every pixel of it (a capture of the window alone
# loses its last column and row).
shot() {
  local geometry
  geometry="$(x_client xwininfo -id "$WID" |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
         /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')"
  x_client import -window root -crop "$geometry" +repage "$ARTIFACTS/$1.png"
}

# The cell (WxH) in which the window opens a COLS x ROWS grid on this test's
# screen, as the program's own code picks it from the installed font (the
# built-in font when GRIMEWELL_TEST_NO_FONT=1).
font_cell() { # COLS ROWS
  "$BUILD_DIR/grimewell-cell-size" "$1" "$2" "$SCREEN_SIZE" ||
    fail "grimewell-cell-size $1 $2 $SCREEN_SIZE failed"
}

# Fraction (0..1) of a screenshot's pixels in one text row (rows from 1 of
# ROWS) that are not the background colour.
row_ink() { # FILE ROW ROWS BACKGROUND
  local file="$1" row="$2" rows="$3" bg="$4" w h top height
  w="$(identify -format '%w' "$file")"
  h="$(identify -format '%h' "$file")"
  top=$(((row - 1) * h / rows))
  height=$((row * h / rows - top))
  convert "$file" -crop "${w}x${height}+0+${top}" +repage -fill black -opaque "$bg" \
    -fill white +opaque black -colorspace Gray -format '%[fx:mean]' info:
}

# The colour of one pixel, as #RRGGBB.
pixel() { # FILE X Y
  convert "$1" -format "%[hex:p{$2,$3}]" info: | sed 's/^/#/' | cut -c1-7
}

has_ink() { awk -v v="$1" 'BEGIN {exit !(v > 0.001)}'; }

# The text row (from 1) at which the game waits for a typed line, or nothing
# when it does not: the lowest row with ink ends in the cursor, a bar a cell
# wide in the lower quarter of a cell that holds no glyph. The cursor shows
# only while a line is read, so this is the game at its prompt, ready for
# the keys of a command (keys typed before are thrown away). For a
# screenshot of a COLS x ROWS grid that fills the window (80x50 unless told).
prompt_row() { # FILE [COLS ROWS]
  local file="$1" cols="${2:-80}" rows="${3:-50}" w h row top height
  w="$(identify -format '%w' "$file")"
  h="$(identify -format '%h' "$file")"
  row="$(convert "$file" -fill black -opaque "$BLUE" -fill white +opaque black -colorspace Gray \
    -scale "1x${rows}!" -depth 16 txt:- | awk -F'[ ,:()]+' 'NR > 1 && $3 > 0 { row = $2 + 1 } END { print row }')"
  [ -n "$row" ] || return 0
  top=$(((row - 1) * h / rows))
  height=$((row * h / rows - top))
  convert "$file" -crop "${w}x${height}+0+${top}" +repage -fill black -opaque "$BLUE" \
    -fill white +opaque black -colorspace Gray -depth 8 txt:- |
    awk -F'[ ,:()]+' -v cell_w=$((w / cols)) -v cell_h="$height" -v row="$row" '
      NR > 1 && $3 > 0 { ink[$1, $2] = 1; if ($1 > right) right = $1 }
      END {
        left = int(right / cell_w) * cell_w
        for (y = 0; y < cell_h; ++y) {
          whole = 1
          for (x = left; x < left + cell_w; ++x) {
            if (!((x, y) in ink)) whole = 0
            else if (y < cell_h / 2) glyph = 1
          }
          if (whole && y >= cell_h * 3 / 4) bar = 1
        }
        if (bar && !glyph) print row
      }'
}

# Retries a check on fresh screenshots until it holds (the game draws at its
# own pace). CHECK is a function given the screenshot file.
wait_for_screen() { # NAME CHECK [SECONDS]
  local name="$1" check="$2" seconds="${3:-30}"
  for _ in $(seq $((seconds * 4))); do
    shot "$name"
    if "$check" "$ARTIFACTS/$name.png"; then return 0; fi
    sleep 0.25
  done
  fail "screen '$name' never showed what $check looks for (see $ARTIFACTS/$name.png)"
}

# ---- The frame log (GRIMEWELL_TEST_FRAME_LOG) ------------------------------
# Each frame painted: "draw_ms MS COLSxROWS paint_ms MS window WxH cell WxH font N ...".

# The first full frame whose line matches PATTERN (an awk regular expression).
first_frame_matching() { awk -v p="$2" '/^draw_ms/ && $0 ~ p { print; exit }' "$1"; }

# Fails unless every full frame in the log filled its window with its grid
# exactly (no frame of one grid drawn into a window sized for another).
every_frame_fits_its_window() { # LOG
  awk '/^draw_ms/ { split($3, g, "x"); split($7, w, "x"); split($9, c, "x");
                    if (g[1] * c[1] != w[1] || g[2] * c[2] != w[2]) { print; bad = 1 } }
       END { exit bad }' "$1" || fail "frames drawn in a window of another size (above)"
}

# Waits until the log has a full frame in a window of WxH; prints that line.
wait_for_frame_in() { # LOG WxH
  local line=""
  for _ in $(seq 300); do
    line="$(awk -v s="$2" '/^draw_ms/ && $6 == "window" && $7 == s { l = $0 } END { print l }' "$1")"
    [ -n "$line" ] && break
    sleep 0.1
  done
  [ -n "$line" ] || fail "no frame drawn in a window of $2"
  echo "$line"
}

# Lines in the log so far, for wait_for_log_line.
log_lines() { # LOG
  if [ -e "$1" ]; then wc -l <"$1"; else echo 0; fi
}

# Waits until a line after the first SKIP lines of the log matches PATTERN
# (an awk regular expression); prints that line's number.
wait_for_log_line() { # LOG SKIP PATTERN
  local number=""
  for _ in $(seq 600); do
    number="$(awk -v skip="$2" -v p="$3" 'NR > skip && $0 ~ p { print NR; exit }' "$1" 2>/dev/null || true)"
    [ -n "$number" ] && break
    sleep 0.05
  done
  [ -n "$number" ] || fail "no line matching '$3' came to $1"
  echo "$number"
}

# Pixel rows of a screenshot whose every pixel from LEFT over WIDTH is not
# the background: a line drawn whole, like the separator under the exits.
full_ink_rows() { # FILE LEFT WIDTH BACKGROUND
  local h
  h="$(identify -format '%h' "$1")"
  convert "$1" -crop "${3}x${h}+${2}+0" +repage -fill black -opaque "$4" -fill white +opaque black \
    -colorspace Gray -scale "1x${h}!" -depth 8 txt:- | grep -c '#FFFFFF' || true
}

# CPU seconds (user + system) the game has used so far.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{printf "%.2f\n", ($14 + $15) / hz}' "/proc/$GAME_PID/stat"
}

# Nanoseconds of the wall clock.
now_ns() { date +%s%N; }

# The game's CPU seconds per wall-clock second over the next SECONDS (0.01
# is idle, about 1 is one core spinning).
cpu_share_over() { # SECONDS
  local cpu_before wall_before cpu_after wall_after
  cpu_before="$(cpu_seconds)"
  wall_before="$(now_ns)"
  sleep "$1"
  cpu_after="$(cpu_seconds)"
  wall_after="$(now_ns)"
  awk -v a="$cpu_before" -v b="$cpu_after" -v ns=$((wall_after - wall_before)) \
    'BEGIN { printf "%.4f\n", (b - a) / (ns / 1e9) }'
}

# Seconds between two now_ns readings.
seconds_between() { awk -v ns=$(($2 - $1)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'; }

# Waits until COMMAND succeeds, trying it every tenth of a second; after
# 30 s (only a fault takes that long) the test fails, saying WHAT was not seen.
wait_until() { # WHAT COMMAND...
  local what="$1"
  shift
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  fail "not seen in 30 s: $what"
}

# A file with something in it.
non_empty() { [ -s "$1" ]; }

# Waits for the game to end, up to SECONDS (default 30: only a program that
# does not end takes that long). Returns 1 if it still runs.
wait_for_exit() { # [SECONDS]
  for _ in $(seq $((${1:-30} * 50))); do
    kill -0 "$GAME_PID" 2>/dev/null || return 0
    sleep 0.02
  done
  ! kill -0 "$GAME_PID" 2>/dev/null
}

# ---- The road from the title screen to the first location ----------------

title_screen() { # FILE: GRIMEWELL on row 6, the version line on row 14, row 3 empty
  has_ink "$(row_ink "$1" 6 25 "$BLUE")" && has_ink "$(row_ink "$1" 14 25 "$BLUE")" &&
    ! has_ink "$(row_ink "$1" 3 25 "$BLUE")"
}
sound_question() { # FILE: the 80x50 screen with "Sound (y/n)?" on row 1 alone
  has_ink "$(row_ink "$1" 1 50 "$BLUE")" && ! has_ink "$(row_ink "$1" 3 50 "$BLUE")"
}
name_question() { # FILE: the sound answer and the name prompt below it, waiting for the name
  [ "$(prompt_row "$1")" = 5 ]
}
welcome_screen() { # FILE: welcome line, blank row, instructions down to row 20 and beyond
  has_ink "$(row_ink "$1" 1 50 "$BLUE")" && ! has_ink "$(row_ink "$1" 2 50 "$BLUE")" &&
    has_ink "$(row_ink "$1" 20 50 "$BLUE")"
}
location_screen() { # FILE: the heading on row 1, the prompt waiting for a command, nothing below
  has_ink "$(row_ink "$1" 1 50 "$BLUE")" && ! has_ink "$(row_ink "$1" 20 50 "$BLUE")" &&
    [ -n "$(prompt_row "$1")" ]
}

# The hidden sound player behind the letter x: its menu down to "9. QUIT"
# on row 12, and the end message on row 13 once 9 is pressed.
sound_player_menu() { # FILE
  has_ink "$(row_ink "$1" 1 50 "$BLUE")" && has_ink "$(row_ink "$1" 12 50 "$BLUE")" &&
    ! has_ink "$(row_ink "$1" 13 50 "$BLUE")"
}
sound_player_end() { has_ink "$(row_ink "$1" 13 50 "$BLUE")"; }

# Opens the sound player from the title screen.
open_sound_player() {
  wait_for_screen title title_screen
  keys space
  wait_for_screen sound-question sound_question
  keys x
  wait_for_screen sound-player sound_player_menu
}

# Plays from the title screen to the first location; SOUND_KEY answers the
# sound question. Leaves the screenshots of every step in ARTIFACTS.
# From the title screen through the sound question (answered SOUND_KEY) to
# the name TESTER typed and entered.
enter_as_tester() { # SOUND_KEY
  wait_for_screen 1-title title_screen
  keys space
  wait_for_screen 2-sound-question sound_question
  keys "$1"
  type_text tester
  keys Return
}

play_to_location() { # SOUND_KEY
  enter_as_tester "$1"
  wait_for_screen 3-welcome welcome_screen
  keys space
  wait_for_screen 4-location location_screen
}
