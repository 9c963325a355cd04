// OPEN carries the game's key openings (the workmen's bottle, the vault, the
// briefcase, the steel door); the other objects it is given are handed on to
// the verb whose work opening them really is.

#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// Opening these is using them.
constexpr int kOpenedByUsing[] = {kMagazine, kCoffee, kCheese, kThrone, kJar};
// Opening these is looking inside.
constexpr int kOpenedByExamining[] = {kSandwich, kBag, kShoebox};

// The objects that open only in the player's hands, and the refusal otherwise.
constexpr ObjectReply kOpenNeedsCarrying[] = {
    {kBottle, "You're not carrying it."},
    {kWhiskey, "You're not carrying it."},
};

// The openings that are only text.
constexpr ObjectReply kOpenReplies[] = {
    {kOpenDoor, "The door is already open."},
};

// The perfume in the break room: the workmen flee back to work.
constexpr std::string_view kWorkmenFlee =
    "The workmen choke and gag as the overpowering scent of lavender and lilac\n"
    "fills the break room. They scramble out the door, leaving something behind.";

// The perfume anywhere else.
constexpr std::string_view kPerfumeScent =
    "You temporarily mask the surrounding stench with a sickly sweet floral scent.\n"
    "It's not an improvement.";

// The whiskey opened with no rat about.
constexpr std::string_view kWhiskeySmell =
    "You twist off the cap. The whiskey smells like stale sourdough bread soaked in\n"
    "Old Spice aftershave. Your eyes water. You decide to close the bottle back up.";

// The vault without its combination.
constexpr std::string_view kNoSafecrackingTools =
    "That's definitely a combination lock. And unfortunately, you left your\n"
    "safecracking tools in your other pants.";

// The donuts once the workmen are back at work.
constexpr std::string_view kDonutBox =
    "You lift the box lid. Oooh! There's a chocolate frosted, and a jelly\n"
    "bismarck, and is that a red velvet? Jackpot!";

}  // namespace

Next Game::open() {
  if (!find_object()) return Next::NextTurn;
  return open_object(state_.command.object);
}

Next Game::open_object(int object) {
  if (is_one_of(object, kOpenedByUsing)) return use_object(object);
  if (is_one_of(object, kOpenedByExamining)) return examine_object(object);
  if (!is_carried(object) && print_table_reply(platform_, kOpenNeedsCarrying, object)) {
    return Next::NextTurn;
  }
  if (print_table_reply(platform_, kOpenReplies, object)) return Next::NextTurn;
  switch (object) {
    case kBottle:
      if (in_break_room_with_workmen()) {
        print_reply_lines(platform_, kWorkmenFlee);
        state_.object_location[kWorkmen] = room::kWorkSite;
        state_.object_location[kFinishedBridge] = room::kWorkSite;
        state_.object_location[kPartialBridge] = kNowhere;
        state_.object_location[kCup] = room::kBreakRoom;
        sound::play_run_away(platform_, state_.sound_on);
        puzzle_solved(award::kWorkmenBackToWork);
        show_location();
        return Next::CommandPrompt;
      }
      print_reply_lines(platform_, kPerfumeScent);
      return Next::NextTurn;
    case kWhiskey:
      if (is_here(kRat)) return drink_object(kWhiskey);
      print_reply_lines(platform_, kWhiskeySmell);
      return Next::NextTurn;
    case kVault:
      if (state_.object_location[kTicket] != kNowhere) {
        print_lines({"The vault is already open."});
        return Next::NextTurn;
      }
      if (!is_carried(kCard)) {
        print_reply_lines(platform_, kNoSafecrackingTools);
        return Next::NextTurn;
      }
      state_.object_location[kTicket] = state_.current_room;
      show_location();
      print_lines({"", "You dial the combination and open the vault. Something falls out."});
      award_bonus(award::kVaultOpened);
      return Next::CommandPrompt;
    case kBriefcase:
      if (state_.object_location[kBrassiere] != kNowhere) {
        print_lines({"The briefcase is empty."});
        return Next::NextTurn;
      }
      state_.object_location[kBrassiere] = state_.current_room;
      show_location();
      print_lines({"", "Something falls out of the leather briefcase. Something lacy and racy."});
      award_bonus(award::kBrassiereFound);
      if (state_.current_room == room::kScoringRoom) {
        print_lines({""});
        report_score();  // ends the program when this completes the 300 points
      }
      return Next::CommandPrompt;
    case kCar:
      return drive_object(kCar);
    case kRaid:
      return spray_object(kRaid);
    case kLockedDoor:
      if (!is_carried(kKey)) {
        print_lines({"You can't open the door. It's locked."});
        return Next::NextTurn;
      }
      state_.object_location[kOpenDoor] = state_.current_room;
      state_.object_location[kLockedDoor] = kNowhere;
      show_location();
      print_lines({"", "The door is open."});
      award_bonus(award::kDoorUnlocked);
      return Next::CommandPrompt;
    case kDonuts:
      if (workmen_hold_break_room()) return get_object(kDonuts);  // the workmen's refusal
      print_reply_lines(platform_, kDonutBox);
      return Next::NextTurn;
    default:
      print_lines({"You can't do that. Quit goofing around."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
