// Generating tone samples must stay far below real time: one second of a
// tone in well under a millisecond.
#include <benchmark/benchmark.h>

#include "platform/sound_system.h"

namespace {

void BM_OneSecondOfTone(benchmark::State& state) {
  for (auto _ : state) {
    auto samples = grimewell::platform::make_tone_samples(440.0, 18.2, 44100);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_OneSecondOfTone)->Unit(benchmark::kMicrosecond);

void BM_WinsoundString(benchmark::State& state) {
  for (auto _ : state) {
    grimewell::platform::MacroSettings settings;
    for (const auto& note : grimewell::platform::parse_macro(
             "T250 MB O0 L8 A O1 D F# L4 A L8 F# L3 A O2 L8 A O3 D F# L4 A L8 F# L2 A", settings)) {
      auto samples = grimewell::platform::make_note_samples(note, settings, 44100);
      benchmark::DoNotOptimize(samples.data());
    }
  }
}
BENCHMARK(BM_WinsoundString)->Unit(benchmark::kMicrosecond);

}  // namespace
