// The rat, the pests and the turn head.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::NEXTTURN() {
  return Next::NextTurn;
}

void Game::RATNOISE() {
}

void Game::RATRESET() {
}

void Game::RATDODGED() {
}

Next Game::RATDEFEATED() {
  return Next::NextTurn;
}

Next Game::PESTATTACK() {
  return Next::NextTurn;
}

Next Game::BRANDISH() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
