// SCORE: the score so far.

#include "game/game.h"

namespace grimewell::game {

Next Game::SCORE_CMD() {
  SCORECHECK();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
