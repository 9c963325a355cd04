// The saved-state codecs: the encoded bonus total and the packed flags.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "bonus/bonus.h"
#include "platform/headless.h"

namespace {

using grimewell::bonus::decode_bonus_total;
using grimewell::bonus::encode_bonus_total;
using grimewell::bonus::pack_flags;
using grimewell::bonus::unpack_flags;

// A fixed seed makes the random filler that the encoder draws from the platform repeat from run to
// run, so any failing code can be reproduced.
grimewell::platform::HeadlessOptions seeded_options() {
  grimewell::platform::HeadlessOptions options;
  options.seed = 4242;
  return options;
}
// Each test builds its own platform, so each one starts the generator from the same seed.
grimewell::platform::HeadlessPlatform seeded() {
  return grimewell::platform::HeadlessPlatform(seeded_options());
}

// The digit characters of an encoded total: positions 5 to 4 + n.
std::string digit_part(const std::string& code) {
  // The count character is 34 plus the number of digits. For example, '#' (35) means one digit and
  // '$' (36) means two.
  const int n = code[3] - 34;
  // The digit characters start at index 4, right after the count character.
  return code.substr(4, static_cast<std::size_t>(n));
}

TEST(BonusCodec, RoundTripsEveryTotalBelowTenThousand) {
  grimewell::platform::HeadlessPlatform p = seeded();
  // Equality is exact: every whole total of up to four digits, of either sign, must decode to the
  // same float.
  for (float total : {0.0F, 5.0F, -5.0F, -35.0F, 300.0F, 9999.0F, -9999.0F, 1234.0F}) {
    const std::string code = encode_bonus_total(p, total);
    EXPECT_EQ(decode_bonus_total(code), total) << code;
  }
}

TEST(BonusCodec, LayoutOfZeroAndOfANegativeTotal) {
  grimewell::platform::HeadlessPlatform p = seeded();
  const std::string zero = encode_bonus_total(p, 0);
  // Zero has one digit, and eleven fixed characters plus that one digit make twelve.
  ASSERT_EQ(zero.size(), 12U);
  EXPECT_EQ(zero[3], '#');  // one digit
  // Index 1 is the sign mark, and it is '^' only for a negative total.
  EXPECT_NE(zero[1], '^');

  const std::string minus35 = encode_bonus_total(p, -35);
  // The sign stays out of the digits: -35 has two digits, so its code is thirteen characters long.
  ASSERT_EQ(minus35.size(), 13U);
  EXPECT_EQ(minus35[1], '^');
  EXPECT_EQ(minus35[3], '$');  // two digits
  EXPECT_EQ(decode_bonus_total(minus35), -35);

  // Filler is '#'..'A' and never a double quote (the field is quoted).
  for (std::size_t i : {0U, 2U, 6U, 7U, 8U, 9U, 10U, 11U, 12U}) {
    // Every index here except the sign at 1, the count at 3 and the two digits at 4 and 5 holds
    // filler.
    EXPECT_GE(minus35[i], '#');
    EXPECT_LE(minus35[i], 'A');
  }
  EXPECT_EQ(minus35.find('"'), std::string::npos);
}

TEST(BonusCodec, FillerChangesFromSaveToSaveButTheDigitsDoNot) {
  grimewell::platform::HeadlessPlatform p = seeded();
  std::set<std::string> codes;
  std::string digits;
  // All five encodes share one platform, so each draws fresh filler. Meanwhile 85 always yields
  // the same count character and two digit characters at indices 3 to 5.
  for (int i = 0; i < 5; ++i) {
    const std::string code = encode_bonus_total(p, 85);
    codes.insert(code);
    if (digits.empty()) digits = code.substr(3, 3);
    EXPECT_EQ(code.substr(3, 3), digits);
  }
  // At least two of the five codes must differ.
  EXPECT_GT(codes.size(), 1U);
}

TEST(BonusCodec, TheDigitTableHoldsTenDifferentPrintableCharacters) {
  grimewell::platform::HeadlessPlatform p = seeded();
  std::set<std::string> seen;
  for (int d = 0; d <= 9; ++d) {
    // Encoding each single digit exposes its table character. Ten distinct characters mean each
    // one decodes back to exactly one digit.
    const std::string part = digit_part(encode_bonus_total(p, static_cast<float>(d)));
    ASSERT_EQ(part.size(), 1U);
    EXPECT_GT(part[0], ' ');
    EXPECT_LT(part[0], 127);
    EXPECT_NE(part[0], '"');
    seen.insert(part);
  }
  EXPECT_EQ(seen.size(), 10U);
}

TEST(BonusCodec, FiveDigitTotalsReadBackAsZero) {
  grimewell::platform::HeadlessPlatform p = seeded();
  // 10000 needs five digits, so the count character is 39, and a five-digit code reads back as 0.
  const std::string code = encode_bonus_total(p, 10000);
  EXPECT_EQ(code[3], 34 + 5);
  EXPECT_EQ(decode_bonus_total(code), 0);
  EXPECT_EQ(decode_bonus_total(encode_bonus_total(p, -10000)), 0);
}

TEST(BonusCodec, HugeTotalsStillEncodeAsPlainDigits) {
  grimewell::platform::HeadlessPlatform p = seeded();
  // Builds the expected digit text by looking up each decimal digit through a one-digit encode.
  const auto table = [&p](char digit) {
    return digit_part(encode_bonus_total(p, static_cast<float>(digit - '0')))[0];
  };
  // 2^64 and the largest single-precision value: beyond any integer type.
  struct Case {
    float total;
    std::string digits;
  };
  const Case cases[] = {
      {18446744073709551616.0F, "18446744073709551616"},
      {-3.4028234663852886e38F, "340282346638528859811704183484516925440"},
  };
  for (const Case& c : cases) {
    const std::string code = encode_bonus_total(p, c.total);
    // 20 digits give a count character of 54, and 39 digits give 73.
    ASSERT_EQ(code[3], static_cast<char>(34 + c.digits.size())) << c.digits;
    ASSERT_EQ(code.size(), 11 + c.digits.size()) << c.digits;
    std::string expected;
    for (char digit : c.digits) expected += table(digit);
    EXPECT_EQ(code.substr(4, c.digits.size()), expected) << c.digits;
    // The minus sign of the second case shows up only as the '^' mark, never among the digits.
    EXPECT_EQ(code[1] == '^', c.total < 0) << c.digits;
    EXPECT_EQ(decode_bonus_total(code), 0) << c.digits;  // too many digits to read back
  }
}

TEST(BonusCodec, UndecodableCodesReadAsZero) {
  grimewell::platform::HeadlessPlatform p = seeded();
  const std::string good = encode_bonus_total(p, 42);
  std::string bad_digit = good;
  bad_digit[4] = '~';  // not in the digit table
  std::string too_long = good;
  too_long[3] = static_cast<char>(34 + 5);
  std::string zero_length = good;
  zero_length[3] = '"';
  // The cases are an empty code, a short one, one cut off inside its digits, a digit outside the
  // table, a count of five and a count of zero ('"' is 34).
  const std::string cases[] = {"", "abc", good.substr(0, 5), bad_digit, too_long, zero_length};
  for (const std::string& code : cases) EXPECT_EQ(decode_bonus_total(code), 0) << code;
}

TEST(FlagCodec, PacksEightFlagsHighestFirst) {
  struct Case {
    std::string flags;
    std::array<int16_t, 6> packed;
  };
  // Each group of eight characters is read as binary with its first character as the highest bit,
  // so "00000101" is 5 and "11110000" is 240.
  const Case cases[] = {
      {std::string(48, '0'), {0, 0, 0, 0, 0, 0}},
      {std::string(48, '1'), {255, 255, 255, 255, 255, 255}},
      {"10000000"
       "00000001"
       "00000101"
       "00000000"
       "11110000"
       "01010101",
       {128, 1, 5, 0, 240, 85}},
  };
  for (const Case& c : cases) {
    const grimewell::bonus::PackedFlags packed = pack_flags(c.flags);
    // Only indices 1 to 6 of the packed values are compared.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(packed[k], c.packed[k - 1]) << c.flags;
    // Unpacking must give back the exact 48-character text.
    EXPECT_EQ(unpack_flags(packed), c.flags);
  }
}

TEST(FlagCodec, DamagedPackedValuesStillGiveEightFlagsEach) {
  // The leading 0 at index 0 yields no flags. Each later value contributes only its low eight
  // bits, so 300 (256 + 44) gives 00101100, and -1 in two's complement gives all ones.
  const std::string flag_text = unpack_flags({0, 256, 300, -1, 32767, -32768, 511});
  ASSERT_EQ(flag_text.size(), 48U);
  EXPECT_EQ(flag_text.substr(0, 8), "00000000");   // 256: lowest eight bits
  EXPECT_EQ(flag_text.substr(8, 8), "00101100");   // 300
  EXPECT_EQ(flag_text.substr(16, 8), "11111111");  // -1
  EXPECT_EQ(flag_text.substr(24, 8), "11111111");  // 32767
  EXPECT_EQ(flag_text.substr(32, 8), "00000000");  // -32768
  EXPECT_EQ(flag_text.substr(40, 8), "11111111");  // 511
}

}  // namespace
