#!/bin/sh
# Installs the Debian packages that building, running and testing Grimewell need.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -eu

PACKAGES="
build-essential cmake pkg-config clang libclang-rt-14-dev
libfreetype-dev libglfw3-dev libxrandr-dev libx11-dev libxext-dev
portaudio19-dev libasound2-dev libasound2-plugins alsa-utils
libgtest-dev libgmock-dev libbenchmark-dev
fonts-dejavu-core xfonts-base
xvfb xdotool imagemagick x11-utils sox
valgrind xterm bsdgames
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
