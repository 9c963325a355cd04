/*
 * Maps code page 437 to Unicode, using two tables for the bytes that are not plain ASCII. Every
 * byte's code point is turned into UTF-8 once, at compile time, so that converting a character is
 * one table look-up. unicode_of is the single mapping behind both the precomputed table and
 * cp437_to_unicode. The reverse look-up searches only the upper table.
 */
#include "platform/cp437.h"

#include <array>

namespace grimewell::platform {

namespace {

// Bytes 0..31 and 128..255; 32..126 are ASCII and 127 is the house.
constexpr std::array<char32_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by byte minus 128. Each row's comment gives the hex byte of its first entry.
constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Writes only the 1- to 3-byte forms, which the static_assert below makes sufficient. For example,
// U+00E9 takes the 2-byte branch: 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
constexpr Utf8Char utf8_of(char32_t cp) {
  Utf8Char utf8;
  if (cp < 0x80) {
    utf8.bytes[0] = static_cast<char>(cp);
    utf8.length = 1;
  } else if (cp < 0x800) {
    utf8.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
    utf8.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
    utf8.length = 2;
  } else {
    utf8.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
    utf8.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
    utf8.length = 3;
  }
  return utf8;
}

// The order matters: 127 must be tested before the ASCII passthrough, or it would map to itself.
constexpr char32_t unicode_of(uint8_t byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  return kHigh[byte - 128u];
}

constexpr std::array<Utf8Char, 256> utf8_of_every_byte() {
  std::array<Utf8Char, 256> table;
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = utf8_of(unicode_of(static_cast<uint8_t>(byte)));
  }
  return table;
}

// Every character of the code page is below U+10000, in 3 bytes at most.
static_assert([] {
  for (std::size_t byte = 0; byte < 256; ++byte) {
    if (unicode_of(static_cast<uint8_t>(byte)) >= 0x10000) return false;
  }
  return true;
}());

}  // namespace

// constinit forces constant initialisation, so the table is ready before any dynamic initialiser
// in another file can call append_cp437_as_utf8.
constinit const std::array<Utf8Char, 256> kCp437AsUtf8 = utf8_of_every_byte();

char32_t cp437_to_unicode(uint8_t byte) { return unicode_of(byte); }

// Scans the 128 upper entries and returns the first match. Code points that appear only in kLow or
// in ASCII give nullopt.
std::optional<uint8_t> unicode_to_cp437_upper(char32_t code_point) {
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == code_point) return static_cast<uint8_t>(128 + i);
  }
  return std::nullopt;
}

std::string cp437_to_utf8(const std::string& bytes) {
  std::string out;
  // Every input byte yields at least one output byte, so this is a lower bound; line-drawing
  // characters grow the string further.
  out.reserve(bytes.size());
  // The cast through uint8_t keeps bytes above 127 from becoming negative indexes where char is
  // signed.
  for (const char c : bytes) append_cp437_as_utf8(out, static_cast<uint8_t>(c));
  return out;
}

}  // namespace grimewell::platform
