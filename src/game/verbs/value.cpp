// VALUE: an object's point value.

#include <string>

#include "game/game.h"
#include "game/text.h"
#include "platform/number_format.h"

namespace grimewell::game {

Next Game::VALUE() {
  if (!FINDOBJECT()) return Next::NextTurn;
  const int r = idx(s.cmd.R);
  if (r == kPlayer) {
    print_lines({"You're worthless."});
    BONUSPTS(5, 38, "self-esteem issues");
    return Next::NextTurn;
  }
  const std::string& description = s.OBJECT[r];
  if (!description.empty()) p.print(ucase(description.substr(0, 1)) + description.substr(1));
  if (s.PTS[r] != 0) {
    p.print(" is worth");
    p.print(platform::number_text(s.PTS[r]));
    p.print(" ");
    p.print("points.");
  } else {
    p.print(" has no point value.");
  }
  p.newline();
  return Next::NextTurn;
}

}  // namespace grimewell::game
