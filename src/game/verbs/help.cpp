// HELP: the instructions, then the room again.

#include "game/game.h"

namespace grimewell::game {

Next Game::help() {
  p.clear_screen();
  p.clear_scroll_band();
  p.clear_screen();
  p.newline();
  show_instructions();
  p.newline();
  p.set_foreground(23);
  p.tab(40);
  p.print(" Press space bar or Enter to continue...");
  wait_for_space_or_enter();
  show_location();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
