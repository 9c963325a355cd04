// The platform of the desktop program: PlatformBase on real time and the
// window's key ring, plus the fonts the window draws with and the sound
// output on PortAudio.
//
// Threads: the game thread calls the Platform interface; the window (main
// thread) collects changes with take_window_changes(), font_glyphs() and
// take_screen_dirty(). Nothing here touches GLUT or OpenGL.
#pragma once

#include <atomic>
#include <cstdint>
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

class DesktopPlatform : public PlatformBase {
 public:
  // Plays through `audio`, or through PortAudio's default device when none
  // is given.
  explicit DesktopPlatform(std::filesystem::path folder,
                           std::unique_ptr<AudioOutput> audio = nullptr);

  // Reads the whole file into memory and renders its glyphs with FreeType.
  int32_t load_font(const std::string& path, int height_px, const std::string& options) override;

  // ---- For the window (any thread) ----------------------------------------
  // The glyphs of a font handle; handle 0, and any unknown one, is the
  // built-in font.
  std::shared_ptr<const GlyphSet> font_glyphs(int32_t handle) const;
  // True when the screen changed since the last call (the first call is
  // always true).
  bool take_screen_dirty();
  bool audio_working() const { return audio_->working(); }

 protected:
  // Called on the game thread after every change of the screen, outside the
  // screen's lock: the place to wake the window.
  virtual void screen_changed() {}

 private:
  std::unique_ptr<AudioOutput> audio_;
  std::shared_ptr<const GlyphSet> builtin_;
  std::atomic<uint64_t> drawn_version_{0};  // the screen version take_screen_dirty() last saw

  mutable std::mutex mutex_;  // guards the members below
  std::map<int32_t, std::shared_ptr<const GlyphSet>> fonts_;
  int32_t last_font_handle_ = 0;
};

}  // namespace grimewell::platform::desktop
