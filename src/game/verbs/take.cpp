// TAKE: GET, with a joke for the crap.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::TAKE() {
  // TAKE CRAP with no crap about, and TAKE PEE, are the joke words.
  if ((s.cmd.V1 == "CRAP" && !obj_here(kCrap) && !obj_carried(kCrap)) || s.cmd.V1 == "PEE") {
    s.cmd.V = s.cmd.V1;
    return UNKNOWNVERB();
  }
  if (!FINDOBJECT()) return Next::NextTurn;
  if (idx(s.cmd.R) == kCrap && !obj_carried(kCrap) && idx(s.OBJLOC[kFlies]) == idx(kNowhere) &&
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
