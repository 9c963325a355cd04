// A game in progress for tests of the puzzle verbs, built on GameHarness:
// commands are typed through the real turn loop, so the parser's hand-over,
// the body and the turn accounting are all exercised, and every screen the
// game waits on is kept in a transcript.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "game_harness.h"
#include "platform/headless.h"

namespace grimewell::game::testing {

inline constexpr const char* kRatAttacks = "The rat rears up on its hind legs and attacks!";

class PuzzleGame : public GameHarness {
 public:
  explicit PuzzleGame(int room = room::kScoringRoom) : GameHarness(room, options(), true) {}

  // Types the lines (and any single keys they need, e.g. " " for a key wait)
  // and runs the turn loop until the script runs out or the program ends.
  void type(const std::string& keys) {
    platform.add_keys(keys);
    try {
      game.turn_loop(Next::CommandPrompt);
    } catch (const platform::ProgramExit&) {
    }
  }
  void command(const std::string& line) { type(line + "\n"); }

  // True when the text was shown on the screen at some moment.
  bool shown(const std::string& text) const {
    return transcript.str().find(text) != std::string::npos || screen_has(text);
  }
  // True when `second` was shown at or after the first showing of `first`.
  bool shown_after(const std::string& first, const std::string& second) const {
    const std::string text = transcript.str();
    const auto at = text.find(first);
    return at != std::string::npos && text.find(second, at) != std::string::npos;
  }
  // True when the first wait of `seconds` (as the transcript writes it, e.g.
  // "2") began with `before` on the screen but not yet `after`, which then
  // followed.
  bool waited_between(const std::string& seconds, const std::string& before,
                      const std::string& after) const {
    const std::string text = transcript.str();
    const std::string label = "@@ delay " + seconds + "\n";
    const auto at = text.find(label);
    if (at == std::string::npos) return false;
    const auto start = at + label.size();
    const auto end = text.find("\n@@ ", start);
    const std::string screen =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return screen.find(before) != std::string::npos && screen.find(after) == std::string::npos &&
           text.find(after, start) != std::string::npos;
  }
  // The screen's rows as they stand, trailing blanks dropped.
  std::vector<std::string> screen_lines() const {
    std::vector<std::string> lines;
    for (std::string row : platform.screen_rows_text()) {
      row.erase(row.find_last_not_of(' ') + 1);
      lines.push_back(row);
    }
    return lines;
  }
  // Turns that passed since the countdown was kFarAwayRat.
  int turns_passed() const { return kFarAwayRat - s.rat_countdown; }
  std::string output() const { return transcript.str(); }

 private:
  static platform::HeadlessOptions options() {
    platform::HeadlessOptions o;
    o.seed = 12345;
    o.fonts_load = false;
    return o;
  }
};

// ---- Pieces for tables of cases -------------------------------------------

using Setup = std::function<void(PuzzleGame&)>;
using Check = std::function<void(const PuzzleGame&)>;

// Carrying the objects, one at a time as if picked up.
inline Setup carrying(std::initializer_list<int> objects) {
  std::vector<int> list(objects);
  return [list](PuzzleGame& g) {
    for (int object : list) g.carry({object});
  };
}
// The rat has just arrived, and the objects are carried.
inline Setup rat_and(std::initializer_list<int> objects) {
  Setup carry = carrying(objects);
  return [carry](PuzzleGame& g) {
    g.rat_arrives();
    carry(g);
  };
}
inline void rat_here(PuzzleGame& g) { g.rat_arrives(); }

inline void one_turn(const PuzzleGame& g) { EXPECT_EQ(g.turns_passed(), 1); }
// The turn ended with the rat still here: its attack follows at the turn head.
inline void rat_attacks(const PuzzleGame& g) { EXPECT_TRUE(g.shown(kRatAttacks)); }

// Keys typed in a prepared situation; what must show, and the state after.
struct KeysCase {
  const char* name;
  int room;
  Setup setup;
  const char* keys;  // lines end in \n; a lone " " answers a key wait
  const char* expected;
  Check check;
};

inline void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }
inline std::string case_name(const ::testing::TestParamInfo<KeysCase>& info) {
  return info.param.name;
}

inline void play(const KeysCase& c) {
  PuzzleGame g(c.room);
  if (c.setup) c.setup(g);
  g.type(c.keys);
  EXPECT_TRUE(g.shown(c.expected)) << g.output();
  if (c.check) c.check(g);
}

}  // namespace grimewell::game::testing
