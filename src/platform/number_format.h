// How the game turns single-precision numbers into text.
#pragma once

#include <string>

namespace grimewell::platform {

// A number turned into text: a leading blank when not negative ("STR$").
std::string number_text(double value);
// A number printed directly: as number_text with a trailing blank.
std::string number_print(double value);
// A number through a picture such as "  (## points)" or "  (# points)";
// a value too wide for its digits gets "%" before them.
std::string number_picture(const std::string& picture, double value);

}  // namespace grimewell::platform
