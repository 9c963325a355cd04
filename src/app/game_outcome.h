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

// Runs `play` (the whole game) and reports how it ended. Returning, or
// ProgramExit (the end message's key, the window closed), is a normal end
// with ProgramExit's status; any other exception is a failure: status 1.
inline GameOutcome run_game_guarded(const std::function<void()>& play) {
  try {
    play();
  } catch (const platform::ProgramExit& exit) {
    return GameOutcome{exit.status, ""};
  } catch (const std::exception& error) {
    return GameOutcome{1, std::string("the game stopped: ") + error.what()};
  } catch (...) {
    return GameOutcome{1, "the game stopped on an unknown error"};
  }
  return GameOutcome{};
}

}  // namespace grimewell::app
