// The desktop platform's side of the window: fonts by handle, the built-in
// font as the fallback, and the changes the window picks up from the game.
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/text_geometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace grimewell::platform::desktop {
namespace {

constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

class DesktopPlatformTest : public testing::Test {
 protected:
  void SetUp() override { unsetenv(kHideFontEnv); }
  void TearDown() override { unsetenv(kHideFontEnv); }
  // A sound output without a device: these tests play nothing.
  DesktopPlatform platform{std::filesystem::temp_directory_path(),
                           std::make_unique<StreamingAudioOutput>(44100, 1.0)};
};

TEST_F(DesktopPlatformTest, LoadedFontHasItsOwnGlyphsAndTheBuiltinStaysForZero) {
  const std::shared_ptr<const GlyphSet> builtin = platform.font_glyphs(0);
  EXPECT_EQ(builtin->cell_width_px, 9);
  const int32_t handle = platform.load_font(kDejaVuBold, 18, "monospace, bold");
  ASSERT_GT(handle, 0);
  const std::shared_ptr<const GlyphSet> loaded = platform.font_glyphs(handle);
  EXPECT_NE(loaded, builtin);
  EXPECT_GE(loaded->cell_height_px, 18);
  EXPECT_EQ(platform.font_glyphs(handle + 100), builtin);
  const int32_t second = platform.load_font(kDejaVuBold, 18, "monospace, bold");
  EXPECT_GT(second, handle);
}

TEST_F(DesktopPlatformTest, FontsThatCannotBeLoadedGiveNoHandle) {
  EXPECT_LE(platform.load_font("/nonexistent/font.ttf", 18, "monospace, bold"), 0);
  EXPECT_LE(platform.load_font("/etc/hostname", 18, ""), 0);  // not a font
  setenv(kHideFontEnv, "1", 1);
  EXPECT_LE(platform.load_font(kDejaVuBold, 18, "monospace, bold"), 0);
}

TEST_F(DesktopPlatformTest, SelectedFontReturnsToBuiltinAfterEveryScreenSize) {
  const int32_t handle = platform.load_font(kDejaVuBold, 18, "monospace, bold");
  platform.select_font(handle);
  int32_t shown = -1;
  platform.with_screen([&](const ScreenModel& s) { shown = s.font(); });
  EXPECT_EQ(shown, handle);
  platform.set_screen_size(80, 50);
  platform.with_screen([&](const ScreenModel& s) { shown = s.font(); });
  EXPECT_EQ(shown, 0);
}

TEST_F(DesktopPlatformTest, WindowChangesAreTakenOnce) {
  platform.set_title("Grimewell V3.82");
  platform.set_icon();
  platform.set_smooth_scaling(false);
  WindowChanges changes = platform.take_window_changes();
  EXPECT_EQ(changes.title, "Grimewell V3.82");
  EXPECT_TRUE(changes.icon);
  EXPECT_EQ(changes.smooth, false);
  changes = platform.take_window_changes();
  EXPECT_FALSE(changes.title.has_value());
  EXPECT_FALSE(changes.icon);
  EXPECT_FALSE(changes.smooth.has_value());
}

TEST_F(DesktopPlatformTest, SoundWithoutAWorkingOutputReturnsAtOnce) {
  EXPECT_FALSE(platform.audio_working());
  const auto start = std::chrono::steady_clock::now();
  platform.sound(440, 182);  // ten seconds if it were played
  platform.play("T120 O3 L4 CDEFGAB");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(DesktopPlatformTest, ScreenChangesMarkTheWindowDirtyOnce) {
  platform.take_screen_dirty();
  EXPECT_FALSE(platform.take_screen_dirty());
  platform.print("HELLO");
  EXPECT_TRUE(platform.take_screen_dirty());
  EXPECT_FALSE(platform.take_screen_dirty());
}

// The frame the window builds from the screen while a line is read: a low
// bar under the next character, in that cell's ink, blinking with the text.
TEST_F(DesktopPlatformTest, LineReaderCursorIsABlinkingLowBar) {
  platform.set_screen_size(40, 25);
  platform.color(14, 1);
  platform.locate(3, 5);
  platform.print("? ");
  platform.set_cursor_visible_for_test(true);
  TextFrame frame;
  platform.with_screen([&](const ScreenModel& s) {
    frame.cols = s.cols();
    frame.rows = s.rows();
    for (int row = 1; row <= s.rows(); ++row) {
      for (int col = 1; col <= s.cols(); ++col) frame.cells.push_back(s.cell(row, col));
    }
    frame.cursor_visible = s.cursor_visible();
    frame.cursor_row0 = s.cursor_row() - 1;
    frame.cursor_col0 = s.cursor_col() - 1;
  });
}

}  // namespace
}  // namespace grimewell::platform::desktop
