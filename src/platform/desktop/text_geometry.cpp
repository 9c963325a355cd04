/*
 * Turns a snapshot of the text grid into what the painter needs. copy_frame copies the
 * ScreenModel's 1-based cells into a 0-based TextFrame. make_atlas packs the glyphs into a padded
 * 16 by 16 texture and measures each glyph's ink. build_geometry emits quads for background runs,
 * glyph quads trimmed to their ink boxes, and a cursor bar, with the most common background as the
 * clear colour. rows_to_repaint compares two frames in one atlas to find the rows whose pixels
 * differ, and frame_blinks tells the caller whether blinking matters. cell_box, centred_grid and
 * opening_cell derive cell sizes and placement from window and screen sizes.
 */
#include "platform/desktop/text_geometry.h"

#include <algorithm>

namespace grimewell::platform::desktop {

Rgb palette_color(int index) {
  static constexpr std::array<Rgb, 16> kPalette = {{
      {0x00, 0x00, 0x00},
      {0x00, 0x00, 0xAA},
      {0x00, 0xAA, 0x00},
      {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00},
      {0xAA, 0x00, 0xAA},
      {0xAA, 0x55, 0x00},
      {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55},
      {0x55, 0x55, 0xFF},
      {0x55, 0xFF, 0x55},
      {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55},
      {0xFF, 0x55, 0xFF},
      {0xFF, 0xFF, 0x55},
      {0xFF, 0xFF, 0xFF},
  }};
  // Masking with 15 keeps any index in range and strips kBlinkFlag: a blinking foreground of 18
  // gives colour 2.
  return kPalette[static_cast<std::size_t>(index) & 15];
}

void copy_frame(const ScreenModel& screen, TextFrame& out) {
  out.cols = screen.cols();
  out.rows = screen.rows();
  out.cells.resize(static_cast<std::size_t>(out.cols) * out.rows);
  std::size_t i = 0;
  // ScreenModel counts rows and columns from 1 and TextFrame from 0; the cursor is shifted by one
  // below for the same reason.
  for (int row = 1; row <= out.rows; ++row) {
    for (int col = 1; col <= out.cols; ++col) out.cells[i++] = screen.cell(row, col);
  }
  out.cursor_visible = screen.cursor_visible();
  out.cursor_row0 = screen.cursor_row() - 1;
  out.cursor_col0 = screen.cursor_col() - 1;
}

GlyphAtlas make_atlas(const GlyphSet& glyphs) {
  GlyphAtlas atlas;
  atlas.cell_width_px = glyphs.cell_width_px;
  atlas.cell_height_px = glyphs.cell_height_px;
  const int tile_w = glyphs.cell_width_px + 2 * GlyphAtlas::kPaddingPx;
  const int tile_h = glyphs.cell_height_px + 2 * GlyphAtlas::kPaddingPx;
  // The atlas has 16 tiles each way. For an 8x16 cell the tiles are 10x18, so the atlas is
  // 160x288.
  atlas.width_px = tile_w * GlyphAtlas::kTilesPerRow;
  atlas.height_px = tile_h * GlyphAtlas::kTilesPerRow;
  atlas.coverage.assign(static_cast<std::size_t>(atlas.width_px) * atlas.height_px, 0);
  const auto cell_w = static_cast<std::size_t>(glyphs.cell_width_px);
  // The ink of each column of one glyph, gathered row by row as the rows are
  // copied: a window resized to a new cell size waits for this atlas.
  std::vector<uint8_t> column_ink(cell_w, 0);
  // `in` walks the glyph set's coverage without gaps: cell_w bytes per row, rows in order, glyphs
  // in code order.
  const uint8_t* in = glyphs.coverage.data();
  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    // For example, code 65 sits in tile column 1 and tile row 4; with 10x18 tiles its pixels start
    // at left 11 and top 73.
    const int left = (code % GlyphAtlas::kTilesPerRow) * tile_w + GlyphAtlas::kPaddingPx;
    const int top = (code / GlyphAtlas::kTilesPerRow) * tile_h + GlyphAtlas::kPaddingPx;
    // Rows with ink, empty (top > bottom) for a blank glyph.
    int ink_top = glyphs.cell_height_px;
    int ink_bottom = -1;
    std::fill(column_ink.begin(), column_ink.end(), 0);
    for (int y = 0; y < glyphs.cell_height_px; ++y, in += cell_w) {
      uint8_t* out = &atlas.coverage[static_cast<std::size_t>(top + y) * atlas.width_px + left];
      uint8_t row_ink = 0;
      for (std::size_t x = 0; x < cell_w; ++x) {
        out[x] = in[x];
        column_ink[x] |= in[x];
        row_ink |= in[x];
      }
      if (row_ink == 0) continue;
      ink_top = std::min(ink_top, y);
      ink_bottom = y;
    }
    const auto inked = [](uint8_t value) { return value != 0; };
    const int ink_left = static_cast<int>(
        std::find_if(column_ink.begin(), column_ink.end(), inked) - column_ink.begin());
    // For a blank glyph both searches find nothing, giving ink_left = cell_w and ink_right = -1;
    // has_ink is then false, and build_geometry skips the glyph before reading its box.
    const int ink_right = static_cast<int>(
        column_ink.rend() - std::find_if(column_ink.rbegin(), column_ink.rend(), inked) - 1);
    const auto index = static_cast<std::size_t>(code);
    atlas.has_ink[index] = ink_bottom >= 0;
    // The box grows by one pixel on each side, clamped to the cell, and its right and bottom edges
    // are exclusive. Ink in columns 2..5 and rows 3..12 of an 8x16 cell gives {1, 2, 7, 14}.
    atlas.ink_box[index] = {std::max(0, ink_left - 1), std::max(0, ink_top - 1),
                            std::min(glyphs.cell_width_px, ink_right + 2),
                            std::min(glyphs.cell_height_px, ink_bottom + 2)};
  }
  return atlas;
}

std::array<float, 4> GlyphAtlas::uv(int code) const {
  const int tile_w = cell_width_px + 2 * kPaddingPx;
  const int tile_h = cell_height_px + 2 * kPaddingPx;
  // This repeats make_atlas's tile arithmetic, so both must change together or the coordinates
  // will point at the wrong tile.
  const float left = static_cast<float>((code % kTilesPerRow) * tile_w + kPaddingPx);
  const float top = static_cast<float>((code / kTilesPerRow) * tile_h + kPaddingPx);
  const auto w = static_cast<float>(width_px);
  const auto h = static_cast<float>(height_px);
  return {left / w, top / h, (left + static_cast<float>(cell_width_px)) / w,
          (top + static_cast<float>(cell_height_px)) / h};
}

namespace {

template <typename Vertex, typename MakeVertex>
void push_quad(std::vector<Vertex>& out, float x0, float y0, float x1, float y1, MakeVertex make) {
  // (x, y, corner) with corner bits: 1 = right, 2 = bottom.
  out.push_back(make(x0, y0, 0));
  // The quad is two triangles that share the x0,y0 to x1,y1 diagonal; the corner bits let `make`
  // pick u and v for each vertex.
  out.push_back(make(x1, y0, 1));
  out.push_back(make(x1, y1, 3));
  out.push_back(make(x0, y0, 0));
  out.push_back(make(x1, y1, 3));
  out.push_back(make(x0, y1, 2));
}

// One glyph's quad: only its ink box, since the rest of the cell is blank
// and blending nothing over the background still costs a software
// renderer every pixel.
void push_glyph(std::vector<GlyphVertex>& out, const GlyphAtlas& atlas, int row, int col,
                const Cell& cell) {
  const Rgb color = palette_color(cell.fg);
  const auto cw = static_cast<float>(atlas.cell_width_px);
  const auto ch = static_cast<float>(atlas.cell_height_px);
  const std::array<float, 4> cell_uv = atlas.uv(cell.ch);
  const std::array<int, 4>& box = atlas.ink_box[cell.ch];
  // du and dv are texture units per cell pixel, which turns the ink box's pixel offsets into
  // offsets in texture coordinates.
  const float du = (cell_uv[2] - cell_uv[0]) / cw;
  const float dv = (cell_uv[3] - cell_uv[1]) / ch;
  const std::array<float, 4> uv = {
      cell_uv[0] + static_cast<float>(box[0]) * du, cell_uv[1] + static_cast<float>(box[1]) * dv,
      cell_uv[0] + static_cast<float>(box[2]) * du, cell_uv[1] + static_cast<float>(box[3]) * dv};
  const float x0 = static_cast<float>(col) * cw;
  const float y0 = static_cast<float>(row) * ch;
  push_quad(out, x0 + static_cast<float>(box[0]), y0 + static_cast<float>(box[1]),
            x0 + static_cast<float>(box[2]), y0 + static_cast<float>(box[3]),
            [&](float x, float y, int corner) {
              return GlyphVertex{x, y, (corner & 1) != 0 ? uv[2] : uv[0],
                                 (corner & 2) != 0 ? uv[3] : uv[1], color};
            });
}

// The text cursor, when shown: an eighth of the cell high (at least a
// pixel), a sixteenth above the cell's bottom edge, like the underline
// cursor of a 16-line cell, in the cell's foreground colour.
void push_cursor(std::vector<ColorVertex>& out, const TextFrame& frame, const GlyphAtlas& atlas) {
  const bool cursor_in_grid = frame.cursor_row0 >= 0 && frame.cursor_row0 < frame.rows &&
                              frame.cursor_col0 >= 0 && frame.cursor_col0 < frame.cols;
  if (!frame.cursor_visible || !cursor_in_grid) return;
  const auto cw = static_cast<float>(atlas.cell_width_px);
  const auto ch = static_cast<float>(atlas.cell_height_px);
  // A 16-pixel cell gives a thickness of (16 + 4) / 8 = 2 and a gap of 1, so the bar covers pixels
  // 13..14 of the cell. An 8-pixel cell gives a thickness of 1 and no gap.
  const int thickness_px = std::max(1, (atlas.cell_height_px + 4) / 8);
  const int gap_px = atlas.cell_height_px / 16;
  const float x0 = static_cast<float>(frame.cursor_col0) * cw;
  const float y1 = static_cast<float>(frame.cursor_row0 + 1) * ch - static_cast<float>(gap_px);
  const float y0 = y1 - static_cast<float>(thickness_px);
  const Rgb color = palette_color(frame.at(frame.cursor_row0, frame.cursor_col0).fg);
  push_quad(out, x0, y0, x0 + cw, y1, [&](float x, float y, int) {
    return ColorVertex{x, y, color};
  });
}

bool blinks(const Cell& cell, const GlyphAtlas& atlas) {
  // A blinking cell whose glyph has no ink looks the same in both phases, so it does not count.
  return (cell.fg & kBlinkFlag) != 0 && atlas.has_ink[cell.ch];
}

}  // namespace

bool frame_blinks(const TextFrame& frame, const GlyphAtlas& atlas) {
  // The cursor is left out on purpose: a blinking one would cost a redraw
  // every quarter second for as long as the game waits at its prompt.
  return std::any_of(frame.cells.begin(), frame.cells.end(),
                     [&](const Cell& cell) { return blinks(cell, atlas); });
}

void build_geometry(const TextFrame& frame, const GlyphAtlas& atlas, bool blink_visible,
                    TextGeometry& out) {
  out.backgrounds.clear();
  out.glyphs.clear();
  // Backgrounds are colours 0..7.
  std::array<int, 8> cells_per_bg{};
  // Only the low three bits of bg choose the colour. max_element returns the first maximum, so
  // ties go to the lowest colour.
  for (const Cell& cell : frame.cells) ++cells_per_bg[static_cast<std::size_t>(cell.bg & 7)];
  const int clear_bg = static_cast<int>(std::max_element(cells_per_bg.begin(), cells_per_bg.end()) -
                                        cells_per_bg.begin());
  out.clear_color = palette_color(clear_bg);
  const auto cw = static_cast<float>(atlas.cell_width_px);
  const auto ch = static_cast<float>(atlas.cell_height_px);
  for (int row = 0; row < frame.rows; ++row) {
    const float y0 = static_cast<float>(row) * ch;
    const float y1 = y0 + ch;
    int run_start = 0;
    // col runs one past the last column, so the final run is always closed. For backgrounds 1,1,4
    // with clear colour 1: at col 2 the run [0,2) is skipped because it is the clear colour, and
    // at col 3 the run [2,3) gets a quad of colour 4.
    for (int col = 1; col <= frame.cols; ++col) {
      const int run_bg = frame.at(row, run_start).bg & 7;
      if (col < frame.cols && (frame.at(row, col).bg & 7) == run_bg) continue;
      const int start = run_start;
      run_start = col;
      if (run_bg == clear_bg) continue;  // the clear already drew it
      const Rgb color = palette_color(run_bg);
      push_quad(out.backgrounds, static_cast<float>(start) * cw, y0, static_cast<float>(col) * cw,
                y1, [&](float x, float y, int) {
                  return ColorVertex{x, y, color};
                });
    }
    for (int col = 0; col < frame.cols; ++col) {
      const Cell& cell = frame.at(row, col);
      if (!atlas.has_ink[cell.ch]) continue;
      // Only the glyph is hidden during the off phase of a blink; its background run is still
      // drawn.
      if ((cell.fg & kBlinkFlag) != 0 && !blink_visible) continue;
      push_glyph(out.glyphs, atlas, row, col, cell);
    }
  }
  push_cursor(out.backgrounds, frame, atlas);
}

std::vector<bool> rows_to_repaint(const TextFrame& drawn, bool drawn_blink_visible,
                                  const TextFrame& next, bool next_blink_visible,
                                  const GlyphAtlas& atlas) {
  // Both frames must have next's size, because drawn is indexed with next's rows and cols.
  std::vector<bool> rows(static_cast<std::size_t>(next.rows), false);
  const bool blink_flips = drawn_blink_visible != next_blink_visible;
  for (int row = 0; row < next.rows; ++row) {
    for (int col = 0; col < next.cols && !rows[row]; ++col) {
      const Cell& before = drawn.at(row, col);
      const Cell& after = next.at(row, col);
      const bool changed = before.ch != after.ch || before.fg != after.fg || before.bg != after.bg;
      // When the blink phase flips, a blinking glyph in either frame changes pixels even if its
      // cell is unchanged.
      rows[row] = changed || (blink_flips && (blinks(before, atlas) || blinks(after, atlas)));
    }
  }
  // A cursor in a changed cell's colour or moved shows in its rows.
  const auto cursor_row = [](const TextFrame& frame) {
    const bool in_grid = frame.cursor_row0 >= 0 && frame.cursor_row0 < frame.rows &&
                         frame.cursor_col0 >= 0 && frame.cursor_col0 < frame.cols;
    return frame.cursor_visible && in_grid ? frame.cursor_row0 : -1;
  };
  // A cursor that is hidden or outside the grid counts as row -1. Showing it at row 3 therefore
  // marks row 3, and a column change matters only when the next cursor is shown.
  const bool cursor_moved = cursor_row(drawn) != cursor_row(next) ||
                            (cursor_row(next) >= 0 && drawn.cursor_col0 != next.cursor_col0);
  if (cursor_moved) {
    for (const int row : {cursor_row(drawn), cursor_row(next)}) {
      if (row >= 0 && row < next.rows) rows[static_cast<std::size_t>(row)] = true;
    }
  }
  return rows;
}

CellSize cell_box(int area_w_px, int area_h_px, int cols, int rows) {
  // Each std::max(1, ...) guards against division by zero and a zero-sized cell. For example,
  // 640x400 with 80x25 gives 8x16.
  return {std::max(1, area_w_px / std::max(1, cols)), std::max(1, area_h_px / std::max(1, rows))};
}

GridPlacement centred_grid(int window_w_px, int window_h_px, int grid_w_px, int grid_h_px) {
  // Halved towards minus infinity, so that an odd spare pixel goes right
  // and down, also when the grid is larger than the window.
  const auto half = [](int spare_px) {
    // This is floor division: a spare of 3 gives 1, and a spare of -3 gives -2.
    return spare_px >= 0 ? spare_px / 2 : -((1 - spare_px) / 2);
  };
  return {half(window_w_px - grid_w_px), half(window_h_px - grid_h_px)};
}

CellSize opening_cell(const ScalableFont& font, int cols, int rows, int screen_w_px,
                      int screen_h_px, bool smooth) {
  // The part of the screen a new window may take, leaving room for panels
  // and the title bar.
  constexpr double kUsableScreenShare = 0.9;
  const CellSize natural = font.natural_glyphs()->cell();
  CellSize max_cell = natural;
  // An unknown screen size (0) leaves the font's own cell as the limit.
  if (screen_w_px > 0 && screen_h_px > 0) {
    const CellSize box = cell_box(static_cast<int>(kUsableScreenShare * screen_w_px),
                                  static_cast<int>(kUsableScreenShare * screen_h_px), cols, rows);
    // Each dimension is capped on its own. An 80x25 grid with a 9x16 natural cell on a 640x480
    // screen has 576x432 usable, a box of 7x17, and a cap of 7x16.
    max_cell = {std::min(max_cell.width_px, box.width_px),
                std::min(max_cell.height_px, box.height_px)};
  }
  // Comparing with the natural cell avoids building glyphs when the font's own size already fits;
  // otherwise the cell glyphs_fitting returns may be smaller than max_cell.
  return max_cell == natural ? natural : font.glyphs_fitting(max_cell, smooth).cell();
}

}  // namespace grimewell::platform::desktop
