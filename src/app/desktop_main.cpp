// grimewell: the game in a desktop window, with sound.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "game/game.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window.h"

namespace {

// Saved games live next to the program.
std::filesystem::path program_folder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  grimewell::platform::desktop::WindowOptions options;
  options.start = std::chrono::steady_clock::now();
  grimewell::platform::desktop::DesktopPlatform platform(program_folder());
  return grimewell::platform::desktop::run_window(
      argc, argv, platform,
      [&platform]() -> int {
        try {
          grimewell::game::Game game(platform);
          game.run();
        } catch (const grimewell::platform::ProgramExit& exit) {
          return exit.status;
        } catch (const std::exception& error) {
          std::fprintf(stderr, "grimewell: %s\n", error.what());
          return 1;
        }
        return 0;
      },
      options);
}
