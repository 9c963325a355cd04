// Vocabulary and object lookup: the word tables and FINDOBJECT.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"

namespace grimewell::game {

namespace {

struct SynonymRow {
  std::vector<std::string_view> words;
  std::string_view becomes;
};

// First matching row wins; no word stands in two rows.
const std::array<SynonymRow, 22> kVerbSynonyms{{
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
}};

// Rows whose result depends on the situation. kAlways rows always apply.
enum class NounCondition {
  kAlways,
  kBox,          // donuts, then shoebox, whichever is here or carried
  kManholeHere,  // the manhole lies in this room
  kNoPlasticBottle,
  kInScoringRoom,
  kCrapPresent,
  kPlayer,  // the player's own noun key
};

struct NounRow {
  std::vector<std::string_view> words;
  std::string_view becomes;
  NounCondition condition = NounCondition::kAlways;
};

// First row that lists the word decides, even when its condition fails.
const std::array<NounRow, 37> kNounSynonyms{{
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
}};

const std::vector<std::string_view> kAnatomyWords = {
    "PENIS", "DICK",   "BOOBS",  "BOOB",   "WANG",   "DONG",   "BALLS", "COCK",  "NUTS",   "PUSSY",
    "VAG",   "VAGINA", "BUTT",   "ASS",    "ASSHOL", "CUNT",   "ANUS",  "WILLY", "PEEPEE", "BONER",
    "COOCH", "PRICK",  "WEINER", "WIENER", "CLIT",   "CLITOR", "FANNY", "PECKER"};

}  // namespace

void Game::DIRSHORTCUTS() {
  if (s.cmd.X == "N" || s.cmd.X == "NORTH") {
    s.cmd.X = "GO NORTH";
  } else if (s.cmd.X == "S" || s.cmd.X == "SOUTH") {
    s.cmd.X = "GO SOUTH";
  } else if (s.cmd.X == "E" || s.cmd.X == "EAST") {
    s.cmd.X = "GO EAST";
  } else if (s.cmd.X == "W" || s.cmd.X == "WEST") {
    s.cmd.X = "GO WEST";
  }
}

void Game::VERBSYNONYMS() {
  for (const SynonymRow& row : kVerbSynonyms) {
    if (is_one_of(s.cmd.V, row.words)) {
      s.cmd.V = std::string(row.becomes);
      return;
    }
  }
}

void Game::NOUNSYNONYMS() {
  const auto present = [this](int obj) { return obj_here(obj) || obj_carried(obj); };
  for (const NounRow& row : kNounSynonyms) {
    if (!is_one_of(s.cmd.V1, row.words)) continue;
    switch (row.condition) {
      case NounCondition::kAlways:
        s.cmd.V1 = std::string(row.becomes);
        break;
      case NounCondition::kBox:
        // Both tests run; with both present the shoebox wins.
        if (present(obj::kDonuts)) s.cmd.V1 = "DONUTS";
        if (present(obj::kShoebox)) s.cmd.V1 = "SHOEBO";
        break;
      case NounCondition::kManholeHere:
        if (obj_here(obj::kManhole)) s.cmd.V1 = std::string(row.becomes);
        break;
      case NounCondition::kNoPlasticBottle:
        if (!present(obj::kBottle)) s.cmd.V1 = std::string(row.becomes);
        break;
      case NounCondition::kInScoringRoom:
        if (idx(s.CURRM) == room::kScoringRoom) s.cmd.V1 = std::string(row.becomes);
        break;
      case NounCondition::kCrapPresent:
        if (present(obj::kCrap)) s.cmd.V1 = std::string(row.becomes);
        break;
      case NounCondition::kPlayer:
        s.cmd.V1 = s.OBJ[kPlayer];
        break;
    }
    return;
  }
}

bool Game::ANATOMYCHECK() {
  if (!is_one_of(s.cmd.V1, kAnatomyWords)) return false;
  p.print("You seem to have an unhealthy obsession with anatomy.");
  p.newline();
  return true;
}

bool Game::FINDOBJECT() {
  // The player's own words after the verb. M can point past the line when
  // the command came from a repeat word; then nothing is quoted.
  const auto cut = static_cast<size_t>(std::max(idx(s.cmd.M), 0));
  return FINDOBJECT(cut < s.cmd.A.size() ? s.cmd.A.substr(cut) : "");
}

bool Game::FINDOBJECT(const std::string& BADOBJ) {
  s.cmd.OBJFAIL = 0;
  NOUNSYNONYMS();
  for (int r = 1; r <= kObjects; ++r) {
    if (s.OBJ[r] == s.cmd.V1 && (obj_here(r) || obj_carried(r))) {
      s.cmd.R = static_cast<float>(r);
      return true;
    }
  }
  s.cmd.OBJFAIL = -1;
  s.cmd.PREVOBJ.clear();
  if (is_one_of(s.cmd.V1, {"ALLEY", "TUNNEL", "CORRID", "ALCOVE", "CEILIN", "SEWAGE", "CHAMBE",
                           "HILL", "TRASH", "HEAP", "WALL", "WALLS", "FLOOR", "GRASS", "KNOLL"})) {
    print_lines({"Descriptions of your surroundings are provided for atmospheric purposes only."});
    return false;
  }
  if (is_one_of(s.cmd.V1, {"FART", "PUKE", "VOMIT", "BARF", "PEE", "CRAP"})) {
    print_lines({"You're gross."});
    return false;
  }
  if (ANATOMYCHECK()) return false;
  if (!BADOBJ.empty() && ucase(BADOBJ) != "IT") {
    p.print("Sorry, but I don't see any '");
    p.print(BADOBJ);
    print_lines({"' here."});
  } else {
    print_lines({"Sorry, but I don't see that here."});
    s.cmd.PREVINPUT.clear();
  }
  return false;
}

}  // namespace grimewell::game
