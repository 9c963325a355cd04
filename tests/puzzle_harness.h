// A game in progress on the headless platform, for tests of the puzzle verbs:
// the world read and dealt, a player named MARY in a chosen room, the rat far
// away. Commands are typed through the real turn loop, so the parser's
// hand-over, the body and the turn accounting are all exercised.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "platform/headless.h"

namespace grimewell::game::testing {

inline constexpr float kFarAwayRat = 30;  // countdown far from an arrival

class PuzzleGame {
 public:
  explicit PuzzleGame(int room = 30) : platform(options(transcript)) {
    platform.set_screen_size(80, 50);
    game.READWORLD();
    game.DEALPOINTS();
    s.PLAYERNAME = "MARY";
    s.OBJECT[kPlayer] = s.PLAYERNAME;
    s.OBJ[kPlayer] = "ME ";
    s.SCRNCOLOR = 1;
    s.RAT = kFarAwayRat;
    place_player(room);
  }

  void place_player(int room) {
    s.CURRM = static_cast<float>(room);
    s.NXTRM = static_cast<int16_t>(room);
    s.OBJLOC[kPlayer] = s.CURRM;
  }
  void carry(std::initializer_list<int> objects) {
    for (int object : objects) {
      s.OBJLOC[object] = kCarried;
      s.CARRIEDOBJS += 1;
    }
  }
  void put_here(std::initializer_list<int> objects) {
    for (int object : objects) s.OBJLOC[object] = s.CURRM;
  }
  void remove(std::initializer_list<int> objects) {
    for (int object : objects) s.OBJLOC[object] = kNowhere;
  }
  // The rat has just arrived in the player's room.
  void rat_arrives() {
    s.RAT = 0;
    s.OBJLOC[obj::kRat] = s.CURRM;
    s.SCRNCOLOR = 4;
  }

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
    return transcript.str().find(text) != std::string::npos ||
           platform.screen_text().find(text) != std::string::npos;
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
  int turns_passed() const { return static_cast<int>(kFarAwayRat - s.RAT); }
  std::string output() const { return transcript.str(); }

  std::ostringstream transcript;
  platform::HeadlessPlatform platform;
  Game game{platform};
  GameState& s = game.state();

 private:
  static platform::HeadlessOptions options(std::ostringstream& out) {
    platform::HeadlessOptions o;
    o.seed = 12345;
    o.transcript = &out;
    o.fonts_load = false;
    return o;
  }
};

}  // namespace grimewell::game::testing
