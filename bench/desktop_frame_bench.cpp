// One full 80x50 frame of the desktop window: copying the screen under its
// lock, building its quads and painting it at the window's own size
// (880x1050) and at 1.5x; the whole redraw with the put into the window is
// timed by bench/window_bench.sh and should stay well within a 60 Hz frame.
// Also the glyphs made again when the window is resized.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/frame_painter.h"
#include "platform/desktop/glyph_set.h"
#include "platform/desktop/text_geometry.h"
#include "platform/screen_model.h"

namespace grimewell::platform::desktop {
namespace {

// A screen full of text, as the welcome screen nearly is.
ScreenModel full_screen() {
  ScreenModel screen;
  screen.set_size(80, 50);
  screen.set_colors(7, 1);
  screen.clear_screen();
  for (int row = 1; row < 50; ++row) {
    screen.set_foreground(row % 3 == 0 ? 23 : 7);
    screen.move_cursor(row, 1);
    screen.print(std::string(79, static_cast<char>('A' + row % 26)));
  }
  return screen;
}

void BM_FullFrameGeometry(benchmark::State& state) {
  const ScreenModel screen = full_screen();
  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  TextFrame frame;
  TextGeometry geometry;
  for (auto _ : state) {
    frame.cols = screen.cols();
    frame.rows = screen.rows();
    frame.cells.resize(static_cast<std::size_t>(frame.cols) * frame.rows);
    std::size_t i = 0;
    for (int row = 1; row <= frame.rows; ++row) {
      for (int col = 1; col <= frame.cols; ++col) frame.cells[i++] = screen.cell(row, col);
    }
    build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
    benchmark::DoNotOptimize(geometry.glyphs.data());
  }
}
BENCHMARK(BM_FullFrameGeometry)->Unit(benchmark::kMicrosecond);

// The game's font file, empty when it is missing.
std::vector<uint8_t> game_font_bytes() {
  std::vector<uint8_t> bytes;
  std::FILE* f = std::fopen("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "rb");
  if (f == nullptr) return bytes;
  int c = 0;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return bytes;
}

void BM_TrueTypeGlyphs(benchmark::State& state) {
  // The one-off cost of a font load: every glyph rendered at 18 pixels.
  const std::vector<uint8_t> bytes = game_font_bytes();
  if (bytes.empty()) {
    state.SkipWithError("font file missing");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(truetype_glyphs(bytes, 18, "monospace, bold"));
  }
}
BENCHMARK(BM_TrueTypeGlyphs)->Unit(benchmark::kMillisecond);

// The game's font at its own size, null when its file is missing.
std::shared_ptr<const ScalableFont> game_font() {
  const std::vector<uint8_t> bytes = game_font_bytes();
  if (bytes.empty()) return nullptr;
  return truetype_font(bytes, 18, "monospace, bold");
}

void BM_GlyphsForAResizedWindow(benchmark::State& state) {
  // A hand resize to about 1.5 times the game's cells: the font rendered
  // anew (fitting may take more than one try) and its atlas built. A box of
  // 16x31 gives 16x30 cells, whose glyphs fit at the size the cells were
  // made for; 17x31 gives 16x31 cells, whose glyphs are measured again at a
  // smaller size before they fit, as about half the sizes need. Before each,
  // untimed, the font draws two other sizes, as a resize passes through
  // sizes, and with a third argument the program sleeps that many
  // milliseconds, as a window waits between resizes: the first glyphs drawn
  // after that take longer.
  const std::shared_ptr<const ScalableFont> font = game_font();
  if (font == nullptr) {
    state.SkipWithError("font file missing");
    return;
  }
  const CellSize box{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const auto idle = std::chrono::milliseconds(state.range(2));
  for (auto _ : state) {
    state.PauseTiming();
    for (const CellSize other : {CellSize{12, 23}, CellSize{13, 25}}) {
      benchmark::DoNotOptimize(font->glyphs_fitting(other, false));
    }
    std::this_thread::sleep_for(idle);
    state.ResumeTiming();
    benchmark::DoNotOptimize(make_atlas(font->glyphs_fitting(box, false)));
  }
}
BENCHMARK(BM_GlyphsForAResizedWindow)
    ->Args({16, 31, 0})
    ->Args({17, 31, 0})
    ->Unit(benchmark::kMillisecond);
// So many iterations that the sleeps stay within a few seconds.
BENCHMARK(BM_GlyphsForAResizedWindow)
    ->Args({16, 31, 20})
    ->Args({17, 31, 20})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

void BM_GlyphsForAnotherBoxOfTheSameSize(benchmark::State& state) {
  // A resize along the side that does not limit the cells: from a box of
  // 16x31 to one of 16x32, whose cells and glyphs are the same, as the font
  // drew them last.
  const std::shared_ptr<const ScalableFont> font = game_font();
  if (font == nullptr) {
    state.SkipWithError("font file missing");
    return;
  }
  benchmark::DoNotOptimize(font->glyphs_fitting({16, 31}, false));
  for (auto _ : state) {
    benchmark::DoNotOptimize(make_atlas(font->glyphs_fitting({16, 32}, false)));
  }
}
BENCHMARK(BM_GlyphsForAnotherBoxOfTheSameSize)->Unit(benchmark::kMillisecond);

void BM_PaintFullFrame(benchmark::State& state) {
  // The game font's cells at the window's own size are 11x21.
  const std::shared_ptr<const ScalableFont> font = game_font();
  if (font == nullptr) {
    state.SkipWithError("font file missing");
    return;
  }
  const ScreenModel screen = full_screen();
  const CellSize cell{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const GlyphAtlas atlas = make_atlas(font->glyphs_fitting(cell, false));
  TextFrame frame;
  copy_frame(screen, frame);
  TextGeometry geometry;
  build_geometry(frame, atlas, /*blink_visible=*/true, geometry);
  const int width_px = frame.cols * atlas.cell_width_px;
  const int height_px = frame.rows * atlas.cell_height_px;
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width_px) * height_px);
  PixelSurface surface{pixels.data(), width_px, height_px, width_px, PixelFormat{}};
  const GridPlacement placement{0, 0};
  for (auto _ : state) {
    paint_rows(geometry, atlas, placement, 0, height_px, surface);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetLabel(std::to_string(width_px) + "x" + std::to_string(height_px));
}
BENCHMARK(BM_PaintFullFrame)->Args({11, 21})->Args({16, 31})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grimewell::platform::desktop
