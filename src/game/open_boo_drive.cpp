// Opening, scaring off, driving and speaking: OPEN, BOO, SAY and DRIVE.
//
// OPEN carries the game's key openings (the workmen's bottle, the vault, the
// briefcase, the steel door); the other objects it is given are handed on to
// the verb whose work opening them really is.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

using namespace obj;  // NOLINT: the object numbers read as names here

// These room numbers are compared with s.CURRM and stored into s.OBJLOC. They hold the same values
// as room::kBreakRoom, room::kWorkSite and room::kScoringRoom.
constexpr float kBreakRoom = 7;
constexpr float kPitRoom = 5;
constexpr float kStartRoom = 30;

}  // namespace

// If FINDOBJECT reports a failure through s.OBJFAIL, the turn ends here. Otherwise OPENOBJECT
// works on the object number left in s.R. PULL, SPRAY, DRIVE, EAT and DRINK begin the same way.
Next Game::OPEN() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return OPENOBJECT();
}

// SPRAYOBJECT also enters OPENOBJECT directly, with s.R set to kBottle, so the bottle branch
// checks for itself that the bottle is carried. Branches that change the scene end with SHOWROOM
// and return CommandPrompt; the others return NextTurn.
Next Game::OPENOBJECT() {
  switch (idx(s.R)) {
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
      // The perfume only drives the workmen out when the player is in the break room and the
      // workmen are there too. They move to the pit room, where the finished bridge replaces the
      // partial one, and the cup is left in the break room. In every other place the spray only
      // prints its joke.
      if (s.CURRM == kBreakRoom && s.OBJLOC[kWorkmen] == s.CURRM) {
        print_lines({
            "The workmen choke and gag as the overpowering scent of lavender and lilac",
            "fills the break room. They scramble out the door, leaving something behind.",
        });
        s.OBJLOC[kWorkmen] = kPitRoom;
        s.OBJLOC[kFinishedBridge] = kPitRoom;
        s.OBJLOC[kPartialBridge] = kNowhere;
        s.OBJLOC[kCup] = kBreakRoom;
        // The run-away cue, the bonus, the fanfare and the key wait run in that order, so the
        // score line shows between the two sounds. The hobo, stalactite and flies scenes follow
        // the same order.
        sound::RUNAWAYSOUND(p, s.SOUND);
        BONUSPTS(20, 0, "break time is over");
        sound::FANFARE(p, s.SOUND);
        WAITKEY();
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
      // With the rat present, opening the whiskey counts as drinking it, and DRINKOBJECT's rat
      // branch gives the answer and the points.
      if (obj_here(kRat)) {
        s.R = kWhiskey;
        return DRINKOBJECT();
      }
      print_lines({
          "You twist off the cap. The whiskey smells like stale sourdough bread soaked in",
          "Old Spice aftershave. Your eyes water. You decide to close the bottle back up.",
      });
      return Next::NextTurn;

    // Opening these objects only describes them, so the verb passes to EXAMINEOBJECT with s.R
    // unchanged.
    case kSandwich:
    case kBag:
    case kShoebox:
      return EXAMINEOBJECT();

    case kVault:
      // The ticket's location works as the vault's state. While the ticket is at kNowhere the
      // vault is shut. Opening the vault with the card places the ticket in the current room, so
      // any later OPEN VAULT says it is already open.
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
      // The briefcase uses the same scheme. The brassiere stays at kNowhere until the first
      // opening drops it in the current room, so the 5 points can be earned only once.
      if (s.OBJLOC[kBrassiere] != kNowhere) {
        print_lines({"The briefcase is empty."});
        return Next::NextTurn;
      }
      s.OBJLOC[kBrassiere] = s.CURRM;
      SHOWROOM();
      print_lines({"", "Something falls out of the leather briefcase. Something lacy and racy."});
      BONUSPTS(5, 0, "booby prize");
      // The prize lands in the room where the briefcase was opened, so the score check runs only
      // when that room is the scoring room.
      if (s.CURRM == kStartRoom) {
        print_lines({""});
        SCORECHECK();  // ends the program when this completes the 300 points
      }
      return Next::CommandPrompt;

    // The car and the Raid are handed to their own verbs. s.R is set again to the object, since
    // DRIVEOBJECT and SPRAYOBJECT branch on idx(s.R).
    case kCar:
      s.R = kCar;
      return DRIVEOBJECT();

    case kRaid:
      s.R = kRaid;
      return SPRAYOBJECT();

    case kLockedDoor:
      if (!obj_carried(kKey)) {
        print_lines({"You can't open the door. It's locked."});
        return Next::NextTurn;
      }
      // Unlocking swaps the locked-door object for the open door in the current room. The key is
      // left where it is, not used up.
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
      // The test is on where the workmen are, not on where the player is. While they hold the
      // break room, GETOBJECT answers with s.R set to the donuts.
      if (s.OBJLOC[kWorkmen] == kBreakRoom) {
        s.R = kDonuts;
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

// Only who is present matters; any noun given with BOO is ignored.
Next Game::BOO() {
  // The checks run in a fixed order: rat, then hobo, then workmen. With the rat present, the other
  // two are never reached. Only the hobo branch changes the world.
  if (obj_here(kRat)) {
    print_lines({"The rat gives you a sideways glance. He is clearly thinking, 'Seriously?'"});
    p.delay(2);
    BONUSPTS(10, 5, "no fear here");
    return Next::NextTurn;
  }
  if (obj_here(kHobo)) {
    print_lines({
        "The hobo's eyes pop like saucers, and you can see his face turn stark white",
        "despite being shrouded behind grime and beard stubble. He staggers to his feet",
        "and tries to cry out but with his throat constricted by sheer terror, can emit",
        "only a feeble squeak. He pushes past you and stumbles away into the darkness.",
    });
    sound::RUNAWAYSOUND(p, s.SOUND);
    BONUSPTS(20, 0, "feet don't fail me now");
    sound::FANFARE(p, s.SOUND);
    WAITKEY();
    // The hobo is removed and his bag placed in the current room after the key wait, so the
    // SHOWROOM that follows lists the bag.
    s.OBJLOC[kHobo] = kNowhere;
    s.OBJLOC[kBag] = s.CURRM;
    SHOWROOM();
    print_lines({"", "In his haste to escape, the hobo has left his meager possessions behind."});
    return Next::CommandPrompt;
  }
  if (s.CURRM == kBreakRoom && s.OBJLOC[kWorkmen] == s.CURRM) {
    print_lines({"The workmen look at you with disdain. They are extremely not terrified."});
    BONUSPTS(5, 6, "frighten fail");
    return Next::NextTurn;
  }
  print_lines({
      "Look, maybe this isn't the greatest adventure game, but that attitude is",
      "unnecessary.",
  });
  BONUSPTS(5, 7, "heckler");
  return Next::NextTurn;
}

Next Game::SAY() {
  // s.V1 is compared whole, so only SAY BOO reaches BOO. An empty s.V1 asks for words, and any
  // other text does nothing.
  if (s.V1 == "BOO") return BOO();
  if (s.V1.empty()) {
    print_lines({"Anything in particular you'd like to say?"});
  } else {
    print_lines({"Okay, I said it. Nothing happened."});
  }
  return Next::NextTurn;
}

Next Game::DRIVE() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return DRIVEOBJECT();
}

// Only the car earns points. Any other object just gets the refusal, and either way the turn ends.
Next Game::DRIVEOBJECT() {
  if (idx(s.R) == kCar) {
    print_lines({"This is no time for a joyride. Besides, the keys aren't in it."});
    BONUSPTS(5, 9, "someday driver");
  } else {
    print_lines({"To do what? You don't seem like the influential type."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
