// Code page 437, the character set of the text screen, to Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace grimewell::platform {

// The Unicode code point shown for a code page 437 byte. Byte 0 shows as a
// blank and 255 as a no-break space; 1..31 and 127 are the PC's glyphs.
char32_t cp437_to_unicode(uint8_t byte);

// A code page 437 byte string in UTF-8 (character 196 becomes "─").
std::string cp437_to_utf8(const std::string& bytes);

// Appends one code page 437 byte in UTF-8; printable ASCII is copied as it is.
void append_cp437_as_utf8(std::string& out, uint8_t byte);

}  // namespace grimewell::platform
