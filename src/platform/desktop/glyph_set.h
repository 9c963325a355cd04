// The 256 code page 437 glyphs of one font, each drawn into a cell of the
// same size: the built-in bitmap font, or a TrueType font rendered by
// FreeType. The window packs them into one texture atlas.
//
// A ScalableFont makes glyph sets at any cell size, so that the window can
// show the grid at whatever size it has with every glyph pixel on a screen
// pixel: a TrueType font is rasterised again at the new size, the bitmap
// font is scaled by whole multiples (or resampled, when smoothing is asked
// for or the cells are smaller than the font's own).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimewell::platform::desktop {

struct CellSize {
  int width_px = 0;
  int height_px = 0;
  bool operator==(const CellSize&) const = default;
};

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
  CellSize cell() const { return {cell_width_px, cell_height_px}; }
  // Number of covered pixels of one glyph (a blank glyph has none).
  int ink_px(int code) const;
};

// The built-in font, embedded in the program: every code page 437 glyph.
GlyphSet builtin_glyphs();

// Renders a TrueType font held in memory at `height_px` pixels (fractions
// allowed). `options` is a comma-separated list; "bold" thickens a face that
// is not bold itself. Empty when FreeType cannot read the data.
std::optional<GlyphSet> truetype_glyphs(const std::vector<uint8_t>& font_bytes, double height_px,
                                        const std::string& options);

// `glyphs` scaled to a cell of `cell`: each output pixel takes the source
// pixel under its centre, or with `smooth` the mean coverage of the source
// area it covers.
GlyphSet resample_glyphs(const GlyphSet& glyphs, CellSize cell, bool smooth);

// A font the window can draw at any cell size. Immutable once made, so the
// window thread may use it while the game thread loads others.
class ScalableFont {
 public:
  virtual ~ScalableFont() = default;
  // The glyphs at the font's own size.
  virtual std::shared_ptr<const GlyphSet> natural_glyphs() const = 0;
  // The glyphs at the largest size whose cell fits in `max_cell` (each side
  // at least 1), keeping the font's proportions as far as whole pixels allow.
  // `smooth` asks a bitmap font for smoothed scaling.
  virtual GlyphSet glyphs_fitting(CellSize max_cell, bool smooth) const = 0;
};

std::shared_ptr<const ScalableFont> builtin_font();
// Empty when FreeType cannot read the data at `height_px`.
std::shared_ptr<const ScalableFont> truetype_font(std::vector<uint8_t> font_bytes, int height_px,
                                                  const std::string& options);

}  // namespace grimewell::platform::desktop
