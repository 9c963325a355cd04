// The fixed data block: the objects, the rooms with their exits and the
// canonical verbs, in the order read_world consumes them. Each verb's record
// also names its handler: the verb table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/state.h"

namespace grimewell::game {

class Game;
enum class Next;

struct ObjectRecord {
  std::string_view description;
  std::string_view noun;  // first six letters of the naming word
  int start_room = 0;     // 0 = not in play at the start
  int value_class = 0;    // 1 always scores, -1 may score, 0 never
};

struct RoomRecord {
  std::string_view description;
  std::array<int, 4> exits{};  // north, south, east, west; 0 = no exit
};

extern const std::array<ObjectRecord, 51> kObjectRecords;
extern const std::array<RoomRecord, 30> kRoomRecords;

// What a verb makes of the word after it, before its handler runs.
enum class NounUse {
  kRequired,  // alone it is asked for a noun; the noun must name some object
  kOptional,  // may stand alone; a noun must still name some object
  kIgnored,   // may stand alone; any noun goes to the handler unchecked
};

// A verb's handler runs the command with V (and V1, R where the noun was
// checked) set, and returns where play continues.
using VerbHandler = Next (Game::*)();

struct VerbRecord {
  std::string_view word;  // the canonical verb: its first six letters
  VerbHandler handler = nullptr;
  NounUse nouns = NounUse::kRequired;
};

// The verb table. A verb's number (CMDNUM, the index into CO) is its
// position in this table counting from 1; the order is that of the data
// block and never changes.
extern const std::array<VerbRecord, kVerbs> kVerbRecords;

}  // namespace grimewell::game
