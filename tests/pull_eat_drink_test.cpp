// PULL, SPRAY, EAT and DRINK through the turn loop: the stalactite, the
// handle, the rock and the rope; the flies and the Raid; the deadly food;
// the coffee and the crown; the whiskey.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "puzzle_harness.h"

namespace grimewell::game::testing {
namespace {

using namespace obj;  // NOLINT: the object numbers read as names here

// Each wobble constant is a fragment of the text for the first, second and third pull, in that
// order; kSnap is the line printed when the fourth pull breaks the stalactite.
constexpr const char* kWobble1 = "down into your eyes. It's irritating.";
constexpr const char* kWobble2 = "down into your eyes. It's still irritating.";
constexpr const char* kWobble3 = "stalactite clearly starting to separate from the ceiling.";
constexpr const char* kSnap = "The stalactite snaps off and crashes violently into the north wall!";

// ---- The stalactite -------------------------------------------------------

TEST(Stalactite, ThreeWobblesThenTheFourthPullOpensTheWayNorth) {
  // PuzzleGame starts the player in the given room, and every check below reads its state through
  // g.s.
  PuzzleGame g(room::kStalactiteTunnel);
  // The north exit is closed before any pull, so the later check that it leads to the storage room
  // proves that the breaking pull opened it.
  ASSERT_EQ(g.s.exits[room::kStalactiteTunnel][direction::kNorth], kNoExit);
  // Indexed by pull - 1: pull 1 expects kWobble1 and pull 3 expects kWobble3.
  const char* wobbles[] = {kWobble1, kWobble2, kWobble3};
  for (int pull = 1; pull <= 3; ++pull) {
    // Each of the first three pulls costs one turn, so turns_passed() equals the pull number after
    // each one.
    g.command("PULL STALACTITE");
    EXPECT_TRUE(g.shown(wobbles[pull - 1])) << pull;
    EXPECT_EQ(g.turns_passed(), pull);
  }
  // After three pulls the stalactite is loose but still in place.
  EXPECT_FALSE(g.shown(kSnap));

  // The object word is cut to STALAC and still names the stalactite; the newline ends the command.
  g.type("PULL STALAC\n ");  // the key wait after the fanfare
  EXPECT_TRUE(g.shown(kSnap));
  EXPECT_TRUE(g.shown("fixer upper"));
  // The broken stalactite leaves the world entirely rather than dropping to the floor.
  EXPECT_EQ(g.s.object_location[kStalactite], kNowhere);
  EXPECT_EQ(g.s.exits[room::kStalactiteTunnel][direction::kNorth], room::kStorageRoom);
  // The opened exit appears in the text on screen.
  EXPECT_TRUE(g.platform.screen_text().find("North") != std::string::npos);
  EXPECT_EQ(g.turns_passed(), 3);  // the breaking pull takes no time
  // Breaking the stalactite is worth 15 bonus points.
  EXPECT_EQ(g.s.bonus_total, 15);
}

// GRAB, HIT and MOVE all advance the same counter as PULL, so three of them reach the third
// wobble.
TEST(Stalactite, EveryVerbThatPullsCountsAlike) {
  PuzzleGame g(room::kStalactiteTunnel);
  g.command("GRAB STALAC");
  g.command("HIT STALAC");
  g.command("MOVE STALAC");
  EXPECT_EQ(g.s.stalactite_pulls, 3);
  EXPECT_TRUE(g.shown(kWobble3));
}

// The pull count lives in the game state, so a value set directly, as a restored game would hold
// it, carries on: from 2 the next pull is the third, and the one after that snaps.
TEST(Stalactite, CountFromARestoredGameIsKept) {
  PuzzleGame g(room::kStalactiteTunnel);
  g.s.stalactite_pulls = 2;
  g.command("PULL STALAC");
  EXPECT_TRUE(g.shown(kWobble3));
  g.type("PULL STALAC\n ");
  EXPECT_TRUE(g.shown(kSnap));
}

// ---- The handle, the rope and the rock ---------------------------------------

TEST(Handle, EveryPullMovesThePlayerButTheAwardComesOnce) {
  // The handle sends the player to another room on every pull, but its bonus is paid only the
  // first time.
  PuzzleGame g(room::kEarthenCorridorSouthEnd);
  // With the rat present, the move also counts as escaping the rat, which earns a second award.
  g.rat_arrives();
  g.type("PULL HANDLE\n ");
  // waited_between checks that a wait, given to it as "2", falls between "Nothing happens." and
  // the line that takes it back.
  EXPECT_TRUE(g.waited_between("2", "Nothing happens.", "No, wait. Something does happen."));
  EXPECT_TRUE(g.shown("wanderlust"));
  EXPECT_TRUE(g.shown("the artful rat dodger"));
  EXPECT_EQ(g.s.object_location[kRat], kNowhere);
  EXPECT_EQ(g.s.rat_countdown, 4);  // dodged to 5, then the turn head
  EXPECT_NE(g.s.current_room, room::kEarthenCorridorSouthEnd);
  // Both awards from the one pull add up to 25.
  EXPECT_EQ(g.s.bonus_total, 25);

  // The player is put back and pulls again; the move repeats, but the total stays at 25, so
  // neither award is paid twice.
  g.place_player(room::kEarthenCorridorSouthEnd);
  g.type("PULL HANDLE\n ");
  EXPECT_NE(g.s.current_room, room::kEarthenCorridorSouthEnd);
  EXPECT_EQ(g.s.bonus_total, 25);
}

// The rope drops the player into the sewage, and the rat is removed just as it is when the handle
// is pulled.
TEST(Rope, DropsThePlayerIntoTheSewageAndLeavesTheRatBehind) {
  PuzzleGame g(room::kEarthenCorridorNorthEnd);
  g.rat_arrives();
  g.type("PULL ROPE\n ");
  EXPECT_TRUE(g.shown("form you'd been holding on to for your retirement."));
  EXPECT_TRUE(g.shown("just dropped in"));
  EXPECT_EQ(g.s.current_room, room::kSewage);
  EXPECT_EQ(g.s.object_location[kRat], kNowhere);
  // The countdown ends at 4 for the same reason as in the handle test: the turn ended after the
  // rat was dodged.
  EXPECT_EQ(g.s.rat_countdown, 4);  // the turn ended
}

// The first pull frees the clipping and leaves the rock lying in the room under a new description;
// the flag records that it has been taken.
TEST(Rock, FirstPullFreesTheClippingSecondDoesNothing) {
  PuzzleGame g(room::kRockWall);
  g.command("PULL ROCK");
  EXPECT_TRUE(
      g.shown("The rock tumbles to the ground and a scrap of old newsprint falls out of the"));
  EXPECT_TRUE(g.shown("fetch the paper"));
  EXPECT_EQ(g.s.object_location[kClipping], room::kRockWall);
  EXPECT_EQ(g.s.object_location[kRock], room::kRockWall);
  EXPECT_EQ(g.s.object_description[kRock], "a rock from the wall");
  EXPECT_TRUE(g.s.flags[flag::kRockTaken]);
  // Freeing the clipping costs one turn.
  EXPECT_EQ(g.turns_passed(), 1);

  // The screen is cleared so that the next text check sees only the output of the second pull.
  g.platform.clear_screen();
  g.command("PULL ROCK");
  EXPECT_TRUE(g.platform.screen_text().find("Nothing happens.") != std::string::npos);
  // The total is still the 5 points from the first pull, so the second pull adds nothing.
  EXPECT_EQ(g.s.bonus_total, 5);
}

// ---- Keys typed in a prepared situation -----------------------------------------

class Verb : public ::testing::TestWithParam<KeysCase> {};

// Each KeysCase gives a room, an optional setup, the keys to type, a text expected on screen and
// an optional further check; the harness's play runs them in that order.
TEST_P(Verb, Outcome) { play(GetParam()); }

// Shared check for the cases where the plastic bottle is the thing sprayed.
const auto bottle_opened = [](const PuzzleGame& g) {
  EXPECT_TRUE(g.shown("You temporarily mask the surrounding stench"));
};

// SPRAY picks its tool from what is carried: the Raid kills the flies only in their room, a Raid
// lying on the floor does not count, and against the rat the bottle is used when both are carried.
INSTANTIATE_TEST_SUITE_P(
    FliesAndRaid, Verb,
    ::testing::Values(
        KeysCase{"RaidKillsFliesInTheirRoom", room::kFliesRoom, carrying({kRaid}), "SPRAY FLIES\n ",
                 "drop to the ground!",
                 [](const PuzzleGame& g) {
                   // The flies leave the world, the exterminator award is shown, and the spray
                   // costs one turn.
                   EXPECT_EQ(g.s.object_location[kFlies], kNowhere);
                   EXPECT_TRUE(g.shown("the exterminator"));
                   EXPECT_EQ(g.turns_passed(), 1);
                 }},
        KeysCase{"SprayRaidInFliesRoom", room::kFliesRoom, carrying({kRaid}), "SPRAY CAN\n ",
                 "the exterminator", nullptr},
        KeysCase{"RaidElsewhereIrritatesEyes", room::kMiceRoom, carrying({kRaid}), "SPRAY RAID\n",
                 "The noxious spray irritates your eyes. Besides that, nothing happens.", one_turn},
        KeysCase{"RaidLyingHereWithBottleCarried", room::kMiceRoom,
                 [](PuzzleGame& g) {
                   // The bottle is carried but the Raid only lies here, so SPRAY RAID is refused
                   // because the Raid is not held.
                   g.carry({kBottle});
                   g.put_here({kRaid});
                 },
                 "SPRAY RAID\n", "You don't have it!", one_turn},
        KeysCase{
            "FliesWithOnlyTheBottle", room::kFliesRoom, carrying({kBottle}), "SPRAY FLIES\n",
            "Okay. Nothing happens.",
            [](const PuzzleGame& g) { EXPECT_EQ(g.s.object_location[kFlies], room::kFliesRoom); }},
        KeysCase{"NothingToSprayWith", room::kFliesRoom, nullptr, "SPRAY FLIES\n",
                 "You're not carrying anything to spray with.", one_turn},
        KeysCase{"RatWithOnlyRaidIsKillWithRaid", room::kMiceRoom, rat_and({kRaid}), "SPRAY RAT\n",
                 "You quickly scan the label on the can to see if Raid is effective on rats.",
                 rat_attacks},
        KeysCase{"RatGetsTheBottleWhenBothCarried", room::kMiceRoom, rat_and({kRaid, kBottle}),
                 "SPRAY RAT\n", "You temporarily mask the surrounding stench", nullptr},
        KeysCase{"WorkmenWithOnlyTheBottleAreDrivenOut", room::kBreakRoom, carrying({kBottle}),
                 "SPRAY WORKMEN\n ", "You whip out the plastic bottle and aim it",
                 [](const PuzzleGame& g) {
                   // Sprayed with the bottle, the workmen end their break and go to the work site.
                   EXPECT_TRUE(g.shown("break time is over"));
                   EXPECT_EQ(g.s.object_location[kWorkmen], room::kWorkSite);
                 }},
        KeysCase{"WorkmenWithTheRaidAreAttacked", room::kBreakRoom, carrying({kRaid}),
                 "SPRAY MEN\n", "You whip out the can of Raid and aim it",
                 [](const PuzzleGame& g) { EXPECT_TRUE(g.shown("construction-related mishap")); }},
        KeysCase{"HoboWithTheBottle", room::kTrashHeap, carrying({kBottle}), "SPRAY HOBO\n",
                 "You whip out the plastic bottle and aim it", bottle_opened},
        KeysCase{"SprayCarriedBottle", room::kTrashHeap, carrying({kBottle}), "SPRAY BOTTLE\n",
                 "You temporarily mask", bottle_opened},
        KeysCase{"SprayOther", room::kScoringRoom, carrying({kRaid}), "SPRAY SIGN\n",
                 "Okay. Nothing happens.", one_turn}),
    case_name);

// Eating the gun or the bullets counts as attacking oneself; carried food kills; food that is only
// lying here, or guarded by the workmen, is refused.
INSTANTIATE_TEST_SUITE_P(
    Eating, Verb,
    ::testing::Values(
        KeysCase{
            "GunIsKillMe", room::kScoringRoom, carrying({kGun}), "EAT GUN\n",
            "No taking the easy way out. Be a sport and let something else kill you.",
            [](const PuzzleGame& g) { EXPECT_TRUE(g.s.flags[award::kPlayerAttacksSelf.number]); }},
        KeysCase{"BulletsAreKillMe", room::kScoringRoom, carrying({kBullets}), "BITE BULLET\n",
                 "suicide attempt", nullptr},
        KeysCase{"SandwichCarriedKills", room::kScoringRoom, carrying({kSandwich}),
                 "EAT SANDWICH\n", "still better than Subway",
                 [](const PuzzleGame& g) {
                   // The sandwich's commitment line and its retching line are separated by the
                   // same kind of "2" wait.
                   EXPECT_TRUE(g.waited_between("2", "you've already committed yourself.",
                                                "You take a bite and begin to retch"));
                   EXPECT_TRUE(g.shown("death penalty"));
                 }},
        KeysCase{"SandwichLyingHere", room::kScoringRoom,
                 [](PuzzleGame& g) { g.put_here({kSandwich}); }, "EAT TUNA\n", "You don't have it.",
                 one_turn},
        KeysCase{"CheeseCarriedKills", room::kScoringRoom, carrying({kCheese}), "EAT CHEESE\n",
                 "Kraftwerk",
                 [](const PuzzleGame& g) {
                   // Like the sandwich, the cheese's two lines are separated by a wait before the
                   // death.
                   EXPECT_TRUE(g.waited_between("2", "You feel a little heartburn...",
                                                "...no, what you feel is toxic cheese"));
                 }},
        KeysCase{"CheeseLyingHere", room::kMuddyConnectingTunnel, nullptr, "EAT CHEESE\n",
                 "You don't have it.", one_turn},
        KeysCase{"Crown", room::kScoringRoom, carrying({kCrown}), "EAT CROWN\n",
                 "Why would you want to put that back in your mouth?", one_turn},
        KeysCase{"Whiskey", room::kStorageRoom, nullptr, "EAT WHISKEY\n",
                 "You must be new to the concept of alcohol.", one_turn},
        KeysCase{"Crap", room::kFliesRoom, nullptr, "EAT CRAP\n",
                 "Not now. You can go to Steak 'n Shake later.", one_turn},
        KeysCase{"Me", room::kScoringRoom, nullptr, "EAT ME\n", "You wish.", one_turn},
        KeysCase{"Other", room::kScoringRoom, nullptr, "EAT SIGN\n",
                 "for eating disorders is beyond the scope", one_turn},
        KeysCase{"DonutsGuardedByWorkmen", room::kBreakRoom, nullptr, "EAT DONUTS\n",
                 "As you reach for the donuts, the workmen get annoyed.", one_turn},
        KeysCase{"DonutsLyingHere", room::kWorkSite,
                 [](PuzzleGame& g) {
                   // The donuts and the workmen are both on the floor here, so the donuts are not
                   // held and EAT is refused.
                   g.put_here({kDonuts, kWorkmen});
                 },
                 "EAT DONUT\n", "You don't have them.", one_turn},
        KeysCase{"DonutsCarriedSendThePlayerOff", room::kWorkSite,
                 [](PuzzleGame& g) {
                   // The workmen are at the work site and the donuts are carried alongside the
                   // knife, with the rat present, so eating also sends the player off past the
                   // rat.
                   g.s.object_location[kWorkmen] = room::kWorkSite;
                   g.carry({kDonuts, kKnife});
                   g.rat_arrives();
                 },
                 "EAT DONUTS\n ", "pre-diabetic? Momentarily dazed and disoriented",
                 [](const PuzzleGame& g) {
                   // The donuts are used up, and the knife is the one item still carried.
                   EXPECT_EQ(g.s.object_location[kDonuts], kNowhere);
                   EXPECT_EQ(g.s.carried_count, 1);
                   EXPECT_TRUE(g.shown("sugar high"));
                   EXPECT_TRUE(g.shown("the artful rat dodger"));
                   EXPECT_NE(g.s.current_room, room::kWorkSite);
                   // As with the handle, the rat is dodged and the turn then ends, so the
                   // countdown reads 4.
                   EXPECT_EQ(g.s.rat_countdown, 4);
                 }}),
    case_name);

// DRINK is checked against the workmen guarding the coffee, the empty pot, the rat during the
// whiskey, and the two bottles, where BOTTLE means the whiskey unless the plastic bottle is
// carried.
INSTANTIATE_TEST_SUITE_P(
    Drinking, Verb,
    ::testing::Values(KeysCase{"CoffeeGuardedByWorkmen", room::kBreakRoom, carrying({kCup}),
                               "DRINK COFFEE\n", "leave the coffee alone if I were you.",
                               [](const PuzzleGame& g) { EXPECT_EQ(g.s.coffee_servings, 0); }},
                      KeysCase{"CoffeepotEmpty", room::kBreakRoom,
                               [](PuzzleGame& g) {
                                 // With the workmen away and the servings count at 4, the pot is
                                 // reported as empty.
                                 g.s.object_location[kWorkmen] = room::kWorkSite;
                                 g.s.coffee_servings = 4;
                               },
                               "SIP JAVA\n", "The coffeepot is empty.", one_turn},
                      KeysCase{"WhiskeyWithTheRat", room::kMiceRoom, rat_and({kWhiskey}),
                               "DRINK WHISKEY\n", "It doesn't help.",
                               [](const PuzzleGame& g) {
                                 // Drinking with the rat present does not stop the rat's attack;
                                 // the shared rat_attacks check confirms it.
                                 EXPECT_TRUE(g.shown("mud in your eye"));
                                 rat_attacks(g);
                               }},
                      KeysCase{"WhiskeyAwayFromTheRat", room::kMiceRoom, carrying({kWhiskey}),
                               "DRINK WHISKEY\n ", "a random direction.",
                               [](const PuzzleGame& g) {
                                 // Away from the rat, the whiskey sends the player off in a random
                                 // direction, and the whiskey stays carried afterwards.
                                 EXPECT_TRUE(g.waited_between("2", "It burns all the way down.",
                                                              "Your vision blurs"));
                                 EXPECT_TRUE(g.shown("bender"));
                                 EXPECT_NE(g.s.current_room, room::kMiceRoom);
                                 EXPECT_EQ(g.s.object_location[kWhiskey], kCarried);
                               }},
                      KeysCase{"WhiskeyNotCarried", room::kStorageRoom, nullptr, "DRINK WHISKEY\n",
                               "You don't have it!", one_turn},
                      KeysCase{"BottleMeansWhiskeyWithoutThePlasticBottle", room::kMiceRoom,
                               carrying({kWhiskey}), "DRINK BOTTLE\n ",
                               "You open the bottle and take a swig.", nullptr},
                      KeysCase{"PlasticBottleCarried", room::kMiceRoom,
                               carrying({kBottle, kWhiskey}), "DRINK BOTTLE\n",
                               "You're enough of a douche already. Don't make it worse.", one_turn},
                      KeysCase{"PlasticBottleLyingHere", room::kTrashHeap, carrying({kWhiskey}),
                               "DRINK BOTTLE\n", "You don't have it!", one_turn},
                      KeysCase{"Other", room::kScoringRoom, nullptr, "DRINK SIGN\n",
                               "You can't be serious.", one_turn}),
    case_name);

// ---- The coffee and the crown ---------------------------------------------------

constexpr const char* kPalm = "You don't have a cup, so you pour the hot coffee into your palm";

// Without a cup each drink is poured into the palm; the count goes 1, 2, 3 and then stays at 3,
// keeping the last serving for the cup, and none of these pours earns a bonus.
TEST(Coffee, PalmPoursLeaveOneServingForTheCup) {
  PuzzleGame g(room::kBreakRoom);
  g.s.object_location[kWorkmen] = room::kWorkSite;
  const float expected_servings[] = {1, 2, 3, 3};
  for (float servings : expected_servings) {
    g.command("DRINK COFFEE");
    EXPECT_EQ(g.s.coffee_servings, servings);
  }
  EXPECT_TRUE(g.shown(kPalm));
  EXPECT_EQ(g.s.bonus_total, 0);

  // Once the cup is carried, the last serving is drunk: the count reaches 4, the crown lands in
  // the break room, and the bonus is 15 (5 for the sip plus 10 for the crown).
  g.carry({kCup});
  g.type("DRINK COFFEE\n ");
  EXPECT_EQ(g.s.object_location[kCrown], room::kBreakRoom);
  EXPECT_EQ(g.s.coffee_servings, 4);
  EXPECT_EQ(g.s.bonus_total, 15);
}

// When drinking from the cup, the first sip brings up the crown, which needs a key wait.
TEST(Coffee, FourSipsFromTheCupThenEmpty) {
  PuzzleGame g(room::kBreakRoom);
  g.s.object_location[kWorkmen] = room::kWorkSite;
  g.carry({kCup, kCoffee});
  g.type("DRINK COFFEE\n ");  // the crown comes out: a key wait
  EXPECT_TRUE(g.shown("object with your tongue. Reflexively, you spit it out."));
  // shown_after checks that the award text comes after the treasure line.
  EXPECT_TRUE(g.shown_after("Looks like you finally found some treasure!", "crowning glory"));
  EXPECT_EQ(g.s.object_location[kCrown], room::kBreakRoom);
  for (int sip = 2; sip <= 4; ++sip) g.command("DRINK COFFEE");
  EXPECT_EQ(g.s.coffee_servings, 4);
  // Four sips at 5 points each plus 10 for the crown make 30.
  EXPECT_EQ(g.s.bonus_total, 4 * 5 + 10);

  // The fifth attempt finds the pot empty and adds no points, but it still costs a turn, so the
  // turns total 5.
  g.command("DRINK COFFEE");
  EXPECT_TRUE(g.shown("The coffeepot is empty."));
  EXPECT_EQ(g.s.bonus_total, 30);
  EXPECT_EQ(g.turns_passed(), 5);
}

// Once the crown has left the break room, a palm pour can take the last serving, taking the count
// from 3 to 4.
TEST(Coffee, PalmPourAfterTheCrownEmptiesThePot) {
  PuzzleGame g(room::kBreakRoom);
  g.s.object_location[kWorkmen] = room::kWorkSite;
  g.s.object_location[kCrown] = room::kScoringRoom;
  g.s.coffee_servings = 3;
  g.command("DRINK COFFEE");
  EXPECT_EQ(g.s.coffee_servings, 4);
}

// ---- Sound cues ------------------------------------------------------------------

struct CueCase {
  const char* name;
  int room;
  std::function<void(PuzzleGame&)> setup;
  const char* keys;
  double first_tone_hz;  // the cue's opening tone: 1200 the fall, 700 the death knell
  // True when the fanfare music macro is expected to play along with the cue.
  bool fanfare;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

class Cue : public ::testing::TestWithParam<CueCase> {};

TEST_P(Cue, PlaysWhereThePuzzleIsSolved) {
  const CueCase& c = GetParam();
  PuzzleGame g(c.room);
  // Sound is switched on so that the platform records the tones and macros that are played.
  g.s.sound_on = true;
  if (c.setup) c.setup(g);
  g.type(c.keys);
  const auto& tones = g.platform.tones();
  // The opening tone is matched by its frequency and by a length of frequency / 1000 ticks: 1.2
  // for 1200 Hz and 0.7 for 700 Hz.
  const auto opening = std::find_if(tones.begin(), tones.end(), [&](const auto& tone) {
    return tone.freq_hz == c.first_tone_hz && tone.length_ticks == c.first_tone_hz / 1000;
  });
  EXPECT_NE(opening, tones.end());
  // The cue comes before the bonus notice's rising chirp.
  const auto chirp = std::find_if(tones.begin(), tones.end(),
                                  [](const auto& tone) { return tone.freq_hz == 554; });
  // If no 554 Hz chirp is played, chirp is end(), and the check passes whenever the opening tone
  // was found.
  EXPECT_LT(opening, chirp);
  const auto& macros = g.platform.macros();
  // The fanfare is detected by this note sequence inside any music macro that was played.
  const bool fanfare_played = std::any_of(macros.begin(), macros.end(), [](const auto& macro) {
    return macro.find("L8 C# F# A#") != std::string::npos;
  });
  EXPECT_EQ(fanfare_played, c.fanfare);
}

// The stalactite case starts with three pulls already made, so a single pull breaks it; only the
// stalactite and the flies play the fanfare.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, Cue,
    ::testing::Values(
        CueCase{"StalactiteBreaks", room::kStalactiteTunnel,
                [](PuzzleGame& g) { g.s.stalactite_pulls = 3; }, "PULL STALAC\n ", 1200, true},
        CueCase{"HandlePulled", room::kEarthenCorridorSouthEnd, nullptr, "PULL HANDLE\n ", 1200,
                false},
        CueCase{"RopePulled", room::kEarthenCorridorNorthEnd, nullptr, "PULL ROPE\n ", 1200, false},
        CueCase{"FliesKilled", room::kFliesRoom, [](PuzzleGame& g) { g.carry({kRaid}); },
                "SPRAY FLIES\n ", 700, true}),
    [](const ::testing::TestParamInfo<CueCase>& case_info) { return case_info.param.name; });

}  // namespace
}  // namespace grimewell::game::testing
