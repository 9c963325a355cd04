// HIT: the bare-handed blow (hit_object, where KILL with bare hands against
// the rat lands too); people, the fixtures and the rope go on to KILL, PULL
// and MOVE.

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// The blows that are only text.
constexpr ObjectReply kHitReplies[] = {
    {kPlayer,
     "We are not here to indulge your masochistic fantasies. There are special\n"
     "websites for that."},
};

}  // namespace

Next Game::hit() {
  if (!find_object()) return Next::NextTurn;
  return hit_object(state_.command.object);
}

Next Game::hit_object(int object) {
  if (print_table_reply(platform_, kHitReplies, object)) return Next::NextTurn;
  switch (object) {
    case kRat:
      print_lines({
          "The rat is momentarily stunned by your vicious attack. But then he remembers",
          "that he is a giant rat with razor-sharp claws and teeth, and you are a wimpy",
          "little computer game-playing goof.",
      });
      platform_.delay(3);
      award_bonus(award::kRatPunched);
      return Next::NextTurn;
    case kHobo:
    case kWorkmen:
      return kill_object(object);
    case kStalactite:
    case kHandle:
    case kRock:
      return pull_object(object);
    case kRope:
      return move_object(object);
    default:
      print_lines({"You seem to have anger issues. Perhaps you should seek help for that."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
