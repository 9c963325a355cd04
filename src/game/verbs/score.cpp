// SCORE: the score so far.

#include "game/game.h"

namespace grimewell::game {

Next Game::score() {
  report_score();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
