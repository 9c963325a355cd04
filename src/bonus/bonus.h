// The bonus ledger, the saved-state codecs and the paid hints.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bonus/awards.h"
#include "platform/colors.h"
#include "platform/platform.h"

namespace grimewell::bonus {

using platform::Platform;

inline constexpr int kFlags = 48;      // flags 1..48; element 0 is unused
inline constexpr int kFlagGroups = 6;  // packed groups 1..6, eight flags each

// What play writes into a flag: -1 set, 0 clear.
inline constexpr float kFlagSet = -1;
inline constexpr float kFlagClear = 0;

// How the rules read a flag. Play only ever writes kFlagSet or kFlagClear,
// but a saved game that stored each flag as a number may bring any single,
// kept as stored until play sets that flag, and each rule reads it its own
// way:
// - set: anything but 0 (the swapped descriptions, SAVE, the magazine used
//   with the jar, the joke of TAKE CRAP);
inline bool flag_set(float flag) { return flag != kFlagClear; }
// - an award given: the record rounds half away from zero to -1 (the
//   ledger's once-only rule);
inline bool award_given(float flag) { return std::round(flag) == kFlagSet; }
// - exactly set: the record is -1 itself (the hobo's and the workmen's
//   reactions to the magazine).
inline bool flag_exactly_set(float flag) { return flag == kFlagSet; }

// The flags that are no award: each records that an object's description
// has changed for good. The awards' flags are their numbers (awards.h).
namespace flag {
inline constexpr int kRockTaken = 1;      // the rock was taken from the wall
inline constexpr int kParrotDead = 2;     // the parrot turned out dead
inline constexpr int kFlowerPlastic = 3;  // the flower turned out plastic
}  // namespace flag

// The screen's colours: blue, and red while the rat is in the room; the
// ordinary text is light grey on blue and white on red.
inline constexpr int kNormalBackground = platform::color::kBlue;
inline constexpr int kRatBackground = platform::color::kRed;
inline constexpr int kNormalText = platform::color::kLightGray;
inline constexpr int kRatText = platform::color::kWhite;

// The paid hints, by the situation each one helps with.
enum class Hint {
  kBriefcase = 1,  // the briefcase hides something
  kGroceryBag,     // the grocery bag hides something
  kShoebox,        // the shoebox hides something
  kPit,            // the pit needs a bridge
  kWorkmen,        // the workmen must leave the break room
  kMice,           // the mice must die
  kFlies,          // the flies must die
  kHobo,           // the hobo is in the way
  kStalactite,     // the stalactite blocks the way
  kLockedDoor,     // the door is locked
  kRat,            // the rat is about to attack
  kRockWall,       // the rock wall hides something
  kCoffee,         // the coffee hides something
  kVault,          // the vault needs its combination
};
inline constexpr int kHints = static_cast<int>(Hint::kVault);

// The part of the game's state that the ledger reads and writes. The game's
// state is built on it, so these are the game's own variables.
struct LedgerState {
  // 1..3 the changed descriptions (the flag namespace), 4..41 the awards
  // already given (by award number); 42..48 are never set. Singles, read
  // through the rules above: a restored game may bring any single.
  std::array<float, kFlags + 1> flags{};
  int bonus_total = 0;       // the bonus total; penalties can make it negative
  bool sound_on = false;     // cues, chirps and beeps sound; else silence
  int background_color = 0;  // kNormalBackground, or kRatBackground while the rat is in the room
};

// Groups 1..6, each packing eight flags as 0..255, first flag highest;
// element 0 is unused.
using PackedFlags = std::array<int16_t, kFlagGroups + 1>;

// Adds amount to the bonus total once per award number (every time for
// number 0) and announces it with announce_bonus.
void award_bonus(LedgerState& ledger, Platform& platform, int amount, int award_number,
                 const std::string& reason);
void award_bonus(LedgerState& ledger, Platform& platform, const Award& award);
// The blinking banner, the sliding reason and the chirp.
void announce_bonus(const LedgerState& ledger, Platform& platform, int amount,
                    const std::string& reason);

// The bonus total as saved in the file, and back. The encoder draws ten
// filler characters from the game's random generator; the decoder reads
// anything it cannot make sense of as 0. The encoder takes any single, not
// only the whole totals the game makes: the digits of any size are written.
std::string encode_bonus_total(Platform& platform, float amount);
int decode_bonus_total(const std::string& saved_text);
// The flags as text (48 characters "0"/"1", flag 1 first) packed into
// groups 1..6, and back.
PackedFlags pack_flags(const std::string& flag_text);
std::string unpack_flags(const PackedFlags& packed);

// Sells the hint for 5 bonus points.
void sell_hint(LedgerState& ledger, Platform& platform, Hint hint);

}  // namespace grimewell::bonus
