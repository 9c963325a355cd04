// The tone generator and music-macro player.
#include "platform/sound_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/platform.h"

namespace grimewell::platform {

namespace {

constexpr double kFullScale = 32767.0;
constexpr double kSilentFromHz = 20000.0;
constexpr double kBeepHz = 900.0;
constexpr double kBeepTicks = 5.0;
constexpr double kMaxTicks = 65535.0;
// Guards the whole-part computations against values like 4409.9999999 that
// are meant to be whole.
constexpr double kEpsilon = 1e-7;

int64_t whole_part(double value) { return static_cast<int64_t>(std::floor(value + kEpsilon)); }

// std::lround for the sample range, without a library call per sample: the
// conversion truncates toward zero and the remainder is exact.
int64_t round_half_away(double value) {
  const auto whole = static_cast<int64_t>(value);
  const double rest = value - static_cast<double>(whole);
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

// One point of a triangle wave of amplitude 1 that starts at 0 and rises.
double triangle(double cycle_fraction) {
  if (cycle_fraction < 0.25) return 4.0 * cycle_fraction;
  if (cycle_fraction < 0.75) return 2.0 - 4.0 * cycle_fraction;
  return 4.0 * cycle_fraction - 4.0;
}

// Semitones of C, D, E, F, G, A, B above C.
int semitone_of(char note) {
  switch (note) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    default:
      return 11;  // 'B'
  }
}

bool audible(double freq_hz) {
  // Written as a negation so that a frequency that is no number at all is
  // silence too, never a wave with a meaningless cycle count.
  return freq_hz > 0.0 && freq_hz < kSilentFromHz;
}

// The length of a tone of `length_ticks` before it is cut to whole cycles; 0
// for zero ticks and for a length beyond the generator's range (or no number
// at all), which the generator refuses instead of playing.
int64_t tone_length_samples(double length_ticks, int sample_rate_hz) {
  if (!(length_ticks > 0.0 && length_ticks <= kMaxTicks)) return 0;
  return std::max<int64_t>(
      1, whole_part(static_cast<double>(sample_rate_hz) * length_ticks / kTicksPerSecond));
}

// A note's whole length and the sounding part of it.
struct NoteLengths {
  int64_t total = 0;
  int64_t sounding = 0;
};

NoteLengths note_lengths(const MacroNote& note, const MacroSettings& settings, int sample_rate_hz) {
  const double rate_hz = sample_rate_hz;
  const int64_t total = whole_part(rate_hz * note.length_s);
  return {total, std::min(total, whole_part(rate_hz * note.length_s * settings.sounding_fraction))};
}

}  // namespace

int64_t wave_sample_count(double freq_hz, int64_t length_samples, int sample_rate_hz) {
  if (length_samples <= 0 || sample_rate_hz <= 0) return 0;
  if (!audible(freq_hz)) return length_samples;
  const double rate_hz = sample_rate_hz;
  // Whole cycles that fit; the tone ends just before the upward zero
  // crossing that closes the last of them (a single sample when none fits).
  const auto cycles = static_cast<int64_t>(
      std::floor(static_cast<double>(length_samples) * freq_hz / rate_hz + kEpsilon));
  if (cycles == 0) return 1;
  const auto kept =
      static_cast<int64_t>(std::ceil(static_cast<double>(cycles) * rate_hz / freq_hz - kEpsilon));
  return std::clamp<int64_t>(kept, 1, length_samples);
}

std::vector<int16_t> make_wave_samples(double freq_hz, int64_t length_samples, int sample_rate_hz,
                                       double amplitude) {
  const int64_t kept = wave_sample_count(freq_hz, length_samples, sample_rate_hz);
  std::vector<int16_t> samples(static_cast<size_t>(kept), 0);
  if (!audible(freq_hz)) return samples;
  const double rate_hz = sample_rate_hz;
  const double peak = kFullScale * amplitude;
  for (int64_t i = 0; i < kept; ++i) {
    const double phase = static_cast<double>(i) * freq_hz / rate_hz;
    // Not negative, so truncating is flooring.
    const double fraction = phase - static_cast<double>(static_cast<int64_t>(phase));
    samples[static_cast<size_t>(i)] =
        static_cast<int16_t>(round_half_away(peak * triangle(fraction)));
  }
  return samples;
}

int64_t tone_sample_count(double freq_hz, double length_ticks, int sample_rate_hz) {
  return wave_sample_count(freq_hz, tone_length_samples(length_ticks, sample_rate_hz),
                           sample_rate_hz);
}

std::vector<int16_t> make_tone_samples(double freq_hz, double length_ticks, int sample_rate_hz,
                                       double amplitude) {
  return make_wave_samples(freq_hz, tone_length_samples(length_ticks, sample_rate_hz),
                           sample_rate_hz, amplitude);
}

int64_t note_sample_count(const MacroNote& note, const MacroSettings& settings,
                          int sample_rate_hz) {
  const NoteLengths lengths = note_lengths(note, settings, sample_rate_hz);
  return wave_sample_count(note.freq_hz, lengths.sounding, sample_rate_hz) + lengths.total -
         lengths.sounding;
}

std::vector<int16_t> make_note_samples(const MacroNote& note, const MacroSettings& settings,
                                       int sample_rate_hz) {
  const NoteLengths lengths = note_lengths(note, settings, sample_rate_hz);
  std::vector<int16_t> samples = make_wave_samples(note.freq_hz, lengths.sounding, sample_rate_hz,
                                                   settings.volume_percent / 100.0);
  samples.resize(samples.size() + static_cast<size_t>(lengths.total - lengths.sounding), 0);
  return samples;
}

double wait_after_queue_seconds(double queued_seconds) {
  const double wait_ms = std::floor((0.95 * queued_seconds - 0.25) * 1000.0 + kEpsilon);
  if (wait_ms < 1.0) return 0.0;
  return wait_ms / 1000.0;
}

std::vector<MacroNote> parse_macro(const std::string& macro, MacroSettings& settings) {
  std::vector<MacroNote> notes;
  const size_t size = macro.size();
  size_t i = 0;
  auto upper_at = [&](size_t at) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(macro[at])));
  };
  // Reads the digits after a command; false when there are none.
  auto read_number = [&](int& value) {
    const size_t start = i;
    int64_t number = 0;
    while (i < size && std::isdigit(static_cast<unsigned char>(macro[i]))) {
      number = std::min<int64_t>(number * 10 + (macro[i] - '0'), 1000000);
      ++i;
    }
    value = static_cast<int>(number);
    return i > start;
  };

  while (i < size) {
    const char command = upper_at(i++);
    int value = 0;
    switch (command) {
      case 'T':
        if (read_number(value)) settings.tempo_qpm = (value >= 32 && value <= 255) ? value : 120;
        break;
      case 'O':
        if (read_number(value) && value <= 6) settings.octave = value;
        break;
      case 'L':
        if (read_number(value) && value >= 1 && value <= 64) settings.length_divisor = value;
        break;
      case 'M':
        if (i < size) {
          const char mode = upper_at(i);
          if (mode == 'B' || mode == 'F') {
            settings.background = (mode == 'B');
            ++i;
          }
        }
        break;
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G': {
        int semitone = semitone_of(command);
        if (i < size && (macro[i] == '#' || macro[i] == '+')) {
          ++semitone;
          ++i;
        }
        const int number = semitone + 12 * settings.octave - 33;
        MacroNote note;
        note.freq_hz = 440.0 * std::pow(2.0, number / 12.0);
        note.length_s = (60.0 / settings.tempo_qpm) * (4.0 / settings.length_divisor);
        notes.push_back(note);
        break;
      }
      default:
        break;  // blanks and anything unknown
    }
  }
  return notes;
}

SoundSystem::SoundSystem(AudioOutput& output, std::function<void(double seconds)> wait)
    : output_(output), wait_(std::move(wait)) {}

void SoundSystem::play_tone(double freq_hz, double length_ticks) {
  if (!output_.working()) return;
  const int rate_hz = output_.sample_rate_hz();
  if (output_.wants_samples()) {
    queue_and_wait(make_tone_samples(freq_hz, length_ticks, rate_hz), true);
  } else {
    queue_length_and_wait(tone_sample_count(freq_hz, length_ticks, rate_hz), true);
  }
}

void SoundSystem::beep() { play_tone(kBeepHz, kBeepTicks); }

void SoundSystem::play_music(const std::string& macro) {
  // The settings change even when nothing can be heard, so that later
  // strings behave the same with or without a device.
  const std::vector<MacroNote> notes = parse_macro(macro, macro_);
  if (!output_.working()) return;
  const int rate_hz = output_.sample_rate_hz();
  if (!output_.wants_samples()) {
    int64_t length_samples = 0;
    for (const MacroNote& note : notes) length_samples += note_sample_count(note, macro_, rate_hz);
    queue_length_and_wait(length_samples, !macro_.background);
    return;
  }
  std::vector<int16_t> block;
  for (const MacroNote& note : notes) {
    const std::vector<int16_t> samples = make_note_samples(note, macro_, rate_hz);
    block.insert(block.end(), samples.begin(), samples.end());
  }
  queue_and_wait(std::move(block), !macro_.background);
}

void SoundSystem::queue_and_wait(std::vector<int16_t> samples, bool wait) {
  if (samples.empty()) return;
  output_.enqueue(std::move(samples));
  if (wait) wait_by_rule();
}

void SoundSystem::queue_length_and_wait(int64_t length_samples, bool wait) {
  if (length_samples <= 0) return;
  output_.enqueue_length(length_samples);
  if (wait) wait_by_rule();
}

void SoundSystem::wait_by_rule() {
  const double wait_s = wait_after_queue_seconds(output_.queued_seconds());
  if (wait_s > 0.0 && wait_) wait_(wait_s);
}

}  // namespace grimewell::platform
