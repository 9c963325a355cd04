// The window's first frame painted on the CPU: the clear colour around and
// under the grid, background runs in their colours, and each glyph's
// coverage put on its cell's pixels exactly where OpenGL would draw it.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/frame_painter.h"

namespace grimewell::platform::desktop {
namespace {

constexpr int kBlue = 1;
constexpr int kRed = 4;
constexpr int kYellow = 14;
constexpr int kMarginPx = 7;  // spare space on each side of the grid

class PaintFrameTest : public testing::Test {
 protected:
  PaintFrameTest() {
    screen.set_size(40, 25);
    screen.set_colors(kYellow, kBlue);
    screen.clear_screen();
  }
  // Paints the screen into a window with a margin around the grid.
  void paint() {
    copy_frame(screen, frame);
    build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
    width_px = frame.cols * atlas.cell_width_px + 2 * kMarginPx;
    height_px = frame.rows * atlas.cell_height_px + 2 * kMarginPx;
    placement = centred_grid(width_px, height_px, frame.cols * atlas.cell_width_px,
                             frame.rows * atlas.cell_height_px);
    pixels = paint_frame(geometry, atlas, width_px, height_px, placement);
  }
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width_px + x]; }
  // The top left pixel of a cell (row and column from 0).
  int cell_left(int col0) const { return placement.left_px + col0 * atlas.cell_width_px; }
  int cell_top(int row0) const { return placement.top_px + row0 * atlas.cell_height_px; }

  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  ScreenModel screen;
  TextFrame frame;
  TextGeometry geometry;
  GridPlacement placement;
  int width_px = 0;
  int height_px = 0;
  std::vector<Rgb> pixels;
};

TEST_F(PaintFrameTest, ABlankScreenIsItsBackgroundEverywhere) {
  paint();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width_px) * height_px);
  EXPECT_EQ(placement.left_px, kMarginPx);
  for (int y = 0; y < height_px; ++y) {
    for (int x = 0; x < width_px; ++x) ASSERT_EQ(at(x, y), palette_color(kBlue)) << x << ',' << y;
  }
}

TEST_F(PaintFrameTest, AGlyphsInkLandsOnItsCellAndNowhereElse) {
  screen.move_cursor(3, 5);
  screen.print("G");
  paint();
  const std::array<float, 4> uv = atlas.uv('G');
  const int texel_left = static_cast<int>(uv[0] * static_cast<float>(atlas.width_px) + 0.5f);
  const int texel_top = static_cast<int>(uv[1] * static_cast<float>(atlas.height_px) + 0.5f);
  const int left = cell_left(4);
  const int top = cell_top(2);
  int ink_pixels = 0;
  for (int y = 0; y < height_px; ++y) {
    for (int x = 0; x < width_px; ++x) {
      const bool in_cell =
          x >= left && x < left + atlas.cell_width_px && y >= top && y < top + atlas.cell_height_px;
      // The built-in font is a bitmap: full coverage or none.
      const bool ink =
          in_cell && atlas.coverage[static_cast<std::size_t>(texel_top + y - top) * atlas.width_px +
                                    texel_left + x - left] != 0;
      ink_pixels += ink ? 1 : 0;
      ASSERT_EQ(at(x, y), palette_color(ink ? kYellow : kBlue)) << x << ',' << y;
    }
  }
  EXPECT_GT(ink_pixels, 10);
}

TEST_F(PaintFrameTest, BackgroundRunsTakeTheirColour) {
  screen.move_cursor(10, 3);
  screen.set_colors(kYellow, kRed);
  screen.print("  ");
  paint();
  for (int col0 = 1; col0 <= 4; ++col0) {
    const bool red = col0 == 2 || col0 == 3;
    for (int dy = 0; dy < atlas.cell_height_px; ++dy) {
      for (int dx = 0; dx < atlas.cell_width_px; ++dx) {
        ASSERT_EQ(at(cell_left(col0) + dx, cell_top(9) + dy), palette_color(red ? kRed : kBlue))
            << "column " << col0 + 1;
      }
    }
  }
}

// A window smaller than the grid shows the grid's middle, clipped on
// every side; nothing is painted outside the window's pixels.
TEST_F(PaintFrameTest, AWindowSmallerThanTheGridIsClipped) {
  screen.move_cursor(13, 20);
  screen.print("HELLO");
  copy_frame(screen, frame);
  build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
  for (const int side_px : {1, 5, 40}) {
    const GridPlacement centre = centred_grid(side_px, side_px, frame.cols * atlas.cell_width_px,
                                              frame.rows * atlas.cell_height_px);
    const std::vector<Rgb> clipped = paint_frame(geometry, atlas, side_px, side_px, centre);
    EXPECT_EQ(clipped.size(), static_cast<std::size_t>(side_px) * side_px) << side_px;
  }
}

}  // namespace
}  // namespace grimewell::platform::desktop
