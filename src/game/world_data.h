// The fixed data block: the objects, the rooms with their exits and the
// canonical verbs, in the order read_world consumes them. Each verb's record
// also names its handler: the verb table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/game.h"
#include "game/state.h"

namespace grimewell::game {

struct ObjectRecord {
  std::string_view description;
  std::string_view noun;             // first six letters of the naming word
  int start_room = kNowhere;         // kNowhere: not in play at the start
  int value_class = kNeverValuable;  // how the deal of the points treats it
};

struct RoomRecord {
  std::string_view description;
  std::array<int, kDirections> exits{};  // rooms by direction (state.h), or kNoExit
};

extern const std::array<ObjectRecord, kWorldObjects> kObjectRecords;
extern const std::array<RoomRecord, kRooms> kRoomRecords;

// What a verb makes of the word after it, before its handler runs.
enum class NounUse {
  kRequired,  // alone it is asked for a noun; the noun must name some object
  kOptional,  // may stand alone; a noun must still name some object
  kIgnored,   // may stand alone; any noun goes to the handler unchecked
};

// A verb's handler runs the command with its verb (and its noun, and the
// object where the noun was checked) set, and returns where play continues.
using VerbHandler = Next (Game::*)();
// A verb's own two-word rules (GET ALL, GO UP), tried on the noun after the
// synonyms: a result answers the command there; none lets the parse go on to
// the pronouns and the object check.
using NounPairs = std::optional<Next> (Game::*)();

struct VerbRecord {
  std::string_view word;  // the canonical verb: its first six letters
  VerbHandler handler = nullptr;
  NounUse noun_rule = NounUse::kRequired;
  NounPairs noun_pairs = nullptr;
};

// The verb table: one row per verb, its handler in verbs/, in the file named
// for the verb. A verb's number (the command's verb_number) is its position
// here counting from 1; the order is that of the data block and never
// changes, so a new verb goes at the end.
inline constexpr std::array kVerbRecords = std::to_array<VerbRecord>({
    {"GO", &Game::go, NounUse::kRequired, &Game::go_noun_pairs},
    {"GET", &Game::get, NounUse::kRequired, &Game::get_noun_pairs},
    {"DROP", &Game::drop, NounUse::kRequired, &Game::drop_noun_pairs},
    {"SCORE", &Game::score, NounUse::kOptional},
    {"INVENT", &Game::inventory, NounUse::kOptional},
    {"EXAMIN", &Game::examine},
    {"VALUE", &Game::value},
    {"KILL", &Game::kill},
    {"SAVE", &Game::save, NounUse::kIgnored},
    {"PULL", &Game::pull},
    {"SPRAY", &Game::spray},
    {"EAT", &Game::eat},
    {"READ", &Game::read},
    {"OPEN", &Game::open},
    {"BOO", &Game::boo, NounUse::kOptional},
    {"DRINK", &Game::drink},
    {"SAY", &Game::say, NounUse::kIgnored},
    {"USE", &Game::use, NounUse::kRequired, &Game::use_noun_pairs},
    {"GIVE", &Game::give},
    {"SHOOT", &Game::shoot},
    {"HELP", &Game::help, NounUse::kIgnored},
    {"QUIT", &Game::quit, NounUse::kIgnored},
    {"RESTOR", &Game::restore, NounUse::kIgnored},
    {"HINT", &Game::hint, NounUse::kIgnored},
    {"SOUND", &Game::sound, NounUse::kIgnored},
    {"MOVE", &Game::move},
    {"SCARE", &Game::scare},
    {"DRIVE", &Game::drive},
    {"HIT", &Game::hit},
    {"GRAB", &Game::grab},
    {"STAB", &Game::stab},
    {"TAKE", &Game::take, NounUse::kRequired, &Game::take_noun_pairs},
});

inline constexpr int kVerbs = static_cast<int>(kVerbRecords.size());

// Every row names a word (that each names its handler is checked by the
// tests: a sanitizer build cannot compare member pointers at compile time).
static_assert(std::ranges::all_of(kVerbRecords,
                                  [](const VerbRecord& verb) {
                                    return !verb.word.empty() && verb.word.size() <= kWordLetters;
                                  }),
              "every verb has a word of at most six letters");

}  // namespace grimewell::game
