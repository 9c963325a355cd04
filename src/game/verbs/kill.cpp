// KILL and its weapon question: KILLOBJECT (the victim is known) and
// KILLWITH (the weapon against the target).

#include <string>

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

bool is_pest(int obj) { return obj == kMice || obj == kFlies; }

// Words for bare hands as a weapon; the player's own first name counts too.
bool is_bare_hands(const std::string& word) {
  for (const char* hand : {"HAND", "HANDS", "FIST", "FISTS", "FOOT", "FEET"}) {
    if (word == hand) return true;
  }
  return false;
}

}  // namespace

Next Game::KILL() {
  if (!FINDOBJECT()) return Next::NextTurn;
  return KILLOBJECT();
}

Next Game::KILLOBJECT() {
  switch (idx(s.cmd.R)) {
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
      BONUSPTS(15, 22, "casualty of homelessness");
      return DEATH();
    case kWorkmen:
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
      BONUSPTS(5, 4, "suicide attempt");
      return Next::NextTurn;
    default:
      break;
  }
  p.print(">> With what weapon");
  p.print("? ");
  const std::string answer = p.read_line();
  p.newline();
  return KILLWITH(idx(s.cmd.R), answer);
}

Next Game::KILLWITH(int TARGET, const std::string& weapon_words) {
  s.cmd.X = weapon_words;
  CLEANINPUT();
  // An empty answer drops the command and costs no time.
  if (s.cmd.X.empty()) return Next::CommandPrompt;
  s.cmd.V1 = s.cmd.X.substr(0, 6);
  if (is_bare_hands(s.cmd.V1) || s.cmd.V1 == s.PLAYERNAME.substr(0, 6)) s.cmd.V1 = "ME";
  if (!FINDOBJECT(weapon_words)) return Next::NextTurn;

  const int weapon = idx(s.cmd.R);
  if (TARGET == kRat && weapon == kPlayer) {
    s.cmd.R = kRat;
    return HITOBJECT();
  }
  if (weapon == kPlayer) {
    print_lines({"You are useless, particularly as a weapon."});
    return Next::NextTurn;
  }
  if (!obj_carried(weapon)) {
    print_lines({"You don't have that!"});
    return Next::NextTurn;
  }

  // V1 now holds the weapon's own noun, which RATDEFEATED reads.
  switch (weapon) {
    case kGun:
    case kBullets: {
      if (is_pest(TARGET)) return BRANDISH();
      if (weapon == kGun && !obj_carried(kBullets)) {
        print_lines({"Sorry, Elmer. No bullets."});
        return Next::NextTurn;
      }
      if (weapon == kBullets && !obj_carried(kGun)) {
        print_lines({"You have no gun, which significantly reduces the bullets' effectiveness."});
        return Next::NextTurn;
      }
      if (TARGET == kRat) return RATDEFEATED();
      break;
    }
    case kKnife:
    case kChainsaw:
    case kRock:
      if (is_pest(TARGET)) return BRANDISH();
      if (TARGET == kRat) return RATDEFEATED();
      break;
    case kCheese:
      if (TARGET == kMice) {
        s.cmd.R = kCheese;
        return FEEDMICE();
      }
      if (TARGET == kRat) return RATDEFEATED();
      break;
    case kWhiskey:
    case kDonuts:
      if (TARGET == kRat) return GIVEOBJECT();
      break;
    case kRaid:
      if (TARGET == kFlies) {
        s.cmd.R = kRaid;
        return SPRAYOBJECT();
      }
      if (TARGET == kRat) {
        print_lines({
            "You quickly scan the label on the can to see if Raid is effective on rats.",
            "Unfortunately, it is not.",
        });
        return Next::NextTurn;
      }
      break;
    case kJar:
      if (TARGET == kRat) return RATDEFEATED();
      break;
    default:
      break;
  }
  print_lines({"Violence accomplishes nothing. At least not the way you're doing it."});
  return Next::NextTurn;
}

}  // namespace grimewell::game
