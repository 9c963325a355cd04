// INVENT: what the player carries.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"

namespace grimewell::game {

Next Game::inventory() {
  print_lines({"You are currently carrying the following:"});
  bool carrying_nothing = true;
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (!obj_carried(object)) continue;
    carrying_nothing = false;
    p.print("  ");
    p.print(s.object_description[object]);
    const float points = s.object_points[object];
    p.print_picture(points < 10 ? "  (# points)" : "  (## points)", points);
    p.newline();
  }
  if (carrying_nothing) {
    const int choice = idx(std::floor(p.random_unit() * 5.0f + 1.0f));
    static constexpr const char* kNothing[] = {"  Nada.", "  Diddly-squat.", "  Bupkis.",
                                               "  Zilch.", "  Nothing."};
    print_lines({kNothing[std::clamp(choice, 1, 5) - 1]});
  }
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
