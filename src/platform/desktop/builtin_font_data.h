// The built-in bitmap font, generated at build time (see make_builtin_font.cpp).
#pragma once

#include <cstdint>

namespace grimewell::platform::desktop {

extern const int kBuiltinFontWidthPx;
extern const int kBuiltinFontHeightPx;
// 256 glyphs of kBuiltinFontHeightPx rows; bit 15 of a row is its leftmost pixel.
extern const uint16_t kBuiltinFontRows[];

}  // namespace grimewell::platform::desktop
