// A complete game that wins, played on the headless platform from the title
// screen: every object that can hold points is fetched (the car last, on its
// own), the puzzles that release them are solved, and the rat is driven off
// whenever it turns up. The route does not depend on how the points were
// dealt, so any seed wins; the rat's visits are answered as they come.
//
// Used by tests/playthrough_test.cpp and bench/playthrough_bench.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "platform/headless.h"

namespace grimewell::game::testing {

class WinningPlaythrough {
 public:
  // A command line; a trailing '*' stands for the Space that answers the key
  // wait the command ends with (a fanfare, a fall, a reveal).
  using Route = std::initializer_list<std::string_view>;

  WinningPlaythrough(uint32_t seed, const std::filesystem::path& folder,
                     std::ostream* transcript = nullptr)
      : platform_(options(seed, folder, transcript)) {}

  // Plays from the title screen to the win; throws std::runtime_error when
  // the game does not end the way the route expects.
  void play() {
    // Title screen, sound off, the name, the instructions; the game then
    // waits at its first prompt.
    platform_.add_keys(" nMary\n ");
    try {
      game_.run();
    } catch (const platform::ProgramExit&) {
    }
    require(platform_.script_ended(), "the start-up did not reach the first prompt");

    // The hobo's bag and sandwich; the perfume bottle is kept for the workmen.
    trip({"N", "N", "BOO*", "GET BOTTLE", "EXAMINE BAG", "GET BAG", "GET SANDWICH", "S", "S",
          "DROP BAG", "DROP SANDWICH"});
    // The rock (the weapon against the rat from now on) and the clipping; the
    // workmen driven out, the cup and the crown in the coffee.
    trip({"N",          "W",
          "N",          "N",
          "N",          "N",
          "N",          "E",
          "E",          "S",
          "GET ROCK",   "GET CLIPPING",
          "N",          "W",
          "S",          "OPEN BOTTLE*",
          "GET CUP",    "DRINK COFFEE*",
          "GET CROWN",  "N",
          "W",          "S",
          "GO PASSAGE", "S",
          "W",          "S",
          "DROP ALL",   "GET ROCK"});
    // The magazine, the parrot, the coffeepot and the flower across the bridge.
    trip({"N",          "E",          "N",          "GET MAGAZINE",
          "GO PASSAGE", "GET PARROT", "N",          "E",
          "S",          "GET COFFEE", "N",          "E",
          "E",          "S",          "GET FLOWER", "N",
          "W",          "W",          "W",          "S",
          "GO PASSAGE", "S",          "W",          "S",
          "DROP ALL",   "GET ROCK"});
    // The jar and the gun; the stalactite broken off for the whiskey and bullets.
    trip({"N", "W", "GET JAR", "W", "GET GUN", "PULL STALACTITE", "PULL STALACTITE",
          "PULL STALACTITE", "PULL STALACTITE*", "N", "GET WHISKEY", "GET BULLETS", "S", "E", "E",
          "S", "DROP ALL", "GET ROCK"});
    // The key, the card, the steel door, the knife and the Raid; the flies
    // sprayed and the vault opened on the way back.
    trip({"N",         "W",          "N",       "N",         "N",
          "N",         "N",          "GET KEY", "S",         "S",
          "E",         "E",          "E",       "S",         "GET CARD",
          "OPEN DOOR", "E",          "N",       "GET KNIFE", "EXAMINE SHOEBOX",
          "GET RAID",  "S",          "W",       "W",         "SPRAY FLIES*",
          "N",         "OPEN VAULT", "E",       "S",         "S",
          "S",         "W",          "S",       "DROP ALL",  "GET ROCK"});
    // The dog crap, the ticket, the briefcase and what falls out of it.
    trip({"N",
          "E",
          "N",
          "N",
          "W",
          "GET CRAP",
          "N",
          "GET TICKET",
          "S",
          "W",
          "OPEN BRIEFCASE",
          "GET BRIEFCASE",
          "GET BRASSIERE",
          "E",
          "E",
          "S",
          "S",
          "W",
          "S",
          "DROP ALL",
          "GET ROCK"});
    // The shoebox; the cheese for the mice and the throne they guarded.
    trip({"N",           "E",
          "N",           "N",
          "E",           "N",
          "GET SHOEBOX", "S",
          "W",           "N",
          "N",           "N",
          "GET CHEESE",  "S",
          "S",           "W",
          "W",           "USE CHEESE*",
          "GET THRONE",  "W",
          "S",           "S",
          "S",           "E",
          "S",           "DROP SHOEBOX",
          "DROP THRONE"});
    // Down the trap door for the chainsaw.
    trip({"N", "W", "N", "N", "N", "PULL ROPE*", "S", "GET CHAINSAW", "N", "E", "S", "S", "S", "E",
          "S", "DROP CHAINSAW"});
    // The car, alone. The rat is called and driven off first, so that it
    // cannot come back before the car is home.
    trip({"N", "W", "N", "N", "N", "PULL ROPE*", "S", "LISTEN"});
    require(idx(s().object_location[obj::kRat]) == idx(s().current_room),
            "the rat did not come when called");
    trip({"GET VOLKSWAGEN", "N", "E", "S", "S", "S", "E", "S"});
    // The last drop wins; the Space answers the end message.
    command("DROP VOLKSWAGEN", " ");
    require(platform_.program_ended(), "the game did not end with the car at the sign");
  }

  GameState& s() { return game_.state(); }
  platform::HeadlessPlatform& platform() { return platform_; }
  int rat_visits() const { return rat_visits_; }

 private:
  static platform::HeadlessOptions options(uint32_t seed, const std::filesystem::path& folder,
                                           std::ostream* transcript) {
    platform::HeadlessOptions o;
    o.seed = seed;
    o.folder = folder;
    o.transcript = transcript;
    o.fonts_load = false;
    return o;
  }

  static void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
  }

  void trip(Route route) {
    for (std::string_view step : route) {
      const bool waits = step.ends_with('*');
      if (waits) step.remove_suffix(1);
      drive_off_rat();
      command(std::string(step), waits ? " " : "");
    }
  }

  // With the rat here, the next command that takes time would be its attack.
  void drive_off_rat() {
    if (idx(s().object_location[obj::kRat]) != idx(s().current_room)) return;
    ++rat_visits_;
    if (carried(obj::kRock)) {
      command("USE ROCK", "");
    } else if (carried(obj::kKnife)) {
      command("USE KNIFE", "");
    } else {
      throw std::runtime_error("the rat came while no weapon was carried");
    }
    require(idx(s().object_location[obj::kRat]) == 0, "the rat was not driven off");
  }

  bool carried(int object) { return s().object_location[object] == kCarried; }

  // Types one command and runs the game until it waits at the prompt again
  // (the key script then runs out) or the program ends.
  void command(const std::string& line, const std::string& extra_keys) {
    if (platform_.program_ended()) throw std::runtime_error("the game already ended");
    platform_.add_keys(line + "\n" + extra_keys);
    try {
      game_.turn_loop(Next::CommandPrompt);
    } catch (const platform::ProgramExit&) {
    }
    if (s().death_count != 0) throw std::runtime_error("the player died at: " + line);
  }

  platform::HeadlessPlatform platform_;
  Game game_{platform_};
  int rat_visits_ = 0;
};

}  // namespace grimewell::game::testing
