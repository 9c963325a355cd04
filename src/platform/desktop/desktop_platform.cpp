/*
 * Implements DesktopPlatform, the bridge between the game thread and the window. Key waits and
 * sleeps are wrapped so that each one first publishes the current screen. publish_frame copies the
 * screen only when its version has moved, then swaps the copy in under mutex_ with a rising
 * serial, wakes wait_for_first_frame and calls the listener. Fonts are read whole from disk,
 * handed to FreeType and stored under new handles, with the built-in font as the fallback for any
 * unknown handle.
 */
#include "platform/desktop/desktop_platform.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

namespace grimewell::platform::desktop {

std::optional<std::vector<uint8_t>> read_whole_file(const std::filesystem::path& path,
                                                    std::size_t max_bytes) {
  std::error_code error;
  // With an error_code, a missing path or a failed query gives false here instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size limit is checked before anything is allocated, so an oversized file costs no memory.
  if (error || size > max_bytes) return std::nullopt;
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // The deleter closes the file on every return below; a null pointer from fopen is never passed
  // to it.
  const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that shrinks or fails while being read is refused as a whole.
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::ferror(file.get()) != 0) {
    return std::nullopt;
  }
  return bytes;
}

void set_library_environment() {
  // PortAudio's device scan opens a JACK client, which would otherwise try
  // to start a JACK server.
  setenv("JACK_NO_START_SERVER", "1", /*overwrite=*/0);
}

namespace {

// The window's key ring and real time, each of which first publishes the
// screen as it stands: every wait of the game thread goes through one of
// them, so the window is shown each finished screen before the game sleeps.
class KeysThatPublish : public KeyInput {
 public:
  explicit KeysThatPublish(std::function<void()> publish) : publish_(std::move(publish)) {}
  std::string wait_for_key() override {
    publish_();
    return KeyInput::wait_for_key();
  }

 private:
  std::function<void()> publish_;
};

class ClockThatPublishes : public RealClock {
 public:
  explicit ClockThatPublishes(std::function<void()> publish) : publish_(std::move(publish)) {}
  void sleep_for(double length_s) override {
    publish_();
    RealClock::sleep_for(length_s);
  }

 private:
  std::function<void()> publish_;
};

}  // namespace

// The lambdas capture this before the object is complete; they only run when wait_for_key or
// sleep_for is called.
DesktopPlatform::DesktopPlatform(std::filesystem::path folder, std::unique_ptr<AudioOutput> audio)
    : PlatformBase(std::move(folder),
                   std::make_unique<KeysThatPublish>([this] { publish_frame(); }),
                   std::make_unique<ClockThatPublishes>([this] { publish_frame(); })),
      audio_(audio ? std::move(audio) : std::make_unique<PortAudioOutput>()),
      builtin_(builtin_font()) {
  // This must come after audio_ is set, since it takes the output by reference.
  attach_audio(*audio_);
}

void DesktopPlatform::set_title(const std::string& title) {
  PlatformBase::set_title(title);
  notify_listener();
}

void DesktopPlatform::set_icon() {
  PlatformBase::set_icon();
  notify_listener();
}

void DesktopPlatform::set_smooth_scaling(bool smooth) {
  PlatformBase::set_smooth_scaling(smooth);
  notify_listener();
}

int32_t DesktopPlatform::load_font(const std::string& path, int height_px,
                                   const std::string& options) {
  const char* hide = std::getenv(kHideFontEnv);
  // Only the exact value "1" hides fonts; any other value is ignored.
  if (hide != nullptr && std::string(hide) == "1") return 0;
  std::optional<std::vector<uint8_t>> bytes = read_whole_file(path, kMaxFontFileBytes);
  if (!bytes) {
    std::fprintf(stderr, "grimewell: cannot read the font %s; the built-in font is used\n",
                 path.c_str());
    return 0;
  }
  std::shared_ptr<const ScalableFont> loaded = truetype_font(std::move(*bytes), height_px, options);
  if (!loaded) {
    std::fprintf(stderr, "grimewell: %s is no font FreeType can use; the built-in font is used\n",
                 path.c_str());
    return 0;
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  // Handles start at 1, so 0 always means the built-in font, and loading the same path twice gives
  // two handles.
  const int32_t handle = ++last_font_handle_;
  fonts_[handle] = std::move(loaded);
  return handle;
}

std::shared_ptr<const ScalableFont> DesktopPlatform::font(int32_t handle) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = fonts_.find(handle);
  return it != fonts_.end() ? it->second : builtin_;
}

void DesktopPlatform::publish_frame() {
  auto frame = std::make_shared<PublishedFrame>();
  bool changed = false;
  with_screen([&](const ScreenModel& screen) {
    // published_version_ is not guarded by mutex_; only the caller of publish_frame touches it.
    if (published_version_ == screen.version()) return;
    published_version_ = screen.version();
    copy_frame(screen, frame->text);
    frame->font_handle = screen.font();
    changed = true;
  });
  // An unchanged screen makes no frame, no serial step and no listener call.
  if (!changed) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // For example, the first frame gets serial 1 and the next gets 2.
    frame->serial = frame_ ? frame_->serial + 1 : 1;
    frame_ = std::move(frame);
  }
  // Both calls run after the lock is released: notify_listener takes mutex_ itself, and std::mutex
  // is not recursive.
  frame_cv_.notify_all();
  notify_listener();
}

std::shared_ptr<const PublishedFrame> DesktopPlatform::latest_frame() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return frame_;
}

bool DesktopPlatform::wait_for_first_frame(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate returns at once if a frame was already published, and it absorbs spurious
  // wakeups.
  return frame_cv_.wait_for(lock, timeout, [this] { return frame_ != nullptr; });
}

void DesktopPlatform::set_frame_listener(std::function<void()> listener) {
  const std::lock_guard<std::mutex> lock(mutex_);
  listener_ = std::move(listener);
}

void DesktopPlatform::notify_listener() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The listener runs with mutex_ held, so calling font(), latest_frame() or anything else that
  // locks mutex_ from inside it would deadlock.
  if (listener_) listener_();
}

}  // namespace grimewell::platform::desktop
