// The saved-state codecs: the bonus total as a lightly disguised text, and
// the 48 flags packed eight to a number.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bonus/bonus.h"

namespace grimewell::bonus {

namespace {

// Digit d is written as kDigitTable[d]. Files written with one table cannot
// be read with another, so this never changes.
constexpr char kDigitTable[] = "ZkQxJvWpYf";
constexpr int kDigitCount = 10;  // decimal digits

// The text: three fillers, the length character, the digits, seven fillers;
// the second filler is the negative mark for a total below 0.
constexpr char kNegativeMark = '^';
constexpr std::size_t kNegativeMarkPos = 1;
constexpr std::size_t kLengthPos = 3;
constexpr int kFillers = 10;
constexpr int kFillerFirstCode = 35;  // '#'
constexpr int kFillerCodes = 31;      // '#' .. 'A'
constexpr int kLengthBase = 34;       // length character = 34 + digit count
constexpr int kMaxDecodedDigits = 4;

constexpr int kBitsPerGroup = 8;
constexpr unsigned kGroupBits = 0xFFu;

// Room for the digits of any single's magnitude (at most 39).
constexpr std::size_t kMagnitudeTextSize = 64;

int table_position(char c) {
  for (int d = 0; d < kDigitCount; ++d) {
    if (kDigitTable[d] == c) return d;
  }
  return -1;
}

}  // namespace

std::string encode_bonus_total(Platform& platform, float amount) {
  // The magnitude as decimal digits, sign dropped. Formatted as a
  // floating-point value, so an amount of any size gives plain digits (no
  // integer conversion that could overflow).
  const double magnitude = std::fabs(static_cast<double>(amount));
  std::string digits = "0";
  if (std::isfinite(magnitude)) {
    std::array<char, kMagnitudeTextSize> text{};
    std::snprintf(text.data(), text.size(), "%.0f", magnitude);
    digits = text.data();
  }
  std::string substituted;
  for (char c : digits) substituted += kDigitTable[c - '0'];

  std::string filler;
  for (int i = 0; i < kFillers; ++i) {
    const float draw = platform.random_unit();
    filler +=
        static_cast<char>(static_cast<int>(std::floor(draw * kFillerCodes)) + kFillerFirstCode);
  }
  if (amount < 0) filler[kNegativeMarkPos] = kNegativeMark;

  const int digit_count = static_cast<int>(substituted.size());
  return filler.substr(0, kLengthPos) + static_cast<char>(kLengthBase + digit_count) + substituted +
         filler.substr(kLengthPos);
}

int decode_bonus_total(const std::string& saved_text) {
  if (saved_text.size() <= kLengthPos) return 0;
  const int digit_count = static_cast<unsigned char>(saved_text[kLengthPos]) - kLengthBase;
  if (digit_count < 1 || digit_count > kMaxDecodedDigits) return 0;
  int total = 0;
  for (int k = 1; k <= digit_count; ++k) {
    const std::size_t pos = kLengthPos + static_cast<std::size_t>(k);
    if (pos >= saved_text.size()) return 0;
    const int digit = table_position(saved_text[pos]);
    if (digit < 0) return 0;
    total = total * kDigitCount + digit;
  }
  return saved_text[kNegativeMarkPos] == kNegativeMark ? -total : total;
}

PackedFlags pack_flags(const std::string& flag_text) {
  PackedFlags packed{};
  for (int k = 1; k <= kFlagGroups; ++k) {
    int group = 0;
    for (int bit = 0; bit < kBitsPerGroup; ++bit) {
      const std::size_t pos = static_cast<std::size_t>((k - 1) * kBitsPerGroup + bit);
      const bool set = pos < flag_text.size() && flag_text[pos] == '1';
      group = group * 2 + (set ? 1 : 0);
    }
    packed[k] = static_cast<int16_t>(group);
  }
  return packed;
}

std::string unpack_flags(const PackedFlags& packed) {
  std::string flag_text;
  for (int k = 1; k <= kFlagGroups; ++k) {
    // Only the lowest eight bits count: a damaged file's value above 255 or
    // below 0 still unpacks to eight flags.
    const unsigned group = static_cast<uint16_t>(packed[k]) & kGroupBits;
    for (int bit = kBitsPerGroup - 1; bit >= 0; --bit) {
      flag_text += ((group >> bit) & 1u) != 0 ? '1' : '0';
    }
  }
  return flag_text;
}

}  // namespace grimewell::bonus
