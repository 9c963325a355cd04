// Quitting, the sound switch and the sound player.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::QUIT() {
  return Next::NextTurn;
}

void Game::FAREWELL() {
  throw platform::ProgramExit{};
}

Next Game::SOUND_CMD() {
  return Next::NextTurn;
}

void Game::SOUNDPLAYER() {
  throw platform::ProgramExit{};
}

}  // namespace grimewell::game
