// Fighting.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::KILL() {
  return Next::NextTurn;
}

Next Game::KILLOBJECT() {
  return Next::NextTurn;
}

Next Game::KILLWITH() {
  return Next::NextTurn;
}

Next Game::SHOOT() {
  return Next::NextTurn;
}

Next Game::STAB() {
  return Next::NextTurn;
}

Next Game::HIT() {
  return Next::NextTurn;
}

Next Game::HITOBJECT() {
  return Next::NextTurn;
}

Next Game::GRAB() {
  return Next::NextTurn;
}

Next Game::TAKE() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
