// Small helpers shared by every part of the main program.
#include <initializer_list>
#include <string>
#include <string_view>

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

Game::Game(platform::Platform& platform) : p(platform) {}

void Game::BONUSPTS(float AMOUNT, float AWARDNO, const std::string& REASON) {
  bonus::BONUSPTS(s, p, AMOUNT, AWARDNO, REASON);
}

void Game::puzzle_solved(float amount, const std::string& reason) {
  BONUSPTS(amount, 0, reason);
  sound::FANFARE(p, s.SOUND);
  WAITKEY();
}

bool Game::obj_here(int obj) const { return idx(s.OBJLOC[obj]) == idx(s.CURRM); }

bool Game::obj_carried(int obj) const { return idx(s.OBJLOC[obj]) == idx(kCarried); }

bool Game::workmen_hold_break_room() const {
  return idx(s.OBJLOC[obj::kWorkmen]) == room::kBreakRoom;
}

bool Game::in_break_room_with_workmen() const {
  return idx(s.CURRM) == room::kBreakRoom && obj_here(obj::kWorkmen);
}

void Game::print_lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    p.print(std::string(line));
    p.newline();
  }
}

void Game::end_program() {
  p.end_program();
  // Not reached. GCC does not carry [[noreturn]] through a virtual call and
  // would warn that this function returns; the throw is what end_program
  // would do anyway.
  throw platform::ProgramExit{};
}

void Game::turn_loop(Next next) {
  for (;;) {
    switch (next) {
      case Next::NextTurn:
        next = NEXTTURN();
        break;
      case Next::CommandPrompt:
        next = COMMANDPROMPT();
        break;
      case Next::ParseCommand:
        next = PARSECOMMAND();
        break;
      case Next::StartPlay:
        next = STARTPLAY();
        break;
    }
  }
}

}  // namespace grimewell::game
