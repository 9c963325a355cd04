// The platform without a window: virtual time, a virtual audio output and
// keys from a script. The tests and grimewell-replay run the game on it.
//
// Time: delays, pacing and sound waits move a virtual clock forward at once;
// nothing sleeps.
//
// Keys: the script's bytes are keys, one each; LF is Enter (13). A key is
// handed over only when the game waits for one: a line read takes bytes up to
// and including the next LF; a paced polling loop gets the next byte as one
// pending key at each pace(). Keys pending from the script never pile up, so
// discarding pending keys never loses a scripted one.
//
// Transcript (optional): each time the game starts to wait (a line, a key, a
// fixed delay) and each time a line read ends, if the screen differs from
// the last snapshot printed: "@@ line", "@@ key", "@@ delay S" or "@@ typed",
// then rows 1 to the last non-empty row, trailing blanks removed, in UTF-8.
// With sound_log, "~ tone F D" and "~ play S" as sounds are queued. The end
// message's key gives "@@ end"; running out of keys while the game waits
// gives the pending snapshot and "@@ eof", then ProgramExit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform_base.h"
#include "platform/sound_system.h"

namespace grimewell::platform {

struct HeadlessOptions {
  std::string keys;                    // the key script
  std::optional<uint32_t> seed;        // generator state at the clock seeding (0..2^24-1)
  std::filesystem::path folder = ".";  // the program's folder
  std::ostream* transcript = nullptr;  // snapshots go here when set
  bool sound_log = false;              // "~ tone" / "~ play" lines in the transcript
  bool audio_working = true;           // false: no working output, sounds are dropped
  int sample_rate_hz = 44100;
  double start_seconds_since_midnight = 0;  // the virtual clock's time of day at start
  bool fonts_load = true;                   // false: every font load fails
};

// File failures to inject, for tests of the save and restore paths.
// An error number of 0 means no failure.
struct FileFaults {
  int write_line_fails_at = 0;  // the Nth write_line after set_file_faults fails
  int write_line_error = file_errors::kDiskFull;
  int open_for_output_error = 0;
  int open_for_input_error = 0;
  int close_output_error = 0;
  int delete_file_error = 0;
  int rename_file_error = 0;
};

struct ToneCall {
  double freq_hz = 0;
  double length_ticks = 0;
  bool operator==(const ToneCall&) const = default;
};

// Plays the queue at its sample rate on a virtual clock.
class VirtualAudioOutput : public AudioOutput {
 public:
  VirtualAudioOutput(std::function<double()> now_s, int sample_rate_hz, bool working);
  bool working() const override { return working_; }
  int sample_rate_hz() const override { return sample_rate_hz_; }
  void enqueue(std::vector<int16_t> samples) override;
  double queued_seconds() const override;
  int64_t samples_enqueued() const { return samples_enqueued_; }

 private:
  std::function<double()> now_s_;
  int sample_rate_hz_ = 44100;
  bool working_ = true;
  double queue_end_s_ = 0;
  int64_t samples_enqueued_ = 0;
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
  double virtual_seconds() const { return virtual_s_; }
  const std::vector<ToneCall>& tones() const { return tones_; }
  const std::vector<std::string>& macros() const { return macros_; }
  const VirtualAudioOutput& audio() const { return audio_; }
  // True once the game waited for a key after the script ran out.
  bool script_ended() const { return script_ended_; }
  // True once the end message's key was read.
  bool program_ended() const { return program_ended_; }
  std::size_t keys_left() const { return keys_.size() - key_pos_; }
  void add_keys(const std::string& keys) { keys_ += keys; }
  // Sets the faults and restarts the write_line count.
  void set_file_faults(const FileFaults& faults);

  // ---- Platform -----------------------------------------------------------
  int32_t load_font(const std::string& path, int height_px, const std::string& options) override;
  void pace(int passes_per_second) override;
  void randomize_from_clock() override;
  void play_tone(double freq_hz, double length_ticks) override;
  void beep() override;
  void play_music(const std::string& macro) override;
  void open_for_input(const std::string& name) override;
  void open_for_output(const std::string& name) override;
  void write_line(const std::string& line) override;
  void close_output() override;
  void delete_file(const std::string& name) override;
  void rename_file(const std::string& from, const std::string& to) override;

 protected:
  double now_s() override { return virtual_s_; }
  void sleep_s(double seconds) override;
  void wait_for_key_s(double seconds) override;
  double time_of_day_s() override;
  std::string next_line_key() override;
  void line_read_started() override;
  void line_read_ended() override;
  void delay_started(double length_s) override;
  void program_ending() override;

 private:
  void take_snapshot(const std::string& label);
  // The next script byte as a key; at the script's end, "@@ eof" and ProgramExit.
  std::string next_script_key();
  void log(const std::string& line);
  static void maybe_fail(int error_code);

  HeadlessOptions options_;
  std::string keys_;
  std::size_t key_pos_ = 0;
  double virtual_s_ = 0;
  VirtualAudioOutput audio_;
  std::vector<std::string> last_snapshot_;
  std::vector<ToneCall> tones_;
  std::vector<std::string> macros_;
  FileFaults faults_;
  int write_lines_ = 0;
  int32_t fonts_loaded_ = 0;
  bool script_ended_ = false;
  bool program_ended_ = false;
};

// The shortest decimal form of a number as the game gave it ("554", "0.7").
std::string shortest_decimal(double value);

}  // namespace grimewell::platform
