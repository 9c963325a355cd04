// SAY.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::SAY() {
  if (s.V1 == "BOO") return BOO();
  if (s.V1.empty()) {
    print_lines({"Anything in particular you'd like to say?"});
  } else {
    print_lines({"Okay, I said it. Nothing happened."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
