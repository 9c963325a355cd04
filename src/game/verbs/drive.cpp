// DRIVE: only the Volkswagen is worth a try, and its keys are missing.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::drive() {
  if (!find_object()) return Next::NextTurn;
  return drive_object(state_.command.object);
}

Next Game::drive_object(int object) {
  if (object == kCar) {
    print_lines({"This is no time for a joyride. Besides, the keys aren't in it."});
    award_bonus(award::kCarDriven);
  } else {
    print_lines({"To do what? You don't seem like the influential type."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
