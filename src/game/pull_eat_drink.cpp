// Pulling, spraying, eating and drinking.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::PULL() {
  return Next::NextTurn;
}

Next Game::PULLOBJECT() {
  return Next::NextTurn;
}

Next Game::SPRAY() {
  return Next::NextTurn;
}

Next Game::SPRAYOBJECT() {
  return Next::NextTurn;
}

Next Game::EAT() {
  return Next::NextTurn;
}

Next Game::DRINK() {
  return Next::NextTurn;
}

Next Game::DRINKOBJECT() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
