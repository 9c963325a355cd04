// OPEN, BOO, SAY and DRIVE, typed through the turn loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle_harness.h"

namespace grimewell::game::testing {
namespace {

// The bottle's reply when opened away from the workmen, expected in both carried cases of
// TheBottleOnlyPerfumesTheAirElsewhere.
constexpr char kFloral[] =
    "You temporarily mask the surrounding stench with a sickly sweet floral scent.";
// Shown when the vault is tried without the card carried, USE CARD on a card lying here included.
constexpr char kVaultLocked[] =
    "That's definitely a combination lock. And unfortunately, you left your";
// Shown when the vault opens; the ticket then lies in the paneled chamber.
constexpr char kVaultOpens[] = "You dial the combination and open the vault. Something falls out.";
// The reply to BOO with nobody to scare, and to SAY, YELL or SHOUT BOO in the scoring room.
constexpr char kHeckler[] =
    "Look, maybe this isn't the greatest adventure game, but that attitude is";
// Shown when the briefcase first opens. At the sign the score report follows it.
constexpr char kBriefcaseOpens[] =
    "Something falls out of the leather briefcase. Something lacy and racy.";

// ---- The workmen and the bridge ------------------------------------------

TEST(WorkmenAndBridge, OpeningTheBottleDrivesTheWorkmenOutAndFinishesTheBridge) {
  // Opening the carried bottle in the break room routs the workmen. They and the finished bridge
  // move to the work site, the partial bridge goes, the cup is left behind and 20 bonus points are
  // paid.
  PuzzleGame g(room::kBreakRoom);
  g.carry({obj::kBottle});
  g.type("OPEN BOTTLE\n ");  // the space answers the key wait after the fanfare

  EXPECT_TRUE(g.shown("The workmen choke and gag as the overpowering scent of lavender and lilac"));
  EXPECT_TRUE(g.shown_after("fills the break room. They scramble out the door, leaving",
                            "break time is over"));
  EXPECT_EQ(g.s.object_location[obj::kWorkmen], room::kWorkSite);
  EXPECT_EQ(g.s.object_location[obj::kFinishedBridge], room::kWorkSite);
  EXPECT_EQ(g.s.object_location[obj::kPartialBridge], kNowhere);
  EXPECT_EQ(g.s.object_location[obj::kCup], room::kBreakRoom);
  EXPECT_EQ(g.s.bonus_total, 20);
  // The scene counts no turn, whereas each plain reply in this file counts one.
  EXPECT_EQ(g.turns_passed(), 0);
  // The break room is drawn again, the cup left behind.
  EXPECT_NE(g.platform.screen_text().find("a stained styrofoam cup"), std::string::npos);
  EXPECT_EQ(g.platform.screen_text().find("several strong, husky workmen"), std::string::npos);

  // The pit room now holds the crew and their bridge, and the way south.
  g.command("N");
  // N and then E twice walks to the pit room, whose exits now include South, the way the finished
  // bridge opens.
  g.command("E");
  g.command("E");
  const std::string pit = g.platform.screen_text();
  EXPECT_NE(pit.find("several strong, husky workmen"), std::string::npos);
  EXPECT_NE(pit.find("a gleaming solid steel bridge over the pit"), std::string::npos);
  EXPECT_NE(pit.find("You may go: South  West"), std::string::npos);
}

// SPRAY WORKME with the bottle carried ends like OPEN BOTTLE: the workmen go to the work site, the
// cup stays and no turn is counted.
TEST(WorkmenAndBridge, SprayingTheWorkmenWithTheBottleWorksLikeOpeningIt) {
  PuzzleGame g(room::kBreakRoom);
  g.carry({obj::kBottle});
  g.type("SPRAY WORKME\n ");
  EXPECT_EQ(g.s.object_location[obj::kWorkmen], room::kWorkSite);
  EXPECT_EQ(g.s.object_location[obj::kCup], room::kBreakRoom);
  EXPECT_EQ(g.turns_passed(), 0);
}

// Three cases where the bottle achieves nothing: carried in another room, carried after the
// workmen left, or lying here unheld. In each the workmen stay, the cup stays nowhere, no bonus is
// paid and one turn passes.
TEST(WorkmenAndBridge, TheBottleOnlyPerfumesTheAirElsewhere) {
  struct Case {
    const char* name;
    int room;
    bool carried;
    float workmen_room;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {"carried in another room", room::kScoringRoom, true, room::kBreakRoom, kFloral},
      {"carried after the workmen left", room::kBreakRoom, true, room::kWorkSite, kFloral},
      {"lying here", room::kScoringRoom, false, room::kBreakRoom, "You're not carrying it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleGame g(c.room);
    // Setting the workmen per case separates a bottle away from them from a bottle in a room they
    // have already left.
    g.s.object_location[obj::kWorkmen] = c.workmen_room;
    if (c.carried) {
      g.carry({obj::kBottle});
    } else {
      g.put_here({obj::kBottle});
    }
    g.command("OPEN BOTTLE");
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.s.object_location[obj::kWorkmen], c.workmen_room);
    EXPECT_EQ(g.s.object_location[obj::kCup], kNowhere);
    EXPECT_EQ(g.s.bonus_total, 0);
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// The donut box opens only once the workmen have left the break room. The first try is refused,
// the second opens the box in place, and each try costs a turn.
TEST(WorkmenAndBridge, TheDonutsAreGuardedWhileTheWorkmenHoldTheBreakRoom) {
  PuzzleGame g(room::kBreakRoom);
  g.command("OPEN DONUTS");
  EXPECT_TRUE(
      g.shown("As you reach for the donuts, the workmen get annoyed. One of them advises you"));
  EXPECT_EQ(g.turns_passed(), 1);

  // Setting the workmen's location directly skips the bottle scene; the donuts only need the
  // workmen gone.
  g.s.object_location[obj::kWorkmen] = room::kWorkSite;
  g.command("OPEN DONUTS");
  EXPECT_TRUE(g.shown("You lift the box lid. Oooh! There's a chocolate frosted, and a jelly"));
  EXPECT_TRUE(g.shown("bismarck, and is that a red velvet? Jackpot!"));
  EXPECT_EQ(g.s.object_location[obj::kDonuts], room::kBreakRoom);
  EXPECT_EQ(g.turns_passed(), 2);
}

// ---- The vault, the briefcase and the door -----------------------------------

TEST(VaultBriefcaseDoor, TheVaultOpensOnlyWhileTheCardIsCarried) {
  // The field opens drives three expectations: where the ticket lies, the 10-point bonus, and
  // whether a turn is counted.
  struct Case {
    const char* line;
    bool card_carried;
    const char* reply;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"OPEN VAULT", false, kVaultLocked, false},
      {"OPEN VAULT", true, kVaultOpens, true},
      {"USE CARD", true, kVaultOpens, true},
      {"USE CARD", false, kVaultLocked, false},  // the card lies here: OPEN still wants it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(c.card_carried ? " with the card" : " without it"));
    PuzzleGame g(room::kPaneledChamber);
    if (c.card_carried) {
      g.carry({obj::kCard});
    } else if (std::string(c.line) == "USE CARD") {
      g.put_here({obj::kCard});
    }
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    // The ticket in the paneled chamber shows the vault opened; after a refusal it stays nowhere.
    EXPECT_EQ(g.s.object_location[obj::kTicket], c.opens ? room::kPaneledChamber : kNowhere);
    EXPECT_EQ(g.s.bonus_total, c.opens ? 10 : 0);
    // An opening counts no turn, a refusal counts one.
    EXPECT_EQ(g.turns_passed(), c.opens ? 0 : 1);
    if (c.opens) {
      EXPECT_NE(g.platform.screen_text().find("a vintage lottery ticket"), std::string::npos);
    }
  }
}

// The second OPEN VAULT still reports the vault open after the ticket was moved to the scoring
// room, so the open state does not follow the ticket. The bonus stays at 10 and one turn is
// counted.
TEST(VaultBriefcaseDoor, TheVaultStaysOpenWhereverTheTicketWent) {
  PuzzleGame g(room::kPaneledChamber);
  g.carry({obj::kCard});
  g.command("OPEN VAULT");
  g.s.object_location[obj::kTicket] = room::kScoringRoom;  // carried off and dropped at the sign
  g.command("OPEN VAULT");
  EXPECT_TRUE(g.shown("The vault is already open."));
  EXPECT_EQ(g.s.bonus_total, 10);
  EXPECT_EQ(g.turns_passed(), 1);
}

// The briefcase gives up the brassiere once. The first opening pays 5 and counts no turn. Once the
// brassiere is taken, OPEN CASE, a second noun for it, reports it empty, pays nothing and costs a
// turn.
TEST(VaultBriefcaseDoor, TheBriefcaseGivesUpTheBrassiereOnce) {
  PuzzleGame g(room::kWainscotedChamber);
  g.command("OPEN BRIEFC");
  EXPECT_TRUE(g.shown(kBriefcaseOpens));
  EXPECT_EQ(g.s.object_location[obj::kBrassiere], room::kWainscotedChamber);
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_EQ(g.turns_passed(), 0);

  g.s.object_location[obj::kBrassiere] = kCarried;
  g.command("OPEN CASE");
  EXPECT_TRUE(g.shown("The briefcase is empty."));
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_EQ(g.turns_passed(), 1);
}

// Lays every valuable but the brassiere at the green sign.
void all_but_the_brassiere_in_room_30(PuzzleGame& g) {
  // A valuable here is any object with positive object_points; each one but the brassiere is moved
  // to the scoring room.
  for (int object = 1; object <= 51; ++object) {
    if (g.s.object_points[object] > 0 && object != obj::kBrassiere)
      g.s.object_location[object] = room::kScoringRoom;
  }
}

// Opening the carried briefcase at the sign drops the brassiere in the scoring room and reports
// the score, and the program goes on.
TEST(VaultBriefcaseDoor, OpeningTheBriefcaseAtTheSignReportsTheScore) {
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kBriefcase});
  g.command("OPEN BRIEFC");
  EXPECT_EQ(g.s.object_location[obj::kBrassiere], room::kScoringRoom);
  EXPECT_TRUE(g.shown_after(kBriefcaseOpens, "You currently have"));
  EXPECT_FALSE(g.platform.program_ended());
}

// With every other valuable already at the sign, the brassiere falling out of the briefcase
// completes the set, and the program ends on the congratulations screen.
TEST(VaultBriefcaseDoor, OpeningTheBriefcaseAtTheSignCanWinTheGame) {
  PuzzleGame g(room::kScoringRoom);
  all_but_the_brassiere_in_room_30(g);
  g.s.object_location[obj::kBriefcase] = room::kScoringRoom;  // it may hold points of its own
  g.type("OPEN BRIEFC\n  ");  // keys for the waits at the end of the program
  EXPECT_TRUE(g.shown("Congratulations, MARY! You have 300 points!"));
  EXPECT_TRUE(g.platform.program_ended());
}

// The locked door is refused without the key. With the key, OPEN swaps the locked door for the
// open one, pays 5 and adds East to the exits. Later OPEN DOOR or USE KEY only say it is already
// open.
TEST(VaultBriefcaseDoor, TheSteelDoorOpensWithTheKey) {
  PuzzleGame g(room::kDoorCorridor);
  g.command("OPEN DOOR");
  EXPECT_TRUE(g.shown("You can't open the door. It's locked."));
  EXPECT_EQ(g.turns_passed(), 1);

  g.carry({obj::kKey});
  g.command("OPEN DOOR");
  EXPECT_TRUE(g.shown("The door is open."));
  EXPECT_EQ(g.s.object_location[obj::kOpenDoor], room::kDoorCorridor);
  EXPECT_EQ(g.s.object_location[obj::kLockedDoor], kNowhere);
  EXPECT_EQ(g.s.bonus_total, 5);
  // Still one turn: the opening itself counts none.
  EXPECT_EQ(g.turns_passed(), 1);
  EXPECT_NE(g.platform.screen_text().find("East"), std::string::npos);

  for (const char* line : {"OPEN DOOR", "USE KEY"}) {
    SCOPED_TRACE(line);
    g.command(line);
    EXPECT_TRUE(g.shown("The door is already open."));
  }
  EXPECT_EQ(g.s.bonus_total, 5);
  // Each repeat costs a turn and pays nothing more.
  EXPECT_EQ(g.turns_passed(), 3);
}

// ---- Hand-overs to other verbs ---------------------------------------------------

TEST(OpenHandOvers, TheCarIsDrivenAndPaysItsAwardOnce) {
  // OPEN VOLKSW only refuses a joyride, and DRIVE CAR then pays the car award's 5 points. The two
  // commands count two turns.
  PuzzleGame g(room::kWarehouse);
  g.command("OPEN VOLKSW");
  EXPECT_TRUE(g.shown("This is no time for a joyride. Besides, the keys aren't in it."));
  g.command("DRIVE CAR");
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_TRUE(g.s.flags[award::kCarDriven.number]);
  EXPECT_EQ(g.turns_passed(), 2);
}

// Opening the carried whiskey leads to drinking it. The drunk-with-rat award is set only in the
// game where the rat has arrived.
TEST(OpenHandOvers, TheWhiskeyIsDrunkBeforeTheRatOnly) {
  PuzzleGame g(room::kStorageRoom);
  g.carry({obj::kWhiskey});
  g.command("OPEN WHISKE");
  EXPECT_TRUE(
      g.shown("You twist off the cap. The whiskey smells like stale sourdough bread soaked in"));
  EXPECT_FALSE(g.s.flags[award::kWhiskeyDrunkWithRat.number]);

  PuzzleGame r(room::kStorageRoom);
  r.carry({obj::kWhiskey});
  r.rat_arrives();
  r.command("OPEN WHISKE");
  EXPECT_TRUE(r.s.flags[award::kWhiskeyDrunkWithRat.number]);  // "mud in your eye"
}

// Opening the carried Raid among the flies removes them.
TEST(OpenHandOvers, TheRaidOpenedAmongTheFliesKillsThem) {
  PuzzleGame g(room::kFliesRoom);
  g.carry({obj::kRaid});
  g.command("OPEN RAID");
  EXPECT_EQ(g.s.object_location[obj::kFlies], kNowhere);
}

// OPEN of these objects is really using or examining them.
TEST(OpenHandOvers, OpeningSomeThingsIsUsingOrExaminingThem) {
  // The field turns is the count expected after the one command; only the shoebox case expects
  // none.
  struct Case {
    int object;
    bool carried;
    const char* reply;
    int turns;
  };
  const std::vector<Case> cases = {
      {obj::kMagazine, false,
       "Let's concentrate on the game right now, you pervert. Perhaps you can enjoy", 1},
      {obj::kCoffee, false, "There's no appropriate use for that here.", 1},
      {obj::kCheese, false, "You're not carrying any cheese.", 1},
      {obj::kThrone, false, "You really should have taken care of that before you got here.", 1},
      {obj::kJar, false, "You're not carrying it.", 1},
      {obj::kWhiskey, false, "You're not carrying it.", 1},
      {obj::kSandwich, true,
       "Sure to delight the most discerning gourmet palate, this sandwich is made from", 1},
      {obj::kShoebox, false, "Apparently there was something inside the shoebox.", 0},
  };
  for (const Case& c : cases) {
    PuzzleGame g(room::kScoringRoom);
    SCOPED_TRACE(g.s.object_noun[c.object]);
    g.s.object_location[obj::kWorkmen] = room::kWorkSite;  // the coffeepot is free to take
    if (c.carried) {
      g.carry({c.object});
    } else {
      g.put_here({c.object});
    }
    g.command("OPEN " + g.s.object_noun[c.object]);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.turns_passed(), c.turns);
  }
}

// OPEN on an object with no opening rule gets the generic refusal and costs a turn.
TEST(OpenHandOvers, OtherThingsDoNotOpen) {
  PuzzleGame g(room::kScoringRoom);
  g.command("OPEN SIGN");
  EXPECT_TRUE(g.shown("You can't do that. Quit goofing around."));
  EXPECT_EQ(g.turns_passed(), 1);
}

// ---- BOO and SAY ------------------------------------------------------------------

TEST(HoboAndBag, BooFrightensTheHoboAwayFromHisBag) {
  // BOO at the trash heap scares the hobo away and leaves his bag. It pays 20, counts no turn, and
  // the screen then lists the bag.
  PuzzleGame g(room::kTrashHeap);
  g.type("BOO\n ");
  EXPECT_TRUE(
      g.shown("The hobo's eyes pop like saucers, and you can see his face turn stark white"));
  EXPECT_TRUE(g.shown_after("feet don't fail me now",
                            "In his haste to escape, the hobo has left his meager possessions "
                            "behind."));
  EXPECT_EQ(g.s.object_location[obj::kHobo], kNowhere);
  EXPECT_EQ(g.s.object_location[obj::kBag], room::kTrashHeap);
  EXPECT_EQ(g.s.bonus_total, 20);
  EXPECT_EQ(g.turns_passed(), 0);
  EXPECT_NE(g.platform.screen_text().find("the hobo's grocery bag"), std::string::npos);
}

// With the rat present, BOO goes to the rat first. Its award flag is set, the hobo and the bag
// stay as they were, and the turn's end brings the rat's attack.
TEST(HoboAndBag, TheRatAnswersBooBeforeTheHobo) {
  PuzzleGame g(room::kTrashHeap);
  g.rat_arrives();
  g.command("BOO");
  EXPECT_TRUE(g.shown("The rat gives you a sideways glance. He is clearly thinking, 'Seriously?'"));
  EXPECT_TRUE(g.s.flags[award::kBooAtRat.number]);
  EXPECT_EQ(g.s.object_location[obj::kHobo], room::kTrashHeap);
  EXPECT_EQ(g.s.object_location[obj::kBag], kNowhere);
  // The turn ends, so the rat attacks.
  EXPECT_TRUE(g.shown(testing::kRatAttacks));
}

// Checks the screen between the two-second delay marker and the next marker: it holds the rat's
// glance but no Bonus notice, which only shows after the delay.
TEST(Boo, TheRatsGlanceLastsTwoSecondsBeforeTheNotice) {
  PuzzleGame g(room::kScoringRoom);
  g.rat_arrives();
  g.command("BOO");
  // The screen as it stood during the two-second wait: the glance, no notice yet.
  const std::string text = g.output();
  const auto wait_at = text.find("@@ delay 2\n");
  ASSERT_NE(wait_at, std::string::npos);
  // Searching from wait_at + 2 skips the delay marker's own @@, so the slice ends at the next
  // marker. If there is none, find gives npos and substr takes the rest of the output.
  const std::string during_wait = text.substr(wait_at, text.find("@@", wait_at + 2) - wait_at);
  EXPECT_NE(
      during_wait.find("The rat gives you a sideways glance. He is clearly thinking, 'Seriously?'"),
      std::string::npos);
  EXPECT_EQ(during_wait.find("Bonus"), std::string::npos);
  EXPECT_TRUE(g.shown_after("@@ delay 2\n", "no fear here"));
  EXPECT_TRUE(g.s.flags[award::kBooAtRat.number]);
}

// BOO ignores its noun: BOO HOBO in the break room answers as the workmen and pays their 5-point
// award.
TEST(Boo, TheNounPlaysNoPart) {
  PuzzleGame g(room::kBreakRoom);
  g.command("BOO HOBO");
  EXPECT_TRUE(g.shown("The workmen look at you with disdain. They are extremely not terrified."));
  EXPECT_TRUE(g.s.flags[award::kBooAtWorkmen.number]);
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_EQ(g.turns_passed(), 1);
}

// BOO with nobody around shows the heckler each time but pays its 5 points once; both commands
// cost a turn.
TEST(Boo, TheHecklerIsPaidOnce) {
  PuzzleGame g(room::kScoringRoom);
  g.command("BOO");
  g.command("BOO");
  EXPECT_TRUE(g.shown(kHeckler));
  EXPECT_TRUE(g.shown("unnecessary."));
  EXPECT_EQ(g.s.bonus_total, 5);
  EXPECT_TRUE(g.s.flags[award::kBooAtNobody.number]);
  EXPECT_EQ(g.turns_passed(), 2);
}

// SAY, YELL and SHOUT followed by BOO act as BOO. SAY alone asks what to say, and any other word
// does nothing. Each costs one turn.
TEST(Say, SayingBooIsBooAndOtherWordsDoNothing) {
  struct Case {
    const char* line;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {"SAY BOO", kHeckler},
      {"YELL BOO", kHeckler},
      {"SHOUT BOO", kHeckler},
      {"SAY", "Anything in particular you'd like to say?"},
      {"SAY HELLO", "Okay, I said it. Nothing happened."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PuzzleGame g(room::kScoringRoom);
    g.command(c.line);
    EXPECT_TRUE(g.shown(c.reply));
    EXPECT_EQ(g.turns_passed(), 1);
  }
}

// DRIVE works only on the car. A carried knife gets the influence joke and no award, and DRIVE
// VOLKSW away from the warehouse gets the not-here reply, which echoes the noun as typed.
TEST(Drive, OtherObjectsCannotBeDriven) {
  PuzzleGame g(room::kScoringRoom);
  g.carry({obj::kKnife});
  g.command("DRIVE KNIFE");
  EXPECT_TRUE(g.shown("To do what? You don't seem like the influential type."));
  EXPECT_FALSE(g.s.flags[award::kCarDriven.number]);
  EXPECT_EQ(g.turns_passed(), 1);

  g.command("DRIVE VOLKSW");  // the car is not here
  EXPECT_TRUE(g.shown("Sorry, but I don't see any 'VOLKSW' here."));
  EXPECT_EQ(g.turns_passed(), 2);
}

}  // namespace
}  // namespace grimewell::game::testing
