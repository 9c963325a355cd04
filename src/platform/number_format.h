// How the game turns single-precision numbers into text and into whole
// numbers.
#pragma once

#include <cmath>
#include <string>

namespace grimewell::platform {

// A number turned into text, as it appears inside other text: a leading
// blank when not negative, none after.
std::string number_text(double value);
// A number printed directly: as number_text with a trailing blank.
std::string number_print(double value);
// A number through a picture such as "  (## points)" or "  (# points)";
// a value too wide for its digits gets "%" before them.
std::string number_picture(const std::string& picture, double value);

// A single-precision value used as a table index or compared as a whole
// number, rounded half away from zero.
inline int idx(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace grimewell::platform
