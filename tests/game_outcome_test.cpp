// How the game thread's end maps to the desktop program's exit status: normal
// ends keep ProgramExit's status and print nothing; every failure is status 1
// with one line for standard error.
#include "app/game_outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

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

}  // namespace
}  // namespace grimewell::app
