// Saved-game file.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::SAVE() {
  return Next::NextTurn;
}

Next Game::SAVEDGAMECHECK() {
  return Next::NextTurn;
}

Next Game::RESTOR() {
  return Next::NextTurn;
}

void Game::READSAVE() {
}

void Game::FIXDESCRIPTIONS() {
}

void Game::FILEERROR(int error_code) {
  (void)error_code;
  throw platform::ProgramExit{};
}

}  // namespace grimewell::game
