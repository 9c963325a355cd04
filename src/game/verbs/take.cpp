// TAKE: GET, with a joke for the crap.
#include <string>

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::TAKE() {
  // TAKE CRAP with no crap about, and TAKE PEE, are the joke words.
  if ((s.V1 == "CRAP" && !obj_here(kCrap) && !obj_carried(kCrap)) || s.V1 == "PEE") {
    s.V = s.V1;
    return UNKNOWNVERB();
  }
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  if (idx(s.R) == kCrap && !obj_carried(kCrap) && idx(s.OBJLOC[kFlies]) == idx(kNowhere) &&
      idx(s.FLAG[20]) != -1) {
    print_lines({
        "I bet you've been waiting your whole life to use that as a valid command in",
        "a text adventure.",
    });
    BONUSPTS(5, 20, "potty humor");
    p.newline();
  }
  return GET();
}

}  // namespace grimewell::game
