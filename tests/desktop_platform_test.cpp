// The desktop platform's side of the window: fonts by handle, the built-in
// font as the fallback, and the changes the window picks up from the game.
#include "platform/desktop/desktop_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/desktop/text_geometry.h"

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

// A font that cannot be used leaves the built-in font, with one line on
// standard error naming the file (the tests' own hiding of fonts says
// nothing).
TEST_F(DesktopPlatformTest, FontsThatCannotBeLoadedGiveNoHandleAndSaySo) {
  struct Case {
    const char* path;
    bool hidden;
    std::string said;
  };
  const Case cases[] = {
      {"/nonexistent/font.ttf", false,
       "grimewell: cannot read the font /nonexistent/font.ttf; the built-in font is used\n"},
      {"/", false, "grimewell: cannot read the font /; the built-in font is used\n"},
      {"/etc/hostname", false,
       "grimewell: /etc/hostname is no font FreeType can use; the built-in font is used\n"},
      {kDejaVuBold, true, ""},
  };
  for (const Case& c : cases) {
    if (c.hidden) setenv(kHideFontEnv, "1", 1);
    testing::internal::CaptureStderr();
    EXPECT_LE(platform.load_font(c.path, 18, "monospace, bold"), 0) << c.path;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said) << c.path;
  }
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

// Played, this tone and this string would hold the game for over an hour;
// dropped, they return at once. The bound is one only such a wait exceeds,
// however busy the machine.
TEST_F(DesktopPlatformTest, SoundWithoutAWorkingOutputReturnsAtOnce) {
  EXPECT_FALSE(platform.audio_working());
  std::promise<void> returned;
  std::future<void> done = returned.get_future();
  std::thread game([&] {
    try {
      platform.play_tone(440, 65535);                            // an hour
      platform.play_music("T32 O3 L1 " + std::string(64, 'C'));  // 64 notes of 7.5 s
    } catch (const ProgramExit&) {
    }
    returned.set_value();
  });
  const bool held = done.wait_for(std::chrono::seconds(60)) != std::future_status::ready;
  if (held) platform.request_close();  // wakes the game thread out of its wait
  game.join();
  EXPECT_FALSE(held) << "the sound held the game thread";
}

uint64_t screen_version(const DesktopPlatform& platform) {
  uint64_t version = 0;
  platform.with_screen([&](const ScreenModel& s) { version = s.version(); });
  return version;
}

// The window is woken through the frame listener when a frame is
// published: every change of the screen must lead to a new frame (and a
// wake-up) when the game next waits, and reading the screen must not.
TEST(DesktopPlatformWakeTest, EveryScreenChangeGivesOneNewFrameAndNoReadDoes) {
  DesktopPlatform platform{std::filesystem::temp_directory_path(),
                           std::make_unique<StreamingAudioOutput>(44100, 1.0)};
  int wakes = 0;
  platform.set_frame_listener([&wakes] { ++wakes; });
  struct Case {
    const char* name;
    std::function<void(DesktopPlatform&)> call;
    bool changes;
  };
  const Case cases[] = {
      {"print", [](DesktopPlatform& p) { p.print("HELLO"); }, true},
      {"newline", [](DesktopPlatform& p) { p.newline(); }, true},
      {"move_cursor", [](DesktopPlatform& p) { p.move_cursor(3, 4); }, true},
      {"set_colors", [](DesktopPlatform& p) { p.set_colors(14, 1); }, true},
      {"clear_screen", [](DesktopPlatform& p) { p.clear_screen(); }, true},
      {"set_scroll_band", [](DesktopPlatform& p) { p.set_scroll_band(5, 20); }, true},
      {"cursor_row", [](DesktopPlatform& p) { p.cursor_row(); }, false},
      {"snapshot", [](DesktopPlatform& p) { p.snapshot(); }, false},
      {"latest_frame", [](DesktopPlatform& p) { p.latest_frame(); }, false},
  };
  platform.publish_frame();
  for (const Case& c : cases) {
    const int wakes_before = wakes;
    const std::shared_ptr<const PublishedFrame> before = platform.latest_frame();
    c.call(platform);
    platform.publish_frame();
    platform.publish_frame();  // nothing new the second time
    EXPECT_EQ(wakes - wakes_before, c.changes ? 1 : 0) << c.name;
    EXPECT_EQ(platform.latest_frame() != before, c.changes) << c.name;
  }
}

TEST_F(DesktopPlatformTest, CursorShowsInTheFrameWhileALineIsRead) {
  std::string line;
  std::thread game([&] { line = platform.read_line(); });
  bool shown = false;
  for (int i = 0; i < 30000 && !shown; ++i) {  // 30 s at least: only a hang takes that long
    const std::shared_ptr<const PublishedFrame> frame = platform.latest_frame();
    shown = frame != nullptr && frame->text.cursor_visible;
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(shown);
  const uint64_t version_while_reading = screen_version(platform);
  platform.push_key("o");
  platform.push_key("k");
  platform.push_key("\r");
  game.join();
  EXPECT_EQ(line, "ok");
  EXPECT_FALSE(platform.snapshot().cursor_visible());
  EXPECT_NE(screen_version(platform), version_while_reading);
}

// Closing the window must wake the game thread out of whatever it waits in;
// a wait that missed the wake-up would sleep its whole (here very long) time
// and the test would run into its time limit. The close comes once the game
// thread has begun its wait: every wait first publishes the screen, and a
// new platform's first publish always gives a frame.
TEST(DesktopPlatformCloseTest, CloseEndsEveryWaitOfTheGameThread) {
  struct Case {
    const char* name;
    std::function<void(DesktopPlatform&)> wait;
  };
  const Case cases[] = {
      {"delay", [](DesktopPlatform& p) { p.delay(1000); }},
      {"read_line", [](DesktopPlatform& p) { p.read_line(); }},
      {"end_program", [](DesktopPlatform& p) { p.end_program(); }},
      {"wait_for_key", [](DesktopPlatform& p) { p.wait_for_key("Y"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopPlatform platform{std::filesystem::temp_directory_path(),
                             std::make_unique<StreamingAudioOutput>(44100, 1.0)};
    bool exited = false;
    std::thread game([&] {
      try {
        c.wait(platform);
      } catch (const ProgramExit&) {
        exited = true;
      }
    });
    const bool waiting = platform.wait_for_first_frame(std::chrono::seconds(60));
    platform.request_close();
    game.join();
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(exited);
    EXPECT_THROW(platform.delay(1000), ProgramExit);
  }
}

// What the window draws for the cursor: a low bar across the next cell in
// that cell's ink, steady through both blink phases.
TEST(TextGeometryCursorTest, SteadyLowBarInTheCellsInk) {
  const GlyphAtlas atlas = make_atlas(builtin_glyphs());
  ScreenModel screen;
  screen.set_size(40, 25);
  screen.set_colors(16 + 14, 1);  // blinking yellow: the bar takes the colour alone
  screen.clear_screen();          // the cells take the colours
  screen.move_cursor(3, 5);
  screen.print("?");
  TextFrame frame;
  TextGeometry hidden;
  copy_frame(screen, frame);
  build_geometry(frame, atlas, /*blink_visible=*/true, hidden);

  screen.set_cursor_visible(true);
  copy_frame(screen, frame);
  TextGeometry shown;
  build_geometry(frame, atlas, /*blink_visible=*/true, shown);
  ASSERT_EQ(shown.backgrounds.size(), hidden.backgrounds.size() + 6);
  EXPECT_EQ(shown.glyphs.size(), hidden.glyphs.size());
  const float cw = static_cast<float>(atlas.cell_width_px);
  const float ch = static_cast<float>(atlas.cell_height_px);
  const ColorVertex* bar = &shown.backgrounds[hidden.backgrounds.size()];
  float top = ch * 3;
  float bottom = 0;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bar[i].color, palette_color(14));
    EXPECT_TRUE(bar[i].x == 5 * cw || bar[i].x == 6 * cw) << bar[i].x;  // column 6
    top = std::min(top, bar[i].y);
    bottom = std::max(bottom, bar[i].y);
  }
  // Within row 3's lower part, at least a pixel high.
  EXPECT_GE(top, 2 * ch + ch * 3 / 4);
  EXPECT_LE(bottom, 3 * ch);
  EXPECT_GE(bottom - top, 1.0f);

  TextGeometry off_phase;
  build_geometry(frame, atlas, /*blink_visible=*/false, off_phase);
  EXPECT_EQ(off_phase.backgrounds.size(), shown.backgrounds.size());

  // A blank screen with the cursor has nothing to blink, so the window does
  // not redraw while the game waits at its prompt.
  screen.clear_screen();
  copy_frame(screen, frame);
  EXPECT_TRUE(frame.cursor_visible);
  EXPECT_FALSE(frame_blinks(frame, atlas));
}

}  // namespace
}  // namespace grimewell::platform::desktop
