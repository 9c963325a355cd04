// Reads the fields of a sequential text file from a byte buffer.
//
// A field ends at a comma or a line end (CR LF, CR or LF); leading blanks are
// skipped. A field that begins with a double quote runs to the next double
// quote and may hold commas; what follows the closing quote up to the next
// separator is ignored. An unquoted field loses its trailing blanks. A
// numeric field that holds no number reads as 0. Reading past the last field
// is error 62; a number too large for its type is error 6.
//
// Never reads outside its buffer, whatever the bytes are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace grimewell::platform {

class FieldReader {
 public:
  explicit FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string next_text();
  // A single-precision number (error 6 beyond its range).
  float next_number();
  // A 16-bit integer, rounded half away from zero (error 6 beyond -32768..32767).
  int16_t next_int16();

 private:
  std::string next_field(bool* quoted);

  std::string bytes_;
  std::size_t pos_ = 0;
};

// The number a field's text begins with (after blanks): sign, digits, an
// optional point and fraction, an optional exponent (E or D). No number
// gives 0. Sets *overflow when the value is beyond single precision.
double parse_leading_number(const std::string& text, bool* overflow);

}  // namespace grimewell::platform
