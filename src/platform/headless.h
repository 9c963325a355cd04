// The platform without a window: virtual time, a virtual audio output and
// keys from a script. The tests and grimewell-replay run the game on it.
//
// Time: delays, pacing and sound waits move a virtual clock forward at once;
// nothing sleeps.
//
// Keys: the script's bytes are keys, one each; LF is Enter (13). The script
// is a string, then (when given) a stream read only as the game asks for
// keys, so an endless input runs in bounded memory; before the stream is made
// to wait for more input, its tie() is flushed, so a transcript there shows
// what the game waits on (grimewell-replay reads standard input through a
// KeyFileBuffer, which tells a failed read from the end). A key is handed
// over only when the game waits for one (a pass of wait_for_key, a key of a
// line read), one at a time, and never waits in the ring of pending keys, so
// discarding pending keys never loses a scripted one.
//
// Transcript (optional): each time the game starts to wait (a line, a key, a
// fixed delay) and each time a line read ends, if the screen differs from
// the last snapshot printed: "@@ line", "@@ key", "@@ delay S" or "@@ typed",
// then rows 1 to the last non-empty row, trailing blanks removed, in UTF-8.
// With sound_log, "~ tone F D" and "~ play S" as sounds are queued. The end
// message's key gives "@@ end"; running out of keys while the game waits
// gives the pending snapshot and "@@ eof", then ProgramExit; a failed read
// (KeyReadError) gives the pending snapshot of a line read. Without a
// transcript no snapshot is ever built.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_base.h"
#include "platform/sound_system.h"

namespace grimewell::platform {

// Reading the keys failed for a reason other than their end: a directory, a
// disk or terminal error. It passes through the game like ProgramExit, and
// grimewell-replay reports it and ends with status 2.
struct KeyReadError : std::runtime_error {
  explicit KeyReadError(int error_number);
  int error_number = 0;  // the errno of the failed read()
};

// Keys read from a file descriptor (grimewell-replay's standard input), as the
// buffer of a HeadlessOptions::key_stream. A read of 0 bytes is the end of the
// keys. A read interrupted by a signal (EINTR) is tried again. A non-blocking
// descriptor with nothing to read yet (EAGAIN) is waited on with poll() until
// it is readable: for a pipe or terminal that only means the writer has not
// written yet, exactly what a blocking read waits for, and poll() waits without
// changing the descriptor's flags, which the writer or the shell may share.
// Any other failure throws KeyReadError. Reads take what is there, up to the
// buffer's size, so an interactive writer is answered at once.
class KeyFileBuffer : public std::streambuf {
 public:
  explicit KeyFileBuffer(int fd) : fd_(fd) {}
  KeyFileBuffer(const KeyFileBuffer&) = delete;
  KeyFileBuffer& operator=(const KeyFileBuffer&) = delete;

 protected:
  int_type underflow() override;

 private:
  // Blocks until fd_ can be read (or has hung up or failed: the next read()
  // tells which).
  void wait_until_readable();

  int fd_ = -1;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
};

// Writing the transcript failed: the reader gone (EPIPE), the descriptor
// closed (EBADF), the disk full (ENOSPC) or any other write error. It passes
// through the game like ProgramExit, so nothing more is done once it is
// thrown, and grimewell-replay reports it and ends with status 2.
struct TranscriptWriteError : std::runtime_error {
  explicit TranscriptWriteError(int error_number);
  int error_number = 0;  // the errno of the failed write()
};

// The transcript written to a file descriptor (grimewell-replay's standard
// output), as the buffer of a HeadlessOptions::transcript whose exceptions()
// include badbit, so that the error reaches the caller through the stream.
// A write interrupted by a signal (EINTR) is tried again, and a descriptor
// that cannot take more yet (EAGAIN) is waited on with poll(); any other
// failure throws TranscriptWriteError at that write, and after it the buffer
// writes nothing more.
class TranscriptFileBuffer : public std::streambuf {
 public:
  explicit TranscriptFileBuffer(int fd);
  TranscriptFileBuffer(const TranscriptFileBuffer&) = delete;
  TranscriptFileBuffer& operator=(const TranscriptFileBuffer&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  // Writes out what the buffer holds.
  void write_buffered();

  int fd_ = -1;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  int failed_errno_ = 0;  // the first failure's errno, 0 while writes work
};

struct HeadlessOptions {
  std::string keys;                    // the key script
  std::istream* key_stream = nullptr;  // more keys after `keys`, read as the game asks
  std::optional<uint32_t> seed;        // generator state at the clock seeding (0..2^24-1)
  std::filesystem::path folder = ".";  // the program's folder
  std::ostream* transcript = nullptr;  // snapshots go here when set
  bool sound_log = false;              // "~ tone" / "~ play" lines in the transcript
  bool audio_working = true;           // false: no working output, sounds are dropped
  int sample_rate_hz = 44100;
  double start_seconds_since_midnight = 0;  // the virtual clock's time of day at start
  bool fonts_load = true;                   // false: every font load fails
  bool record_sounds = true;                // tones() and macros() keep every call
};

// File failures to inject, for tests of the save and restore paths. Each
// fails its step of the real file operations as the operating system would
// there, so what follows (the temporary removed, the old file kept) is the
// real code's doing. An error number of 0 means no failure.
struct FileFaults {
  int write_line_fails_at = 0;  // the Nth write_line after set_file_faults fails
  int write_line_error = file_errors::kDiskFull;
  int open_for_output_error = 0;  // creating the temporary
  int open_for_input_error = 0;
  int close_output_error = 0;  // flushing the temporary to the disk (a late write error)
  int delete_file_error = 0;
  int rename_file_error = 0;   // renaming the temporary over the file
  int folder_flush_error = 0;  // flushing the folder after the rename
  int read_error = 0;          // reading an opened file's bytes
  // Locks fail with an errno value, as flock() would: ENOLCK where the file
  // system has no locks, EWOULDBLOCK where someone else holds the lock.
  int lock_temporary_errno = 0;            // locking each new temporary
  int lock_found_errno = 0;                // the clean-up's lock of each temporary it finds
  std::string temporary_unique_part = {};  // fixes the temporaries' names ("" = random)
};

struct ToneCall {
  double freq_hz = 0;
  double length_ticks = 0;
  bool operator==(const ToneCall&) const = default;
};

// Plays the queue at its sample rate on a virtual clock. Nobody hears it, so
// it takes only the lengths of the sounds.
class VirtualAudioOutput : public AudioOutput {
 public:
  VirtualAudioOutput(std::function<double()> now_s, int sample_rate_hz, bool working);
  bool working() const override { return working_; }
  int sample_rate_hz() const override { return sample_rate_hz_; }
  void enqueue(std::vector<int16_t> samples) override;
  bool wants_samples() const override { return false; }
  void enqueue_length(int64_t length_samples) override;
  double queued_seconds() const override;
  int64_t samples_enqueued() const { return samples_enqueued_; }

 private:
  std::function<double()> now_s_;
  int sample_rate_hz_ = 44100;
  bool working_ = true;
  double queue_end_s_ = 0;
  int64_t samples_enqueued_ = 0;
};

// The headless platform's keys: a string script, then a stream, one key a
// byte, handed over one at a time when the game waits for a key. At the
// script's end `at_end` runs and the wait throws ProgramExit. Game thread
// only, apart from what KeyInput allows.
class ScriptedKeys : public KeyInput {
 public:
  ScriptedKeys(std::string script, std::istream* stream, std::function<void()> at_end);
  std::string wait_for_key() override;
  void add(const std::string& keys) { script_ += keys; }
  // Keys of the string script not yet handed over.
  std::size_t left() const { return script_.size() - next_; }
  bool ended() const { return ended_; }

 private:
  // The next byte, or EOF at the script's end.
  int next_byte();

  std::string script_;
  std::size_t next_ = 0;
  std::istream* stream_ = nullptr;
  std::function<void()> at_end_;
  bool ended_ = false;
};

class HeadlessPlatform : public PlatformBase {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});

  // ---- For tests ----------------------------------------------------------
  // Row `row` in UTF-8 with trailing blanks removed.
  std::string row_text(int row) const;
  // Rows 1 to the last non-empty row, as row_text gives them.
  std::vector<std::string> screen_rows_text() const;
  // The same, joined by line breaks.
  std::string screen_text() const;
  Cell cell(int row, int col) const;
  int32_t selected_font() const;
  double virtual_seconds() { return clock().now_s(); }
  const std::vector<ToneCall>& tones() const { return tones_; }
  const std::vector<std::string>& macros() const { return macros_; }
  const VirtualAudioOutput& audio() const { return audio_; }
  // True once the game waited for a key after the script ran out.
  bool script_ended() const { return script_.ended(); }
  // True once the end message's key was read.
  bool program_ended() const { return program_ended_; }
  std::size_t keys_left() const { return script_.left(); }
  void add_keys(const std::string& keys) { script_.add(keys); }
  // Sets the faults and restarts the write_line count.
  void set_file_faults(const FileFaults& faults);

  // ---- Platform -----------------------------------------------------------
  int32_t load_font(const std::string& path, int height_px, const std::string& options) override;
  std::string wait_for_key(std::string_view accepted) override;
  std::string read_line() override;
  void delay(double length_s) override;
  [[noreturn]] void end_program() override;
  void randomize_from_clock() override;
  void play_tone(double freq_hz, double length_ticks) override;
  void beep() override;
  void play_music(const std::string& macro) override;

 private:
  // Prints `label` and the screen's rows when they differ from the last
  // snapshot printed; does nothing without a transcript. Kept out of line so
  // that a profile shows what snapshots cost (bench/replay_bench.sh).
  [[gnu::noinline]] void take_snapshot(std::string_view label);
  // A snapshot as printed: the label's line, then the screen's rows 1 to the
  // last non-empty one, each ending in a line break.
  struct Snapshot {
    std::string text;
    std::size_t rows_start = 0;  // where the rows begin in `text`
    std::string_view rows() const { return std::string_view(text).substr(rows_start); }
  };
  // Builds the snapshot of `s` under `label` into `snapshot`, whose text is
  // reused. Only rows whose cells changed since the last call (by their
  // slots' versions) are converted again.
  void build_snapshot(const ScreenModel& s, std::string_view label, Snapshot& snapshot);
  // Where the text of screen slot `slot` is kept in row_text_bytes_.
  char* row_text_of_slot(int slot);
  // The key script ran out while the game waited.
  void script_ran_out();
  void log(const std::string& line);
  // The error that faults_ sets for a step of the files, or 0.
  int injected_file_error(FileStep step);

  HeadlessOptions options_;
  ScriptedKeys& script_;  // the key input this platform gave its base
  VirtualAudioOutput audio_;
  std::optional<uint64_t> snapshot_version_;  // screen version of the last comparison
  // Each screen slot's row text (ScreenModel::row_slot) in UTF-8, as last
  // converted: the slot's version then and the text's length. The texts lie
  // in row_text_bytes_, row_text_capacity_ bytes a slot (room for the
  // longest form of a row), so converting a row allocates nothing.
  struct RowText {
    std::optional<uint64_t> version;
    std::size_t length = 0;
  };
  std::vector<RowText> row_texts_;
  std::vector<char> row_text_bytes_;
  std::size_t row_text_capacity_ = 0;
  Snapshot last_snapshot_;  // the last one printed
  Snapshot next_snapshot_;  // reused for each comparison
  std::vector<ToneCall> tones_;
  std::vector<std::string> macros_;
  FileFaults faults_;
  int write_lines_ = 0;
  int32_t fonts_loaded_ = 0;
  bool program_ended_ = false;
};

// The shortest decimal form of a number as the game gave it ("554", "0.7").
std::string shortest_decimal(double value);

}  // namespace grimewell::platform
