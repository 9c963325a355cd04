// The violent verbs through the turn loop: KILL's weapon question and its
// weapon-by-target table, SHOOT, STAB, HIT, GRAB and TAKE, and the bodies
// they hand over to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "puzzle_harness.h"

namespace grimewell::game::testing {
namespace {

using namespace obj;  // NOLINT: the object numbers read as names here

// Each case runs through this fixture, and the instantiations below lay a case out in a fixed
// order: a name, a starting room, a setup (or nullptr), the keys typed, a piece of expected text,
// and an optional final check on the game.
class Fight : public ::testing::TestWithParam<KeysCase> {};

// The one test body hands the whole case to play, so every row in the three suites below takes the
// same path through the turn loop.
TEST_P(Fight, Outcome) { play(GetParam()); }

// Driving the rat off takes it out of play and leaves its countdown at 25 or more, so the check
// fails if the rat is only removed and its countdown is left low.
const auto rat_driven_off = [](const PuzzleGame& g) {
  EXPECT_EQ(g.s.object_location[kRat], kNowhere);
  EXPECT_GE(g.s.rat_countdown, 25);
};
// Only used with rat_here setups; these cases expect the countdown to still read 0 when the turn
// ends, taking that to mean no turn was spent on an answer that came to nothing.
const auto no_time = [](const PuzzleGame& g) { EXPECT_EQ(g.s.rat_countdown, 0); };
// The catch-all reply for a weapon with no special meaning against its target: cheese against
// flies, a cup against the rat, and a cup against the mice in the layout test below.
constexpr const char* kViolence =
    "Violence accomplishes nothing. At least not the way you're doing it.";
// The mice get the same brandishing reply whether the weapon is a gun without bullets through
// KILL, a loaded gun through BLAST, or a knife through STAB.
constexpr const char* kBrandish = "appropriateness for this task. The mice pay you no heed.";

// After KILL the weapon comes from a second line. A blank answer, or one like "12-3" that cleaning
// leaves empty, ends without a turn. Several words stand for the same weapon: MACHINE GUN for the
// gun, SAW for the chainsaw, BELT for the bullets and CAN for the raid. "hands", "FIST" and the
// player's own name all mean bare hands.
INSTANTIATE_TEST_SUITE_P(
    WeaponQuestion, Fight,
    ::testing::Values(
        KeysCase{"EmptyAnswerTakesNoTime", room::kMiceRoom, rat_here, "KILL RAT\n\n",
                 ">> With what weapon?", no_time},
        KeysCase{"AnswerCleanedToNothingTakesNoTime", room::kMiceRoom, rat_here, "KILL RAT\n12-3\n",
                 ">> With what weapon?", no_time},
        KeysCase{"BareHandsOnRatIsAPunch", room::kMiceRoom, rat_here, "KILL RAT\nhands\n",
                 "little computer game-playing goof.",
                 [](const PuzzleGame& g) {
                   // Punching the rat earns the kRatPunched award, but the rat is not driven off
                   // and still attacks.
                   EXPECT_TRUE(g.s.flags[award::kRatPunched.number]);
                   EXPECT_TRUE(g.shown(kRatAttacks));
                 }},
        KeysCase{"OwnNameIsBareHands", room::kMiceRoom, rat_here, "KILL RAT\nMary\n", "pugilist",
                 nullptr},
        KeysCase{"HandsAgainstAnObject", room::kCircularChamber, carrying({kKnife}),
                 "KILL KNIFE\nFIST\n", "You are useless, particularly as a weapon.", one_turn},
        KeysCase{"WeaponLyingHere", room::kCircularChamber, rat_here, "KILL RAT\nKNIFE\n",
                 "You don't have that!", rat_attacks},
        KeysCase{"KnifeDrivesRatOff", room::kCircularChamber, rat_and({kKnife}),
                 "KILL RAT\nKNIFE\n", "slice and dice", rat_driven_off},
        KeysCase{"MachineGunIsTheGun", room::kMiceRoom, rat_and({kGun, kBullets}),
                 "KILL RAT\nMACHINE GUN\n", "target practice", rat_driven_off},
        KeysCase{"SawIsTheChainsaw", room::kMiceRoom, rat_and({kChainsaw}), "KILL RAT\nSAW\n",
                 "chainsaw massacre", rat_driven_off},
        KeysCase{"GunWithoutBulletsStillBrandishedAtMice", room::kMiceRoom, carrying({kGun}),
                 "KILL MICE\nGUN\n", kBrandish, one_turn},
        KeysCase{"GunWithoutBulletsAgainstRat", room::kMiceRoom, rat_and({kGun}), "KILL RAT\nGUN\n",
                 "Sorry, Elmer. No bullets.", rat_attacks},
        KeysCase{"BulletsWithoutGun", room::kMiceRoom, rat_and({kBullets}), "KILL RAT\nBELT\n",
                 "You have no gun, which significantly reduces the bullets' effectiveness.",
                 rat_attacks},
        KeysCase{"RaidKillsFlies", room::kFliesRoom, carrying({kRaid}), "KILL FLIES\nRAID\n ",
                 "The flies are engulfed in a toxic fog!",
                 [](const PuzzleGame& g) { EXPECT_EQ(g.s.object_location[kFlies], kNowhere); }},
        KeysCase{"RaidOnRatReadsTheLabel", room::kMiceRoom, rat_and({kRaid}), "KILL RAT\nCAN\n",
                 "Unfortunately, it is not.", rat_attacks},
        KeysCase{"CheeseFeedsTheMice", room::kMiceRoom, carrying({kCheese}), "KILL MICE\nCHEESE\n ",
                 "The ravenous mice devour the cheese.",
                 [](const PuzzleGame& g) {
                   // The cheese leaves play along with the mice, because they eat it rather than
                   // being struck with it.
                   EXPECT_EQ(g.s.object_location[kMice], kNowhere);
                   EXPECT_EQ(g.s.object_location[kCheese], kNowhere);
                 }},
        KeysCase{"CheeseAgainstFlies", room::kFliesRoom, carrying({kCheese}),
                 "KILL FLIES\nCHEESE\n", kViolence, one_turn},
        KeysCase{"JarDrivesRatOff", room::kMiceRoom, rat_and({kJar}), "KILL RAT\nJAR\n", "lube job",
                 rat_driven_off},
        KeysCase{"WhiskeyIsGivenToRat", room::kMiceRoom, rat_and({kWhiskey}), "KILL RAT\nWHISKEY\n",
                 "bad influence", nullptr},
        KeysCase{"AnyOtherCarriedObject", room::kMiceRoom, rat_and({kCup}), "KILL RAT\nCUP\n",
                 kViolence, rat_attacks},
        KeysCase{"AnswerQuotedAsTyped", room::kMiceRoom, rat_and({kKnife}), "KILL RAT\nthe knife\n",
                 "Sorry, but I don't see any 'the knife' here.",
                 [](const PuzzleGame& g) {
                   EXPECT_EQ(g.s.command.typed_line, "KILL RAT");  // the command line is put back
                   EXPECT_TRUE(g.shown("The rat rears up"));       // the turn ended
                 }}),
    case_name);

// Targets that are not carried weapons. The workmen ignore threats at the work site but are deadly
// in the break room. The hobo kills whatever the player carries. ME gets a different reply for
// each of KILL, SHOOT, STAB and HIT.
INSTANTIATE_TEST_SUITE_P(
    Victims, Fight,
    ::testing::Values(
        KeysCase{"WorkmenOnTheClockIgnoreThreats", room::kWorkSite,
                 [](PuzzleGame& g) { g.put_here({kWorkmen}); }, "KILL WORKMEN\n",
                 "The workmen ignore your idle threats. They are on the clock now.", one_turn},
        KeysCase{"WorkmenInBreakRoomKill", room::kBreakRoom, nullptr, "KILL MEN\n",
                 "construction-related mishap", nullptr},
        KeysCase{"HoboAlwaysKills", room::kTrashHeap, nullptr, "KILL HOBO\n",
                 "casualty of homelessness",
                 [](const PuzzleGame& g) {
                   // The hobo first seems to submit, and a wait the harness records as "2"
                   // separates that from the belch that starts the deadly outcome.
                   EXPECT_TRUE(
                       g.waited_between("2", "submit to whatever punishment you intend to inflict.",
                                        "But as you approach, he belches"));
                 }},
        KeysCase{"KillMe", room::kScoringRoom, nullptr, "KILL ME\n", "suicide attempt", one_turn},
        KeysCase{"ShootMe", room::kScoringRoom, carrying({kGun, kBullets}), "SHOOT ME\n",
                 "suicide attempt", nullptr},
        KeysCase{"StabMe", room::kScoringRoom, carrying({kKnife}), "STAB ME\n",
                 "No taking the easy way out.", nullptr},
        KeysCase{"HitMe", room::kScoringRoom, nullptr, "HIT ME\n", "There are special", one_turn}),
    case_name);

// SHOOT needs a gun, and BLAST is another spelling of it. SHOOT GUN acts like using the gun. A
// target that is not here is quoted in the reply. STAB needs a knife. PUNCH and HIT stun the rat.
// With the rock and the rope, HIT and GRAB act differently. TAKE CRAP depends on whether the flies
// are alive.
INSTANTIATE_TEST_SUITE_P(
    OtherVerbs, Fight,
    ::testing::Values(
        KeysCase{"ShootGunIsUseGun", room::kScoringRoom, carrying({kGun, kBullets}), "SHOOT GUN\n",
                 "no deserving party here", nullptr},
        KeysCase{"ShootWithoutGun", room::kMiceRoom, rat_here, "SHOOT RAT\n",
                 "You have nothing to shoot with.", rat_attacks},
        KeysCase{"ShootSomethingNotHere", room::kMiceRoom, nullptr, "SHOOT HOBO\n",
                 "Sorry, but I don't see any 'HOBO' here.", nullptr},
        KeysCase{"ShootRatDrivesItOff", room::kMiceRoom, rat_and({kGun, kBullets}), "SHOOT RAT\n",
                 "upbringing in Detroit.", rat_driven_off},
        KeysCase{"ShootMiceBrandishes", room::kMiceRoom, carrying({kGun, kBullets}), "BLAST MICE\n",
                 kBrandish, nullptr},
        KeysCase{"StabWithoutKnife", room::kMiceRoom, rat_here, "STAB RAT\n",
                 "Easy there, Stabby. Maybe get a knife first.", rat_attacks},
        KeysCase{"StabRat", room::kMiceRoom, rat_and({kKnife}), "STAB RAT\n", "slice and dice",
                 rat_driven_off},
        KeysCase{"StabMiceBrandishes", room::kMiceRoom, carrying({kKnife}), "STAB MICE\n",
                 kBrandish, nullptr},
        KeysCase{"HitRatStunsIt", room::kMiceRoom, rat_here, "PUNCH RAT\n", "pugilist",
                 [](const PuzzleGame& g) {
                   // The award follows a pause after the blow.
                   EXPECT_TRUE(g.waited_between("3", "game-playing goof.", "pugilist"));
                   // The punch only stuns the rat, so the shared check for the rat's attack still
                   // applies after the award.
                   rat_attacks(g);
                 }},
        KeysCase{"HitOther", room::kMiceRoom, nullptr, "HIT MICE\n",
                 "You seem to have anger issues. Perhaps you should seek help for that.", one_turn},
        KeysCase{"HitRockPullsIt", room::kRockWall, nullptr, "HIT ROCK\n", "fetch the paper",
                 [](const PuzzleGame& g) {
                   // HIT ROCK uncovers the clipping in the rock-wall room and leaves the rock
                   // there too, while GRAB ROCK below carries it away.
                   EXPECT_EQ(g.s.object_location[kClipping], room::kRockWall);
                   EXPECT_EQ(g.s.object_location[kRock], room::kRockWall);  // pulled, not taken
                 }},
        KeysCase{"GrabRockTakesIt", room::kRockWall, nullptr, "GRAB ROCK\n", "You are now carrying",
                 [](const PuzzleGame& g) { EXPECT_EQ(g.s.object_location[kRock], kCarried); }},
        KeysCase{"GrabRopePullsIt", room::kEarthenCorridorNorthEnd, nullptr, "GRAB ROPE\n ",
                 "just dropped in",
                 [](const PuzzleGame& g) { EXPECT_EQ(g.s.current_room, room::kSewage); }},
        KeysCase{"HitRopeMovesIt", room::kEarthenCorridorNorthEnd, nullptr, "HIT ROPE\n",
                 "The rope swings gently back and forth.",
                 [](const PuzzleGame& g) {
                   // Hitting the rope only swings it, so the player stays put, whereas GRAB ROPE
                   // drops them into the sewage room.
                   EXPECT_EQ(g.s.current_room, room::kEarthenCorridorNorthEnd);
                 }},
        KeysCase{"TakeCrapWhereThereIsNone", room::kScoringRoom, nullptr, "TAKE CRAP\n",
                 "Please don't. It smells bad enough here already.", one_turn},
        KeysCase{"TakePee", room::kScoringRoom, nullptr, "TAKE PEE\n",
                 "Please don't. It smells bad enough here already.", one_turn},
        KeysCase{"TakeCrapWithFliesAliveIsDeadly", room::kFliesRoom, nullptr, "TAKE CRAP\n",
                 "They attack! Hundreds of them!",
                 [](const PuzzleGame& g) { EXPECT_FALSE(g.shown("potty humor")); }}),
    case_name);

// Once the flies are gone, TAKE CRAP picks it up. The joke and its award come only the first time,
// so a second take after dropping it shows no joke and the bonus total stays at 5.
TEST(TakeCrap, JokeOnceAfterTheFliesAreDeadThenPickedUp) {
  PuzzleGame g(room::kFliesRoom);
  // Removing the flies is what makes the crap safe to take; with them alive the same command is
  // deadly, as the OtherVerbs suite shows.
  g.remove({kFlies});
  g.command("TAKE CRAP");
  EXPECT_TRUE(
      g.shown("I bet you've been waiting your whole life to use that as a valid command in"));
  EXPECT_TRUE(g.shown("potty humor"));
  EXPECT_EQ(g.s.object_location[kCrap], kCarried);

  g.command("DROP CRAP");
  // The screen is cleared so that the search below sees only what the second TAKE printed.
  g.platform.clear_screen();
  g.command("TAKE CRAP");
  EXPECT_FALSE(g.platform.screen_text().find("I bet you've") != std::string::npos);
  EXPECT_EQ(g.s.object_location[kCrap], kCarried);
  // The total is 5 after two takes, so the award was paid only once.
  EXPECT_EQ(g.s.bonus_total, 5);
}

// The layout around the weapon question is: the command prompt with the typed command, a blank
// line, the question with the answer echoed, a blank line, and then the reply.
TEST(WeaponQuestion, AskedOnItsOwnLineWithBlankLinesAround) {
  PuzzleGame g(room::kMiceRoom);
  // The cup is carried so that the answer reaches the catch-all reply instead of "You don't have
  // that!".
  g.carry({kCup});
  g.type("KILL MICE\ncup\n");
  const std::vector<std::string> screen = g.screen_lines();
  // The question shares its line with the typed answer; a blank line follows.
  const auto question = std::find(screen.begin(), screen.end(), ">> With what weapon? cup");
  // These asserts keep the iterator steps below in range: at least two lines before the question
  // and at least three from it onward.
  ASSERT_NE(question, screen.end()) << g.output();
  ASSERT_GE(question - screen.begin(), 2);
  ASSERT_GT(screen.end() - question, 2);
  EXPECT_EQ(*(question - 2), "> What do you want to do? KILL MICE");
  EXPECT_EQ(*(question - 1), "");
  EXPECT_EQ(*(question + 1), "");
  EXPECT_EQ(*(question + 2), kViolence);
}

// Repeating KILL ME pays its award only once, yet each try still takes a full turn.
TEST(KillAwards, OnceOnlyButTextEveryTime) {
  PuzzleGame g(room::kScoringRoom);
  g.command("KILL ME");
  g.command("KILL ME");
  EXPECT_EQ(g.s.bonus_total, 5);
  // Two turns for two commands show that the second try is not skipped even though it earns
  // nothing.
  EXPECT_EQ(g.turns_passed(), 2);
}

}  // namespace
}  // namespace grimewell::game::testing
