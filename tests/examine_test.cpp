// EXAMINE and READ through the turn loop: the fixed and state-dependent
// texts, the small-print rule, the two reveals and the two renames, READ ME.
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

// One command in a prepared situation: what it shows, and whether it takes a turn.
struct TextCase {
  // The case's name, used by PrintTo and by the instantiation's name generator as the test's own
  // name, so it must be unique among the cases and made only of letters, digits and underscores.
  const char* name;
  // The room the fresh game starts in, passed to the PuzzleGame constructor.
  int room;
  // Runs after the game is built and before the command, to carry, place or remove objects or set
  // state; a case that needs none uses `nothing`.
  std::function<void(PuzzleGame&)> setup;
  const char* command;
  const char* expected;
  const char* not_expected;  // "" when nothing is excluded
  // The number of turns turns_passed() must report after the one command; every listed case
  // expects 1, so each of these commands takes time.
  int turns;
};

// Found by argument-dependent lookup in this namespace, so a failing case is printed by its name
// rather than as the struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Empty fixture: it only ties TextCase parameters to TEST_P.
class ExamineText : public ::testing::TestWithParam<TextCase> {};

// Each case builds its own game, so no state from one case reaches the next.
TEST_P(ExamineText, ShowsTextAndCountsTurn) {
  const TextCase& c = GetParam();
  PuzzleGame g(c.room);
  if (c.setup) c.setup(g);
  g.command(c.command);
  EXPECT_TRUE(g.shown(c.expected)) << g.output();
  // The exclusion check runs only when the case names a text to exclude.
  if (std::string(c.not_expected).empty() == false) {
    EXPECT_FALSE(g.shown(c.not_expected)) << g.output();
  }
  // Distinguishes commands that take a turn from the reveals below, which take none.
  EXPECT_EQ(g.turns_passed(), c.turns);
}

// Setup for cases that need no preparation; it converts to the std::function field like the
// capturing-free lambdas in other cases.
const auto nothing = [](PuzzleGame&) {};

// The final lambda names each generated test after its case, for example
// ExamineText/ShowsTextAndCountsTurn/ReadCar under the Objects prefix.
INSTANTIATE_TEST_SUITE_P(
    Objects, ExamineText,
    ::testing::Values(
        TextCase{"CardOnFloorExamined", room::kDoorCorridor, nothing, "EXAMINE CARD",
                 "It's the four of diamonds, for what that's worth.", "", 1},
        TextCase{"CardOnFloorReadNeedsPickup", room::kDoorCorridor, nothing, "READ CARD",
                 "The letters are too small to see from here. You'll have to get it first.", "16R",
                 1},
        TextCase{"CardCarriedReadGivesCombination", room::kDoorCorridor,
                 [](PuzzleGame& g) { g.carry({kCard}); }, "READ CARD",
                 "The scribbles are hard to make out, but it looks like: 16R, 3L, 22R, 9L, 40R.",
                 "", 1},
        TextCase{"KeyOnFloorExamined", room::kMuddyTunnelWestEnd, nothing, "EXAMINE KEY",
                 "Something is written on it.", "", 1},
        TextCase{"KeyCarriedExamined", room::kMuddyTunnelWestEnd,
                 [](PuzzleGame& g) { g.carry({kKey}); }, "X KEY", "Something is written on it.",
                 "SCHLAGE", 1},
        TextCase{"KeyOnFloorRead", room::kMuddyTunnelWestEnd, nothing, "READ KEY",
                 "The letters are too small", "", 1},
        TextCase{"KeyCarriedRead", room::kMuddyTunnelWestEnd,
                 [](PuzzleGame& g) { g.carry({kKey}); }, "READ KEY",
                 "It says 'SCHLAGE.' And you have no idea how to pronounce it.", "", 1},
        TextCase{"SignExaminedIsRead", room::kScoringRoom, nothing, "EXAMINE SIGN",
                 "to score points, bring your valuables back here", "remarkable", 1},
        TextCase{"WhiskeyOnFloorExaminedIsRead", room::kStorageRoom, nothing, "LOOK WHISKEY",
                 "It says: 'Old Panther.' Just like in the cartoon.", "", 1},
        TextCase{"WhiskeyOnFloorRead", room::kStorageRoom, nothing, "READ WHISKEY",
                 "It says: 'Old Panther.' Just like in the cartoon.", "", 1},
        TextCase{"DonutsWithWorkmenInBreakRoom", room::kBreakRoom, nothing, "EXAMINE DONUTS",
                 "The box is closed but you can just tell there are a few donuts left in there.",
                 "", 1},
        TextCase{"DonutsAfterWorkmenLeftAreOpened", room::kBreakRoom,
                 [](PuzzleGame& g) { g.s.object_location[kWorkmen] = room::kWorkSite; },
                 "EXAMINE DONUTS", "You lift the box lid.", "The box is closed", 1},
        TextCase{"WorkmenInBreakRoom", room::kBreakRoom, nothing, "EXAMINE WORKMEN",
                 "their annoyed expressions and the occasional upturned middle finger.", "", 1},
        TextCase{"WorkmenAtWork", room::kWorkSite, [](PuzzleGame& g) { g.put_here({kWorkmen}); },
                 "EXAMINE MEN", "The workmen are very busy and are completely ignoring you.",
                 "motley", 1},
        TextCase{"CoffeeWithServingsLeft", room::kBreakRoom, nothing, "EXAMINE COFFEE",
                 "You can see that it contains a small amount of coffee.", "empty", 1},
        TextCase{"CoffeeAfterFourthServing", room::kBreakRoom,
                 [](PuzzleGame& g) { g.s.coffee_servings = 4; }, "EXAMINE POT",
                 "Unfortunately, it's empty.", "small amount", 1},
        TextCase{"VaultHasNothingRemarkable", room::kPaneledChamber, nothing, "EXAMINE VAULT",
                 "There's nothing remarkable about a steel safety vault.", "", 1},
        TextCase{"LockedDoorHasNothingRemarkable", room::kDoorCorridor, nothing, "EXAMINE DOOR",
                 "There's nothing remarkable about a heavy steel door.", "", 1},
        TextCase{"BriefcaseStillHoldingBrassiere", room::kWainscotedChamber, nothing,
                 "EXAMINE BRIEFCASE",
                 "cared for over the years. How it ended up here is anyone's guess.", "", 1},
        TextCase{"BriefcaseEmptied", room::kWainscotedChamber,
                 [](PuzzleGame& g) { g.put_here({kBrassiere}); }, "EXAMINE BRIEFC",
                 "cared for over the years. The briefcase is empty.", "", 1},
        TextCase{"ReadCar", room::kWarehouse, nothing, "READ CAR",
                 "There is nothing to read there.", "", 1},
        TextCase{"ReadRope", room::kEarthenCorridorNorthEnd, nothing, "READ ROPE",
                 "There is nothing to read there.", "", 1},
        TextCase{"CrapNamesItsPoints", room::kFliesRoom,
                 [](PuzzleGame& g) { g.s.object_points[kCrap] = 25; }, "EXAMINE CRAP",
                 "expect it to be worth 25 points. Anyway, it's breathtaking, in both odor and", "",
                 1},
        TextCase{"TicketNamesItsPoints", room::kPaneledChamber,
                 [](PuzzleGame& g) {
                   g.put_here({kTicket});
                   g.s.object_points[kTicket] = 15;
                 },
                 "EXAMINE TICKET", "But I'll give you 15 points for it.", "", 1},
        TextCase{"ObjectNotHere", room::kScoringRoom, nothing, "EXAMINE KNIFE",
                 "Sorry, but I don't see any", "Don't run", 1}),
    [](const ::testing::TestParamInfo<TextCase>& case_info) { return case_info.param.name; });

// A 50-character description is too long to share a line with the opening words, so it must appear
// as a print item of its own on the next screen line.
TEST(ExamineText, LongDescriptionStartsItsOwnLine) {
  // The description is a print item of its own: when it does not fit after
  // the opening words, it moves to the next line whole, with its full stop.
  PuzzleGame g(room::kPaneledChamber);
  // The description replaces the vault's own one, so its length alone decides where the line
  // breaks.
  const std::string description(50, 'x');
  g.s.object_description[kVault] = description;
  g.command("EXAMINE VAULT");
  const std::vector<std::string> screen = g.screen_lines();
  // Matching the whole line exactly also proves that no part of the description was placed after
  // the opening words.
  const auto opening = std::find(screen.begin(), screen.end(), "There's nothing remarkable about");
  ASSERT_NE(opening, screen.end()) << g.output();
  // Guards the dereference below, which would otherwise read past the end when the opening is the
  // last screen line.
  ASSERT_NE(opening + 1, screen.end());
  EXPECT_EQ(*(opening + 1), description + ".");
}

// The first EXAMINE renames the parrot, sets its flag and adds the 5 bonus points; the second
// shows the same text but adds nothing, yet both commands count as turns.
TEST(ExamineRenames, ParrotDiesOnceForTheBonusButEveryTimeInText) {
  PuzzleGame g(room::kDirtAlcove);
  g.command("EXAMINE PARROT");
  EXPECT_TRUE(g.shown("It's dead."));
  EXPECT_TRUE(g.shown("pining for the fjords"));
  EXPECT_EQ(g.s.object_description[kParrot], "a dead parrot");
  EXPECT_TRUE(g.s.flags[flag::kParrotDead]);
  EXPECT_EQ(g.s.bonus_total, 5);

  g.command("EXAMINE BIRD");
  EXPECT_EQ(g.s.bonus_total, 5);  // the award counts only once
  EXPECT_EQ(g.turns_passed(), 2);
  // LOOK shows the object by its new description, so the rename is kept in state and is not only
  // printed.
  g.command("LOOK");
  EXPECT_TRUE(g.shown("You can see a dead parrot."));
}

// The rename sets its flag just like the parrot's, but awards no points and prints no bonus
// banner.
TEST(ExamineRenames, FlowerTurnsPlasticWithoutBonus) {
  PuzzleGame g(room::kGrassyKnoll);
  g.command("EXAMINE FLOWER");
  EXPECT_TRUE(g.shown("It's plastic."));
  EXPECT_EQ(g.s.object_description[kFlower], "a pretty plastic flower");
  EXPECT_TRUE(g.s.flags[flag::kFlowerPlastic]);
  EXPECT_EQ(g.s.bonus_total, 0);
  EXPECT_FALSE(g.shown("** Bonus"));
}

// The reveal drops the sandwich in the current room and awards the 5 points without taking a turn;
// away from the scoring room no score line follows.
TEST(ExamineReveals, BagGivesUpSandwichOnceWithoutTakingATurn) {
  PuzzleGame g(room::kTrashHeap);
  g.carry({kBag});
  g.command("EXAMINE BAG");
  EXPECT_EQ(g.s.object_location[kSandwich], room::kTrashHeap);
  EXPECT_TRUE(g.shown("You can see a tuna fish sandwich."));
  EXPECT_TRUE(g.shown("The hobo seems to have left his lunch behind for you."));
  EXPECT_TRUE(g.shown("chow time"));
  EXPECT_FALSE(g.shown("You currently have"));  // no score away from room 30
  EXPECT_EQ(g.turns_passed(), 0);

  // A second look, under another name for the bag, finds nothing more, takes a turn and leaves the
  // bonus at 5.
  g.command("EXAMINE GROCERY");
  EXPECT_TRUE(g.shown("There's nothing else in the bag."));
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_EQ(g.turns_passed(), 1);
}

// All points are cleared first so that only the sandwich's 20 and the crown's 280 count; 20 + 280
// = 300 is the winning total, reached only once the reveal brings the sandwich into the scoring
// room.
TEST(ExamineReveals, SandwichRevealedInScoringRoomCanWinTheGame) {
  PuzzleGame g(room::kScoringRoom);
  g.s.object_points.fill(0);
  g.s.object_points[kSandwich] = 20;
  g.s.object_points[kCrown] = 280;
  g.put_here({kCrown, kBag});
  g.command("EXAMINE BAG");
  EXPECT_TRUE(g.shown_after("chow time", "Congratulations, MARY! You have 300 points!"))
      << g.output();
}

// Unlike the bag's sandwich, the raid dropped by the shoebox triggers no score line even in the
// scoring room, and the reveal takes no turn.
TEST(ExamineReveals, ShoeboxGivesUpRaidWithNoScoreEvenInScoringRoom) {
  PuzzleGame g(room::kScoringRoom);
  g.put_here({kShoebox});
  g.command("EXAMINE SHOEBOX");
  EXPECT_EQ(g.s.object_location[kRaid], room::kScoringRoom);
  EXPECT_TRUE(g.shown("Apparently there was something inside the shoebox."));
  EXPECT_TRUE(g.shown("pest control"));
  EXPECT_FALSE(g.shown("You currently have"));
  EXPECT_EQ(g.turns_passed(), 0);

  // Examining again only reports the empty shoebox and now counts as a turn.
  g.command("EXAMINE SHOEBOX");
  EXPECT_TRUE(g.shown("There's nothing else inside the shoebox."));
  EXPECT_EQ(g.turns_passed(), 1);
}

// READ ME lowers a long countdown to 2, and the same turn's head counts it down once: 10 becomes
// 2, then 1.
TEST(ReadMe, BedtimeStoryBringsTheRatWithinOneTurn) {
  PuzzleGame g(room::kScoringRoom);
  g.s.rat_countdown = 10;
  g.command("READ ME");
  EXPECT_TRUE(g.shown("a great big rat and died. The End."));
  EXPECT_EQ(g.s.rat_countdown, 1);  // set to 2, then one turn head
}

// A countdown already at or below 2 is not raised: 1 stays 1, the turn head takes it to 0, and the
// rat arrives in the player's room.
TEST(ReadMe, ShortCountdownIsNotLengthened) {
  PuzzleGame g(room::kScoringRoom);
  g.s.rat_countdown = 1;
  g.command("READ ME");
  EXPECT_EQ(g.s.rat_countdown, 0);  // the rat arrives at this very turn's end
  EXPECT_EQ(g.s.object_location[kRat], room::kScoringRoom);
}

}  // namespace
}  // namespace grimewell::game
