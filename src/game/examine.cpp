// Examining and reading.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::EXAMIN() {
  return Next::NextTurn;
}

Next Game::READ() {
  return Next::NextTurn;
}

Next Game::EXAMINEOBJECT() {
  return Next::NextTurn;
}

Next Game::READOBJECT() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
