// GRAB: PULL for what hangs or sticks out, GET for the rest.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::GRAB() {
  if (!FINDOBJECT()) return Next::NextTurn;
  switch (idx(s.cmd.R)) {
    case kStalactite:
    case kHandle:
    case kRope:
      return PULLOBJECT();
    default:
      return GET();
  }
}

}  // namespace grimewell::game
