// Code page 437, the character set of the text screen, to Unicode.
#pragma once

#include <cstdint>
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

// Appends one code page 437 byte in UTF-8. Any byte will do; it is meant for
// those outside printable ASCII, which append_cp437_as_utf8() copies itself.
void append_cp437_beyond_ascii(std::string& out, uint8_t byte);
// Appends one code page 437 byte in UTF-8.
inline void append_cp437_as_utf8(std::string& out, uint8_t byte) {
  if (byte >= 32 && byte < 127) {
    out += static_cast<char>(byte);
  } else {
    append_cp437_beyond_ascii(out, byte);
  }
}

}  // namespace grimewell::platform
