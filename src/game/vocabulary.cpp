// Vocabulary and object lookup: the word tables and find_object.
#include "game/vocabulary.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"

namespace grimewell::game {

namespace {

// First matching row wins; no word stands in two rows.
const std::vector<VerbSynonym> kVerbSynonyms{
    {{"WALK", "RUN", "SKIP", "BOOGIE", "STROLL", "MOSEY", "DANCE", "ENTER", "HEAD"}, "GO"},
    {{"CARRY", "COLLEC", "GATHER", "HOLD", "STEAL", "SWIPE"}, "GET"},
    {{"LIST", "INV", "I"}, "INVENT"},
    {{"LOOK", "L", "X", "VIEW"}, "EXAMIN"},
    {{"INFO"}, "HELP"},
    {{"EXIT"}, "QUIT"},
    {{"THROW", "TOSS", "LEAVE", "PUT", "DITCH", "LOSE", "DISCAR"}, "DROP"},
    {{"BITE", "SWALLO", "CHEW", "GOBBLE", "MUNCH", "CHOMP", "NIBBLE"}, "EAT"},
    {{"LOAD"}, "RESTOR"},
    {{"UNLOCK"}, "OPEN"},
    {{"KICK", "PUNCH", "BUST", "BEAT", "SMACK", "SHOVE", "PUSH", "POUND", "SLAP", "WHACK", "ATTACK",
      "FIGHT", "SLAM"},
     "HIT"},
    {{"SHOUT", "YELL", "SCREAM", "HOLLER"}, "SAY"},
    {{"SHOW", "TRADE", "WAVE", "OFFER"}, "GIVE"},
    {{"BLAST"}, "SHOOT"},
    {{"GARGLE", "SIP", "SLURP"}, "DRINK"},
    {{"BEEP"}, "SOUND"},
    {{"PUKE", "BARF", "RETCH", "HORK", "RALPH"}, "VOMIT"},
    {{"PISS", "WHIZ", "WHIZZ", "LEAK"}, "PEE"},
    {{"SHIT", "POOP", "DUMP", "POO"}, "CRAP"},
    {{"CLUE"}, "HINT"},
    {{"FRIGHT", "SPOOK"}, "SCARE"},
    {{"SNATCH"}, "GRAB"},
};

// Rows whose result depends on the situation. kAlways rows always apply.
enum class NounCondition {
  // Rows with this condition replace the noun outright, e.g. VW, CAR and VOLKS all become VOLKSW.
  kAlways,
  kBox,          // donuts, then shoebox, whichever is here or carried
  kManholeHere,  // the manhole lies in this room
  // Applies only when the plastic bottle is neither here nor carried, so BOTTLE then means the
  // whiskey; with the bottle about, BOTTLE stays BOTTLE.
  kNoPlasticBottle,
  // Applies only in room::kScoringRoom, where FIELD or DIRT means the HOLE.
  kInScoringRoom,
  // Applies only when the crap is here or carried, so PILE anywhere else stays PILE.
  kCrapPresent,
  kPlayer,  // the player's own noun key
};

// A row of kNounSynonyms; `becomes` is left empty in the kBox and kPlayer rows because their
// branches write the noun themselves.
struct NounRow {
  std::vector<std::string_view> words;
  std::string_view becomes;
  NounCondition condition = NounCondition::kAlways;
};

// First row that lists the word decides, even when its condition fails.
const std::vector<NounRow> kNounSynonyms{
    {{"VW", "CAR", "VOLKS"}, "VOLKSW"},
    {{"EQUIPM"}, "PIT"},
    {{"POT", "CARAFE", "JAVA"}, "COFFEE"},
    {{"MEN"}, "WORKME"},
    {{"SAW"}, "CHAINS"},
    {{"CAN"}, "RAID"},
    {{"SCRAP", "NEWSPA", "ARTICL", "CLIP", "PAPER"}, "CLIPPI"},
    {{"BOX"}, "", NounCondition::kBox},
    {{"HOLE"}, "MANHOL", NounCondition::kManholeHere},
    {{"PLAYIN"}, "CARD"},
    {{"TOILET"}, "THRONE"},
    {{"DOUCHE", "SUMMER", "WASH"}, "BOTTLE"},
    {{"FIFTH"}, "WHISKE"},
    {{"LOTTER"}, "TICKET"},
    {{"BELT"}, "BULLET"},
    {{"SLAB"}, "CHEESE"},
    {{"SAFE", "SAFETY"}, "VAULT"},
    {{"MACHIN"}, "GUN"},
    {{"TOOTH"}, "CROWN"},
    {{"SWARM"}, "FLIES"},
    {{"GINSU"}, "KNIFE"},
    {{"LUBE", "LUBRIC", "JELLY"}, "JAR"},
    {{"SHIT", "DUMP", "POOP", "POO", "DOODOO", "POTTY", "TURD", "TURDS", "POOPOO", "POOPY", "FECES",
      "DUNG", "STOOL", "DOODY"},
     "CRAP"},
    {{"GROCER"}, "BAG"},
    {{"BRA"}, "BRASSI"},
    {{"MAG"}, "MAGAZI"},
    {{"CASE"}, "BRIEFC"},
    {{"TUNA", "FISH"}, "SANDWI"},
    {{"BUM"}, "HOBO"},
    {{"BOTTLE"}, "WHISKE", NounCondition::kNoPlasticBottle},
    {{"FIELD", "DIRT"}, "HOLE", NounCondition::kInScoringRoom},
    {{"BIRD", "NORWEG"}, "PARROT"},
    {{"PISS", "WHIZ", "WHIZZ", "PEEPEE", "WEEWEE", "LEAK"}, "PEE"},
    {{"PILE"}, "CRAP", NounCondition::kCrapPresent},
    {{"DONUT"}, "DONUTS"},
    {{"CLUE"}, "HINT"},
    {{"ME"}, "", NounCondition::kPlayer},
};

// The nouns that answer_anatomy_word turns away; find_object checks them only after no present
// object has the noun and after its scenery and gross-word lists.
const std::vector<std::string_view> kAnatomyWords = {
    "PENIS", "DICK",   "BOOBS",  "BOOB",   "WANG",   "DONG",   "BALLS", "COCK",  "NUTS",   "PUSSY",
    "VAG",   "VAGINA", "BUTT",   "ASS",    "ASSHOL", "CUNT",   "ANUS",  "WILLY", "PEEPEE", "BONER",
    "COOCH", "PRICK",  "WEINER", "WIENER", "CLIT",   "CLITOR", "FANNY", "PECKER"};

}  // namespace

// Hands the file-local table, read-only, to the parser.
const std::vector<VerbSynonym>& verb_synonyms() { return kVerbSynonyms; }

// Only a line that is exactly one bare direction is rewritten, e.g. N or NORTH becomes GO NORTH;
// GO N is left as typed.
void Game::expand_direction_shortcut() {
  if (state_.command.line == "N" || state_.command.line == "NORTH") {
    state_.command.line = "GO NORTH";
  } else if (state_.command.line == "S" || state_.command.line == "SOUTH") {
    state_.command.line = "GO SOUTH";
  } else if (state_.command.line == "E" || state_.command.line == "EAST") {
    state_.command.line = "GO EAST";
  } else if (state_.command.line == "W" || state_.command.line == "WEST") {
    state_.command.line = "GO WEST";
  }
}

// The first listed row wins and the rest are not checked; a verb in no row, canonical ones such as
// GO included, is left as it is.
void Game::map_verb_synonym() {
  for (const VerbSynonym& row : kVerbSynonyms) {
    if (is_one_of(state_.command.verb, row.words)) {
      state_.command.verb = std::string(row.becomes);
      return;
    }
  }
}

void Game::map_noun_synonym() {
  // Here or carried counts as present for the kBox, kNoPlasticBottle and kCrapPresent rows;
  // kManholeHere checks the room only.
  const auto present = [this](int object) { return is_here(object) || is_carried(object); };
  for (const NounRow& row : kNounSynonyms) {
    // Reaching a row that lists the noun ends the scan even if its condition fails, so each noun
    // is rewritten at most once: FIELD becomes HOLE in the scoring room and never goes on to
    // become MANHOL.
    if (!is_one_of(state_.command.noun, row.words)) continue;
    switch (row.condition) {
      case NounCondition::kAlways:
        state_.command.noun = std::string(row.becomes);
        break;
      case NounCondition::kBox:
        // Both tests run; with both present the shoebox wins.
        if (present(obj::kDonuts)) state_.command.noun = "DONUTS";
        if (present(obj::kShoebox)) state_.command.noun = "SHOEBO";
        break;
      case NounCondition::kManholeHere:
        if (is_here(obj::kManhole)) state_.command.noun = std::string(row.becomes);
        break;
      case NounCondition::kNoPlasticBottle:
        if (!present(obj::kBottle)) state_.command.noun = std::string(row.becomes);
        break;
      case NounCondition::kInScoringRoom:
        if (state_.current_room == room::kScoringRoom)
          state_.command.noun = std::string(row.becomes);
        break;
      case NounCondition::kCrapPresent:
        if (present(obj::kCrap)) state_.command.noun = std::string(row.becomes);
        break;
      case NounCondition::kPlayer:
        // The player's noun key comes from the world data, not from this table, so ME matches
        // whatever noun the player object has.
        state_.command.noun = state_.object_noun[kPlayer];
        break;
    }
    return;
  }
}

// Returns true only after printing its reply, so find_object can stop there.
bool Game::answer_anatomy_word() {
  if (!is_one_of(state_.command.noun, kAnatomyWords)) return false;
  platform_.print("You seem to have an unhealthy obsession with anatomy.");
  platform_.newline();
  return true;
}

bool Game::find_object() {
  // The player's own words after the verb. noun_start can point past the
  // typed line when the command came from a repeat word; then nothing is
  // quoted.
  const auto cut = static_cast<size_t>(std::max(state_.command.noun_start, 0));
  return find_object(cut < state_.command.typed_line.size() ? state_.command.typed_line.substr(cut)
                                                            : "");
}

// The noun is mapped first, then objects 1..kObjects are tried in order and the lowest-numbered
// one with that noun that is here or carried wins; the four SIGN objects (23, 24, 26, 44) thus
// resolve to whichever sign is present.
bool Game::find_object(const std::string& quoted_words) {
  state_.command.object_missing = false;
  map_noun_synonym();
  for (int r = 1; r <= kObjects; ++r) {
    if (state_.object_noun[r] == state_.command.noun && (is_here(r) || is_carried(r))) {
      state_.command.object = r;
      return true;
    }
  }
  // From here on every path returns false, with object_missing set and the pronoun noun cleared.
  state_.command.object_missing = true;
  state_.command.pronoun_noun.clear();
  // Scenery words from the room descriptions get a fixed reply rather than a not-found message.
  if (is_one_of(state_.command.noun,
                {"ALLEY", "TUNNEL", "CORRID", "ALCOVE", "CEILIN", "SEWAGE", "CHAMBE", "HILL",
                 "TRASH", "HEAP", "WALL", "WALLS", "FLOOR", "GRASS", "KNOLL"})) {
    print_lines({"Descriptions of your surroundings are provided for atmospheric purposes only."});
    return false;
  }
  // PEEPEE reaches this test as PEE, since kNounSynonyms maps it first, so it draws this reply and
  // never the anatomy one.
  if (is_one_of(state_.command.noun, {"FART", "PUKE", "VOMIT", "BARF", "PEE", "CRAP"})) {
    print_lines({"You're gross."});
    return false;
  }
  if (answer_anatomy_word()) return false;
  // The player's own words are echoed unless there are none or they are just IT in any case; only
  // the generic reply clears previous_line.
  if (!quoted_words.empty() && to_upper_case(quoted_words) != "IT") {
    platform_.print("Sorry, but I don't see any '");
    platform_.print(quoted_words);
    print_lines({"' here."});
  } else {
    print_lines({"Sorry, but I don't see that here."});
    state_.command.previous_line.clear();
  }
  return false;
}

}  // namespace grimewell::game
