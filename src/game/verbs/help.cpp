// HELP: the instructions, then the room again.

#include "game/game.h"
#include "game/screen.h"

namespace grimewell::game {

// Both screen clears bracket the scroll-band reset, so the instructions are drawn on a fresh
// screen.
Next Game::help() {
  platform_.clear_screen();
  platform_.clear_scroll_band();
  platform_.clear_screen();
  platform_.newline();
  show_instructions();
  platform_.newline();
  platform_.set_foreground(kKeyPromptColor);
  platform_.tab(40);
  platform_.print(" Press space bar or Enter to continue...");
  // Blocks until space or Enter is pressed; the room is then redrawn and the prompt returns rather
  // than the next turn.
  wait_for_space_or_enter();
  show_location();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
