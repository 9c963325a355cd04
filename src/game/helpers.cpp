// Small helpers shared by every part of the main program.
#include <cmath>

#include "bonus/bonus.h"
#include "game/game.h"

namespace grimewell::game {

Game::Game(platform::Platform& platform) : p(platform) {}

void Game::BONUSPTS(float AMOUNT, float AWARDNO, const std::string& REASON) {
  bonus::BONUSPTS(s, p, AMOUNT, AWARDNO, REASON);
}

int Game::idx(float value) { return static_cast<int>(std::lround(value)); }

void Game::ordinary_colour() { p.color_fg(idx(s.SCRNCOLOR) == 4 ? 15 : 7); }

void Game::turn_loop(Next next) {
  for (;;) {
    switch (next) {
      case Next::NextTurn: next = NEXTTURN(); break;
      case Next::CommandPrompt: next = COMMANDPROMPT(); break;
      case Next::ParseCommand: next = PARSECOMMAND(); break;
      case Next::StartPlay: next = STARTPLAY(); break;
    }
  }
}

}  // namespace grimewell::game
