#!/bin/sh
# Installs what playing needs (only that), builds the game in build/ and
# starts it. The tests and benchmarks are left out of this build, so neither
# GoogleTest nor Google Benchmark is needed. Saved games are written next to
# the program, in build/.
set -eu
cd "$(dirname "$0")/.."
./tools/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGRIMEWELL_TESTS=OFF -DGRIMEWELL_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target grimewell
exec ./build/grimewell
