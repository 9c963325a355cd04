// Movement, carrying, the location display and the score.
#include <gtest/gtest.h>

#include <string>

#include "game/objects.h"
#include "game_harness.h"
#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::GameHarness;

// Joins the gtest fixture with GameHarness, so each test works on one shared state `s`, game and
// platform and can call the harness helpers directly.
class CarryingTest : public ::testing::Test, public GameHarness {
 protected:
  // Runs a handler with its noun as the parser would hand it over.
  Next run(Next (Game::*handler)(), const std::string& noun) {
    // Fills the command as the parser would: the noun, a typed line of "x " plus the noun, and
    // noun_start 2, where the noun begins after that two-character prefix.
    s.command.noun = noun;
    s.command.typed_line = "x " + noun;
    s.command.noun_start = 2;
    // Clearing first leaves only this handler's output on screen, so a later screen_has check
    // cannot match text from an earlier call.
    clear_screen();
    return (game.*handler)();
  }
  // The first row below the location header, where scrolling begins.
  int scroll_band_top() const {
    // Stays 0 if with_screen never calls the lambda; otherwise it takes the screen model's
    // band_top.
    int top = 0;
    platform.with_screen([&](const platform::ScreenModel& screen) { top = screen.band_top(); });
    return top;
  }
};

// Each case gets a fresh GameHarness, so a move in one case cannot change the room of the next.
// NextTurn marks a command that used a turn and CommandPrompt one that did not: SOUTH from the
// scoring room and KNIFE in the circular chamber return to the prompt, while an object not present
// (KNIFE in the muddy corridor) still costs a turn.
TEST_F(CarryingTest, GoByDirectionAndThroughObjects) {
  struct Case {
    int room;
    std::string noun;
    Next next;
    int room_after;
    std::string shown;
  };
  const Case cases[] = {
      {room::kScoringRoom, "NORTH", Next::NextTurn, room::kRockyCorridor,
       "MARY, you are in a rocky central corridor."},
      {room::kScoringRoom, "SOUTH", Next::CommandPrompt, room::kScoringRoom,
       "You won't get far in this game by wandering aimlessly."},
      {room::kCircularChamber, "KNIFE", Next::CommandPrompt, room::kCircularChamber,
       "are listed up above."},
      {room::kMuddyCorridor, "KNIFE", Next::NextTurn, room::kMuddyCorridor,
       "Sorry, but I don't see any 'KNIFE' here."},
      {room::kAlley, "MANHOL", Next::NextTurn, room::kMuddyCorridor,
       "MARY, you are in a muddy central corridor."},
      {room::kScoringRoom, "HOLE", Next::NextTurn, room::kRockyCorridor,
       "MARY, you are in a rocky central corridor."},
      {room::kStoneAlcove, "PASSAG", Next::NextTurn, room::kDirtAlcove,
       "alcove with a low ceiling."},
      {room::kDirtAlcove, "PASSAG", Next::NextTurn, room::kStoneAlcove,
       "alcove with a high ceiling."},
      {room::kDoorCorridor, "DOOR", Next::NextTurn, room::kDoorCorridor, "The door is locked."},
  };
  for (const Case& c : cases) {
    GameHarness h;
    h.place_player(c.room);
    h.s.command.noun = c.noun;
    h.s.command.typed_line = "go " + c.noun;
    // "go " is three characters, so the noun starts at index 3.
    h.s.command.noun_start = 3;
    const Next next = h.game.go();
    EXPECT_EQ(next, c.next) << c.noun;
    EXPECT_EQ(h.s.current_room, c.room_after) << c.noun;
    EXPECT_TRUE(h.screen_has(c.shown)) << c.noun << "\n" << h.platform.screen_text();
  }
}

// Until the ticket lies in the paneled chamber the reply adds that the vault is locked; once it is
// there, the line ends right after "fit.", which the trailing newline checks.
TEST_F(CarryingTest, GoVaultSaysLockedUntilTheTicketIsOut) {
  place_player(room::kPaneledChamber);
  EXPECT_EQ(run(&Game::go, "VAULT"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You wouldn't fit. Besides, it's locked."));
  s.object_location[obj::kTicket] = room::kPaneledChamber;
  EXPECT_EQ(run(&Game::go, "VAULT"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You wouldn't fit.\n"));
}

// Swaps the partial bridge for the finished one; the exit line then lists South, and going south
// reaches the grassy knoll.
TEST_F(CarryingTest, FinishedBridgeOpensTheWayToTheKnoll) {
  place_player(room::kWorkSite);
  s.object_location[obj::kPartialBridge] = kNowhere;
  s.object_location[obj::kFinishedBridge] = room::kWorkSite;
  game.show_location();
  EXPECT_TRUE(screen_has("You may go: South  West"));
  EXPECT_EQ(run(&Game::go, "SOUTH"), Next::NextTurn);
  EXPECT_EQ(s.current_room, room::kGrassyKnoll);
}

// Each case names the refusal it expects and checks that the object is still not carried
// afterwards. The last case fills the hands with a count of 5 in front of a fixture, and the
// expected reply shows that the carry limit is checked before the fixture refusal.
TEST_F(CarryingTest, GetRefusals) {
  struct Case {
    std::string name;
    int room;
    int object;
    std::string reply;
    float carried;
  };
  const Case cases[] = {
      {"fixture", room::kAlley, obj::kManhole, "Don't bother. It's just fine where it is.", 0},
      {"creature", room::kMiceRoom, obj::kMice, "Yeah, that's not gonna happen.", 0},
      {"stalactite", room::kStalactiteTunnel, obj::kStalactite, "Yeah, that's not gonna happen.",
       0},
      {"hobo's bottle", room::kTrashHeap, obj::kBottle,
       "The hobo will not let you take the bottle.", 0},
      {"coffee", room::kBreakRoom, obj::kCoffee, "leave the coffee alone if I were you.", 0},
      {"donuts", room::kBreakRoom, obj::kDonuts, "to perform an impossible sexual act", 0},
      {"player", room::kBreakRoom, kPlayer, "Oh, please. Nobody wants you.", 0},
      {"full hands before fixture", room::kAlley, obj::kManhole, "Sorry, you can't carry any more.",
       5},
  };
  for (const Case& c : cases) {
    GameHarness h;
    h.place_player(c.room);
    h.s.carried_count = c.carried;
    // The noun is taken from the game's own noun table, so each case names its object the way the
    // game spells it.
    h.s.command.noun = h.s.object_noun[c.object];
    EXPECT_EQ(h.game.get(), Next::NextTurn) << c.name;
    EXPECT_TRUE(h.screen_has(c.reply)) << c.name << "\n" << h.platform.screen_text();
    EXPECT_NE(h.s.object_location[c.object], kCarried) << c.name;
  }
}

// Five carried objects fill the hands, yet the reply is "already carrying", so that check comes
// before the limit.
TEST_F(CarryingTest, AlreadyCarryingWinsOverTheLimit) {
  carry({3, 4, 5, 6, 7});
  EXPECT_EQ(run(&Game::get, "KNIFE"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You're already carrying it."));
}

// With the workmen moved to the work site, coffee and donuts are taken like any other object and
// each one adds to the carried count.
TEST_F(CarryingTest, GuardsAbsentMeansAnOrdinaryPickUp) {
  s.object_location[obj::kWorkmen] = room::kWorkSite;  // the workmen left the break room
  place_player(room::kBreakRoom);
  EXPECT_EQ(run(&Game::get, "COFFEE"), Next::NextTurn);
  EXPECT_EQ(s.object_location[obj::kCoffee], kCarried);
  EXPECT_EQ(run(&Game::get, "DONUTS"), Next::NextTurn);
  EXPECT_EQ(s.object_location[obj::kDonuts], kCarried);
  EXPECT_EQ(s.carried_count, 2);
}

// Taking the car first drops everything already carried, one message per object in index order
// (gun before jar). After that the car alone counts as 1, and any further pick-up is refused as a
// full load.
TEST_F(CarryingTest, CarDropsEverythingAndIsCarriedAlone) {
  place_player(room::kWarehouse);
  carry({3, 7, 12, 41});
  EXPECT_EQ(run(&Game::get, "VOLKSW"), Next::NextTurn);
  const std::string text = platform.screen_text();
  const size_t gun = text.find("You have dropped a machine gun.");
  const size_t jar = text.find("You have dropped a small plastic jar.");
  ASSERT_NE(gun, std::string::npos);
  ASSERT_NE(jar, std::string::npos);
  EXPECT_LT(gun, jar);  // index order
  EXPECT_TRUE(screen_has("You are now carrying a lemon yellow 1964 Volkswagen."));
  EXPECT_TRUE(screen_has("The Volkswagen is kind of heavy so it's the only thing you can carry."));
  EXPECT_EQ(s.carried_count, 1);
  EXPECT_EQ(s.object_location[obj::kGun], room::kWarehouse);
  EXPECT_EQ(run(&Game::get, "GUN"), Next::NextTurn);
  EXPECT_TRUE(screen_has("Sorry, you can't carry any more."));
}

// With five objects in hand the car is refused like anything else, and it stays in the warehouse.
TEST_F(CarryingTest, CarCannotBeTakenWithFullHands) {
  place_player(room::kWarehouse);
  carry({3, 4, 5, 6, 7});
  EXPECT_EQ(run(&Game::get, "VOLKSW"), Next::NextTurn);
  EXPECT_TRUE(screen_has("Sorry, you can't carry any more."));
  EXPECT_EQ(s.object_location[obj::kCar], room::kWarehouse);
}

// The first take of the rock returns CommandPrompt, so it costs no turn. It redraws the location
// with the clipping listed and the rock line gone, sets kRockTaken and pays a 5-point bonus.
TEST_F(CarryingTest, FirstRockFreesTheClippingWithoutATurn) {
  place_player(room::kRockWall);
  EXPECT_EQ(run(&Game::get, "ROCK"), Next::CommandPrompt);
  EXPECT_TRUE(screen_has("You can see an old, yellowed newspaper clipping."));
  EXPECT_FALSE(screen_has("You can see a rock in the wall."));
  EXPECT_TRUE(screen_has("You are now carrying a rock from the wall."));
  EXPECT_TRUE(screen_has("A scrap of old newsprint fell out of the wall!"));
  EXPECT_EQ(s.object_location[obj::kRock], kCarried);
  EXPECT_EQ(s.object_location[obj::kClipping], room::kRockWall);
  EXPECT_TRUE(s.flags[flag::kRockTaken]);
  EXPECT_EQ(s.bonus_total, 5);
  EXPECT_EQ(s.carried_count, 1);
  // Dropped and taken again: an ordinary pick-up.
  EXPECT_EQ(run(&Game::drop, "ROCK"), Next::NextTurn);
  // With kRockTaken already set, the second take pays nothing more; the bonus total stays 5.
  EXPECT_EQ(run(&Game::get, "ROCK"), Next::NextTurn);
  EXPECT_EQ(s.bonus_total, 5);
}

// In the starting room, dropping the 0-point key prints no score, but dropping the 25-point knife
// does. Taking the knife back reports again, now 0, because only objects lying in the room are
// counted.
TEST_F(CarryingTest, ScoreReportedInRoom30OnlyForValuables) {
  s.object_points[obj::kKnife] = 25;
  s.object_points[obj::kKey] = 0;
  carry({obj::kKnife, obj::kKey});
  EXPECT_EQ(run(&Game::drop, "KEY"), Next::NextTurn);
  EXPECT_FALSE(screen_has("You currently have"));
  EXPECT_EQ(run(&Game::drop, "KNIFE"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You have dropped a Ginsu knife that slices, dices, and kills rats."));
  EXPECT_TRUE(screen_has("You currently have 25 out of 300 points."));
  EXPECT_EQ(run(&Game::get, "KNIFE"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You currently have 0 out of 300 points."));
  // DROP ALL in room 30 always reports.
  s.object_points[obj::kKnife] = 0;
  // DROP ALL reports the score even when nothing dropped is worth points, and it empties the
  // hands.
  EXPECT_EQ(run(&Game::drop, "ALL"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You currently have 0 out of 300 points."));
  EXPECT_EQ(s.carried_count, 0);
}

// The cases run in order: "ME " gets its own reply, empty hands give the same reply for one object
// and for ALL, and once the key is carried, naming another object gets "not carrying it".
TEST_F(CarryingTest, DropReplies) {
  EXPECT_EQ(run(&Game::drop, "ME "), Next::NextTurn);
  EXPECT_TRUE(screen_has("We're not dating."));
  EXPECT_EQ(run(&Game::drop, "KNIFE"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You're not carrying anything."));
  EXPECT_EQ(run(&Game::drop, "ALL"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You're not carrying anything."));
  carry({obj::kKey});
  EXPECT_EQ(run(&Game::drop, "KNIFE"), Next::NextTurn);
  EXPECT_TRUE(screen_has("You're not carrying it."));
}

TEST_F(CarryingTest, CheeseToTheMice) {
  place_player(room::kMiceRoom);
  carry({obj::kCheese});
  // Queues the key that answers the pause after the scene, so the drop can finish.
  platform.add_keys(" ");  // the pause after the scene
  EXPECT_EQ(run(&Game::drop, "CHEESE"), Next::NextTurn);
  EXPECT_EQ(s.object_location[obj::kMice], kNowhere);
  EXPECT_EQ(s.object_location[obj::kCheese], kNowhere);
  EXPECT_EQ(s.bonus_total, 10);
  // The location is drawn again after the scene, now without the mice, and the cheese is used up
  // along with them: both end in kNowhere and the bonus is 10.
  EXPECT_FALSE(screen_has("several cute little white mice"));  // the location again
  EXPECT_TRUE(screen_has("in an interior chamber with white ceramic-tiled walls"));
}

TEST_F(CarryingTest, InventoryPicturesAndEmptyWords) {
  s.object_points[obj::kKnife] = 25;
  s.object_points[obj::kKey] = 5;
  s.object_points[obj::kGun] = 125;
  s.object_points[obj::kRock] = 0;
  // Each line shows the object's current description and its points in brackets, so the rock is
  // listed with its wall description and 0 points.
  carry({obj::kGun, obj::kKnife, obj::kRock, obj::kKey});
  EXPECT_EQ(game.inventory(), Next::CommandPrompt);
  EXPECT_TRUE(
      screen_has("You are currently carrying the following:\n"
                 "  a machine gun  (%125 points)\n"
                 "  a Ginsu knife that slices, dices, and kills rats  (25 points)\n"
                 "  a rock in the wall  (0 points)\n"
                 "  a key  (5 points)\n"));
  // With empty hands the word is picked by the next random draw: 0.0, 0.2, 0.4, 0.6 and 0.99 each
  // fall in a different band and each gets a different word.
  const std::pair<float, std::string> words[] = {{0.0f, "  Nada."},
                                                 {0.2f, "  Diddly-squat."},
                                                 {0.4f, "  Bupkis."},
                                                 {0.6f, "  Zilch."},
                                                 {0.99f, "  Nothing."}};
  for (const auto& [r, word] : words) {
    // A fresh harness per word keeps the hands empty and gives each draw a random script of its
    // own.
    GameHarness h;
    h.platform.random_script = {r};
    EXPECT_EQ(h.game.inventory(), Next::CommandPrompt);
    EXPECT_TRUE(h.screen_has("You are currently carrying the following:\n" + word + "\n")) << word;
  }
}

TEST_F(CarryingTest, ValueOfObjectsAndOfThePlayer) {
  place_player(room::kRockWall);
  s.object_points[obj::kRock] = 0;
  // An object worth 0 gets "no point value", and one with points gets its number. The crown is put
  // in the room first so that VALUE finds it.
  EXPECT_EQ(run(&Game::value, "ROCK"), Next::NextTurn);
  EXPECT_TRUE(screen_has("A rock in the wall has no point value."));
  s.object_location[obj::kCrown] = room::kRockWall;
  s.object_points[obj::kCrown] = 25;
  EXPECT_EQ(run(&Game::value, "CROWN"), Next::NextTurn);
  EXPECT_TRUE(screen_has("A shiny gold crown is worth 25 points."));
  EXPECT_EQ(run(&Game::value, "ME "), Next::NextTurn);
  EXPECT_TRUE(screen_has("You're worthless."));
  // Asking about yourself a second time pays no second bonus: the total stays at the 5 from the
  // first ask.
  EXPECT_EQ(run(&Game::value, "ME "), Next::NextTurn);
  EXPECT_EQ(s.bonus_total, 5);  // award 38 once
}

// Walking into the alley with rat_countdown at 1 moves every carried object worth points to the
// warehouse, leaves the 0-point rock carried and recounts to 1. It also lengthens the countdown
// from 1 to 2.
TEST_F(CarryingTest, MuggerTakesOnlyValuables) {
  s.object_points[obj::kKnife] = 10;
  s.object_points[obj::kKey] = 15;
  s.object_points[obj::kRock] = 0;
  carry({obj::kKnife, obj::kKey, obj::kRock});
  s.rat_countdown = 1;
  s.next_room = room::kAlley;
  game.show_location();
  EXPECT_EQ(s.object_location[obj::kKnife], room::kWarehouse);
  EXPECT_EQ(s.object_location[obj::kKey], room::kWarehouse);
  EXPECT_EQ(s.object_location[obj::kRock], kCarried);
  EXPECT_EQ(s.carried_count, 1);
  EXPECT_EQ(s.rat_countdown, 2);
  EXPECT_EQ(platform.row_text(2), "This looks like a great place to get mugged.");
  // The mugging text follows the header's rule line and a blank line.
  EXPECT_TRUE(screen_has("────\n\nA man in a stocking mask tackles you"));
  // Nothing of value left: the warning, no mugging, the countdown alone.
  clear_screen();
  game.show_location();
  EXPECT_FALSE(screen_has("stocking mask"));
  EXPECT_EQ(s.rat_countdown, 2);
}

// A redraw in place moves nobody but still recounts what is carried and, in
// the alley, robs whatever valuable the player now holds.
TEST_F(CarryingTest, RedrawInTheAlleyRecountsAndRobsAgain) {
  place_player(room::kAlley);
  s.object_points[obj::kKnife] = 10;
  s.object_points[obj::kRock] = 0;
  carry({obj::kRock, obj::kKnife});
  // A deliberately wrong count; the redraw must recount from the object locations and land on 1.
  s.carried_count = 4;  // out of step: the redraw counts again
  s.rat_countdown = 12;
  // next_room equal to current_room is what makes this a redraw in place rather than a walk.
  ASSERT_EQ(s.next_room, s.current_room);
  game.show_location();
  EXPECT_EQ(s.current_room, room::kAlley);
  EXPECT_EQ(s.object_location[obj::kKnife], room::kWarehouse);
  EXPECT_EQ(s.object_location[obj::kRock], kCarried);
  EXPECT_EQ(s.carried_count, 1);
  EXPECT_EQ(s.rat_countdown, 12);  // only a countdown of 1 is lengthened
  EXPECT_TRUE(screen_has("A man in a stocking mask tackles you"));
}

TEST_F(CarryingTest, HeaderRowsAndTheRatListedFirst) {
  place_player(room::kMuddyCorridor);
  s.command.object = obj::kCrown;
  game.show_location();
  EXPECT_EQ(platform.row_text(1), "MARY, you are in a muddy central corridor.");
  EXPECT_EQ(platform.row_text(4), "You may go: North  South  East  West");
  EXPECT_EQ(scroll_band_top(), 6);
  EXPECT_EQ(s.command.object, obj::kCrown);  // its object loop has a counter of its own
  // Walking into room 4 with the rat: it follows and is listed before the
  // cheese; the crown stays behind in room 3.
  s.object_location[obj::kRat] = room::kMuddyCorridor;
  s.object_location[obj::kCrown] = room::kMuddyCorridor;
  // Background 4 is the rat's colour; the rat line is then drawn white (15) on it.
  s.background_color = 4;
  s.next_room = room::kMuddyConnectingTunnel;
  game.show_location();
  EXPECT_EQ(s.object_location[obj::kRat], room::kMuddyConnectingTunnel);  // it followed
  EXPECT_EQ(platform.row_text(3), "You can see an enormous, snarling, ferocious sewer rat.");
  EXPECT_EQ(platform.row_text(4), "You can see a slab of government-issue surplus cheese.");
  EXPECT_EQ(platform.cell(3, 1).fg, 15);  // white on red
  // The extra object lines push the start of scrolling down to row 9.
  EXPECT_EQ(scroll_band_top(), 9);
}

// Only the crown has points after fill(0), so the total is just the crown's 45. The bonus line
// appears only while bonus_total is not 0.
TEST_F(CarryingTest, ScoreReportAndBonusLine) {
  s.object_points.fill(0);
  s.object_points[obj::kCrown] = 45;
  s.object_location[obj::kCrown] = room::kScoringRoom;
  s.bonus_total = 20;
  game.report_score();
  EXPECT_TRUE(
      screen_has("You currently have 45 out of 300 points.\n"
                 "You have also accumulated 20 out of a possible 435 bonus points."));
  clear_screen();
  s.bonus_total = 0;
  game.report_score();
  EXPECT_FALSE(screen_has("accumulated"));
}

// The carried key does not count, so the first report stops at 295. Once the key lies in the room
// the total reaches 300, and report_score ends the program by throwing ProgramExit.
TEST_F(CarryingTest, ThreeHundredInRoom30Wins) {
  s.object_points.fill(0);
  s.object_points[obj::kCrown] = 295;
  s.object_points[obj::kKey] = 5;
  s.object_location[obj::kCrown] = room::kScoringRoom;
  s.object_location[obj::kKey] = kCarried;
  game.report_score();
  EXPECT_TRUE(screen_has("You currently have 295 out of 300 points."));
  s.object_location[obj::kKey] = room::kScoringRoom;
  s.bonus_total = 20;
  s.object_description[obj::kFlower] = "a pretty plastic flower";
  // The sale draw passes over object 4 (not always valuable), then takes the
  // flower (27) with its current description.
  platform.random_script = {3.5f / 52, 26.5f / 52};
  // Queues the key that answers the end message, so the ending can run through to the exit.
  platform.add_keys(" ");  // the end message's key
  // The winning text adds the bonus to the 300 points, 20 + 300 = 320, and offers the flower with
  // the description set above.
  EXPECT_THROW(game.report_score(), platform::ProgramExit);
  EXPECT_TRUE(platform.program_ended());
  EXPECT_TRUE(
      screen_has("Congratulations, MARY! You have 300 points!\n"
                 "You also earned 20 bonus points for a total score of 320 points!"));
  EXPECT_TRUE(
      screen_has("items you gathered during the game. Right now we're having a special sale on\n"
                 "a pretty plastic flower!"));
}

// The player's name is part of the sign's first line, so a longer name pushes the break further
// back: with "AL" the break falls after "drop ", with "MARYELIZABET" it falls before "and". Row 11
// holds the second line, because printing starts at row 10.
TEST_F(CarryingTest, GreenSignBreaksBetweenWords) {
  struct Case {
    std::string name;
    std::string second_line;
  };
  const Case cases[] = {
      {"AL", "them at this sign."},  // the first line ends after "drop "
      {"ALEXANDRA", "drop them at this sign."},
      {"MARYELIZABET", "and drop them at this sign."},
  };
  for (const Case& c : cases) {
    GameHarness h;
    h.s.player_name = c.name;
    h.platform.move_cursor(10, 1);
    h.game.read_sign(obj::kGreenSign);
    EXPECT_EQ(h.platform.row_text(11), c.second_line) << c.name;
  }
}

// ---- Through the turn loop: deaths, the rat and the cheese ----------------

using testing::PuzzleGame;

// The added space answers the key wait of the death. In the guarded cases the attack line must
// appear; the pit and the unfinished bridge kill without it.
TEST(CarryingThroughTheLoop, GuardsThatKillAndTheirAbsence) {
  struct Case {
    std::string typed;
    int room;
    int object;
    int guard;
    std::string line;
  };
  const Case cases[] = {
      {"get crap", room::kFliesRoom, obj::kCrap, obj::kFlies,
       "The flies scatter as you approach, but they quickly regroup into formation."},
      {"get throne", room::kMiceRoom, obj::kThrone, obj::kMice, "realize that ain't lipstick."},
      {"go pit", room::kWorkSite, 0, 0, "rocks! Have you lost your mind?"},
      {"go bridge", room::kWorkSite, 0, 0,
       "rocks! Have you lost your mind?"},  // the unfinished one
  };
  for (const Case& c : cases) {
    PuzzleGame g(c.room);
    if (c.object != 0) g.put_here({c.object, c.guard});
    g.type(c.typed + "\n ");  // the key wait of the death
    EXPECT_TRUE(g.shown(c.line)) << c.typed;
    EXPECT_EQ(g.s.death_count, 1) << c.typed;
    EXPECT_EQ(g.shown("They attack! Hundreds of them!"), c.object != 0) << c.typed;
    // Cases without an object have no guard to remove, so they skip the calm run.
    if (c.object == 0) continue;
    // The calm run has the same object with its guard removed: the object is taken and nobody
    // dies.
    PuzzleGame calm(c.room);
    calm.put_here({c.object});
    calm.remove({c.guard});
    calm.command(c.typed);
    EXPECT_EQ(calm.s.object_location[c.object], kCarried) << c.typed;
    EXPECT_EQ(calm.s.death_count, 0) << c.typed;
  }
}

// In each case the rat is brought in, then a drop command is typed. Whichever way the command is
// typed, the cheese ends carried, the rat is gone and the background goes back to 1.
TEST(CarryingThroughTheLoop, CheeseDrivesTheRatOffAndStaysCarried) {
  struct Case {
    std::string typed;
    bool cheese_lies_here;  // not carried before the command
  };
  const Case cases[] = {{"drop cheese", false}, {"drop all", false}, {"drop all", true}};
  for (const Case& c : cases) {
    PuzzleGame g(room::kMuddyCorridor);
    g.carry({obj::kKnife});
    if (c.cheese_lies_here) {
      g.put_here({obj::kCheese});
    } else {
      g.carry({obj::kCheese});
    }
    g.rat_arrives();
    g.command(c.typed);
    EXPECT_EQ(g.s.object_location[obj::kCheese], kCarried) << c.typed;
    EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere) << c.typed;
    // The expected count follows where the knife ended up: 2 if it is still carried, 1 if the
    // command dropped it.
    EXPECT_EQ(g.s.carried_count, g.s.object_location[obj::kKnife] == kCarried ? 2 : 1) << c.typed;
    EXPECT_EQ(g.s.background_color, 1) << c.typed;
  }
}

// Walking, the vault and VALUE ME each pass one turn. A blocked way, GO SIGN, SCORE and INVENTORY
// pass none.
TEST(CarryingThroughTheLoop, VaultAndWalksCostATurnBlockedWaysDoNot) {
  struct Case {
    std::string typed;
    int room;
    int turns;
  };
  const Case cases[] = {
      {"go vault", room::kPaneledChamber, 1}, {"go north", room::kScoringRoom, 1},
      {"go south", room::kScoringRoom, 0},    {"go sign", room::kScoringRoom, 0},
      {"get pit", room::kWorkSite, 1},        {"value me", room::kWorkSite, 1},
      {"score", room::kScoringRoom, 0},       {"inventory", room::kScoringRoom, 0},
  };
  for (const Case& c : cases) {
    PuzzleGame g(c.room);
    g.command(c.typed);
    EXPECT_EQ(g.turns_passed(), c.turns) << c.typed;
  }
}

}  // namespace
}  // namespace grimewell::game
