#include "platform/desktop/desktop_platform.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace grimewell::platform::desktop {

DesktopPlatform::DesktopPlatform(std::filesystem::path folder, std::unique_ptr<AudioOutput> audio)
    : PlatformBase(std::move(folder)),
      audio_(audio ? std::move(audio) : std::make_unique<PortAudioOutput>()),
      builtin_(std::make_shared<const GlyphSet>(builtin_glyphs())) {
  attach_audio(*audio_);
  screen().set_change_listener([this] { screen_changed(); });
}

bool DesktopPlatform::take_screen_dirty() {
  const uint64_t version = screen().read([](const ScreenModel& s) { return s.version(); });
  return drawn_version_.exchange(version) != version;
}

int32_t DesktopPlatform::load_font(const std::string& path, int height_px,
                                   const std::string& options) {
  const char* hide = std::getenv(kHideFontEnv);
  if (hide != nullptr && std::string(hide) == "1") return 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  // FreeType reads the face from this copy; it is dropped once every glyph
  // is rendered.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  std::optional<GlyphSet> glyphs = truetype_glyphs(bytes, height_px, options);
  if (!glyphs) return 0;
  const std::lock_guard<std::mutex> lock(mutex_);
  const int32_t handle = ++last_font_handle_;
  fonts_[handle] = std::make_shared<const GlyphSet>(std::move(*glyphs));
  return handle;
}

std::shared_ptr<const GlyphSet> DesktopPlatform::font_glyphs(int32_t handle) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = fonts_.find(handle);
  return it != fonts_.end() ? it->second : builtin_;
}

}  // namespace grimewell::platform::desktop
