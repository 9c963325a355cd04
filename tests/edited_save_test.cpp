// Saved games edited by hand: the rat's countdown, the stalactite pulls and
// the coffee servings keep the value the file gave, and so do the flags of a
// file that stores each flag as a number; every rule then reads them as it
// stands, and SAVE writes them back so that a restore gives them again.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"
#include "puzzle_harness.h"

namespace grimewell::game::testing {
namespace {

constexpr const char* kFaceToFace = "You find yourself face to face with ";
constexpr const char* kMugging =
    "A man in a stocking mask tackles you to the ground and grabs something away";
constexpr const char* kPotEmpty = "The coffeepot is empty.";
constexpr const char* kBedtimeStory = "a great big rat and died. The End.";
constexpr const char* kImpendingDoom = "Hmmm. Sounds like impending doom.";
constexpr int kSingleFlagCount = 32;  // the flags a file of single flag values holds

// The fields of a saved game that the cases edit, spelled as in the file.
struct EditedFields {
  std::string rat_countdown = "30";
  std::string stalactite_pulls = "0";
  std::string coffee_servings = "0";
  // Empty: the current layout, its flags packed and all clear. Otherwise a
  // file from before the flags were packed ("V3.60"), whose single flag
  // values are these, flag 1 first.
  std::vector<std::string> single_flags;
};

// A file with one field edited, the others as a fresh game's.
EditedFields countdown(const std::string& value) {
  EditedFields fields;
  fields.rat_countdown = value;
  return fields;
}
EditedFields pulls(const std::string& value) {
  EditedFields fields;
  fields.stalactite_pulls = value;
  return fields;
}
EditedFields servings(const std::string& value) {
  EditedFields fields;
  fields.coffee_servings = value;
  return fields;
}
// A file of single flag values with `flag` (1..32) stored as `value`, the
// rest 0.
EditedFields flag_stored(int flag, const std::string& value) {
  EditedFields fields;
  fields.single_flags.assign(kSingleFlagCount, "0");
  fields.single_flags[static_cast<std::size_t>(flag - 1)] = value;
  return fields;
}

// MARY's game as it stands (her room, the objects, their points) saved with
// the edited fields.
std::string saved_game(const GameState& s, const EditedFields& fields) {
  const bool single_flags = !fields.single_flags.empty();
  int carried = 0;
  for (int i = 1; i <= kWorldObjects; ++i) carried += s.object_location[i] == kCarried ? 1 : 0;
  const std::string room_number = std::to_string(s.current_room);
  std::string text = single_flags ? "\"V3.60\"\r\n" : "\"V3.82\"\r\n";
  text += "\"MARY\"," + room_number + "," + std::to_string(carried) + "," + room_number + "," +
          fields.rat_countdown + ",0\r\n";
  text += "0," + fields.stalactite_pulls + "," + fields.coffee_servings + ",\"\"\r\n";
  if (single_flags) {
    for (const std::string& value : fields.single_flags) text += value + "\r\n";
  } else {
    for (int k = 1; k <= bonus::kFlagGroups; ++k) text += "0\r\n";
  }
  for (int i = 1; i <= kWorldObjects; ++i) {
    text += std::to_string(s.object_location[i]) + "," +
            std::to_string(static_cast<int>(s.object_points[i])) + "\r\n";
  }
  return text;
}

void write_saved_game(PuzzleGame& g, const EditedFields& fields) {
  g.s.save_file_name = "MARY.GRW";
  std::ofstream(g.platform.folder() / g.s.save_file_name, std::ios::binary)
      << saved_game(g.s, fields);
  g.s.game_saved = true;
}

// The first of `lines` shown, then each of the others after it.
bool shown_in_order(const PuzzleGame& g, const std::vector<std::string>& lines) {
  const std::string text = g.output() + g.platform.screen_text();
  std::size_t from = 0;
  for (const std::string& line : lines) {
    const std::size_t at = text.find(line, from);
    if (at == std::string::npos) return false;
    from = at + line.size();
  }
  return true;
}

void carry_a_valuable(PuzzleGame& g) {
  for (int i = 1; i <= kWorldObjects; ++i) {
    if (g.s.object_points[i] > 0) {
      g.carry({i});
      return;
    }
  }
}

// The coffeepot in the break room, the workmen gone to their work, the
// crown still in the pot.
Setup coffee_break(bool with_cup) {
  return [with_cup](PuzzleGame& g) {
    g.s.object_location[obj::kWorkmen] = room::kWorkSite;
    g.put_here({obj::kCoffee});
    g.remove({obj::kCrown});
    if (with_cup) g.carry({obj::kCup});
  };
}

using Place = std::function<int(const GameState&)>;
Place in_room(int room_number) {
  return [room_number](const GameState&) { return room_number; };
}
Place where_object_lies(int object) {
  return [object](const GameState& s) { return s.object_location[object]; };
}

struct EditedSaveCase {
  const char* name;
  Place place;  // where MARY stands
  Setup setup;  // the world before it is saved
  EditedFields fields;
  std::string keys;                 // after the restore; lines end in \n, " " answers a key wait
  std::vector<std::string> lines;   // shown, in this order
  std::vector<std::string> absent;  // never shown
};

TEST(EditedSave, EachRuleReadsTheValueTheFileGave) {
  // The restore's own turn head counts the countdown down once before the
  // first command.
  const std::string timed = "pull me\n";  // a command that takes time anywhere
  const std::string sip = "drink coffee\n";
  const std::string first_sip = sip + " ";  // the crown comes out: a key to go on
  const EditedSaveCase cases[] = {
      // The countdown: at 0 the rat arrives, below 0 it attacks.
      {"a countdown of 1.5 passes 0 and attacks at once",
       in_room(30),
       nullptr,
       countdown("1.5"),
       timed,
       {kRatAttacks},
       {kFaceToFace}},
      {"a countdown of 2.5 too",
       in_room(30),
       nullptr,
       countdown("2.5"),
       timed + timed,
       {kRatAttacks},
       {kFaceToFace}},
      {"a whole countdown meets 0 first",
       in_room(30),
       nullptr,
       countdown("3"),
       timed + timed,
       {kFaceToFace},
       {kRatAttacks}},
      {"READ ME leaves a countdown of 2 or less",
       in_room(30),
       nullptr,
       countdown("2.75"),
       "read me\n" + timed,
       {kBedtimeStory, kRatAttacks},
       {kFaceToFace}},
      {"READ ME brings a countdown above 2 to 2",
       in_room(30),
       nullptr,
       countdown("3.25"),
       "read me\n" + timed,
       {kBedtimeStory, kFaceToFace},
       {kRatAttacks}},
      {"LISTEN brings a countdown above 1 to 1",
       in_room(30),
       nullptr,
       countdown("2.25"),
       "listen\n",
       {kFaceToFace},
       {kImpendingDoom}},
      {"HEAR leaves a countdown of 1 or less",
       in_room(30),
       nullptr,
       countdown("1.75"),
       "hear\n",
       {kImpendingDoom, kRatAttacks},
       {kFaceToFace}},
      {"the mugging lengthens a countdown of exactly 1",
       in_room(1),
       carry_a_valuable,
       countdown("1"),
       timed,
       {kMugging, kFaceToFace},
       {kRatAttacks}},
      {"the mugging leaves a countdown of 1.25",
       in_room(1),
       carry_a_valuable,
       countdown("1.25"),
       timed,
       {kMugging, kRatAttacks},
       {kFaceToFace}},

      // The stalactite by the new count: 1, 2, 3 and 4 each have their
      // reply, any other count prints nothing.
      {"pulls of 2.5 never break the stalactite",
       in_room(26),
       nullptr,
       pulls("2.5"),
       "pull stalac\npull stalac\n",
       {"> What do you want to do? pull stalac", "> What do you want to do? pull stalac"},
       {"The stalactite creaks", "The stalactite snaps off"}},
      {"pulls of 3 break it at the next",
       in_room(26),
       nullptr,
       pulls("3"),
       "pull stalac\n",
       {"The stalactite snaps off and crashes violently into the north wall! It"},
       {}},

      // The coffee: poured while below 4; the palm pour steps back from
      // exactly 4 while the crown is in the pot.
      {"servings of -0.25 give five sips from the cup",
       in_room(7),
       coffee_break(true),
       servings("-0.25"),
       first_sip + sip + sip + sip + sip,
       {"Looks like you finally found some treasure!",
        "You pour some coffee into the cup and take a sip."},
       {kPotEmpty}},
      {"and a sixth finds the pot empty",
       in_room(7),
       coffee_break(true),
       servings("-0.25"),
       first_sip + sip + sip + sip + sip + sip,
       {"Looks like you finally found some treasure!", kPotEmpty},
       {}},
      {"servings of 2.5 poured into the palm empty the pot",
       in_room(7),
       coffee_break(false),
       servings("2.5"),
       sip + sip + sip,
       {"You don't have a cup, so you pour the hot coffee into your palm, burning", kPotEmpty},
       {}},
      {"EXAMINE finds coffee while below 4",
       in_room(7),
       coffee_break(false),
       servings("3.5"),
       "examine coffee\n",
       {"You can see that it contains a small amount of coffee."},
       {"Unfortunately, it's empty."}},

      // Flags stored as numbers.
      {"a description's flag is set when not 0",
       where_object_lies(obj::kFlower),
       nullptr,
       flag_stored(3, "0.4"),
       "",
       {"a pretty plastic flower"},
       {}},
      {"an award record of 1 is no award given",
       in_room(30),
       nullptr,
       flag_stored(19, "1"),
       "scare me\n",
       {"It works. You run frantically in circles until you pass out. You regain",
        "easily startled"},
       {}},
      {"a record of -1.6 rounds to -2: no award given",
       in_room(30),
       nullptr,
       flag_stored(19, "-1.6"),
       "scare me\n",
       {"It works. You run frantically", "easily startled"},
       {}},
      {"a record of -0.6 rounds to -1: the award given",
       in_room(30),
       nullptr,
       flag_stored(19, "-0.6"),
       "scare me\n",
       {"It works. You run frantically"},
       {"easily startled"}},
      {"the hobo takes the magazine while his record is not exactly -1",
       where_object_lies(obj::kHobo),
       carrying({obj::kMagazine}),
       flag_stored(11, "-1.2"),
       "give magazi\n",
       {"The hobo looks wistfully at the magazine before turning away. Perhaps long,"},
       {"mister softee", "No takers."}},
      {"but not once it is -1",
       where_object_lies(obj::kHobo),
       carrying({obj::kMagazine}),
       flag_stored(11, "-1"),
       "give magazi\n",
       {"No takers. You get to keep the magazine for yourself."},
       {"The hobo looks wistfully"}},
      {"the workmen take it while their record is not exactly -1",
       in_room(7),
       carrying({obj::kMagazine}),
       flag_stored(12, "-0.6"),
       "give magazi\n",
       {"A few of the workmen perk up and take notice. You seem to have gotten their"},
       {"porn distributor", "No takers."}},
      {"TAKE CRAP jokes only while its record is 0",
       where_object_lies(obj::kCrap),
       [](PuzzleGame& g) { g.remove({obj::kFlies}); },
       flag_stored(20, "0.4"),
       "take crap\n",
       {"> What do you want to do? take crap"},
       {"I bet you've been waiting your whole life"}},
  };
  for (const EditedSaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleGame g;
    g.place_player(c.place(g.s));
    if (c.setup) c.setup(g);
    write_saved_game(g, c.fields);
    g.type("restore\ny " + c.keys);
    EXPECT_TRUE(shown_in_order(g, c.lines)) << g.output();
    for (const std::string& text : c.absent) EXPECT_FALSE(g.shown(text)) << text;
  }
}

// Values between whole numbers, and flags that are neither -1 nor 0, come
// back through SAVE as they were; every flag that is not 0 is saved as set.
TEST(EditedSave, SaveWritesTheValuesBackAsRestored) {
  PuzzleGame g;
  EditedFields fields = flag_stored(1, "-0.25");
  fields.single_flags[4] = "0.4";   // flag 5
  fields.single_flags[5] = "-1.2";  // flag 6
  fields.single_flags[6] = "2";     // flag 7
  fields.rat_countdown = "2.5";
  fields.stalactite_pulls = "-0.25";
  fields.coffee_servings = "3.5";
  write_saved_game(g, fields);
  g.game.read_saved_game();
  EXPECT_EQ(g.s.flags[5], 0.4F);
  EXPECT_EQ(g.s.flags[6], -1.2F);

  g.game.save();
  std::ifstream in(g.platform.folder() / g.s.save_file_name, std::ios::binary);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  ASSERT_GE(rows.size(), 4U);
  EXPECT_EQ(rows[1], "\"MARY\",30,0,30,2.5,0\r");
  EXPECT_EQ(rows[2].substr(0, 11), "0,-.25,3.5,");
  EXPECT_EQ(rows[3], "142\r");  // of flags 1 to 8: 1, 5, 6 and 7

  g.s.rat_countdown = 0;
  g.s.stalactite_pulls = 0;
  g.s.coffee_servings = 0;
  g.game.read_saved_game();
  EXPECT_EQ(g.s.rat_countdown, 2.5F);
  EXPECT_EQ(g.s.stalactite_pulls, -0.25F);
  EXPECT_EQ(g.s.coffee_servings, 3.5F);
  for (int flag : {1, 5, 6, 7}) EXPECT_EQ(g.s.flags[flag], bonus::kFlagSet) << flag;
  EXPECT_EQ(g.s.flags[8], bonus::kFlagClear);
}

}  // namespace
}  // namespace grimewell::game::testing
