// Tones and music-macro strings: sample generation, the one playback queue
// and the wait rule after queuing. Shared by both platforms; only the
// AudioOutput differs (PortAudio on the desktop, a virtual device in tests).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grimewell::platform {

// Where generated samples go. Mono 16-bit samples; the output plays the same
// signal on both stereo channels.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // False when there is no working device: tones and strings are then
  // dropped without any wait.
  virtual bool working() const = 0;
  virtual int sample_rate_hz() const = 0;
  // Appends to the queue; plays after everything queued earlier, without gaps.
  virtual void enqueue(std::vector<int16_t> samples) = 0;
  // False for an output that only keeps time (nothing hears it): the sound
  // system then skips making samples and queues their number instead.
  virtual bool wants_samples() const { return true; }
  virtual void enqueue_length(int64_t length_samples) {
    enqueue(std::vector<int16_t>(static_cast<std::size_t>(length_samples), 0));
  }
  // Seconds of sound queued and not yet played.
  virtual double queued_seconds() const = 0;
};

// The music-macro player's settings; they last from one string to the next
// for the whole run of the program.
struct MacroSettings {
  int tempo_qpm = 120;                   // quarter notes per minute
  int octave = 4;                        // 0..6
  int length_divisor = 4;                // default note length as 1/n of a whole note: 4 quarter
  double sounding_fraction = 7.0 / 8.0;  // normal articulation
  bool background = false;               // MB: the statement returns at once
  int volume_percent = 50;               // of full amplitude
};

// One note of a music-macro string, before the sounding/silent split.
struct MacroNote {
  double freq_hz = 0;
  double length_s = 0;
};

// Reads a music-macro string (T, O, L, A-G with # or +, MB, MF, blanks),
// updating `settings` as it goes, and returns its notes in order. Commands
// with a value out of range and unknown characters are skipped.
std::vector<MacroNote> parse_macro(const std::string& macro, MacroSettings& settings);

// The platform's tone generator and music-macro player.
class SoundSystem {
 public:
  // `wait` holds the caller for a number of seconds (a real sleep on the
  // desktop, the virtual clock in tests).
  SoundSystem(AudioOutput& output, std::function<void(double seconds)> wait);

  // A tone of freq_hz for length_ticks clock ticks (18.2 a second).
  void play_tone(double freq_hz, double length_ticks);
  // The fixed beep: 900 Hz for 5 ticks.
  void beep();
  // A music-macro string; tempo, octave, length, articulation, background
  // and volume carry over from one string to the next.
  void play_music(const std::string& macro);

  const MacroSettings& macro_settings() const { return macro_; }

 private:
  void queue_and_wait(std::vector<int16_t> samples, bool wait);
  // The same for an output that takes only lengths.
  void queue_length_and_wait(int64_t length_samples, bool wait);
  void wait_by_rule();

  AudioOutput& output_;
  std::function<void(double)> wait_;
  MacroSettings macro_;
};

// Sample generation, exposed for tests.
// A triangle wave of freq_hz, `amplitude` of full scale (32767), starting at 0
// and rising, cut back to whole cycles (a single silent sample when shorter
// than one cycle); 0 Hz and 20000 Hz or more are silence for the full length.
std::vector<int16_t> make_tone_samples(double freq_hz, double length_ticks, int sample_rate_hz,
                                       double amplitude = 1.0);
// The same for a length given in samples (0 gives nothing).
std::vector<int16_t> make_wave_samples(double freq_hz, int64_t length_samples, int sample_rate_hz,
                                       double amplitude = 1.0);
// How many samples each of the make_ functions gives, without making them.
int64_t tone_sample_count(double freq_hz, double length_ticks, int sample_rate_hz);
int64_t wave_sample_count(double freq_hz, int64_t length_samples, int sample_rate_hz);
// The samples of one macro note: the sounding part (cut to whole cycles)
// followed by the silent rest of the note, not cut.
std::vector<int16_t> make_note_samples(const MacroNote& note, const MacroSettings& settings,
                                       int sample_rate_hz);
int64_t note_sample_count(const MacroNote& note, const MacroSettings& settings, int sample_rate_hz);
// Seconds the caller waits after queuing, given the seconds of sound ahead
// (this sound included): 0.95 q - 0.25, in whole milliseconds, 0 below 1 ms.
double wait_after_queue_seconds(double queued_seconds);

}  // namespace grimewell::platform
