// How the game thread ended, turned into the program's exit status.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/platform.h"

namespace grimewell::app {

struct GameOutcome {
  int status = 0;
  // Empty after a normal end; otherwise the line to print on standard error.
  std::string error;
};

// The status of a program that ended on a file error or failed.
inline constexpr int kFailedStatus = 1;

// Runs `play` (the whole game) and reports how it ended. Returning, or
// ProgramExit (the end message's key, the window closed), is a normal end
// with ProgramExit's status; an end on a file error ("File I/O error N -
// aborting") and any exception are failures: status 1.
inline GameOutcome run_game_guarded(const std::function<void()>& play) {
  try {
    play();
  } catch (const platform::ProgramExit& exit) {
    if (exit.file_error != 0) {
      return GameOutcome{kFailedStatus,
                         "the game ended on file I/O error " + std::to_string(exit.file_error)};
    }
    return GameOutcome{exit.status, ""};
  } catch (const std::exception& error) {
    return GameOutcome{kFailedStatus, std::string("the game stopped: ") + error.what()};
  } catch (...) {
    return GameOutcome{kFailedStatus, "the game stopped on an unknown error"};
  }
  return GameOutcome{};
}

}  // namespace grimewell::app
