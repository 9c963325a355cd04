#include "platform/platform_base.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <system_error>
#include <thread>

#include "platform/number_format.h"

namespace grimewell::platform {

namespace fs = std::filesystem;

PlatformBase::PlatformBase(fs::path folder) : folder_(std::move(folder)) {}

PlatformBase::~PlatformBase() = default;

// ---- Window ---------------------------------------------------------------

void PlatformBase::set_title(const std::string& title) { title_ = title; }
void PlatformBase::set_icon() {}
void PlatformBase::set_smooth_scaling(bool smooth) { smooth_ = smooth; }

void PlatformBase::select_font(int32_t handle) {
  change_screen([&](ScreenModel& s) { s.select_font(handle); });
}

// ---- Text screen ------------------------------------------------------------

void PlatformBase::set_screen_size(int cols, int rows) {
  change_screen([&](ScreenModel& s) { s.set_size(cols, rows); });
}
void PlatformBase::clear_screen() {
  change_screen([](ScreenModel& s) { s.clear_screen(); });
}
void PlatformBase::set_colors(int fg, int bg) {
  change_screen([&](ScreenModel& s) { s.set_colors(fg, bg); });
}
void PlatformBase::set_foreground(int fg) {
  change_screen([&](ScreenModel& s) { s.set_foreground(fg); });
}
void PlatformBase::move_cursor(int row, int col) {
  change_screen([&](ScreenModel& s) { s.move_cursor(row, col); });
}
int PlatformBase::cursor_row() const {
  return read_screen([](const ScreenModel& s) { return s.cursor_row(); });
}
int PlatformBase::cursor_col() const {
  return read_screen([](const ScreenModel& s) { return s.cursor_col(); });
}
void PlatformBase::print(const std::string& text) {
  change_screen([&](ScreenModel& s) { s.print(text); });
}
void PlatformBase::newline() {
  change_screen([](ScreenModel& s) { s.newline(); });
}
void PlatformBase::print_number(double value) {
  change_screen([&](ScreenModel& s) { s.print_number(value); });
}
void PlatformBase::tab(int col) {
  change_screen([&](ScreenModel& s) { s.tab(col); });
}
void PlatformBase::print_picture(const std::string& picture, double value) {
  change_screen([&](ScreenModel& s) { s.print_picture(picture, value); });
}
void PlatformBase::set_scroll_band(int first_row, int last_row) {
  change_screen([&](ScreenModel& s) { s.set_scroll_band(first_row, last_row); });
}
void PlatformBase::clear_scroll_band() {
  change_screen([](ScreenModel& s) { s.clear_scroll_band(); });
}
int PlatformBase::screen_rows() const {
  return read_screen([](const ScreenModel& s) { return s.rows(); });
}
int PlatformBase::screen_cols() const {
  return read_screen([](const ScreenModel& s) { return s.cols(); });
}

void PlatformBase::with_screen(const std::function<void(const ScreenModel&)>& reader) const {
  const std::lock_guard<std::mutex> lock(screen_mutex_);
  reader(screen_);
}

ScreenModel PlatformBase::snapshot() const {
  return read_screen([](const ScreenModel& s) { return s; });
}

// ---- Keyboard ---------------------------------------------------------------

bool PlatformBase::push_key(const std::string& key) {
  if (key.empty()) return true;
  {
    const std::lock_guard<std::mutex> lock(key_mutex_);
    const int next = (key_tail_ + 1) % kKeyRingSlots;
    if (next == key_head_) return false;  // full: the key is lost
    key_ring_[static_cast<std::size_t>(key_tail_)] = key;
    key_tail_ = next;
  }
  key_cv_.notify_all();
  return true;
}

std::string PlatformBase::poll_key() {
  throw_if_closing();
  const std::lock_guard<std::mutex> lock(key_mutex_);
  if (key_head_ == key_tail_) return {};
  std::string key = std::move(key_ring_[static_cast<std::size_t>(key_head_)]);
  key_head_ = (key_head_ + 1) % kKeyRingSlots;
  return key;
}

std::string PlatformBase::wait_for_key(std::string_view accepted) {
  for (;;) {
    std::string key = poll_key();
    if (key.size() == 1)
      key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (!key.empty() && (accepted.empty() ||
                         (key.size() == 1 && accepted.find(key[0]) != std::string_view::npos))) {
      return key;
    }
    pace(kKeyPollsPerSecond);
  }
}

bool PlatformBase::keys_pending() {
  const std::lock_guard<std::mutex> lock(key_mutex_);
  return key_head_ != key_tail_;
}

std::string PlatformBase::next_line_key() {
  for (;;) {
    std::string key = poll_key();
    if (!key.empty()) return key;
    wait_for_key_s(0.05);
  }
}

std::string PlatformBase::read_line() {
  line_read_started();
  // The text cursor shows where the next key lands, only while keys are awaited.
  const auto show_cursor = [this](bool visible) {
    change_screen([visible](ScreenModel& s) { s.set_cursor_visible(visible); });
  };
  show_cursor(true);
  std::string line;
  try {
    for (;;) {
      const std::string key = next_line_key();
      if (key.size() != 1) continue;  // extended keys do nothing here
      const auto byte = static_cast<unsigned char>(key[0]);
      if (byte == 13) {
        // Hidden before the line break, so it never flashes on the next row.
        show_cursor(false);
        newline();
        line_read_ended();
        return line;
      }
      if (byte == 8) {
        if (!line.empty()) {
          line.pop_back();
          change_screen([](ScreenModel& s) { s.backspace(); });
        }
      } else if (byte >= 32 && line.size() < kMaxLineLength) {
        line += key;
        print(key);
      }
    }
  } catch (...) {
    // A close (ProgramExit) or the end of a key script ends the read too.
    show_cursor(false);
    throw;
  }
}

// ---- Time, pacing, random numbers -------------------------------------------

double PlatformBase::now_s() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void PlatformBase::sleep_s(double seconds) {
  throw_if_closing();
  if (seconds <= 0) return;
  std::unique_lock<std::mutex> lock(key_mutex_);
  key_cv_.wait_for(lock, std::chrono::duration<double>(seconds),
                   [this] { return closing_.load(); });
  lock.unlock();
  throw_if_closing();
}

void PlatformBase::wait_for_key_s(double seconds) {
  throw_if_closing();
  std::unique_lock<std::mutex> lock(key_mutex_);
  key_cv_.wait_for(lock, std::chrono::duration<double>(seconds),
                   [this] { return closing_.load() || key_head_ != key_tail_; });
  lock.unlock();
  throw_if_closing();
}

double wall_clock_seconds_since_midnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double PlatformBase::time_of_day_s() { return wall_clock_seconds_since_midnight(); }

double PlatformBase::seconds_since_midnight() {
  const double ticks = std::floor(time_of_day_s() * kTicksPerSecond);
  return ticks / kTicksPerSecond;
}

void PlatformBase::delay(double length_s) {
  delay_started(length_s);
  sleep_s(length_s);
}

void PlatformBase::pace(int passes_per_second) {
  const double period_s = 1.0 / (passes_per_second > 0 ? passes_per_second : 1);
  const double now = now_s();
  const double target = last_pace_s_ ? *last_pace_s_ + period_s : now + period_s;
  if (target > now) sleep_s(target - now);
  last_pace_s_ = target > now ? target : now;
}

void PlatformBase::randomize_from_clock() {
  // The clock's ticks since midnight become the generator's state.
  const auto ticks =
      static_cast<uint32_t>(std::llround(seconds_since_midnight() * kTicksPerSecond));
  set_rng_state(ticks);
}

float PlatformBase::random_unit() {
  rng_state_ = static_cast<uint32_t>((uint64_t{rng_state_} * 16598013u + 12820163u) & 0xFFFFFFu);
  return static_cast<float>(rng_state_) / 16777216.0f;
}

// ---- Sound ------------------------------------------------------------------

void PlatformBase::attach_audio(AudioOutput& output) {
  sound_ = std::make_unique<SoundSystem>(output, [this](double seconds) { sleep_s(seconds); });
}

void PlatformBase::play_tone(double freq_hz, double length_ticks) {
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

fs::path PlatformBase::resolve(const std::string& name) const {
  // Names stay inside the program's folder.
  const fs::path relative(name);
  if (name.empty() || relative.has_root_path() || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name == "." || name == "..") {
    throw FileError(file_errors::kBadFileName);
  }
  return folder_ / relative;
}

void PlatformBase::open_for_input(const std::string& name) {
  const fs::path path = resolve(name);
  std::error_code ec;
  if (!fs::exists(path, ec)) throw FileError(file_errors::kFileNotFound);
  if (fs::is_directory(path, ec)) throw FileError(file_errors::kPathAccess);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(file_errors::kPathAccess);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(file_errors::kPathAccess);
  input_.emplace(std::move(bytes));
}

std::string PlatformBase::read_text_field() {
  if (!input_) throw FileError(file_errors::kBadFileNumber);
  return input_->next_text();
}

double PlatformBase::read_number_field() {
  if (!input_) throw FileError(file_errors::kBadFileNumber);
  return input_->next_number();
}

int16_t PlatformBase::read_int16_field() {
  if (!input_) throw FileError(file_errors::kBadFileNumber);
  return input_->next_int16();
}

void PlatformBase::close_input() { input_.reset(); }

void PlatformBase::open_for_output(const std::string& name) {
  const fs::path path = resolve(name);
  if (output_open_) close_output();
  output_.clear();
  output_.open(path, std::ios::binary | std::ios::trunc);
  if (!output_) throw FileError(file_errors::kPathAccess);
  output_open_ = true;
}

void PlatformBase::write_line(const std::string& line) {
  if (!output_open_) throw FileError(file_errors::kBadFileNumber);
  output_ << line << "\r\n";
  if (!output_) throw FileError(file_errors::kDiskFull);
}

void PlatformBase::close_output() {
  if (!output_open_) return;
  output_open_ = false;
  output_.close();
  if (!output_) {
    output_.clear();
    throw FileError(file_errors::kDiskFull);
  }
}

void PlatformBase::delete_file(const std::string& name) {
  const fs::path path = resolve(name);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) throw FileError(file_errors::kFileNotFound);
  if (fs::is_directory(path, ec) || !fs::remove(path, ec) || ec) {
    throw FileError(file_errors::kPathAccess);
  }
}

void PlatformBase::rename_file(const std::string& from, const std::string& to) {
  const fs::path from_path = resolve(from);
  const fs::path to_path = resolve(to);
  std::error_code ec;
  if (!fs::exists(from_path, ec)) throw FileError(file_errors::kFileNotFound);
  fs::rename(from_path, to_path, ec);
  if (ec) throw FileError(file_errors::kPathAccess);
}

// ---- Operating system and program end ---------------------------------------

std::string PlatformBase::os_tags() const {
  std::string tags;
#if defined(_WIN32)
  tags = "[WINDOWS]";
#elif defined(__APPLE__)
  tags = "[LINUX][MACOSX]";
#else
  tags = "[LINUX]";
#endif
  tags += sizeof(void*) == 8 ? "[64BIT]" : "[32BIT]";
  return tags;
}

std::string PlatformBase::environment_variable(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

void PlatformBase::end_program() {
  if (cursor_col() > 1) newline();
  print(kEndMessage);
  while (!poll_key().empty()) {
  }
  wait_for_key("");
  program_ending();
  throw ProgramExit{0};
}

void PlatformBase::throw_if_closing() const {
  if (closing_.load()) throw ProgramExit{0};
}

void PlatformBase::request_close() {
  {
    // Set under the waiters' lock: a waiter that has just found the flag
    // clear is then already asleep on the condition and gets the notify,
    // instead of sleeping out its whole timeout.
    const std::lock_guard<std::mutex> lock(key_mutex_);
    closing_.store(true);
  }
  key_cv_.notify_all();
}

}  // namespace grimewell::platform
