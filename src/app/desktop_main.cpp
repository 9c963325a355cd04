// grimewell: the game in a desktop window, with sound.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/end_signals.h"
#include "app/game_outcome.h"
#include "game/game.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window.h"

namespace {

// Set to 1 in tests to make the game thread fail as soon as it starts, the
// only way to see from outside what a failing game does to the program.
constexpr const char* kFailGameEnv = "GRIMEWELL_TEST_FAIL_GAME";
// Set to a file's path in tests to hold every save just before its new file
// replaces the old one: the file is created there, and the save waits for
// an end signal (at most kHoldSaveBound), so a test can send one while a
// save is under way.
constexpr const char* kHoldSaveEnv = "GRIMEWELL_TEST_HOLD_SAVE";
constexpr std::chrono::seconds kHoldSaveBound{60};

// Saved games live next to the program.
std::filesystem::path program_folder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

bool failure_requested() {
  const char* value = std::getenv(kFailGameEnv);
  return value != nullptr && std::string(value) == "1";
}

}  // namespace

int main() {
  grimewell::platform::desktop::WindowOptions options;
  options.start = std::chrono::steady_clock::now();
  // Before any thread of the program or of a library starts.
  grimewell::platform::desktop::set_library_environment();
  grimewell::app::block_end_signals();
  grimewell::platform::desktop::DesktopPlatform platform(program_folder());
  // An end signal closes the game as the window's close does.
  grimewell::app::EndSignalWatcher end_signals([&platform] { platform.request_close(); });
  if (const char* marker = std::getenv(kHoldSaveEnv); marker != nullptr && *marker != '\0') {
    platform.set_file_test_hook([marker = std::string(marker), &end_signals](auto step) {
      if (step == grimewell::platform::FileStep::kReplace) {
        std::ofstream{marker};
        end_signals.wait_until_signalled(kHoldSaveBound);
      }
      return 0;
    });
  }
  grimewell::app::GameOutcome outcome;
  const int window_status = grimewell::platform::desktop::run_window(
      platform,
      [&platform, &outcome]() -> int {
        outcome = grimewell::app::run_game_guarded([&platform] {
          if (failure_requested()) throw std::runtime_error("failure requested by the test");
          grimewell::game::Game game(platform);
          game.run();
        });
        return outcome.status;
      },
      options);
  // The window's own status says only how its loop ended (closing the
  // window is a normal end); a game that failed overrides it. run_window has
  // joined the game thread by the time it returns.
  if (!outcome.error.empty()) {
    std::fprintf(stderr, "grimewell: %s\n", outcome.error.c_str());
    return outcome.status;
  }
  return window_status;
}
