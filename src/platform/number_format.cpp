/*
 * Turns single-precision values into the game's number text. bare_digits rounds the value to float
 * and prints at most seven significant digits with "%G", dropping the zero before a point.
 * number_text adds a blank before non-negative values, and number_print adds one after as well.
 * number_picture finds the first run of '#' in a picture, with at most one point inside it,
 * formats the value to fit that field and puts the result back in the picture's place.
 */
#include "platform/number_format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace grimewell::platform {

namespace {

// Digits of a single-precision value as the game shows them: at most seven
// significant digits, no leading zero before the point, "E+07" exponents.
std::string bare_digits(double value) {
  float f = static_cast<float>(value);
  if (f == 0.0f || std::isnan(f)) return "0";
  // Infinities get a fixed signed text instead of what snprintf would print for them.
  if (std::isinf(f)) return f < 0 ? "-1.701412E+38" : "1.701412E+38";
  char buf[32] = {};
  // Example: 12345678 fits a float exactly and prints as "1.234568E+07"; 2.5 prints as "2.5".
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
  std::string text(buf);
  // "0.5" -> ".5", "-0.5" -> "-.5"
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

}  // namespace

std::string number_text(double value) {
  std::string digits = bare_digits(value);
  // bare_digits never returns an empty string, so digits[0] always exists: -.5 stays "-.5", and 3
  // becomes " 3".
  return digits[0] == '-' ? digits : " " + digits;
}

std::string number_print(double value) { return number_text(value) + " "; }

std::string number_picture(const std::string& picture, double value) {
  const std::size_t first = picture.find('#');
  if (first == std::string::npos) return picture;
  std::size_t end = first;
  int int_digits = 0;
  int frac_digits = 0;
  bool point = false;
  // Example: "  (## points)" gives first = 3 and int_digits = 2, and the scan stops at the blank
  // at index 5. The value 123 then becomes "%123", giving "  (%123 points)".
  while (end < picture.size()) {
    const char c = picture[end];
    if (c == '#') {
      (point ? frac_digits : int_digits)++;
    } else if (c == '.' && !point && end + 1 < picture.size() && picture[end + 1] == '#') {
      // A point counts only when a '#' follows it, so a trailing "#." keeps its point as literal
      // text.
      point = true;
    } else {
      break;
    }
    ++end;
  }
  const int width = int_digits + (point ? 1 + frac_digits : 0);
  std::string digits;
  if (point) {
    char buf[64] = {};
    std::snprintf(buf, sizeof buf, "%.*f", frac_digits,
                  static_cast<double>(static_cast<float>(value)));
    digits = buf;
    // With no '#' before the point, 0.5 through ".##" gives ".50" instead of "0.50".
    if (int_digits == 0 && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  } else {
    const float f = static_cast<float>(value);
    if (std::isfinite(f) && std::fabs(f) < 1e15f) {
      // llround rounds half away from zero, so 2.5 gives "3". Values of 1e15 or more, and
      // non-finite ones, use bare_digits instead.
      digits = std::to_string(std::llround(f));
    } else {
      digits = bare_digits(value);
    }
  }
  if (static_cast<int>(digits.size()) > width) {
    digits = "%" + digits;  // the overflow mark: the value does not fit its field
  } else {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  }
  return picture.substr(0, first) + digits + picture.substr(end);
}

}  // namespace grimewell::platform
