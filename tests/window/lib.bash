# Shared by the window tests (sourced, not run): a private X server, the
# game's window, screenshots and their checks.
#
# Every test script is run as: SCRIPT PATH-OF-GRIMEWELL ARTIFACTS-DIR
#
# The machine may be busy: every wait here is bounded only against a hang
# (tens of seconds), never a measure of speed. Speed is reported by
# bench/window_idle.sh.

set -eu

GRIMEWELL="$1"
# Where the test tools (grimewell-tone, grimewell-close-window) are built.
export BUILD_DIR="$(dirname "$GRIMEWELL")"
ARTIFACTS="$2/$(basename "$0" .sh)"
mkdir -p "$ARTIFACTS"
WORK="$(mktemp -d)"
XVFB_PID=""
GAME_PID=""
WID=""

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

fail() {
  echo "FAIL: $*" >&2
  # What the X server saw, for failures that come from it rather than the game.
  if [ -n "$XVFB_PID" ]; then
    echo "X server ${DISPLAY:-}: $(kill -0 "$XVFB_PID" 2>/dev/null && echo running || echo gone)" >&2
    ls -l /tmp/.X11-unix >&2 2>/dev/null || true
    cat "$WORK/xvfb.log" >&2 2>/dev/null || true
  fi
  exit 1
}

# A private X server on a display number it picks itself, with a screen of
# 1280x1200 unless told otherwise.
start_xvfb() { # [WIDTHxHEIGHT]
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1200}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 600); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(cat "$WORK/display")"
  export DISPLAY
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

# Starts the game (its output in the work folder) and waits for its window.
start_game() {
  "$GRIMEWELL" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  for _ in $(seq 600); do
    WID="$(xdotool search --name '^Grimewell' 2>/dev/null | head -1 || true)"
    [ -n "$WID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "grimewell exited early: $(cat "$WORK/game.err")"
    sleep 0.05
  done
  [ -n "$WID" ] || fail "no window appeared"
  # Without a window manager the window stays where it asked to be put,
  # one pixel off the screen's corner; move it fully onto the screen.
  xdotool windowmove "$WID" 0 0 2>/dev/null || true
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
}

# Sends keys to the game window through the X server's input (XTEST).
keys() {
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  xdotool key --delay 40 "$@"
}
type_text() {
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  xdotool type --delay 40 "$1"
}

window_size() { xwininfo -id "$WID" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Saves a screenshot of the game window as ARTIFACTS/NAME.png: the window's
# area of the whole screen, every pixel of it (a capture of the window alone
# loses its last column and row).
shot() {
  local geometry
  geometry="$(xwininfo -id "$WID" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                                        /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')"
  import -window root -crop "$geometry" +repage "$ARTIFACTS/$1.png"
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
# Each full frame: "draw_ms MS COLSxROWS geometry_ms MS window WxH cell WxH font N".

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
  for _ in $(seq 200); do
    line="$(awk -v s="$2" '/^draw_ms/ && $6 == "window" && $7 == s { l = $0 } END { print l }' "$1")"
    [ -n "$line" ] && break
    sleep 0.1
  done
  [ -n "$line" ] || fail "no frame drawn in a window of $2"
  echo "$line"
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
name_question() { # FILE: the sound answer and the name prompt below it
  has_ink "$(row_ink "$1" 5 50 "$BLUE")"
}
welcome_screen() { # FILE: welcome line, blank row, instructions down to row 20 and beyond
  has_ink "$(row_ink "$1" 1 50 "$BLUE")" && ! has_ink "$(row_ink "$1" 2 50 "$BLUE")" &&
    has_ink "$(row_ink "$1" 20 50 "$BLUE")"
}
location_screen() { # FILE: the heading on row 1, nothing far below the prompt
  has_ink "$(row_ink "$1" 1 50 "$BLUE")" && ! has_ink "$(row_ink "$1" 20 50 "$BLUE")" &&
    ! has_ink "$(row_ink "$1" 40 50 "$BLUE")"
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
play_to_location() { # SOUND_KEY
  wait_for_screen 1-title title_screen
  keys space
  wait_for_screen 2-sound-question sound_question
  keys "$1"
  type_text tester
  keys Return
  wait_for_screen 3-welcome welcome_screen
  keys space
  wait_for_screen 4-location location_screen
}
