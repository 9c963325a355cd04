// Small helpers shared by every part of the main program.
#include <initializer_list>
#include <string>
#include <string_view>

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

Game::Game(platform::Platform& platform, std::string_view program_version)
    : platform_(platform), program_version_(program_version) {}

void Game::award_bonus(const Award& award) { bonus::award_bonus(state_, platform_, award); }

void Game::puzzle_solved(const Award& award) {
  award_bonus(award);
  sound::play_fanfare(platform_, state_.sound_on);
  wait_for_space_or_enter();
}

bool Game::is_here(int object) const {
  return state_.object_location[object] == state_.current_room;
}

bool Game::is_carried(int object) const { return state_.object_location[object] == kCarried; }

bool Game::workmen_hold_break_room() const {
  return state_.object_location[obj::kWorkmen] == room::kBreakRoom;
}

bool Game::in_break_room_with_workmen() const {
  return state_.current_room == room::kBreakRoom && is_here(obj::kWorkmen);
}

void Game::print_lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    platform_.print(std::string(line));
    platform_.newline();
  }
}

void Game::end_program() {
  platform_.end_program();
  // Not reached. GCC does not carry [[noreturn]] through a virtual call and
  // would warn that this function returns; the throw is what end_program
  // would do anyway.
  throw platform::ProgramExit{};
}

void Game::turn_loop(Next next) {
  for (;;) {
    switch (next) {
      case Next::NextTurn:
        next = next_turn();
        break;
      case Next::CommandPrompt:
        next = command_prompt();
        break;
      case Next::ParseCommand:
        next = parse_command();
        break;
      case Next::StartPlay:
        next = start_play();
        break;
    }
  }
}

}  // namespace grimewell::game
