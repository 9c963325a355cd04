// Death and respawn.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::DEATH() {
  return Next::NextTurn;
}

Next Game::DEATHREPORT() {
  return Next::NextTurn;
}

Next Game::RANDOMROOM() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
