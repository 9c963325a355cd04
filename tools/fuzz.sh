#!/bin/sh
# Builds the libFuzzer targets (tests/fuzz/*_fuzz.cpp) with clang and runs
# each for a bounded time (FUZZ_SECONDS, default 60), starting from the seed
# corpus in tests/fuzz/corpus/. Ends with one line naming the fuzzers run.
#
#   tools/fuzz.sh                   build and run
#   tools/fuzz.sh --check-settings  only check FUZZ_SECONDS (tools/test.sh
#                                   does so before its long steps)
set -eu
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
# libFuzzer takes 0 for "no limit": a bounded run must have at least a second.
case "$seconds" in
  '' | *[!0-9]*) whole_seconds=no ;;
  *) whole_seconds=yes ;;
esac
if [ "$whole_seconds" = no ] || [ "$seconds" -lt 1 ]; then
  echo "fuzz.sh: FUZZ_SECONDS must be a whole number of seconds, 1 or more (it is '$seconds')" >&2
  exit 2
fi
[ "${1:-}" = "--check-settings" ] && exit 0
jobs="${JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DGRIMEWELL_SANITIZE=ON \
  -DGRIMEWELL_FUZZ=ON -DGRIMEWELL_DESKTOP=OFF -DGRIMEWELL_TESTS=OFF -DGRIMEWELL_BENCH=OFF \
  -DGRIMEWELL_WERROR="${GRIMEWELL_WERROR:-ON}" >/dev/null
targets=""
for src in tests/fuzz/*_fuzz.cpp; do
  [ -e "$src" ] || continue
  targets="$targets $(basename "$src" .cpp)"
done
[ -n "$targets" ] || exit 0
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$jobs" --target $targets
for name in $targets; do
  f="build-fuzz/tests/fuzz/$name"
  echo "fuzzing $name for ${seconds}s"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  # The checked-in seeds (tests/fuzz/corpus/<target without _fuzz>/) start
  # each run from real files; the working corpus keeps what runs add to it.
  seeds="tests/fuzz/corpus/${name%_fuzz}"
  if [ -d "$seeds" ]; then cp -f "$seeds"/* "$corpus"/ 2>/dev/null || true; fi
  # A finding makes the fuzzer exit non-zero and write a crash-* file; the
  # run then fails with the fuzzer's whole report.
  log="build-fuzz/$name.log"
  if "$f" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="build-fuzz/$name-" \
      "$corpus" >"$log" 2>&1; then
    tail -n 1 "$log"
  else
    cat "$log"
    echo "fuzzing $name found a fault; the input is in build-fuzz/$name-*" >&2
    exit 1
  fi
done
echo "fuzz.sh: no finding in${targets} (${seconds} s each)"
