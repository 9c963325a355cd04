// SPRAY: the Raid against the flies.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::spray() {
  if (!find_object()) return Next::NextTurn;
  // Either sprayer gets past this check; which of the two is used is decided per target in
  // spray_object.
  if (!is_carried(kBottle) && !is_carried(kRaid)) {
    print_lines({"You're not carrying anything to spray with."});
    return Next::NextTurn;
  }
  return spray_object(state_.command.object);
}

// Also reached from USE BOTTLE and USE RAID. Each case picks the sprayer: the bottle acts through
// open_object, the Raid through kill_with or kill_object.
Next Game::spray_object(int object) {
  switch (object) {
    case kBottle:
      if (!is_carried(kBottle)) {
        print_lines({"You don't have it!"});
        return Next::NextTurn;
      }
      return open_object(object);
    case kRat:
      // With both sprayers carried the rat gets the bottle.
      if (!is_carried(kBottle)) return kill_with(kRat, "raid");
      return open_object(kBottle);
    case kFlies:
    case kRaid:
      // Only the Raid kills the flies, and only when they are in the room; the bottle alone falls
      // through to the replies below.
      if (is_here(kFlies) && is_carried(kRaid)) {
        print_lines({
            "The flies are engulfed in a toxic fog! One by one, they cease buzzing and",
            "drop to the ground!",
        });
        // Sending the flies to kNowhere takes them out of the game, and TAKE's crap bonus waits on
        // exactly this location.
        state_.object_location[kFlies] = kNowhere;
        sound::play_death(platform_, state_.sound_on);
        puzzle_solved(award::kFliesKilled);
        // The room is described again, now without the flies.
        show_location();
        return Next::NextTurn;
      }
      if (is_carried(kRaid)) {
        print_lines({"The noxious spray irritates your eyes. Besides that, nothing happens."});
      } else if (object == kRaid) {
        print_lines({"You don't have it!"});
      } else {
        print_lines({"Okay. Nothing happens."});
      }
      return Next::NextTurn;
    case kHobo:
    case kWorkmen:
      // With both sprayers carried the hobo and workmen get the Raid, unlike the rat, which gets
      // the bottle.
      if (is_carried(kRaid)) {
        print_lines({"You whip out the can of Raid and aim it, making your best angry face."});
        return kill_object(object);
      }
      print_lines({"You whip out the plastic bottle and aim it, making your best angry face."});
      return open_object(kBottle);
    default:
      print_lines({"Okay. Nothing happens."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
