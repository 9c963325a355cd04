// What the window may show of the game's screen: only finished frames,
// published when the game waits, so a new grid never shows in the built-in
// font first; and fonts that cannot be read leave the built-in font.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "font_files.h"
#include "platform/desktop/desktop_platform.h"

namespace grimewell::platform::desktop {
namespace {

using test_fonts::kDejaVuBold;

class DesktopFramesTest : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv(kHideFontEnv);
    platform.set_frame_listener([this] { ++wakes; });
  }
  std::string row_text(const PublishedFrame& frame, int row0) const {
    std::string text;
    for (int col = 0; col < frame.text.cols; ++col)
      text += static_cast<char>(frame.text.at(row0, col).ch);
    return text;
  }

  DesktopPlatform platform{std::filesystem::temp_directory_path(),
                           std::make_unique<StreamingAudioOutput>(44100, 1.0)};
  std::atomic<int> wakes{0};
};

TEST_F(DesktopFramesTest, AFrameIsPublishedWhenTheGameWaitsAndHoldsEveryChangeBefore) {
  platform.print("HALF");
  EXPECT_EQ(platform.latest_frame(), nullptr);  // not before the game waits
  EXPECT_EQ(wakes.load(), 0);
  platform.delay(0);
  std::shared_ptr<const PublishedFrame> first = platform.latest_frame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(row_text(*first, 0).substr(0, 4), "HALF");
  EXPECT_EQ(wakes.load(), 1);

  // The switch to a new grid and its font land in one frame.
  const int32_t font = platform.load_font(kDejaVuBold, 18, "monospace, bold");
  ASSERT_GT(font, 0);
  platform.set_screen_size(80, 50);
  platform.select_font(font);
  platform.print("Sound (y/n)?");
  EXPECT_EQ(platform.latest_frame(), first);
  platform.push_key("n");
  platform.push_key("y");
  EXPECT_EQ(platform.wait_for_key("Y"), "Y");  // a polling loop's wait for its key
  std::shared_ptr<const PublishedFrame> second = platform.latest_frame();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->serial, first->serial + 1);
  EXPECT_EQ(second->text.cols, 80);
  EXPECT_EQ(second->font_handle, font);
  EXPECT_EQ(row_text(*second, 0).substr(0, 12), "Sound (y/n)?");

  // Waiting again without a change publishes nothing new.
  const int wakes_before = wakes.load();
  platform.delay(0);
  EXPECT_EQ(platform.latest_frame(), second);
  EXPECT_EQ(wakes.load(), wakes_before);

  // A line read shows its prompt and every echoed key.
  platform.push_key("o");
  platform.push_key("\r");
  EXPECT_EQ(platform.read_line(), "o");
  EXPECT_GT(platform.latest_frame()->serial, second->serial);
}

TEST_F(DesktopFramesTest, WindowSettingsWakeTheWindow) {
  platform.set_title("Grimewell V3.82");
  platform.set_icon();
  EXPECT_EQ(wakes.load(), 2);
  platform.set_frame_listener(nullptr);
  platform.set_smooth_scaling(true);
  EXPECT_EQ(wakes.load(), 2);
}

// A font path that cannot be read (a folder, a file without read access, a
// file that is no font) gives no handle and throws nothing: the built-in
// font stays.
TEST_F(DesktopFramesTest, UnreadableFontFilesLeaveTheBuiltinFont) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("grimewell_font_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "a_folder.ttf");
  {
    std::ofstream(folder / "empty.ttf");
    std::ofstream(folder / "text.ttf") << "not a font\n";
  }
  const std::string fifo = (folder / "fifo.ttf").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const char* name : {"a_folder.ttf", "empty.ttf", "text.ttf", "fifo.ttf", "missing.ttf"}) {
    SCOPED_TRACE(name);
    int32_t handle = 1;
    EXPECT_NO_THROW(handle = platform.load_font((folder / name).string(), 18, "monospace, bold"));
    EXPECT_LE(handle, 0);
  }
  EXPECT_FALSE(read_whole_file(kDejaVuBold, 1000).has_value());  // over the limit
  EXPECT_TRUE(read_whole_file(kDejaVuBold, DesktopPlatform::kMaxFontFileBytes).has_value());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace grimewell::platform::desktop
