// MOVE and SCARE, typed through the turn loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_harness.h"

namespace grimewell::game::testing {
namespace {

// The first line of every SCARE reply that is not special-cased. ClawsThenWhatever and the rat and
// self tests expect their reply after it, while TheHoboNeedsABoo expects it absent.
constexpr char kClaws[] = "You bend your fingers into unconvincing claws and scream 'RAAARRR!'";
// The reply when a guarded treasure is pushed while its guard is alive. The full-hands test
// expects it in place of the carry-limit refusal.
constexpr char kDevoured[] =
    "They attack! Hundreds of them! They overwhelm you and devour you alive!";

// Checks both the rock and the knife: MOVE on any carried object only tells the player to walk,
// leaves it carried and costs one turn.
TEST(Move, CarriedThingsMoveWithThePlayer) {
  for (const int object : {obj::kRock, obj::kKnife}) {
    PuzzleGame g(room::kRockWall);
    // With the rock gone from the wall in both runs, MOVE can only find the carried object, never
    // a rock lying here.
    g.s.object_location[obj::kRock] = kNowhere;
    g.carry({object});
    g.command("MOVE " + g.s.object_noun[object]);
    EXPECT_TRUE(g.shown("You're carrying it. Walk somewhere and it will move with you."));
    EXPECT_EQ(g.s.object_location[object], kCarried);
    EXPECT_EQ(g.s.object_location[obj::kClipping], kNowhere);  // a carried rock is not pulled
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// MOVE on the rock and on the stalactite acts as pulling. The rock yields the clipping and sets
// its taken flag, and the fourth push brings the stalactite down.
TEST(Move, PushingWhatShouldBePulledPullsIt) {
  PuzzleGame rock(room::kRockWall);
  rock.command("MOVE ROCK");
  EXPECT_EQ(rock.s.object_location[obj::kClipping], room::kRockWall);
  EXPECT_TRUE(rock.s.flags[flag::kRockTaken]);

  PuzzleGame stalactite(room::kStalactiteTunnel);
  // Three pushes through command() bring the count to 3. The fourth is typed with a key for the
  // wait, and the checks expect the count at 4 and the stalactite gone.
  for (int push = 1; push <= 3; ++push) stalactite.command("MOVE STALAC");
  stalactite.type("MOVE STALAC\n ");  // the space answers the key wait after the fanfare
  EXPECT_EQ(stalactite.s.stalactite_pulls, 4);
  EXPECT_EQ(stalactite.s.object_location[obj::kStalactite], kNowhere);
}

// With the guard removed, MOVE on its treasure only points to picking it up: the treasure stays in
// its room and one turn passes.
TEST(Move, TheGuardedTreasuresAreJustPickedUpOnceTheGuardsAreDead) {
  struct Case {
    int room;
    int object;
    int guard;
  };
  const std::vector<Case> cases = {{room::kFliesRoom, obj::kCrap, obj::kFlies},
                                   {room::kMiceRoom, obj::kThrone, obj::kMice}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    PuzzleGame g(c.room);
    g.remove({c.guard});
    g.command("MOVE " + g.s.object_noun[c.object]);
    EXPECT_TRUE(g.shown("Just pick it up."));
    EXPECT_EQ(g.s.object_location[c.object], c.room);
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// Full hands do not stop the player here: with five objects carried, pushing a guarded treasure
// still gets the devouring reply.
TEST(Move, TheGuardsDevourWhoeverPushesTheirTreasureEvenWithFullHands) {
  struct Case {
    int room;
    int object;
  };
  for (const Case& c : {Case{room::kFliesRoom, obj::kCrap}, Case{room::kMiceRoom, obj::kThrone}}) {
    SCOPED_TRACE(c.room);
    PuzzleGame g(c.room);
    g.carry({obj::kGun, obj::kKnife, obj::kBullets, obj::kChainsaw, obj::kCard});
    g.command("MOVE " + g.s.object_noun[c.object]);
    EXPECT_FALSE(g.shown("Sorry, you can't carry any more."));
    EXPECT_TRUE(g.shown(kDevoured));
  }
}

// MOVE RAT shows its own misunderstanding lines and sets the rat-moved award flag, and the rat's
// attack text is shown as well.
TEST(Move, MovingTheRatIsAnOfferHeMisunderstands) {
  PuzzleGame g(room::kScoringRoom);
  g.rat_arrives();
  g.command("MOVE RAT");
  EXPECT_TRUE(
      g.shown("At first, the rat thinks that's a really nice offer, since he just got a lease"));
  EXPECT_TRUE(
      g.shown_after("then he realizes that's not what you meant, so he decides to kill you.",
                    "relocation coordinator"));
  EXPECT_TRUE(g.s.flags[award::kRatMoved.number]);
  EXPECT_TRUE(g.shown(testing::kRatAttacks));
}

// Replies that change nothing: each case checks its text, no bonus and one turn. HIT ROPE shares
// the rope's MOVE reply.
TEST(Move, FixedReplies) {
  struct Case {
    int room;
    const char* line;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {room::kEarthenCorridorNorthEnd, "MOVE ROPE",
       "The rope swings gently back and forth. It's relaxing to watch."},
      {room::kEarthenCorridorNorthEnd, "HIT ROPE",
       "The rope swings gently back and forth. It's relaxing to watch."},
      {room::kWarehouse, "MOVE VOLKSW", "No."},
      {room::kScoringRoom, "MOVE SIGN", "No."},
      {room::kMuddyTunnelWestEnd, "MOVE KEY", "No."},
      {room::kScoringRoom, "MOVE ME", "Sorry, I'm not willing to make the emotional commitment."},
      {room::kWorkSite, "MOVE WORKME",
       "The workmen ignore your idle threats. They are on the clock now."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PuzzleGame g(c.room);
    // Puts the workmen at the work site so that MOVE WORKME names something present.
    if (c.room == room::kWorkSite) g.s.object_location[obj::kWorkmen] = room::kWorkSite;
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.s.bonus_total, 0);
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// MOVE HOBO counts as an attack; only the killed-by-hobo award flag is checked.
TEST(Move, MovingTheHoboIsAnAttack) {
  PuzzleGame g(room::kTrashHeap);
  g.command("MOVE HOBO");
  EXPECT_TRUE(g.s.flags[award::kKilledByHobo.number]);
}

// SCARE HOBO only asks how, with no claws line, and the hobo stays put. This is unlike BOO, which
// drives him off.
TEST(Scare, TheHoboNeedsABoo) {
  PuzzleGame g(room::kTrashHeap);
  g.command("SCARE HOBO");
  EXPECT_TRUE(g.shown("Hmmm. How might one do that?"));
  EXPECT_FALSE(g.shown(kClaws));
  EXPECT_EQ(g.s.object_location[obj::kHobo], room::kTrashHeap);
  EXPECT_EQ(g.turns_passed(), 1);
}

// SCARE, SPOOK and FRIGHT print the claws line and then a reply chosen by target. The workmen
// answer differently at the work site and in the break room, and an ordinary object gets the
// crickets.
TEST(Scare, ClawsThenWhatever) {
  struct Case {
    int room;
    const char* line;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {room::kWorkSite, "SCARE WORKME",
       "The workmen are very busy and are completely ignoring you."},
      {room::kBreakRoom, "SPOOK WORKME",
       "The workmen look at you with disdain. They are extremely not terrified."},
      {room::kCircularChamber, "FRIGHT KNIFE",
       "The faint sound of distant crickets barely masks the awkward silence."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PuzzleGame g(c.room);
    if (c.room == room::kWorkSite) g.s.object_location[obj::kWorkmen] = room::kWorkSite;
    g.command(c.line);
    EXPECT_TRUE(g.shown_after(kClaws, c.reply));
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

TEST(Scare, ScaringTheRatIsBooingIt) {
  PuzzleGame g(room::kScoringRoom);
  g.rat_arrives();
  g.command("SCARE RAT");
  EXPECT_TRUE(g.shown_after(kClaws, "He is clearly thinking, 'Seriously?'"));
  EXPECT_TRUE(g.s.flags[award::kBooAtRat.number]);
}

// Both SCAREs show the pass-out text and each costs a turn, but the self-scared award pays its 5
// points once.
TEST(Scare, ScaringOneselfWorksEveryTimeButPaysOnce) {
  PuzzleGame g(room::kScoringRoom);
  g.command("SCARE ME");
  g.command("SCARE ME");
  EXPECT_TRUE(g.shown_after(
      kClaws, "It works. You run frantically in circles until you pass out. You regain"));
  EXPECT_TRUE(g.s.flags[award::kSelfScared.number]);
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_EQ(g.turns_passed(), 2);
}

}  // namespace
}  // namespace grimewell::game::testing
