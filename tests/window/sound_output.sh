#!/bin/bash
# The real sound path without a sound card: ALSA's default device records to
# a file (its file plugin over the null plugin), a tone is played through the
# desktop's PortAudio output, and the recording's frequency and length are
# checked. 44100 Hz, 16-bit, stereo, as the output opens the device.
. "$(dirname "$0")/lib.bash"

TONE="$BUILD_DIR/grimewell-tone"

# Plays FREQ_HZ for TICKS and prints "length_s freq_hz" of what was recorded:
# from the first to the last sounding sample, and rising zero crossings per
# second (the triangle wave starts at 0 and rises, once per cycle).
record() { # FREQ_HZ TICKS NAME
  local raw="$ARTIFACTS/$3.raw"
  rm -f "$raw"
  recording_audio_env "$raw"
  "$TONE" "$1" "$2" || fail "grimewell-tone $1 $2 failed (status $?)"
  [ -s "$raw" ] || fail "nothing recorded for $3"
  od -An -v -td2 -w4 "$raw" | awk '
    { s = $1; if (s != $2) bad = 1
      if (s != 0) { if (first == "") first = n; last = n }
      if (n > 0 && prev <= 0 && s > 0) up++
      prev = s; n++ }
    END { if (bad) { print "channels differ"; exit 1 }
          d = (last - first + 1) / 44100; printf "%.4f %.1f\n", d, up / d }'
}

check() { # FREQ_HZ TICKS NAME EXPECTED_LENGTH_S
  local result length freq
  result="$(record "$1" "$2" "$3")" || fail "$3: $result"
  length="${result% *}"
  freq="${result#* }"
  echo "$3: ${length} s at ${freq} Hz (wanted about $4 s at $1 Hz)"
  awk -v l="$length" -v f="$freq" -v el="$4" -v ef="$1" \
    'BEGIN { exit !(l > el - 0.01 && l < el + 0.01 && f > ef * 0.99 && f < ef * 1.01) }' ||
    fail "$3: recorded ${length} s at ${freq} Hz"
}

# 18.2 ticks are one second: 440 whole cycles. 9.1 ticks at 1000 Hz: 0.5 s.
check 440 18.2 tone-440 1.0
check 1000 9.1 tone-1000 0.5
rm -f "$ARTIFACTS"/*.raw
echo "sound output: OK"
