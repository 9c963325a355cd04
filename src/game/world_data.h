// The fixed data block: the objects, the rooms with their exits and the
// canonical verbs, in the order READWORLD consumes them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace grimewell::game {

struct ObjectRecord {
  std::string_view description;
  std::string_view noun;    // first six letters of the naming word
  int16_t start_room = 0;   // 0 = not in play at the start
  int16_t value_class = 0;  // 1 always scores, -1 may score, 0 never
};

struct RoomRecord {
  std::string_view description;
  std::array<int16_t, 4> exits{};  // north, south, east, west; 0 = no exit
};

extern const std::array<ObjectRecord, 51> kObjectRecords;
extern const std::array<RoomRecord, 30> kRoomRecords;
extern const std::array<std::string_view, 32> kVerbRecords;

}  // namespace grimewell::game
