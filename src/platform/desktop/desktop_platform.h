// The platform of the desktop program: PlatformBase plus what the window
// needs from the game thread (title, icon, scaling, fonts, finished frames)
// and the sound output on PortAudio.
//
// Frames: the game changes the screen in many small steps. The window must
// never show a screen half way through (a new grid still in the built-in
// font, a title half printed), so it draws only published frames: a copy
// of the screen taken each time the game starts to wait (for a key, a line,
// a delay, a sound) and when it ends, if the screen's version moved since
// the last one. Publishing wakes the window through the listener it
// registered, so the window sleeps until there is something new to show.
//
// Threads: the game thread calls the Platform interface; the window's
// thread collects changes with take_window_changes(), latest_frame() and
// font(). Nothing here touches GLFW or X.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/desktop/audio_output.h"
#include "platform/desktop/glyph_set.h"
#include "platform/desktop/text_geometry.h"
#include "platform/platform_base.h"

namespace grimewell::platform::desktop {

// Set to 1 in tests to make every TrueType font fail to load, so the
// built-in font stays in use.
inline constexpr const char* kHideFontEnv = "GRIMEWELL_TEST_NO_FONT";

// One finished screen: the grid, the cursor and the font it is drawn in.
struct PublishedFrame {
  TextFrame text;
  int32_t font_handle = 0;
  uint64_t serial = 0;  // goes up with every frame published
};

// Reads a whole file; empty when it is missing, not a regular file, larger
// than `max_bytes` or cannot be read (a read error is not an exception).
std::optional<std::vector<uint8_t>> read_whole_file(const std::filesystem::path& path,
                                                    std::size_t max_bytes);

// Sets what the libraries under the desktop platform read from the
// environment, unless the user has set it: a JACK client never starts a
// server just because the sound output looked for one
// (JACK_NO_START_SERVER). Call it first in main, before any thread starts:
// setenv races with every getenv on other threads.
void set_library_environment();

class DesktopPlatform : public PlatformBase {
 public:
  // Font files larger than this are refused (the game's is under 1 MB).
  static constexpr std::size_t kMaxFontFileBytes = 64u << 20;

  // Plays through `audio`, or through PortAudio's default device when none
  // is given.
  explicit DesktopPlatform(std::filesystem::path folder,
                           std::unique_ptr<AudioOutput> audio = nullptr);

  void set_title(const std::string& title) override;
  void set_icon() override;
  void set_smooth_scaling(bool smooth) override;
  // Reads the whole file into memory and renders its glyphs with FreeType;
  // the window renders them again at the size it shows them. A file that
  // is missing, unreadable or no font gives 0 (the built-in font stays)
  // and a line on standard error that says so.
  int32_t load_font(const std::string& path, int height_px, const std::string& options) override;

  // ---- For the window (any thread) ----------------------------------------
  // A font by handle; handle 0, and any unknown one, is the built-in font.
  std::shared_ptr<const ScalableFont> font(int32_t handle) const;
  // The glyphs of a font at its own size.
  std::shared_ptr<const GlyphSet> font_glyphs(int32_t handle) const {
    return font(handle)->natural_glyphs();
  }
  bool audio_working() const { return audio_->working(); }

  // Copies the screen as the newest frame if it changed since the last one,
  // and wakes the listener. The game thread does this whenever it starts to
  // wait; the window's runner once more when the game has ended.
  void publish_frame();
  // The newest frame, or none before the first.
  std::shared_ptr<const PublishedFrame> latest_frame() const;
  // Waits until a frame has been published or `timeout` passes; true when
  // there is one.
  bool wait_for_first_frame(std::chrono::milliseconds timeout);
  // Called (on the game's thread) after every frame and window change; an
  // empty function stops the calls. Must be quick and must not block.
  void set_frame_listener(std::function<void()> listener);
  // Calls the listener now, whether or not anything changed: the window's
  // runner does so when the game has ended, since the game's last screen
  // may already be published and the window would sleep on.
  void notify_listener();

 private:
  std::unique_ptr<AudioOutput> audio_;
  std::shared_ptr<const ScalableFont> builtin_;
  // The screen version of the newest frame; game thread (and the window's
  // runner once the game has ended).
  std::optional<uint64_t> published_version_;

  mutable std::mutex mutex_;  // guards the members below
  std::condition_variable frame_cv_;
  std::map<int32_t, std::shared_ptr<const ScalableFont>> fonts_;
  int32_t last_font_handle_ = 0;
  std::shared_ptr<const PublishedFrame> frame_;
  std::function<void()> listener_;
};

}  // namespace grimewell::platform::desktop
