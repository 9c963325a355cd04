// Any typed line ends in one of the parser's outcomes: random lines of
// control characters, bytes above 127, game words, very long lines and
// blanks are fed through the parser and on into the handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game_harness.h"

namespace grimewell::game {
namespace {

using testing::GameHarness;

// Words that lead past the verb lookup into the noun rules and the handlers.
const std::vector<std::string> kWords = {
    "get",  "drop",     "go",      "n",       "s",        "e",      "w",       "i",
    "x",    "l",        "look",    "value",   "score",    "invent", "examine", "read",
    "g",    "again",    "it",      "him",     "her",      "them",   "all",     "everything",
    "me",   "mary",     "knife",   "sign",    "box",      "hole",   "bottle",  "cheese",
    "rock", "car",      "manhole", "passage", "door",     "pit",    "bridge",  "vault",
    "crap", "take",     "off",     "drive",   "use",      "hands",  "listen",  "jerk",
    "kiss", "fuck",     "f.u.c.k", "?",       "walk",     "up",     "penis",   "floor",
    "piss", "clue",     "hint",    "unicorn", "sandwich", "throne", "coffee",  "donuts",
    "jar",  "magazine", "key",     "flower",  "crown",    "gun",    "bullets", "rope",
};

std::string random_line(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string line;
  switch (kind(rng)) {
    case 0: {  // raw bytes, control characters and codes above 127 included
      const int length = std::uniform_int_distribution<int>(0, 40)(rng);
      for (int i = 0; i < length; ++i) line += static_cast<char>(byte(rng));
      break;
    }
    case 1:  // only blanks
      line.assign(static_cast<size_t>(std::uniform_int_distribution<int>(0, 90)(rng)), ' ');
      break;
    case 2: {  // very long
      const int length = std::uniform_int_distribution<int>(200, 3000)(rng);
      for (int i = 0; i < length; ++i) {
        line += (i % 7 == 6) ? ' ' : static_cast<char>('a' + byte(rng) % 26);
      }
      break;
    }
    default: {  // one to three game words, with noise between and around them
      const int count = std::uniform_int_distribution<int>(1, 3)(rng);
      for (int i = 0; i < count; ++i) {
        if (byte(rng) < 40) line += static_cast<char>(byte(rng));
        if (i > 0) line += std::string(static_cast<size_t>(1 + byte(rng) % 2), ' ');
        line += kWords[static_cast<size_t>(byte(rng)) % kWords.size()];
      }
      if (byte(rng) < 30) line += static_cast<char>(byte(rng));
      break;
    }
  }
  return line;
}

TEST(ParserRandom, EveryLineEndsInAnOutcome) {
  std::mt19937 rng(20240801);
  auto harness = std::make_unique<GameHarness>();
  int outcomes = 0;
  int waits = 0;
  for (int n = 0; n < 100000; ++n) {
    const std::string line = random_line(rng);
    GameState& s = harness->s;
    s.command.typed_line = line;
    s.command.line = line;
    harness->game.clean_line();
    for (char c : s.command.line) ASSERT_TRUE(c == ' ' || (c >= 'A' && c <= 'Z')) << line;
    ASSERT_EQ(s.command.line.find("  "), std::string::npos) << line;
    if (s.command.line.empty()) continue;  // read again at the prompt
    try {
      Next next = harness->game.parse_command();
      for (int restart = 0; next == Next::ParseCommand; ++restart) {
        ASSERT_LT(restart, 2) << line;  // USE JAR and HINT never lead to themselves
        next = harness->game.parse_command();
      }
      if (next == Next::NextTurn) next = harness->game.next_turn();
      ASSERT_TRUE(next == Next::NextTurn || next == Next::CommandPrompt || next == Next::StartPlay)
          << line;
      ++outcomes;
    } catch (const platform::ProgramExit&) {
      // A handler waits for a key (a scene's pause, a question, the death
      // menu); the harness has none. Start again from a fresh game.
      ++waits;
      harness = std::make_unique<GameHarness>();
    }
  }
  EXPECT_GT(outcomes, 50000);
  EXPECT_GT(waits, 0);
}

}  // namespace
}  // namespace grimewell::game
