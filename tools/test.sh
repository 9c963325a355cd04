#!/bin/sh
# Sets up what is missing, then builds and runs every test twice: in a
# Release build and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Ends with the bounded fuzzing runs.
set -eu
cd "$(dirname "$0")/.."
./tools/setup.sh
jobs="$(nproc)"
[ "$jobs" -gt 4 ] && jobs=4

echo "== Release build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGRIMEWELL_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGRIMEWELL_SANITIZE=ON -DGRIMEWELL_BENCH=OFF -DGRIMEWELL_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE window
# One window test too: the desktop program, closed from its window and by
# Ctrl+C, must end with status 0 and no sanitizer report.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -R '^window_close_window$'

echo "== Fuzzing (bounded)"
./tools/fuzz.sh
