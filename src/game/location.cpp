// Location display, scoring and the win.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

void Game::SHOWROOM() {
}

void Game::SCORECHECK() {
}

void Game::READSIGN() {
}

}  // namespace grimewell::game
