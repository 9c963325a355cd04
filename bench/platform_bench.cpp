// Platform costs: printing a full screen, reading a saved game, and proof
// that paced loops sleep.
//
// Goals: a full 80x50 screen through the screen model under 50 us; a 60-line
// saved-game file through the field reader under 50 us. BM_PaceSleeps runs a
// paced loop at 200 passes a second on the real clock: its CPU time must stay
// far below its real time (about 5 ms a pass), showing that pacing sleeps.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/clock.h"
#include "platform/field_reader.h"
#include "platform/screen_model.h"

namespace gp = grimewell::platform;

namespace {

void BM_PrintFullScreen(benchmark::State& state) {
  gp::ScreenModel screen;
  screen.set_size(80, 50);
  const std::string row(80, 'x');
  for (auto _ : state) {
    screen.clear_screen();
    for (int r = 0; r < 50; ++r) screen.print(row);
    benchmark::DoNotOptimize(screen.version());
  }
}
BENCHMARK(BM_PrintFullScreen);

std::string saved_game() {
  std::string file = "\"V3.82\"\r\n\"MARY ANN SMI\",30,2,30,17,3\r\n-1,2,1,\"Q7,x9Pz\"\r\n";
  for (int i = 0; i < 6; ++i) file += std::to_string(37 * i % 256) + "\r\n";
  for (int i = 1; i <= 51; ++i)
    file += std::to_string(i % 31) + "," + std::to_string(i % 26) + "\r\n";
  return file;
}

void BM_ReadSavedGame(benchmark::State& state) {
  const std::string file = saved_game();
  for (auto _ : state) {
    gp::FieldReader reader(file);
    benchmark::DoNotOptimize(reader.next_text());
    benchmark::DoNotOptimize(reader.next_text());
    for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(reader.next_int16());
    benchmark::DoNotOptimize(reader.next_text());
    for (int i = 0; i < 6 + 2 * 51; ++i) benchmark::DoNotOptimize(reader.next_int16());
  }
}
BENCHMARK(BM_ReadSavedGame);

void BM_PaceSleeps(benchmark::State& state) {
  gp::RealClock clock;
  gp::Pacer pacer(clock);
  for (auto _ : state) pacer.pace(200);
}
BENCHMARK(BM_PaceSleeps)->Iterations(100)->UseRealTime();

}  // namespace
