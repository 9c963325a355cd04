// Pulling, spraying, eating and drinking: the stalactite, the handle, the
// rock and the rope; the Raid against the flies; the deadly food; the
// coffee that gives up the crown; the whiskey.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// COFFEECTR counts servings poured. From 4 onward the pot is empty.
constexpr int kPotServings = 4;  // COFFEECTR at which the pot is empty
constexpr int kStalactitePulls = 4;

}  // namespace

Next Game::PULL() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return PULLOBJECT();
}

Next Game::PULLOBJECT() {
  switch (idx(s.R)) {
    case kStalactite:
      // The counter is raised before the switch, so the first pull sees 1 and the fourth breaks
      // the stalactite. Any count above four takes the default branch and only ends the turn.
      s.STALCTR += 1;
      switch (idx(s.STALCTR)) {
        case 1:
          print_lines({
              "The stalactite creaks and wobbles slightly. A bit of limestone dust drops",
              "down into your eyes. It's irritating.",
          });
          return Next::NextTurn;
        case 2:
          print_lines({
              "The stalactite creaks and wobbles slightly. A bit more limestone dust drops",
              "down into your eyes. It's still irritating.",
          });
          return Next::NextTurn;
        case 3:
          print_lines({
              "The stalactite creaks and wobbles slightly. You can see the base of the",
              "stalactite clearly starting to separate from the ceiling.",
          });
          return Next::NextTurn;
        case kStalactitePulls:
          print_lines({
              "The stalactite snaps off and crashes violently into the north wall! It",
              "disintegrates into dust but creates a hole large enough to walk through.",
          });
          sound::FALLSOUND(p, s.SOUND);
          BONUSPTS(15, 0, "fixer upper");
          sound::FANFARE(p, s.SOUND);
          WAITKEY();
          // The stalactite is removed before SHOWROOM so that the redrawn room no longer shows it.
          s.OBJLOC[kStalactite] = kNowhere;
          SHOWROOM();  // opens the way north
          return Next::CommandPrompt;
        default:
          return Next::NextTurn;
      }
    // Pulling the handle always moves the player. The turn's result is whatever RANDOMROOM
    // returns.
    case kHandle:
      print_lines({"Nothing happens."});
      p.newline();
      p.delay(2);
      sound::FALLSOUND(p, s.SOUND);
      print_lines({
          "No, wait. Something does happen. The ambient light, already dim, vanishes",
          "completely and you are plunged into pitch darkness. You feel a tightness in",
          "the pit of your stomach, as if you are on a rapid elevator, but seemingly",
          "moving in all directions at once. You force your eyes open and realize you",
          "are kneeling on solid ground but have been moved to a different location.",
      });
      BONUSPTS(5, 32, "wanderlust");
      // RATDODGED runs before the key wait and the move here, as in the rope and donut branches.
      RATDODGED();
      WAITKEY();
      return RANDOMROOM();
    case kRock:
      // The clipping's location works as the rock's state. The first pull drops the clipping here,
      // sets FLAG[1] to -1 and renames the rock. Every later pull prints "Nothing happens."
      if (idx(s.OBJLOC[kClipping]) == idx(kNowhere)) {
        s.OBJLOC[kClipping] = s.CURRM;
        s.FLAG[1] = -1;
        s.OBJECT[kRock] = "a rock from the wall";
        SHOWROOM();
        p.newline();
        print_lines({
            "The rock tumbles to the ground and a scrap of old newsprint falls out of the",
            "wall!",
        });
        BONUSPTS(5, 0, "fetch the paper");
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
      sound::FALLSOUND(p, s.SOUND);
      BONUSPTS(5, 31, "just dropped in");
      RATDODGED();
      WAITKEY();
      // The destination is set in s.NXTRM before SHOWROOM. Unlike the handle, the turn then ends
      // with NextTurn.
      s.NXTRM = room::kSewage;
      SHOWROOM();
      return Next::NextTurn;
    default:
      print_lines({"Okay. Nothing happens."});
      return Next::NextTurn;
  }
}

Next Game::SPRAY() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  // SPRAY needs at least one sprayer carried. OPEN RAID reaches SPRAYOBJECT without this check.
  if (!obj_carried(kBottle) && !obj_carried(kRaid)) {
    print_lines({"You're not carrying anything to spray with."});
    return Next::NextTurn;
  }
  return SPRAYOBJECT();
}

Next Game::SPRAYOBJECT() {
  const int obj = idx(s.R);
  switch (obj) {
    case kBottle:
      if (!obj_carried(kBottle)) {
        print_lines({"You don't have it!"});
        return Next::NextTurn;
      }
      return OPENOBJECT();
    case kRat:
      // With both sprayers carried the rat gets the bottle.
      if (!obj_carried(kBottle)) {
        s.X = "raid";
        return KILLWITH();
      }
      s.R = kBottle;
      return OPENOBJECT();
    case kFlies:
    case kRaid:
      // The flies die only when they are here and the Raid is carried. SPRAY FLIES, SPRAY RAID and
      // OPEN RAID all reach this test.
      if (obj_here(kFlies) && obj_carried(kRaid)) {
        print_lines({
            "The flies are engulfed in a toxic fog! One by one, they cease buzzing and",
            "drop to the ground!",
        });
        s.OBJLOC[kFlies] = kNowhere;
        sound::DEADSOUND(p, s.SOUND);
        BONUSPTS(10, 0, "the exterminator");
        sound::FANFARE(p, s.SOUND);
        WAITKEY();
        SHOWROOM();
        return Next::NextTurn;
      }
      if (obj_carried(kRaid)) {
        print_lines({"The noxious spray irritates your eyes. Besides that, nothing happens."});
      } else if (obj == kRaid) {
        print_lines({"You don't have it!"});
      } else {
        print_lines({"Okay. Nothing happens."});
      }
      return Next::NextTurn;
    case kHobo:
    case kWorkmen:
      // The Raid is preferred and KILLOBJECT runs with s.R still naming the target. Otherwise the
      // perfume scene runs through OPENOBJECT, which checks the bottle and the break room itself.
      if (obj_carried(kRaid)) {
        print_lines({"You whip out the can of Raid and aim it, making your best angry face."});
        return KILLOBJECT();
      }
      print_lines({"You whip out the plastic bottle and aim it, making your best angry face."});
      s.R = kBottle;
      return OPENOBJECT();
    default:
      print_lines({"Okay. Nothing happens."});
      return Next::NextTurn;
  }
}

Next Game::EAT() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  switch (idx(s.R)) {
    case kCrown:
      print_lines({"Why would you want to put that back in your mouth?"});
      return Next::NextTurn;
    case kSandwich:
      if (!obj_carried(kSandwich)) {
        print_lines({"You don't have it."});
        return Next::NextTurn;
      }
      print_lines({
          "You raise the sandwich toward your mouth and catch a whiff of something",
          "extremely unappetizing. Your brain is frantically trying to warn you that",
          "this is a bad idea, but it's too late - you've already committed yourself.",
      });
      p.newline();
      p.delay(2);
      print_lines({
          "You take a bite and begin to retch uncontrollably. Unable to catch your",
          "breath, you slowly collapse in a puddle of your own vomit. This is preferable",
          "to collapsing in a puddle of someone else's vomit, but not significantly.",
      });
      BONUSPTS(10, 34, "still better than Subway");
      // The sandwich and the cheese both award their bonus and then end in DEATH, but only when
      // carried.
      return DEATH();
    case kGun:
    case kBullets:
      // s.R is switched to the player so that KILLOBJECT treats this as KILL ME.
      s.R = kPlayer;  // as KILL ME
      return KILLOBJECT();
    case kCheese:
      if (!obj_carried(kCheese)) {
        print_lines({"You don't have it."});
        return Next::NextTurn;
      }
      print_lines({
          "You take a bite of the cheese. You chew. And chew. And chew some more.",
          "You feel a little heartburn...",
      });
      p.newline();
      p.delay(2);
      print_lines({
          "...no, what you feel is toxic cheese dissolving your stomach lining. Your knees",
          "buckle and you collapse, writhing, to the floor.",
      });
      BONUSPTS(10, 35, "Kraftwerk");
      return DEATH();
    case kWhiskey:
      print_lines({"You must be new to the concept of alcohol."});
      return Next::NextTurn;
    case kCrap:
      print_lines({"Not now. You can go to Steak 'n Shake later."});
      return Next::NextTurn;
    case kDonuts:
      // While the workmen hold the break room, GET's refusal answers.
      if (idx(s.OBJLOC[kWorkmen]) == room::kBreakRoom) return GETOBJECT();
      if (!obj_carried(kDonuts)) {
        print_lines({"You don't have them."});
        return Next::NextTurn;
      }
      print_lines({
          "You greedily devour the donuts, box and all. As you lick your lips, you feel a",
          "sudden dramatic increase in your blood glucose level. Did you know you were",
          "pre-diabetic? Momentarily dazed and disoriented, you wander off aimlessly.",
      });
      s.OBJLOC[kDonuts] = kNowhere;
      // The carried count is lowered by one because the donuts leave the inventory. The check
      // above ensures they were carried.
      s.CARRIEDOBJS -= 1;
      BONUSPTS(5, 0, "sugar high");
      RATDODGED();
      WAITKEY();
      return RANDOMROOM();
    // This case is reached when the noun matched the player's name.
    case kPlayer:
      print_lines({"You wish."});
      return Next::NextTurn;
    default:
      print_lines({
          "You're either goofing around or you suffer from pica, and providing assistance",
          "for eating disorders is beyond the scope of this game.",
      });
      return Next::NextTurn;
  }
}

Next Game::DRINK() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return DRINKOBJECT();
}

// OPENOBJECT also enters here, when the whiskey is opened with the rat present.
Next Game::DRINKOBJECT() {
  switch (idx(s.R)) {
    case kBottle:
      if (!obj_carried(kBottle)) {
        print_lines({"You don't have it!"});
      } else {
        print_lines({"You're enough of a douche already. Don't make it worse."});
      }
      return Next::NextTurn;
    case kCoffee:
      // While the workmen hold the break room, GET's refusal answers.
      if (idx(s.OBJLOC[kWorkmen]) == room::kBreakRoom) return GETOBJECT();
      // Servings are counted from 0. Sips at counts 0 to 3 are poured, and the fourth leaves the
      // pot empty.
      if (s.COFFEECTR >= kPotServings) {
        print_lines({"The coffeepot is empty."});
        return Next::NextTurn;
      }
      if (obj_carried(kCup)) {
        s.COFFEECTR += 1;
        print_lines(
            {"You pour some coffee into the cup and take a sip. Definitely not Starbucks."});
        BONUSPTS(5, 0, "coffee achiever");
        // Only the first sip from the cup, while the crown is still at kNowhere, brings up the
        // crown and its 10 extra points.
        if (idx(s.OBJLOC[kCrown]) == idx(kNowhere)) {
          p.newline();
          print_lines({
              "As you swish the coffee around in your mouth, you feel a small, hard, smooth",
              "object with your tongue. Reflexively, you spit it out.",
          });
          s.OBJLOC[kCrown] = s.CURRM;
          WAITKEY();
          SHOWROOM();
          p.newline();
          print_lines({"Looks like you finally found some treasure!"});
          BONUSPTS(10, 0, "crowning glory");
        }
        return Next::NextTurn;
      }
      print_lines({
          "You don't have a cup, so you pour the hot coffee into your palm, burning",
          "your skin and causing you to perform an energetic little hopping dance",
          "around the room. Very amusing.",
      });
      s.COFFEECTR += 1;
      // The last serving stays in the pot for the cup while the crown is still in it.
      if (idx(s.COFFEECTR) == kPotServings && idx(s.OBJLOC[kCrown]) == idx(kNowhere)) {
        s.COFFEECTR = kPotServings - 1;
      }
      return Next::NextTurn;
    case kWhiskey:
      if (!obj_carried(kWhiskey)) {
        print_lines({"You don't have it!"});
        return Next::NextTurn;
      }
      // With the rat present the drink gives points and nothing else. Elsewhere it sends the
      // player to a random room.
      if (obj_here(kRat)) {
        print_lines({
            "You take a slug of whiskey in anticipation of your imminent demise.",
            "It doesn't help.",
        });
        BONUSPTS(10, 39, "mud in your eye");
        return Next::NextTurn;
      }
      print_lines({"You open the bottle and take a swig. Nasty stuff. It burns all the way down."});
      p.newline();
      p.delay(2);
      print_lines({
          "Your vision blurs and the room appears to spin around. You stumble away in",
          "a random direction.",
      });
      BONUSPTS(5, 8, "bender");
      WAITKEY();
      return RANDOMROOM();
    default:
      print_lines({"You can't be serious."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
