// USE and GIVE, typed through the turn loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_harness.h"

namespace grimewell::game::testing {
namespace {

// Only the first line of the reply to using the magazine with nobody to give it to; its
// continuation is checked on its own where needed.
constexpr char kPervert[] =
    "Let's concentrate on the game right now, you pervert. Perhaps you can enjoy";
// First line of the one-time scene reached by USE MAGAZI, USE JAR or JERK OFF when both the
// magazine and the jar are carried.
constexpr char kTouching[] =
    "You lube yourself up and use the magazine to commit a heinous act that would";
// The reply to any later try at that scene, once it has been had.
constexpr char kSpent[] = "You're spent. One and done. Sorry.";

// ---- The magazine and the jar -----------------------------------------------

TEST(MagazineAndJar, TheMagazineLyingHereIsNoGiftEvenForTheRat) {
  // The magazine is never put in the inventory in this test, so with the rat present USE still
  // gets the pervert reply and sets no rat award.
  PuzzleGame g(room::kStoneAlcove);
  g.rat_arrives();
  // MAGAZI is the noun cut to six letters, the form used for long nouns throughout these tests
  // (WHISKE, CLIPPI, SANDWI).
  g.command("USE MAGAZI");
  EXPECT_TRUE(g.shown(kPervert));
  EXPECT_TRUE(g.shown("some 'me time' later on."));
  EXPECT_FALSE(g.s.flags[award::kMagazineToRat.number]);
}

// Unlike the test above, the magazine is carried, and even the three-letter MAG reaches it; the
// rat gift award is then set.
TEST(MagazineAndJar, TheCarriedMagazineIsGivenToTheRat) {
  PuzzleGame g(room::kStoneAlcove);
  g.carry({obj::kMagazine});
  g.rat_arrives();
  g.command("USE MAG");
  EXPECT_TRUE(
      g.shown("The rat grabs the magazine and quickly leafs through the pages, searching for"));
  EXPECT_TRUE(g.s.flags[award::kMagazineToRat.number]);
}

TEST(MagazineAndJar, TheJarDrivesTheRatOffWithOrWithoutTheMagazine) {
  // Runs the same scene twice, so the jar's outcome is shown not to depend on the magazine: the
  // jar award is set and the magazine-with-jar award is not in both runs.
  for (const bool with_magazine : {false, true}) {
    SCOPED_TRACE(with_magazine ? "with the magazine" : "jar alone");
    PuzzleGame g(room::kRockyConnectingTunnel);
    g.carry({obj::kJar});
    if (with_magazine) g.carry({obj::kMagazine});
    g.rat_arrives();
    // LUBE names the jar.
    g.command("USE LUBE");
    EXPECT_TRUE(
        g.shown("You open the jar of lubricant and smear it on the rat's fur. The rat loses"));
    EXPECT_TRUE(g.s.flags[award::kRatDrivenOffByJar.number]);
    EXPECT_FALSE(g.s.flags[award::kMagazineWithJar.number]);
    // The rat leaves for kNowhere, while the jar stays in the inventory after use.
    EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
    EXPECT_EQ(g.s.object_location[obj::kJar], kCarried);
  }
}

TEST(MagazineAndJar, ATouchingMomentHappensOnce) {
  // Each of three entry lines must give the same one-time scene, including the joke verb that is
  // rewritten to USE JAR.
  for (const char* first : {"USE MAGAZI", "USE JAR", "JERK OFF"}) {
    SCOPED_TRACE(first);
    PuzzleGame g(room::kScoringRoom);
    g.carry({obj::kMagazine, obj::kJar});
    g.command(first);
    EXPECT_TRUE(g.shown(kTouching));
    EXPECT_TRUE(g.shown("don't have to depict that in an image."));
    // The scene pays a 20 bonus and costs no turn.
    EXPECT_EQ(g.s.bonus_total, 20);
    EXPECT_EQ(g.turns_passed(), 0);

    // Two more tries follow; together they cost two turns, pay nothing more and each gets the
    // spent reply.
    for (const char* again : {"USE MAGAZI", "USE JAR"}) {
      g.command(again);
    }
    EXPECT_TRUE(g.shown(kSpent));
    EXPECT_EQ(g.s.bonus_total, 20);
    EXPECT_EQ(g.turns_passed(), 2);
  }
}

// JERK OFF becomes USE JAR before it is remembered, so a repeat is USE JAR.
TEST(MagazineAndJar, RepeatAfterTheJokeVerbRepeatsUseJar) {
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kMagazine, obj::kJar});
  g.command("JERK OFF");
  EXPECT_EQ(g.s.command.previous_line, "USE JAR");
  // G repeats the remembered line; the echoed prompt shows USE JAR, and because the scene has
  // already happened it gets the spent reply and costs one turn.
  g.command("G");
  EXPECT_TRUE(g.shown("> What do you want to do? USE JAR"));
  EXPECT_TRUE(g.shown(kSpent));
  EXPECT_EQ(g.turns_passed(), 1);
}

TEST(MagazineAndJar, OneWithoutTheOther) {
  struct Case {
    const char* line;
    std::vector<int> carried;
    const char* reply;
  };
  // Jar alone, nothing carried, and magazine alone: none of them pays a bonus, and each costs
  // exactly one turn.
  const std::vector<Case> cases = {
      {"USE JAR",
       {obj::kJar},
       "You have no requirement for lube at this time. And you should probably be"},
      {"USE JAR", {}, "You're not carrying it."},
      {"USE MAGAZI", {obj::kMagazine}, kPervert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PuzzleGame g(room::kRockyConnectingTunnel);
    // The jar is placed in the room in every case, so in the empty-handed case the jar is present
    // but not held and the reply is the generic not-carrying one.
    g.put_here({obj::kJar});
    for (int object : c.carried) g.carry({object});
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.s.bonus_total, 0);
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// ---- Weapons ---------------------------------------------------------------------

TEST(UseWeapons, AWeaponIsUsedOnWhoeverDeservesIt) {
  // name only labels the trace; present lists objects put in the room and rat says whether the rat
  // arrives before the command.
  struct Case {
    const char* name;
    int room;
    int weapon;
    std::vector<int> present;
    bool rat;
    const char* reply;
  };
  // The cases fix the target order: the rat, when present, is chosen over the mice (the rock
  // case), a gun with no bullets answers even with the rat here, and the hobo and the workmen
  // react without the rat.
  const std::vector<Case> cases = {
      {"the hobo is attacked",
       room::kTrashHeap,
       obj::kKnife,
       {},
       false,
       "The hobo looks up at you with immeasurable sadness in his eyes, prepared to"},
      {"the workmen on the clock",
       room::kWorkSite,
       obj::kKnife,
       {obj::kWorkmen},
       false,
       "The workmen ignore your idle threats. They are on the clock now."},
      {"a gun without bullets",
       room::kScoringRoom,
       obj::kGun,
       {},
       true,
       "Sorry, Elmer. No bullets."},
      {"the rock at the rat before the mice",
       room::kMiceRoom,
       obj::kRock,
       {},
       true,
       "You bashed the rat upside the head with the rock, causing severe brain damage."},
      {"the rock at the mice",
       room::kMiceRoom,
       obj::kRock,
       {},
       false,
       "appropriateness for this task. The mice pay you no heed."},
      {"the chainsaw at the flies",
       room::kFliesRoom,
       obj::kChainsaw,
       {},
       false,
       "appropriateness for this task. The flies pay you no heed."},
      {"nobody here",
       room::kScoringRoom,
       obj::kKnife,
       {},
       false,
       "Sorry, but there is no deserving party here upon which to vent your pent-up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleGame g(c.room);
    g.carry({c.weapon});
    for (int object : c.present) g.put_here({object});
    if (c.rat) g.rat_arrives();
    // The verb's noun is read from the weapon's own object_noun entry, so each case types the noun
    // the game itself stores for that weapon.
    g.command(std::string("USE ") + g.s.object_noun[c.weapon]);
    EXPECT_TRUE(g.shown(c.reply));
  }
}

// SHOOT GUN counts as using the gun; with bullets carried, the rat is driven off and sent to
// kNowhere.
TEST(UseWeapons, ShootingTheGunItselfIsUsingIt) {
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kGun, obj::kBullets});
  g.rat_arrives();
  g.command("SHOOT GUN");
  EXPECT_TRUE(g.s.flags[award::kRatDrivenOffByGun.number]);  // the rat driven off with the gun
  EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
}

// The knife is never carried here, so USE KNIFE is refused and the knife award stays unset even
// with the rat present.
TEST(UseWeapons, AWeaponMustBeCarried) {
  PuzzleGame g(room::kCircularChamber);
  g.rat_arrives();
  g.command("USE KNIFE");
  EXPECT_TRUE(g.shown("You're not carrying that."));
  EXPECT_FALSE(g.s.flags[award::kRatDrivenOffByKnife.number]);
}

// ---- The cheese, the mice and the rat -------------------------------------------

TEST(MiceAndCheese, TheCheeseFeedsTheMiceOrScaresTheRat) {
  struct Case {
    const char* line;
    bool rat;
    int award_flag;  // 0: the mice's meal (an award of number 0)
  };
  const std::vector<Case> cases = {
      {"USE CHEESE", false, 0},
      {"GIVE CHEESE", false, 0},
      {"USE CHEESE", true, 28},
      {"GIVE CHEESE", true, 28},
  };
  // USE and GIVE behave the same for the cheese; only the rat's presence changes the outcome.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(c.rat ? " with the rat" : " to the mice"));
    PuzzleGame g(room::kMiceRoom);
    g.carry({obj::kCheese});
    if (c.rat) g.rat_arrives();
    g.command(c.line);
    // With the rat here the cheese scares it off: the rat goes to kNowhere, the cheese stays
    // carried and the mice stay in their room.
    if (c.rat) {
      EXPECT_TRUE(g.s.flags[c.award_flag]);
      EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
      EXPECT_EQ(g.s.object_location[obj::kCheese], kCarried);
      EXPECT_EQ(g.s.object_location[obj::kMice], room::kMiceRoom);
    } else {
      EXPECT_TRUE(g.shown("a Krafty solution"));
      EXPECT_EQ(g.s.bonus_total, 10);
    }
  }
}

// The muddy tunnel has no one to eat the cheese: USE and GIVE get different replies, and each
// costs one turn.
TEST(MiceAndCheese, CheeseWithNobodyToEatIt) {
  struct Case {
    const char* line;
    bool carried;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {"USE CHEESE", true, "What is this, a cooking show?"},
      {"USE CHEESE", false, "You're not carrying any cheese."},
      {"GIVE CHEESE", true, "Nobody wants any cheese here."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PuzzleGame g(room::kMuddyConnectingTunnel);
    if (c.carried) g.carry({obj::kCheese});
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// ---- Other uses ------------------------------------------------------------------

TEST(Use, FixedReplies) {
  // Every case here gets a reply with no bonus and costs one turn; the same object can answer
  // differently by room, as the clipping does at the trash heap.
  struct Case {
    int room;
    std::vector<int> carried;
    const char* line;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {room::kBreakRoom, {}, "USE COFFEE", "There's no appropriate use for that here."},
      {room::kWorkSite, {}, "USE PIT", "Are you looking to get in trouble with the union?"},
      {room::kScoringRoom,
       {obj::kCup},
       "USE CUP",
       "Since there's no coffee here, you hold the styrofoam cup over your nose and"},
      {room::kBreakRoom, {}, "USE CUP", "You're not carrying a cup."},
      {room::kScoringRoom, {obj::kBrassiere}, "USE BRA", "It's not your size."},
      {room::kMiceRoom,
       {},
       "USE THRONE",
       "You really should have taken care of that before you got here."},
      {room::kScoringRoom,
       {obj::kClipping},
       "USE CLIPPI",
       "There's no appropriate use for the newspaper clipping here."},
      {room::kTrashHeap,
       {obj::kClipping},
       "USE CLIPPI",
       "The newspaper clipping itself isn't very useful. Perhaps you can use the"},
      {room::kScoringRoom,
       {obj::kCard},
       "USE CARD",
       "There's no appropriate use for the card here."},
      {room::kScoringRoom, {obj::kKey}, "USE KEY", "There's nothing here that requires a key."},
      {room::kMuddyTunnelWestEnd, {}, "USE KEY", "You're not carrying a key."},
      {room::kScoringRoom,
       {obj::kDonuts},
       "USE DONUTS",
       "As wonderful as donuts are, there's no use for them here."},
      {room::kBreakRoom, {}, "USE DONUTS", "You're not carrying any donuts."},
      {room::kScoringRoom, {}, "USE ME", "For what? You're useless."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" in room ") + std::to_string(c.room));
    PuzzleGame g(c.room);
    // Moving the cup to the break room puts it where the player stands in the break-room USE CUP
    // case without it being carried.
    g.s.object_location[obj::kCup] = room::kBreakRoom;  // left behind by the workmen
    for (int object : c.carried) g.carry({object});
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.s.bonus_total, 0);
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// Using the key at the warehouse sets the car-driven award; the later DRIVE VOLKSW shares that
// award, so the bonus stays at one payment of 5.
TEST(Use, TheKeyIsNoCarKey) {
  PuzzleGame g(room::kWarehouse);
  g.carry({obj::kKey});
  g.command("USE KEY");
  EXPECT_TRUE(g.shown("It's not a car key. Sorry."));
  EXPECT_TRUE(g.s.flags[award::kCarDriven.number]);
  g.command("DRIVE VOLKSW");  // the same award, already paid
  EXPECT_EQ(g.s.bonus_total, 5);
}

TEST(Use, TheCupDrinksTheCoffee) {
  // The workmen are moved to the work site first, then the carried cup serves one coffee.
  PuzzleGame g(room::kBreakRoom);
  g.s.object_location[obj::kWorkmen] = room::kWorkSite;
  g.carry({obj::kCup});
  g.command("USE CUP");
  EXPECT_EQ(g.s.coffee_servings, 1);
  EXPECT_TRUE(g.shown("coffee achiever"));
}

// USE on a way out moves the player through it, like walking, and costs one turn.
TEST(Use, WaysOutAreWalkedThrough) {
  PuzzleGame g(room::kAlley);
  g.command("USE MANHOL");
  EXPECT_EQ(g.s.current_room, room::kMuddyCorridor);
  EXPECT_EQ(g.turns_passed(), 1);
}

TEST(Use, TheRopeIsPulled) {
  PuzzleGame g(room::kEarthenCorridorNorthEnd);
  // The space after the line is an extra key press in the same input; the pull ends with the
  // player in the sewage and the rope award set.
  g.type("USE ROPE\n ");
  EXPECT_EQ(g.s.current_room, room::kSewage);
  EXPECT_TRUE(g.s.flags[award::kRopePulled.number]);
}

TEST(Use, BareHandsPunchTheRat) {
  // ME, FIST and FEET all count as bare hands and punch the rat.
  for (const char* line : {"USE ME", "USE FIST", "USE FEET"}) {
    SCOPED_TRACE(line);
    PuzzleGame g(room::kScoringRoom);
    g.rat_arrives();
    g.command(line);
    EXPECT_TRUE(
        g.shown("The rat is momentarily stunned by your vicious attack. But then he remembers"));
    EXPECT_TRUE(g.s.flags[award::kRatPunched.number]);
  }
}

// ---- Gifts ---------------------------------------------------------------------

TEST(Give, TheRatEatsTheDonutsAndNoTimePasses) {
  // The knife is carried too, so the check that carried_count drops to 1 shows only the donuts
  // left the inventory.
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kDonuts, obj::kKnife});
  g.rat_arrives();
  g.command("GIVE DONUTS");
  EXPECT_TRUE(
      g.shown("The rat gobbles down your donuts. He smiles and licks the sugar off his lips."));
  EXPECT_TRUE(g.shown("hungrily, thinking you'd make a tasty chaser."));
  EXPECT_EQ(g.s.object_location[obj::kDonuts], kNowhere);
  EXPECT_EQ(g.s.carried_count, 1);
  EXPECT_EQ(g.s.bonus_total, 10);
  // With rat_countdown still 0, the rat stays in the room and no attack text appears.
  EXPECT_EQ(g.s.rat_countdown, 0);  // no time passed: the rat waits
  EXPECT_EQ(g.s.object_location[obj::kRat], room::kScoringRoom);
  EXPECT_FALSE(g.shown(kRatAttacks));
}

// Other verbs hand the gift over: USE DONUTS, and the donuts or the whiskey
// named as the weapon against the rat.
TEST(Give, GiftsReachedFromOtherVerbs) {
  struct Case {
    const char* keys;
    int object;
    const char* reply;
    int award_flag;  // 0: the donut award, which has no record
  };
  // The KILL RAT cases type two lines: the second one names the object used against the rat, and
  // that object is handed over as a gift.
  const std::vector<Case> cases = {
      {"USE DONUTS\n", obj::kDonuts,
       "The rat gobbles down your donuts. He smiles and licks the sugar off his lips.", 0},
      {"KILL RAT\nDONUTS\n", obj::kDonuts,
       "The rat gobbles down your donuts. He smiles and licks the sugar off his lips.", 0},
      {"KILL RAT\nWHISKE\n", obj::kWhiskey,
       "The rat shows you his AA bronze chip. Also his middle finger.",
       award::kWhiskeyToRat.number},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PuzzleGame g(room::kScoringRoom);
    g.carry({c.object});
    g.rat_arrives();
    g.type(c.keys);
    EXPECT_TRUE(g.shown(c.reply));
    if (c.award_flag != 0) {
      EXPECT_TRUE(g.s.flags[c.award_flag]);
    } else {
      EXPECT_EQ(g.s.object_location[obj::kDonuts], kNowhere);
      EXPECT_EQ(g.s.bonus_total, 10);
      EXPECT_EQ(g.s.rat_countdown, 0);  // no time passed: the rat waits
    }
  }
}

// The first gift to the hobo pays 10 and costs no turn; SHOW is a gift verb too, and a second try
// costs a turn and pays nothing more.
TEST(Give, TheMagazineMovesTheHoboOnlyOnce) {
  PuzzleGame g(room::kTrashHeap);
  g.carry({obj::kMagazine});
  g.command("GIVE MAGAZI");
  EXPECT_TRUE(
      g.shown("The hobo looks wistfully at the magazine before turning away. Perhaps long,"));
  EXPECT_TRUE(
      g.shown("pathetically sad character in what is supposed to be a goofy adventure game."));
  EXPECT_TRUE(g.s.flags[award::kMagazineToHobo.number]);
  EXPECT_EQ(g.turns_passed(), 0);

  g.command("SHOW MAGAZI");
  EXPECT_TRUE(g.shown("No takers. You get to keep the magazine for yourself."));
  EXPECT_EQ(g.s.bonus_total, 10);
  EXPECT_EQ(g.turns_passed(), 1);
}

// OFFER is another gift verb; in the break room the magazine sets the workmen award and costs no
// turn.
TEST(Give, TheWorkmenLaughAtTheMagazineInTheBreakRoom) {
  PuzzleGame g(room::kBreakRoom);
  g.carry({obj::kMagazine});
  g.command("OFFER MAGAZI");
  EXPECT_TRUE(g.shown("the remainder of the crew breaks into derisive laughter."));
  EXPECT_TRUE(g.s.flags[award::kMagazineToWorkmen.number]);
  EXPECT_EQ(g.turns_passed(), 0);
}

TEST(Give, TheWhiskeyIsOfferedToTheRatThenTheHoboThenTheWorkmen) {
  struct Case {
    int room;
    bool rat;
    const char* reply;
    int award_flag;
  };
  // The whiskey goes to the rat if it is here, else to the hobo at the trash heap, else the
  // workmen refuse it in the break room; award_flag 0 means no award, checked as a zero bonus.
  const std::vector<Case> cases = {
      {room::kTrashHeap, true, "The rat shows you his AA bronze chip. Also his middle finger.",
       award::kWhiskeyToRat.number},
      {room::kTrashHeap, false,
       "The hobo slowly waves two fingers at you, indicating he's already had enough.",
       award::kWhiskeyToHobo.number},
      {room::kBreakRoom, false, "The workmen show no interest in your rotgut whiskey.", 0},
      {room::kScoringRoom, false, "Nobody wants any whiskey here.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    PuzzleGame g(c.room);
    g.carry({obj::kWhiskey});
    if (c.rat) g.rat_arrives();
    g.command("GIVE WHISKE");
    EXPECT_TRUE(g.shown(c.reply));
    if (c.award_flag != 0) {
      EXPECT_TRUE(g.s.flags[c.award_flag]);
    } else {
      EXPECT_EQ(g.s.bonus_total, 0);
    }
    // The check on the whiskey's location is made only when the rat is absent.
    if (!c.rat) {
      EXPECT_EQ(g.s.object_location[obj::kWhiskey], kCarried);  // the rat scatters it
    }
  }
}

TEST(Give, RepliesThatEndTheTurn) {
  struct Case {
    int room;
    int object;
    const char* line;
    const char* reply;
    float bonus;
  };
  // bonus is compared with bonus_total; only the card and the clipping shown to the hobo pay 5,
  // yet every case still ends the turn.
  const std::vector<Case> cases = {
      {room::kScoringRoom, obj::kCard, "GIVE CARD",
       "Nobody wants to see your magic act. Give it up.", 5},
      {room::kScoringRoom, 0, "GIVE ME", "Sorry. Nobody's interested.", 0},
      {room::kScoringRoom, obj::kParrot, "GIVE PARROT",
       "Nobody wants your dead parrot. And giving someone the bird is just rude.", 0},
      {room::kScoringRoom, obj::kCrap, "GIVE CRAP",
       "How nice that you give a crap. No one else here does.", 0},
      {room::kTrashHeap, obj::kClipping, "GIVE CLIPPI",
       "The hobo shows no interest in the newspaper clipping. Perhaps you should", 5},
      {room::kScoringRoom, obj::kClipping, "GIVE CLIPPI",
       "Nobody cares about your newspaper clipping.", 0},
      {room::kScoringRoom, obj::kSandwich, "GIVE SANDWI",
       "Don't waste your time. Nobody but you wants that nasty sandwich.", 0},
      {room::kBreakRoom, obj::kDonuts, "GIVE DONUTS",
       "The workmen ignore you and your donuts. Break's over.", 0},
      {room::kScoringRoom, obj::kDonuts, "GIVE DONUTS", "Nobody wants any donuts here.", 0},
      {room::kScoringRoom, obj::kCoffee, "GIVE COFFEE", "Nobody wants any coffee here.", 0},
      {room::kScoringRoom, obj::kKnife, "GIVE KNIFE", "Sorry. Nobody's interested.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" in room ") + std::to_string(c.room));
    PuzzleGame g(c.room);
    // Object 0 marks GIVE ME, where nothing is carried; otherwise the offered object must still be
    // carried after the refusal.
    if (c.object != 0) g.carry({c.object});
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.s.bonus_total, c.bonus);
    EXPECT_EQ(g.turns_passed(), 1);
    if (c.object != 0) {
      EXPECT_EQ(g.s.object_location[c.object], kCarried);
    }
  }
}

// Nothing is carried, so the gift is refused, and the refusal still costs a turn.
TEST(Give, OnlyCarriedThingsCanBeGiven) {
  PuzzleGame g(room::kCircularChamber);
  g.command("GIVE KNIFE");
  EXPECT_TRUE(g.shown("You're not carrying that."));
  EXPECT_EQ(g.turns_passed(), 1);
}

// The sandwich is refused by the rat, yet the refusal sets its own award.
TEST(Give, TheRatRefusesTheSandwich) {
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kSandwich});
  g.rat_arrives();
  g.command("GIVE SANDWI");
  EXPECT_TRUE(
      g.shown("The rat refuses your offer. Apparently there are some things that even a rat"));
  EXPECT_TRUE(g.s.flags[award::kSandwichToRat.number]);
}

}  // namespace
}  // namespace grimewell::game::testing
