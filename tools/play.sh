#!/bin/sh
# Sets up what is missing, builds a Release build and starts the game.
set -eu
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target grimewell
exec ./build/grimewell
