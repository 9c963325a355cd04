// Hint selection.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::HINT() {
  return Next::NextTurn;
}

}  // namespace grimewell::game
