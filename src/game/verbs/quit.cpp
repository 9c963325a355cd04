// QUIT and the farewell.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

Next Game::QUIT() {
  if (obj_here(obj::kRat)) {
    print_lines({"Such valor. Future generations will tell tales of your legendary bravery.", ""});
  }
  // An exact 300 ends the game here as a win, before the question.
  SCORECHECK();
  if (s.SOUND == "Y") p.beep();
  print_lines({"", "Are you sure you want to quit now?"});
  if (yes_no_key() == "N") return Next::CommandPrompt;
  FAREWELL();
}

void Game::FAREWELL() {
  print_lines({"", "Thank you for playing Grimewell. Come back soon.", ""});
  end_program();
}

}  // namespace grimewell::game
