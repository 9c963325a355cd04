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
constexpr std::array kNoLandingRooms{room::kGrassyKnoll, room::kSewage,    room::kCircularChamber,
                                     room::kWarehouse,   room::kSteepHill, room::kStorageRoom};

bool may_land_in(const GameState& state, int room) {
  if (room < 1 || room > kRooms || room == state.current_room) return false;
  for (int excluded : kNoLandingRooms) {
    if (room == excluded) return false;
  }
  return true;
}

}  // namespace

Next Game::die() {
  state_.death_count += 1;
  sound::play_death(platform_, state_.sound_on);
  award_bonus(award::kDeathPenalty);
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (state_.object_location[object] == kCarried)
      state_.object_location[object] = state_.current_room;
  }
  reset_rat();
  wait_for_space_or_enter();
  return death_report();
}

Next Game::death_report() {
  for (;;) {
    show_location();
    platform_.newline();
    platform_.print("It seems you have gotten yourself killed");
    print_lines({state_.death_count == 1 ? "." : " again. Nice going."});
    platform_.newline();
    report_score();
    platform_.newline();
    print_lines({"Would you like to respawn?"});
    if (yes_no_key() == "Y") {
      platform_.newline();
      print_lines({"Okay, here goes. But there's no telling where you'll end up..."});
      platform_.delay(4);
      return move_to_random_room();
    }
    if (state_.game_saved) {
      if (state_.sound_on) platform_.beep();
      platform_.newline();
      print_lines({"Would you like to restore your saved game?"});
      if (yes_no_key() == "Y") {
        read_saved_game();
        return Next::StartPlay;
      }
    }
    if (state_.sound_on) platform_.beep();
    platform_.newline();
    print_lines({"Do you want to quit?"});
    if (yes_no_key() == "Y") farewell();
    // N: the whole report again, without counting another death.
  }
}

Next Game::move_to_random_room() {
  int room = 0;
  do {
    room = idx(std::floor(1 + platform_.random_unit() * kRooms));
  } while (!may_land_in(state_, room));
  state_.next_room = room;
  show_location();
  return Next::NextTurn;
}

}  // namespace grimewell::game
