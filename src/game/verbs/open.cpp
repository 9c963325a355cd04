// OPEN carries the game's key openings (the workmen's bottle, the vault, the
// briefcase, the steel door); the other objects it is given are handed on to
// the verb whose work opening them really is.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::open() {
  if (!find_object()) return Next::NextTurn;
  return open_object(state_.command.object);
}

Next Game::open_object(int object) {
  switch (object) {
    case kMagazine:
    case kCoffee:
    case kCheese:
    case kThrone:
    case kJar:
      return use_object(object);

    case kBottle:
      if (!is_carried(kBottle)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      if (in_break_room_with_workmen()) {
        print_lines({
            "The workmen choke and gag as the overpowering scent of lavender and lilac",
            "fills the break room. They scramble out the door, leaving something behind.",
        });
        state_.object_location[kWorkmen] = room::kWorkSite;
        state_.object_location[kFinishedBridge] = room::kWorkSite;
        state_.object_location[kPartialBridge] = kNowhere;
        state_.object_location[kCup] = room::kBreakRoom;
        sound::play_run_away(platform_, state_.sound_on);
        puzzle_solved(20, "break time is over");
        show_location();
        return Next::CommandPrompt;
      }
      print_lines({
          "You temporarily mask the surrounding stench with a sickly sweet floral scent.",
          "It's not an improvement.",
      });
      return Next::NextTurn;

    case kWhiskey:
      if (!is_carried(kWhiskey)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      if (is_here(kRat)) {
        return drink_object(kWhiskey);
      }
      print_lines({
          "You twist off the cap. The whiskey smells like stale sourdough bread soaked in",
          "Old Spice aftershave. Your eyes water. You decide to close the bottle back up.",
      });
      return Next::NextTurn;

    case kSandwich:
    case kBag:
    case kShoebox:
      return examine_object(object);

    case kVault:
      if (state_.object_location[kTicket] != kNowhere) {
        print_lines({"The vault is already open."});
        return Next::NextTurn;
      }
      if (!is_carried(kCard)) {
        print_lines({
            "That's definitely a combination lock. And unfortunately, you left your",
            "safecracking tools in your other pants.",
        });
        return Next::NextTurn;
      }
      state_.object_location[kTicket] = state_.current_room;
      show_location();
      print_lines({"", "You dial the combination and open the vault. Something falls out."});
      award_bonus(10, 0, "safecracker");
      return Next::CommandPrompt;

    case kBriefcase:
      if (state_.object_location[kBrassiere] != kNowhere) {
        print_lines({"The briefcase is empty."});
        return Next::NextTurn;
      }
      state_.object_location[kBrassiere] = state_.current_room;
      show_location();
      print_lines({"", "Something falls out of the leather briefcase. Something lacy and racy."});
      award_bonus(5, 0, "booby prize");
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
      award_bonus(5, 0, "keymaster");
      return Next::CommandPrompt;

    case kOpenDoor:
      print_lines({"The door is already open."});
      return Next::NextTurn;

    case kDonuts:
      if (workmen_hold_break_room()) {
        return get_object(kDonuts);  // the workmen's refusal
      }
      print_lines({
          "You lift the box lid. Oooh! There's a chocolate frosted, and a jelly",
          "bismarck, and is that a red velvet? Jackpot!",
      });
      return Next::NextTurn;

    default:
      print_lines({"You can't do that. Quit goofing around."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
