// USE names no second party: it works out the sensible use from the object
// and from who is in the room, and mostly carries on in the body of the verb
// whose work that use really is.

#include <optional>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// Using these is turning them on whoever deserves it.
constexpr int kWeapons[] = {kGun, kKnife, kBullets, kChainsaw, kRock};
// Using these is going there.
constexpr int kUsedByGoing[] = {kFinishedBridge, kPassageRoom25, kPassageRoom6, kPartialBridge,
                                kLockedDoor,     kOpenDoor,      kHole,         kManhole};
// Using these is pulling them.
constexpr int kUsedByPulling[] = {kHandle, kRope};

// The objects that are of use only in the player's hands, and the refusal otherwise.
constexpr std::string_view kNotCarryingThat = "You're not carrying that.";
constexpr std::string_view kNotCarryingIt = "You're not carrying it.";
constexpr ObjectReply kUseNeedsCarrying[] = {
    {kGun, kNotCarryingThat},
    {kBottle, kNotCarryingIt},
    {kKnife, kNotCarryingThat},
    {kBullets, kNotCarryingThat},
    {kChainsaw, kNotCarryingThat},
    {kCheese, "You're not carrying any cheese."},
    {kCup, "You're not carrying a cup."},
    {kRaid, kNotCarryingIt},
    {kRock, kNotCarryingThat},
    {kJar, kNotCarryingIt},
    {kKey, "You're not carrying a key."},
    {kDonuts, "You're not carrying any donuts."},
};

// The replies when none of USE's rules below puts the object to use.
constexpr std::string_view kNoDeservingParty =
    "Sorry, but there is no deserving party here upon which to vent your pent-up\n"
    "aggression.";
constexpr ObjectReply kUseReplies[] = {
    {kGun, kNoDeservingParty},
    {kKnife, kNoDeservingParty},
    {kBullets, kNoDeservingParty},
    {kChainsaw, kNoDeservingParty},
    {kCheese, "What is this, a cooking show?"},
    {kPit, "Are you looking to get in trouble with the union?"},
    {kCup,
     "Since there's no coffee here, you hold the styrofoam cup over your nose and\n"
     "make oinking noises. Classy."},
    {kBrassiere, "It's not your size."},
    {kThrone, "You really should have taken care of that before you got here."},
    {kRock, kNoDeservingParty},
    {kClipping, "There's no appropriate use for the newspaper clipping here."},
    {kCard, "There's no appropriate use for the card here."},
    {kKey, "There's nothing here that requires a key."},
    {kDonuts, "As wonderful as donuts are, there's no use for them here."},
    {kPlayer, "For what? You're useless."},
};

// The longer replies of the rules.
constexpr std::string_view kMagazineWithJar =
    "You lube yourself up and use the magazine to commit a heinous act that would\n"
    "make Leisure Suit Larry proud. Thank goodness this is a text adventure and we\n"
    "don't have to depict that in an image.";
constexpr std::string_view kNotNow =
    "Let's concentrate on the game right now, you pervert. Perhaps you can enjoy\n"
    "some 'me time' later on.";
constexpr std::string_view kNoNeedForLube =
    "You have no requirement for lube at this time. And you should probably be\n"
    "grateful for that.";
constexpr std::string_view kClippingWithHobo =
    "The newspaper clipping itself isn't very useful. Perhaps you can use the\n"
    "information it contains.";

}  // namespace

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
  if (!is_carried(object) && print_table_reply(platform_, kUseNeedsCarrying, object)) {
    return Next::NextTurn;
  }
  if (is_one_of(object, kUsedByGoing)) return go_to_object(object);
  if (is_one_of(object, kUsedByPulling)) return pull_object(object);
  if (is_one_of(object, kWeapons)) {
    if (is_here(kRat)) return kill_with(kRat, state_.object_noun[object]);
    if (is_here(kHobo)) return kill_object(kHobo);
    if (is_here(kWorkmen)) return kill_object(kWorkmen);
    if (is_here(kMice) || is_here(kFlies)) return brandish_weapon();
  }
  switch (object) {
    case kJar:
      if (is_here(kRat)) return drive_rat_off();
      if (!is_carried(kMagazine)) {
        print_reply_lines(platform_, kNoNeedForLube);
        return Next::NextTurn;
      }
      [[fallthrough]];  // the jar with the magazine is the magazine with the jar
    case kMagazine:
      if (is_carried(kMagazine) && is_here(kRat)) return give_object(kMagazine);
      if (!is_carried(kMagazine) || !is_carried(kJar)) {
        print_reply_lines(platform_, kNotNow);
        return Next::NextTurn;
      }
      if (bonus::flag_set(state_.flags[award::kMagazineWithJar.number])) {
        print_lines({"You're spent. One and done. Sorry."});
        return Next::NextTurn;
      }
      print_reply_lines(platform_, kMagazineWithJar);
      award_bonus(award::kMagazineWithJar);
      return Next::CommandPrompt;
    case kBottle:
    case kRaid:
      return spray_object(object);
    case kCheese:
      if (is_here(kRat)) return drive_rat_off();
      if (is_here(kMice)) return after_drop(kCheese);
      break;
    case kWhiskey:
      return drink_object(object);
    case kCup:
      if (is_here(kCoffee) || is_carried(kCoffee)) return drink_object(kCoffee);
      break;
    case kClipping:
      if (!is_here(kHobo)) break;
      print_reply_lines(platform_, kClippingWithHobo);
      return Next::NextTurn;
    case kCard:
      if (is_here(kVault)) return open_object(kVault);
      break;
    case kKey:
      if (is_here(kLockedDoor)) return open_object(kLockedDoor);
      if (is_here(kOpenDoor)) return open_object(kOpenDoor);
      if (!is_here(kCar) && !is_carried(kCar)) break;
      print_lines({"It's not a car key. Sorry."});
      award_bonus(award::kCarDriven);
      return Next::NextTurn;
    case kDonuts:
      if (is_here(kRat)) return give_object(kDonuts);
      break;
    case kPlayer:
      if (is_here(kRat)) return hit_object(kRat);
      break;
    default:
      break;
  }
  // No rule puts it to use.
  if (!print_table_reply(platform_, kUseReplies, object)) {
    print_lines({"There's no appropriate use for that here."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
