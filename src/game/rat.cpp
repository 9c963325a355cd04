// The rat, the pests and the turn head: the clock of the game and the
// menace it drives.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

using obj::kHobo;
using obj::kMice;
using obj::kRat;
using obj::kWorkmen;
// A fresh countdown is kRatCountdownBase plus 1..kRatCountdownSpread turns
// (26..55); a dodged rat comes back sooner.
constexpr int kRatCountdownBase = 25;
constexpr int kRatCountdownSpread = 30;
// Set by dodge_rat: next_turn subtracts one per call and the rat arrives when the count reaches
// zero, so it returns on the fifth call after the dodge.
constexpr int kRatCountdownAfterDodge = 5;
// warn_of_rat draws a number from 1 to kRatWarnings; 4, and any value outside 1..3, gets the
// default message.
constexpr int kRatWarnings = 4;  // the noises that announce the rat
// Between the rat sliding off and its last squeal, when driven off with the jar.
constexpr double kSlideToSquealPause_s = 0.5;

// How each object that drives the rat off does it, and what it earns.
struct Victory {
  // Must equal state_.command.noun exactly; drive_rat_off uses the first entry that matches and
  // ignores the rest.
  std::string_view noun;
  // Up to four lines; unused slots are empty and are skipped when printed.
  std::array<std::string_view, 4> text;
  Award award;
};

// GUN and BULLET share their text and award. A noun with no entry here still resets the rat and
// plays the fanfare, but prints no text and earns no award.
constexpr std::array<Victory, 7> kVictories{{
    {"GUN",
     {"The gunshots caused the rat to have a post-traumatic flashback to his",
      "upbringing in Detroit. He has raced off in search of his therapist."},
     award::kRatDrivenOffByGun},
    {"BULLET",
     {"The gunshots caused the rat to have a post-traumatic flashback to his",
      "upbringing in Detroit. He has raced off in search of his therapist."},
     award::kRatDrivenOffByGun},
    {"CHAINS",
     {"You have converted the rat into ratatouille. Big mess. Watch your step."},
     award::kRatDrivenOffByChainsaw},
    {"KNIFE",
     {"The Ginsu is so sharp, it can cut through a tin can and still slice a tomato",
      "like this! Not to mention a giant rat!"},
     award::kRatDrivenOffByKnife},
    {"ROCK",
     {"You bashed the rat upside the head with the rock, causing severe brain damage.",
      "He has staggered off in search of a red ball cap."},
     award::kRatDrivenOffByRock},
    {"CHEESE",
     {"The rat has taken a sniff of the cheese and scampered away. Feeling confused",
      "and somewhat insulted, you return the cheese to your inventory."},
     award::kRatDrivenOffByCheese},
    {"JAR",
     {"You open the jar of lubricant and smear it on the rat's fur. The rat loses",
      "his footing and goes sliding uncontrollably along the ground, up out of",
      "the cave, and into the busy street where he is run over by a semi-trailer.",
      "Smart thinking."},
     award::kRatDrivenOffByJar},
}};

}  // namespace

// Runs once per turn and subtracts one from the countdown. At exactly zero the rat arrives in the
// player's room, with a warning, the rat background, and reactions from any workmen, hobo or mice
// present. Below zero it kills the player. Above zero nothing else happens.
Next Game::next_turn() {
  state_.rat_countdown = state_.rat_countdown - 1;
  if (state_.rat_countdown == 0) {
    warn_of_rat();
    state_.object_location[kRat] = state_.current_room;
    state_.background_color = bonus::kRatBackground;
    show_location();
    platform_.newline();
    sound::play_rat_arrival(platform_, state_.sound_on);
    // Only dodge_rat sets rat_panting and reset_rat clears it, so this line marks a rat returning
    // after a dodge.
    if (state_.rat_panting) {
      print_lines({"The giant rat is panting heavily from running to catch up with you. That",
                   "seems to have made him angrier than usual."});
    } else {
      print_lines({"You find yourself face to face with " + state_.object_description[kRat] + "!"});
    }
    if (in_break_room_with_workmen()) {
      platform_.newline();
      print_lines({"The workmen seem unconcerned. 'Take it outside, you two,' says the foreman."});
    }
    if (is_here(kHobo)) {
      platform_.newline();
      print_lines({"The rat and the hobo glance at each other and nod, almost imperceptibly. They",
                   "are clearly well-acquainted."});
    }
    if (is_here(kMice)) {
      platform_.newline();
      print_lines({"The mice start chattering angrily at the appearance of the rat. There seems to",
                   "be some bad blood here. Despite the rat's size, the mice think he's an idiot",
                   "and they could easily take him down if they cooperate. The result: an uneasy",
                   "stalemate. The rat, for his part, ignores them and is focused only on you."});
    }
    // The player gets one command to dodge the rat or drive it off before the countdown goes
    // negative.
    return Next::CommandPrompt;
  }
  // For example, a count of 0 after the arrival becomes -1 on the next call and ends here, unless
  // dodge_rat or reset_rat has set it again.
  if (state_.rat_countdown < 0) {
    // Only the count decides: the rat attacks wherever the player now is.
    platform_.newline();
    print_lines({"The rat rears up on its hind legs and attacks!"});
    platform_.delay(1);
    platform_.newline();
    print_lines({"You battle back with all your might!"});
    platform_.delay(1);
    // Only this message depends on carrying something; nothing here moves the carried objects.
    if (state_.carried_count > 0) {
      platform_.newline();
      print_lines({"In the frenzy, your possessions are scattered all over the ground!"});
      platform_.delay(1);
    }
    platform_.newline();
    print_lines({"Despite your desperate struggle, the rat overpowers you and tears you to bits!"});
    award_bonus(award::kKilledByRat);
    return die();
  }
  return Next::CommandPrompt;
}

void Game::warn_of_rat() {
  // For a unit value u in [0,1), floor(u*4+1) gives 1..4; for example, u=0.6 gives 3.4, which
  // floors to 3.
  const int choice = idx(std::floor(platform_.random_unit() * kRatWarnings + 1));
  platform_.newline();
  sound::play_rat_warning(platform_, state_.sound_on);
  platform_.delay(1);
  switch (choice) {
    case 1:
      print_lines({"What was that noise?"});
      break;
    case 2:
      print_lines({"Did you hear something strange?"});
      break;
    case 3:
      print_lines({"Uh-oh. That's a peculiar noise."});
      break;
    default:
      print_lines({"Oh, dear. That doesn't sound good."});
      break;
  }
  platform_.delay(3);
}

// Takes the rat out of play with a fresh countdown, a normal background and no panting. It is
// called by new_game and by drive_rat_off.
void Game::reset_rat() {
  // For example, u=0.5 gives floor(0.5*30+1)=16, so the countdown is 41.
  state_.rat_countdown =
      kRatCountdownBase + idx(std::floor(platform_.random_unit() * kRatCountdownSpread + 1));
  state_.object_location[kRat] = kNowhere;
  state_.background_color = bonus::kNormalBackground;
  state_.rat_panting = false;
}

void Game::dodge_rat() {
  // Does nothing unless the rat is in the player's room, so leaving a room earns the dodge award
  // only while the rat is there.
  if (!is_here(kRat)) return;
  award_bonus(award::kRatDodged);
  platform_.delay(1);
  // Out of play before the caller moves the player, so the rat stays behind
  // and comes back panting five turn heads later.
  state_.object_location[kRat] = kNowhere;
  state_.rat_countdown = kRatCountdownAfterDodge;
  state_.background_color = bonus::kNormalBackground;
  state_.rat_panting = true;
}

// Resets the rat before the room is redrawn, so the redrawn room no longer shows it. It then
// prints the first kVictories entry that matches the noun and awards its bonus, and the fanfare
// plays in every case.
Next Game::drive_rat_off() {
  reset_rat();
  show_location();
  platform_.newline();
  for (const Victory& victory : kVictories) {
    if (state_.command.noun != victory.noun) continue;
    for (std::string_view text : victory.text) {
      if (!text.empty()) print_lines({text});
    }
    // Only the jar plays the extra sounds, and only with sound on, so a silent game also skips
    // their pauses.
    if (victory.noun == "JAR" && state_.sound_on) {
      sound::play_run_away(platform_, state_.sound_on);
      platform_.delay(kSlideToSquealPause_s);
      sound::play_rat_warning(platform_, state_.sound_on);
      platform_.delay(1);
    }
    award_bonus(victory.award);
    break;
  }
  sound::play_fanfare(platform_, state_.sound_on);
  state_.command.pronoun_noun.clear();
  return Next::NextTurn;
}

Next Game::pests_attack() {
  platform_.delay(1);
  platform_.newline();
  print_lines({"They attack! Hundreds of them! They overwhelm you and devour you alive!"});
  return die();
}

Next Game::brandish_weapon() {
  // Any pests other than mice present here are called flies.
  const std::string pests = is_here(kMice) ? "mice" : "flies";
  print_lines({"You brandish your weapon menacingly, despite its complete lack of",
               "appropriateness for this task. The " + pests + " pay you no heed."});
  return Next::NextTurn;
}

}  // namespace grimewell::game
