// Opening, scaring off, driving and speaking.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::OPEN() {
  return Next::NextTurn;
}

Next Game::OPENOBJECT() {
  return Next::NextTurn;
}

Next Game::BOO() {
  return Next::NextTurn;
}

Next Game::SAY() {
  return Next::NextTurn;
}

Next Game::DRIVE() {
  return Next::NextTurn;
}

Next Game::DRIVEOBJECT() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
