#!/bin/bash
# Prints the headless platform's figures: the time grimewell-replay takes over
# a long generated session, and, with valgrind, the instructions one command
# costs with and without its snapshots, beside bsdgames' adventure (an
# unrelated classic game, a yardstick only) on a command stream of the same
# kind. Figures only: nothing here passes or fails.
#
#   bench/replay_bench.sh [BUILD_DIR] [COMMANDS] [RUNS]
#
# BUILD_DIR is a Release build (default: build); COMMANDS the session's
# length (default 20000); RUNS how many timed runs to take the best of
# (default 5). Needs valgrind and, for the yardstick, the bsdgames package
# (both installed by tools/setup.sh).
#
# A command is one line of bench/session_keys.sh's session (the command and
# the " Y" line after it, so two prompts). Instructions per command are the
# whole program's, start-up excluded: valgrind's count over a session of
# 2000 commands less its count over the start-up alone, divided by 2000.
# "Without snapshots" leaves out what HeadlessPlatform::take_snapshot costs
# (building the snapshots and writing them out): the game's own work.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
commands=${2:-20000}
runs=${3:-5}
replay="$build/grimewell-replay"
game_bench="$build/bench/game_bench"
counted_commands=2000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/session_keys.sh" "$commands" 1 >"$work/keys"
"$here/session_keys.sh" "$counted_commands" 1 >"$work/keys_counted"
"$here/session_keys.sh" 0 1 >"$work/keys_start"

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
  echo "valgrind not found (tools/setup.sh installs it): no instruction counts"
  exit 0
fi

# Runs a program under callgrind, standard input from $1, into $work/profile.
callgrind() {
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/profile" --compress-strings=no \
    --compress-pos=no "$@" <"$input" >/dev/null 2>&1
}

# The profile's total instructions.
total_instructions() {
  awk '/^(summary|totals):/ { print $2; exit }' "$work/profile"
}

# The instructions spent inside functions whose name matches $1 (with what
# they call), from the profile.
inclusive_instructions() {
  callgrind_annotate --inclusive=yes --threshold=100 "$work/profile" 2>/dev/null |
    awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; found = 1; exit }
                      END { if (!found) print 0 }'
}

# Instructions per command of grimewell-replay: the whole program and its
# snapshots, each over the counted session less over the start-up alone.
replay_counts() {
  rm -rf "$work/folder" && mkdir "$work/folder"
  callgrind "$1" "$replay" --seed 1 --dir "$work/folder"
  echo "$(total_instructions) $(inclusive_instructions 'HeadlessPlatform::take_snapshot(')"
}
read -r session_total session_snapshots < <(replay_counts "$work/keys_counted")
read -r start_total start_snapshots < <(replay_counts "$work/keys_start")
awk -v total=$((session_total - start_total)) -v snapshots=$((session_snapshots - start_snapshots)) \
  -v n="$counted_commands" 'BEGIN {
    printf "grimewell-replay, instructions per command over %d commands:\n", n
    printf "  with snapshots: %.1f k\n", total / n / 1000
    printf "  without snapshots (the game alone): %.1f k; snapshots %.1f k (%.0f %%)\n",
      (total - snapshots) / n / 1000, snapshots / n / 1000, 100 * snapshots / total
  }'

if [[ -x $game_bench ]]; then
  callgrind /dev/null "$game_bench" --benchmark_filter='BM_OneCommand$' --benchmark_min_time=1
  # Instructions inside Game::command_prompt() (the prompt, the typed line and
  # the command's handler) per call.
  awk '/^fn=/ { fn = $0 }
       /^cfn=/ { cfn = $0 }
       /^calls=/ {
         count = $1; sub("calls=", "", count); getline
         if (cfn ~ /Game::command_prompt\(\)/ && fn !~ /command_prompt/) { calls += count; ir += $2 }
       }
       END { if (calls > 0) printf "BM_OneCommand (no transcript): %.1f k instructions per command (%d commands)\n", ir / calls / 1000, calls }' \
    "$work/profile"
fi

# The yardstick: adventure over commands drawn as session_keys.sh draws
# them (moves, verbs alone, verb and noun), in words it knows (in lower
# case, as it reads them). None of them
# leads into the cave (no magic words, the grate stays locked), so no dwarf
# or pit ends the game early; a word it does not know is answered as here.
adventure=$(command -v adventure || echo /usr/games/adventure)
if [[ ! -x $adventure ]]; then
  echo "adventure not found: install the bsdgames package (tools/setup.sh) for the yardstick"
  exit 0
fi
adventure_keys() {
  awk -v commands="$1" '
  BEGIN {
    state = 2
    split("north south east west up down enter out in forest", moves, " ")
    split("look inventory get drop wave sing jump listen help", verbs_alone, " ")
    split("take drop eat drink throw find examine fill", verbs, " ")
    split("lamp keys food water bottle stream grate building rod bird", nouns, " ")
    print "no"
    for (i = 0; i < commands; ++i) {
      kind = next_int(10)
      if (kind < 4) {
        print moves[1 + next_int(10)]
      } else if (kind < 6) {
        print verbs_alone[1 + next_int(9)]
      } else {
        print verbs[1 + next_int(8)] " " nouns[1 + next_int(10)]
      }
    }
  }
  function next_int(n) {
    state = (state * 48271) % 2147483647
    return int(state / 65536) % n
  }'
}
adventure_keys "$counted_commands" >"$work/adventure_counted"
adventure_keys 0 >"$work/adventure_start"
callgrind "$work/adventure_counted" "$adventure"
adventure_session=$(total_instructions)
callgrind "$work/adventure_start" "$adventure"
adventure_start=$(total_instructions)
awk -v total=$((adventure_session - adventure_start)) -v n="$counted_commands" 'BEGIN {
  printf "adventure (bsdgames), instructions per command over %d commands: %.1f k\n", n, total / n / 1000
}'
