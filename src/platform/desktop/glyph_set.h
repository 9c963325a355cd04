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
  // The height a TrueType font was asked for to draw these (the glyphs may
  // be drawn smaller, to fit the cell whole); 0 for bitmap and resampled glyphs.
  double font_height_px = 0;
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

// Renders a TrueType font held in memory for `height_px` pixels (fractions
// allowed): cells as wide as its widest letter and as tall as its line
// spacing at that size, every glyph whole inside its cell. The glyphs are
// drawn at the largest size up to `height_px` whose ink fits above and
// below one whole-pixel baseline; a glyph reaching past the cell's sides is
// moved, or narrowed, into it; box drawing and block elements share one
// placement that stretches them onto the whole cell, so that they still
// meet their neighbours. `options` is a comma-separated list; "bold"
// thickens a face that is not bold itself. Empty when FreeType cannot read
// the data, or when the cell is too small for the glyphs even at a pixel.
//
// `margin_px` adds that many blank pixels around every cell, the glyphs
// placed in them as in a plain cell: ink that lands in the margin is ink a
// plain cell would lose (for checking the placement).
std::optional<GlyphSet> truetype_glyphs(const std::vector<uint8_t>& font_bytes, double height_px,
                                        const std::string& options, int margin_px = 0);

// How an output pixel of resampled glyphs is taken from the source area it
// covers: the pixel under its centre, the mean coverage, or the strongest
// (which loses no ink when shrinking, however thin).
enum class Sampling { kNearest, kMean, kStrongest };

// `glyphs` scaled to a cell of `cell`.
GlyphSet resample_glyphs(const GlyphSet& glyphs, CellSize cell, Sampling sampling);

// A font the window can draw at any cell size. Safe to share between
// threads, so the window thread may use it while the game thread loads
// others: its glyphs at a new size are drawn one size at a time.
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
