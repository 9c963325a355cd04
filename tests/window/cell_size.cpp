// cell_size COLS ROWS SCREEN_WxH: prints, as WxH, the cell in which the
// window opens a COLS x ROWS grid on a screen of that size, in the font the
// game picks for itself. The game's own code loads the font and the
// window's own rule picks the cell, so the window tests follow the installed
// font and the glyph code instead of pinning numbers that change with them.
// With GRIMEWELL_TEST_NO_FONT=1 the font is the built-in one, as in the game.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/text_geometry.h"

namespace {

namespace desktop = grimewell::platform::desktop;

// No sound device is needed to load a font: nothing is played or probed.
class NoSound : public grimewell::platform::AudioOutput {
 public:
  bool working() const override { return false; }
  int sample_rate_hz() const override { return kSampleRateHz; }
  void enqueue(std::vector<int16_t>) override {}
  double queued_seconds() const override { return 0; }

 private:
  static constexpr int kSampleRateHz = 44100;
};

std::optional<int> whole_number(const std::string& text) {
  std::size_t used = 0;
  try {
    const int number = std::stoi(text, &used);
    if (used == text.size() && number > 0) return number;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s COLS ROWS SCREEN_WxH\n", argv[0]);
    return 2;
  }
  const std::string screen = argv[3];
  const std::size_t by = screen.find('x');
  const std::optional<int> cols = whole_number(argv[1]);
  const std::optional<int> rows = whole_number(argv[2]);
  const std::optional<int> screen_w_px =
      by == std::string::npos ? std::nullopt : whole_number(screen.substr(0, by));
  const std::optional<int> screen_h_px =
      by == std::string::npos ? std::nullopt : whole_number(screen.substr(by + 1));
  if (!cols || !rows || !screen_w_px || !screen_h_px) {
    std::fprintf(stderr, "cell_size: bad grid or screen size\n");
    return 2;
  }

  // The folder is for saved games, which are never touched here.
  desktop::DesktopPlatform platform(".", std::make_unique<NoSound>());
  grimewell::game::Game game(platform);
  game.select_font();
  platform.publish_frame();
  const std::shared_ptr<const desktop::PublishedFrame> frame = platform.latest_frame();
  const int32_t font_handle = frame ? frame->font_handle : 0;
  // The smoothing the platform starts with, which the game keeps on Linux.
  const desktop::CellSize cell =
      desktop::opening_cell(*platform.font(font_handle), *cols, *rows, *screen_w_px, *screen_h_px,
                            platform.smooth_scaling());
  std::printf("%dx%d\n", cell.width_px, cell.height_px);
  return 0;
}
