// KILL and its weapon question: kill_object (the victim is known) and
// kill_with (the weapon against the target).

#include <string>

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// Weapons used against the mice or the flies are only brandished.
bool is_pest(int object) { return object == kMice || object == kFlies; }

// Words for bare hands as a weapon; the player's own first name counts too.
bool is_bare_hands(const std::string& word) {
  for (const char* hand : {"HAND", "HANDS", "FIST", "FISTS", "FOOT", "FEET"}) {
    if (word == hand) return true;
  }
  return false;
}

}  // namespace

Next Game::kill() {
  if (!find_object()) return Next::NextTurn;
  return kill_object(state_.command.object);
}

// The hobo, the workmen and the player are settled without asking for a weapon; every other target
// goes on to the weapon question.
Next Game::kill_object(int object) {
  switch (object) {
    case kHobo:
      print_lines({
          "The hobo looks up at you with immeasurable sadness in his eyes, prepared to",
          "submit to whatever punishment you intend to inflict.",
      });
      platform_.newline();
      platform_.delay(2);
      print_lines({
          "But as you approach, he belches and you are overcome by the noxious",
          "combination of halitosis and body odor. You collapse to the ground and crack",
          "your head open on a large rock!",
      });
      award_bonus(award::kKilledByHobo);
      return die();
    case kWorkmen:
      // The workmen only shrug off the threat at the work site; anywhere else, attacking them is
      // fatal.
      if (state_.current_room == room::kWorkSite) {
        print_lines({"The workmen ignore your idle threats. They are on the clock now."});
        return Next::NextTurn;
      }
      print_lines({
          "You approach the workmen. They throw you down and pound you like a flank",
          "steak on the Cooking Channel. The workmen chuckle to themselves and return",
          "to their coffee.",
      });
      award_bonus(award::kKilledByWorkmen);
      return die();
    case kPlayer:
      print_lines({"No taking the easy way out. Be a sport and let something else kill you."});
      award_bonus(award::kPlayerAttacksSelf);
      return Next::NextTurn;
    default:
      break;
  }
  platform_.print(">> With what weapon");
  platform_.print("? ");
  const std::string answer = platform_.read_line();
  platform_.newline();
  return kill_with(object, answer);
}

// The weapon answer replaces the command line and is cleaned, and its first kWordLetters
// characters become the noun. Checks then run in order: the player as weapon, whether the weapon
// is carried, and finally the per-weapon rules.
Next Game::kill_with(int target, const std::string& weapon_words) {
  state_.command.line = weapon_words;
  clean_line();
  // An empty answer drops the command and costs no time.
  if (state_.command.line.empty()) return Next::CommandPrompt;
  state_.command.noun = state_.command.line.substr(0, kWordLetters);
  // Bare-hand words, or the player's own name cut to the same length, are rewritten to ME before
  // the lookup; for example, an answer of FEET is looked up as ME.
  if (is_bare_hands(state_.command.noun) ||
      state_.command.noun == state_.player_name.substr(0, kWordLetters))
    state_.command.noun = "ME";
  if (!find_object(weapon_words)) return Next::NextTurn;

  const int weapon = state_.command.object;
  // Bare hands against the rat give the same blow as HIT, including its bonus.
  if (target == kRat && weapon == kPlayer) {
    return hit_object(kRat);
  }
  if (weapon == kPlayer) {
    print_lines({"You are useless, particularly as a weapon."});
    return Next::NextTurn;
  }
  // Any weapon other than the player must be in hand before its rules apply.
  if (!is_carried(weapon)) {
    print_lines({"You don't have that!"});
    return Next::NextTurn;
  }

  // The noun is now the weapon's own, which drive_rat_off reads.
  switch (weapon) {
    case kGun:
    case kBullets: {
      // Pests are handled before the ammunition checks, so brandishing at them needs only one of
      // the gun or the bullets.
      if (is_pest(target)) return brandish_weapon();
      // Shooting needs both the gun and the bullets in hand. With both carried, only the rat is
      // driven off; any other target falls through to the closing reply.
      if (weapon == kGun && !is_carried(kBullets)) {
        print_lines({"Sorry, Elmer. No bullets."});
        return Next::NextTurn;
      }
      if (weapon == kBullets && !is_carried(kGun)) {
        print_lines({"You have no gun, which significantly reduces the bullets' effectiveness."});
        return Next::NextTurn;
      }
      if (target == kRat) return drive_rat_off();
      break;
    }
    case kKnife:
    case kChainsaw:
    case kRock:
      if (is_pest(target)) return brandish_weapon();
      if (target == kRat) return drive_rat_off();
      break;
    case kCheese:
      // Using the cheese on the mice takes the same path as dropping the cheese.
      if (target == kMice) {
        return after_drop(kCheese);
      }
      if (target == kRat) return drive_rat_off();
      break;
    case kWhiskey:
    case kDonuts:
      // The whiskey or the donuts aimed at the rat are handled as a gift.
      if (target == kRat) return give_object(weapon);
      break;
    case kRaid:
      if (target == kFlies) {
        return spray_object(kRaid);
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
      if (target == kRat) return drive_rat_off();
      break;
    default:
      break;
  }
  // Reached by every weapon and target pairing that has no rule above.
  print_lines({"Violence accomplishes nothing. At least not the way you're doing it."});
  return Next::NextTurn;
}

}  // namespace grimewell::game
