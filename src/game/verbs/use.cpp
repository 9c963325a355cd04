// USE names no second party: it works out the sensible use from the object
// and from who is in the room, and mostly carries on in the body of the verb
// whose work that use really is.

#include <optional>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

// USE HANDS (or fists, feet) is a punch: the player as the weapon, against
// the rat only.
std::optional<Next> Game::use_noun_pairs() {
  if (!is_one_of(state_.command.noun, {"HAND", "HANDS", "FIST", "FISTS", "FOOT", "FEET"})) {
    return std::nullopt;
  }
  if (is_here(kRat)) {
    state_.command.noun = state_.object_noun[kPlayer];
    state_.command.pronoun_noun = state_.command.noun;
    return dispatch_verb();
  }
  print_lines({"Hey, check out Kung-Fu Master over here."});
  state_.command.pronoun_noun.clear();
  return Next::NextTurn;
}

Next Game::use() {
  if (!find_object()) return Next::NextTurn;
  return use_object(state_.command.object);
}

Next Game::use_object(int object) {
  // The magazine with the jar, reached from USE MAGAZI and USE JAR.
  const auto magazine_and_jar = [this]() {
    if (is_carried(kMagazine) && is_carried(kJar)) {
      if (bonus::flag_set(state_.flags[37])) {
        print_lines({"You're spent. One and done. Sorry."});
        return Next::NextTurn;
      }
      print_lines({
          "You lube yourself up and use the magazine to commit a heinous act that would",
          "make Leisure Suit Larry proud. Thank goodness this is a text adventure and we",
          "don't have to depict that in an image.",
      });
      award_bonus(20, 37, "a touching moment");
      return Next::CommandPrompt;
    }
    print_lines({
        "Let's concentrate on the game right now, you pervert. Perhaps you can enjoy",
        "some 'me time' later on.",
    });
    return Next::NextTurn;
  };
  switch (object) {
    case kGun:
    case kKnife:
    case kBullets:
    case kChainsaw:
    case kRock:
      if (!is_carried(object)) {
        print_lines({"You're not carrying that."});
        return Next::NextTurn;
      }
      if (is_here(kRat)) return kill_with(kRat, state_.object_noun[object]);
      if (is_here(kHobo)) {
        return kill_object(kHobo);
      }
      if (is_here(kWorkmen)) {
        return kill_object(kWorkmen);
      }
      if (is_here(kMice) || is_here(kFlies)) return brandish_weapon();
      print_lines({
          "Sorry, but there is no deserving party here upon which to vent your pent-up",
          "aggression.",
      });
      return Next::NextTurn;

    case kJar:
      if (!is_carried(kJar)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      if (is_here(kRat)) return drive_rat_off();
      if (!is_carried(kMagazine)) {
        print_lines({
            "You have no requirement for lube at this time. And you should probably be",
            "grateful for that.",
        });
        return Next::NextTurn;
      }
      return magazine_and_jar();

    case kMagazine:
      if (is_carried(kMagazine) && is_here(kRat)) {
        return give_object(kMagazine);
      }
      return magazine_and_jar();

    case kBottle:
    case kRaid:
      if (!is_carried(object)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      return spray_object(object);

    case kCheese:
      if (!is_carried(kCheese)) {
        print_lines({"You're not carrying any cheese."});
        return Next::NextTurn;
      }
      if (is_here(kRat)) return drive_rat_off();
      if (is_here(kMice)) {
        return after_drop(kCheese);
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
      return go_to_object(object);

    case kWhiskey:
      return drink_object(object);

    case kCup:
      if (!is_carried(kCup)) {
        print_lines({"You're not carrying a cup."});
        return Next::NextTurn;
      }
      if (is_here(kCoffee) || is_carried(kCoffee)) {
        return drink_object(kCoffee);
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
      return pull_object(object);

    case kClipping:
      if (is_here(kHobo)) {
        print_lines({
            "The newspaper clipping itself isn't very useful. Perhaps you can use the",
            "information it contains.",
        });
      } else {
        print_lines({"There's no appropriate use for the newspaper clipping here."});
      }
      return Next::NextTurn;

    case kCard:
      if (is_here(kVault)) {
        return open_object(kVault);
      }
      print_lines({"There's no appropriate use for the card here."});
      return Next::NextTurn;

    case kKey:
      if (!is_carried(kKey)) {
        print_lines({"You're not carrying a key."});
        return Next::NextTurn;
      }
      if (is_here(kLockedDoor)) {
        return open_object(kLockedDoor);
      }
      if (is_here(kOpenDoor)) {
        return open_object(kOpenDoor);
      }
      if (is_here(kCar) || is_carried(kCar)) {
        print_lines({"It's not a car key. Sorry."});
        award_bonus(5, 9, "someday driver");
        return Next::NextTurn;
      }
      print_lines({"There's nothing here that requires a key."});
      return Next::NextTurn;

    case kDonuts:
      if (!is_carried(kDonuts)) {
        print_lines({"You're not carrying any donuts."});
        return Next::NextTurn;
      }
      if (is_here(kRat)) {
        return give_object(kDonuts);
      }
      print_lines({"As wonderful as donuts are, there's no use for them here."});
      return Next::NextTurn;

    case kPlayer:
      if (is_here(kRat)) {
        return hit_object(kRat);
      }
      print_lines({"For what? You're useless."});
      return Next::NextTurn;

    default:
      print_lines({"There's no appropriate use for that here."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
