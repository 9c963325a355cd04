// Fighting: KILL and its weapon question, SHOOT, STAB, HIT, GRAB and TAKE,
// and the bodies other verbs jump into: KILLOBJECT (the victim is known),
// KILLWITH (the weapon against the target) and HITOBJECT (a bare-handed blow).

#include <string>

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {


// Mice and flies are the pests: the gun, bullets, knife, chainsaw and rock are only brandished at
// them (BRANDISH), never used to kill them.
bool is_pest(int obj) { return obj == kMice || obj == kFlies; }

// The hobo, the workmen and the player: SHOOT and STAB send these to KILLOBJECT's set outcomes, so
// the weapon never matters against them.
bool is_person(int obj) { return obj == kHobo || obj == kWorkmen || obj == kPlayer; }

// Words for bare hands as a weapon; the player's own first name counts too.
bool is_bare_hands(const std::string& word) {
  // These are exact matches only. The caller has already cut the word to six letters, so HANDSOME
  // arrives as HANDSO and matches nothing.
  for (const char* hand : {"HAND", "HANDS", "FIST", "FISTS", "FOOT", "FEET"}) {
    if (word == hand) return true;
  }
  return false;
}

}  // namespace

Next Game::KILL() {
  FINDOBJECT();
  // FINDOBJECT prints its own reason when the noun names nothing present, so a failed lookup only
  // ends the turn, and that still costs time.
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return KILLOBJECT();
}

Next Game::KILLOBJECT() {
  // People get fixed outcomes here; any other victim falls through to the weapon question below.
  switch (idx(s.R)) {
    case kHobo:
      print_lines({
          "The hobo looks up at you with immeasurable sadness in his eyes, prepared to",
          "submit to whatever punishment you intend to inflict.",
      });
      p.newline();
      p.delay(2);
      print_lines({
          "But as you approach, he belches and you are overcome by the noxious",
          "combination of halitosis and body odor. You collapse to the ground and crack",
          "your head open on a large rock!",
      });
      // The award is paid before the death, so it is already counted when the death is reported.
      BONUSPTS(15, 22, "casualty of homelessness");
      return DEATH();
    case kWorkmen:
      // Only at the work site are threats against the workmen harmless; attacking them anywhere
      // else is fatal.
      if (idx(s.CURRM) == room::kWorkSite) {
        print_lines({"The workmen ignore your idle threats. They are on the clock now."});
        return Next::NextTurn;
      }
      print_lines({
          "You approach the workmen. They throw you down and pound you like a flank",
          "steak on the Cooking Channel. The workmen chuckle to themselves and return",
          "to their coffee.",
      });
      BONUSPTS(15, 23, "construction-related mishap");
      return DEATH();
    case kPlayer:
      print_lines({"No taking the easy way out. Be a sport and let something else kill you."});
      // There is no death here: the attempt earns its award and the turn simply ends.
      BONUSPTS(5, 4, "suicide attempt");
      return Next::NextTurn;
    default:
      break;
  }
  // The answer is read as typed, with nothing cleaned; KILLWITH cleans it and looks it up.
  p.print(">> With what weapon");
  p.print("? ");
  s.X = p.read_line();
  p.newline();
  return KILLWITH();
}

Next Game::KILLWITH() {
  // The target is kept aside because, after the lookup below, the weapon is read from the same
  // place the target was read from.
  s.TARGET = static_cast<int16_t>(idx(s.R));
  // The command's words are swapped for the answer so the cleaning and the lookup work on the
  // weapon words; they are put back right after the lookup.
  s.SAVEDA = s.A;
  s.A = s.X;
  CLEANINPUT();
  // An empty answer drops the command and costs no time.
  if (s.X.empty()) return Next::CommandPrompt;
  // Six letters, to match the vocabulary: CHAINSAW becomes CHAINS.
  s.V1 = s.X.substr(0, 6);
  s.M = 0;  // a failed lookup quotes the whole answer
  // Bare-hand words and the player's own name, each cut to six letters, all become ME. For
  // example, KILL RAT answered with FISTS becomes a punch.
  if (is_bare_hands(s.V1) || s.V1 == s.PLAYERNAME.substr(0, 6)) s.V1 = "ME";
  FINDOBJECT();
  s.A = s.SAVEDA;
  if (s.OBJFAIL != 0) return Next::NextTurn;

  const int target = s.TARGET;
  const int weapon = idx(s.R);
  // The only bare-handed attack that goes on is one against the rat: the rat is set as the object
  // and HITOBJECT plays its scene.
  if (target == kRat && weapon == kPlayer) {
    s.R = kRat;
    return HITOBJECT();
  }
  if (weapon == kPlayer) {
    print_lines({"You are useless, particularly as a weapon."});
    return Next::NextTurn;
  }
  // Every real weapon must be carried. This check comes before the per-weapon rules, so a gun that
  // is not carried never reaches the bullet checks.
  if (!obj_carried(weapon)) {
    print_lines({"You don't have that!"});
    return Next::NextTurn;
  }

  // V1 now holds the weapon's own noun, which RATDEFEATED reads.
  switch (weapon) {
    case kGun:
    case kBullets: {
      // The pest test comes before the ammunition checks, so even an unloaded gun is brandished at
      // mice or flies.
      if (is_pest(target)) return BRANDISH();
      // Either half of the pair can be named as the weapon, but it only works with the other half
      // carried too.
      if (weapon == kGun && !obj_carried(kBullets)) {
        print_lines({"Sorry, Elmer. No bullets."});
        return Next::NextTurn;
      }
      if (weapon == kBullets && !obj_carried(kGun)) {
        print_lines({"You have no gun, which significantly reduces the bullets' effectiveness."});
        return Next::NextTurn;
      }
      // Only the rat can be shot; any other target falls through to the closing line.
      if (target == kRat) return RATDEFEATED();
      break;
    }
    case kKnife:
    case kChainsaw:
    case kRock:
      if (is_pest(target)) return BRANDISH();
      if (target == kRat) return RATDEFEATED();
      break;
    case kCheese:
      // Cheese feeds the mice instead of hurting them: the object is switched to the cheese so
      // FEEDMICE acts on it.
      if (target == kMice) {
        s.R = kCheese;
        return FEEDMICE();
      }
      if (target == kRat) return RATDEFEATED();
      break;
    case kWhiskey:
    case kDonuts:
      // Whiskey or donuts used on the rat are handled as a gift.
      if (target == kRat) return GIVEOBJECT();
      break;
    case kRaid:
      if (target == kFlies) {
        s.R = kRaid;
        return SPRAYOBJECT();
      }
      if (target == kRat) {
        print_lines({
            "You quickly scan the label on the can to see if Raid is effective on rats.",
            "Unfortunately, it is not.",
        });
        return Next::NextTurn;
      }
      break;
    case kJar:
      if (target == kRat) return RATDEFEATED();
      break;
    default:
      break;
  }
  // Every pairing not handled above ends here, and the turn still passes.
  print_lines({"Violence accomplishes nothing. At least not the way you're doing it."});
  return Next::NextTurn;
}

Next Game::SHOOT() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  if (!obj_carried(kGun)) {
    print_lines({"You have nothing to shoot with."});
    return Next::NextTurn;
  }
  if (!obj_carried(kBullets)) {
    print_lines({"Sorry, Elmer. No bullets."});
    return Next::NextTurn;
  }
  const int target = idx(s.R);
  // SHOOT GUN and SHOOT BULLETS are treated as using the object.
  if (target == kGun || target == kBullets) return USEOBJECT();
  if (is_person(target)) return KILLOBJECT();
  // Any other target goes through KILLWITH with the weapon word gun, exactly as if the player had
  // typed it in answer to the weapon question.
  s.X = "gun";
  return KILLWITH();
}

Next Game::STAB() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  if (!obj_carried(kKnife)) {
    print_lines({"Easy there, Stabby. Maybe get a knife first."});
    return Next::NextTurn;
  }
  if (is_person(idx(s.R))) return KILLOBJECT();
  // As in SHOOT: the knife is handed to KILLWITH as the answer, so the weapon question is skipped.
  s.X = "knife";
  return KILLWITH();
}

Next Game::HIT() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return HITOBJECT();
}

Next Game::HITOBJECT() {
  switch (idx(s.R)) {
    case kRat:
      print_lines({
          "The rat is momentarily stunned by your vicious attack. But then he remembers",
          "that he is a giant rat with razor-sharp claws and teeth, and you are a wimpy",
          "little computer game-playing goof.",
      });
      p.delay(3);
      // Hitting the rat is survived and rewarded with an award, unlike the blows against people,
      // which go to KILLOBJECT.
      BONUSPTS(10, 17, "pugilist");
      return Next::NextTurn;
    case kHobo:
    case kWorkmen:
      return KILLOBJECT();
    // Hitting the stalactite, the handle or the rock counts as pulling it; hitting the rope counts
    // as moving it.
    case kStalactite:
    case kHandle:
    case kRock:
      return PULLOBJECT();
    case kRope:
      return MOVEOBJECT();
    case kPlayer:
      print_lines({
          "We are not here to indulge your masochistic fantasies. There are special",
          "websites for that.",
      });
      return Next::NextTurn;
    default:
      print_lines({"You seem to have anger issues. Perhaps you should seek help for that."});
      return Next::NextTurn;
  }
}

Next Game::GRAB() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  // Fixtures that can be pulled are pulled; anything else becomes an ordinary GET.
  switch (idx(s.R)) {
    case kStalactite:
    case kHandle:
    case kRope:
      return PULLOBJECT();
    default:
      return GET();
  }
}

Next Game::TAKE() {
  // TAKE CRAP with no crap about, and TAKE PEE, are the joke words.
  if ((s.V1 == "CRAP" && !obj_here(kCrap) && !obj_carried(kCrap)) || s.V1 == "PEE") {
    s.V = s.V1;
    return UNKNOWNVERB();
  }
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  // The joke and its award come only when the crap is not yet carried, the flies are gone and
  // FLAG[20] is not -1; in every case GET does the taking.
  if (idx(s.R) == kCrap && !obj_carried(kCrap) && idx(s.OBJLOC[kFlies]) == idx(kNowhere) &&
      idx(s.FLAG[20]) != -1) {
    print_lines({
        "I bet you've been waiting your whole life to use that as a valid command in",
        "a text adventure.",
    });
    BONUSPTS(5, 20, "potty humor");
    p.newline();
  }
  return GET();
}

}  // namespace grimewell::game
