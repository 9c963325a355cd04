// Using and giving: USE and GIVE.
//
// Neither verb names a second party: USE works out the sensible use from the
// object and from who is in the room, and mostly carries on in the body of
// the verb whose work that use really is; GIVE offers a carried object to
// whoever is present (the rat first, then the hobo, then the workmen).

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

namespace {

using namespace obj;  // NOLINT: the object numbers read as names here

// The room number where offering the magazine can get the workmen's reaction; GIVEOBJECT compares
// it with s.CURRM, so the workmen anywhere else only get the "no takers" answer.
constexpr float kBreakRoom = 7;

}  // namespace

Next Game::USE() {
  // FINDOBJECT resolves the typed noun into s.R; a nonzero s.OBJFAIL means no object was found,
  // and the turn ends with no further message here.
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return USEOBJECT();
}

// Dispatches on the object in s.R and often rewrites s.R to the real target before handing off to
// another verb's routine, which then reads s.R as its own noun.
Next Game::USEOBJECT() {
  // The magazine with the jar, reached from USE MAGAZI and USE JAR.
  const auto magazine_and_jar = [this]() {
    // Both items must be carried. From the jar case the jar is already carried, so only the
    // magazine decides; from the magazine case this point is reached whenever the magazine is not
    // carried or no rat is here.
    if (obj_carried(kMagazine) && obj_carried(kJar)) {
      // The same flag 37 is handed to BONUSPTS below, so a repeat use is checked against it and
      // answered with the refusal.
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

  // The switch works on idx(s.R), and kPlayer is one of the cases, so USE ME reaches a branch of
  // its own.
  const int object = idx(s.R);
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
      // Whoever is present is checked in a fixed order: rat, then hobo, then workmen, then mice or
      // flies.
      if (obj_here(kRat)) {
        // The weapon's OBJ entry is stored in X before R is overwritten with the rat, so KILLWITH
        // still knows what the player is attacking with.
        s.X = s.OBJ[object];
        s.R = kRat;
        return KILLWITH();
      }
      if (obj_here(kHobo)) {
        s.R = kHobo;
        return KILLOBJECT();
      }
      if (obj_here(kWorkmen)) {
        s.R = kWorkmen;
        return KILLOBJECT();
      }
      // Mice and flies are not attacked; the weapon is only waved at them through BRANDISH, with
      // s.R still the weapon.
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
      // A jar used while the rat is here defeats the rat, and this check comes before the magazine
      // is considered.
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
      // The magazine is offered to the rat only when it is carried and the rat is here; every
      // other case goes to the scolding or the act above.
      if (obj_carried(kMagazine) && obj_here(kRat)) {
        s.R = kMagazine;
        return GIVEOBJECT();
      }
      return magazine_and_jar();

    case kBottle:
    case kRaid:
      if (!obj_carried(object)) {
        print_lines({"You're not carrying it."});
        return Next::NextTurn;
      }
      // SPRAYOBJECT receives s.R unchanged, so it sprays whichever of the two was named.
      return SPRAYOBJECT();

    case kCheese:
      if (!obj_carried(kCheese)) {
        print_lines({"You're not carrying any cheese."});
        return Next::NextTurn;
      }
      // The rat takes priority over the mice, the same order as the cheese case in GIVEOBJECT.
      if (obj_here(kRat)) return RATDEFEATED();
      if (obj_here(kMice)) {
        s.R = kCheese;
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
      // These are passages, doors and openings, so using one means going through it; s.R is left
      // as named for GOOBJECT_FOUND.
      return GOOBJECT_FOUND();

    case kWhiskey:
      // s.R still holds the whiskey, and DRINKOBJECT makes its own check of whether it is carried.
      return DRINKOBJECT();

    case kCup:
      if (!obj_carried(kCup)) {
        print_lines({"You're not carrying a cup."});
        return Next::NextTurn;
      }
      // Coffee in the room or carried counts; s.R is switched from the cup to the coffee because
      // DRINKOBJECT works on the drink, not on the vessel.
      if (obj_here(kCoffee) || obj_carried(kCoffee)) {
        s.R = kCoffee;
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
      // The card opens the vault only while the vault is in the room; s.R becomes the vault for
      // OPENOBJECT.
      if (obj_here(kVault)) {
        s.R = kVault;
        return OPENOBJECT();
      }
      print_lines({"There's no appropriate use for the card here."});
      return Next::NextTurn;

    case kKey:
      if (!obj_carried(kKey)) {
        print_lines({"You're not carrying a key."});
        return Next::NextTurn;
      }
      // The locked door is tried before the open door, so when both are here the key goes to the
      // locked one.
      if (obj_here(kLockedDoor)) {
        s.R = kLockedDoor;
        return OPENOBJECT();
      }
      if (obj_here(kOpenDoor)) {
        s.R = kOpenDoor;
        return OPENOBJECT();
      }
      if (obj_here(kCar) || obj_carried(kCar)) {
        print_lines({"It's not a car key. Sorry."});
        // Flag 9 is passed with the bonus, and this branch is reached only when no door is
        // present.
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
        s.R = kDonuts;
        return GIVEOBJECT();
      }
      print_lines({"As wonderful as donuts are, there's no use for them here."});
      return Next::NextTurn;

    case kPlayer:
      // USE ME with the rat present becomes an attack on the rat through HITOBJECT.
      if (obj_here(kRat)) {
        s.R = kRat;
        return HITOBJECT();
      }
      print_lines({"For what? You're useless."});
      return Next::NextTurn;

    default:
      print_lines({"There's no appropriate use for that here."});
      return Next::NextTurn;
  }
}

Next Game::GIVE() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  // The player's own object skips the carrying check, so GIVE ME reaches GIVEOBJECT, finds no case
  // for kPlayer and ends in the default "Nobody's interested."
  if (idx(s.R) != kPlayer && !obj_carried(idx(s.R))) {
    print_lines({"You're not carrying that."});
    return Next::NextTurn;
  }
  return GIVEOBJECT();
}

Next Game::GIVEOBJECT() {
  // Who is present is read once before the switch; in each case the checks follow the order rat,
  // hobo, workmen.
  const bool rat = obj_here(kRat);
  const bool hobo = obj_here(kHobo);
  const bool workmen = obj_here(kWorkmen);

  switch (idx(s.R)) {
    case kSandwich:
      if (rat) {
        print_lines({
            "The rat refuses your offer. Apparently there are some things that even a rat",
            "won't eat.",
        });
        BONUSPTS(10, 33, "food snob");
      } else {
        print_lines({"Don't waste your time. Nobody but you wants that nasty sandwich."});
      }
      return Next::NextTurn;

    case kMagazine:
      if (rat) {
        print_lines({
            "The rat grabs the magazine and quickly leafs through the pages, searching for",
            "pictures of nude rats. He does not find any.",
        });
        BONUSPTS(10, 10, "furry fetish");
        return Next::NextTurn;
      }
      // The hobo's answer needs flag 11 not to equal -1 after idx; that is the flag handed to
      // BONUSPTS here.
      if (hobo && idx(s.FLAG[11]) != -1) {
        print_lines({
            "The hobo looks wistfully at the magazine before turning away. Perhaps long,",
            "long ago, such things might have interested him, before the ravages of poverty",
            "and alcohol abuse destroyed his libido. You are angry at how the world has",
            "treated this man, but you are even angrier that you have encountered this",
            "pathetically sad character in what is supposed to be a goofy adventure game.",
        });
        BONUSPTS(10, 11, "mister softee");
        return Next::CommandPrompt;
      }
      // Seeing the workmen is not enough: the player must also be in room 7, and flag 12 must not
      // read -1.
      if (s.CURRM == kBreakRoom && workmen && idx(s.FLAG[12]) != -1) {
        print_lines({
            "A few of the workmen perk up and take notice. You seem to have gotten their",
            "attention, and think you might be on the verge of a breakthrough, until one",
            "of them says, 'Say, that woman on the cover looks a lot like your mom,' and",
            "the remainder of the crew breaks into derisive laughter.",
        });
        BONUSPTS(10, 12, "porn distributor");
        return Next::CommandPrompt;
      }
      print_lines({"No takers. You get to keep the magazine for yourself."});
      return Next::NextTurn;

    case kCoffee:
      print_lines({workmen ? "The workmen ignore you and your coffeepot. Break's over."
                           : "Nobody wants any coffee here."});
      return Next::NextTurn;

    case kParrot:
      print_lines({"Nobody wants your dead parrot. And giving someone the bird is just rude."});
      return Next::NextTurn;

    case kCheese:
      // A rat present ends the encounter through RATDEFEATED before the mice are considered, the
      // same as USE CHEESE.
      if (rat) return RATDEFEATED();
      if (obj_here(kMice)) {
        s.R = kCheese;
        return FEEDMICE();
      }
      print_lines({"Nobody wants any cheese here."});
      return Next::NextTurn;

    case kWhiskey:
      if (rat) {
        print_lines({"The rat shows you his AA bronze chip. Also his middle finger."});
        BONUSPTS(10, 13, "bad influence");
      } else if (hobo) {
        print_lines(
            {"The hobo slowly waves two fingers at you, indicating he's already had enough."});
        BONUSPTS(5, 14, "bartender");
      } else if (workmen) {
        print_lines({"The workmen show no interest in your rotgut whiskey."});
      } else {
        print_lines({"Nobody wants any whiskey here."});
      }
      return Next::NextTurn;

    case kCrap:
      print_lines({"How nice that you give a crap. No one else here does."});
      return Next::NextTurn;

    case kClipping:
      if (hobo) {
        print_lines({
            "The hobo shows no interest in the newspaper clipping. Perhaps you should",
            "read the article yourself.",
        });
        BONUSPTS(5, 15, "news reader");
      } else {
        print_lines({"Nobody cares about your newspaper clipping."});
      }
      return Next::NextTurn;

    case kCard:
      print_lines({"Nobody wants to see your magic act. Give it up."});
      // This answer and its bonus come whoever is present, or when no one is.
      BONUSPTS(5, 16, "pick a card, any card");
      return Next::NextTurn;

    case kDonuts:
      if (rat) {
        print_lines({
            "The rat gobbles down your donuts. He smiles and licks the sugar off his lips.",
            "You are surprised by this because you remember from Biology class that rats",
            "don't have lips, technically speaking. Anyway, the rat is now staring at you",
            "hungrily, thinking you'd make a tasty chaser.",
        });
        // The donuts leave play for good, so the carried count drops by one to stay equal to the
        // number of objects marked carried; GIVE and USE both checked that the donuts were carried
        // before this point.
        s.OBJLOC[kDonuts] = kNowhere;
        s.CARRIEDOBJS = s.CARRIEDOBJS - 1;
        BONUSPTS(10, 0, "life is short, eat dessert first");
        return Next::CommandPrompt;
      }
      print_lines({workmen ? "The workmen ignore you and your donuts. Break's over."
                           : "Nobody wants any donuts here."});
      return Next::NextTurn;

    default:
      print_lines({"Sorry. Nobody's interested."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
