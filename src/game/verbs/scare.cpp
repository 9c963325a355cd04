// SCARE: the clumsy form of BOO.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::scare() {
  if (!find_object()) return Next::NextTurn;
  const int object = state_.command.object;
  if (object == kHobo) {
    print_lines({"Hmmm. How might one do that?"});  // BOO frightens the hobo
    return Next::NextTurn;
  }
  print_lines({"You bend your fingers into unconvincing claws and scream 'RAAARRR!'"});
  if (object == kRat) return boo();
  if (object == kWorkmen) {
    if (state_.current_room == room::kBreakRoom) return boo();
    return examine_object(object);  // the workmen are too busy to notice
  }
  if (object == kPlayer) {
    print_lines({
        "It works. You run frantically in circles until you pass out. You regain",
        "consciousness a few minutes later and dearly hope no one noticed.",
    });
    award_bonus(award::kSelfScared);
    return Next::NextTurn;
  }
  print_lines({"The faint sound of distant crickets barely masks the awkward silence."});
  return Next::NextTurn;
}

}  // namespace grimewell::game
