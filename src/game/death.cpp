// Death and respawn: the price of dying, the report with its three
// questions, and the random move shared with the game's other mishaps.
#include <array>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

// Rooms a random move never lands in: the grassy knoll, the raw sewage, the
// circular chamber, the warehouse, the steep hill and the storage room.
constexpr std::array<int, 6> kNoLandingRooms{room::kGrassyKnoll,     room::kSewage,
                                             room::kCircularChamber, room::kWarehouse,
                                             room::kSteepHill,       room::kStorageRoom};

bool may_land_in(const GameState& s, int room) {
  if (room < 1 || room > kRooms || room == s.current_room) return false;
  for (int excluded : kNoLandingRooms) {
    if (room == excluded) return false;
  }
  return true;
}

}  // namespace

Next Game::die() {
  s.death_count += 1;
  sound::play_death(p, s.sound_on);
  award_bonus(-5, 0, "death penalty");
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (s.object_location[object] == kCarried) s.object_location[object] = s.current_room;
  }
  reset_rat();
  wait_for_space_or_enter();
  return death_report();
}

Next Game::death_report() {
  for (;;) {
    show_location();
    p.newline();
    p.print("It seems you have gotten yourself killed");
    print_lines({s.death_count == 1 ? "." : " again. Nice going."});
    p.newline();
    report_score();
    p.newline();
    print_lines({"Would you like to respawn?"});
    if (yes_no_key() == "Y") {
      p.newline();
      print_lines({"Okay, here goes. But there's no telling where you'll end up..."});
      p.delay(4);
      return move_to_random_room();
    }
    if (s.game_saved) {
      if (s.sound_on) p.beep();
      p.newline();
      print_lines({"Would you like to restore your saved game?"});
      if (yes_no_key() == "Y") {
        read_saved_game();
        return Next::StartPlay;
      }
    }
    if (s.sound_on) p.beep();
    p.newline();
    print_lines({"Do you want to quit?"});
    if (yes_no_key() == "Y") farewell();
    // N: the whole report again, without counting another death.
  }
}

Next Game::move_to_random_room() {
  int room = 0;
  do {
    room = idx(std::floor(1 + p.random_unit() * 30));
  } while (!may_land_in(s, room));
  s.next_room = room;
  show_location();
  return Next::NextTurn;
}

}  // namespace grimewell::game
