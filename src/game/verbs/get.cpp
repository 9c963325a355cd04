// GET: picking an object up, and the objects that will not come.

#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

namespace {

// Fixtures get "just fine where it is"; get_object checks this before the untakeable list.
bool is_fixture(int object) {
  switch (object) {
    case obj::kPit:
    case obj::kFinishedBridge:
    case obj::kPassageRoom25:
    case obj::kWhiteSign:
    case obj::kGreenSign:
    case obj::kRedSign:
    case obj::kVault:
    case obj::kHandle:
    case obj::kRope:
    case obj::kOrangeSign:
    case obj::kPassageRoom6:
    case obj::kPartialBridge:
    case obj::kLockedDoor:
    case obj::kOpenDoor:
    case obj::kHole:
    case obj::kManhole:
      return true;
    default:
      return false;
  }
}

// The creatures and the stalactite get a flat refusal.
bool is_untakeable(int object) {
  switch (object) {
    case obj::kMice:
    case obj::kRat:
    case obj::kFlies:
    case obj::kHobo:
    case obj::kWorkmen:
    case obj::kStalactite:
      return true;
    default:
      return false;
  }
}

// The objects that are only joked about when taken.
constexpr ObjectReply kGetReplies[] = {
    {kPlayer, "Oh, please. Nobody wants you."},
};

// The guardians' refusals.
constexpr std::string_view kHoboGuardsBottle =
    "The hobo will not let you take the bottle. He is guarding it jealously,\n"
    "as though it were some prized possession. There is probably an emotional\n"
    "backstory here, but you are trying to score points and don't care.";
constexpr std::string_view kCraneOperatorGuardsCoffee =
    "The crane operator rises from his chair and stares at you menacingly. I'd\n"
    "leave the coffee alone if I were you.";
constexpr std::string_view kMiceGuardThrone =
    "The mice all turn to look at you. They no longer appear cute. You suddenly\n"
    "realize that ain't lipstick.";
constexpr std::string_view kWorkmenGuardDonuts =
    "As you reach for the donuts, the workmen get annoyed. One of them advises you\n"
    "to perform an impossible sexual act, though not in those exact words.";

}  // namespace

// Unlike DROP ALL, GET ALL never dispatches the verb; it refuses, clears the pronoun noun and ends
// the turn.
std::optional<Next> Game::get_noun_pairs() {
  if (!is_one_of(state_.command.noun, {"ALL", "EVERYT"})) return std::nullopt;
  print_lines({"Well, aren't we greedy? One thing at a time, please."});
  state_.command.pronoun_noun.clear();
  return Next::NextTurn;
}

Next Game::get() {
  if (!find_object()) return Next::NextTurn;
  // Checked before the limit, so a carried object gets this reply even with full hands.
  if (is_carried(state_.command.object)) {
    print_lines({"You're already carrying it."});
    return Next::NextTurn;
  }
  // Holding the car blocks every further pick-up, whatever the count.
  if (state_.carried_count >= kCarryLimit || is_carried(obj::kCar)) {
    print_lines({"Sorry, you can't carry any more."});
    return Next::NextTurn;
  }
  return get_object(state_.command.object);
}

// Skips the carried and limit checks, as when EAT passes the donuts here for GET's refusal.
Next Game::get_object(int object) {
  if (is_fixture(object)) {
    print_lines({"Don't bother. It's just fine where it is."});
    return Next::NextTurn;
  }
  if (is_untakeable(object)) {
    print_lines({"Yeah, that's not gonna happen."});
    return Next::NextTurn;
  }
  if (print_table_reply(platform_, kGetReplies, object)) return Next::NextTurn;
  // Set only by the rock case and read after the pick-up.
  bool clipping_found = false;  // taking the rock from the wall frees the clipping
  switch (object) {
    case obj::kBottle:
      // Each guarded case breaks to the normal pick-up when its guard is absent.
      if (!is_here(obj::kHobo)) break;
      print_reply_lines(platform_, kHoboGuardsBottle);
      return Next::NextTurn;
    case obj::kCoffee:
      if (!workmen_hold_break_room()) break;
      print_reply_lines(platform_, kCraneOperatorGuardsCoffee);
      return Next::NextTurn;
    case obj::kCrap:
      if (!is_here(obj::kFlies)) break;
      print_lines({"The flies scatter as you approach, but they quickly regroup into formation."});
      // Taking the crap with the flies here, or the throne with the mice here, ends in
      // pests_attack.
      return pests_attack();
    case obj::kThrone:
      if (!is_here(obj::kMice)) break;
      print_reply_lines(platform_, kMiceGuardThrone);
      return pests_attack();
    case obj::kCar:
      // The car is carried alone: everything else goes down first.
      for (int i = 1; i <= kWorldObjects; ++i) {
        if (is_carried(i)) {
          state_.object_location[i] = state_.current_room;
          print_lines({"You have dropped " + state_.object_description[i] + "."});
        }
      }
      state_.carried_count = 0;
      break;
    case obj::kRock:
      // Only the first take, while the clipping is at kNowhere, frees it: the clipping appears,
      // the rock is renamed and set to kNowhere, and the room is redrawn. The pick-up below then
      // makes the rock carried.
      if (state_.object_location[obj::kClipping] == kNowhere) {
        state_.object_location[obj::kClipping] = state_.current_room;
        clipping_found = true;
        state_.flags[flag::kRockTaken] = bonus::kFlagSet;
        state_.object_description[obj::kRock] = "a rock from the wall";
        state_.object_location[obj::kRock] = kNowhere;
        show_location();
        platform_.newline();
      }
      break;
    case obj::kDonuts:
      if (!workmen_hold_break_room()) break;
      print_reply_lines(platform_, kWorkmenGuardDonuts);
      return Next::NextTurn;
    default:
      break;
  }

  // The pick-up.
  print_lines({"You are now carrying " + state_.object_description[object] + "."});
  state_.object_location[object] = kCarried;
  state_.carried_count += 1;
  // After the clipping's find, CommandPrompt is returned, skipping the car note and the
  // scoring-room report.
  if (clipping_found) {
    platform_.newline();
    print_lines({"A scrap of old newsprint fell out of the wall!"});
    award_bonus(award::kClippingFromWall);
    return Next::CommandPrompt;
  }
  if (object == obj::kCar) {
    platform_.newline();
    print_lines({"The Volkswagen is kind of heavy so it's the only thing you can carry."});
  }
  // In the scoring room, taking an object worth points reports the score, as dropping one does.
  if (state_.current_room == room::kScoringRoom && state_.object_points[object] > 0) {
    platform_.newline();
    report_score();
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
