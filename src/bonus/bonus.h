// The bonus ledger, the saved-state codecs and the paid hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace grimewell::bonus {

using platform::Platform;

inline constexpr int kFlags = 48;      // FLAG(1..48); element 0 is unused
inline constexpr int kFlagGroups = 6;  // FLAGDEC(1..6), eight flags each

// The part of the game's state that the ledger reads and writes. The game's
// state is built on it, so these are the game's own variables.
struct LedgerState {
  // -1 set, 0 clear: 1..3 the swapped descriptions (rock, parrot, flower),
  // 4..41 the awards already given, 42..48 never set.
  std::array<float, kFlags + 1> FLAG{};
  float BONUS = 0;      // the bonus total; penalties can make it negative
  std::string SOUND;    // "Y": cues, chirps and beeps sound; anything else: silence
  float SCRNCOLOR = 0;  // background colour: 1 blue, 4 red while the rat is in the room
};

// FLAGDEC(1..6), each packing eight flags as 0..255, first flag highest;
// element 0 is unused.
using PackedFlags = std::array<int16_t, kFlagGroups + 1>;

// Adds AMOUNT to BONUS once per award number (every time for number 0) and
// announces it with BONUSNOTIFY.
void BONUSPTS(LedgerState& s, Platform& p, float AMOUNT, float AWARDNO, const std::string& REASON);
// The blinking banner, the sliding reason and the chirp.
void BONUSNOTIFY(const LedgerState& s, Platform& p, float AMOUNT, const std::string& REASON);

// The bonus total as saved in the file, and back. The encoder draws ten
// filler characters from the game's random generator; the decoder reads
// anything it cannot make sense of as 0.
std::string BONUSENCODE(Platform& p, float AMOUNT);
float BONUSDECODE(const std::string& BONUS_S);
// FLAGSTR (48 characters "0"/"1", flag 1 first) -> FLAGDEC(1..6), and back.
PackedFlags FLAGENCODE(const std::string& FLAGSTR);
std::string FLAGDECODE(const PackedFlags& FLAGDEC);

// Sells hint number HINTNO for 5 bonus points.
void THEHINTINATOR(LedgerState& s, Platform& p, int16_t HINTNO);

}  // namespace grimewell::bonus
