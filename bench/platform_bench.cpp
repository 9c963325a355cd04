// Platform costs: printing a full screen, reading a saved game, saving one,
// and proof that paced loops sleep.
//
// Goals: a full 80x50 screen through the screen model under 50 us; a 60-line
// saved-game file through the field reader under 50 us; a whole save (a fresh
// temporary, two flushes to the disk, the rename) under 50 ms on a local
// disk; refusing a 100 MB saved game under 1 ms and without reading it (the
// memory it takes stays that of one file descriptor). BM_PaceSleeps runs a
// paced loop at 200 passes a second on the real clock: its CPU time must stay
// far below its real time (about 5 ms a pass), showing that pacing sleeps.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/field_reader.h"
#include "platform/files.h"
#include "platform/platform_base.h"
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

// A folder of the benchmark's own, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("grimewell-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_SaveCommitted(benchmark::State& state) {
  const ScratchFolder folder;
  gp::Files files(folder.path());
  const std::string file = saved_game();
  for (auto _ : state) {
    files.open_for_output("MARY.GRW");
    for (std::size_t at = 0; at < file.size();) {
      const std::size_t end = file.find("\r\n", at);
      files.write_line(file.substr(at, end - at));
      at = end + 2;
    }
    files.close_output();
  }
}
BENCHMARK(BM_SaveCommitted)->UseRealTime();

void BM_RefuseOversizedSave(benchmark::State& state) {
  const ScratchFolder folder;
  std::ofstream(folder.path() / "HUGE.GRW") << saved_game();
  std::filesystem::resize_file(folder.path() / "HUGE.GRW", 100u << 20);
  gp::Files files(folder.path());
  for (auto _ : state) {
    try {
      files.open_for_input("HUGE.GRW");
      state.SkipWithError("a 100 MB saved game was opened");
      break;
    } catch (const gp::FileError& error) {
      benchmark::DoNotOptimize(error.code);
    }
  }
}
BENCHMARK(BM_RefuseOversizedSave);

void BM_PaceSleeps(benchmark::State& state) {
  gp::RealClock clock;
  gp::Pacer pacer(clock);
  for (auto _ : state) pacer.pace(200);
}
BENCHMARK(BM_PaceSleeps)->Iterations(100)->UseRealTime();

}  // namespace
