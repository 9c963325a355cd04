// VALUE: an object's point value.

#include <string>

#include "game/game.h"
#include "game/text.h"
#include "platform/number_format.h"

namespace grimewell::game {

Next Game::value() {
  if (!find_object()) return Next::NextTurn;
  const int r = s.command.object;
  if (r == kPlayer) {
    print_lines({"You're worthless."});
    award_bonus(5, 38, "self-esteem issues");
    return Next::NextTurn;
  }
  const std::string& description = s.object_description[r];
  if (!description.empty()) p.print(ucase(description.substr(0, 1)) + description.substr(1));
  if (s.object_points[r] != 0) {
    p.print(" is worth");
    p.print(platform::number_text(s.object_points[r]));
    p.print(" ");
    p.print("points.");
  } else {
    p.print(" has no point value.");
  }
  p.newline();
  return Next::NextTurn;
}

}  // namespace grimewell::game
