// QUIT and the farewell.
#include <initializer_list>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

Next Game::QUIT() {
  if (obj_here(obj::kRat)) {
    print_lines({"Such valor. Future generations will tell tales of your legendary bravery.", ""});
  }
  // An exact 300 ends the game here as a win, before the question.
  SCORECHECK();
  if (s.SOUND == "Y") p.beep();
  print_lines({"", "Are you sure you want to quit now?"});
  s.QT = yes_no_key();
  if (s.QT == "N") return Next::CommandPrompt;
  FAREWELL();
}

void Game::FAREWELL() {
  print_lines({"", "Thank you for playing Grimewell. Come back soon.", ""});
  p.end_program();
  // end_program never returns; the compiler cannot see that through the
  // virtual call.
  throw platform::ProgramExit{};
}

}  // namespace grimewell::game
