// VALUE: an object's point value.

#include <string>

#include "game/game.h"
#include "game/text.h"
#include "platform/number_format.h"

namespace grimewell::game {

Next Game::value() {
  if (!find_object()) return Next::NextTurn;
  const int object = state_.command.object;
  if (object == kPlayer) {
    print_lines({"You're worthless."});
    award_bonus(award::kSelfValued);
    return Next::NextTurn;
  }
  // The first letter is raised to upper case, e.g. 'a machine gun' prints as 'A machine gun'; an
  // empty description prints nothing, and the sentence then starts at ' is worth'.
  const std::string& description = state_.object_description[object];
  if (!description.empty())
    platform_.print(to_upper_case(description.substr(0, 1)) + description.substr(1));
  // These are the points dealt by deal_points; an object left at zero, including a maybe-valuable
  // one that was never drawn, gets the no-value reply.
  if (state_.object_points[object] != 0) {
    platform_.print(" is worth");
    platform_.print(platform::number_text(state_.object_points[object]));
    platform_.print(" ");
    platform_.print("points.");
  } else {
    platform_.print(" has no point value.");
  }
  platform_.newline();
  return Next::NextTurn;
}

}  // namespace grimewell::game
