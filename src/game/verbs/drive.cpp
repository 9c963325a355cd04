// DRIVE: only the Volkswagen is worth a try, and its keys are missing.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::DRIVE() {
  if (!FINDOBJECT()) return Next::NextTurn;
  return DRIVEOBJECT();
}

Next Game::DRIVEOBJECT() {
  if (idx(s.cmd.R) == kCar) {
    print_lines({"This is no time for a joyride. Besides, the keys aren't in it."});
    BONUSPTS(5, 9, "someday driver");
  } else {
    print_lines({"To do what? You don't seem like the influential type."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
