// QUIT and the farewell.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

Next Game::quit() {
  if (is_here(obj::kRat)) {
    print_lines({"Such valor. Future generations will tell tales of your legendary bravery.", ""});
  }
  // An exact 300 ends the game here as a win, before the question.
  report_score();
  if (state_.sound_on) platform_.beep();
  print_lines({"", "Are you sure you want to quit now?"});
  if (yes_no_key() == "N") return Next::CommandPrompt;
  farewell();
}

void Game::farewell() {
  print_lines({"", "Thank you for playing Grimewell. Come back soon.", ""});
  end_program();
}

}  // namespace grimewell::game
