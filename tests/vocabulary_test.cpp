// The word tables and the object lookup.
#include "game/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/objects.h"
#include "game/text.h"
#include "game/world_data.h"
#include "game_harness.h"
#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::GameHarness;

// Mixes GameHarness into the gtest fixture so each test body reaches the harness's s, game,
// place_player, screen_has and clear_screen directly; gtest builds a new fixture for each TEST_F,
// so state set in one test does not carry into the next.
class VocabularyTest : public ::testing::Test, public GameHarness {};

// One row of a table-driven test: the word written into the command before the call, and the word
// expected in the same field after it.
struct WordCase {
  std::string in;
  std::string out;
};

// The rows show that only a line that is exactly one direction word, a single letter or the full
// word, becomes GO plus the full direction. A direction followed by another word, a longer word
// that starts with a direction, a direction already after GO, and the empty line all stay as
// typed.
TEST_F(VocabularyTest, DirectionShortcutsOnlyForTheWholeLine) {
  const WordCase cases[] = {
      {"N", "GO NORTH"},      {"NORTH", "GO NORTH"}, {"S", "GO SOUTH"}, {"SOUTH", "GO SOUTH"},
      {"E", "GO EAST"},       {"EAST", "GO EAST"},   {"W", "GO WEST"},  {"WEST", "GO WEST"},
      {"N KNIFE", "N KNIFE"}, {"NORTHW", "NORTHW"},  {"GO N", "GO N"},  {"", ""},
  };
  // Each row overwrites command.line before the call, so a result cannot leak into the next row;
  // streaming c.in names the failing row.
  for (const WordCase& c : cases) {
    s.command.line = c.in;
    game.expand_direction_shortcut();
    EXPECT_EQ(s.command.line, c.out) << c.in;
  }
}

// All words here are at most six letters long (COLLEC, SWALLO, RESTOR). The last rows check that
// an unlisted word passes through unchanged: a canonical verb, WALKIN (which only starts with the
// synonym WALK), and the empty verb.
TEST_F(VocabularyTest, VerbSynonyms) {
  const WordCase cases[] = {
      {"WALK", "GO"},
      {"HEAD", "GO"},
      {"COLLEC", "GET"},
      {"SWIPE", "GET"},
      {"I", "INVENT"},
      {"INV", "INVENT"},
      {"L", "EXAMIN"},
      {"X", "EXAMIN"},
      {"INFO", "HELP"},
      {"EXIT", "QUIT"},
      {"DISCAR", "DROP"},
      {"PUT", "DROP"},
      {"SWALLO", "EAT"},
      {"LOAD", "RESTOR"},
      {"UNLOCK", "OPEN"},
      {"ATTACK", "HIT"},
      {"SLAM", "HIT"},
      {"HOLLER", "SAY"},
      {"OFFER", "GIVE"},
      {"BLAST", "SHOOT"},
      {"SIP", "DRINK"},
      {"BEEP", "SOUND"},
      {"RALPH", "VOMIT"},
      {"LEAK", "PEE"},
      {"POO", "CRAP"},
      {"CLUE", "HINT"},
      {"SPOOK", "SCARE"},
      {"SNATCH", "GRAB"},
      // Not listed: unchanged, also the canonical verbs themselves.
      {"GET", "GET"},
      {"EXAMIN", "EXAMIN"},
      {"WALKIN", "WALKIN"},
      {"", ""},
  };
  // Only command.verb is set, so the mapping is checked on its own, apart from line or noun
  // parsing.
  for (const WordCase& c : cases) {
    s.command.verb = c.in;
    game.map_verb_synonym();
    EXPECT_EQ(s.command.verb, c.out) << c.in;
  }
}

// These rows are mapped whatever the room and object positions are, so they run with the fixture's
// starting state. The expected ME result carries a trailing blank, which the exact comparison
// requires; KNIFE and UNICOR have no row and stay unchanged.
TEST_F(VocabularyTest, UnconditionalNounSynonyms) {
  const WordCase cases[] = {
      {"CAR", "VOLKSW"},  {"VW", "VOLKSW"},     {"EQUIPM", "PIT"},   {"JAVA", "COFFEE"},
      {"MEN", "WORKME"},  {"SAW", "CHAINS"},    {"CAN", "RAID"},     {"NEWSPA", "CLIPPI"},
      {"PLAYIN", "CARD"}, {"TOILET", "THRONE"}, {"FIFTH", "WHISKE"}, {"LOTTER", "TICKET"},
      {"BELT", "BULLET"}, {"SLAB", "CHEESE"},   {"SAFETY", "VAULT"}, {"MACHIN", "GUN"},
      {"TOOTH", "CROWN"}, {"SWARM", "FLIES"},   {"GINSU", "KNIFE"},  {"LUBRIC", "JAR"},
      {"DOODY", "CRAP"},  {"GROCER", "BAG"},    {"BRA", "BRASSI"},   {"MAG", "MAGAZI"},
      {"CASE", "BRIEFC"}, {"FISH", "SANDWI"},   {"BUM", "HOBO"},     {"NORWEG", "PARROT"},
      {"PEEPEE", "PEE"},  {"DONUT", "DONUTS"},  {"CLUE", "HINT"},    {"ME", "ME "},
      {"KNIFE", "KNIFE"}, {"UNICOR", "UNICOR"},
  };
  for (const WordCase& c : cases) {
    s.command.noun = c.in;
    game.map_noun_synonym();
    EXPECT_EQ(s.command.noun, c.out) << c.in;
  }
}

// One pass of the table: a result is not mapped again in the same pass.
TEST_F(VocabularyTest, NounSynonymsMapOncePerPass) {
  // With the plastic bottle neither here nor carried, BOTTLE qualifies for its conditional row
  // (see ConditionalNounRows). The first call stops at BOTTLE, and only the second call turns it
  // into WHISKE.
  s.object_location[obj::kBottle] = room::kTrashHeap;  // the plastic bottle is elsewhere
  s.command.noun = "DOUCHE";
  game.map_noun_synonym();
  EXPECT_EQ(s.command.noun, "BOTTLE");
  game.map_noun_synonym();
  EXPECT_EQ(s.command.noun, "WHISKE");
}

// The shoebox counts when it lies in the player's room, and the donuts only when carried; the
// donuts are otherwise left in another room. With both present, SHOEBO wins. With neither, BOX has
// no mapping and stays as typed.
TEST_F(VocabularyTest, BoxMeansShoeboxBeforeDonuts) {
  struct Case {
    bool donuts;
    bool shoebox;
    std::string out;
  };
  const Case cases[] = {{false, false, "BOX"},
                        {true, false, "DONUTS"},
                        {false, true, "SHOEBO"},
                        {true, true, "SHOEBO"}};
  // The player is placed once, and every row resets both locations and the noun, so rows do not
  // depend on each other's order.
  place_player(room::kCircularChamber);
  for (const Case& c : cases) {
    s.object_location[obj::kDonuts] = c.donuts ? kCarried : room::kBreakRoom;
    s.object_location[obj::kShoebox] = c.shoebox ? room::kCircularChamber : room::kMuddyCorridor;
    s.command.noun = "BOX";
    game.map_noun_synonym();
    // The two bools stream as 0 or 1 to label the failing row.
    EXPECT_EQ(s.command.noun, c.out) << c.donuts << c.shoebox;
  }
}

// Each row sets the player's room and three object locations, each either a room constant or
// kCarried, then checks one noun.
TEST_F(VocabularyTest, ConditionalNounRows) {
  struct Case {
    int room;
    float manhole;
    float bottle;
    float crap;
    std::string in;
    std::string out;
  };
  // HOLE becomes MANHOL only while the manhole lies in the player's room; carrying it is not
  // enough. In the scoring room, HOLE, FIELD and DIRT all mean HOLE, while DIRT elsewhere is kept.
  // BOTTLE becomes WHISKE only when the plastic bottle is neither here nor carried. PILE becomes
  // CRAP when the crap is here or carried.
  const Case cases[] = {
      {room::kAlley, room::kAlley, room::kTrashHeap, room::kFliesRoom, "HOLE", "MANHOL"},
      {room::kAlley, kCarried, room::kTrashHeap, room::kFliesRoom, "HOLE",
       "HOLE"},  // carrying the manhole does not count
      {room::kScoringRoom, room::kAlley, room::kTrashHeap, room::kFliesRoom, "HOLE", "HOLE"},
      {room::kScoringRoom, room::kAlley, room::kTrashHeap, room::kFliesRoom, "FIELD", "HOLE"},
      {room::kScoringRoom, room::kAlley, room::kTrashHeap, room::kFliesRoom, "DIRT", "HOLE"},
      {room::kMuddyCorridor, room::kAlley, room::kTrashHeap, room::kFliesRoom, "DIRT", "DIRT"},
      {room::kMuddyCorridor, room::kAlley, room::kTrashHeap, room::kFliesRoom, "BOTTLE",
       "WHISKE"},  // plastic bottle neither here nor carried
      {room::kTrashHeap, room::kAlley, room::kTrashHeap, room::kFliesRoom, "BOTTLE", "BOTTLE"},
      {room::kMuddyCorridor, room::kAlley, kCarried, room::kFliesRoom, "BOTTLE", "BOTTLE"},
      {room::kFliesRoom, room::kAlley, room::kTrashHeap, room::kFliesRoom, "PILE", "CRAP"},
      {room::kMuddyCorridor, room::kAlley, room::kTrashHeap, kCarried, "PILE", "CRAP"},
      {room::kMuddyCorridor, room::kAlley, room::kTrashHeap, room::kFliesRoom, "PILE", "PILE"},
  };
  // Every field of the row is written again before the call, so each row's outcome rests on that
  // row alone.
  for (const Case& c : cases) {
    place_player(c.room);
    s.object_location[obj::kManhole] = c.manhole;
    s.object_location[obj::kBottle] = c.bottle;
    s.object_location[obj::kCrap] = c.crap;
    s.command.noun = c.in;
    game.map_noun_synonym();
    EXPECT_EQ(s.command.noun, c.out) << c.in << " in room " << c.room;
  }
}

// Each of the five words makes the check return true; KNIFE returns false.
TEST_F(VocabularyTest, AnatomyWords) {
  for (const char* word : {"PENIS", "ASSHOL", "PEEPEE", "PECKER", "CLITOR"}) {
    s.command.noun = word;
    EXPECT_TRUE(game.answer_anatomy_word()) << word;
  }
  s.command.noun = "KNIFE";
  EXPECT_FALSE(game.answer_anatomy_word());
  // The screen is not cleared between calls, so this only proves the reply appeared at some point
  // in the test, not which call printed it.
  EXPECT_TRUE(screen_has("You seem to have an unhealthy obsession with anatomy."));
}

// Shared nouns name the lowest-numbered object that is here or carried.
TEST_F(VocabularyTest, FindObjectTakesLowestNumberedPresent) {
  struct Case {
    int room;
    std::string noun;
    int expected;
  };
  // Each room holds one object of the shared noun, so the row pins which object that noun resolves
  // to there. ME resolves to kPlayer, which is present in any room.
  const Case cases[] = {
      {room::kScoringRoom, "SIGN", obj::kGreenSign},
      {room::kMuddyConnectingTunnel, "SIGN", obj::kRedSign},
      {room::kEarthenCorridorNorthEnd, "SIGN", obj::kOrangeSign},
      {room::kAlley, "SIGN", obj::kWhiteSign},
      {room::kStoneAlcove, "PASSAG", obj::kPassageRoom25},
      {room::kDirtAlcove, "PASSAG", obj::kPassageRoom6},
      {room::kDoorCorridor, "DOOR", obj::kLockedDoor},
      {room::kWorkSite, "BRIDGE", obj::kPartialBridge},
      {room::kMiceRoom, "ME", kPlayer},
  };
  // A successful lookup leaves object_missing false and stores the object's number in
  // command.object.
  for (const Case& c : cases) {
    place_player(c.room);
    s.command.noun = c.noun;
    game.find_object();
    EXPECT_FALSE(s.command.object_missing) << c.noun << " in " << c.room;
    EXPECT_EQ(s.command.object, c.expected) << c.noun << " in " << c.room;
  }
  // The orange sign moved next to the green one: the green (24) still wins;
  // the white sign carried (23) beats both.
  place_player(room::kScoringRoom);
  // The literal 24 and 23 also pin the numbers of the green and white signs. A carried sign counts
  // like one in the room, and the lower number still wins.
  s.object_location[obj::kOrangeSign] = room::kScoringRoom;
  s.command.noun = "SIGN";
  game.find_object();
  EXPECT_EQ(s.command.object, 24);
  s.object_location[obj::kWhiteSign] = kCarried;
  s.command.noun = "SIGN";
  game.find_object();
  EXPECT_EQ(s.command.object, 23);
}

// find_object runs the noun mapping itself. With only the whiskey here, BOTTLE is rewritten to
// WHISKE in command.noun and resolves to object 17.
TEST_F(VocabularyTest, FindObjectMapsTheNounAgain) {
  place_player(room::kMuddyCorridor);
  s.object_location[obj::kWhiskey] =
      room::kMuddyCorridor;  // the whiskey lies here, the plastic bottle does not
  s.command.noun = "BOTTLE";
  game.find_object();
  EXPECT_FALSE(s.command.object_missing);
  EXPECT_EQ(s.command.object, 17);
  EXPECT_EQ(s.command.noun, "WHISKE");
}

// Every row ends with object_missing set and pronoun_noun emptied. The reply quotes the word as
// typed ('Foo!', 'knife') rather than the upper-case noun. When the noun came from the pronoun
// (typed it, or a line such as g with no noun of its own), the reply says 'that' and previous_line
// is emptied, so a repeat has nothing to replay. FLOOR, PEE, CRAP and BUTT get their own replies.
TEST_F(VocabularyTest, FindObjectRefusals) {
  struct Case {
    std::string line;  // as typed
    float m;           // position of the first blank
    std::string noun;
    std::string reply;
    bool clears_previnput;
  };
  const Case cases[] = {
      {"get floor", room::kMuddyConnectingTunnel, "FLOOR",
       "Descriptions of your surroundings are provided for atmospheric purposes only.", false},
      {"get piss", room::kMuddyConnectingTunnel, "PEE", "You're gross.", false},
      {"get crap", room::kMuddyConnectingTunnel, "CRAP", "You're gross.", false},
      {"get butt", room::kMuddyConnectingTunnel, "BUTT",
       "You seem to have an unhealthy obsession with anatomy.", false},
      {"get Foo!", room::kMuddyConnectingTunnel, "FOO", "Sorry, but I don't see any 'Foo!' here.",
       false},
      {"get knife", room::kMuddyConnectingTunnel, "KNIFE",
       "Sorry, but I don't see any 'knife' here.", false},
      {"get it", room::kMuddyConnectingTunnel, "KNIFE", "Sorry, but I don't see that here.", true},
      {"spoon", 0, "SPOON", "Sorry, but I don't see any 'spoon' here.", false},
      {"g", room::kMuddyConnectingTunnel, "KNIFE", "Sorry, but I don't see that here.",
       true},  // line from a repeat word
  };
  // The knife is not in the muddy corridor, so every lookup fails. Each row resets the screen, the
  // pronoun and the previous line it checks.
  place_player(room::kMuddyCorridor);
  for (const Case& c : cases) {
    clear_screen();
    s.command.typed_line = c.line;
    s.command.noun_start = c.m;
    s.command.noun = c.noun;
    s.command.pronoun_noun = "KNIFE";
    s.command.previous_line = "GET KNIFE";
    game.find_object();
    EXPECT_TRUE(s.command.object_missing) << c.line;
    EXPECT_EQ(s.command.pronoun_noun, "") << c.line;
    EXPECT_EQ(s.command.previous_line.empty(), c.clears_previnput) << c.line;
    EXPECT_TRUE(screen_has(c.reply)) << c.line << "\n" << platform.screen_text();
  }
}

// ---- Through the turn loop: what the player sees and whether time passes ----

using testing::PuzzleGame;

// Each row builds a fresh PuzzleGame, so turns_passed counts only that one command. The turns
// column records which refusals end a turn (bottle, crap) and which cost none.
TEST(LookupThroughTheParser, RefusalsAndTheTurnTheyCost) {
  struct Case {
    std::string typed;
    std::string reply;
    int turns;
  };
  const Case cases[] = {
      // No object has this noun at all: the parser's check, no time passes.
      {"examine box", "Sorry, but I don't see any 'box' here.", 0},
      {"get floor", "Descriptions of your surroundings are provided for atmospheric purposes only.",
       0},
      {"get piss", "You're gross.", 0},
      // A real noun whose object is not here: the handler's lookup ends the turn.
      {"get Foo!", "Sorry, but I don't see any 'Foo!' here.", 0},
      {"get bottle", "Sorry, but I don't see any 'bottle' here.", 1},
      {"get crap", "You're gross.", 1},
  };
  for (const Case& c : cases) {
    PuzzleGame g(room::kMuddyCorridor);
    g.command(c.typed);
    EXPECT_TRUE(g.shown(c.reply)) << c.typed << "\n" << g.output();
    EXPECT_EQ(g.turns_passed(), c.turns) << c.typed;
    EXPECT_EQ(g.s.command.pronoun_noun, "") << c.typed;
  }
}

TEST(LookupThroughTheParser, ItThatIsGoneLeavesNothingToRepeat) {
  PuzzleGame g(room::kScoringRoom);
  g.put_here({obj::kKnife});
  g.command("examine knife");
  // Moving the knife in the state directly puts it out of reach without printing anything, so the
  // pronoun still names it when get it runs.
  g.s.object_location[obj::kKnife] = room::kMuddyCorridor;
  g.command("get it");
  EXPECT_TRUE(g.shown("Sorry, but I don't see that here."));
  EXPECT_EQ(g.s.command.previous_line, "");
  const int turns = g.turns_passed();
  // Because previous_line is empty, repeat cannot replay get it: the knife stays uncarried, yet
  // one more turn is counted.
  g.command("repeat");
  EXPECT_NE(g.s.object_location[obj::kKnife], kCarried);
  EXPECT_EQ(g.turns_passed(), turns + 1);  // nothing to repeat still ends the turn
}

TEST(LookupThroughTheParser, BoxAndHoleFollowTheSituation) {
  PuzzleGame g(room::kScoringRoom);
  g.put_here({obj::kDonuts, obj::kShoebox});
  // With donuts and shoebox both here, BOX takes the shoebox. The second get then reports the
  // shoebox as already carried instead of taking the donuts.
  g.command("get box");
  EXPECT_EQ(g.s.object_location[obj::kShoebox], kCarried);
  g.command("get box");
  EXPECT_TRUE(g.shown("You're already carrying it."));
  // FIELD maps to HOLE in the scoring room, and going through it lands in the rocky corridor.
  g.command("go field");  // the hole in room 30
  EXPECT_EQ(g.s.current_room, room::kRockyCorridor);
}

// The synonyms are applied before the verb lookup, so a canonical verb or a
// joke word that is also a synonym's source would be rewritten to the
// synonym's verb and never reached; a joke word that is a canonical verb
// would never be a joke. Each clash is named.
TEST(VocabularyTables, NoVerbOrJokeWordIsRewrittenOrShadowed) {
  // Collects every canonical verb word, so each synonym source and joke word can be checked
  // against the full list.
  std::vector<std::string_view> verbs;
  for (const VerbRecord& verb : kVerbRecords) verbs.push_back(verb.word);
  const std::vector<std::string_view> jokes = joke_words();
  // Every source word of every synonym is checked against both lists, and the message names the
  // verb it would be rewritten to.
  for (const VerbSynonym& synonym : verb_synonyms()) {
    for (std::string_view source : synonym.words) {
      EXPECT_FALSE(is_one_of(source, verbs))
          << "the verb " << source << " is also a synonym of " << synonym.becomes;
      EXPECT_FALSE(is_one_of(source, jokes))
          << "the joke word " << source << " is also a synonym of " << synonym.becomes;
    }
  }
  // A joke word that is also a canonical verb would be taken as that verb, so the two lists must
  // not overlap.
  for (std::string_view joke : jokes) {
    EXPECT_FALSE(is_one_of(joke, verbs)) << "the joke word " << joke << " is also a verb";
  }
}

}  // namespace
}  // namespace grimewell::game
