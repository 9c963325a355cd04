// GIVE offers a carried object to whoever is present (the rat first, then
// the hobo, then the workmen).

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::give() {
  if (!find_object()) return Next::NextTurn;
  if (state_.command.object != kPlayer && !is_carried(state_.command.object)) {
    print_lines({"You're not carrying that."});
    return Next::NextTurn;
  }
  return give_object(state_.command.object);
}

Next Game::give_object(int object) {
  const bool rat = is_here(kRat);
  const bool hobo = is_here(kHobo);
  const bool workmen = is_here(kWorkmen);

  switch (object) {
    case kSandwich:
      if (rat) {
        print_lines({
            "The rat refuses your offer. Apparently there are some things that even a rat",
            "won't eat.",
        });
        award_bonus(10, 33, "food snob");
      } else {
        print_lines({"Don't waste your time. Nobody but you wants that nasty sandwich."});
      }
      return Next::NextTurn;

    case kMagazine:
      if (rat) {
        print_lines({
            "The rat grabs the magazine and quickly leafs through the pages, searching for",
            "pictures of nude rats. He does not find any.",
        });
        award_bonus(10, 10, "furry fetish");
        return Next::NextTurn;
      }
      if (hobo && !bonus::flag_exactly_set(state_.flags[11])) {
        print_lines({
            "The hobo looks wistfully at the magazine before turning away. Perhaps long,",
            "long ago, such things might have interested him, before the ravages of poverty",
            "and alcohol abuse destroyed his libido. You are angry at how the world has",
            "treated this man, but you are even angrier that you have encountered this",
            "pathetically sad character in what is supposed to be a goofy adventure game.",
        });
        award_bonus(10, 11, "mister softee");
        return Next::CommandPrompt;
      }
      if (in_break_room_with_workmen() && !bonus::flag_exactly_set(state_.flags[12])) {
        print_lines({
            "A few of the workmen perk up and take notice. You seem to have gotten their",
            "attention, and think you might be on the verge of a breakthrough, until one",
            "of them says, 'Say, that woman on the cover looks a lot like your mom,' and",
            "the remainder of the crew breaks into derisive laughter.",
        });
        award_bonus(10, 12, "porn distributor");
        return Next::CommandPrompt;
      }
      print_lines({"No takers. You get to keep the magazine for yourself."});
      return Next::NextTurn;

    case kCoffee:
      print_lines({workmen ? "The workmen ignore you and your coffeepot. Break's over."
                           : "Nobody wants any coffee here."});
      return Next::NextTurn;

    case kParrot:
      print_lines({"Nobody wants your dead parrot. And giving someone the bird is just rude."});
      return Next::NextTurn;

    case kCheese:
      if (rat) return drive_rat_off();
      if (is_here(kMice)) {
        return after_drop(kCheese);
      }
      print_lines({"Nobody wants any cheese here."});
      return Next::NextTurn;

    case kWhiskey:
      if (rat) {
        print_lines({"The rat shows you his AA bronze chip. Also his middle finger."});
        award_bonus(10, 13, "bad influence");
      } else if (hobo) {
        print_lines(
            {"The hobo slowly waves two fingers at you, indicating he's already had enough."});
        award_bonus(5, 14, "bartender");
      } else if (workmen) {
        print_lines({"The workmen show no interest in your rotgut whiskey."});
      } else {
        print_lines({"Nobody wants any whiskey here."});
      }
      return Next::NextTurn;

    case kCrap:
      print_lines({"How nice that you give a crap. No one else here does."});
      return Next::NextTurn;

    case kClipping:
      if (hobo) {
        print_lines({
            "The hobo shows no interest in the newspaper clipping. Perhaps you should",
            "read the article yourself.",
        });
        award_bonus(5, 15, "news reader");
      } else {
        print_lines({"Nobody cares about your newspaper clipping."});
      }
      return Next::NextTurn;

    case kCard:
      print_lines({"Nobody wants to see your magic act. Give it up."});
      award_bonus(5, 16, "pick a card, any card");
      return Next::NextTurn;

    case kDonuts:
      if (rat) {
        print_lines({
            "The rat gobbles down your donuts. He smiles and licks the sugar off his lips.",
            "You are surprised by this because you remember from Biology class that rats",
            "don't have lips, technically speaking. Anyway, the rat is now staring at you",
            "hungrily, thinking you'd make a tasty chaser.",
        });
        state_.object_location[kDonuts] = kNowhere;
        state_.carried_count = state_.carried_count - 1;
        award_bonus(10, 0, "life is short, eat dessert first");
        return Next::CommandPrompt;
      }
      print_lines({workmen ? "The workmen ignore you and your donuts. Break's over."
                           : "Nobody wants any donuts here."});
      return Next::NextTurn;

    default:
      print_lines({"Sorry. Nobody's interested."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
