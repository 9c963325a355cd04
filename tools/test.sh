#!/bin/sh
# Installs what is missing (the play and the test sets), then:
#   1. configures as tools/play.sh does with GoogleTest and Google Benchmark
#      hidden, so playing is shown to need neither;
#   2. builds a Release build and runs every test, the window tests included
#      (under Xvfb);
#   3. builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
#      every test but the window tests;
#   4. runs each fuzzer for FUZZ_SECONDS (tools/fuzz.sh).
# Ends with one line: what passed, or which step failed.
# JOBS caps the parallel jobs (default: the cores, at most 4).
set -eu
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
export JOBS="$jobs"
# A wrong FUZZ_SECONDS is said now, not after the long steps.
./tools/fuzz.sh --check-settings

step="set-up"
passed=""
say_failure() {
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "test.sh: FAILED: $step${passed:+ (passed before it: $passed)}" >&2
  fi
}
trap say_failure EXIT

passed_step() { # WHAT
  passed="${passed:+$passed, }$1"
}

# Runs ctest in BUILD_DIR with ARGS, showing its output, and sets `count` to
# the number of tests that passed.
run_ctest() { # BUILD_DIR ARGS...
  dir="$1"
  shift
  log="$dir/test-sh-ctest.log"
  { ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@"; echo "$?" >"$log.status"; } | tee "$log"
  [ "$(cat "$log.status")" = 0 ] || exit 1
  count="$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9][0-9]*\)$/\1/p' "$log" | tail -n 1)"
}

./tools/setup.sh test

step="configure without GoogleTest and Google Benchmark"
echo "== $step"
cmake -S . -B build-without-test-libraries -DCMAKE_BUILD_TYPE=Release \
  -DGRIMEWELL_TESTS=OFF -DGRIMEWELL_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
passed_step "configure without test libraries"

step="Release build"
echo "== $step"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGRIMEWELL_TESTS=ON -DGRIMEWELL_BENCH=ON \
  -DGRIMEWELL_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
step="Release build's tests"
run_ctest build
passed_step "Release build $count tests"

step="sanitizer build"
echo "== $step"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGRIMEWELL_SANITIZE=ON -DGRIMEWELL_TESTS=ON \
  -DGRIMEWELL_BENCH=OFF -DGRIMEWELL_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
step="sanitizer build's tests"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
run_ctest build-asan -LE window
passed_step "sanitizer build $count tests (no window tests)"

step="fuzzing"
echo "== $step (bounded)"
./tools/fuzz.sh
fuzzers=""
for src in tests/fuzz/*_fuzz.cpp; do
  if [ -e "$src" ]; then fuzzers="$fuzzers $(basename "$src" .cpp)"; fi
done
passed_step "fuzzers${fuzzers} (${FUZZ_SECONDS:-60} s each, no finding)"

echo "test.sh: passed: $passed"
