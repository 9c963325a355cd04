// HELP: the instructions, then the room again.

#include "game/game.h"

namespace grimewell::game {

Next Game::help() {
  platform_.clear_screen();
  platform_.clear_scroll_band();
  platform_.clear_screen();
  platform_.newline();
  show_instructions();
  platform_.newline();
  wait_at_key_prompt(" Press space bar or Enter to continue...");
  show_location();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
