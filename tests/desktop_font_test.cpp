// The window's fonts and what a frame draws: the built-in font covers code
// page 437, a TrueType font renders from memory, and the vertex lists follow
// the grid's colours and the blink phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "font_files.h"
#include "platform/desktop/glyph_set.h"
#include "platform/desktop/icon.h"
#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {
namespace {

using test_fonts::kDejaVu;
using test_fonts::kDejaVuBold;
using test_fonts::read_file;

// Rows of a glyph that have ink, as a mask over its height.
std::vector<bool> inked_rows(const GlyphSet& set, int code) {
  std::vector<bool> rows(static_cast<std::size_t>(set.cell_height_px), false);
  for (int y = 0; y < set.cell_height_px; ++y) {
    for (int x = 0; x < set.cell_width_px; ++x) rows[y] = rows[y] || set.at(code, x, y) != 0;
  }
  return rows;
}

void expect_code_page_437_coverage(const GlyphSet& set) {
  EXPECT_EQ(set.ink_px(0), 0);
  EXPECT_EQ(set.ink_px(' '), 0);
  for (int code = 1; code < 256; ++code) {
    if (code == ' ' || code == 255) continue;  // 255 is a no-break space
    EXPECT_GT(set.ink_px(code), 0) << "byte " << code;
  }
  // 196 is the separator line: one horizontal stroke across the whole cell.
  int full_rows = 0;
  for (int y = 0; y < set.cell_height_px; ++y) {
    bool full = true;
    for (int x = 0; x < set.cell_width_px; ++x) full = full && set.at(196, x, y) != 0;
    full_rows += full ? 1 : 0;
  }
  EXPECT_GE(full_rows, 1);
  // 219 (full block) covers more than any letter; 'g' reaches below 'a'.
  EXPECT_GT(set.ink_px(219), set.ink_px('W'));
  const std::vector<bool> a = inked_rows(set, 'a');
  const std::vector<bool> g = inked_rows(set, 'g');
  int lowest_a = 0;
  int lowest_g = 0;
  for (int y = 0; y < set.cell_height_px; ++y) {
    if (a[y]) lowest_a = y;
    if (g[y]) lowest_g = y;
  }
  EXPECT_GT(lowest_g, lowest_a);
}

TEST(BuiltinFontTest, CoversCodePage437In9By18Cells) {
  const GlyphSet set = builtin_glyphs();
  EXPECT_EQ(set.cell_width_px, 9);
  EXPECT_EQ(set.cell_height_px, 18);
  expect_code_page_437_coverage(set);
  // Glyphs differ where the code page differs: smiley, heart, box corner.
  EXPECT_NE(set.ink_px(1), set.ink_px(2));
  EXPECT_NE(set.ink_px(3), set.ink_px(218));
}

TEST(TrueTypeFontTest, RendersTheGameFontFromMemoryAt18Pixels) {
  const std::vector<uint8_t> bytes = read_file(kDejaVuBold);
  ASSERT_FALSE(bytes.empty()) << "missing " << kDejaVuBold;
  const std::optional<GlyphSet> set = truetype_glyphs(bytes, 18, "monospace, bold");
  ASSERT_TRUE(set.has_value());
  EXPECT_GE(set->cell_height_px, 18);
  EXPECT_GE(set->cell_width_px, 9);
  EXPECT_LT(set->cell_width_px, set->cell_height_px);
  expect_code_page_437_coverage(*set);
}

TEST(TrueTypeFontTest, BoldOptionThickensARegularFace) {
  const std::vector<uint8_t> bytes = read_file(kDejaVu);
  if (bytes.empty()) GTEST_SKIP() << "regular DejaVu Sans Mono not installed";
  const std::optional<GlyphSet> plain = truetype_glyphs(bytes, 18, "monospace");
  const std::optional<GlyphSet> bold = truetype_glyphs(bytes, 18, "monospace, bold");
  ASSERT_TRUE(plain && bold);
  EXPECT_GT(bold->ink_px('l'), plain->ink_px('l'));
}

TEST(TrueTypeFontTest, UnreadableDataGivesNoFont) {
  const std::vector<uint8_t> garbage(1000, 0x5A);
  EXPECT_FALSE(truetype_glyphs(garbage, 18, "").has_value());
  EXPECT_FALSE(truetype_glyphs({}, 18, "").has_value());
}

// A small grid: "AB" over a blue/red background split, the B blinking; blue
// is the most common background.
TextFrame sample_frame() {
  TextFrame frame;
  frame.cols = 3;
  frame.rows = 2;
  frame.cells.assign(6, Cell{' ', 7, 1});
  frame.cells[0] = Cell{'A', 15, 1};
  frame.cells[1] = Cell{'B', 16 + 14, 1};
  frame.cells[2] = Cell{' ', 7, 4};
  return frame;
}

TEST(TextGeometryTest, ClearColourRunsGlyphQuadsAndBlinkPhase) {
  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  const TextFrame frame = sample_frame();
  TextGeometry geometry;
  build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
  // Blue comes from the clear; only the red cell (row 1, column 3) gets a quad.
  EXPECT_EQ(geometry.clear_color, palette_color(1));
  ASSERT_EQ(geometry.backgrounds.size(), 6u);
  for (const ColorVertex& v : geometry.backgrounds) {
    EXPECT_EQ(v.color, palette_color(4));
    EXPECT_TRUE(v.x == 2.0f * 9.0f || v.x == 3.0f * 9.0f) << v.x;
    EXPECT_TRUE(v.y == 0.0f || v.y == 18.0f) << v.y;
  }
  // Two glyphs, A in white, B in yellow (blink bit dropped from the colour).
  ASSERT_EQ(geometry.glyphs.size(), 2u * 6u);
  EXPECT_EQ(geometry.glyphs[0].color, (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(geometry.glyphs[6].color, (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_TRUE(frame_blinks(frame, atlas));

  build_geometry(frame, atlas, /*blink_visible=*/false, geometry);
  EXPECT_EQ(geometry.glyphs.size(), 6u);  // B hidden in the off phase
}

TEST(TextGeometryTest, ClearTakesTheMostCommonBackground) {
  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  TextFrame frame = sample_frame();
  for (int col = 0; col < 3; ++col) frame.cells[3 + col].bg = 4;  // row 2 red: red is common
  TextGeometry geometry;
  build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
  EXPECT_EQ(geometry.clear_color, palette_color(4));
  // Blue: one run of the first two cells of row 1.
  ASSERT_EQ(geometry.backgrounds.size(), 6u);
  for (const ColorVertex& v : geometry.backgrounds) {
    EXPECT_EQ(v.color, palette_color(1));
    EXPECT_TRUE(v.x == 0.0f || v.x == 2.0f * 9.0f) << v.x;
    EXPECT_TRUE(v.y == 0.0f || v.y == 18.0f) << v.y;
  }
}

// A glyph's quad covers less than its cell, but every inked pixel of the
// glyph still lands where it would in a whole-cell quad, with its own texel.
TEST(TextGeometryTest, GlyphQuadsCoverAllInkAtTheCellsTexels) {
  const GlyphSet set = builtin_glyphs();
  const GlyphAtlas atlas = make_atlas(set);
  const float cw = static_cast<float>(set.cell_width_px);
  const float ch = static_cast<float>(set.cell_height_px);
  for (const int code : {int{'B'}, int{'g'}, int{'_'}, 219, 250}) {
    TextFrame frame;
    frame.cols = 2;
    frame.rows = 2;
    frame.cells.assign(4, Cell{' ', 7, 0});
    frame.cells[3].ch = static_cast<uint8_t>(code);  // row 2, column 2
    TextGeometry geometry;
    build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
    ASSERT_EQ(geometry.glyphs.size(), 6u) << code;
    float left = 1e9f;
    float top = 1e9f;
    float right = -1e9f;
    float bottom = -1e9f;
    for (const GlyphVertex& v : geometry.glyphs) {
      left = std::min(left, v.x);
      top = std::min(top, v.y);
      right = std::max(right, v.x);
      bottom = std::max(bottom, v.y);
    }
    EXPECT_GE(left, cw) << code;
    EXPECT_GE(top, ch) << code;
    EXPECT_LE(right, 2 * cw) << code;
    EXPECT_LE(bottom, 2 * ch) << code;
    // Texel of a point of the quad, by the quad's own mapping.
    const GlyphVertex& top_left = geometry.glyphs[0];
    const GlyphVertex& bottom_right = geometry.glyphs[2];
    const std::array<float, 4> cell_uv = atlas.uv(code);
    for (int y = 0; y < set.cell_height_px; ++y) {
      for (int x = 0; x < set.cell_width_px; ++x) {
        if (set.at(code, x, y) == 0) continue;
        const float px = cw + static_cast<float>(x) + 0.5f;
        const float py = ch + static_cast<float>(y) + 0.5f;
        ASSERT_TRUE(px > left && px < right && py > top && py < bottom)
            << code << " ink at " << x << "," << y << " left out";
        const float u = top_left.u + (bottom_right.u - top_left.u) * (px - left) / (right - left);
        const float v = top_left.v + (bottom_right.v - top_left.v) * (py - top) / (bottom - top);
        const float expected_u = cell_uv[0] + (cell_uv[2] - cell_uv[0]) * (x + 0.5f) / cw;
        const float expected_v = cell_uv[1] + (cell_uv[3] - cell_uv[1]) * (y + 0.5f) / ch;
        EXPECT_NEAR(u * atlas.width_px, expected_u * atlas.width_px, 0.01f) << code;
        EXPECT_NEAR(v * atlas.height_px, expected_v * atlas.height_px, 0.01f) << code;
      }
    }
  }
}

TEST(TextGeometryTest, BlinkingBlanksDoNotCountAsBlinking) {
  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  TextFrame frame = sample_frame();
  frame.cells[1] = Cell{' ', 16 + 7, 1};
  EXPECT_FALSE(frame_blinks(frame, atlas));
}

// A window of any size gets whole-pixel cells and the grid centred in it,
// the odd spare pixel right and below; a window smaller than the grid
// still gets cells of a pixel, the grid overhanging on both sides.
TEST(GridPlacementTest, CellsFitTheWindowAndTheGridIsCentred) {
  struct Case {
    int window_w_px, window_h_px;
    CellSize cell;             // the most each cell of 80x50 may take
    int grid_w_px, grid_h_px;  // the grid drawn (as a font would fill it)
    int left_px, top_px;
  };
  const Case cases[] = {
      {880, 1050, {11, 21}, 880, 1050, 0, 0},
      {1320, 1575, {16, 31}, 1280, 1550, 20, 12},
      {815, 972, {10, 19}, 800, 950, 7, 11},
      {1, 1, {1, 1}, 80, 50, -40, -25},
      {10000, 10000, {125, 200}, 8000, 8000, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window_w_px << "x" << c.window_h_px);
    EXPECT_EQ(cell_box(c.window_w_px, c.window_h_px, 80, 50), c.cell);
    const GridPlacement at = centred_grid(c.window_w_px, c.window_h_px, c.grid_w_px, c.grid_h_px);
    EXPECT_EQ(at.left_px, c.left_px);
    EXPECT_EQ(at.top_px, c.top_px);
  }
}

// A new window shows its grid in the font's own cells when the usable part
// of the screen (90 %) has room for it, else in the largest whole-pixel
// cells of the font's shape that fit there; a screen of unknown size takes
// the font's own.
TEST(OpeningCellTest, FontsOwnCellUnlessTheScreenIsTooSmall) {
  struct Case {
    int cols, rows, screen_w_px, screen_h_px;
    CellSize cell;
  };
  const Case cases[] = {
      {80, 50, 0, 0, {9, 18}},      {80, 50, 1920, 1200, {9, 18}},
      {80, 50, 800, 1000, {9, 18}},  // exactly room for 9x18
      {80, 50, 799, 1000, {8, 16}},  // a pixel short: the shape kept
      {80, 50, 1280, 800, {7, 14}}, {40, 25, 1280, 800, {9, 18}},
  };
  const std::shared_ptr<const ScalableFont> font = builtin_font();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.cols << "x" << c.rows << " on " << c.screen_w_px << "x" << c.screen_h_px);
    EXPECT_EQ(opening_cell(*font, c.cols, c.rows, c.screen_w_px, c.screen_h_px, false), c.cell);
  }
}

TEST(GlyphAtlasTest, TilesHoldTheGlyphsWithBlankBorders) {
  const GlyphSet set = builtin_glyphs();
  const GlyphAtlas atlas = make_atlas(set);
  EXPECT_EQ(atlas.width_px, 16 * (set.cell_width_px + 2));
  const int code = 219;  // full block: ink to every edge of its cell
  const std::array<float, 4> uv = atlas.uv(code);
  const int left = static_cast<int>(uv[0] * atlas.width_px + 0.5f);
  const int top = static_cast<int>(uv[1] * atlas.height_px + 0.5f);
  const auto px = [&](int x, int y) { return atlas.coverage[y * atlas.width_px + x]; };
  for (int y = 0; y < set.cell_height_px; ++y) {
    for (int x = 0; x < set.cell_width_px; ++x)
      ASSERT_EQ(px(left + x, top + y), set.at(code, x, y));
  }
  EXPECT_EQ(px(left - 1, top), 0);
  EXPECT_EQ(px(left + set.cell_width_px, top), 0);
  EXPECT_EQ(px(left, top - 1), 0);
  EXPECT_EQ(px(left, top + set.cell_height_px), 0);
  EXPECT_FALSE(atlas.has_ink[' ']);
  EXPECT_TRUE(atlas.has_ink[code]);
}

// The window draws every glyph at the cell size it shows: a TrueType font
// rendered anew at that size, the built-in font in whole multiples (or
// sampled down), never larger than the cell box, and the separator line
// always a stroke across its whole cell so that a row of them joins up.
TEST(ScalableFontTest, GlyphsFitTheCellBoxAtEverySize) {
  const std::vector<uint8_t> bytes = read_file(kDejaVuBold);
  ASSERT_FALSE(bytes.empty()) << "missing " << kDejaVuBold;
  const std::shared_ptr<const ScalableFont> truetype = truetype_font(bytes, 18, "monospace, bold");
  ASSERT_NE(truetype, nullptr);
  ASSERT_EQ(truetype->natural_glyphs()->cell(), (CellSize{11, 21}));
  const std::shared_ptr<const ScalableFont> builtin = builtin_font();
  const CellSize boxes[] = {{11, 21}, {10, 19},   {16, 31}, {18, 14}, {7, 40},
                            {1, 1},   {125, 200}, {3, 5},   {12, 23}, {33, 63}};
  for (const CellSize box : boxes) {
    SCOPED_TRACE(testing::Message() << box.width_px << "x" << box.height_px);
    for (const auto& [name, font] :
         {std::pair{"truetype", truetype}, std::pair{"builtin", builtin}}) {
      SCOPED_TRACE(name);
      const GlyphSet set = font->glyphs_fitting(box, /*smooth=*/false);
      EXPECT_LE(set.cell_width_px, box.width_px);
      EXPECT_LE(set.cell_height_px, box.height_px);
      EXPECT_GE(set.cell_width_px, 1);
      // Not much smaller than the box allows: within a pixel or two of it
      // on the side that limits (the font keeps its proportions).
      const double fill = std::max(static_cast<double>(set.cell_width_px) / box.width_px,
                                   static_cast<double>(set.cell_height_px) / box.height_px);
      if (font == truetype && box.height_px >= 14) {
        EXPECT_GT(fill, 0.8);
      }
      // The separator: some row of the cell inked from edge to edge.
      bool full_row = false;
      for (int y = 0; y < set.cell_height_px && !full_row; ++y) {
        bool full = true;
        for (int x = 0; x < set.cell_width_px; ++x) full = full && set.at(196, x, y) >= 80;
        full_row = full;
      }
      EXPECT_TRUE(full_row) << set.cell_width_px << "x" << set.cell_height_px;
    }
  }
}

// Box drawing and blocks still meet the same glyphs in neighbouring cells
// now that every glyph is kept inside its own: the full block covers its
// whole cell, the lines of "─" "│" "┼" "╬" reach the edges they lead to,
// and the halves of a block meet in the middle. From five pixels wide (a
// double line's two strokes and gap, and a pixel either side) the lines
// lie on whole pixels, as the separator line of the game's screens shows.
TEST(ScalableFontTest, BoxDrawingMeetsItsNeighboursAtEverySize) {
  const std::vector<uint8_t> bytes = read_file(kDejaVuBold);
  ASSERT_FALSE(bytes.empty()) << "missing " << kDejaVuBold;
  const std::shared_ptr<const ScalableFont> font = truetype_font(bytes, 18, "monospace, bold");
  ASSERT_NE(font, nullptr);
  // Coverage of a column or a row of one glyph: the weakest and the strongest pixel.
  const auto column = [](const GlyphSet& set, int code, int x) {
    std::pair<int, int> weakest_strongest{255, 0};
    for (int y = 0; y < set.cell_height_px; ++y) {
      weakest_strongest.first = std::min<int>(weakest_strongest.first, set.at(code, x, y));
      weakest_strongest.second = std::max<int>(weakest_strongest.second, set.at(code, x, y));
    }
    return weakest_strongest;
  };
  const auto row = [](const GlyphSet& set, int code, int y) {
    std::pair<int, int> weakest_strongest{255, 0};
    for (int x = 0; x < set.cell_width_px; ++x) {
      weakest_strongest.first = std::min<int>(weakest_strongest.first, set.at(code, x, y));
      weakest_strongest.second = std::max<int>(weakest_strongest.second, set.at(code, x, y));
    }
    return weakest_strongest;
  };
  for (const CellSize box : {CellSize{11, 21}, CellSize{10, 19}, CellSize{18, 14}, CellSize{8, 20},
                             CellSize{5, 9}, CellSize{4, 8}, CellSize{17, 31}, CellSize{32, 60}}) {
    const GlyphSet set = font->glyphs_fitting(box, /*smooth=*/false);
    SCOPED_TRACE(testing::Message() << set.cell_width_px << "x" << set.cell_height_px);
    const int right = set.cell_width_px - 1;
    const int bottom = set.cell_height_px - 1;
    for (int y = 0; y <= bottom; ++y) EXPECT_EQ(row(set, 219, y).first, 255) << "█ row " << y;
    for (const int code : {196, 197, 206}) {  // ─ ┼ ╬
      EXPECT_GT(column(set, code, 0).second, 0) << code;
      EXPECT_GT(column(set, code, right).second, 0) << code;
    }
    for (const int code : {179, 197, 206}) {  // │ ┼ ╬
      EXPECT_GT(row(set, code, 0).second, 0) << code;
      EXPECT_GT(row(set, code, bottom).second, 0) << code;
    }
    // ▀ over ▄ and ▌ beside ▐ leave no blank row or column between them.
    for (int y = 0; y <= bottom; ++y) {
      EXPECT_GT(std::max(row(set, 223, y).second, row(set, 220, y).second), 0) << y;
    }
    for (int x = 0; x <= right; ++x) {
      EXPECT_GT(std::max(column(set, 221, x).second, column(set, 222, x).second), 0) << x;
    }
    if (set.cell_width_px < 5) continue;
    bool whole_row = false;
    for (int y = 0; y <= bottom; ++y) whole_row = whole_row || row(set, 196, y).first == 255;
    bool whole_column = false;
    for (int x = 0; x <= right; ++x)
      whole_column = whole_column || column(set, 179, x).first == 255;
    EXPECT_TRUE(whole_row) << "─ not on whole pixels";
    EXPECT_TRUE(whole_column) << "│ not on whole pixels";
  }
}

TEST(ScalableFontTest, TrueTypeIsRenderedAtTheNewSizeNotResampled) {
  const std::vector<uint8_t> bytes = read_file(kDejaVuBold);
  ASSERT_FALSE(bytes.empty()) << "missing " << kDejaVuBold;
  const std::shared_ptr<const ScalableFont> font = truetype_font(bytes, 18, "monospace, bold");
  ASSERT_NE(font, nullptr);
  for (const double scale : {0.926, 1.5}) {
    SCOPED_TRACE(scale);
    const CellSize box{static_cast<int>(11 * scale), static_cast<int>(21 * scale)};
    const GlyphSet shown = font->glyphs_fitting(box, false);
    // Exactly what FreeType draws at some size near 18 * scale.
    bool matched = false;
    for (double height_px = 18 * scale - 3; height_px <= 18 * scale + 0.01 && !matched;
         height_px += 1.0 / 64) {
      const std::optional<GlyphSet> direct = truetype_glyphs(bytes, height_px, "monospace, bold");
      matched = direct && direct->coverage == shown.coverage;
    }
    EXPECT_TRUE(matched);
  }
}

TEST(ScalableFontTest, BuiltinFontScalesByWholeMultiplesWithoutSmoothing) {
  const std::shared_ptr<const ScalableFont> font = builtin_font();
  const GlyphSet& natural = *font->natural_glyphs();
  const GlyphSet doubled = font->glyphs_fitting({20, 40}, /*smooth=*/false);
  ASSERT_EQ(doubled.cell(), (CellSize{18, 36}));
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 18; ++x) ASSERT_EQ(doubled.at('A', x, y), natural.at('A', x / 2, y / 2));
  }
  // Without smoothing every pixel is ink or not; smoothing gives shades.
  const GlyphSet sampled = font->glyphs_fitting({13, 27}, false);
  const GlyphSet smoothed = font->glyphs_fitting({13, 27}, true);
  EXPECT_EQ(sampled.cell(), (CellSize{9, 18}));
  EXPECT_EQ(smoothed.cell(), (CellSize{13, 26}));
  const auto shades = [](const GlyphSet& set) {
    return std::count_if(set.coverage.begin(), set.coverage.end(),
                         [](uint8_t c) { return c != 0 && c != 255; });
  };
  EXPECT_EQ(shades(font->glyphs_fitting({7, 14}, false)), 0);
  EXPECT_GT(shades(smoothed), 0);
}

// A frame after the one drawn repaints only the rows whose pixels change.
struct RepaintCase {
  const char* what;
  int changed_row0;  // a cell changed in this row (-1: none)
  int cursor_row0;   // where the next frame's cursor is (-1: hidden)
  bool blink_flips;  // the blink phase differs from the drawn frame's
  std::vector<bool> expected;
};

TEST(TextGeometryTest, RepaintsOnlyTheRowsThatChange) {
  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  TextFrame drawn;
  drawn.cols = 4;
  drawn.rows = 4;
  drawn.cells.assign(16, Cell{'x', 7, 1});
  drawn.cells[1 * 4 + 2] = Cell{'B', 16 + 14, 1};  // blinks, row 1
  drawn.cells[3 * 4 + 0] = Cell{' ', 16 + 14, 1};  // blank: nothing to blink
  drawn.cursor_visible = true;
  drawn.cursor_row0 = 2;
  drawn.cursor_col0 = 0;
  const std::vector<RepaintCase> cases = {
      {"nothing changed", -1, 2, false, {false, false, false, false}},
      {"a cell changed", 3, 2, false, {false, false, false, true}},
      {"the cursor moved down a row", -1, 3, false, {false, false, true, true}},
      {"the cursor hidden", -1, -1, false, {false, false, true, false}},
      {"the blink flipped", -1, 2, true, {false, true, false, false}},
      {"a cell changed and the blink flipped", 0, 2, true, {true, true, false, false}},
  };
  for (const RepaintCase& c : cases) {
    TextFrame next = drawn;
    if (c.changed_row0 >= 0) next.cells[static_cast<std::size_t>(c.changed_row0) * 4 + 1].ch = 'y';
    next.cursor_visible = c.cursor_row0 >= 0;
    next.cursor_row0 = std::max(c.cursor_row0, 0);
    EXPECT_EQ(rows_to_repaint(drawn, true, next, !c.blink_flips, atlas), c.expected) << c.what;
  }
  // The cursor moved along its row repaints that row.
  TextFrame moved = drawn;
  moved.cursor_col0 = 3;
  EXPECT_EQ(rows_to_repaint(drawn, true, moved, true, atlas),
            (std::vector<bool>{false, false, true, false}));
}

TEST(IconTest, YellowLetterOnBlueInsideAFrame) {
  const std::vector<uint32_t> icon = icon_pixels();
  ASSERT_EQ(icon.size(), static_cast<std::size_t>(kIconSizePx * kIconSizePx));
  EXPECT_EQ(icon[0], 0xFFAAAAAAu);
  int yellow = 0;
  int blue = 0;
  for (const uint32_t px : icon) {
    yellow += px == 0xFFFFFF55u ? 1 : 0;
    blue += px == 0xFF0000AAu ? 1 : 0;
  }
  EXPECT_GT(yellow, 30);
  EXPECT_GT(blue, yellow);
}

}  // namespace
}  // namespace grimewell::platform::desktop
