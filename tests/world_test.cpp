// The world tables and the deal of the 300 points.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "game_harness.h"

namespace grimewell::game {
namespace {

// Each test builds its own TestPlatform and a Game on it; the members are initialised in
// declaration order, so the platform exists before the game, and s is bound only after the game,
// so that reads see what read_world and deal_points wrote.
class WorldTest : public ::testing::Test {
 protected:
  testing::TestPlatform platform;
  Game game{platform};
  GameState& s = game.state();
};

// Ten objects; DealFollowsTheDrawOrder expects 10 points for each, except the car, to which the
// tenth class-1 draw of 0.99 gives 25.
const std::vector<int> kClassOne = {obj::kCrown,  obj::kSandwich, obj::kWhiskey,   obj::kCup,
                                    obj::kFlower, obj::kCrap,     obj::kBrassiere, obj::kTicket,
                                    obj::kThrone, obj::kCar};

TEST_F(WorldTest, ReadWorldFillsTablesInBlockOrder) {
  game.read_world();
  EXPECT_EQ(s.object_description[obj::kCrown], "a shiny gold crown");
  // A noun holds only the word's first letters ("SANDWI" for the sandwich);
  // StartPositionsAndClasses checks that every noun fits in kWordLetters.
  EXPECT_EQ(s.object_noun[obj::kSandwich], "SANDWI");
  EXPECT_EQ(s.object_noun[obj::kFlower], "FLOWER");
  EXPECT_EQ(s.object_description[obj::kManhole], "an open manhole just to your south");
  EXPECT_EQ(s.object_location[obj::kKnife], room::kCircularChamber);
  EXPECT_EQ(s.room_description[room::kBreakRoom],
            "in what appears to be a construction workers' break room");
  EXPECT_EQ(s.room_description[room::kScoringRoom],
            "at the southern edge of a vast, flat field of brown dirt");
  EXPECT_EQ(s.exits[room::kMuddyCorridor][direction::kNorth], room::kAlley);
  EXPECT_EQ(s.exits[room::kMuddyCorridor][direction::kSouth], room::kBreakRoom);
  EXPECT_EQ(s.exits[room::kMuddyCorridor][direction::kEast], room::kMuddyConnectingTunnel);
  EXPECT_EQ(s.exits[room::kMuddyCorridor][direction::kWest], room::kMuddyTunnelWestEnd);
  EXPECT_EQ(s.verb_words[1], "GO");
  EXPECT_EQ(s.verb_words[6], "EXAMIN");
  EXPECT_EQ(s.verb_words[32], "TAKE");
  // Element 0 and the player's slot are left for play to fill.
  EXPECT_TRUE(s.object_description[0].empty());
  EXPECT_TRUE(s.object_description[kPlayer].empty());
  // Row 0 of the exits is never read from the tables, so it keeps kNoExit in every direction.
  EXPECT_EQ(s.exits[0][direction::kNorth], kNoExit);
}

TEST_F(WorldTest, StartPositionsAndClasses) {
  game.read_world();
  std::set<int> nowhere;
  int class_one = 0;
  int class_minus_one = 0;
  // Objects are numbered 1 to kWorldObjects inclusive; slot 0 is skipped.
  for (int i = 1; i <= kWorldObjects; ++i) {
    if (s.object_location[i] == kNowhere) nowhere.insert(i);
    EXPECT_NE(s.object_location[i], kCarried) << i;
    EXPECT_LE(s.object_noun[i].size(), static_cast<size_t>(kWordLetters)) << i;
    // The comparison adds 1 or 0, counting the objects of each class.
    class_one += s.value_class[i] == kAlwaysValuable;
    class_minus_one += s.value_class[i] == kMaybeValuable;
  }
  EXPECT_EQ(nowhere, (std::set<int>{obj::kCrown, obj::kSandwich, obj::kRat, obj::kFinishedBridge,
                                    obj::kBag, obj::kCup, obj::kBrassiere, obj::kTicket, obj::kRaid,
                                    obj::kClipping, obj::kOpenDoor}));
  EXPECT_EQ(class_one, 10);
  EXPECT_EQ(class_minus_one, 16);
  for (int room = 1; room <= kRooms; ++room) {
    for (int d = 0; d < kDirections; ++d) {
      // Every exit is either kNoExit or a room number up to kRooms.
      EXPECT_GE(s.exits[room][d], kNoExit);
      EXPECT_LE(s.exits[room][d], kRooms);
    }
  }
}

// Each pair checks a one-way exit: one room leads on, but the way back is kNoExit.
TEST_F(WorldTest, TheFourOneWayExitsOfTheBlock) {
  game.read_world();
  EXPECT_EQ(s.exits[room::kGrassyKnoll][direction::kNorth], room::kWorkSite);
  EXPECT_EQ(s.exits[room::kWorkSite][direction::kSouth], kNoExit);
  EXPECT_EQ(s.exits[room::kSteepHill][direction::kWest], room::kDoorCorridor);
  EXPECT_EQ(s.exits[room::kDoorCorridor][direction::kEast], kNoExit);
  EXPECT_EQ(s.exits[room::kStorageRoom][direction::kSouth], room::kStalactiteTunnel);
  EXPECT_EQ(s.exits[room::kStalactiteTunnel][direction::kNorth], kNoExit);
  EXPECT_EQ(s.exits[room::kSewage][direction::kEast], room::kEarthenCorridorNorthEnd);
  EXPECT_EQ(s.exits[room::kEarthenCorridorNorthEnd][direction::kWest], kNoExit);
}

// The deal's invariants hold for every seed.
TEST_F(WorldTest, DealAddsUpTo300AndRespectsClasses) {
  game.read_world();
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    // Multiplying by 5581 spreads the 3000 seeds apart in the generator's state.
    platform.set_rng_state(seed * 5581u);
    // Cleared for each seed, so that nothing from the previous seed's deal is left.
    s.object_points.fill(0);
    game.deal_points();
    float total = 0;
    int scored_optional = 0;
    for (int i = 1; i <= kWorldObjects; ++i) {
      const float pts = s.object_points[i];
      total += pts;
      // Every award is a multiple of 5, including zero.
      ASSERT_EQ(std::fmod(pts, 5.0f), 0.0f) << "seed " << seed << " object " << i;
      if (s.value_class[i] == kAlwaysValuable) {
        ASSERT_GE(pts, 10) << seed;
        ASSERT_LE(pts, 25) << seed;
      } else if (s.value_class[i] == kMaybeValuable) {
        ASSERT_LE(pts, 125) << seed;
        scored_optional += pts > 0;
      } else {
        ASSERT_EQ(pts, 0) << "seed " << seed << " object " << i;
      }
    }
    // The float sum is compared exactly; sums of multiples of 5 this small are exact in a float.
    ASSERT_EQ(total, kWinningScore) << seed;
    ASSERT_GE(scored_optional, 2) << seed;
  }
}

// Draws: ten class-1 draws, then per pass object draws up to a hit and one
// points draw. r = 0.99 picks object 51 (class 0: passed over).
TEST_F(WorldTest, DealFollowsTheDrawOrder) {
  game.read_world();
  const float r_obj3 = 2.5f / 51;  // floor(r*51+1) = 3, the gun
  const float r_obj51 = 0.999f;    // 51, class 0: drawn again
  // The first ten draws give the class-1 objects their points (0.0 gives 10, 0.99 gives 25). In
  // pass 1, 0.999 gives floor(0.999*51+1) = floor(51.949) = 51, which is class 0 and so is
  // redrawn.
  platform.random_script = {0.0f,    0.0f,   0.0f,  0.0f, 0.0f,
                            0.0f,    0.0f,   0.0f,  0.0f, 0.99f,  // 10 x 10, 25
                            r_obj51, r_obj3, 0.99f,               // pass 1: gun gets 25
                            r_obj3};  // pass 2 would redraw the gun: passed over
  game.deal_points();
  for (int i : kClassOne) EXPECT_EQ(s.object_points[i], i == obj::kCar ? 25 : 10) << i;
  EXPECT_EQ(s.object_points[obj::kGun], 25);
}

// Fifteen passes of 5 after class-1 objects took 100 leave 125 to the last.
TEST_F(WorldTest, SixteenthDrawnTakesTheRemainder) {
  game.read_world();
  // Sixteen objects, matching the count of kMaybeValuable objects in StartPositionsAndClasses; 43
  // is drawn last.
  const std::vector<int> optional = {3, 4, 5, 6, 7, 8, 9, 12, 18, 30, 35, 36, 39, 41, 42, 43};
  // Ten class-1 objects at 10 points each take 100, which leaves 200; fifteen 5-point passes take
  // 75 more, leaving 300 - 100 - 75 = 125 for the sixteenth, the limit checked in
  // DealAddsUpTo300AndRespectsClasses.
  platform.random_script.assign(10, 0.0f);  // each class-1 object 10
  for (int obj : optional) {
    // floor(r*51+1) picks obj: for 43, 42.5/51*51+1 = 43.5, which floors to 43.
    platform.random_script.push_back((static_cast<float>(obj) - 0.5f) / 51.0f);
    platform.random_script.push_back(0.0f);  // 5 points
  }
  game.deal_points();
  // The loop stops one short of the end, so object 43 is checked only below.
  for (size_t k = 0; k + 1 < optional.size(); ++k) EXPECT_EQ(s.object_points[optional[k]], 5);
  EXPECT_EQ(s.object_points[43], 125);
}

}  // namespace
}  // namespace grimewell::game
