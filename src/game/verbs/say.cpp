// SAY: SAY BOO is BOO; anything else is only talk.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::say() {
  if (state_.command.noun == "BOO") return boo();
  if (state_.command.noun.empty()) {
    print_lines({"Anything in particular you'd like to say?"});
  } else {
    print_lines({"Okay, I said it. Nothing happened."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
