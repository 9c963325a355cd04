/*
 * Implements the Platform calls on top of shared parts. Screen calls go to a ScreenModel through
 * screen_.change or screen_.read, key calls go to a KeyInput, file calls go to files_ rooted at
 * the program's folder, time goes to a Clock, and sound goes to a SoundSystem that exists only
 * after attach_audio. WindowSettings records title, icon and scaling requests under its mutex and
 * hands the pending ones out through take_changes. request_close closes both the key ring and the
 * clock; once the ring is closed, key polls and waits throw ProgramExit.
 */
#include "platform/platform_base.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/number_format.h"

namespace grimewell::platform {

namespace fs = std::filesystem;

// Null keys or clock are replaced by a KeyInput or a RealClock. pacer_ binds to *clock_, so it
// relies on clock_ being declared, and so initialised, before it.
PlatformBase::PlatformBase(fs::path folder, std::unique_ptr<KeyInput> keys,
                           std::unique_ptr<Clock> clock)
    : folder_(std::move(folder)),
      keys_(keys ? std::move(keys) : std::make_unique<KeyInput>()),
      clock_(clock ? std::move(clock) : std::make_unique<RealClock>()),
      pacer_(*clock_),
      files_(folder_) {}

PlatformBase::~PlatformBase() = default;

// ---- Window ---------------------------------------------------------------

void WindowSettings::set_title(const std::string& title) {
  const std::lock_guard<std::mutex> lock(mutex_);
  title_ = title;
  // changes_ keeps only the latest title until take_changes collects it. title_ keeps it for
  // reads.
  changes_.title = title;
}

void WindowSettings::set_icon() {
  const std::lock_guard<std::mutex> lock(mutex_);
  changes_.icon = true;
}

void WindowSettings::set_smooth(bool smooth) {
  const std::lock_guard<std::mutex> lock(mutex_);
  smooth_ = smooth;
  changes_.smooth = smooth;
}

std::string WindowSettings::title() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return title_;
}

bool WindowSettings::smooth() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return smooth_;
}

// The pending changes are swapped for an empty set, so each request is handed out once.
WindowChanges WindowSettings::take_changes() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(changes_, WindowChanges{});
}

void PlatformBase::set_title(const std::string& title) { window_.set_title(title); }
void PlatformBase::set_icon() { window_.set_icon(); }
void PlatformBase::set_smooth_scaling(bool smooth) { window_.set_smooth(smooth); }

void PlatformBase::select_font(int32_t handle) {
  screen_.change([&](ScreenModel& s) { s.select_font(handle); });
}

// ---- Text screen ------------------------------------------------------------

void PlatformBase::set_screen_size(int cols, int rows) {
  screen_.change([&](ScreenModel& s) { s.set_size(cols, rows); });
}
void PlatformBase::clear_screen() {
  screen_.change([](ScreenModel& s) { s.clear_screen(); });
}
void PlatformBase::set_colors(int fg, int bg) {
  screen_.change([&](ScreenModel& s) { s.set_colors(fg, bg); });
}
void PlatformBase::set_foreground(int fg) {
  screen_.change([&](ScreenModel& s) { s.set_foreground(fg); });
}
void PlatformBase::move_cursor(int row, int col) {
  screen_.change([&](ScreenModel& s) { s.move_cursor(row, col); });
}
int PlatformBase::cursor_row() const {
  return screen_.read([](const ScreenModel& s) { return s.cursor_row(); });
}
int PlatformBase::cursor_col() const {
  return screen_.read([](const ScreenModel& s) { return s.cursor_col(); });
}
void PlatformBase::print(const std::string& text) {
  screen_.change([&](ScreenModel& s) { s.print(text); });
}
void PlatformBase::newline() {
  screen_.change([](ScreenModel& s) { s.newline(); });
}
void PlatformBase::print_number(double value) {
  screen_.change([&](ScreenModel& s) { s.print_number(value); });
}
void PlatformBase::tab(int col) {
  screen_.change([&](ScreenModel& s) { s.tab(col); });
}
void PlatformBase::print_picture(const std::string& picture, double value) {
  screen_.change([&](ScreenModel& s) { s.print_picture(picture, value); });
}
void PlatformBase::set_scroll_band(int first_row, int last_row) {
  screen_.change([&](ScreenModel& s) { s.set_scroll_band(first_row, last_row); });
}
void PlatformBase::clear_scroll_band() {
  screen_.change([](ScreenModel& s) { s.clear_scroll_band(); });
}
int PlatformBase::screen_rows() const {
  return screen_.read([](const ScreenModel& s) { return s.rows(); });
}
int PlatformBase::screen_cols() const {
  return screen_.read([](const ScreenModel& s) { return s.cols(); });
}

// ---- Keyboard ---------------------------------------------------------------

std::string PlatformBase::poll_key() { return keys_->poll(); }

// Polls first, so keys pending before the call count. Single-byte keys are upper-cased before the
// test. A two-byte extended key passes only when accepted is empty. Example: accepted "YN" and key
// "y" gives "Y"; the key (0, 72) would be skipped.
std::string PlatformBase::wait_for_key(std::string_view accepted) {
  std::string key = keys_->poll();
  for (;;) {
    if (key.size() == 1)
      key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (!key.empty() && (accepted.empty() ||
                         (key.size() == 1 && accepted.find(key[0]) != std::string_view::npos))) {
      return key;
    }
    // At most kKeyPollsPerSecond passes a second, and no pass without a key.
    pacer_.pace(kKeyPollsPerSecond);
    key = keys_->wait_for_key();
  }
}

std::string PlatformBase::read_line() { return edit_line(screen_, *keys_, kMaxLineLength); }

// ---- Time, pacing, random numbers -------------------------------------------

double PlatformBase::seconds_since_midnight() {
  // Truncates to a whole tick: 10.05 s is 182.91 ticks, so the result is 182 / 18.2 = 10.0 s.
  const double ticks = std::floor(clock_->time_of_day_s() * kTicksPerSecond);
  return ticks / kTicksPerSecond;
}

void PlatformBase::delay(double length_s) { clock_->sleep_for(length_s); }

void PlatformBase::randomize_from_clock() {
  // The clock's ticks since midnight become the generator's state.
  const auto ticks =
      static_cast<uint32_t>(std::llround(seconds_since_midnight() * kTicksPerSecond));
  set_rng_state(ticks);
}

float PlatformBase::random_unit() {
  // State is kept to 24 bits. The product is taken in 64 bits so it cannot overflow, and dividing
  // by 2^24 gives a value in [0, 1).
  rng_state_ = static_cast<uint32_t>((uint64_t{rng_state_} * 16598013u + 12820163u) & 0xFFFFFFu);
  return static_cast<float>(rng_state_) / 16777216.0f;
}

// ---- Sound ------------------------------------------------------------------

void PlatformBase::attach_audio(AudioOutput& output) {
  // Waits inside the sound system sleep through clock_, so a test clock also controls how sound is
  // paced.
  sound_ =
      std::make_unique<SoundSystem>(output, [this](double seconds) { clock_->sleep_for(seconds); });
}

void PlatformBase::play_tone(double freq_hz, double length_ticks) {
  // The closing check comes before the sound_ test, so it runs even when no audio is attached.
  throw_if_closing();
  if (sound_) sound_->play_tone(freq_hz, length_ticks);
}

void PlatformBase::beep() {
  throw_if_closing();
  if (sound_) sound_->beep();
}

void PlatformBase::play_music(const std::string& macro) {
  throw_if_closing();
  if (sound_) sound_->play_music(macro);
}

// ---- Files ------------------------------------------------------------------

void PlatformBase::open_for_input(const std::string& name) { files_.open_for_input(name); }
std::string PlatformBase::read_text_field() { return files_.read_text_field(); }
double PlatformBase::read_number_field() { return files_.read_number_field(); }
int16_t PlatformBase::read_int16_field() { return files_.read_int16_field(); }
void PlatformBase::close_input() { files_.close_input(); }
void PlatformBase::open_for_output(const std::string& name) { files_.open_for_output(name); }
void PlatformBase::write_line(const std::string& line) { files_.write_line(line); }
void PlatformBase::close_output() { files_.close_output(); }
void PlatformBase::discard_output() { files_.discard_output(); }
void PlatformBase::delete_file(const std::string& name) { files_.delete_file(name); }

// ---- Operating system and program end ---------------------------------------

std::string PlatformBase::os_tags() const {
  std::string tags;
#if defined(_WIN32)
  tags = "[WINDOWS]";
#elif defined(__APPLE__)
  // Apple builds get both tags.
  tags = "[LINUX][MACOSX]";
#else
  tags = "[LINUX]";
#endif
  // The width tag is taken from the pointer size of the build.
  tags += sizeof(void*) == 8 ? "[64BIT]" : "[32BIT]";
  return tags;
}

std::string PlatformBase::environment_variable(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  // An unset variable and an empty one both give "".
  return value ? value : "";
}

void PlatformBase::show_end_message_and_wait() {
  // Starts the message on a fresh line unless the cursor is already at column 1.
  if (cursor_col() > 1) newline();
  print(kEndMessage);
  // Drains keys typed earlier, so that only a key pressed after the message ends the program.
  while (!poll_key().empty()) {
  }
  // An empty accepted list takes any key, extended keys included.
  wait_for_key("");
}

void PlatformBase::end_program() {
  show_end_message_and_wait();
  throw ProgramExit{0};
}

void PlatformBase::request_close() {
  // Closing the ring wakes a blocked KeyInput::wait_for_key, which then throws ProgramExit on the
  // game thread.
  keys_->close();
  clock_->close();
}

}  // namespace grimewell::platform
