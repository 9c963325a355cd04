// Code page 437, the character set of the text screen, to Unicode.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace grimewell::platform {

// The Unicode code point shown for a code page 437 byte. Byte 0 shows as a
// blank and 255 as a no-break space; 1..31 and 127 are the PC's glyphs.
char32_t cp437_to_unicode(uint8_t byte);

// The byte 128..255 that shows a non-ASCII character, or none when the code
// page lacks it (the inverse of cp437_to_unicode for the upper half).
std::optional<uint8_t> unicode_to_cp437_upper(char32_t code_point);

// A code page 437 byte string in UTF-8 (character 196 becomes "─").
std::string cp437_to_utf8(const std::string& bytes);

// The UTF-8 form of one code page 437 byte: 1 to 3 bytes, since every
// character of the code page is in Unicode's first plane.
struct Utf8Char {
  char bytes[3] = {};
  uint8_t length = 0;
};
// Every byte's UTF-8 form, worked out at compile time, so that converting a
// character costs a look-up wherever it lies (the line-drawing characters of
// the game's separator are on every screen).
extern const std::array<Utf8Char, 256> kCp437AsUtf8;

// Appends one code page 437 byte in UTF-8.
inline void append_cp437_as_utf8(std::string& out, uint8_t byte) {
  const Utf8Char& utf8 = kCp437AsUtf8[byte];
  out.append(utf8.bytes, utf8.length);
}
// Writes one code page 437 byte in UTF-8 at `out`, which has room for 3
// bytes (what is written past the character's length is not part of it), and
// returns the end of the character.
inline char* write_cp437_as_utf8(char* out, uint8_t byte) {
  const Utf8Char& utf8 = kCp437AsUtf8[byte];
  std::memcpy(out, utf8.bytes, sizeof utf8.bytes);
  return out + utf8.length;
}

}  // namespace grimewell::platform
