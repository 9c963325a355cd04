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
constexpr int kDigitCount = 10;

constexpr char kNegativeMark = '^';
constexpr int kFillers = 10;
constexpr int kFillerFirstCode = 35;  // '#'
constexpr int kFillerCodes = 31;      // '#' .. 'A'
constexpr int kLengthBase = 34;       // length character = 34 + digit count
constexpr int kMaxDecodedDigits = 4;

constexpr int kBitsPerGroup = 8;

int table_position(char c) {
  for (int d = 0; d < kDigitCount; ++d) {
    if (kDigitTable[d] == c) return d;
  }
  return -1;
}

}  // namespace

std::string BONUSENCODE(Platform& p, float AMOUNT) {
  // The total is a whole number; its magnitude as decimal digits, sign dropped.
  // Formatted as a floating-point value, so a total of any size gives plain
  // digits (no integer conversion that could overflow).
  const double magnitude = std::fabs(static_cast<double>(AMOUNT));
  std::string digits = "0";
  if (std::isfinite(magnitude)) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.0f", magnitude);
    digits = text.data();
  }
  std::string substituted;
  for (char c : digits) substituted += kDigitTable[c - '0'];

  std::string filler;
  for (int i = 0; i < kFillers; ++i) {
    const float r = p.random_unit();
    filler += static_cast<char>(static_cast<int>(std::floor(r * kFillerCodes)) + kFillerFirstCode);
  }
  if (AMOUNT < 0) filler[1] = kNegativeMark;

  const int n = static_cast<int>(substituted.size());
  return filler.substr(0, 3) + static_cast<char>(kLengthBase + n) + substituted + filler.substr(3);
}

float BONUSDECODE(const std::string& BONUS_S) {
  if (BONUS_S.size() < 4) return 0;
  const int n = static_cast<unsigned char>(BONUS_S[3]) - kLengthBase;
  if (n < 1 || n > kMaxDecodedDigits) return 0;
  int total = 0;
  for (int k = 1; k <= n; ++k) {
    const std::size_t pos = static_cast<std::size_t>(3 + k);
    if (pos >= BONUS_S.size()) return 0;
    const int digit = table_position(BONUS_S[pos]);
    if (digit < 0) return 0;
    total = total * 10 + digit;
  }
  const float BONUS = static_cast<float>(total);
  return BONUS_S[1] == kNegativeMark ? -BONUS : BONUS;
}

PackedFlags FLAGENCODE(const std::string& FLAGSTR) {
  PackedFlags FLAGDEC{};
  for (int k = 1; k <= kFlagGroups; ++k) {
    int packed = 0;
    for (int bit = 0; bit < kBitsPerGroup; ++bit) {
      const std::size_t pos = static_cast<std::size_t>((k - 1) * kBitsPerGroup + bit);
      const bool set = pos < FLAGSTR.size() && FLAGSTR[pos] == '1';
      packed = packed * 2 + (set ? 1 : 0);
    }
    FLAGDEC[k] = static_cast<int16_t>(packed);
  }
  return FLAGDEC;
}

std::string FLAGDECODE(const PackedFlags& FLAGDEC) {
  std::string FLAGSTR;
  for (int k = 1; k <= kFlagGroups; ++k) {
    // Only the lowest eight bits count: a damaged file's value above 255 or
    // below 0 still unpacks to eight flags.
    const unsigned packed = static_cast<uint16_t>(FLAGDEC[k]) & 0xFFu;
    for (int bit = kBitsPerGroup - 1; bit >= 0; --bit) {
      FLAGSTR += ((packed >> bit) & 1u) != 0 ? '1' : '0';
    }
  }
  return FLAGSTR;
}

}  // namespace grimewell::bonus
