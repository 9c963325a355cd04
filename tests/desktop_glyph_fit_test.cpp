// Every glyph whole in its cell at every cell size the window can take. The
// window asks its font for the glyphs that fit a box of whole pixels (its
// size divided by the grid's), so every box from 1x1 up to 32x60 is tried
// here, each glyph of the code page drawn by the program's own code with a
// blank margin around its cell: ink in the margin is ink the window loses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "font_files.h"
#include "platform/cp437.h"
#include "platform/desktop/glyph_set.h"
#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {
namespace {

using test_fonts::kDejaVuBold;
using test_fonts::read_file;
constexpr const char* kGameFontOptions = "monospace, bold";
constexpr int kGameFontHeightPx = 18;
constexpr int kMaxBoxWidthPx = 32;
constexpr int kMaxBoxHeightPx = 60;
// The built-in font's multiples up to those of an 80x50 grid in a window
// of 10000x10000 pixels.
constexpr int kMaxBuiltinMultiple = 11;
// Failures reported per box before the rest are left out.
constexpr int kMaxReportsPerBox = 12;

std::string glyph_name(int code) {
  return std::to_string(code) + " '" + cp437_to_utf8(std::string(1, static_cast<char>(code))) + "'";
}

std::string cell_name(CellSize cell) {
  return std::to_string(cell.width_px) + "x" + std::to_string(cell.height_px);
}

// What `wide` (glyphs drawn with `margin_px` around each cell) shows outside
// the cell of one glyph, or empty when nothing is.
std::string ink_outside_cell(const GlyphSet& wide, int code, int margin_px) {
  const int cell_w = wide.cell_width_px - 2 * margin_px;
  const int cell_h = wide.cell_height_px - 2 * margin_px;
  int rows_above = 0;
  int rows_below = 0;
  int columns_left = 0;
  int columns_right = 0;
  for (int y = 0; y < wide.cell_height_px; ++y) {
    bool inked = false;
    for (int x = 0; x < wide.cell_width_px; ++x) inked = inked || wide.at(code, x, y) != 0;
    rows_above += inked && y < margin_px ? 1 : 0;
    rows_below += inked && y >= margin_px + cell_h ? 1 : 0;
  }
  for (int x = 0; x < wide.cell_width_px; ++x) {
    bool inked = false;
    for (int y = 0; y < wide.cell_height_px; ++y) inked = inked || wide.at(code, x, y) != 0;
    columns_left += inked && x < margin_px ? 1 : 0;
    columns_right += inked && x >= margin_px + cell_w ? 1 : 0;
  }
  if (rows_above + rows_below + columns_left + columns_right == 0) return "";
  std::ostringstream out;
  out << "ink rows lost above " << rows_above << ", below " << rows_below
      << "; ink columns lost left " << columns_left << ", right " << columns_right;
  return out.str();
}

// The same glyph in `wide`'s cell (without its margin) and in `set`'s.
bool same_glyph(const GlyphSet& set, const GlyphSet& wide, int code, int margin_px) {
  for (int y = 0; y < set.cell_height_px; ++y) {
    for (int x = 0; x < set.cell_width_px; ++x) {
      if (set.at(code, x, y) != wide.at(code, x + margin_px, y + margin_px)) return false;
    }
  }
  return true;
}

class TrueTypeGlyphFitTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    font_bytes_ = read_file(kDejaVuBold);
    font_ = truetype_font(font_bytes_, kGameFontHeightPx, kGameFontOptions);
  }
  static void TearDownTestSuite() { font_.reset(); }

  static std::vector<uint8_t> font_bytes_;
  static std::shared_ptr<const ScalableFont> font_;
};

std::vector<uint8_t> TrueTypeGlyphFitTest::font_bytes_;
std::shared_ptr<const ScalableFont> TrueTypeGlyphFitTest::font_;

// One box width per test, every height: each glyph set the window would
// show, drawn again with a margin a cell wide around each cell.
TEST_P(TrueTypeGlyphFitTest, EveryGlyphKeepsAllItsInkInsideItsCell) {
  ASSERT_NE(font_, nullptr) << "cannot read " << kDejaVuBold;
  const int box_w_px = GetParam();
  const GlyphSet& natural = *font_->natural_glyphs();
  std::set<double> heights_checked;
  for (int box_h_px = 1; box_h_px <= kMaxBoxHeightPx; ++box_h_px) {
    const CellSize box{box_w_px, box_h_px};
    const GlyphSet set = font_->glyphs_fitting(box, /*smooth=*/false);
    const std::string where = cell_name(set.cell()) + " cells (box " + cell_name(box) + ")";
    int reports = 0;
    if (set.font_height_px == 0) {
      // Too small for the face: its own glyphs sampled down, each inked
      // pixel of theirs inked where it lands.
      for (int code = 0; code < GlyphSet::kGlyphCount && reports < kMaxReportsPerBox; ++code) {
        for (int y = 0; y < natural.cell_height_px; ++y) {
          for (int x = 0; x < natural.cell_width_px; ++x) {
            if (natural.at(code, x, y) == 0) continue;
            const int out_x = x * set.cell_width_px / natural.cell_width_px;
            const int out_y = y * set.cell_height_px / natural.cell_height_px;
            if (set.at(code, out_x, out_y) != 0) continue;
            ADD_FAILURE() << "glyph " << glyph_name(code) << " at " << where << ": ink at " << x
                          << "," << y << " of its own size lost";
            ++reports;
            y = natural.cell_height_px;
            break;
          }
        }
      }
      continue;
    }
    if (!heights_checked.insert(set.font_height_px).second) continue;
    const int margin_px = std::max(set.cell_width_px, set.cell_height_px);
    const std::optional<GlyphSet> wide =
        truetype_glyphs(font_bytes_, set.font_height_px, kGameFontOptions, margin_px);
    ASSERT_TRUE(wide.has_value()) << where;
    ASSERT_EQ(wide->cell_width_px, set.cell_width_px + 2 * margin_px) << where;
    ASSERT_EQ(wide->cell_height_px, set.cell_height_px + 2 * margin_px) << where;
    for (int code = 0; code < GlyphSet::kGlyphCount && reports < kMaxReportsPerBox; ++code) {
      const std::string lost = ink_outside_cell(*wide, code, margin_px);
      if (!lost.empty()) {
        ADD_FAILURE() << "glyph " << glyph_name(code) << " at " << where << " drawn for "
                      << set.font_height_px << " px: " << lost;
        ++reports;
      } else if (!same_glyph(set, *wide, code, margin_px)) {
        ADD_FAILURE() << "glyph " << glyph_name(code) << " at " << where
                      << ": drawn differently with a margin";
        ++reports;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BoxWidths, TrueTypeGlyphFitTest, testing::Range(1, kMaxBoxWidthPx + 1),
                         [](const testing::TestParamInfo<int>& width) {
                           return std::to_string(width.param) + "px";
                         });

// Windows at whose cell sizes the font, drawn at its plain size, loses the
// bottom row of its descenders or rows of "_": their boxes (by the window's
// own rule, for the 80x50 grid) are among those tried above and give those
// cells.
TEST(TrueTypeGlyphFitSizesTest, WindowsThatCutDescendersAreAmongTheBoxes) {
  const std::shared_ptr<const ScalableFont> font =
      truetype_font(read_file(kDejaVuBold), kGameFontHeightPx, kGameFontOptions);
  ASSERT_NE(font, nullptr) << "cannot read " << kDejaVuBold;
  struct Case {
    int window_w_px, window_h_px;
    CellSize cell;
  };
  const Case cases[] = {
      {700, 1000, {8, 15}}, {1500, 700, {7, 14}},  {560, 2000, {7, 13}},  {1360, 1550, {16, 31}},
      {800, 950, {10, 19}}, {815, 1000, {10, 19}}, {880, 1050, {11, 21}},
  };
  std::set<double> heights;
  for (const Case& c : cases) {
    const CellSize box = cell_box(c.window_w_px, c.window_h_px, 80, 50);
    EXPECT_LE(box.width_px, kMaxBoxWidthPx);
    EXPECT_LE(box.height_px, kMaxBoxHeightPx);
    const GlyphSet set = font->glyphs_fitting(box, /*smooth=*/false);
    EXPECT_EQ(set.cell(), c.cell) << c.window_w_px << "x" << c.window_h_px;
    heights.insert(set.font_height_px);
  }
  // Both sizes of the font that give 10x19 cells.
  EXPECT_EQ(heights.size(), std::size(cases));
}

// The built-in font grows by whole multiples: every pixel of a glyph becomes
// a block of multiple x multiple pixels, so no row or column is lost.
TEST(BuiltinGlyphFitTest, WholeMultiplesKeepEveryPixel) {
  const std::shared_ptr<const ScalableFont> font = builtin_font();
  const GlyphSet& natural = *font->natural_glyphs();
  for (int multiple = 1; multiple <= kMaxBuiltinMultiple; ++multiple) {
    const CellSize cell{natural.cell_width_px * multiple, natural.cell_height_px * multiple};
    // The smallest and the largest box that give this multiple.
    for (const CellSize box : {cell, CellSize{cell.width_px + natural.cell_width_px - 1,
                                              cell.height_px + natural.cell_height_px - 1}}) {
      const GlyphSet set = font->glyphs_fitting(box, /*smooth=*/false);
      ASSERT_EQ(set.cell(), cell) << "box " << cell_name(box);
      for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
        bool whole = true;
        for (int y = 0; y < cell.height_px && whole; ++y) {
          for (int x = 0; x < cell.width_px && whole; ++x) {
            whole = set.at(code, x, y) == natural.at(code, x / multiple, y / multiple);
          }
        }
        EXPECT_TRUE(whole) << "glyph " << glyph_name(code) << " at " << cell_name(cell)
                           << " cells (box " << cell_name(box) << ")";
      }
    }
  }
}

}  // namespace
}  // namespace grimewell::platform::desktop
