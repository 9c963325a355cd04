// OPEN carries the game's key openings (the workmen's bottle, the vault, the
// briefcase, the steel door); the other objects it is given are handed on to
// the verb whose work opening them really is.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::OPEN() {
  if (!FINDOBJECT()) return Next::NextTurn;
  return OPENOBJECT();
}

Next Game::OPENOBJECT() {
  switch (idx(s.cmd.R)) {
    case kMagazine:
    case kCoffee:
    case kCheese:
    case kThrone:
    case kJar:
      return USEOBJECT();

    case kBottle:
      if (!obj_carried(kBottle)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      if (in_break_room_with_workmen()) {
        print_lines({
            "The workmen choke and gag as the overpowering scent of lavender and lilac",
            "fills the break room. They scramble out the door, leaving something behind.",
        });
        s.OBJLOC[kWorkmen] = room::kWorkSite;
        s.OBJLOC[kFinishedBridge] = room::kWorkSite;
        s.OBJLOC[kPartialBridge] = kNowhere;
        s.OBJLOC[kCup] = room::kBreakRoom;
        sound::RUNAWAYSOUND(p, s.SOUND);
        puzzle_solved(20, "break time is over");
        SHOWROOM();
        return Next::CommandPrompt;
      }
      print_lines({
          "You temporarily mask the surrounding stench with a sickly sweet floral scent.",
          "It's not an improvement.",
      });
      return Next::NextTurn;

    case kWhiskey:
      if (!obj_carried(kWhiskey)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      if (obj_here(kRat)) {
        s.cmd.R = kWhiskey;
        return DRINKOBJECT();
      }
      print_lines({
          "You twist off the cap. The whiskey smells like stale sourdough bread soaked in",
          "Old Spice aftershave. Your eyes water. You decide to close the bottle back up.",
      });
      return Next::NextTurn;

    case kSandwich:
    case kBag:
    case kShoebox:
      return EXAMINEOBJECT();

    case kVault:
      if (s.OBJLOC[kTicket] != kNowhere) {
        print_lines({"The vault is already open."});
        return Next::NextTurn;
      }
      if (!obj_carried(kCard)) {
        print_lines({
            "That's definitely a combination lock. And unfortunately, you left your",
            "safecracking tools in your other pants.",
        });
        return Next::NextTurn;
      }
      s.OBJLOC[kTicket] = s.CURRM;
      SHOWROOM();
      print_lines({"", "You dial the combination and open the vault. Something falls out."});
      BONUSPTS(10, 0, "safecracker");
      return Next::CommandPrompt;

    case kBriefcase:
      if (s.OBJLOC[kBrassiere] != kNowhere) {
        print_lines({"The briefcase is empty."});
        return Next::NextTurn;
      }
      s.OBJLOC[kBrassiere] = s.CURRM;
      SHOWROOM();
      print_lines({"", "Something falls out of the leather briefcase. Something lacy and racy."});
      BONUSPTS(5, 0, "booby prize");
      if (idx(s.CURRM) == room::kScoringRoom) {
        print_lines({""});
        SCORECHECK();  // ends the program when this completes the 300 points
      }
      return Next::CommandPrompt;

    case kCar:
      s.cmd.R = kCar;
      return DRIVEOBJECT();

    case kRaid:
      s.cmd.R = kRaid;
      return SPRAYOBJECT();

    case kLockedDoor:
      if (!obj_carried(kKey)) {
        print_lines({"You can't open the door. It's locked."});
        return Next::NextTurn;
      }
      s.OBJLOC[kOpenDoor] = s.CURRM;
      s.OBJLOC[kLockedDoor] = kNowhere;
      SHOWROOM();
      print_lines({"", "The door is open."});
      BONUSPTS(5, 0, "keymaster");
      return Next::CommandPrompt;

    case kOpenDoor:
      print_lines({"The door is already open."});
      return Next::NextTurn;

    case kDonuts:
      if (workmen_hold_break_room()) {
        s.cmd.R = kDonuts;
        return GETOBJECT();  // the workmen's refusal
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
