// World tables and data block.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

void Game::READWORLD() {
}

void Game::DEALPOINTS() {
}

}  // namespace grimewell::game
