#!/bin/sh
# Installs the Debian packages of one set, and of the sets it builds on:
#
#   tools/setup.sh play   building and playing the game
#   tools/setup.sh test   play, and what the tests, window tests, fuzzers and
#                         benchmarks add (the default)
#
# Idempotent: when everything is present it prints nothing and changes
# nothing. Installing needs root, or sudo.
set -eu

# Building and playing: the compilers, CMake and pkg-config that finds
# PortAudio and ALSA; the libraries the window and the sound output link;
# the game's TrueType font, and the X11 bitmap font the built-in font is
# made from at build time.
PLAY_PACKAGES="
gcc g++ make cmake pkg-config
libfreetype-dev libglfw3-dev libxrandr-dev libgl-dev libx11-dev
portaudio19-dev libasound2-dev
fonts-dejavu-core xfonts-base
"
# What the tests add: GoogleTest; the window tests' X server, keyboard
# layouts, typing, window properties and screenshots; clang and its libFuzzer
# runtime for the fuzzers; Google Benchmark, and the benchmarks' scripts'
# valgrind, xterm and bsdgames' adventure to compare with.
TEST_PACKAGES="
libgtest-dev libgmock-dev
xvfb x11-xkb-utils xdotool x11-utils imagemagick
clang libclang-rt-14-dev
libbenchmark-dev valgrind xterm bsdgames
"

case "${1:-test}" in
  play) packages="$PLAY_PACKAGES" ;;
  test) packages="$PLAY_PACKAGES $TEST_PACKAGES" ;;
  *)
    echo "usage: tools/setup.sh [play|test]" >&2
    exit 2
    ;;
esac

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "setup: missing packages:$missing" >&2
  echo "setup: run as root: apt-get update && apt-get install --no-install-recommends$missing" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -qq >/dev/null

# A name the package lists do not know would make apt-get refuse the whole
# install in a page of its own words; say which ones, in one line.
unknown=""
for p in $missing; do
  candidate="$(apt-cache policy "$p" 2>/dev/null | sed -n 's/^ *Candidate: //p')"
  if [ -z "$candidate" ] || [ "$candidate" = "(none)" ]; then
    unknown="$unknown $p"
  fi
done
if [ -n "$unknown" ]; then
  echo "setup: no such package in the package lists:$unknown" >&2
  exit 1
fi

echo "setup: installing$missing"
# shellcheck disable=SC2086
$as_root apt-get install -y -qq --no-install-recommends $missing >/dev/null
