// The platform of the desktop program: PlatformBase plus what the window
// needs from the game thread (title, icon, scaling, fonts) and the sound
// output on PortAudio.
//
// Threads: the game thread calls the Platform interface; the window (main
// thread) collects changes with take_window_changes(), font_glyphs() and
// take_screen_dirty(). Nothing here touches GLUT or OpenGL.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/desktop/audio_output.h"
#include "platform/desktop/glyph_set.h"
#include "platform/platform_base.h"

namespace grimewell::platform::desktop {

// Set to 1 in tests to make every TrueType font fail to load, so the
// built-in font stays in use.
inline constexpr const char* kHideFontEnv = "GRIMEWELL_TEST_NO_FONT";

// Window settings the game changed since the window last looked.
struct WindowChanges {
  std::optional<std::string> title;
  bool icon = false;
  std::optional<bool> smooth;
};

class DesktopPlatform : public PlatformBase {
 public:
  // Plays through `audio`, or through PortAudio's default device when none
  // is given.
  explicit DesktopPlatform(std::filesystem::path folder,
                           std::unique_ptr<AudioOutput> audio = nullptr);

  void set_title(const std::string& title) override;
  void set_icon() override;
  void set_smooth_scaling(bool smooth) override;
  // Reads the whole file into memory and renders its glyphs with FreeType.
  int32_t load_font(const std::string& path, int height_px, const std::string& options) override;

  // ---- For the window (any thread) ----------------------------------------
  WindowChanges take_window_changes();
  // The glyphs of a font handle; handle 0, and any unknown one, is the
  // built-in font.
  std::shared_ptr<const GlyphSet> font_glyphs(int32_t handle) const;
  // True once after every change of the screen.
  bool take_screen_dirty() { return screen_dirty_.exchange(false); }
  bool audio_working() const { return audio_->working(); }

 protected:
  void screen_changed() override { screen_dirty_.store(true); }

 private:
  std::unique_ptr<AudioOutput> audio_;
  std::shared_ptr<const GlyphSet> builtin_;
  std::atomic<bool> screen_dirty_{true};

  mutable std::mutex mutex_;  // guards the members below
  WindowChanges changes_;
  std::map<int32_t, std::shared_ptr<const GlyphSet>> fonts_;
  int32_t last_font_handle_ = 0;
};

}  // namespace grimewell::platform::desktop
