// DRINK: the coffee that gives up the crown; the whiskey.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::drink() {
  // When find_object fails, the turn ends at once; otherwise the object it stored in the command
  // is what gets drunk.
  if (!find_object()) return Next::NextTurn;
  return drink_object(state_.command.object);
}

Next Game::drink_object(int object) {
  switch (object) {
    case kBottle:
      if (!is_carried(kBottle)) {
        print_lines({"You don't have it!"});
      } else {
        print_lines({"You're enough of a douche already. Don't make it worse."});
      }
      return Next::NextTurn;
    case kCoffee:
      // While the workmen hold the break room, the coffee is refused with GET's own answer instead
      // of being poured.
      if (workmen_hold_break_room()) return get_object(object);  // GET's refusal answers
      // The test uses >= rather than ==, so a restored count of 4 or more, fractions included,
      // reads as an empty pot.
      if (state_.coffee_servings >= kPotServings) {
        print_lines({"The coffeepot is empty."});
        return Next::NextTurn;
      }
      if (is_carried(kCup)) {
        state_.coffee_servings += 1;
        print_lines(
            {"You pour some coffee into the cup and take a sip. Definitely not Starbucks."});
        award_bonus(award::kCoffeeSip);
        // The crown is spat out only while it is out of play, so it turns up once; it lands in the
        // current room, and the pause comes before the room is redrawn with it.
        if (state_.object_location[kCrown] == kNowhere) {
          platform_.newline();
          print_lines({
              "As you swish the coffee around in your mouth, you feel a small, hard, smooth",
              "object with your tongue. Reflexively, you spit it out.",
          });
          state_.object_location[kCrown] = state_.current_room;
          wait_for_space_or_enter();
          show_location();
          platform_.newline();
          print_lines({"Looks like you finally found some treasure!"});
          award_bonus(award::kCrownFound);
        }
        return Next::NextTurn;
      }
      print_lines({
          "You don't have a cup, so you pour the hot coffee into your palm, burning",
          "your skin and causing you to perform an energetic little hopping dance",
          "around the room. Very amusing.",
      });
      state_.coffee_servings += 1;
      // The last serving stays in the pot for the cup while the crown is still in it.
      if (state_.coffee_servings == kPotServings && state_.object_location[kCrown] == kNowhere) {
        state_.coffee_servings = kPotServings - 1;
      }
      return Next::NextTurn;
    case kWhiskey:
      if (!is_carried(kWhiskey)) {
        print_lines({"You don't have it!"});
        return Next::NextTurn;
      }
      if (is_here(kRat)) {
        print_lines({
            "You take a slug of whiskey in anticipation of your imminent demise.",
            "It doesn't help.",
        });
        award_bonus(award::kWhiskeyDrunkWithRat);
        return Next::NextTurn;
      }
      print_lines({"You open the bottle and take a swig. Nasty stuff. It burns all the way down."});
      platform_.newline();
      platform_.delay(2);
      print_lines({
          "Your vision blurs and the room appears to spin around. You stumble away in",
          "a random direction.",
      });
      award_bonus(award::kWhiskeyDrunk);
      wait_for_space_or_enter();
      // The drink's effect ends in a move to a random room, and what move_to_random_room returns
      // decides what comes next.
      return move_to_random_room();
    default:
      print_lines({"You can't be serious."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
