#include "platform/headless.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/cp437.h"

namespace grimewell::platform {

std::string shortest_decimal(double value) {
  char buf[64] = {};
  const auto f = static_cast<float>(value);
  // Values that came from single precision print in their single form.
  const auto result = static_cast<double>(f) == value ? std::to_chars(buf, buf + sizeof buf, f)
                                                      : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

// ---- VirtualAudioOutput -------------------------------------------------------

VirtualAudioOutput::VirtualAudioOutput(std::function<double()> now_s, int sample_rate_hz,
                                       bool working)
    : now_s_(std::move(now_s)), sample_rate_hz_(sample_rate_hz), working_(working) {}

void VirtualAudioOutput::enqueue(std::vector<int16_t> samples) {
  const double now = now_s_();
  if (queue_end_s_ < now) queue_end_s_ = now;
  queue_end_s_ += static_cast<double>(samples.size()) / sample_rate_hz_;
  samples_enqueued_ += static_cast<int64_t>(samples.size());
}

double VirtualAudioOutput::queued_seconds() const {
  const double left = queue_end_s_ - now_s_();
  return left > 0 ? left : 0;
}

// ---- HeadlessPlatform ---------------------------------------------------------

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : PlatformBase(options.folder),
      options_(std::move(options)),
      keys_(options_.keys),
      audio_([this] { return virtual_s_; }, options_.sample_rate_hz, options_.audio_working) {
  attach_audio(audio_);
}

std::string HeadlessPlatform::row_text(int row) const {
  std::string text;
  with_screen([&](const ScreenModel& s) { text = s.row_text(row); });
  const std::size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return cp437_to_utf8(text);
}

std::vector<std::string> HeadlessPlatform::screen_rows_text() const {
  std::vector<std::string> rows;
  const int count = screen_rows();
  for (int r = 1; r <= count; ++r) rows.push_back(row_text(r));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::string HeadlessPlatform::screen_text() const {
  std::string text;
  for (const std::string& row : screen_rows_text()) text += row + "\n";
  return text;
}

Cell HeadlessPlatform::cell(int row, int col) const {
  Cell c;
  with_screen([&](const ScreenModel& s) {
    if (row >= 1 && row <= s.rows() && col >= 1 && col <= s.cols()) c = s.cell(row, col);
  });
  return c;
}

int32_t HeadlessPlatform::selected_font() const {
  int32_t font = 0;
  with_screen([&](const ScreenModel& s) { font = s.font(); });
  return font;
}

void HeadlessPlatform::set_file_faults(const FileFaults& faults) {
  faults_ = faults;
  write_lines_ = 0;
}

void HeadlessPlatform::log(const std::string& line) {
  if (options_.transcript) *options_.transcript << line << '\n';
}

void HeadlessPlatform::take_snapshot(const std::string& label) {
  std::vector<std::string> rows = screen_rows_text();
  if (rows == last_snapshot_) return;
  log(label);
  for (const std::string& row : rows) log(row);
  last_snapshot_ = std::move(rows);
}

std::string HeadlessPlatform::next_script_key() {
  if (key_pos_ >= keys_.size()) {
    script_ended_ = true;
    log("@@ eof");
    if (options_.transcript) options_.transcript->flush();
    throw ProgramExit{0};
  }
  const char byte = keys_[key_pos_++];
  return byte == '\n' ? std::string("\r") : std::string(1, byte);
}

// ---- Waiting ------------------------------------------------------------------

void HeadlessPlatform::sleep_s(double seconds) {
  throw_if_closing();
  if (seconds > 0) virtual_s_ += seconds;
}

void HeadlessPlatform::wait_for_key_s(double seconds) { sleep_s(seconds); }

double HeadlessPlatform::time_of_day_s() {
  return std::fmod(options_.start_seconds_since_midnight + virtual_s_, 86400.0);
}

void HeadlessPlatform::pace(int passes_per_second) {
  take_snapshot("@@ key");
  // A polling loop is waiting: hand over the next scripted key, one at a time.
  if (!keys_pending()) push_key(next_script_key());
  PlatformBase::pace(passes_per_second);
}

std::string HeadlessPlatform::next_line_key() {
  std::string key = poll_key();
  if (!key.empty()) return key;
  if (key_pos_ >= keys_.size()) take_snapshot("@@ typed");
  return next_script_key();
}

void HeadlessPlatform::line_read_started() { take_snapshot("@@ line"); }
void HeadlessPlatform::line_read_ended() { take_snapshot("@@ typed"); }
void HeadlessPlatform::delay_started(double length_s) {
  take_snapshot("@@ delay " + shortest_decimal(length_s));
}

void HeadlessPlatform::program_ending() {
  program_ended_ = true;
  log("@@ end");
  if (options_.transcript) options_.transcript->flush();
}

void HeadlessPlatform::randomize_from_clock() {
  if (options_.seed) {
    set_rng_state(*options_.seed);
  } else {
    PlatformBase::randomize_from_clock();
  }
}

int32_t HeadlessPlatform::load_font(const std::string&, int, const std::string&) {
  return options_.fonts_load ? ++fonts_loaded_ : 0;
}

// ---- Sound --------------------------------------------------------------------

void HeadlessPlatform::play_tone(double freq_hz, double length_ticks) {
  tones_.push_back({freq_hz, length_ticks});
  if (options_.sound_log) {
    log("~ tone " + shortest_decimal(freq_hz) + " " + shortest_decimal(length_ticks));
  }
  PlatformBase::play_tone(freq_hz, length_ticks);
}

void HeadlessPlatform::beep() {
  tones_.push_back({900, 5});
  if (options_.sound_log) log("~ tone 900 5");
  PlatformBase::beep();
}

void HeadlessPlatform::play_music(const std::string& macro) {
  macros_.push_back(macro);
  if (options_.sound_log) log("~ play " + macro);
  PlatformBase::play_music(macro);
}

// ---- Files with injected faults -----------------------------------------------

void HeadlessPlatform::maybe_fail(int error_code) {
  if (error_code != 0) throw FileError(error_code);
}

void HeadlessPlatform::open_for_input(const std::string& name) {
  maybe_fail(faults_.open_for_input_error);
  PlatformBase::open_for_input(name);
}

void HeadlessPlatform::open_for_output(const std::string& name) {
  maybe_fail(faults_.open_for_output_error);
  PlatformBase::open_for_output(name);
}

void HeadlessPlatform::write_line(const std::string& line) {
  ++write_lines_;
  if (faults_.write_line_fails_at != 0 && write_lines_ == faults_.write_line_fails_at) {
    maybe_fail(faults_.write_line_error);
  }
  PlatformBase::write_line(line);
}

void HeadlessPlatform::close_output() {
  PlatformBase::close_output();
  maybe_fail(faults_.close_output_error);
}

void HeadlessPlatform::delete_file(const std::string& name) {
  maybe_fail(faults_.delete_file_error);
  PlatformBase::delete_file(name);
}

void HeadlessPlatform::rename_file(const std::string& from, const std::string& to) {
  maybe_fail(faults_.rename_file_error);
  PlatformBase::rename_file(from, to);
}

}  // namespace grimewell::platform
