// Using and giving.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::USE() {
  return Next::NextTurn;
}

Next Game::USEOBJECT() {
  return Next::NextTurn;
}

Next Game::GIVE() {
  return Next::NextTurn;
}

Next Game::GIVEOBJECT() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
