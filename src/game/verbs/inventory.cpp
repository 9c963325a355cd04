// INVENT: what the player carries.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/game.h"

namespace grimewell::game {

Next Game::inventory() {
  print_lines({"You are currently carrying the following:"});
  bool carrying_nothing = true;
  // Object numbers run from 1 to kWorldObjects inclusive; only carried objects are listed.
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (!is_carried(object)) continue;
    carrying_nothing = false;
    platform_.print("  ");
    platform_.print(state_.object_description[object]);
    const float points = state_.object_points[object];
    // One digit's picture below ten, two from there.
    constexpr float kTwoDigitPoints = 10;
    // The picture is chosen by the value: 5 points prints with "  (# points)", while 25 prints
    // with "  (## points)".
    platform_.print_picture(points < kTwoDigitPoints ? "  (# points)" : "  (## points)", points);
    platform_.newline();
  }
  if (carrying_nothing) {
    static constexpr std::array kNothing = {"  Nada.", "  Diddly-squat.", "  Bupkis.", "  Zilch.",
                                            "  Nothing."};
    constexpr int kNothingReplies = static_cast<int>(kNothing.size());
    // A value from random_unit is scaled by five, has one added and is floored, giving 1 to 5. For
    // example, 0.43 gives 3.15, then 3, which selects "  Bupkis."; the clamp below keeps the index
    // in range if the value ever reaches 6.
    const int choice =
        idx(std::floor(platform_.random_unit() * static_cast<float>(kNothingReplies) + 1.0f));
    print_lines({kNothing[std::clamp(choice, 1, kNothingReplies) - 1]});
  }
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
