// The 256 code page 437 glyphs of one font, each drawn into a cell of the
// same size: the built-in bitmap font, or a TrueType font rendered by
// FreeType. The window packs them into one texture atlas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grimewell::platform::desktop {

struct GlyphSet {
  static constexpr int kGlyphCount = 256;

  int cell_width_px = 0;
  int cell_height_px = 0;
  // Coverage 0..255, glyph after glyph, each row after row.
  std::vector<uint8_t> coverage;

  uint8_t at(int code, int x_px, int y_px) const {
    return coverage[(static_cast<std::size_t>(code) * cell_height_px + y_px) * cell_width_px +
                    x_px];
  }
  // Number of covered pixels of one glyph (a blank glyph has none).
  int ink_px(int code) const;
};

// The built-in font, embedded in the program: every code page 437 glyph.
GlyphSet builtin_glyphs();

// Renders a TrueType font held in memory at `height_px` pixels. `options`
// is a comma-separated list; "bold" thickens a face that is not bold itself.
// Empty when FreeType cannot read the data.
std::optional<GlyphSet> truetype_glyphs(const std::vector<uint8_t>& font_bytes, int height_px,
                                        const std::string& options);

}  // namespace grimewell::platform::desktop
