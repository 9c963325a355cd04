// HELP: the instructions, then the room again.
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"

namespace grimewell::game {

Next Game::HELP() {
  p.clear_screen();
  p.clear_scroll_band();
  p.clear_screen();
  p.newline();
  SHOWHELP();
  p.newline();
  p.set_foreground(23);
  p.tab(40);
  p.print(" Press space bar or Enter to continue...");
  WAITKEY();
  SHOWROOM();
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
