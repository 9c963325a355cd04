// HINT: the first situation that holds picks the hint; only the rat's hint
// costs a turn; every purchase costs 5 bonus points and a refusal nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::PuzzleGame;

using Lines = std::vector<std::string>;

// The free reply where a green or orange sign is in the room; it costs no points and asks no
// question.
const Lines kSigns = {"Signs can be a good source of free hints, you know."};
// The free reply when no situation applies, and also once a puzzle is done, as with the crown
// found or the clipping carried.
const Lines kNothing = {
    "Sorry, I don't have any specific hints for you here. Be sure to examine all",
    "objects, even if they have no value. Try HELP for some additional tips."};
const Lines kBriefcase = {"Have you looked in the briefcase?"};
const Lines kCoffee = {"You seem stressed. Perhaps a hot beverage will help."};
// The briefcase, coffee and door lines are shared by several situations, so each is named once
// here.
const Lines kDoor = {"If only there was some item you could use to unlock a door. Pity."};

// A game in `room` where no hint's situation holds by accident: the objects
// that start hints elsewhere are out of play.
struct HintGame : PuzzleGame {
  // Because these objects are removed, each case's setup must put back the objects its situation
  // needs. Objects not removed here, such as the workmen, still produce their own hints.
  explicit HintGame(int room) : PuzzleGame(room) {
    remove({obj::kBriefcase, obj::kBag, obj::kShoebox, obj::kVault, obj::kLockedDoor, obj::kCup,
            obj::kWhiteSign, obj::kGreenSign, obj::kRedSign, obj::kOrangeSign});
  }
  // Unlike put_here, this places an object at any location number, so a case can set state
  // elsewhere in the world that the hint checks look at.
  void lay(int object, int room) { s.object_location[object] = room; }
  // Runs HINT on its own, answering the question (if one comes) with `answer`.
  Next hint(const std::string& answer) {
    // The answer is queued before HINT runs. A paid offer reads it, while a free reply leaves it
    // unread for the test to count.
    platform.add_keys(answer);
    return game.hint();
  }
  int count_on_screen(const std::string& text) const {
    const std::string screen = platform.screen_text();
    int count = 0;
    // The search restarts one character past each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    for (auto at = screen.find(text); at != std::string::npos; at = screen.find(text, at + 1)) {
      ++count;
    }
    return count;
  }
};

// One row of the table: a label, a starting room, a setup, the expected last lines of the screen,
// and whether the hint was paid for.
struct HintCase {
  const char* situation;
  int room;
  std::function<void(HintGame&)> setup;
  Lines text;  // the hint's lines, or the free reply
  // A paid hint costs 5 bonus points, reads the answer key and is headed by "Okay, here's a
  // hint.".
  bool paid;
};

// Each case runs in its own game, so the order of this list does not matter. In a label, "before"
// means the setup makes two situations true and expects the game to pick the first one named.
const std::vector<HintCase>& hint_cases() {
  static const std::vector<HintCase> cases = {
      {"briefcase carried, before the pit's own hint", room::kWorkSite,
       [](HintGame& g) { g.carry({obj::kBriefcase}); }, kBriefcase, true},
      {"briefcase lying here", room::kMuddyTunnelWestEnd,
       [](HintGame& g) { g.put_here({obj::kBriefcase}); }, kBriefcase, true},
      {"briefcase opened: the bag, before the shoebox",
       room::kMuddyTunnelWestEnd,
       [](HintGame& g) {
         // The bag is carried, the shoebox is here and the brassiere is laid at location 3;
         // together these give the bag's hint, not the briefcase's or the shoebox's.
         g.carry({obj::kBriefcase, obj::kBag});
         g.put_here({obj::kShoebox});
         g.lay(obj::kBrassiere, 3);
       },
       {"Have you looked in the grocery bag?"},
       true},
      {"bag searched: the shoebox, before the vault",
       room::kPaneledChamber,
       [](HintGame& g) {
         // With the sandwich laid at 3 and the bag carried, the shoebox's hint comes before the
         // vault's, even though the vault is also here.
         g.carry({obj::kBag});
         g.put_here({obj::kShoebox, obj::kVault});
         g.lay(obj::kSandwich, 3);
       },
       {"Have you looked in the shoebox?"},
       true},
      {"the vault, before the door",
       room::kPaneledChamber,
       [](HintGame& g) {
         // With both the vault and the locked door here, the vault's hint wins.
         g.put_here({obj::kVault, obj::kLockedDoor});
       },
       {"You need to open that vault. The combination is around here someplace."},
       true},
      {"vault opened: the door", room::kPaneledChamber,
       [](HintGame& g) {
         g.put_here({obj::kVault, obj::kLockedDoor});
         // Adding the ticket at 3 is all that moves this room from the vault's hint to the door's.
         g.lay(obj::kTicket, 3);
       },
       kDoor, true},
      {"the door, before the pit", room::kWorkSite,
       [](HintGame& g) { g.put_here({obj::kLockedDoor}); }, kDoor, true},
      {"the pit, before the coffee",
       room::kWorkSite,
       [](HintGame& g) { g.lay(obj::kCup, 9); },
       {"You need to get across that pit. Now, if that bridge construction ever got",
        "finished..."},
       true},
      {"bridge built: the coffee", room::kWorkSite,
       [](HintGame& g) {
         // The pit case also lays the cup at 9 and still gets the pit's hint, so the finished
         // bridge alone moves the hint on to the coffee.
         g.lay(obj::kFinishedBridge, 5);
         g.lay(obj::kCup, 9);
       },
       kCoffee, true},
      {"bridge built, crown found: nothing", room::kWorkSite,
       [](HintGame& g) {
         g.lay(obj::kFinishedBridge, 5);
         g.lay(obj::kCup, 9);
         // With the crown laid at 30 as well, nothing is left to hint at here, and the reply is
         // free.
         g.lay(obj::kCrown, 30);
       },
       kNothing, false},
      {"the workmen, before the coffee",
       room::kBreakRoom,
       [](HintGame& g) { g.carry({obj::kCup}); },
       {"You would very much like for these guys to get back to work. Perhaps you can",
        "make things unpleasant for them so that they leave the break room."},
       true},
      {"workmen gone: the coffee", room::kBreakRoom,
       [](HintGame& g) {
         // With the workmen removed, the break room falls through to the coffee hint.
         g.remove({obj::kWorkmen});
         g.carry({obj::kCup});
       },
       kCoffee, true},
      {"the rock in the wall",
       room::kRockWall,
       [](HintGame&) {},
       {"What's your favorite music? Rock, maybe?"},
       true},
      {"clipping found: nothing", room::kRockWall, [](HintGame& g) { g.carry({obj::kClipping}); },
       kNothing, false},
      {"the mice",
       room::kMiceRoom,
       [](HintGame&) {},
       {"You need to make those mice get dead somehow."},
       true},
      {"the flies",
       room::kFliesRoom,
       [](HintGame&) {},
       {"Look for something that will take out those flies."},
       true},
      {"the hobo",
       room::kTrashHeap,
       [](HintGame&) {},
       {"There is an item for you to find (and read) that will give you a clue on",
        "how to get the hobo out of your way."},
       true},
      {"the stalactite",
       room::kStalactiteTunnel,
       [](HintGame&) {},
       {"Sometimes a little vandalism is called for."},
       true},
      {"the coffee, before the sign", room::kScoringRoom,
       [](HintGame& g) {
         // The cup laid at 12 makes the coffee hint win over the green sign's free reply.
         g.put_here({obj::kGreenSign});
         g.lay(obj::kCup, 12);
       },
       kCoffee, true},
      {"the green sign", room::kScoringRoom, [](HintGame& g) { g.put_here({obj::kGreenSign}); },
       kSigns, false},
      {"the orange sign", room::kEarthenCorridorNorthEnd,
       [](HintGame& g) { g.put_here({obj::kOrangeSign}); }, kSigns, false},
      {"nothing at all", room::kMuddyTunnelWestEnd, [](HintGame&) {}, kNothing, false},
  };
  // The table is built once on first use and returned by reference.
  return cases;
}

TEST(Hint, FirstSituationThatHoldsDecides) {
  for (const HintCase& c : hint_cases()) {
    SCOPED_TRACE(c.situation);
    HintGame g(c.room);
    c.setup(g);
    // No hint in the table ends the turn; only the rat's hint does, in the next test.
    EXPECT_EQ(g.hint("y"), Next::CommandPrompt);
    // The reply ends the screen: the free reply alone, or the hint's lines
    // right below the sales pitch.
    Lines rows = g.platform.screen_rows_text();
    Lines expected = c.text;
    // A free reply is the whole screen, so the row count must match exactly. A paid hint follows
    // the sales pitch, so only its last rows are compared.
    if (c.paid) {
      expected.insert(expected.begin(), "Okay, here's a hint.");
    } else {
      EXPECT_EQ(rows.size(), expected.size());
    }
    // This assert keeps the iterator subtraction below in range. For the pit, for example, the
    // last three rows are the heading plus the hint's two lines.
    ASSERT_GE(rows.size(), expected.size()) << g.platform.screen_text();
    EXPECT_EQ(Lines(rows.end() - static_cast<std::ptrdiff_t>(expected.size()), rows.end()),
              expected)
        << g.platform.screen_text();
    EXPECT_EQ(g.s.bonus_total, c.paid ? -5 : 0);
    // A free reply asks nothing, so the answer key is still waiting.
    EXPECT_EQ(g.platform.keys_left(), c.paid ? 0u : 1u);
  }
}

// When the rat has arrived, its hint comes before the briefcase's, and HINT returns NextTurn
// whether the answer is yes or no.
TEST(Hint, RatHintComesFirstAndEndsTheTurnWhateverTheAnswer) {
  for (const char* answer : {"y", "n"}) {
    SCOPED_TRACE(answer);
    HintGame g(room::kWorkSite);
    g.carry({obj::kBriefcase});
    g.rat_arrives();
    const double before_s = g.platform.virtual_seconds();
    EXPECT_EQ(g.hint(answer), Next::NextTurn);
    EXPECT_EQ(g.shown("You are about to die."), std::string(answer) == "y");
    EXPECT_FALSE(g.shown("Have you looked in the briefcase?"));
    // The pause shows in the output as "@@ delay 2" after the question, and the virtual clock
    // confirms that at least 2 seconds passed.
    EXPECT_TRUE(g.shown_after("Are you sure you want it?", "@@ delay 2"));
    EXPECT_GE(g.platform.virtual_seconds() - before_s, 2.0);
  }
}

TEST(Hint, DecliningCostsNothingAndShowsNoHint) {
  HintGame g(room::kMiceRoom);
  g.s.sound_on = true;
  // The x, Q, space and carriage return are skipped until the n is read.
  EXPECT_EQ(g.hint("xQ \rn"), Next::CommandPrompt);  // other keys are ignored
  EXPECT_EQ(g.s.bonus_total, 0);
  // Even with sound on, declining plays no tone.
  EXPECT_TRUE(g.platform.tones().empty());  // no beep, no chirp
  EXPECT_TRUE(g.shown("All righty then."));
  EXPECT_FALSE(g.shown("mice"));
  const std::vector<std::string> rows = g.platform.screen_rows_text();
  // The whole exchange is four rows: the pitch, the question, a blank line and the refusal.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "I can give you a hint here. It will cost you 5 bonus points. Such a deal!");
  EXPECT_EQ(rows[1], "Are you sure you want it? I won't respect you any less than I do now.");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "All righty then.");
}

// A bought hint shows the charge notice before the hint. The notice rows end at column 78: 63
// spaces plus the 15 characters of "** Bonus - 5 **", and 68 spaces plus the 10 of "get a clue".
TEST(Hint, BoughtHintFollowsTheNoticeAndOnlyTheChargeSounds) {
  HintGame g(room::kWorkSite);
  g.s.sound_on = true;
  EXPECT_EQ(g.hint("y"), Next::CommandPrompt);
  const Lines rows = g.platform.screen_rows_text();
  const Lines expected = {
      "I can give you a hint here. It will cost you 5 bonus points. Such a deal!",
      "Are you sure you want it? I won't respect you any less than I do now.",
      "",
      std::string(63, ' ') + "** Bonus - 5 **",
      std::string(68, ' ') + "get a clue",
      "",
      "Okay, here's a hint.",
      "You need to get across that pit. Now, if that bridge construction ever got",
      "finished...",
  };
  EXPECT_EQ(rows, expected);
  // No beep before the question: the falling chirp of the charge is all.
  EXPECT_EQ(g.platform.tones(), (std::vector<platform::ToneCall>{{1109, 2}, {554, 2}}));
}

// Declining the rat's hint through the turn loop still ends the turn, so the rat's attack follows
// the refusal.
TEST(Hint, RatHintThroughTheTurnLoopLetsTheRatAttack) {
  HintGame g(room::kWorkSite);
  g.rat_arrives();
  g.type("hint\nn");
  EXPECT_TRUE(g.shown_after("All righty then.", testing::kRatAttacks));
}

// Each purchase is charged again: two purchases leave -10, and the hint text appears twice.
TEST(Hint, BuyingTwiceCostsTwiceAndShowsTheHintTwice) {
  HintGame g(room::kStalactiteTunnel);
  EXPECT_EQ(g.hint("Y"), Next::CommandPrompt);
  EXPECT_EQ(g.hint("y"), Next::CommandPrompt);
  EXPECT_EQ(g.s.bonus_total, -10);
  EXPECT_EQ(g.count_on_screen("Sometimes a little vandalism is called for."), 2);
}

// "clue" opens a second offer after the first hint is bought. That offer is still waiting for its
// answer, so only one charge is taken and no turn passes.
TEST(Hint, ThroughTheTurnLoopNoTimePasses) {
  HintGame g(room::kFliesRoom);
  g.type("hint\ny");
  g.command("clue");
  EXPECT_EQ(g.turns_passed(), 0);
  EXPECT_EQ(g.s.bonus_total, -5);  // the second offer is still waiting for its answer
  EXPECT_TRUE(g.shown("Look for something that will take out those flies."));
}

}  // namespace
}  // namespace grimewell::game
