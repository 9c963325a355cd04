// What one frame of the window shows: a copy of the character grid, the
// glyph atlas, the colour the window is cleared to and the quads of the
// background runs and of the glyphs, which the frame painter paints.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/desktop/glyph_set.h"
#include "platform/screen_model.h"

namespace grimewell::platform::desktop {

// Foreground codes 16..31 are colours 0..15, blinking.
inline constexpr int kBlinkFlag = 16;

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 text-mode colours (0 black .. 15 white); indices wrap at 16.
Rgb palette_color(int index);

// A snapshot of the grid taken under the screen's lock.
struct TextFrame {
  int cols = 0;
  int rows = 0;
  std::vector<Cell> cells;  // row after row
  // The text cursor, from 0; drawn only when visible.
  bool cursor_visible = false;
  int cursor_row0 = 0;
  int cursor_col0 = 0;

  const Cell& at(int row0, int col0) const { return cells[row0 * cols + col0]; }
};

// Copies the grid and the cursor of `screen` into `out`, reusing its storage.
void copy_frame(const ScreenModel& screen, TextFrame& out);

// All 256 glyphs in a 16 by 16 grid of tiles, each with a blank border of one
// pixel so that smoothed scaling does not bleed between neighbours.
struct GlyphAtlas {
  static constexpr int kTilesPerRow = 16;
  static constexpr int kPaddingPx = 1;

  int cell_width_px = 0;
  int cell_height_px = 0;
  CellSize cell() const { return {cell_width_px, cell_height_px}; }
  int width_px = 0;
  int height_px = 0;
  std::vector<uint8_t> coverage;    // width_px * height_px, row after row
  std::array<bool, 256> has_ink{};  // blank glyphs get no quad
  // The part of each cell a glyph's quad covers: its ink and a pixel of
  // blank around it (within the cell), so that smoothed scaling still fades
  // out to nothing inside the quad. Left, top, right, bottom in cell pixels.
  std::array<std::array<int, 4>, 256> ink_box{};

  // Texture coordinates of a glyph's cell: left, top, right, bottom.
  std::array<float, 4> uv(int code) const;
};

GlyphAtlas make_atlas(const GlyphSet& glyphs);

// True when the blink phase changes the picture: some glyph with ink blinks.
// The cursor is steady, so it never counts.
bool frame_blinks(const TextFrame& frame, const GlyphAtlas& atlas);

struct ColorVertex {
  float x = 0;
  float y = 0;
  Rgb color;
};

struct GlyphVertex {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  Rgb color;
};

// Two triangles per quad, in grid pixels (origin top left).
struct TextGeometry {
  // The most common background of the frame: the window is cleared to it,
  // and only the runs of other colours are painted over.
  Rgb clear_color;
  // One quad per run of equal background in a row, leaving out runs of the
  // clear colour, then the cursor's bar.
  std::vector<ColorVertex> backgrounds;
  std::vector<GlyphVertex> glyphs;  // one quad per visible, non-blank glyph
};

// Fills `out` (reusing its storage) for a frame; blinking glyphs are left out
// while `blink_visible` is false. The cursor is a low bar across its cell in
// the cell's foreground colour, as a text-mode screen's.
void build_geometry(const TextFrame& frame, const GlyphAtlas& atlas, bool blink_visible,
                    TextGeometry& out);

// The rows (from 0) whose pixels differ between `drawn`, drawn with the
// blink phase `drawn_blink_visible`, and `next` with `next_blink_visible`,
// for two frames of one grid size in one atlas whose clear colours are the
// same: rows with a changed cell, the rows the cursor leaves and enters,
// and, when the blink phase flips, the rows with a blinking glyph.
std::vector<bool> rows_to_repaint(const TextFrame& drawn, bool drawn_blink_visible,
                                  const TextFrame& next, bool next_blink_visible,
                                  const GlyphAtlas& atlas);

// The cell each of a cols x rows grid may take in an area of
// area_w_px x area_h_px (at least 1x1).
CellSize cell_box(int area_w_px, int area_h_px, int cols, int rows);

// Where a grid of grid_w_px x grid_h_px sits in a window: centred, the
// spare space shared out on both sides (negative when it does not fit).
struct GridPlacement {
  int left_px = 0;
  int top_px = 0;
};
GridPlacement centred_grid(int window_w_px, int window_h_px, int grid_w_px, int grid_h_px);

// The cell a new window gives a cols x rows grid in `font` on a screen of
// screen_w_px x screen_h_px: the font's own when the usable part of the
// screen has room for the grid, else the largest whole-pixel cell that fits
// there. A screen of unknown size (0) gives the font's own cell.
CellSize opening_cell(const ScalableFont& font, int cols, int rows, int screen_w_px,
                      int screen_h_px, bool smooth);

}  // namespace grimewell::platform::desktop
