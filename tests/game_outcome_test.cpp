// How the game thread's end maps to the desktop program's exit status: normal
// ends keep ProgramExit's status and print nothing; every failure is status 1
// with one line for standard error.
#include "app/game_outcome.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/game.h"
#include "platform/headless.h"

namespace grimewell::app {
namespace {

struct OutcomeCase {
  std::string name;
  std::function<void()> play;
  int status = 0;
  bool failed = false;
  std::string error;  // when known exactly
};

TEST(GameOutcomeTest, MapsEachWayTheGameEnds) {
  const OutcomeCase cases[] = {
      {"returns", [] {}, 0, false, ""},
      {"end message", [] { throw platform::ProgramExit{}; }, 0, false, ""},
      {"exit with status", [] { throw platform::ProgramExit{4}; }, 4, false, ""},
      {"end on a file error",
       [] {
         throw platform::ProgramExit{0, 53};
       },
       1, true, "the game ended on file I/O error 53"},
      {"std exception", [] { throw std::runtime_error("disk on fire"); }, 1, true,
       "the game stopped: disk on fire"},
      {"file error", [] { throw platform::FileError(platform::file_errors::kDiskFull); }, 1, true,
       ""},
      {"not a std exception", [] { throw 42; }, 1, true, "the game stopped on an unknown error"},
  };
  for (const OutcomeCase& c : cases) {
    const GameOutcome outcome = run_game_guarded(c.play);
    EXPECT_EQ(outcome.status, c.status) << c.name;
    if (!c.failed) {
      EXPECT_EQ(outcome.error, "") << c.name;
      continue;
    }
    // One line, never empty, so that main always prints it.
    EXPECT_NE(outcome.error, "") << c.name;
    EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << c.name;
    if (!c.error.empty()) {
      EXPECT_EQ(outcome.error, c.error) << c.name;
    }
  }
}

// The real game meeting a saved game it cannot read at start-up: it shows
// "File I/O error 75 - aborting" and ends, and the program's status says so.
TEST(GameOutcomeTest, AFileErrorEndingIsAFailure) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("grimewell_outcome_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "TESTER.GRW");  // a directory: error 75
  platform::HeadlessOptions options;
  options.folder = folder;
  options.keys = " ntester\r ";  // title, no sound, the name, the end message's key
  platform::HeadlessPlatform platform(options);
  const GameOutcome outcome = run_game_guarded([&platform] {
    game::Game game(platform);
    game.run();
  });
  std::filesystem::remove_all(folder);
  EXPECT_EQ(outcome.status, kFailedStatus);
  EXPECT_EQ(outcome.error, "the game ended on file I/O error 75");
}

}  // namespace
}  // namespace grimewell::app
