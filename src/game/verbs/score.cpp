// SCORE: the score so far.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "platform/number_format.h"
#include "sound/cues.h"

namespace grimewell::game {

Next Game::SCORE_CMD() {
  SCORECHECK();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
