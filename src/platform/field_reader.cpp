/*
 * Splits a byte buffer into comma- or line-separated fields and turns them into text, floats or
 * 16-bit integers. Each public reader consumes exactly one field in order, because next_field
 * moves pos_ past the field and its separator. Numbers go through parse_leading_number, which
 * rebuilds the leading numeric part in a form from_chars accepts and reports values beyond float
 * range.
 */
#include "platform/field_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/platform.h"

namespace grimewell::platform {

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FieldReader::next_field(bool* quoted) {
  const std::size_t n = bytes_.size();
  while (pos_ < n && bytes_[pos_] == ' ') ++pos_;
  // Only blanks left counts as nothing left, so "a, " yields "a" and then this error.
  if (pos_ >= n) throw FileError(file_errors::kInputPastEnd);

  std::string field;
  *quoted = bytes_[pos_] == '"';
  if (*quoted) {
    const std::size_t start = pos_ + 1;
    std::size_t close = bytes_.find('"', start);
    // An unclosed quote takes the rest of the buffer.
    if (close == std::string::npos) close = n;
    field.assign(bytes_, start, close - start);
    // Text after the closing quote is dropped: "ab"cd,1 gives ab.
    pos_ = close < n ? close + 1 : n;
    while (pos_ < n && bytes_[pos_] != ',' && !is_line_end(bytes_[pos_])) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < n && bytes_[pos_] != ',' && !is_line_end(bytes_[pos_])) ++pos_;
    field.assign(bytes_, start, pos_ - start);
    const std::size_t last = field.find_last_not_of(' ');
    field.erase(last == std::string::npos ? 0 : last + 1);
  }
  // Consume the separator; CR LF is one line end.
  if (pos_ < n) {
    const char sep = bytes_[pos_++];
    // Without this, CR LF would yield an extra empty field.
    if (sep == '\r' && pos_ < n && bytes_[pos_] == '\n') ++pos_;
  }
  return field;
}

std::string FieldReader::next_text() {
  bool quoted = false;
  return next_field(&quoted);
}

float FieldReader::next_number() {
  bool quoted = false;
  bool overflow = false;
  const double value = parse_leading_number(next_field(&quoted), &overflow);
  if (overflow) throw FileError(file_errors::kOverflow);
  return static_cast<float>(value);
}

int16_t FieldReader::next_int16() {
  // Checked after rounding: 32767.4 gives 32767, 32767.5 gives error 6.
  const double rounded = std::round(static_cast<double>(next_number()));
  if (rounded < -32768.0 || rounded > 32767.0) throw FileError(file_errors::kOverflow);
  return static_cast<int16_t>(rounded);
}

double parse_leading_number(const std::string& text, bool* overflow) {
  *overflow = false;
  std::size_t p = 0;
  const std::size_t n = text.size();
  while (p < n && text[p] == ' ') ++p;
  // Worked example: "-.5" builds "0.5", then "-0.5".
  std::string number = "0";  // a clean copy that from_chars accepts; "0" keeps ".5" valid
  bool negative = false;
  if (p < n && (text[p] == '+' || text[p] == '-')) {
    negative = text[p] == '-';
    ++p;
  }
  bool any_digit = false;
  while (p < n && is_digit(text[p])) {
    number += text[p++];
    any_digit = true;
  }
  if (p < n && text[p] == '.') {
    number += text[p++];
    while (p < n && is_digit(text[p])) {
      number += text[p++];
      any_digit = true;
    }
  }
  // A lone sign or point, such as "-.", reads as 0.
  if (!any_digit) return 0.0;
  if (p < n && (text[p] == 'E' || text[p] == 'e' || text[p] == 'D' || text[p] == 'd')) {
    std::size_t q = p + 1;
    std::string exponent = "e";
    if (q < n && (text[q] == '+' || text[q] == '-')) exponent += text[q++];
    bool exponent_digits = false;
    while (q < n && is_digit(text[q])) {
      exponent += text[q++];
      exponent_digits = true;
    }
    // A D exponent becomes e; "1e+" with no digits reads as 1.
    if (exponent_digits) number += exponent;
  }
  if (negative) number = "-" + number;
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow reads as 0; overflow is an error.
    const bool tiny = number.find("e-") != std::string::npos;
    // "1e-400" underflows to 0, while "1e400" is an overflow.
    if (tiny) return 0.0;
    *overflow = true;
    return 0.0;
  }
  // 1e39 fits a double but exceeds float, so it is an overflow.
  if (result.ec != std::errc{} || std::fabs(value) > std::numeric_limits<float>::max()) {
    *overflow = result.ec == std::errc{};
    return 0.0;
  }
  return value;
}

}  // namespace grimewell::platform
