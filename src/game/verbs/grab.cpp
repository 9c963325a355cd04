// GRAB: PULL for what hangs or sticks out, GET for the rest.
#include <string>

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::GRAB() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  switch (idx(s.R)) {
    case kStalactite:
    case kHandle:
    case kRope:
      return PULLOBJECT();
    default:
      return GET();
  }
}

}  // namespace grimewell::game
