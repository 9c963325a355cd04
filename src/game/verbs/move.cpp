// MOVE never moves anything itself: it jokes, or hands the object on to the
// verb whose work a push would really be.

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// The pushes that are only text.
constexpr ObjectReply kMoveReplies[] = {
    {kRope, "The rope swings gently back and forth. It's relaxing to watch."},
    {kPlayer, "Sorry, I'm not willing to make the emotional commitment."},
};

}  // namespace

Next Game::move() {
  if (!find_object()) return Next::NextTurn;
  if (is_carried(state_.command.object)) {
    print_lines({"You're carrying it. Walk somewhere and it will move with you."});
    return Next::NextTurn;
  }
  return move_object(state_.command.object);
}

Next Game::move_object(int object) {
  if (print_table_reply(platform_, kMoveReplies, object)) return Next::NextTurn;
  switch (object) {
    case kRat:
      print_lines({
          "At first, the rat thinks that's a really nice offer, since he just got a lease",
          "on a new loft apartment and needs help getting all his furniture there. But",
          "then he realizes that's not what you meant, so he decides to kill you.",
      });
      award_bonus(award::kRatMoved);
      return Next::NextTurn;  // the rat, being here, attacks at the turn head

    case kHobo:
    case kWorkmen:
      return kill_object(object);

    case kCrap:
      if (is_here(kFlies)) return get_object(object);  // the guarding flies devour the player
      print_lines({"Just pick it up."});
      return Next::NextTurn;

    case kStalactite:
    case kHandle:
    case kRock:
      return pull_object(object);

    case kThrone:
      if (is_here(kMice)) return get_object(object);  // the guarding mice devour the player
      print_lines({"Just pick it up."});
      return Next::NextTurn;

    default:
      print_lines({"No."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
