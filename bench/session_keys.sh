#!/bin/sh
# Prints a key script for grimewell-replay: the start-up (title, sound
# answer, name, instructions), then COMMANDS random commands drawn with a
# fixed generator from SEED, so the same arguments always give the same keys.
#
#   bench/session_keys.sh COMMANDS [SEED] [SOUND] > keys
#
# SOUND is y or n (the start-up's sound answer; n by default). Every command
# line is followed by a line " Y", whose Space answers a key wait that may
# follow the command (a fanfare, a death) and whose Y answers a respawn
# question, so the player rarely quits by accident; at the prompt it is just
# an unknown word.
set -eu

commands=${1:?usage: session_keys.sh COMMANDS [SEED] [SOUND]}
seed=${2:-1}
sound=${3:-n}

awk -v commands="$commands" -v seed="$seed" -v sound="$sound" '
BEGIN {
  # The minimal standard generator: its products stay exact in doubles,
  # so every awk draws the same numbers.
  state = 1 + seed % 2147483646
  split("N S E W N S E W N S E W", moves, " ")
  split("GO PASSAGE|LOOK|I|SCORE|GET ALL|DROP ALL|HELP|SAVE|RESTORE|HINT|SOUND ON|SOUND OFF|BOO|SCARE RAT|HIT RAT|L", verbs_alone, "|")
  split("GET DROP EXAMINE OPEN PULL EAT DRINK USE GIVE HIT MOVE", verbs, " ")
  split("KNIFE ROCK BOTTLE BAG SANDWICH CLIPPING CUP COFFEE CROWN MAGAZINE PARROT FLOWER JAR GUN STALACTITE WHISKEY BULLETS KEY CARD RAID DOOR RAT CAR HOBO UNICORN", nouns, " ")
  printf " %smary\n \n", sound
  for (i = 0; i < commands; ++i) {
    kind = next_int(10)
    if (kind < 4) {
      line = moves[1 + next_int(12)]
    } else if (kind < 6) {
      line = verbs_alone[1 + next_int(16)]
    } else {
      line = verbs[1 + next_int(11)] " " nouns[1 + next_int(25)]
    }
    printf "%s\n Y\n", line
  }
}
function next_int(n) {
  state = (state * 48271) % 2147483647
  return int(state / 65536) % n
}
'
