#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a bounded time.
set -eu
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DGRIMEWELL_SANITIZE=ON \
  -DGRIMEWELL_FUZZ=ON -DGRIMEWELL_DESKTOP=OFF -DGRIMEWELL_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"
for f in build-fuzz/tests/fuzz/*_fuzz; do
  [ -x "$f" ] || continue
  echo "fuzzing $(basename "$f") for ${seconds}s"
  corpus="build-fuzz/corpus/$(basename "$f")"
  mkdir -p "$corpus"
  "$f" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>&1 | tail -3
done
