/*
 * Implements the windowless platform: a virtual audio queue that tracks only sound lengths against
 * the virtual clock, stream buffers that read keys from and write the transcript to raw
 * descriptors, the scripted key source, and HeadlessPlatform itself. Each wait (wait_for_key,
 * read_line, delay) first calls take_snapshot, which builds the screen's text from cached per-slot
 * UTF-8 rows and writes it only when the rows differ from the last ones printed. Sound calls are
 * recorded and logged, then passed on to PlatformBase. File steps fail through injected_file_error
 * once set_file_faults installs it as the Files hook.
 */
#include "platform/headless.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <streambuf>
#include <utility>

#include "platform/cp437.h"

namespace grimewell::platform {

// If the value survives a trip through float unchanged, the float's shortest form is printed. For
// example, 0.7f held as a double (0.699999988...) prints "0.7" instead of its long double form,
// and 554 prints "554" either way.
std::string shortest_decimal(double value) {
  char buf[64] = {};
  const auto f = static_cast<float>(value);
  // Values that came from single precision print in their single form.
  const auto result = static_cast<double>(f) == value ? std::to_chars(buf, buf + sizeof buf, f)
                                                      : std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminator, so the string is built from the range up to result.ptr.
  return std::string(buf, result.ptr);
}

// ---- VirtualAudioOutput -------------------------------------------------------

VirtualAudioOutput::VirtualAudioOutput(std::function<double()> now_s, int sample_rate_hz,
                                       bool working)
    : now_s_(std::move(now_s)), sample_rate_hz_(sample_rate_hz), working_(working) {}

// The samples' values are ignored; only their count moves the queue.
void VirtualAudioOutput::enqueue(std::vector<int16_t> samples) {
  enqueue_length(static_cast<int64_t>(samples.size()));
}

void VirtualAudioOutput::enqueue_length(int64_t length_samples) {
  const double now = now_s_();
  // A drained queue restarts at the present. For example, with now = 10 s and the queue ending at
  // 8 s, 44100 samples at 44100 Hz make the end 11 s, not 9 s.
  if (queue_end_s_ < now) queue_end_s_ = now;
  queue_end_s_ += static_cast<double>(length_samples) / sample_rate_hz_;
  samples_enqueued_ += length_samples;
}

double VirtualAudioOutput::queued_seconds() const {
  const double left = queue_end_s_ - now_s_();
  // Clamped so that a queue the virtual clock has already passed reports 0, never a negative time.
  return left > 0 ? left : 0;
}

// ---- KeyFileBuffer ------------------------------------------------------------

KeyReadError::KeyReadError(int error_number_value)
    : std::runtime_error(std::strerror(error_number_value)), error_number(error_number_value) {}

KeyFileBuffer::int_type KeyFileBuffer::underflow() {
  // Characters still buffered are handed out before any new read().
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    // Takes whatever is available, up to the buffer's size, so a short interactive write is
    // returned without waiting to fill the buffer.
    const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
      return traits_type::to_int_type(*gptr());
    }
    if (count == 0) return traits_type::eof();
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      wait_until_readable();
      continue;
    }
    throw KeyReadError(errno);
  }
}

void KeyFileBuffer::wait_until_readable() {
  pollfd readable{fd_, POLLIN, 0};
  // No timeout: the keys are waited for as long as a blocking read would.
  while (::poll(&readable, 1, -1) < 0) {
    // A poll interrupted by a signal is repeated; any other poll failure ends the keys with that
    // errno.
    if (errno != EINTR) throw KeyReadError(errno);
  }
}

// ---- TranscriptFileBuffer -----------------------------------------------------

TranscriptWriteError::TranscriptWriteError(int error_number_value)
    : std::runtime_error(std::strerror(error_number_value)), error_number(error_number_value) {}

TranscriptFileBuffer::TranscriptFileBuffer(int fd) : fd_(fd) {
  // The put area is the whole buffer; overflow runs only when it is full.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TranscriptFileBuffer::int_type TranscriptFileBuffer::overflow(int_type ch) {
  // Emptying the buffer first resets the put area, so there is always room for `ch` below. A
  // failure throws instead of returning EOF.
  write_buffered();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

// Always reports success, because a failed write throws from write_buffered.
int TranscriptFileBuffer::sync() {
  write_buffered();
  return 0;
}

void TranscriptFileBuffer::write_buffered() {
  // The failure is sticky: once one write fails, every later flush throws the same errno without
  // writing anything.
  if (failed_errno_ != 0) throw TranscriptWriteError(failed_errno_);
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t count = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (count > 0) {
      // A partial write advances past the bytes taken, and the rest is written on the next pass.
      next += count;
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd writable{fd_, POLLOUT, 0};
      // If poll itself fails with anything but EINTR, control falls through with count < 0, so the
      // recorded errno is poll's.
      if (::poll(&writable, 1, -1) >= 0 || errno == EINTR) continue;
    }
    // A write that took nothing is a failure too; it never happens on a
    // descriptor that can still take bytes.
    failed_errno_ = count < 0 ? errno : EIO;
    throw TranscriptWriteError(failed_errno_);
  }
  // Runs only after every byte is out, so the buffer is emptied only then.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// ---- ScriptedKeys -------------------------------------------------------------

ScriptedKeys::ScriptedKeys(std::string script, std::istream* stream, std::function<void()> at_end)
    : script_(std::move(script)), stream_(stream), at_end_(std::move(at_end)) {}

int ScriptedKeys::next_byte() {
  using Traits = std::char_traits<char>;
  // next_ only moves forward, so keys appended by add() after the script ran out are still handed
  // over.
  if (next_ < script_.size()) return Traits::to_int_type(script_[next_++]);
  if (stream_ == nullptr) return Traits::eof();
  std::streambuf& input = *stream_->rdbuf();
  // About to block for more input: whatever the tied output holds goes out
  // first, so a reader of the transcript sees it as the game waits.
  if (input.in_avail() <= 0 && stream_->tie() != nullptr) stream_->tie()->flush();
  // The buffer is called directly rather than through istream functions, so a KeyReadError thrown
  // by its underflow reaches the caller unchanged.
  return input.sbumpc();
}

std::string ScriptedKeys::wait_for_key() {
  // Keys pushed by a test come first.
  std::string key = poll();
  if (!key.empty()) return key;
  const int byte = next_byte();
  if (byte == std::char_traits<char>::eof()) {
    // ended_ is set before at_end_ runs, so script_ended() already reports true inside the
    // callback.
    ended_ = true;
    if (at_end_) at_end_();
    throw ProgramExit{0};
  }
  // Only LF is mapped. Byte 10 becomes "\r", while a literal CR or any other byte is passed
  // through as one character.
  return byte == '\n' ? std::string("\r") : std::string(1, static_cast<char>(byte));
}

// ---- HeadlessPlatform ---------------------------------------------------------

namespace {

// Room for a row's text: the longest UTF-8 form of a character is 3 bytes.
std::size_t row_text_capacity(const ScreenModel& screen) {
  // For example, an 80-column screen needs 240 bytes.
  return 3 * static_cast<std::size_t>(screen.cols());
}

// Writes row `row` in UTF-8, trailing blanks removed, at `out`, which has
// row_text_capacity() bytes; returns its length.
std::size_t write_row_text(const ScreenModel& screen, int row, char* out) {
  // `end` is a 1-based column, so after trimming it also counts the columns kept. With 5 used
  // columns where 4 and 5 are blank, end is 3 and columns 1 to 3 are written.
  int end = screen.row_used_cols(row);
  while (end > 0 && screen.cell(row, end).ch == ' ') --end;
  const Cell* cells = &screen.cell(row, 1);  // a row's cells lie side by side
  char* const start = out;
  for (int col = 0; col < end; ++col) out = write_cp437_as_utf8(out, cells[col].ch);
  return static_cast<std::size_t>(out - start);
}

// Appends row `row` in UTF-8, trailing blanks removed.
void append_row_text(const ScreenModel& screen, int row, std::string& text) {
  const std::size_t start = text.size();
  // The string is grown to the worst case so the converter can write straight into its storage,
  // then cut to the bytes actually written.
  text.resize(start + row_text_capacity(screen));
  text.resize(start + write_row_text(screen, row, text.data() + start));
}

// Rows 1 to the last non-empty row as append_row_text gives them, into
// `rows`, whose strings are reused.
void visible_rows(const ScreenModel& screen, std::vector<std::string>& rows) {
  // Blank rows before the last non-empty one stay as empty strings. If rows 2 and 5 of 25 have
  // text, five strings remain and strings 1, 3 and 4 are empty.
  rows.resize(static_cast<std::size_t>(screen.rows()));
  std::size_t last_non_empty = 0;
  for (int row = 1; row <= screen.rows(); ++row) {
    std::string& text = rows[static_cast<std::size_t>(row - 1)];
    text.clear();
    append_row_text(screen, row, text);
    if (!text.empty()) last_non_empty = static_cast<std::size_t>(row);
  }
  rows.resize(last_non_empty);
}

}  // namespace

// Base classes are built first, so options.folder and options.keys are read before options_ takes
// over `options`. script_ refers back to the ScriptedKeys made here, and audio_ reads the base's
// clock.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : PlatformBase(options.folder,
                   std::make_unique<ScriptedKeys>(std::move(options.keys), options.key_stream,
                                                  [this] { script_ran_out(); }),
                   std::make_unique<VirtualClock>(options.start_seconds_since_midnight)),
      options_(std::move(options)),
      script_(static_cast<ScriptedKeys&>(keys())),
      audio_([this] { return clock().now_s(); }, options_.sample_rate_hz, options_.audio_working) {
  attach_audio(audio_);
}

std::string HeadlessPlatform::row_text(int row) const {
  return screen().read([row](const ScreenModel& s) {
    std::string text;
    // A row outside the screen gives an empty string rather than failing.
    if (row >= 1 && row <= s.rows()) append_row_text(s, row, text);
    return text;
  });
}

std::vector<std::string> HeadlessPlatform::screen_rows_text() const {
  std::vector<std::string> rows;
  screen().read([&rows](const ScreenModel& s) { visible_rows(s, rows); });
  return rows;
}

std::string HeadlessPlatform::screen_text() const {
  std::string text;
  for (const std::string& row : screen_rows_text()) text += row + "\n";
  return text;
}

Cell HeadlessPlatform::cell(int row, int col) const {
  return screen().read([row, col](const ScreenModel& s) {
    // Out-of-range coordinates give a default Cell.
    return row >= 1 && row <= s.rows() && col >= 1 && col <= s.cols() ? s.cell(row, col) : Cell{};
  });
}

int32_t HeadlessPlatform::selected_font() const {
  return screen().read([](const ScreenModel& s) { return s.font(); });
}

void HeadlessPlatform::set_file_faults(const FileFaults& faults) {
  faults_ = faults;
  // Resetting the count makes write_line_fails_at count from this call.
  write_lines_ = 0;
  files().set_test_hooks([this](FileStep step) { return injected_file_error(step); },
                         faults_.temporary_unique_part);
}

void HeadlessPlatform::log(const std::string& line) {
  if (options_.transcript) *options_.transcript << line << '\n';
}

char* HeadlessPlatform::row_text_of_slot(int slot) {
  return &row_text_bytes_[static_cast<std::size_t>(slot) * row_text_capacity_];
}

void HeadlessPlatform::build_snapshot(const ScreenModel& s, std::string_view label,
                                      Snapshot& snapshot) {
  const auto row_count = static_cast<std::size_t>(s.rows());
  // A change of row count or width discards the cache. The fresh RowTexts carry no version, so
  // every row is converted again.
  if (row_texts_.size() != row_count || row_text_capacity_ != row_text_capacity(s)) {
    row_text_capacity_ = row_text_capacity(s);
    row_texts_.assign(row_count, RowText{});
    row_text_bytes_.assign(row_count * row_text_capacity_, '\0');
  }
  // The rows' texts, converted again where their cells changed, and the
  // length of the rows up to the last one with text.
  std::size_t length = 0;
  std::size_t rows_length = 0;
  int last_row_with_text = 0;
  for (int row = 1; row <= s.rows(); ++row) {
    const int slot = s.row_slot(row);
    RowText& text = row_texts_[static_cast<std::size_t>(slot)];
    // Conversion happens only when the slot's version differs from the one cached with its text.
    if (text.version != s.row_version(row)) {
      text.version = s.row_version(row);
      text.length = write_row_text(s, row, row_text_of_slot(slot));
    }
    // Every row counts its newline; rows_length keeps the total only up to the last row with text.
    // With row lengths 3, 0, 2, 0, rows_length is 8 and row 4 is left out, while row 2 prints as
    // an empty line.
    length += text.length + 1;
    if (text.length > 0) {
      rows_length = length;
      last_row_with_text = row;
    }
  }
  snapshot.rows_start = label.size() + 1;
  // The text is sized exactly once and then filled by memcpy, so no appends reallocate it.
  snapshot.text.resize(snapshot.rows_start + rows_length);
  char* out = snapshot.text.data();
  std::memcpy(out, label.data(), label.size());
  out += label.size();
  *out++ = '\n';
  for (int row = 1; row <= last_row_with_text; ++row) {
    const int slot = s.row_slot(row);
    const std::size_t text_length = row_texts_[static_cast<std::size_t>(slot)].length;
    std::memcpy(out, row_text_of_slot(slot), text_length);
    out += text_length;
    *out++ = '\n';
  }
}

void HeadlessPlatform::take_snapshot(std::string_view label) {
  if (!options_.transcript) return;
  const bool compare = screen().read([this, label](const ScreenModel& s) {
    // The same version is the same screen as at the last comparison.
    if (snapshot_version_ == s.version()) return false;
    snapshot_version_ = s.version();
    build_snapshot(s, label, next_snapshot_);
    return true;
  });
  // Only the rows are compared, not the label, so a new label over the same screen prints nothing.
  if (!compare || next_snapshot_.rows() == last_snapshot_.rows()) return;
  // The label and the rows in one write.
  options_.transcript->write(next_snapshot_.text.data(),
                             static_cast<std::streamsize>(next_snapshot_.text.size()));
  // The swap keeps the printed snapshot for the next comparison and reuses the old buffer for the
  // next build.
  std::swap(last_snapshot_, next_snapshot_);
}

// Called by ScriptedKeys through at_end just before it throws ProgramExit.
void HeadlessPlatform::script_ran_out() {
  // What was typed into a line before the script ended is shown too.
  take_snapshot("@@ typed");
  log("@@ eof");
  if (options_.transcript) options_.transcript->flush();
}

// ---- Waiting ------------------------------------------------------------------

std::string HeadlessPlatform::wait_for_key(std::string_view accepted) {
  take_snapshot("@@ key");
  return PlatformBase::wait_for_key(accepted);
}

std::string HeadlessPlatform::read_line() {
  take_snapshot("@@ line");
  std::string line;
  try {
    // Only KeyReadError is caught here; a script running out is reported by script_ran_out.
    line = PlatformBase::read_line();
  } catch (const KeyReadError&) {
    // What was typed before the keys failed is shown too, as at their end.
    take_snapshot("@@ typed");
    throw;
  }
  take_snapshot("@@ typed");
  return line;
}

void HeadlessPlatform::delay(double length_s) {
  // The check avoids formatting the label when no transcript exists.
  if (options_.transcript) take_snapshot("@@ delay " + shortest_decimal(length_s));
  PlatformBase::delay(length_s);
}

void HeadlessPlatform::end_program() {
  show_end_message_and_wait();
  // Set only after show_end_message_and_wait returns, i.e. once the end message's key was read.
  program_ended_ = true;
  log("@@ end");
  if (options_.transcript) options_.transcript->flush();
  throw ProgramExit{0};
}

void HeadlessPlatform::randomize_from_clock() {
  if (options_.seed) {
    // A seed gives the same generator state on every run, regardless of the virtual clock.
    set_rng_state(*options_.seed);
  } else {
    PlatformBase::randomize_from_clock();
  }
}

int32_t HeadlessPlatform::load_font(const std::string&, int, const std::string&) {
  // Successful loads return 1, 2, 3 and so on in call order; 0 reports failure.
  return options_.fonts_load ? ++fonts_loaded_ : 0;
}

// ---- Sound --------------------------------------------------------------------

void HeadlessPlatform::play_tone(double freq_hz, double length_ticks) {
  if (options_.record_sounds) tones_.push_back({freq_hz, length_ticks});
  if (options_.sound_log) {
    log("~ tone " + shortest_decimal(freq_hz) + " " + shortest_decimal(length_ticks));
  }
  PlatformBase::play_tone(freq_hz, length_ticks);
}

void HeadlessPlatform::beep() {
  // A beep is recorded and logged as a 900 Hz tone of 5 ticks.
  if (options_.record_sounds) tones_.push_back({900, 5});
  if (options_.sound_log) log("~ tone 900 5");
  PlatformBase::beep();
}

void HeadlessPlatform::play_music(const std::string& macro) {
  if (options_.record_sounds) macros_.push_back(macro);
  if (options_.sound_log) log("~ play " + macro);
  PlatformBase::play_music(macro);
}

// ---- Files with injected faults -----------------------------------------------

int HeadlessPlatform::injected_file_error(FileStep step) {
  switch (step) {
    case FileStep::kOpenInput:
      return faults_.open_for_input_error;
    case FileStep::kRead:
      return faults_.read_error;
    case FileStep::kOpenOutput:
      return faults_.open_for_output_error;
    case FileStep::kWrite:
      // Every kWrite step is counted, but only the Nth fails. With write_line_fails_at = 3, only
      // the third write_line gets write_line_error. A value of 0 never matches, since the count
      // starts at 1.
      ++write_lines_;
      return write_lines_ == faults_.write_line_fails_at ? faults_.write_line_error : 0;
    case FileStep::kFlush:
      return faults_.close_output_error;
    case FileStep::kReplace:
      return faults_.rename_file_error;
    case FileStep::kFolderFlush:
      return faults_.folder_flush_error;
    case FileStep::kDelete:
      return faults_.delete_file_error;
    case FileStep::kFollowEntry:
      // Walking entries is never failed by these faults.
      return 0;
    case FileStep::kLockTemporary:
      return faults_.lock_temporary_errno;
    case FileStep::kLockFound:
      return faults_.lock_found_errno;
  }
  // Reached only by a FileStep value outside the listed enumerators.
  return 0;
}

}  // namespace grimewell::platform
