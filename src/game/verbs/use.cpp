// USE names no second party: it works out the sensible use from the object
// and from who is in the room, and mostly carries on in the body of the verb
// whose work that use really is.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::USE() {
  if (!FINDOBJECT()) return Next::NextTurn;
  return USEOBJECT();
}

Next Game::USEOBJECT() {
  // The magazine with the jar, reached from USE MAGAZI and USE JAR.
  const auto magazine_and_jar = [this]() {
    if (obj_carried(kMagazine) && obj_carried(kJar)) {
      if (s.FLAG[37] != 0) {
        print_lines({"You're spent. One and done. Sorry."});
        return Next::NextTurn;
      }
      print_lines({
          "You lube yourself up and use the magazine to commit a heinous act that would",
          "make Leisure Suit Larry proud. Thank goodness this is a text adventure and we",
          "don't have to depict that in an image.",
      });
      BONUSPTS(20, 37, "a touching moment");
      return Next::CommandPrompt;
    }
    print_lines({
        "Let's concentrate on the game right now, you pervert. Perhaps you can enjoy",
        "some 'me time' later on.",
    });
    return Next::NextTurn;
  };

  const int object = idx(s.cmd.R);
  switch (object) {
    case kGun:
    case kKnife:
    case kBullets:
    case kChainsaw:
    case kRock:
      if (!obj_carried(object)) {
        print_lines({"You're not carrying that."});
        return Next::NextTurn;
      }
      if (obj_here(kRat)) return KILLWITH(kRat, s.OBJ[object]);
      if (obj_here(kHobo)) {
        s.cmd.R = kHobo;
        return KILLOBJECT();
      }
      if (obj_here(kWorkmen)) {
        s.cmd.R = kWorkmen;
        return KILLOBJECT();
      }
      if (obj_here(kMice) || obj_here(kFlies)) return BRANDISH();
      print_lines({
          "Sorry, but there is no deserving party here upon which to vent your pent-up",
          "aggression.",
      });
      return Next::NextTurn;

    case kJar:
      if (!obj_carried(kJar)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      if (obj_here(kRat)) return RATDEFEATED();
      if (!obj_carried(kMagazine)) {
        print_lines({
            "You have no requirement for lube at this time. And you should probably be",
            "grateful for that.",
        });
        return Next::NextTurn;
      }
      return magazine_and_jar();

    case kMagazine:
      if (obj_carried(kMagazine) && obj_here(kRat)) {
        s.cmd.R = kMagazine;
        return GIVEOBJECT();
      }
      return magazine_and_jar();

    case kBottle:
    case kRaid:
      if (!obj_carried(object)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      return SPRAYOBJECT();

    case kCheese:
      if (!obj_carried(kCheese)) {
        print_lines({"You're not carrying any cheese."});
        return Next::NextTurn;
      }
      if (obj_here(kRat)) return RATDEFEATED();
      if (obj_here(kMice)) {
        s.cmd.R = kCheese;
        return FEEDMICE();
      }
      print_lines({"What is this, a cooking show?"});
      return Next::NextTurn;

    case kPit:
      print_lines({"Are you looking to get in trouble with the union?"});
      return Next::NextTurn;

    case kFinishedBridge:
    case kPassageRoom25:
    case kPassageRoom6:
    case kPartialBridge:
    case kLockedDoor:
    case kOpenDoor:
    case kHole:
    case kManhole:
      return GOOBJECT_FOUND();

    case kWhiskey:
      return DRINKOBJECT();

    case kCup:
      if (!obj_carried(kCup)) {
        print_lines({"You're not carrying a cup."});
        return Next::NextTurn;
      }
      if (obj_here(kCoffee) || obj_carried(kCoffee)) {
        s.cmd.R = kCoffee;
        return DRINKOBJECT();
      }
      print_lines({
          "Since there's no coffee here, you hold the styrofoam cup over your nose and",
          "make oinking noises. Classy.",
      });
      return Next::NextTurn;

    case kBrassiere:
      print_lines({"It's not your size."});
      return Next::NextTurn;

    case kThrone:
      print_lines({"You really should have taken care of that before you got here."});
      return Next::NextTurn;

    case kHandle:
    case kRope:
      return PULLOBJECT();

    case kClipping:
      if (obj_here(kHobo)) {
        print_lines({
            "The newspaper clipping itself isn't very useful. Perhaps you can use the",
            "information it contains.",
        });
      } else {
        print_lines({"There's no appropriate use for the newspaper clipping here."});
      }
      return Next::NextTurn;

    case kCard:
      if (obj_here(kVault)) {
        s.cmd.R = kVault;
        return OPENOBJECT();
      }
      print_lines({"There's no appropriate use for the card here."});
      return Next::NextTurn;

    case kKey:
      if (!obj_carried(kKey)) {
        print_lines({"You're not carrying a key."});
        return Next::NextTurn;
      }
      if (obj_here(kLockedDoor)) {
        s.cmd.R = kLockedDoor;
        return OPENOBJECT();
      }
      if (obj_here(kOpenDoor)) {
        s.cmd.R = kOpenDoor;
        return OPENOBJECT();
      }
      if (obj_here(kCar) || obj_carried(kCar)) {
        print_lines({"It's not a car key. Sorry."});
        BONUSPTS(5, 9, "someday driver");
        return Next::NextTurn;
      }
      print_lines({"There's nothing here that requires a key."});
      return Next::NextTurn;

    case kDonuts:
      if (!obj_carried(kDonuts)) {
        print_lines({"You're not carrying any donuts."});
        return Next::NextTurn;
      }
      if (obj_here(kRat)) {
        s.cmd.R = kDonuts;
        return GIVEOBJECT();
      }
      print_lines({"As wonderful as donuts are, there's no use for them here."});
      return Next::NextTurn;

    case kPlayer:
      if (obj_here(kRat)) {
        s.cmd.R = kRat;
        return HITOBJECT();
      }
      print_lines({"For what? You're useless."});
      return Next::NextTurn;

    default:
      print_lines({"There's no appropriate use for that here."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
