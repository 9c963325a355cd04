// The violent verbs through the turn loop: KILL's weapon question and its
// weapon-by-target table, SHOOT, STAB, HIT, GRAB and TAKE, and the bodies
// they hand over to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::PuzzleGame;
using namespace obj;  // NOLINT: the object numbers read as names here

// Keys typed in a prepared situation; what must show, and the state after.
struct FightCase {
  const char* name;
  int room;
  std::function<void(PuzzleGame&)> setup;
  const char* keys;  // lines end in \n; a lone " " answers a key wait
  const char* expected;
  std::function<void(const PuzzleGame&)> check;
};

void PrintTo(const FightCase& c, std::ostream* os) { *os << c.name; }

class Fight : public ::testing::TestWithParam<FightCase> {};

TEST_P(Fight, Outcome) {
  const FightCase& c = GetParam();
  PuzzleGame g(c.room);
  if (c.setup) c.setup(g);
  g.type(c.keys);
  EXPECT_TRUE(g.shown(c.expected)) << g.output();
  if (c.check) c.check(g);
}

const auto rat_here = [](PuzzleGame& g) { g.rat_arrives(); };
const auto carrying = [](std::initializer_list<int> objects) {
  std::vector<int> list(objects);
  return [list](PuzzleGame& g) {
    for (int object : list) g.carry({object});
  };
};
const auto rat_and = [](std::initializer_list<int> objects) {
  std::vector<int> list(objects);
  return [list](PuzzleGame& g) {
    g.rat_arrives();
    for (int object : list) g.carry({object});
  };
};
const auto rat_driven_off = [](const PuzzleGame& g) {
  EXPECT_EQ(g.s.OBJLOC[kRat], kNowhere);
  EXPECT_GE(g.s.RAT, 25);
};
// The turn ended with the rat still here: its attack follows at the turn head.
const auto rat_attacks = [](const PuzzleGame& g) {
  EXPECT_TRUE(g.shown("The rat rears up on its hind legs and attacks!"));
};
const auto no_time = [](const PuzzleGame& g) { EXPECT_EQ(g.s.RAT, 0); };
const auto one_turn = [](const PuzzleGame& g) { EXPECT_EQ(g.turns_passed(), 1); };
constexpr const char* kViolence =
    "Violence accomplishes nothing. At least not the way you're doing it.";
constexpr const char* kBrandish = "appropriateness for this task. The mice pay you no heed.";

INSTANTIATE_TEST_SUITE_P(
    WeaponQuestion, Fight,
    ::testing::Values(
        FightCase{"EmptyAnswerTakesNoTime", 12, rat_here, "KILL RAT\n\n", ">> With what weapon?",
                  no_time},
        FightCase{"AnswerCleanedToNothingTakesNoTime", 12, rat_here, "KILL RAT\n12-3\n",
                  ">> With what weapon?", no_time},
        FightCase{"BareHandsOnRatIsAPunch", 12, rat_here, "KILL RAT\nhands\n",
                  "little computer game-playing goof.",
                  [](const PuzzleGame& g) {
                    EXPECT_EQ(g.s.FLAG[17], -1);
                    EXPECT_TRUE(g.shown("The rat rears up on its hind legs and attacks!"));
                  }},
        FightCase{"OwnNameIsBareHands", 12, rat_here, "KILL RAT\nMary\n", "pugilist", nullptr},
        FightCase{"HandsAgainstAnObject", 15, carrying({kKnife}), "KILL KNIFE\nFIST\n",
                  "You are useless, particularly as a weapon.", one_turn},
        FightCase{"WeaponLyingHere", 15, rat_here, "KILL RAT\nKNIFE\n", "You don't have that!",
                  rat_attacks},
        FightCase{"KnifeDrivesRatOff", 15, rat_and({kKnife}), "KILL RAT\nKNIFE\n", "slice and dice",
                  rat_driven_off},
        FightCase{"MachineGunIsTheGun", 12, rat_and({kGun, kBullets}), "KILL RAT\nMACHINE GUN\n",
                  "target practice", rat_driven_off},
        FightCase{"SawIsTheChainsaw", 12, rat_and({kChainsaw}), "KILL RAT\nSAW\n",
                  "chainsaw massacre", rat_driven_off},
        FightCase{"GunWithoutBulletsStillBrandishedAtMice", 12, carrying({kGun}),
                  "KILL MICE\nGUN\n", kBrandish, one_turn},
        FightCase{"GunWithoutBulletsAgainstRat", 12, rat_and({kGun}), "KILL RAT\nGUN\n",
                  "Sorry, Elmer. No bullets.", rat_attacks},
        FightCase{"BulletsWithoutGun", 12, rat_and({kBullets}), "KILL RAT\nBELT\n",
                  "You have no gun, which significantly reduces the bullets' effectiveness.",
                  rat_attacks},
        FightCase{"RaidKillsFlies", 19, carrying({kRaid}), "KILL FLIES\nRAID\n ",
                  "The flies are engulfed in a toxic fog!",
                  [](const PuzzleGame& g) { EXPECT_EQ(g.s.OBJLOC[kFlies], kNowhere); }},
        FightCase{"RaidOnRatReadsTheLabel", 12, rat_and({kRaid}), "KILL RAT\nCAN\n",
                  "Unfortunately, it is not.", rat_attacks},
        FightCase{"CheeseFeedsTheMice", 12, carrying({kCheese}), "KILL MICE\nCHEESE\n ",
                  "The ravenous mice devour the cheese.",
                  [](const PuzzleGame& g) {
                    EXPECT_EQ(g.s.OBJLOC[kMice], kNowhere);
                    EXPECT_EQ(g.s.OBJLOC[kCheese], kNowhere);
                  }},
        FightCase{"CheeseAgainstFlies", 19, carrying({kCheese}), "KILL FLIES\nCHEESE\n", kViolence,
                  one_turn},
        FightCase{"JarDrivesRatOff", 12, rat_and({kJar}), "KILL RAT\nJAR\n", "lube job",
                  rat_driven_off},
        FightCase{"WhiskeyIsGivenToRat", 12, rat_and({kWhiskey}), "KILL RAT\nWHISKEY\n",
                  "bad influence", nullptr},
        FightCase{"AnyOtherCarriedObject", 12, rat_and({kCup}), "KILL RAT\nCUP\n", kViolence,
                  rat_attacks},
        FightCase{"AnswerQuotedAsTyped", 12, rat_and({kKnife}), "KILL RAT\nthe knife\n",
                  "Sorry, but I don't see any 'the knife' here.",
                  [](const PuzzleGame& g) {
                    EXPECT_EQ(g.s.A, "KILL RAT");              // the command line is put back
                    EXPECT_TRUE(g.shown("The rat rears up"));  // the turn ended
                  }}),
    [](const ::testing::TestParamInfo<FightCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Victims, Fight,
    ::testing::Values(FightCase{"WorkmenOnTheClockIgnoreThreats", 5,
                                [](PuzzleGame& g) { g.put_here({kWorkmen}); }, "KILL WORKMEN\n",
                                "The workmen ignore your idle threats. They are on the clock now.",
                                one_turn},
                      FightCase{"WorkmenInBreakRoomKill", 7, nullptr, "KILL MEN\n",
                                "construction-related mishap", nullptr},
                      FightCase{"HoboAlwaysKills", 24, nullptr, "KILL HOBO\n",
                                "casualty of homelessness",
                                [](const PuzzleGame& g) {
                                  EXPECT_TRUE(g.waited_between(
                                      "2", "submit to whatever punishment you intend to inflict.",
                                      "But as you approach, he belches"));
                                }},
                      FightCase{"KillMe", 30, nullptr, "KILL ME\n", "suicide attempt", one_turn},
                      FightCase{"ShootMe", 30, carrying({kGun, kBullets}), "SHOOT ME\n",
                                "suicide attempt", nullptr},
                      FightCase{"StabMe", 30, carrying({kKnife}), "STAB ME\n",
                                "No taking the easy way out.", nullptr},
                      FightCase{"HitMe", 30, nullptr, "HIT ME\n", "There are special", one_turn}),
    [](const ::testing::TestParamInfo<FightCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    OtherVerbs, Fight,
    ::testing::Values(
        FightCase{"ShootGunIsUseGun", 30, carrying({kGun, kBullets}), "SHOOT GUN\n",
                  "no deserving party here", nullptr},
        FightCase{"ShootWithoutGun", 12, rat_here, "SHOOT RAT\n", "You have nothing to shoot with.",
                  rat_attacks},
        FightCase{"ShootSomethingNotHere", 12, nullptr, "SHOOT HOBO\n",
                  "Sorry, but I don't see any 'HOBO' here.", nullptr},
        FightCase{"ShootRatDrivesItOff", 12, rat_and({kGun, kBullets}), "SHOOT RAT\n",
                  "upbringing in Detroit.", rat_driven_off},
        FightCase{"ShootMiceBrandishes", 12, carrying({kGun, kBullets}), "BLAST MICE\n", kBrandish,
                  nullptr},
        FightCase{"StabWithoutKnife", 12, rat_here, "STAB RAT\n",
                  "Easy there, Stabby. Maybe get a knife first.", rat_attacks},
        FightCase{"StabRat", 12, rat_and({kKnife}), "STAB RAT\n", "slice and dice", rat_driven_off},
        FightCase{"StabMiceBrandishes", 12, carrying({kKnife}), "STAB MICE\n", kBrandish, nullptr},
        FightCase{"HitRatStunsIt", 12, rat_here, "PUNCH RAT\n", "pugilist",
                  [](const PuzzleGame& g) {
                    // The award follows a pause after the blow.
                    EXPECT_TRUE(g.waited_between("3", "game-playing goof.", "pugilist"));
                    rat_attacks(g);
                  }},
        FightCase{"HitOther", 12, nullptr, "HIT MICE\n",
                  "You seem to have anger issues. Perhaps you should seek help for that.",
                  one_turn},
        FightCase{"HitRockPullsIt", 8, nullptr, "HIT ROCK\n", "fetch the paper",
                  [](const PuzzleGame& g) {
                    EXPECT_EQ(g.s.OBJLOC[kClipping], 8);
                    EXPECT_EQ(g.s.OBJLOC[kRock], 8);  // pulled, not taken
                  }},
        FightCase{"GrabRockTakesIt", 8, nullptr, "GRAB ROCK\n", "You are now carrying",
                  [](const PuzzleGame& g) { EXPECT_EQ(g.s.OBJLOC[kRock], kCarried); }},
        FightCase{"GrabRopePullsIt", 11, nullptr, "GRAB ROPE\n ", "just dropped in",
                  [](const PuzzleGame& g) { EXPECT_EQ(g.s.CURRM, 10); }},
        FightCase{"HitRopeMovesIt", 11, nullptr, "HIT ROPE\n",
                  "The rope swings gently back and forth.",
                  [](const PuzzleGame& g) { EXPECT_EQ(g.s.CURRM, 11); }},
        FightCase{"TakeCrapWhereThereIsNone", 30, nullptr, "TAKE CRAP\n",
                  "Please don't. It smells bad enough here already.", one_turn},
        FightCase{"TakePee", 30, nullptr, "TAKE PEE\n",
                  "Please don't. It smells bad enough here already.", one_turn},
        FightCase{"TakeCrapWithFliesAliveIsDeadly", 19, nullptr, "TAKE CRAP\n",
                  "They attack! Hundreds of them!",
                  [](const PuzzleGame& g) { EXPECT_FALSE(g.shown("potty humor")); }}),
    [](const ::testing::TestParamInfo<FightCase>& info) { return info.param.name; });

TEST(TakeCrap, JokeOnceAfterTheFliesAreDeadThenPickedUp) {
  PuzzleGame g(19);
  g.remove({kFlies});
  g.command("TAKE CRAP");
  EXPECT_TRUE(
      g.shown("I bet you've been waiting your whole life to use that as a valid command in"));
  EXPECT_TRUE(g.shown("potty humor"));
  EXPECT_EQ(g.s.OBJLOC[kCrap], kCarried);

  g.command("DROP CRAP");
  g.platform.cls();
  g.command("TAKE CRAP");
  EXPECT_FALSE(g.platform.screen_text().find("I bet you've") != std::string::npos);
  EXPECT_EQ(g.s.OBJLOC[kCrap], kCarried);
  EXPECT_EQ(g.s.BONUS, 5);
}

TEST(WeaponQuestion, AskedOnItsOwnLineWithBlankLinesAround) {
  PuzzleGame g(12);
  g.carry({kCup});
  g.type("KILL MICE\ncup\n");
  const std::vector<std::string> screen = g.screen_lines();
  // The question shares its line with the typed answer; a blank line follows.
  const auto question = std::find(screen.begin(), screen.end(), ">> With what weapon? cup");
  ASSERT_NE(question, screen.end()) << g.output();
  ASSERT_GE(question - screen.begin(), 2);
  ASSERT_GT(screen.end() - question, 2);
  EXPECT_EQ(*(question - 2), "> What do you want to do? KILL MICE");
  EXPECT_EQ(*(question - 1), "");
  EXPECT_EQ(*(question + 1), "");
  EXPECT_EQ(*(question + 2), kViolence);
}

TEST(KillAwards, OnceOnlyButTextEveryTime) {
  PuzzleGame g(30);
  g.command("KILL ME");
  g.command("KILL ME");
  EXPECT_EQ(g.s.BONUS, 5);
  EXPECT_EQ(g.turns_passed(), 2);
}

}  // namespace
}  // namespace grimewell::game
