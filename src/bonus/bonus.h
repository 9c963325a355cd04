// The bonus ledger, the saved-state codecs and the paid hints.
#pragma once

#include <string>

#include "game/state.h"
#include "platform/platform.h"

namespace grimewell::bonus {

using game::GameState;
using platform::Platform;

// Adds AMOUNT to BONUS once per award number (every time for number 0) and
// announces it with BONUSNOTIFY.
void BONUSPTS(GameState& s, Platform& p, float AMOUNT, float AWARDNO, const std::string& REASON);
// The blinking banner, the sliding reason and the chirp.
void BONUSNOTIFY(GameState& s, Platform& p, float AMOUNT, const std::string& REASON);

// The bonus total as saved in the file, and back. The encoder draws ten
// filler characters from the game's random generator; the decoder reads
// anything it cannot make sense of as 0.
std::string BONUSENCODE(Platform& p, float AMOUNT);
float BONUSDECODE(const std::string& BONUS_S);
// FLAGSTR (48 characters "0"/"1") -> FLAGDEC(1..6), and FLAGDEC(1..6) -> FLAGSTR.
void FLAGENCODE(GameState& s);
void FLAGDECODE(GameState& s);

// Sells hint number HINTNO for 5 bonus points.
void THEHINTINATOR(GameState& s, Platform& p, int16_t HINTNO);

}  // namespace grimewell::bonus
