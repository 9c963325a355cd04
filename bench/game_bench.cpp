// One command through the parser and its handler, and a replayed session of
// 100 commands, on the headless platform (its delays take no real time).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/game_harness.h"
#include "game/objects.h"
#include "platform/headless.h"

namespace {

using grimewell::game::Game;
using grimewell::game::Next;
using grimewell::game::testing::GameHarness;

// GET KNIFE and DROP KNIFE in turn, where the knife lies: the road of one
// command from the typed line through the noun check to the handler.
void BM_OneCommand(benchmark::State& state) {
  GameHarness h;
  h.place_player(grimewell::game::room::kCircularChamber);  // where the knife lies
  bool carrying = false;
  for (auto _ : state) {
    const Next next = h.command(carrying ? "drop knife" : "get knife");
    benchmark::DoNotOptimize(next);
    carrying = !carrying;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneCommand);

// Start-up, then 100 commands that take no time (so the rat never comes):
// inventory, score, a blocked exit, an unknown noun and a redraw.
void BM_SessionOf100Commands(benchmark::State& state) {
  std::string keys = " nmary\n ";
  const char* commands[] = {"i\n", "score\n", "go south\n", "get unicorn\n", "look\n"};
  for (int n = 0; n < 100; ++n) keys += commands[n % 5];
  // An empty folder of its own: no saved game is offered at start-up.
  const std::filesystem::path folder = grimewell::game::testing::fresh_test_folder();
  for (auto _ : state) {
    grimewell::platform::HeadlessOptions options;
    options.keys = keys;
    options.seed = 1;
    options.folder = folder;
    grimewell::platform::HeadlessPlatform platform(options);
    Game game(platform);
    try {
      game.run();
    } catch (const grimewell::platform::ProgramExit&) {
      // the keys ran out at the 101st prompt
    }
    benchmark::DoNotOptimize(game.state().current_room);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SessionOf100Commands)->Unit(benchmark::kMillisecond);

}  // namespace
