// Everything the desktop and the headless platform share, built from parts:
//
//  * the screen (SharedScreen): the screen model behind its lock, and the line
//    editor that echoes typed keys on it;
//  * the keys (KeyInput): the ring the window fills, and the one wait for the
//    next key that every key read goes through;
//  * the clock (Clock) and a Pacer on it: every delay, sound wait and paced
//    pass sleeps there;
//  * the sound (SoundSystem) on the derived platform's AudioOutput;
//  * the window settings (WindowSettings): title, icon and scaling;
//  * the sequential files (Files, files.h).
// A derived platform passes in its key input and clock (the real ones by
// default; the headless platform passes a key script and virtual time),
// attaches its audio output and loads fonts. Every wait of the game goes
// through the Platform calls that wait (wait_for_key, read_line, delay, the
// sound calls, end_program), so a derived platform may act there too.
//
// Threads: the game calls the Platform interface from one thread. push_key(),
// with_screen(), snapshot(), request_close() and take_window_changes() may be
// called from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/key_input.h"
#include "platform/platform.h"
#include "platform/screen_model.h"
#include "platform/shared_screen.h"
#include "platform/sound_system.h"

namespace grimewell::platform {

// Window settings the game changed since the window last looked.
struct WindowChanges {
  std::optional<std::string> title;
  bool icon = false;
  std::optional<bool> smooth;
};

// What the game asked of the window: its title, its icon and how it scales
// the grid. The game thread sets; the window takes what changed, once.
// Thread-safe.
class WindowSettings {
 public:
  void set_title(const std::string& title);
  void set_icon();
  void set_smooth(bool smooth);
  std::string title() const;
  bool smooth() const;
  WindowChanges take_changes();

 private:
  mutable std::mutex mutex_;
  std::string title_;
  bool smooth_ = false;
  WindowChanges changes_;  // since the last take_changes()
};

class PlatformBase : public Platform {
 public:
  // The key ring has 16 slots and holds at most 15 pending keys.
  static constexpr int kKeyRingSlots = KeyInput::kRingSlots;
  // The longest line the line reader accepts; further keys are ignored.
  static constexpr std::size_t kMaxLineLength = 255;
  // The end message.
  static constexpr const char* kEndMessage = "Press any key to continue";

  // `folder` is the program's folder: file names are relative to it. Keys
  // and time are the real ones unless given.
  explicit PlatformBase(std::filesystem::path folder, std::unique_ptr<KeyInput> keys = nullptr,
                        std::unique_ptr<Clock> clock = nullptr);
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
  void discard_output() override;
  void delete_file(const std::string& name) override;

  // ---- Operating system and program end ---------------------------------
  std::string os_tags() const override;
  std::string environment_variable(const std::string& name) const override;
  [[noreturn]] void end_program() override;

  // ---- For the window, the renderer and tests ---------------------------
  // Queues a key (one byte, or two bytes 0 + scan code for extended keys).
  // Thread-safe. Returns false when the ring was full and the key was lost.
  bool push_key(const std::string& key) { return keys_->push(key); }
  // Runs `reader` with the screen locked; keep it short.
  void with_screen(const std::function<void(const ScreenModel&)>& reader) const {
    screen_.read(reader);
  }
  ScreenModel snapshot() const { return screen_.copy(); }
  // Makes every blocking call throw ProgramExit (the window closed, Ctrl+C
  // or Pause/Break in the window).
  void request_close();
  // For tests: runs `inject` at each step of the files (Files::set_test_hooks),
  // which may fail the step or hold it.
  void set_file_test_hook(FileFaultInjector inject) {
    files_.set_test_hooks(std::move(inject), "");
  }
  // What the game changed in the window settings since the last call.
  WindowChanges take_window_changes() { return window_.take_changes(); }

  std::string title() const { return window_.title(); }
  bool smooth_scaling() const { return window_.smooth(); }
  const std::filesystem::path& folder() const { return folder_; }
  // The generator's state, 0..2^24-1.
  uint32_t rng_state() const { return rng_state_; }
  void set_rng_state(uint32_t state) { rng_state_ = state & 0xFFFFFFu; }

 protected:
  // Derived platforms call this once from their constructor; without it every
  // tone and string is dropped.
  void attach_audio(AudioOutput& output);

  SharedScreen& screen() { return screen_; }
  const SharedScreen& screen() const { return screen_; }
  KeyInput& keys() { return *keys_; }
  Clock& clock() { return *clock_; }

  // Prints the end message and waits for its key; end_program() then ends
  // the program.
  void show_end_message_and_wait();
  void throw_if_closing() { keys_->throw_if_closed(); }
  Files& files() { return files_; }

 private:
  std::filesystem::path folder_;

  SharedScreen screen_;
  std::unique_ptr<KeyInput> keys_;
  std::unique_ptr<Clock> clock_;
  Pacer pacer_;

  uint32_t rng_state_ = 0x50000;

  std::unique_ptr<SoundSystem> sound_;

  Files files_;

  WindowSettings window_;
};

}  // namespace grimewell::platform
