// TAKE: GET, with a joke for the crap.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::take() {
  // TAKE CRAP with no crap about, and TAKE PEE, are the joke words.
  if ((s.command.noun == "CRAP" && !obj_here(kCrap) && !obj_carried(kCrap)) ||
      s.command.noun == "PEE") {
    s.command.verb = s.command.noun;
    return answer_unknown_verb();
  }
  if (!find_object()) return Next::NextTurn;
  if (s.command.object == kCrap && !obj_carried(kCrap) && s.object_location[kFlies] == kNowhere &&
      !s.flags[20]) {
    print_lines({
        "I bet you've been waiting your whole life to use that as a valid command in",
        "a text adventure.",
    });
    award_bonus(5, 20, "potty humor");
    p.newline();
  }
  return get();
}

}  // namespace grimewell::game
