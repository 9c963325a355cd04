// EAT: the deadly food.

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// The things that are only joked about as food.
constexpr ObjectReply kEatReplies[] = {
    {kCrown, "Why would you want to put that back in your mouth?"},
    {kWhiskey, "You must be new to the concept of alcohol."},
    {kCrap, "Not now. You can go to Steak 'n Shake later."},
    {kPlayer, "You wish."},
};

}  // namespace

Next Game::eat() {
  if (!find_object()) return Next::NextTurn;
  // Table replies come first, so the crown, whiskey, crap and player get their joke whether
  // carried or not.
  if (print_table_reply(platform_, kEatReplies, state_.command.object)) return Next::NextTurn;
  // Only the sandwich, cheese and donuts must be carried; the gun and bullets go to KILL ME.
  switch (state_.command.object) {
    case kSandwich:
      if (!is_carried(kSandwich)) {
        print_lines({"You don't have it."});
        return Next::NextTurn;
      }
      print_lines({
          "You raise the sandwich toward your mouth and catch a whiff of something",
          "extremely unappetizing. Your brain is frantically trying to warn you that",
          "this is a bad idea, but it's too late - you've already committed yourself.",
      });
      platform_.newline();
      // Pauses between the two paragraphs before the death text.
      platform_.delay(2);
      print_lines({
          "You take a bite and begin to retch uncontrollably. Unable to catch your",
          "breath, you slowly collapse in a puddle of your own vomit. This is preferable",
          "to collapsing in a puddle of someone else's vomit, but not significantly.",
      });
      // The bonus is awarded before die() is returned, so it is paid on the same turn the player
      // dies.
      award_bonus(award::kSandwichEaten);
      return die();
    case kGun:
    case kBullets:
      return kill_object(kPlayer);  // as KILL ME
    case kCheese:
      if (!is_carried(kCheese)) {
        print_lines({"You don't have it."});
        return Next::NextTurn;
      }
      print_lines({
          "You take a bite of the cheese. You chew. And chew. And chew some more.",
          "You feel a little heartburn...",
      });
      platform_.newline();
      platform_.delay(2);
      print_lines({
          "...no, what you feel is toxic cheese dissolving your stomach lining. Your knees",
          "buckle and you collapse, writhing, to the floor.",
      });
      award_bonus(award::kCheeseEaten);
      return die();
    case kDonuts:
      // While the workmen hold the break room, eating the donuts gets GET's refusal instead, so
      // the carried check below is never reached there.
      if (workmen_hold_break_room()) return get_object(kDonuts);  // GET's refusal answers
      if (!is_carried(kDonuts)) {
        print_lines({"You don't have them."});
        return Next::NextTurn;
      }
      print_lines({
          "You greedily devour the donuts, box and all. As you lick your lips, you feel a",
          "sudden dramatic increase in your blood glucose level. Did you know you were",
          "pre-diabetic? Momentarily dazed and disoriented, you wander off aimlessly.",
      });
      // The donuts leave the game and the count drops by one, as a drop would lower it.
      state_.object_location[kDonuts] = kNowhere;
      state_.carried_count -= 1;
      award_bonus(award::kDonutsEaten);
      // After the bonus, dodge_rat runs, the game waits for a key, and the move to a random room
      // decides what comes next.
      dodge_rat();
      wait_for_space_or_enter();
      return move_to_random_room();
    // Any other object that was found gets the pica reply.
    default:
      print_lines({
          "You're either goofing around or you suffer from pica, and providing assistance",
          "for eating disorders is beyond the scope of this game.",
      });
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
