// Everything the desktop and the headless platform share.
//
// PlatformBase owns the screen model (behind a mutex, so a renderer on
// another thread never sees a half-written update), the key ring, the line
// reader, the random generator, the clock, the sequential files and the
// sound system. A derived platform supplies the audio output, font loading
// and, where it differs, the waiting primitives: now_s(), sleep_s(),
// wait_for_key_s() and time_of_day_s(). Real time is the default.
//
// Threads: the game calls the Platform interface from one thread. push_key(),
// with_screen(), snapshot() and request_close() may be called from any thread.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/field_reader.h"
#include "platform/platform.h"
#include "platform/screen_model.h"
#include "platform/sound_system.h"

namespace grimewell::platform {

// Local wall-clock seconds since midnight.
double wall_clock_seconds_since_midnight();

class PlatformBase : public Platform {
 public:
  // The key ring has 16 slots and holds at most 15 pending keys.
  static constexpr int kKeyRingSlots = 16;
  // The longest line the line reader accepts; further keys are ignored.
  static constexpr std::size_t kMaxLineLength = 255;
  // The end message.
  static constexpr const char* kEndMessage = "Press any key to continue";

  // `folder` is the program's folder: file names are relative to it.
  explicit PlatformBase(std::filesystem::path folder);
  ~PlatformBase() override;
  PlatformBase(const PlatformBase&) = delete;
  PlatformBase& operator=(const PlatformBase&) = delete;

  // ---- Window -----------------------------------------------------------
  void set_title(const std::string& title) override;
  void set_icon() override;
  void set_smooth_scaling(bool smooth) override;
  void select_font(int32_t handle) override;

  // ---- Text screen ------------------------------------------------------
  void set_screen_size(int cols, int rows) override;
  void clear_screen() override;
  void set_colors(int fg, int bg) override;
  void set_foreground(int fg) override;
  void move_cursor(int row, int col) override;
  int cursor_row() const override;
  int cursor_col() const override;
  void print(const std::string& text) override;
  void newline() override;
  void print_number(double value) override;
  void tab(int col) override;
  void print_picture(const std::string& picture, double value) override;
  void set_scroll_band(int first_row, int last_row) override;
  void clear_scroll_band() override;
  int screen_rows() const override;
  int screen_cols() const override;

  // ---- Keyboard ---------------------------------------------------------
  std::string poll_key() override;
  std::string wait_for_key(std::string_view accepted) override;
  std::string read_line() override;

  // ---- Time, pacing, random numbers -------------------------------------
  double seconds_since_midnight() override;
  void delay(double length_s) override;
  void pace(int passes_per_second) override;
  void randomize_from_clock() override;
  float random_unit() override;

  // ---- Sound ------------------------------------------------------------
  void play_tone(double freq_hz, double length_ticks) override;
  void beep() override;
  void play_music(const std::string& macro) override;

  // ---- Files ------------------------------------------------------------
  void open_for_input(const std::string& name) override;
  std::string read_text_field() override;
  double read_number_field() override;
  int16_t read_int16_field() override;
  void close_input() override;
  void open_for_output(const std::string& name) override;
  void write_line(const std::string& line) override;
  void close_output() override;
  void delete_file(const std::string& name) override;
  void rename_file(const std::string& from, const std::string& to) override;

  // ---- Operating system and program end ---------------------------------
  std::string os_tags() const override;
  std::string environment_variable(const std::string& name) const override;
  [[noreturn]] void end_program() override;

  // ---- For the window, the renderer and tests ---------------------------
  // Queues a key (one byte, or two bytes 0 + scan code for extended keys).
  // Thread-safe. Returns false when the ring was full and the key was lost.
  bool push_key(const std::string& key);
  // Runs `reader` with the screen locked; keep it short.
  void with_screen(const std::function<void(const ScreenModel&)>& reader) const;
  ScreenModel snapshot() const;
  // Makes every blocking call throw ProgramExit (window closed, Break).
  void request_close();

  const std::string& title() const { return title_; }
  bool smooth_scaling() const { return smooth_; }
  const std::filesystem::path& folder() const { return folder_; }
  // The generator's state, 0..2^24-1.
  uint32_t rng_state() const { return rng_state_; }
  void set_rng_state(uint32_t state) { rng_state_ = state & 0xFFFFFFu; }

 protected:
  // Derived platforms call this once from their constructor; without it every
  // tone and string is dropped.
  void attach_audio(AudioOutput& output);

  // ---- Waiting primitives (real time by default) ------------------------
  // Monotonic seconds.
  virtual double now_s();
  // Holds the game thread; throws ProgramExit when closing.
  virtual void sleep_s(double seconds);
  // Waits up to `seconds` for a key to arrive in the ring.
  virtual void wait_for_key_s(double seconds);
  // Wall-clock seconds since local midnight.
  virtual double time_of_day_s();

  // ---- Hooks --------------------------------------------------------------
  // After every change to the screen (called without the screen lock held).
  virtual void screen_changed() {}
  // The line reader wants its next key; the default waits for one.
  virtual std::string next_line_key();
  // A line read is about to start, and has just ended.
  virtual void line_read_started() {}
  virtual void line_read_ended() {}
  // A fixed delay is about to start.
  virtual void delay_started(double /*length_s*/) {}
  // The end message's key was read; ProgramExit follows.
  virtual void program_ending() {}

  void throw_if_closing() const;
  // True when the ring holds a key.
  bool keys_pending();
  std::filesystem::path resolve(const std::string& name) const;

 private:
  template <typename F>
  void change_screen(F&& change) {
    {
      const std::lock_guard<std::mutex> lock(screen_mutex_);
      change(screen_);
    }
    screen_changed();
  }
  template <typename F>
  auto read_screen(F&& read) const {
    const std::lock_guard<std::mutex> lock(screen_mutex_);
    return read(screen_);
  }

  std::filesystem::path folder_;

  mutable std::mutex screen_mutex_;
  ScreenModel screen_;

  std::mutex key_mutex_;
  std::condition_variable key_cv_;
  std::array<std::string, kKeyRingSlots> key_ring_{};
  int key_head_ = 0;  // next key to read
  int key_tail_ = 0;  // next free slot
  std::atomic<bool> closing_{false};

  std::optional<double> last_pace_s_;
  uint32_t rng_state_ = 0x50000;

  std::unique_ptr<SoundSystem> sound_;

  std::optional<FieldReader> input_;
  std::ofstream output_;
  bool output_open_ = false;

  std::string title_;
  bool smooth_ = false;
};

}  // namespace grimewell::platform
