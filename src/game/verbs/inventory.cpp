// INVENT: what the player carries.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"

namespace grimewell::game {

Next Game::inventory() {
  print_lines({"You are currently carrying the following:"});
  bool carrying_nothing = true;
  // R is the loop index, as in the location display: it ends at 52.
  for (s.command.object = 1; s.command.object <= kWorldObjects; s.command.object += 1) {
    const int i = s.command.object;
    if (!obj_carried(i)) continue;
    carrying_nothing = false;
    p.print("  ");
    p.print(s.object_description[i]);
    const std::string points_picture = s.object_points[i] < 10 ? "  (# points)" : "  (## points)";
    p.print_picture(points_picture, s.object_points[i]);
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
