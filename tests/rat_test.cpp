// The rat's countdown, arrival and attack, the ways of driving it off or
// dodging it, and the pests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/objects.h"
#include "game_harness.h"
#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::kRatAttacks;
using testing::PuzzleGame;

// These openings are matched as substrings because the rest of each message varies with the rat's
// description or the situation.
constexpr const char* kFaceToFace = "You find yourself face to face with ";
constexpr const char* kPanting =
    "The giant rat is panting heavily from running to catch up with you. That";
constexpr const char* kFrenzy =
    "In the frenzy, your possessions are scattered all over the ground!";

// A command that only takes time: the gun is not here, so GET refuses.
void pass_turn(PuzzleGame& g) { g.command("get gun"); }

// The countdown goes 3, 2, 1 over two turns, and the third turn head takes it to 0, which is when
// the rat arrives.
TEST(RatArrival, ComesAtTheTurnHeadThatReachesZero) {
  PuzzleGame g(room::kScoringRoom);
  // Without the gun in the room, "get gun" is refused but still takes a turn.
  g.remove({obj::kGun});
  g.s.rat_countdown = 3;
  pass_turn(g);
  pass_turn(g);
  EXPECT_EQ(g.s.rat_countdown, 1);
  EXPECT_FALSE(g.shown(kFaceToFace));
  EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);

  pass_turn(g);
  EXPECT_EQ(g.s.rat_countdown, 0);
  EXPECT_EQ(g.s.object_location[obj::kRat], g.s.current_room);
  // The arrival sets background colour 4, both in the state and in the drawn cell at (1,1); every
  // departure tested below puts it back to 1.
  EXPECT_EQ(g.s.background_color, 4);
  EXPECT_TRUE(g.shown(std::string(kFaceToFace) + g.s.object_description[obj::kRat] + "!"));
  // One of the four warnings came first, then the red location.
  const std::vector<std::string> warnings = {
      "What was that noise?", "Did you hear something strange?", "Uh-oh. That's a peculiar noise.",
      "Oh, dear. That doesn't sound good."};
  // Exactly one of the four warnings appears, so the game picks one per arrival.
  int shown = 0;
  for (const std::string& w : warnings) shown += g.shown(w) ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(g.platform.cell(1, 1).bg, 4);
  // The panting text belongs only to the return of a dodged rat, as RatDodged shows.
  EXPECT_FALSE(g.shown(kPanting));
}

TEST(RatArrival, CommandsThatTakeNoTimeLeaveTheRatWaiting) {
  PuzzleGame g(room::kScoringRoom);
  g.remove({obj::kGun});
  g.rat_arrives();
  g.command("score");
  g.command("inventory");
  // SCORE and INVENTORY take no time, so the countdown stays at 0 and the attack waits for the
  // first command that does.
  EXPECT_EQ(g.s.rat_countdown, 0);
  EXPECT_FALSE(g.shown(kRatAttacks));
  pass_turn(g);
  EXPECT_TRUE(g.shown(kRatAttacks));
}

TEST(RatArrival, WitnessesInTheRoomReact) {
  constexpr const char* kForeman =
      "The workmen seem unconcerned. 'Take it outside, you two,' says the foreman.";
  constexpr const char* kHobo = "are clearly well-acquainted.";
  constexpr const char* kMice =
      "stalemate. The rat, for his part, ignores them and is focused only on you.";
  struct Case {
    int room;
    std::vector<int> present;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {room::kBreakRoom, {obj::kWorkmen}, {kForeman}, {kHobo, kMice}},
      {room::kWorkSite, {obj::kWorkmen}, {}, {kForeman}},  // only the break room's crew speaks
      {room::kMiceRoom, {obj::kHobo, obj::kMice}, {kHobo, kMice}, {kForeman}},
  };
  for (const Case& c : cases) {
    PuzzleGame g(c.room);
    // Every possible witness is removed first, so each case shows only the ones it puts back.
    g.remove({obj::kGun, obj::kWorkmen, obj::kHobo, obj::kMice});
    for (int object : c.present) g.put_here({object});
    // A countdown of 1 makes the rat arrive at the next turn head.
    g.s.rat_countdown = 1;
    pass_turn(g);
    ASSERT_TRUE(g.shown(kFaceToFace)) << c.room;
    for (const std::string& text : c.expected) EXPECT_TRUE(g.shown(text)) << c.room << text;
    for (const std::string& text : c.absent) EXPECT_FALSE(g.shown(text)) << c.room << text;
  }
}

TEST(RatAttack, KillsThePlayerScatteringWhatIsCarried) {
  for (bool carrying : {false, true}) {
    PuzzleGame g(room::kScoringRoom);
    g.remove({obj::kGun});
    if (carrying) g.carry({obj::kKnife});
    g.rat_arrives();
    // The trailing space answers the key wait after the death.
    g.type("get gun\n ");  // then the key wait after the death
    EXPECT_TRUE(g.shown(kRatAttacks));
    EXPECT_TRUE(g.shown("You battle back with all your might!"));
    EXPECT_EQ(g.shown(kFrenzy), carrying);
    EXPECT_TRUE(
        g.shown("Despite your desperate struggle, the rat overpowers you and tears you to bits!"));
    EXPECT_TRUE(g.shown("rat bastard"));
    EXPECT_EQ(g.s.death_count, 1);
    EXPECT_EQ(g.s.bonus_total, 15 - 5);
    EXPECT_TRUE(g.s.flags[award::kKilledByRat.number]);
    EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
    EXPECT_EQ(g.s.background_color, 1);
    if (carrying) {
      EXPECT_EQ(g.s.object_location[obj::kKnife], room::kScoringRoom);
    }
    EXPECT_TRUE(g.shown("Would you like to respawn?"));
    // The paragraphs come one second apart: two pauses, or three when there
    // are possessions to scatter.
    const std::string text = g.output();
    // Only the pauses before the final paragraph are counted; the loop ends at npos, which is
    // never less than end.
    const std::size_t end = text.find("the rat overpowers you");
    int pauses = 0;
    for (std::size_t at = text.find("@@ delay 1\n"); at < end;
         at = text.find("@@ delay 1\n", at + 1)) {
      ++pauses;
    }
    EXPECT_EQ(pauses, carrying ? 3 : 2);
  }
}

// The rat follows the player, so walking away only changes where it attacks.
TEST(RatAttack, WalkingAwayDoesNotEscapeIt) {
  PuzzleGame g(room::kScoringRoom);
  g.rat_arrives();
  // Moving north does not escape: the rat attacks after the new room's description, and the
  // transcript order shows where it happened.
  g.type("n\n ");
  EXPECT_TRUE(g.shown_after("MARY, you are in a rocky central corridor.", kRatAttacks))
      << g.output();
  EXPECT_EQ(g.s.death_count, 1);
  EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
}

TEST(RatAttack, AnEditedCountdownThatSkipsZeroAttacksAtOnce) {
  PuzzleGame g(room::kScoringRoom);
  g.remove({obj::kGun});
  // A countdown of 0.5 drops to -0.5 at the next turn head and never equals 0, so no arrival is
  // shown, yet the attack still comes.
  g.s.rat_countdown = 0.5F;
  g.type("get gun\n ");
  EXPECT_FALSE(g.shown(kFaceToFace));
  EXPECT_TRUE(g.shown(kRatAttacks));
}

TEST(RatDefeated, EachObjectDrivesTheRatOffWithItsOwnTextAndAward) {
  struct Case {
    std::string noun;
    std::string text;
    float points;
    int award;
  };
  const Case cases[] = {
      {"GUN", "upbringing in Detroit. He has raced off in search of his therapist.", 5, 24},
      {"BULLET", "upbringing in Detroit. He has raced off in search of his therapist.", 5, 24},
      {"CHAINS", "You have converted the rat into ratatouille. Big mess. Watch your step.", 5, 25},
      {"KNIFE", "like this! Not to mention a giant rat!", 5, 26},
      {"ROCK", "He has staggered off in search of a red ball cap.", 10, 27},
      {"CHEESE", "and somewhat insulted, you return the cheese to your inventory.", 10, 28},
      {"JAR", "Smart thinking.", 25, 29},
  };
  for (const Case& c : cases) {
    PuzzleGame g(room::kScoringRoom);
    g.rat_arrives();
    // The pronoun is set so that the test can check that a victory clears it.
    g.s.command.pronoun_noun = "RAT";
    g.s.command.noun = c.noun;
    EXPECT_EQ(g.game.drive_rat_off(), Next::NextTurn);
    EXPECT_TRUE(g.shown(c.text)) << c.noun;
    EXPECT_EQ(g.s.bonus_total, c.points) << c.noun;
    EXPECT_TRUE(g.s.flags[c.award]) << c.noun;
    EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
    EXPECT_GE(g.s.rat_countdown, 26);
    EXPECT_LE(g.s.rat_countdown, 55);
    EXPECT_EQ(g.s.background_color, 1);
    EXPECT_FALSE(g.s.rat_panting);
    EXPECT_EQ(g.s.command.pronoun_noun, "");
    EXPECT_EQ(g.platform.cell(1, 1).bg, 1);

    // A second victory with the same object: the text and the fanfare, no bonus.
    g.rat_arrives();
    g.platform.clear_screen();
    g.game.drive_rat_off();
    EXPECT_TRUE(g.shown(c.text));
    EXPECT_EQ(g.s.bonus_total, c.points) << c.noun;
  }
}

TEST(RatDefeated, TheJarsCuesAndWaitsOnlyWithSound) {
  // Time a victory takes, apart from its notice.
  const auto time_taken_s = [](bool sound_on, const char* noun, const std::string& reason) {
    PuzzleGame g(room::kScoringRoom);
    g.s.sound_on = sound_on;
    g.rat_arrives();
    g.s.command.noun = noun;
    const double before_s = g.platform.virtual_seconds();
    g.game.drive_rat_off();
    // The length of the third argument, at 0.02 s per character, is taken off the elapsed virtual
    // time before the two victories are compared.
    return g.platform.virtual_seconds() - before_s - 0.02 * static_cast<double>(reason.size());
  };
  const double cheese_s = time_taken_s(false, "CHEESE", "cheese it");
  // With sound off, the jar and the cheese take the same time; with sound on, the jar takes at
  // least 1.5 s more.
  EXPECT_NEAR(time_taken_s(false, "JAR", "lube job"), cheese_s, 1e-6);
  EXPECT_GE(time_taken_s(true, "JAR", "lube job"), time_taken_s(true, "CHEESE", "cheese it") + 1.5);
}

TEST(RatDodged, LeavesTheRatBehindAndItComesBackPanting) {
  PuzzleGame g(room::kScoringRoom);
  g.remove({obj::kGun});
  g.rat_arrives();
  g.game.dodge_rat();
  EXPECT_TRUE(g.s.flags[award::kRatDodged.number]);
  EXPECT_EQ(g.s.bonus_total, 20);
  // A countdown of 5 reaches 1 after the next four turns, and the fifth brings the rat back
  // panting instead of showing a fresh arrival.
  EXPECT_EQ(g.s.rat_countdown, 5);
  EXPECT_TRUE(g.s.rat_panting);
  EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
  EXPECT_EQ(g.s.background_color, 1);

  for (int turn = 0; turn < 4; ++turn) pass_turn(g);
  EXPECT_FALSE(g.shown(kPanting));
  pass_turn(g);
  EXPECT_TRUE(g.shown(kPanting));
  EXPECT_TRUE(g.shown("seems to have made him angrier than usual."));
  EXPECT_FALSE(g.shown(kFaceToFace));
}

TEST(RatDodged, DoesNothingWhileTheRatIsAway) {
  PuzzleGame g(room::kScoringRoom);
  // While the rat is away, dodging changes no state at all, not even a countdown that is running.
  g.s.rat_countdown = 12;
  g.game.dodge_rat();
  EXPECT_EQ(g.s.rat_countdown, 12);
  EXPECT_EQ(g.s.bonus_total, 0);
  EXPECT_FALSE(g.s.rat_panting);
  EXPECT_FALSE(g.s.flags[award::kRatDodged.number]);
}

TEST(RatCountdown, ListenBringsTheRatAtTheEndOfTheSameTurn) {
  PuzzleGame g(room::kScoringRoom);
  g.s.rat_countdown = 10;
  // LISTEN takes the countdown from 10 straight to 0 within the same turn, so the rat arrives
  // without the doom line.
  g.command("listen");
  EXPECT_FALSE(g.shown("Hmmm. Sounds like impending doom."));
  EXPECT_TRUE(g.shown(kFaceToFace));
  EXPECT_EQ(g.s.rat_countdown, 0);
}

TEST(RatReset, DrawsACountdownOf26To55) {
  PuzzleGame g(room::kScoringRoom);
  for (int i = 0; i < 200; ++i) {
    g.rat_arrives();
    // Panting is set before each reset so that the test can check the reset clears it.
    g.s.rat_panting = true;
    g.game.reset_rat();
    ASSERT_GE(g.s.rat_countdown, 26);
    ASSERT_LE(g.s.rat_countdown, 55);
    // Each drawn countdown is a whole number.
    ASSERT_EQ(g.s.rat_countdown, std::floor(g.s.rat_countdown));
    ASSERT_EQ(g.s.object_location[obj::kRat], kNowhere);
    ASSERT_FALSE(g.s.rat_panting);
    ASSERT_EQ(g.s.background_color, 1);
  }
}

TEST(RatReset, TheExtremeDrawsGive26And55) {
  // The lowest draw gives 26 and the highest draw below 1 gives 55, pinning both ends of the range
  // through a bare GameHarness.
  const std::pair<float, float> cases[] = {{0.0F, 26}, {std::nextafter(1.0F, 0.0F), 55}};
  for (const auto& [draw, countdown] : cases) {
    testing::GameHarness h;
    h.platform.random_script = {draw};
    h.game.reset_rat();
    EXPECT_EQ(h.s.rat_countdown, countdown) << draw;
  }
}

TEST(Pests, BrandishingAWeaponImpressesNobody) {
  struct Case {
    int pest;
    std::string line;
  };
  for (const Case& c :
       {Case{obj::kMice, "appropriateness for this task. The mice pay you no heed."},
        Case{obj::kFlies, "appropriateness for this task. The flies pay you no heed."}}) {
    PuzzleGame g(room::kMiceRoom);
    // Both pests are removed first, so exactly one of them is present in each case.
    g.remove({obj::kMice, obj::kFlies});
    g.put_here({c.pest});
    EXPECT_EQ(g.game.brandish_weapon(), Next::NextTurn);
    EXPECT_TRUE(g.shown("You brandish your weapon menacingly, despite its complete lack of"));
    EXPECT_TRUE(g.shown(c.line));
  }
}

TEST(Pests, TheAttackDevoursThePlayer) {
  PuzzleGame g(room::kMiceRoom);
  // The keys answer the screens after the death; ProgramExit is caught so the checks run however
  // those screens end.
  g.platform.add_keys(" y");
  try {
    g.game.pests_attack();
  } catch (const platform::ProgramExit&) {
  }
  EXPECT_TRUE(g.shown("They attack! Hundreds of them! They overwhelm you and devour you alive!"));
  EXPECT_EQ(g.s.death_count, 1);
  // Being devoured costs 5 points from a bonus that started at 0.
  EXPECT_EQ(g.s.bonus_total, -5);
}

}  // namespace
}  // namespace grimewell::game
