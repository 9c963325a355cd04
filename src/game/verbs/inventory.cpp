// INVENT: what the player carries.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"

namespace grimewell::game {

Next Game::INVENT() {
  print_lines({"You are currently carrying the following:"});
  bool NOSTUFF = true;
  // R is the loop index, as in the location display: it ends at 52.
  for (s.cmd.R = 1; s.cmd.R <= kWorldObjects; s.cmd.R += 1) {
    const int i = idx(s.cmd.R);
    if (!obj_carried(i)) continue;
    NOSTUFF = false;
    p.print("  ");
    p.print(s.OBJECT[i]);
    const std::string PTFMT = s.PTS[i] < 10 ? "  (# points)" : "  (## points)";
    p.print_picture(PTFMT, s.PTS[i]);
    p.newline();
  }
  if (NOSTUFF) {
    const float Q = std::floor(p.random_unit() * 5.0f + 1.0f);
    static constexpr const char* kNothing[] = {"  Nada.", "  Diddly-squat.", "  Bupkis.",
                                               "  Zilch.", "  Nothing."};
    print_lines({kNothing[std::clamp(idx(Q), 1, 5) - 1]});
  }
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
