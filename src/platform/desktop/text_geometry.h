// What one frame of the window draws, worked out without touching OpenGL:
// a copy of the character grid, the glyph atlas, the colour the window is
// cleared to and the vertex lists of the two draw calls (background runs,
// then glyphs).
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
  // which costs a software renderer far less than filling it with quads.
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

struct WindowSize {
  int width_px = 0;
  int height_px = 0;
};

// The window size for a grid of grid_w_px by grid_h_px: the grid's own size
// when it fits in the screen's usable part (90 % of each side, leaving room
// for panels and the title bar), else the largest size of the same shape
// that does. A screen size of 0 (unknown) leaves the grid's size.
WindowSize fitted_window_size(int grid_w_px, int grid_h_px, int screen_w_px, int screen_h_px);

}  // namespace grimewell::platform::desktop
