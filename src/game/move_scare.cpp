// Moving and scaring.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::MOVE() {
  return Next::NextTurn;
}

Next Game::MOVEOBJECT() {
  return Next::NextTurn;
}

Next Game::SCARE() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
