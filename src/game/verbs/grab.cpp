// GRAB: PULL for what hangs or sticks out, GET for the rest.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::grab() {
  if (!find_object()) return Next::NextTurn;
  switch (state_.command.object) {
    case kStalactite:
    case kHandle:
    case kRope:
      return pull_object(state_.command.object);
    default:
      return get();
  }
}

}  // namespace grimewell::game
