// The eight sound cues. Each is silent, and returns at once, while sound is
// off.
#include "sound/cues.h"

#include <cstdint>

namespace grimewell::sound {

namespace {

struct Tone {
  double freq_hz;
  double length_ticks;
};

// A run of tones from one frequency to another (both included), in steps.
struct ToneRun {
  int16_t from_hz;
  int16_t to_hz;
  int16_t step_hz;
};

// A counted run's tones last their frequency divided by this, in ticks: the
// higher the tone, the longer it lasts.
constexpr double kCountedRunHzPerTick = 1000.0;

// The rat arrives: a growl of two low tones, three times.
constexpr int kRatArrivalGrowls = 3;
constexpr Tone kGrowlLow{37, 6};
constexpr Tone kGrowlHigh{50, 6};
// The rat is coming: a low pulse and a rest, nine times.
constexpr int kRatWarningPulses = 9;
constexpr Tone kWarningPulse{38, 1};
constexpr Tone kWarningRest{0, 1};
// Death: a slow falling whine, then a low thud; a fall: a faster whine.
constexpr ToneRun kDeathWhine{700, 200, -10};
constexpr Tone kDeathThud{38, 6};
constexpr ToneRun kFallWhine{1200, 400, -20};
// Running away: a rising sweep, quicker at its top.
constexpr ToneRun kRunAwaySweep{40, 3000, 20};
constexpr double kRunAwaySweepTone_ticks = 0.08;
constexpr ToneRun kRunAwayTop{3000, 4000, 20};
constexpr double kRunAwayTopTone_ticks = 0.04;
// The fanfare waits a moment before it plays.
constexpr double kFanfarePause_s = 0.25;

void play(Platform& platform, const Tone& tone) {
  platform.play_tone(tone.freq_hz, tone.length_ticks);
}

// A falling or rising run of tones, each lasting by its frequency, in
// floating point.
void run_counted_length(Platform& platform, const ToneRun& run) {
  for (int16_t f = run.from_hz; run.step_hz < 0 ? f >= run.to_hz : f <= run.to_hz;
       f = static_cast<int16_t>(f + run.step_hz)) {
    platform.play_tone(f, f / kCountedRunHzPerTick);
  }
}

// A rising run of tones of one fixed length.
void run_fixed_length(Platform& platform, const ToneRun& run, double length_ticks) {
  for (int16_t f = run.from_hz; f <= run.to_hz; f = static_cast<int16_t>(f + run.step_hz)) {
    platform.play_tone(f, length_ticks);
  }
}

}  // namespace

void play_rat_arrival(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  for (int16_t i = 1; i <= kRatArrivalGrowls; ++i) {
    play(platform, kGrowlLow);
    play(platform, kGrowlHigh);
  }
}

void play_rat_warning(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  for (int16_t i = 1; i <= kRatWarningPulses; ++i) {
    play(platform, kWarningPulse);
    play(platform, kWarningRest);
  }
}

void play_death(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  run_counted_length(platform, kDeathWhine);
  play(platform, kDeathThud);
}

void play_fall(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  run_counted_length(platform, kFallWhine);
}

void play_run_away(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  run_fixed_length(platform, kRunAwaySweep, kRunAwaySweepTone_ticks);
  run_fixed_length(platform, kRunAwayTop, kRunAwayTopTone_ticks);
}

void play_fanfare(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  platform.delay(kFanfarePause_s);
  platform.play_music("T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#");
}

void play_thief(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  platform.play_music("T180 O0 L2 D L6 E L3 F L3 D L32 AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+A");
}

void play_win(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  platform.play_music("T250 MB O0 L8 A O1 D F# L4 A L8 F# L3 A O2 L8 A O3 D F# L4 A L8 F# L2 A");
}

}  // namespace grimewell::sound
