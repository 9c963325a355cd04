// The prompt, the line cleaning and the parser's outcomes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/objects.h"
#include "game/world_data.h"
#include "game_harness.h"

namespace grimewell::game {
namespace {

using testing::GameHarness;

// ParserTest mixes the harness into each gtest fixture, so a test reaches `game`, `s` and
// `platform` directly, and every TEST_F starts from a new game.
class ParserTest : public ::testing::Test, public GameHarness {};

// Each row puts a raw line into command.line and runs clean_line, which rewrites that line in
// place. The rows show the line upper-cased, trimmed and its runs of blanks collapsed first, and
// only then every non-letter dropped. So a blank beside a dropped digit survives: "123 !?" leaves
// " ", while "     " leaves "".
TEST_F(ParserTest, CleanInput) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"get knife", "GET KNIFE"},
      {"  Get   Knife  ", "GET KNIFE"},
      {"get Foo!", "GET FOO"},
      {"1 get", " GET"},              // dropped digit before a blank leaves a leading blank
      {"get knife 5", "GET KNIFE "},  // ... and after one a trailing blank
      {"R2-D2", "RD"},
      {"f.u.c.k", "FUCK"},
      {"123 !?", " "},
      {"\t\x01get\x7f\xe9knife", "GETKNIFE"},
      {"mary ann smithson", "MARY ANN SMITHSON"},
      {"", ""},
      {"     ", ""},
  };
  // One game serves every row. Only command.line is set each time, so clean_line must depend on
  // nothing but that line.
  for (const Case& c : cases) {
    s.command.line = c.in;
    game.clean_line();
    // The raw input is streamed after a failure so the message names the row.
    EXPECT_EQ(s.command.line, c.out) << "'" << c.in << "'";
  }
}

// One typed line: what the parser prints, where play goes on, and what it
// remembers for REPEAT and IT.
struct Outcome {
  // Label printed with each failed expectation.
  std::string name;
  // Run on a new harness before the line is typed; `nothing` leaves the starting state.
  std::function<void(GameHarness&)> setup;
  std::string line;
  // ParseCommand comes back where the line was rewritten to be parsed again, as the jar test below
  // shows.
  Next next;
  std::string shown;  // a text that must be on the screen ("" = none checked)
  // Expected previous_line, which is what REPEAT replays. "" where nothing may be stored, as after
  // the profanity or a bare "g".
  std::string previnput;
  // Expected pronoun_noun for IT and the like. "ME " keeps its trailing blank and stands for the
  // player.
  std::string prevobj;
};

TEST_F(ParserTest, Outcomes) {
  const auto nothing = [](GameHarness&) {};
  // Returns a setup that only moves the player, capturing the room by value.
  const auto in_room = [](int room) { return [room](GameHarness& h) { h.place_player(room); }; };
  // Puts the rat beside the player with its countdown spent, and leaves KNIFE remembered. The rows
  // then show whether a pronoun replaces it with RAT or leaves it.
  const auto rat_here = [](GameHarness& h) {
    h.place_player(room::kMuddyCorridor);
    h.s.object_location[obj::kRat] = room::kMuddyCorridor;
    h.s.rat_countdown = 0;  // the countdown that brought it
    h.s.command.pronoun_noun = "KNIFE";
  };
  // Gives the later rows a remembered noun, so each shows whether its verb keeps, clears or
  // replaces it.
  const auto knife_remembered = [](GameHarness& h) { h.s.command.pronoun_noun = "KNIFE"; };
  // A known object that is not here costs a turn (NextTurn) and is not remembered. A noun no
  // object has goes back to the prompt. Both echo the noun as typed, in lower case.
  const Outcome cases[] = {
      {"get knife", in_room(room::kCircularChamber), "get knife", Next::NextTurn,
       "You are now carrying a Ginsu knife that slices, dices, and kills rats.", "GET KNIFE",
       "KNIFE"},
      {"known object elsewhere", in_room(room::kMuddyCorridor), "get knife", Next::NextTurn,
       "Sorry, but I don't see any 'knife' here.", "GET KNIFE", ""},
      {"no such object", in_room(room::kMuddyCorridor), "get unicorn", Next::CommandPrompt,
       "Sorry, but I don't see any 'unicorn' here.", "GET UNICORN", ""},
      {"nothing to repeat", nothing, "g", Next::NextTurn, "You have done nothing worth repeating.",
       "", ""},
      {"profanity", nothing, "f.u.c.k", Next::NextTurn,
       "Watch your language. Do you kiss your mother with that mouth?", "", ""},
      {"profanity inside a word", nothing, "get xfuckx", Next::NextTurn, "Watch your language.", "",
       ""},
      {"spelled apart", nothing, "f u c k", Next::CommandPrompt, "You're very talkative.", "", ""},
      {"three words", nothing, "get knife 5", Next::CommandPrompt,
       "You're very talkative. Just use two words. I lose interest after that.", "", ""},
      {"empty first word", nothing, "? get", Next::CommandPrompt, "I don't know how to '? get'.",
       "", ""},
      {"again please", nothing, "again please", Next::CommandPrompt,
       "I don't know how to 'again please'.", "", ""},
      {"unknown", nothing, "  Frobnicate it  ", Next::CommandPrompt,
       "I don't know how to 'Frobnicate it'.", "", ""},
      {"kissing", nothing, "smooching", Next::NextTurn, "This is not that sort of adventure.", "",
       ""},
      {"synonym of a joke", nothing, "barf", Next::NextTurn,
       "Please don't. It smells bad enough here already.", "", ""},
      {"two-line joke", nothing, "close door", Next::NextTurn, "other week.", "", ""},
      {"anatomy as verb", nothing, "peepee", Next::NextTurn,
       "You seem to have an unhealthy obsession with anatomy.", "", ""},
      {"jerk, nothing carried", nothing, "jerk off", Next::NextTurn, "Is this game boring you?", "",
       ""},
      {"verb alone", nothing, "kill", Next::CommandPrompt, "Kill what? Use two words.", "", ""},
      {"go alone", nothing, "GO", Next::CommandPrompt, "Go where? Use two words.", "", ""},
      {"walk alone", nothing, "walk", Next::CommandPrompt, "Walk where? Use two words.", "", ""},
      {"noun hint", nothing, "get clue", Next::ParseCommand, "", "GET CLUE", ""},
      {"get all", nothing, "get everything", Next::NextTurn,
       "Well, aren't we greedy? One thing at a time, please.", "GET EVERYTHING", ""},
      {"take off", nothing, "take off", Next::NextTurn, "Hoser.", "TAKE OFF", ""},
      {"kung fu", nothing, "use fists", Next::NextTurn, "Hey, check out Kung-Fu Master over here.",
       "USE FISTS", ""},
      {"go up", nothing, "go up", Next::CommandPrompt,
       "Perspective is relative. Just use directions.", "GO UP", ""},
      {"lost track, it", nothing, "get it", Next::CommandPrompt,
       "To be honest, I've lost track of what you're referring to. Be specific.", "GET IT", ""},
      {"lost track, him", nothing, "get him", Next::CommandPrompt,
       "To be honest, I've lost track of whom you're referring to. Be specific.", "GET HIM", ""},
      {"her with the rat", rat_here, "kill her", Next::CommandPrompt,
       "No need to assign gender where it doesn't apply.", "KILL HER", "RAT"},
      {"them with the rat", rat_here, "kill them", Next::CommandPrompt, "There's more than one?",
       "KILL THEM", "RAT"},
      {"him after the knife", in_room(room::kMuddyCorridor), "get him", Next::CommandPrompt, "",
       "GET HIM", ""},
      {"player's name", nothing, "value mary", Next::NextTurn, "You're worthless.", "VALUE MARY",
       "ME "},
      {"score with a known noun", nothing, "score knife", Next::CommandPrompt, "You currently have",
       "SCORE KNIFE", "KNIFE"},
      {"score with no object", nothing, "score unicorn", Next::CommandPrompt,
       "Sorry, but I don't see any 'unicorn' here.", "SCORE UNICORN", ""},
      {"direction shortcut", in_room(room::kMuddyCorridor), "n", Next::NextTurn,
       "MARY, you are in a dark", "N", ""},
      {"go n", in_room(room::kMuddyCorridor), "go n", Next::NextTurn, "MARY, you are in a dark",
       "GO N", ""},
      {"blocked", in_room(room::kScoringRoom), "s", Next::CommandPrompt,
       "You won't get far in this game by wandering aimlessly.", "S", ""},
      {"inventory by one letter", nothing, "i", Next::CommandPrompt,
       "You are currently carrying the following:", "I", ""},
      {"look alone", knife_remembered, "look", Next::CommandPrompt, "MARY, you are at the southern",
       "LOOK", "KNIFE"},
      {"take look", knife_remembered, "take peek", Next::CommandPrompt,
       "MARY, you are at the southern", "TAKE PEEK", ""},
      {"say hint", knife_remembered, "say hint", Next::ParseCommand, "", "SAY HINT", "KNIFE"},
      {"drop everything", knife_remembered, "drop everything", Next::NextTurn, "",
       "DROP EVERYTHING", ""},
      {"sound with a noun", knife_remembered, "sound on", Next::CommandPrompt, "Sounds are on.",
       "SOUND ON", ""},
      {"score alone", knife_remembered, "score", Next::CommandPrompt, "You currently have", "SCORE",
       "KNIFE"},
      {"go with a direction", knife_remembered, "go west", Next::CommandPrompt,
       "You won't get far in this game by wandering aimlessly.", "GO WEST", "KNIFE"},
      {"listen, rat already here", rat_here, "listen", Next::NextTurn,
       "Hmmm. Sounds like impending doom.", "", "KNIFE"},
      {"kung fu with the rat", rat_here, "use feet", Next::NextTurn, "", "USE FEET", "ME "},
      {"verb cut to 6 letters", in_room(room::kCircularChamber), "examine knife", Next::NextTurn,
       "", "EXAMINE KNIFE", "KNIFE"},
  };
  // A new harness per row keeps one row's state, screen and remembered words out of the next.
  for (const Outcome& c : cases) {
    GameHarness h;
    c.setup(h);
    const Next next = h.command(c.line);
    EXPECT_EQ(next, c.next) << c.name;
    // An empty `shown` skips the screen check. The Next value and both remembered words are still
    // compared.
    if (!c.shown.empty()) {
      // On failure the whole screen is printed to show what was said instead.
      EXPECT_TRUE(h.screen_has(c.shown)) << c.name << "\n" << h.platform.screen_text();
    }
    EXPECT_EQ(h.s.command.previous_line, c.previnput) << c.name;
    EXPECT_EQ(h.s.command.pronoun_noun, c.prevobj) << c.name;
  }
}

// Every canonical verb meets the noun rules its row of the verb table gives
// it: alone, it is asked for its noun unless it may stand alone; with a noun
// that names no object, it is refused unless it ignores its noun.
TEST(VerbTable, EachVerbKeepsItsNounRule) {
  // Verbs appear cut to six letters (INVENT, RESTOR), as the verb table holds them.
  const std::set<std::string> stands_alone = {"SCORE", "INVENT", "SAY",    "BOO",  "SAVE",
                                              "HELP",  "QUIT",   "RESTOR", "HINT", "SOUND"};
  // Each of these also stands alone. SCORE, INVENT and BOO stand alone but still look their noun
  // up, as "score unicorn" shows.
  const std::set<std::string> ignores_noun = {"HELP", "QUIT",   "HINT", "SAY",
                                              "SAVE", "RESTOR", "SOUND"};
  // verb_words counts from 1 while kVerbRecords counts from 0, so record v-1 belongs to
  // verb_words[v].
  for (int v = 1; v <= kVerbs; ++v) {
    // ASSERT ends the test at the first verb without a handler instead of dispatching to null.
    ASSERT_NE(kVerbRecords[v - 1].handler, nullptr) << kVerbRecords[v - 1].word;
    for (const bool with_noun : {false, true}) {
      // A new harness per verb and per form keeps earlier output from satisfying a screen check.
      GameHarness h;
      const std::string verb = h.s.verb_words[v];
      try {
        // UNICORN names no object, so a verb that looks its noun up must say it sees none.
        h.command(with_noun ? verb + " UNICORN" : verb);
      } catch (const platform::ProgramExit&) {
        // The handler waited for a key: it ran, which is all this asks.
      }
      if (with_noun) {
        // The refusal quotes the noun as typed, hence the upper-case UNICORN here.
        EXPECT_EQ(h.screen_has("Sorry, but I don't see any 'UNICORN' here."),
                  ignores_noun.count(verb) == 0)
            << verb;
      } else if (verb != "EXAMIN") {  // EXAMIN alone looks around
        // The leading blank matches the tail of every "X what? Use two words." form.
        EXPECT_EQ(h.screen_has(" Use two words."), stands_alone.count(verb) == 0) << verb;
      }
    }
  }
}

// Each of the three lines cleans to nothing, so each prompts again. The fourth prompt finds no
// keys and the headless platform throws ProgramExit.
TEST_F(ParserTest, EmptyLinePromptsAgainWithoutTime) {
  platform.add_keys("123\n   \n!?\n");
  EXPECT_THROW(game.command_prompt(), platform::ProgramExit);  // asked for a fourth line
  int prompts = 0;
  const std::string text = platform.screen_text();
  // Searching from at+1 counts each prompt once.
  for (size_t at = text.find("> What do you want to do?"); at != std::string::npos;
       at = text.find("> What do you want to do?", at + 1)) {
    ++prompts;
  }
  // Three empty lines plus the prompt that found no keys.
  EXPECT_EQ(prompts, 4);
}

// A lone "?", blanks or not, is rewritten to "help" and dispatched as verb 21.
TEST_F(ParserTest, QuestionMarkAloneIsHelp) {
  for (const char* line : {"?", "  ?  "}) {
    // Keys are added per line because the previous turn_loop ended in the throw.
    platform.add_keys(std::string(line) + "\n");
    // HELP waits for a key after the instructions; the harness has none, so
    // reaching that wait proves the dispatch.
    EXPECT_THROW(game.turn_loop(Next::CommandPrompt), platform::ProgramExit) << line;
    EXPECT_EQ(s.command.typed_line, "help");
    EXPECT_EQ(s.command.verb_number, 21);
  }
}

// REPEAT ("g") reruns the stored line and shows it at the prompt in place of what was typed.
TEST_F(ParserTest, RepeatRunsThePreviousCommandAndRewritesTheEcho) {
  place_player(room::kCircularChamber);
  EXPECT_EQ(command("get knife"), Next::NextTurn);
  // Putting the knife back and zeroing carried_count lets the rerun take it again, so its result
  // line matches the first.
  s.object_location[obj::kKnife] =
      room::kCircularChamber;  // put it back so the repeat takes it again
  s.carried_count = 0;
  // The prompt will be printed one row below the cursor, after a blank line.
  const int prompt_row = platform.cursor_row() + 1;  // blank line, then the prompt
  EXPECT_EQ(command("g"), Next::NextTurn);
  EXPECT_EQ(s.command.previous_line, "GET KNIFE");
  EXPECT_EQ(s.object_location[obj::kKnife], kCarried);
  // The echo shows the replayed line rather than "g".
  EXPECT_EQ(platform.row_text(prompt_row), "> What do you want to do? GET KNIFE");
  EXPECT_EQ(platform.row_text(prompt_row + 2),
            "You are now carrying a Ginsu knife that slices, dices, and kills rats.");
}

// The first time adds 5 to bonus_total and sets the award's flag. The flag then keeps the total at
// 5.
TEST_F(ParserTest, ProfanityAwardIsGivenOnce) {
  EXPECT_EQ(command("fuck"), Next::NextTurn);
  EXPECT_EQ(s.bonus_total, 5);
  EXPECT_TRUE(s.flags[award::kProfanity.number]);
  EXPECT_EQ(command("fuck"), Next::NextTurn);
  EXPECT_EQ(s.bonus_total, 5);
}

// From 10, LISTEN pulls the countdown to 1 silently. Once it is already 1, the same verb under
// "hear" leaves it there and prints the warning.
TEST_F(ParserTest, ListenBringsTheRatForward) {
  s.rat_countdown = 10;
  clear_screen();
  EXPECT_EQ(command("listen"), Next::NextTurn);
  EXPECT_EQ(s.rat_countdown, 1);
  EXPECT_FALSE(screen_has("impending doom"));
  EXPECT_EQ(command("hear"), Next::NextTurn);
  EXPECT_EQ(s.rat_countdown, 1);
  EXPECT_TRUE(screen_has("Hmmm. Sounds like impending doom."));
}

// Carrying both objects turns the line into "USE JAR" for another parse, before anything is stored
// for REPEAT.
TEST_F(ParserTest, JerkWithMagazineAndJarBecomesUseJar) {
  s.object_location[obj::kMagazine] = kCarried;
  s.object_location[obj::kJar] = kCarried;
  EXPECT_EQ(command("jerk off"), Next::ParseCommand);
  EXPECT_EQ(s.command.line, "USE JAR");
  EXPECT_EQ(s.command.previous_line, "");
}

// The award needs the warehouse. "take ride" in the corridor costs a turn but adds nothing.
TEST_F(ParserTest, TakeDriveAwardOnlyWithTheCar) {
  place_player(room::kMuddyCorridor);
  EXPECT_EQ(command("take ride"), Next::NextTurn);
  EXPECT_EQ(s.bonus_total, 0);
  place_player(room::kWarehouse);
  EXPECT_EQ(command("take drive"), Next::NextTurn);
  EXPECT_TRUE(screen_has("Nope. Gotta get your steps in."));
  EXPECT_TRUE(s.flags[award::kCarDriven.number]);
  EXPECT_EQ(s.bonus_total, 5);
}

// With PARROT remembered, "him" resolves to it while "her" is refused back to the prompt. After
// GET KNIFE, "them" is refused and "it" means the knife, which is dropped here.
TEST_F(ParserTest, PronounsFollowThePreviousObject) {
  place_player(room::kDirtAlcove);  // the parrot's room
  s.command.pronoun_noun = "PARROT";
  s.command.noun.clear();
  EXPECT_EQ(command("value him"), Next::NextTurn);
  EXPECT_EQ(s.command.noun, "PARROT");
  EXPECT_EQ(command("value her"), Next::CommandPrompt);
  place_player(room::kCircularChamber);
  EXPECT_EQ(command("get knife"), Next::NextTurn);
  clear_screen();
  EXPECT_EQ(command("drop them"), Next::CommandPrompt);
  EXPECT_TRUE(screen_has("There's more than one?"));
  EXPECT_EQ(command("drop it"), Next::NextTurn);
  EXPECT_EQ(s.object_location[obj::kKnife], room::kCircularChamber);
}

// With the rat present, USE HANDS means the player: noun and pronoun become "ME " and the verb is
// 18.
TEST_F(ParserTest, UseHandsWithTheRatMeansThePlayer) {
  place_player(room::kMuddyCorridor);
  s.object_location[obj::kRat] = room::kMuddyCorridor;
  // USE on the player may wait for keys the harness lacks; the parse is done before that.
  try {
    (void)command("use hands");
  } catch (const platform::ProgramExit&) {
    // USE on the player may wait for keys; the parse is done by then.
  }
  EXPECT_EQ(s.command.noun, "ME ");
  EXPECT_EQ(s.command.pronoun_noun, "ME ");
  EXPECT_EQ(s.command.verb_number, 18);
}

// Object nouns are tried before the player's name, so a name that equals an object's noun no
// longer means the player.
TEST_F(ParserTest, ObjectNounWinsOverThePlayersName) {
  s.player_name = "KNIFER";  // first six letters equal no noun key...
  s.object_description[kPlayer] = s.player_name;
  EXPECT_EQ(command("value knifer"), Next::NextTurn);
  // "KNIFER" matches no object, so it resolves to the player.
  EXPECT_EQ(s.command.pronoun_noun, "ME ");
  s.player_name = "KNIFE";  // ...but KNIFE is the knife's noun
  place_player(room::kCircularChamber);
  EXPECT_EQ(command("value knife"), Next::NextTurn);
  // The knife's noun wins over the name that now equals it.
  EXPECT_EQ(s.command.pronoun_noun, "KNIFE");
}

}  // namespace
}  // namespace grimewell::game
