// The eight sound cues. Each is silent, and returns at once, while sound is
// off.
#include "sound/cues.h"

#include <cstdint>

namespace grimewell::sound {

namespace {

// A falling or rising run of tones: the counter is the frequency in Hz and
// each tone lasts counter/1000 ticks, in floating point.
void run_counted_length(Platform& platform, int16_t from_hz, int16_t to_hz, int16_t step_hz) {
  for (int16_t f = from_hz; step_hz < 0 ? f >= to_hz : f <= to_hz;
       f = static_cast<int16_t>(f + step_hz)) {
    platform.play_tone(f, f / 1000.0);
  }
}

// A run of tones of one fixed length.
void run_fixed_length(Platform& platform, int16_t from_hz, int16_t to_hz, int16_t step_hz,
                      double length_ticks) {
  for (int16_t f = from_hz; f <= to_hz; f = static_cast<int16_t>(f + step_hz)) {
    platform.play_tone(f, length_ticks);
  }
}

}  // namespace

void play_rat_arrival(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  for (int16_t i = 1; i <= 3; ++i) {
    platform.play_tone(37, 6);
    platform.play_tone(50, 6);
  }
}

void play_rat_warning(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  for (int16_t i = 1; i <= 9; ++i) {
    platform.play_tone(38, 1);
    platform.play_tone(0, 1);
  }
}

void play_death(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  run_counted_length(platform, 700, 200, -10);
  platform.play_tone(38, 6);
}

void play_fall(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  run_counted_length(platform, 1200, 400, -20);
}

void play_run_away(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  run_fixed_length(platform, 40, 3000, 20, 0.08);
  run_fixed_length(platform, 3000, 4000, 20, 0.04);
}

void play_fanfare(Platform& platform, bool sound_on) {
  if (!sound_on) return;
  platform.delay(0.25);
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
