// Death, the death report with its three questions, and the random move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/objects.h"
#include "game_harness.h"
#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::GameHarness;
using testing::PuzzleGame;

constexpr const char* kFirstDeath = "It seems you have gotten yourself killed.";
constexpr const char* kLaterDeath = "It seems you have gotten yourself killed again. Nice going.";
const std::vector<int> kNoLandingRooms = {room::kGrassyKnoll,     room::kSewage,
                                          room::kCircularChamber, room::kWarehouse,
                                          room::kSteepHill,       room::kStorageRoom};

bool excluded(float room) {
  return std::find(kNoLandingRooms.begin(), kNoLandingRooms.end(), static_cast<int>(room)) !=
         kNoLandingRooms.end();
}

// The rat is here; the next command that takes time brings its attack.
void die_by_the_rat(PuzzleGame& g, const std::string& answers) {
  g.remove({obj::kGun});
  g.rat_arrives();
  g.type("get gun\n " + answers);
}

TEST(Death, DropsEverythingAndRespawnsElsewhereEmptyHanded) {
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kKnife, obj::kJar});
  die_by_the_rat(g, "y");
  EXPECT_TRUE(g.shown(kFirstDeath));
  EXPECT_TRUE(g.shown("Would you like to respawn?"));
  EXPECT_TRUE(g.shown("Okay, here goes. But there's no telling where you'll end up..."));
  EXPECT_EQ(g.s.death_count, 1);
  EXPECT_EQ(g.s.object_location[obj::kKnife], room::kScoringRoom);
  EXPECT_EQ(g.s.object_location[obj::kJar], room::kScoringRoom);
  EXPECT_EQ(g.s.carried_count, 0);
  EXPECT_NE(g.s.current_room, room::kScoringRoom);
  EXPECT_FALSE(excluded(g.s.current_room));
  EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
  EXPECT_EQ(g.s.background_color, 1);
  // A fresh countdown of 26..55 that has already lost the respawn's turn head.
  EXPECT_GE(g.s.rat_countdown, 25);
  EXPECT_LE(g.s.rat_countdown, 54);
}

TEST(Death, ARespawnDealsNoPointsAgain) {
  PuzzleGame g(room::kScoringRoom);
  const auto points = g.s.object_points;
  die_by_the_rat(g, "y");
  ASSERT_EQ(g.s.death_count, 1);
  EXPECT_EQ(g.s.object_points, points);
}

// The valuables dropped by the dead player complete the 300 points in room
// 30: the score report of the death ends the game before any question.
TEST(Death, ValuablesDroppedInRoom30CanWinBeforeTheQuestions) {
  PuzzleGame g(room::kScoringRoom);
  g.s.object_points.fill(0);
  g.s.object_points[obj::kCrown] = 280;
  g.s.object_points[obj::kKnife] = 20;
  g.put_here({obj::kCrown});
  g.carry({obj::kKnife});
  die_by_the_rat(g, " y");  // Space for the win's end message; y would respawn
  EXPECT_TRUE(g.shown_after(kFirstDeath, "Congratulations, MARY! You have 300 points!"))
      << g.output();
  EXPECT_FALSE(g.shown("Would you like to respawn?"));
  EXPECT_TRUE(g.platform.program_ended());
}

TEST(Death, TheSecondDeathHasItsOwnLineAndNoSecondRatBonus) {
  PuzzleGame g(room::kScoringRoom);
  die_by_the_rat(g, "y");
  EXPECT_EQ(g.s.bonus_total, 15 - 5);
  EXPECT_FALSE(g.shown(kLaterDeath));
  die_by_the_rat(g, "y");
  EXPECT_TRUE(g.shown(kLaterDeath));
  EXPECT_EQ(g.s.death_count, 2);
  EXPECT_EQ(g.s.bonus_total, 15 - 5 - 5);
}

TEST(DeathReport, WithoutASavedGameNoGoesStraightToTheQuitQuestion) {
  PuzzleGame g(room::kScoringRoom);
  g.s.game_saved = false;
  // N to respawn, N to quit: the whole report again, no second death; then
  // stray keys are ignored and a lower-case y respawns.
  die_by_the_rat(g, "nnx \ry");
  EXPECT_FALSE(g.shown("Would you like to restore your saved game?"));
  EXPECT_TRUE(g.shown("Do you want to quit?"));
  EXPECT_TRUE(g.shown_after("Do you want to quit?", kFirstDeath));
  EXPECT_FALSE(g.shown(kLaterDeath));
  EXPECT_EQ(g.s.death_count, 1);
  EXPECT_EQ(g.s.bonus_total, 15 - 5);
  EXPECT_NE(g.s.current_room, room::kScoringRoom);
}

TEST(DeathReport, QuittingEndsTheProgram) {
  PuzzleGame g(room::kScoringRoom);
  die_by_the_rat(g, "nY");
  EXPECT_TRUE(g.shown("Thank you for playing Grimewell. Come back soon."));
}

TEST(DeathReport, TheRestoreAndQuitQuestionsBeepOnlyWithSound) {
  struct Case {
    bool sound_on;
    bool game_saved;
    std::string keys;
    std::size_t beeps;
  };
  const Case cases[] = {
      {true, true, "nny", 2},  // restore and quit questions
      {true, false, "ny", 1},  // only the quit question
      {false, true, "nny", 0},
  };
  for (const Case& c : cases) {
    PuzzleGame g(room::kScoringRoom);
    g.s.sound_on = c.sound_on;
    g.s.game_saved = c.game_saved;
    g.s.death_count = 1;
    g.platform.add_keys(c.keys);
    try {
      g.game.death_report();
    } catch (const platform::ProgramExit&) {
    }
    EXPECT_TRUE(g.shown("Thank you for playing Grimewell. Come back soon."));
    const auto& tones = g.platform.tones();
    EXPECT_EQ(static_cast<std::size_t>(
                  std::count(tones.begin(), tones.end(), platform::ToneCall{900, 5})),
              c.beeps)
        << c.sound_on << c.game_saved;
    EXPECT_EQ(tones.size(), c.beeps);
  }
}

TEST(RandomRoom, NeverLandsInTheExcludedRoomsOrWhereThePlayerStands) {
  GameHarness h;
  h.place_player(room::kMiceRoom);
  // Draws for the player's own room and for each excluded room, then the
  // muddy corridor.
  const auto draw_for = [](int room) {
    return (static_cast<float>(room) - 0.5F) / static_cast<float>(kRooms);
  };
  h.platform.random_script.push_back(draw_for(room::kMiceRoom));
  for (int room : kNoLandingRooms) h.platform.random_script.push_back(draw_for(room));
  h.platform.random_script.push_back(draw_for(room::kMuddyCorridor));
  EXPECT_EQ(h.game.move_to_random_room(), Next::NextTurn);
  EXPECT_EQ(h.s.current_room, room::kMuddyCorridor);
  EXPECT_EQ(h.s.next_room, room::kMuddyCorridor);
}

TEST(RandomRoom, TheLargestDrawLandsInRoomThirty) {
  // The generator's largest value stays below 31 in single precision.
  GameHarness h;
  h.place_player(room::kMiceRoom);
  h.platform.random_script = {std::nextafter(1.0F, 0.0F), 2.5F / 30.0F};
  h.game.move_to_random_room();
  EXPECT_EQ(h.s.current_room, room::kScoringRoom);
}

TEST(RandomRoom, EveryDrawLandsInAnAllowedRoom) {
  PuzzleGame g(room::kScoringRoom);
  for (int i = 0; i < 300; ++i) {
    const int before = g.s.current_room;
    g.game.move_to_random_room();
    ASSERT_NE(g.s.current_room, before);
    ASSERT_FALSE(excluded(g.s.current_room)) << g.s.current_room;
    ASSERT_GE(g.s.current_room, 1);
    ASSERT_LE(g.s.current_room, kRooms);
  }
}

}  // namespace
}  // namespace grimewell::game
