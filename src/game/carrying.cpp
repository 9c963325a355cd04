// Movement and carrying.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::GO() {
  return Next::NextTurn;
}

Next Game::GOOBJECT() {
  return Next::NextTurn;
}

Next Game::GOOBJECT_FOUND() {
  return Next::NextTurn;
}

Next Game::MOVEPLAYER() {
  return Next::NextTurn;
}

Next Game::GET() {
  return Next::NextTurn;
}

Next Game::GETOBJECT() {
  return Next::NextTurn;
}

Next Game::DROP() {
  return Next::NextTurn;
}

Next Game::FEEDMICE() {
  return Next::NextTurn;
}

Next Game::SCORE_CMD() {
  return Next::NextTurn;
}

Next Game::INVENT() {
  return Next::NextTurn;
}

Next Game::VALUE() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
