// The winning game replayed on the headless platform. Its own delays, key
// waits and tunes pass on the virtual clock, so what is measured is the
// game's work alone (goal: well under 20 ms for the whole game).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../tests/winning_playthrough.h"

namespace {

namespace fs = std::filesystem;

void BM_WinningPlaythrough(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("grimewell_playthrough_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (auto _ : state) {
    grimewell::game::testing::WinningPlaythrough game(1, folder);
    game.play();
    benchmark::DoNotOptimize(game.s().bonus_total);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_WinningPlaythrough)->Unit(benchmark::kMillisecond);

}  // namespace
