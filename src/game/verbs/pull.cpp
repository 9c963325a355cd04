// PULL: the stalactite, the handle, the rock and the rope.

#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

constexpr int kStalactitePulls = 4;  // the pull that brings it down

// What a pull before the last does, by the number of pulls so far.
struct StalactitePull {
  // Compared with state_.stalactite_pulls after that count has been raised for this pull.
  int pulls = 0;
  std::string_view lines;
};
// The first pull raises the count from 0 to 1 and matches the first row; the fourth matches no row
// and brings the stalactite down.
constexpr StalactitePull kStalactiteCreaks[] = {
    {1,
     "The stalactite creaks and wobbles slightly. A bit of limestone dust drops\n"
     "down into your eyes. It's irritating."},
    {2,
     "The stalactite creaks and wobbles slightly. A bit more limestone dust drops\n"
     "down into your eyes. It's still irritating."},
    {3,
     "The stalactite creaks and wobbles slightly. You can see the base of the\n"
     "stalactite clearly starting to separate from the ceiling."},
};

}  // namespace

Next Game::pull() {
  if (!find_object()) return Next::NextTurn;
  return pull_object(state_.command.object);
}

Next Game::pull_object(int object) {
  switch (object) {
    case kStalactite:
      // The count goes up before the lookup, so the first pull reads 1 and not 0.
      state_.stalactite_pulls += 1;
      for (const StalactitePull& creak : kStalactiteCreaks) {
        if (state_.stalactite_pulls == creak.pulls) {
          print_reply_lines(platform_, creak.lines);
          return Next::NextTurn;
        }
      }
      // By the new count. Any other count, such as one between whole numbers
      // that a saved game brought, prints nothing and never breaks it.
      if (state_.stalactite_pulls != kStalactitePulls) return Next::NextTurn;
      print_lines({
          "The stalactite snaps off and crashes violently into the north wall! It",
          "disintegrates into dust but creates a hole large enough to walk through.",
      });
      sound::play_fall(platform_, state_.sound_on);
      puzzle_solved(award::kStalactiteDown);
      // Moving the stalactite to kNowhere takes it out of the room; the following show_location
      // then draws the room without it.
      state_.object_location[kStalactite] = kNowhere;
      show_location();  // opens the way north
      return Next::CommandPrompt;
    // Pulling the handle ends in move_to_random_room, after dodge_rat and a wait for space or
    // Enter.
    case kHandle:
      print_lines({"Nothing happens."});
      platform_.newline();
      platform_.delay(2);
      sound::play_fall(platform_, state_.sound_on);
      print_lines({
          "No, wait. Something does happen. The ambient light, already dim, vanishes",
          "completely and you are plunged into pitch darkness. You feel a tightness in",
          "the pit of your stomach, as if you are on a rapid elevator, but seemingly",
          "moving in all directions at once. You force your eyes open and realize you",
          "are kneeling on solid ground but have been moved to a different location.",
      });
      award_bonus(award::kHandlePulled);
      dodge_rat();
      wait_for_space_or_enter();
      return move_to_random_room();
    case kRock:
      // A clipping still at kNowhere means the rock has not yet been pulled. The first pull places
      // the clipping here, sets the flag and renames the rock; every later pull prints "Nothing
      // happens."
      if (state_.object_location[kClipping] == kNowhere) {
        state_.object_location[kClipping] = state_.current_room;
        state_.flags[flag::kRockTaken] = bonus::kFlagSet;
        // From now on, the new description is what the inventory listing prints for the rock.
        state_.object_description[kRock] = "a rock from the wall";
        show_location();
        platform_.newline();
        print_lines({
            "The rock tumbles to the ground and a scrap of old newsprint falls out of the",
            "wall!",
        });
        award_bonus(award::kClippingFromWall);
        return Next::NextTurn;
      }
      print_lines({"Nothing happens."});
      return Next::NextTurn;
    case kRope:
      print_lines({
          "As the trap door opens and you plummet downward, you take a moment to reflect",
          "on your gullibility. You vow that if you get out of here alive, the minute you",
          "get home, you're throwing out that Publishers Clearing House sweepstakes entry",
          "form you'd been holding on to for your retirement.",
      });
      sound::play_fall(platform_, state_.sound_on);
      award_bonus(award::kRopePulled);
      dodge_rat();
      wait_for_space_or_enter();
      // As with the moves in GO, next_room is set before show_location.
      state_.next_room = room::kSewage;
      show_location();
      return Next::NextTurn;
    default:
      print_lines({"Okay. Nothing happens."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
