// The desktop window: runs its event loop on the calling (main) thread and the
// game on a thread of its own, and draws the platform's screen.
#pragma once

#include <chrono>
#include <functional>

#include "platform/desktop/desktop_platform.h"

namespace grimewell::platform::desktop {

// Writes frame timings to the named file when set (tests and measurements
// only): the start-up steps ("start_ms ..."), "first_frame_ms N" once,
// "draw_ms N" for every frame, "blink_ms N" for every blink, and "key B..."
// with the bytes of every key put in the key ring.
inline constexpr const char* kFrameLogEnv = "GRIMEWELL_TEST_FRAME_LOG";

struct WindowOptions {
  // When the program started, for the time to the first frame.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Opens the window, starts `game` on its own thread and runs until the game
// ends (its ProgramExit status is returned) or the window is closed or
// Ctrl+C is pressed (the program ends at once with status 0).
int run_window(int& argc, char** argv, DesktopPlatform& platform, const std::function<int()>& game,
               const WindowOptions& options);

}  // namespace grimewell::platform::desktop
