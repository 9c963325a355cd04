#!/bin/bash
# Prints the headless platform's figures: the time grimewell-replay takes over
# a long generated session, and the instructions one command costs (with
# valgrind's callgrind, when valgrind is installed). Figures only: nothing
# here passes or fails.
#
#   bench/replay_bench.sh [BUILD_DIR] [COMMANDS] [RUNS]
#
# BUILD_DIR is a Release build (default: build); COMMANDS the session's
# length (default 20000); RUNS how many timed runs to take the best of
# (default 5).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
commands=${2:-20000}
runs=${3:-5}
replay="$build/grimewell-replay"
game_bench="$build/bench/game_bench"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/session_keys.sh" "$commands" 1 >"$work/keys"
"$here/session_keys.sh" 2000 1 >"$work/keys_short"

# A fresh folder per run: saved games from one run must not meet the next.
run_replay() {
  rm -rf "$work/folder"
  mkdir "$work/folder"
  "$replay" --seed 1 --dir "$work/folder" <"$1" >/dev/null
}

best_wall=""
best_cpu=""
TIMEFORMAT='%R %U %S'
for ((i = 0; i < runs; ++i)); do
  read -r wall user sys < <({ time run_replay "$work/keys"; } 2>&1)
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
  if [[ -z $best_wall ]] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
    best_wall=$wall
  fi
  if [[ -z $best_cpu ]] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
    best_cpu=$cpu
  fi
done
prompts=$((commands * 2))
echo "grimewell-replay, $commands commands ($prompts prompts), best of $runs:" \
  "${best_wall} s wall, ${best_cpu} s CPU"

if ! command -v valgrind >/dev/null; then
  echo "valgrind not found: no instruction counts"
  exit 0
fi

# Instructions inside Game::command_prompt() (the prompt, the typed line and
# the command's handler) per call, from a callgrind profile.
per_command() {
  awk '/^fn=/ { fn = $0 }
       /^cfn=/ { cfn = $0 }
       /^calls=/ {
         count = $1; sub("calls=", "", count); getline
         if (cfn ~ /Game::command_prompt\(\)/ && fn !~ /command_prompt/) { calls += count; ir += $2 }
       }
       END { if (calls > 0) printf "%.1f k instructions per command (%d commands)\n", ir / calls / 1000, calls }' "$1"
}

callgrind() {
  valgrind --tool=callgrind --callgrind-out-file="$work/profile" --compress-strings=no \
    --compress-pos=no "$@" >/dev/null 2>&1
}

rm -rf "$work/folder"
mkdir "$work/folder"
callgrind "$replay" --seed 1 --dir "$work/folder" <"$work/keys_short"
echo -n "grimewell-replay with snapshots: "
per_command "$work/profile"

if [[ -x $game_bench ]]; then
  callgrind "$game_bench" --benchmark_filter='BM_OneCommand$' --benchmark_min_time=1
  echo -n "BM_OneCommand, no transcript (snapshots off): "
  per_command "$work/profile"
fi
